#ifndef SYSPROPSUPPORT_H
#define SYSPROPSUPPORT_H

#include "project/addressrecord.h"
#include "project/streamio.h"

#include <QDataStream>
#include <QString>

// What the records of the system properties share: the data versions their
// gates test, their default addresses and the reading of counted lists.
namespace SysPropSupport {

// An internal register address numbered 0, e.g. "LW0" for "LW": text and
// register set, every flag byte 0, length 1.
AddressRecord internalAddress(const QString &registerName);

// The fewest bytes a stored address or text can take.
constexpr qint64 AddressMinBytes = AddressRecord::MinStreamBytes;
constexpr qint64 StringMinBytes = 4;

// Reads count entries (a count already checked by StreamIO::readCount) into
// list with each entry's operator>>; new entries start from their defaults.
template <typename List>
void readEntries(QDataStream &stream, List &list, qint32 count)
{
    list.clear();
    list.reserve(count);
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        typename List::value_type entry;
        stream >> entry;
        list.append(entry);
    }
}

} // namespace SysPropSupport

#endif // SYSPROPSUPPORT_H
