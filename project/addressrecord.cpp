/*
 * Gives address records equality, a stream form and the two conversions between an address text
 * and its parts. The reader fills fields in the writer's order. A device address read without a
 * station goes through repairDeviceAddress, which splits "[station]register number" text into
 * station, number and register. composeAddressText joins those parts back into the text.
 */
#include "addressrecord.h"

#include "project/conversioncontext.h"

#include <QRegExp>

// The bit default keeps the member defaults (LB0, data type 0). The word default also sets data
// type 1 and the word flag.
void AddressRecord::setDefault(bool word)
{
    *this = AddressRecord();
    if (word) {
        mDataType = 1;
        mIsWord = 1;
        mAddressText = QStringLiteral("LW0");
        mRegister = QStringLiteral("LW");
    }
}

bool operator==(const AddressRecord &a, const AddressRecord &b)
{
    // All nine stored fields take part, so two records are equal exactly when their stream forms
    // carry the same values.
    return a.mIsDevice == b.mIsDevice && a.mDataType == b.mDataType
        && a.mStationNumber == b.mStationNumber && a.mIsWord == b.mIsWord
        && a.mAddressText == b.mAddressText && a.mNumber == b.mNumber
        && a.mRegister == b.mRegister && a.mStation == b.mStation
        && a.mLength == b.mLength;
}

QDataStream &operator<<(QDataStream &stream, const AddressRecord &address)
{
    stream << address.mAddressText;
    stream << address.mIsDevice;
    stream << address.mDataType;
    stream << address.mStationNumber;
    stream << address.mNumber;
    stream << address.mRegister;
    stream << address.mIsWord;
    stream << address.mLength;
    stream << address.mStation;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, AddressRecord &address)
{
    stream >> address.mAddressText;
    stream >> address.mIsDevice;
    stream >> address.mDataType;
    stream >> address.mStationNumber;
    stream >> address.mNumber;
    stream >> address.mRegister;
    stream >> address.mIsWord;
    stream >> address.mLength;
    stream >> address.mStation;
    // Repairs only device addresses whose station came back empty; panel addresses and device
    // addresses with a station are kept as read.
    if (address.mStation.isEmpty() && address.mIsDevice != 0)
        repairDeviceAddress(address);
    return stream;
}

void repairDeviceAddress(AddressRecord &address)
{
    // "[PLC1]D100" gives open 0, close 5 and a station length of 4, so the station is "PLC1". The
    // number is "100", the text after the bracket is "D100", and the register is "D".
    const QString &text = address.mAddressText;

    // The station is the text between "[" and the first "]" after it; without
    // a closing bracket, everything after "[" (the whole text without "[").
    const int open = text.indexOf(QLatin1Char('['));
    const int close = text.indexOf(QLatin1Char(']'));
    const int stationLength = close - open - 1;
    address.mStation = (close < 0 || stationLength < 0) ? text.mid(open + 1)
                                                        : text.mid(open + 1, stationLength);

    // Matches trailing digits, or a decimal such as "10.5" at the end. Without a match the number
    // is empty and the register takes all the text after the bracket.
    QRegExp numberPattern(QStringLiteral("(\\d+$)|([0-9]+\\.[0-9]+)$"));
    numberPattern.indexIn(text, 0);
    address.mNumber = numberPattern.cap(0);

    // The register is what follows the last "]", less the number.
    QRegExp afterStationPattern(QStringLiteral("([^\\]]+)$"));
    afterStationPattern.indexIn(text);
    const QString afterStation = afterStationPattern.cap(0);
    // A negative length leaves the register empty rather than cutting the text.
    const int registerLength = afterStation.size() - address.mNumber.size();
    address.mRegister = registerLength >= 0 ? afterStation.left(registerLength) : QStringLiteral("");
}

qint32 dataTypeWordCount(int dataType)
{
    // For example, data type 3 gives 2 words and data type 2 gives 1.
    return dataType == 1 || dataType == 3 || dataType == 5 || dataType == 6 ? 2 : 1;
}

// Unlike setDefault, the word form here leaves the data type at 0 and sets only the word flag.
AddressRecord defaultTrendAddress(bool bit)
{
    AddressRecord address;
    address.mIsDevice = 0;
    if (bit) {
        address.mRegister = QStringLiteral("LB");
        address.mAddressText = QStringLiteral("LB0");
    } else {
        address.mRegister = QStringLiteral("LW");
        address.mAddressText = QStringLiteral("LW0");
        address.mIsWord = 1;
    }
    return address;
}

void composeAddressText(AddressRecord &address)
{
    const ConversionContext *context = ConversionContext::current();
    if (context && context->isAddressName(address.mAddressText))
        return;
    // A panel address has no prefix: "LW" and "12" give "LW12". A device address gives
    // "[PLC1]D100".
    const QString prefix = address.mIsDevice != 0 ? QLatin1Char('[') + address.mStation + QLatin1Char(']')
                                                  : QString();
    address.mAddressText = prefix + address.mRegister + address.mNumber;
}
