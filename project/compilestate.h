#ifndef COMPILESTATE_H
#define COMPILESTATE_H

#include <QByteArray>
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

// The tables the project compilers fill in place and the file writers copy
// out. Each is a fixed block of little-endian fields, written through a
// RecordWriter over it.
struct CompileBuffer {
    static constexpr int SystemParametersSize = 2154;
    static constexpr int PortRecordSize = 20;
    static constexpr int DeviceTableSize = 130;
    // The first port's record and the COM1 device table are part of the
    // system parameters.
    static constexpr int PortRecordAOffset = 1524;
    static constexpr int Com1DeviceTableOffset = 2024;
    static constexpr int RecipeTableSize = 208904;
    static constexpr int CollectionTableSize = 1424;
    static constexpr int TransferSlots = 10;
    static constexpr int TransferSlotSize = 120;
    // The entry count, then the slots.
    static constexpr int TransferTableSize = 1 + TransferSlots * TransferSlotSize;

    QByteArray systemParameters = QByteArray(SystemParametersSize, '\0');
    QByteArray portRecordB = QByteArray(PortRecordSize, '\0'); // every later port
    QByteArray com2DeviceTable = QByteArray(DeviceTableSize, '\0');
    qint16 collectionValue = 0; // the system properties' fifth value
    QByteArray recipeTable = QByteArray(RecipeTableSize, '\0');
    QByteArray collectionTable = QByteArray(CollectionTableSize, '\0');
    QByteArray transferTable = QByteArray(TransferTableSize, '\0');

    // The system parameters, the port records and the device tables back to
    // zeros, so no byte of an earlier compile reaches a file.
    void clearSystemTables()
    {
        systemParameters.fill('\0');
        portRecordB.fill('\0');
        com2DeviceTable.fill('\0');
    }
};

// What compiling a project for the panel collects as it goes.
struct CompileState {
    CompileBuffer mCompileBuffer;
    // Reset before a compile; the controls' compile steps use them.
    qint16 mCompileCounter = 0;
    qint16 mCompileLanguageCount = 0;
    // Whether the alarm texts fit the panel's limit; when not, the warning
    // that says so, for a caller to show.
    bool mCompileOk = false;
    QString mCompileWarning;

    // By device name as the address writes it; entries of one name come
    // newest first.
    QMultiMap<QString, UsedDeviceAddress> mUsedDeviceAddresses;
    // Control download records that could not be appended to their file.
    int mLostControlRecords = 0;
};

#endif // COMPILESTATE_H
