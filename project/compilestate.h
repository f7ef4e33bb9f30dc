#ifndef COMPILESTATE_H
#define COMPILESTATE_H

#include <QMultiMap>
#include <QString>
#include <QtGlobal>

// A device address compiled for the panel, as the tables that list the used
// device addresses need it.
struct UsedDeviceAddress {
    qint16 deviceOrdinal = 0; // 1-based over all devices of all ports, ports in order
    qint16 registerIndex = -1; // in the device's first register-name list
    qint32 length = 0;
    qint32 deviceNumber = 0;  // the device's first parameter
    qint32 number = 0;        // the compiled address number
    qint32 usage = 0;         // the caller's usage code
};

inline bool operator==(const UsedDeviceAddress &a, const UsedDeviceAddress &b)
{
    return a.deviceOrdinal == b.deviceOrdinal && a.registerIndex == b.registerIndex && a.length == b.length
        && a.deviceNumber == b.deviceNumber && a.number == b.number && a.usage == b.usage;
}
inline bool operator!=(const UsedDeviceAddress &a, const UsedDeviceAddress &b) { return !(a == b); }

// What compiling a project for the panel collects as it goes.
struct CompileState {
    // By device name as the address writes it; entries of one name come
    // newest first.
    QMultiMap<QString, UsedDeviceAddress> mUsedDeviceAddresses;
    // Control download records that could not be appended to their file.
    int mLostControlRecords = 0;
};

#endif // COMPILESTATE_H
