/*
 * Streams a DataTransferEntry as four qint32 values, then its three addresses. Both directions use
 * the same order and make no version test.
 */
#include "datatransferentry.h"

QDataStream &operator<<(QDataStream &stream, const DataTransferEntry &entry)
{
    // The casts keep each value at four bytes, matching the 4 * 4 in MinStreamBytes.
    stream << qint32(entry.mValue1);
    stream << qint32(entry.mValue2);
    stream << qint32(entry.mValue3);
    stream << qint32(entry.mValue4);
    stream << entry.mFirstAddress;
    stream << entry.mSecondAddress;
    stream << entry.mThirdAddress;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, DataTransferEntry &entry)
{
    stream >> entry.mValue1;
    stream >> entry.mValue2;
    stream >> entry.mValue3;
    stream >> entry.mValue4;
    stream >> entry.mFirstAddress;
    stream >> entry.mSecondAddress;
    stream >> entry.mThirdAddress;
    return stream;
}
