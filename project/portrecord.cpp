/*
 * Compares and streams a port record and the project's list of ports, each port carrying its
 * devices. The writer lays the fields out in a fixed order that differs from the declaration
 * order, and the reader mirrors it field for field. Device and port lists are read through
 * StreamIO::readList, which is given the smallest stored size of one entry.
 */
#include "portrecord.h"

#include "project/streamio.h"

namespace {

// Smallest stored device: fourteen ints, seven empty texts or lists, a flag.
constexpr qint64 MinDeviceBytes = 14 * 4 + 7 * 4 + 1;
// Smallest stored port: a flag, thirteen ints, two texts and the device count.
constexpr qint64 MinPortBytes = 1 + 13 * 4 + 2 * 4 + 4;

} // namespace

bool operator==(const PortRecord &a, const PortRecord &b)
{
    return a.mMode == b.mMode && a.mText1 == b.mText1 && a.mValue == b.mValue && a.mFlag == b.mFlag
        && a.mParams == b.mParams && a.mText2 == b.mText2 && a.mValue2 == b.mValue2
        && a.mDevices == b.mDevices;
}

QDataStream &operator<<(QDataStream &stream, const PortRecord &port)
{
    stream << port.mFlag;
    stream << port.mValue;
    // The parameters go out as 0, 5, 7, 6, then 4, 8, 9, and last 1, 2, 3, between the other
    // fields; any change here needs the same change in the reader.
    stream << port.mParams[0];
    stream << port.mMode;
    stream << port.mParams[5];
    stream << port.mParams[7];
    stream << port.mParams[6];
    stream << port.mValue2;
    stream << port.mParams[4];
    stream << port.mParams[8];
    stream << port.mParams[9];
    stream << port.mText1;
    stream << port.mText2;
    stream << port.mParams[1];
    stream << port.mParams[2];
    stream << port.mParams[3];
    stream << qint32(port.mDevices.size());
    for (const DeviceRecord &device : port.mDevices)
        stream << device;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, PortRecord &port)
{
    // Starting from a new record drops whatever the target held before, its devices included.
    port = PortRecord();
    stream >> port.mFlag;
    stream >> port.mValue;
    stream >> port.mParams[0];
    stream >> port.mMode;
    stream >> port.mParams[5];
    stream >> port.mParams[7];
    stream >> port.mParams[6];
    stream >> port.mValue2;
    stream >> port.mParams[4];
    stream >> port.mParams[8];
    stream >> port.mParams[9];
    stream >> port.mText1;
    stream >> port.mText2;
    stream >> port.mParams[1];
    stream >> port.mParams[2];
    stream >> port.mParams[3];
    StreamIO::readList(stream, port.mDevices, MinDeviceBytes);
    return stream;
}

void writePortList(QDataStream &stream, const QVector<PortRecord> &ports)
{
    stream << qint32(ports.size());
    for (const PortRecord &port : ports)
        stream << port;
}

bool readPortList(QDataStream &stream, QVector<PortRecord> &ports)
{
    // The 65-byte minimum is a flag, thirteen 4-byte ints, two empty texts at 4 bytes each and the
    // device count, matching the writer above.
    return StreamIO::readList(stream, ports, MinPortBytes);
}
