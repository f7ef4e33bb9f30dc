// The communication tables: one 20-byte record per serial port naming the
// PLC brand, protocol and baud rate by their index in fixed lists, and the
// device table of each port.

#include "projectcompiler.h"

#include "project/compiletables.h"
#include "project/conversioncontext.h"
#include "project/portrecord.h"
#include "project/projectproperties.h"
#include "project/recordwriter.h"
#include "project/sysprop.h"

using CompileTables::lowByte;

namespace {

constexpr int MaxDevicesPerTable = 63;
constexpr int DeviceTableValueOffset = 2 * MaxDevicesPerTable;
constexpr int DeviceTableCountOffset = DeviceTableValueOffset + 2;

// The first entry equal to name ignoring case; -1 when none is.
int indexIgnoringCase(const QStringList &list, const QString &name)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// A port's devices into its table: slot i holds device i's station, marked
// with the table's port (0x100 for COM1, 0x200 for COM2). The table has room
// for 63 devices.
void writeDeviceSlots(RecordWriter &table, const PortRecord &port, quint16 portMark)
{
    const int count = qMin(int(port.mDevices.size()), MaxDevicesPerTable);
    for (int i = 0; i < count; ++i)
        table.u16(2 * i, quint16((port.mDevices.at(i).mParams[0] & 0xffff) | portMark));
    table.u8(DeviceTableCountOffset, lowByte(count));
}

} // namespace

const QStringList &ProjectCompiler::brandNames()
{
    static const QStringList brands = {
        "Custom",  "MODBUS", "SIEMENS", "PANASONIC", "MITSUBISHI", "FATEK",  "HOLLYSYS", "DELTA",
        "OMRON",   "VIGOR",  "XINJIE",  "FUJI",      "Haiwell",    "KEYENCE", "LG",      "EMERSON",
        "YUANDA",  "Graphic", "LETRUN", "POWTRAN",   "KEWEI",      "QUANQIAO", "HUIXIANG", "XIKONG",
        "YITIAN",  "youli",  "AIBUS",   "MORVANE",   "Flangk",     "C-Lin"};
    return brands;
}

const QStringList &ProjectCompiler::baudRates()
{
    static const QStringList rates = {"1200",  "2400",  "4800",   "9600",   "19200",
                                      "38400", "57600", "115200", "187500", "230400"};
    return rates;
}

QStringList ProjectCompiler::protocolNames(int brandIndex)
{
    static const QVector<QStringList> protocols = {
        {"Custom_Null", "Custom_Penetrate"},
        {"Modbus_ASCII", "Modbus_ASCII_Slaver", "Modbus_RTU", "Modbus_RTU_Slaver", "Modbus_Rect"},
        {"Siemens_S7_200", "Siemens_S7_300_MPI"},
        {},
        {"Mitsubishi_Fx1n", "Mitsubishi_Fx1s", "Mitsubishi_Fx2n", "Mitsubishi_Fx3U", "Mitsubishi_Fx485BD",
         "Mitsubishi_Q00J", "Mitsubishi_QC24N"},
        {},
        {},
        {"DELTA_DVP", "DELTA_ES"},
        {"OMRON_CP1H", "OMRON_CPM"},
        {"Vigor_M", "Vigor_VB", "Vigor_VH", "Vigor_VS"},
        {"Xinjie_XC", "Xinjie_XCM", "Xinjie_XD"},
        {},
        {"Haiwell_N", "Haiwell_S"},
        {"KV", "KV1000", "KV3000"},
        {"LG_K10S", "LG_K10S1", "LG_K120S", "LG_K200S", "LG_K300S", "LG_K30S", "LG_K60S", "LG_K80S",
         "LG_XGB_CNET"},
        {"Emerson_EC10", "Emerson_EC20"},
        // One entry, as the studio's list has it.
        {"Yuanda_X;//<<Yuanda_Y<<Yuanda_P<<Yuanda_S"},
        {"Graphic_TV"},
        {"LETRUN_LC", "LETRUN_LCH", "LETRUN_LC485BD"},
        {"POWTRAN_ASCII"},
        {"KEWEI"},
        {"QUANQIAO"},
        {"HUIXIANG"},
        {"XIKONG"},
        {},
        {"youli"},
        {"AIBUS"},
        {"Belquor"},
        {"Flangk_PLC"},
        {"C-Lin_CZK2", "C-Lin_CZK3"},
    };
    return brandIndex >= 0 && brandIndex < protocols.size() ? protocols.at(brandIndex) : QStringList();
}

// The walk stops at the first port without a device. The first port's
// record is part of the system parameters; every later port's goes to the
// second record.
void ProjectCompiler::compileCommunication()
{
    CompileBuffer &tables = buffer();
    const QVector<PortRecord> &ports = mProperties.mPorts;
    for (int i = 0; i < ports.size(); ++i) {
        if (ports.at(i).mDevices.isEmpty())
            return;
        if (i == 0) {
            RecordWriter record(tables.systemParameters.data() + CompileBuffer::PortRecordAOffset,
                                CompileBuffer::PortRecordSize);
            writePortRecord(record, ports.at(i));
        } else {
            RecordWriter record(tables.portRecordB);
            writePortRecord(record, ports.at(i));
        }
    }
}

// An unknown brand is written as 0 with protocol 0; a baud rate not in the
// list as 0.
void ProjectCompiler::writePortRecord(RecordWriter &record, const PortRecord &port)
{
    const DeviceRecord &device = port.mDevices.first();
    const int baud = baudRates().indexOf(QString::number(port.mParams[5]));
    const int brand = indexIgnoringCase(brandNames(), device.mBrand);
    const int protocol = brand < 0 ? -1 : indexIgnoringCase(protocolNames(brand), device.mProtocol);
    record.u8(0, lowByte(port.mParams[7]));
    record.u8(1, lowByte(qMax(baud, 0)));
    record.u8(2, lowByte(port.mParams[8]));
    record.u8(3, lowByte(port.mParams[6]));
    record.u8(4, lowByte(device.mParams[2]));
    record.u8(5, lowByte(port.mParams[4]));
    record.u8(6, lowByte(device.mParams[0]));
    record.u8(7, lowByte(device.mParams[4]));
    record.u8(8, lowByte(device.mParams[3]));
    record.u8(9, port.mDevices.size() >= 2 ? 1 : 0);
    record.u8(10, lowByte(qMax(brand, 0)));
    record.u8(11, lowByte(qMax(protocol, 0)));
    record.u8(12, lowByte(port.mParams[9]));
    record.i32(16, device.mParams[1]);
}

void ProjectCompiler::compileDevices(const sysProp &system)
{
    CompileBuffer &tables = buffer();
    tables.collectionValue = qint16(system.mValue5);
    RecordWriter com1(tables.systemParameters.data() + CompileBuffer::Com1DeviceTableOffset,
                      CompileBuffer::DeviceTableSize);
    RecordWriter com2(tables.com2DeviceTable);
    const QVector<PortRecord> &ports = mProperties.mPorts;
    for (const PortRecord &port : ports) {
        if (port.mValue == 0)
            writeDeviceSlots(com1, port, 0x100);
        else if (port.mValue == 1)
            writeDeviceSlots(com2, port, 0x200);
    }
    if (!ports.isEmpty())
        com1.u16(DeviceTableValueOffset, quint16(ports.at(0).mValue));
    if (ports.size() >= 2)
        com2.u16(DeviceTableValueOffset, quint16(ports.at(1).mValue));
}
