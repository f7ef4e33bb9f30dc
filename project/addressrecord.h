#ifndef ADDRESSRECORD_H
#define ADDRESSRECORD_H

#include <QDataStream>
#include <QString>

// One PLC or panel register: an internal one such as LB0 or LW12, or a device
// one written "[station]register number", such as [PLC1]D100.
class AddressRecord
{
public:
    // The fewest bytes the stream form takes: four empty texts, four bytes, an int.
    static constexpr qint64 MinStreamBytes = 4 * 4 + 4 + 4;

    AddressRecord() = default;

    // Resets the whole record to the word default (LW0) or the bit default (LB0).
    void setDefault(bool word);

    qint8 mIsDevice = 0;
    qint8 mDataType = 0;
    qint8 mStationNumber = 0;
    qint8 mIsWord = 0;
    QString mAddressText = QStringLiteral("LB0");
    QString mNumber = QStringLiteral("0");
    QString mRegister = QStringLiteral("LB");
    QString mStation = QStringLiteral("");
    qint32 mLength = 1;
};

bool operator==(const AddressRecord &a, const AddressRecord &b);
inline bool operator!=(const AddressRecord &a, const AddressRecord &b) { return !(a == b); }

QDataStream &operator<<(QDataStream &stream, const AddressRecord &address);
QDataStream &operator>>(QDataStream &stream, AddressRecord &address);

// The words a value of that data type occupies: 2 for types 1, 3, 5 and 6,
// otherwise 1. Controls store it as the length of the addresses they compile.
qint32 dataTypeWordCount(int dataType);

// The internal address a trend starts with: LB0 for a bit, LW0 for a word.
AddressRecord defaultTrendAddress(bool bit);

// Rebuilds station, number and register of a device address stored without a
// station, from its text.
void repairDeviceAddress(AddressRecord &address);

// Rebuilds the address text from its parts, unless the text is one of the
// names that stand for addresses.
void composeAddressText(AddressRecord &address);

#endif // ADDRESSRECORD_H
