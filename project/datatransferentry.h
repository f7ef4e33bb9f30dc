/*
 * Declares a data-transfer entry of four integers and three addresses that default to LB internal
 * addresses, along with its QDataStream operators.
 */
#ifndef DATATRANSFERENTRY_H
#define DATATRANSFERENTRY_H

#include "project/addressrecord.h"
#include "project/syspropsupport.h"

#include <QDataStream>

// One data-transfer entry: values copied between addresses.
class DataTransferEntry
{
public:
    // This is the smallest stream an entry can take: four 4-byte values plus three addresses at
    // their minimum. It is the kind of size this program passes to StreamIO::readList.
    static constexpr qint64 MinStreamBytes = 4 * 4 + 3 * SysPropSupport::AddressMinBytes;

    int mValue1 = 0;
    int mValue2 = 1;
    int mValue3 = 0;
    int mValue4 = 1;
    AddressRecord mFirstAddress = SysPropSupport::internalAddress(QStringLiteral("LB"));
    AddressRecord mSecondAddress = SysPropSupport::internalAddress(QStringLiteral("LB"));
    AddressRecord mThirdAddress = SysPropSupport::internalAddress(QStringLiteral("LB"));
};

QDataStream &operator<<(QDataStream &stream, const DataTransferEntry &entry);
QDataStream &operator>>(QDataStream &stream, DataTransferEntry &entry);

#endif // DATATRANSFERENTRY_H
