#ifndef DROPDOWNLISTITEM_H
#define DROPDOWNLISTITEM_H

#include "items/qvisableitem.h"

#include <QColor>
#include <QString>
#include <QVector>

#include <array>

// One state of a drop-down list: an int and a string carried, and its texts
// (one per language; the record holds the first).
struct DropDownState {
    static constexpr qint64 MinStreamBytes = 4 + 4 + 4;

    qint32 value = 0;
    QString text = QStringLiteral("");
    QVector<QString> texts;
};

// The look of a drop-down list: two shorts and a colour, carried.
struct DropDownLookEntry {
    qint16 valueA = 0;
    qint16 valueB = 0;
    QColor color;
};

// The drop-down list's settings: its states and monitor address, the rest
// carried.
struct DropDownSettings {
    qint32 mStateCount = 0;
    bool mFlag = false;
    QString mString = QStringLiteral("");
    QVector<DropDownState> mStates;
    // Exactly one once a record has been read; a list never read writes a
    // default one.
    QVector<DropDownLookEntry> mLookEntries;
    QColor mFirstColor;
    QColor mSecondColor;
    qint16 mShort = 0;
    qint32 mFirstInt = 0;
    qint32 mSecondInt = 0;
    AddressRecord mMonitorAddress;
};

// The drop-down list (kind 39): states with a text per language, bound to a
// monitor address. The target has none: the conversion reads it in full and
// the removal pass deletes it with its row.
class DropDownListItem : public QVisableItem
{
    Q_DECLARE_TR_FUNCTIONS(DropDownListItem)
public:
    DropDownListItem();

    int kindId() override;
    // Null when the copy has no child; vector pictures are not copied.
    QGraphicsItem *clone() override;
    // Writes one look entry and the first text of each state.
    void saveData(QDataStream *stream) override;
    void loadData(QDataStream *stream) override;
    QList<AddressRecord> dataAddresses() override;
    void setDataAddresses(const QList<AddressRecord> &addresses) override;
    // Deletes the picture children.
    void refreshView(int state, int language) override;
    int checkMacro(QString &macroName) override;
    QString displayName() override;
    // The states the list holds, no more than its state count.
    QStringList stateNames() override;
    QVector<AddressEntry> addressList() override;
    LanguageTexts textTable() override;

    // The editor's interface.
    void setStateText(int index, const QString &text);
    void assignSettings(const DropDownSettings &settings);
    void updateGeometry();

    DropDownSettings mSettings;
    LanguageTexts mLanguageTexts;
    std::array<qint16, 4> mGeometry{};

private:
    // The states the operations walk: the count, no more than the list holds.
    int walkedStates() const;
};

#endif // DROPDOWNLISTITEM_H
