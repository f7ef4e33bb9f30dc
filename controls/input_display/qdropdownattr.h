#ifndef QDROPDOWNATTR_H
#define QDROPDOWNATTR_H

#include "controls/input_display/buttonoperation.h"
#include "items/controlpictures.h"
#include "items/qvisableitem.h"

#include <QColor>

#include <array>

class QGraphicsItem;

// The function selection button (kind 27): a drop-down button whose entries
// are button operations with one text per language. No loader builds it (a
// stored 27 is a history data display); only its clone and an editor make
// one, but its record is the system's all the same.
class QDropdownAttr : public QVisableItem, public ControlPictures
{
    Q_DECLARE_TR_FUNCTIONS(QDropdownAttr)
public:
    explicit QDropdownAttr(QGraphicsItem *parent = nullptr);

    int kindId() override;
    // Null when the copy has no child; the look children are not pointed at.
    QGraphicsItem *clone() override;
    void saveData(QDataStream *stream) override;
    void loadData(QDataStream *stream) override;
    QList<AddressRecord> dataAddresses() override;
    void setDataAddresses(const QList<AddressRecord> &addresses) override;
    // Every operation ends with count texts (a count below 0 acts as 0, one
    // above ProjectProperties::MaxLanguages as that); new ones read "功能1".
    void setLanguageCount(int count) override;
    int checkMacro(QString &macroName) override;
    QString displayName() override;
    QStringList usedFonts() override;
    QVector<AddressEntry> addressList() override;
    LanguageTexts textTable() override;
    void setTableText(int language, int field, const QString &text) override;
    // Each operation whose look kind is 0 or 1.
    QVector<Field> pictureFields() override;

    // The default look: a frame of four lines, the frame rect, the arrow's
    // back rect and the arrow, replacing those of an earlier call.
    void buildLook(const QColor &backColor, qint16 alpha);

    // The texts each operation holds: those of the first operation.
    int languageCount() const;

    qint32 mValue = 0;
    bool mRunMacro = false;
    QString mMacroName;
    QString mExtraText;
    QString mFontFamily;
    std::array<qint16, 3> mShorts{};
    QColor mFirstColor;
    QColor mSecondColor;
    qint16 mShort = 0;
    bool mFlag = false;
    QVector<ButtonOperation> mOperations;
    QGraphicsItem *mBackRect = nullptr;
    QGraphicsItem *mArrow = nullptr;
    LanguageTexts mLanguageTexts;
};

// The largest and smallest value of a data type code; 0 and 0 for codes
// without a range.
void valueRangeOfType(int type, double &maximum, double &minimum);

#endif // QDROPDOWNATTR_H
