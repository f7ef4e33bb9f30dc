#ifndef COMPILEFIXTURE_H
#define COMPILEFIXTURE_H

#include "support/littlebytes.h"

#include "project/conversioncontext.h"
#include "project/downloadfilenames.h"
#include "project/macrorecord.h"
#include "project/projectcompiler.h"
#include "project/projectproperties.h"
#include "project/sysprop.h"
#include "project/syspropsupport.h"

#include <QDir>
#include <QFile>

// What the tests of the project's table compilers share: a project with
// three screens and the compiler over it, and the addresses, ports and
// devices they fill it with. Run it in a folder of its own: it makes
// "compile" there.

// Puts bytes at an offset of a table, the way a table's layout lists them.
inline void place(QByteArray &table, int offset, const QByteArray &bytes)
{
    table.replace(offset, bytes.size(), bytes);
}

// An internal address as the studio's address editor sets it: an LW address
// is a word. (The system properties' own defaults are not marked words and
// compile as bits.)
inline AddressRecord internalAddress(const QString &registerName, int number)
{
    AddressRecord address = SysPropSupport::internalAddress(registerName);
    address.mNumber = QString::number(number);
    address.mAddressText = registerName + address.mNumber;
    address.mIsWord = registerName == QLatin1String("LW") ? 1 : 0;
    return address;
}

// A compiled panel address, with the access byte some tables set.
inline QByteArray panelAddress(char registerCode, qint32 number, int access = 0)
{
    return LittleBytes().u8(0).u8(registerCode).u8(0).u8(access).zeros(4).i32(number).zeros(24);
}

inline DeviceRecord modbusDevice(int station)
{
    DeviceRecord record;
    record.mName = QStringLiteral("PLC%1").arg(station);
    record.mBrand = QStringLiteral("MODBUS");
    record.mProtocol = QStringLiteral("Modbus_RTU");
    record.mParams = {station, 0x12345, 6, 7, 8, 9};
    record.mRegisters.mLists[0] = QStringList{"0X", "1X", "3X", "4X"};
    return record;
}

inline PortRecord portWith(int value, int devices, int baud = 115200)
{
    PortRecord record;
    record.mValue = value;
    record.mParams = {0, 0, 0, 0, 4, baud, 3, 1, 2, 5};
    for (int i = 0; i < devices; ++i)
        record.mDevices << modbusDevice(i + 1);
    return record;
}

// A "4X" address of a device.
inline AddressRecord deviceWordAddress(const DeviceRecord &device, int number)
{
    AddressRecord address;
    address.mIsDevice = 1;
    address.mStation = device.mName;
    address.mRegister = QStringLiteral("4X");
    address.mNumber = QString::number(number);
    address.mAddressText = QStringLiteral("[%1]4X%2").arg(device.mName).arg(number);
    return address;
}

struct CompileFixture {
    CompileFixture()
    {
        QDir().mkpath("compile");
        context.mProjectProperties = &properties;
        context.mSysProp = &system;
        context.mMacros = &macros;
        context.mScreenNames = [] { return QStringList{"Main", "Second", "Third"}; };
        system.mLevelPasswords.clear();
        system.hmiProtect.vProtectData.clear();
    }

    static QByteArray file(const QString &path = DownloadFileNames::SysPara)
    {
        QFile saved(path);
        return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
    }

    CompileBuffer &buffer() { return context.mCompileState.mCompileBuffer; }
    QByteArray table() { return buffer().systemParameters; }

    ConversionContext context;
    ProjectProperties properties;
    sysProp system;
    QVector<MacroRecord> macros;
    ProjectCompiler compiler{context, properties, macros};
};

#endif // COMPILEFIXTURE_H
