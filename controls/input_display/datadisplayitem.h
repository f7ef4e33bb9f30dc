#ifndef DATADISPLAYITEM_H
#define DATADISPLAYITEM_H

#include "controls/input_display/datadisplayblocks.h"
#include "items/controlpictures.h"
#include "items/controlrecord.h"
#include "items/qvisableitem.h"

class QSimpleTextItem;

// The data display (kinds 12, 16, 17): a value of the panel shown in its
// text child, as a number (numeric display), a string (ASCII display) or a
// third kind without address. It keeps one settings block per kind; the
// display kind selects the one that is streamed, shown, listed and compiled.
// Above data version 113 the writer limits the ASCII character count and
// takes the numeric ranges out of their address mode, each with its row.
class DataDisplayItem : public QVisableItem, public ControlPictures
{
    Q_DECLARE_TR_FUNCTIONS(DataDisplayItem)
public:
    enum DataDisplayKind { NumericDisplay = 0, AsciiDisplay = 1, ThirdDisplay = 2 };
    static constexpr int MaxTargetCharacters = 48;

    DataDisplayItem();

    int kindId() override;
    // A record with its head and a zero body; the active block's geometry
    // is filled first.
    void compile(int a, int b, int c) override;
    void saveData(QDataStream *stream) override;
    void loadData(QDataStream *stream) override;
    QList<AddressRecord> dataAddresses() override;
    void setDataAddresses(const QList<AddressRecord> &addresses) override;
    // Stores the code in the text child; the middle codes 4, 5 and 6 also
    // set left, centred or right alignment, the others keep the flags.
    void setTextAlign(int code) override;
    void refreshView(int state, int language) override;
    void selectState(int state, int language) override;
    int currentState() override;
    int checkMacro(QString &macroName) override;
    QString displayName() override;
    QStringList usedFonts() override;
    QVector<AddressEntry> addressList() override;
    // The active block's picture, when it has one and the look names one.
    QVector<Field> pictureFields() override;

    // The editor's interface.
    QString text() const;
    int textAlignCode() const;
    int textPattern() const;
    void setTextAlpha(int alpha);
    void setTextPattern(int code);
    void setTextForeground(const QColor &color);
    void setTextBackColor(const QColor &color);
    QGraphicsItem *frameItem() const;
    void assignNumericBlock(const NumericDisplayAttr &block);
    void assignAsciiBlock(const AsciiDisplayAttr &block);
    void assignThirdBlock(const ThirdDisplayAttr &block);

    qint32 mDisplayKind = NumericDisplay;
    qint32 mLookKind = 0;
    QString mSavedText = QStringLiteral("");
    bool mTextSaved = false;
    // The blocks; their picture paths are the display's three pictures.
    NumericDisplayAttr mNumeric;
    AsciiDisplayAttr mAscii;
    ThirdDisplayAttr mThird;

private:
    void writeNumeric(QDataStream &stream);
    void writeAscii(QDataStream &stream);
    void writeThird(QDataStream &stream) const;
    void readNumeric(QDataStream &stream);
    void readAscii(QDataStream &stream);
    void readThird(QDataStream &stream);
    // The picture path just read: the look kind it implies, then resolved.
    QString takePicturePath(const QString &path);

    // What the active block gives the text child.
    struct BlockLook {
        bool hasBlock = false;
        QString picturePath;
        QString backColor;
        int alpha = 255;
        int pixelSize = 0; // 0: none to set
    };
    BlockLook activeLook(bool forRefresh);
    QList<QSimpleTextItem *> textChildren() const;
    QSimpleTextItem *textChild() const;
};

#endif // DATADISPLAYITEM_H
