// Compiling addresses for the panel: the bounded record writer, the 36-byte
// download form of panel and device addresses (device ones through the
// address library's stand-in beside the test), the used device addresses,
// and the runs of addresses that follow one.

#include "support/littlebytes.h"

#include "common/commonapi.h"
#include "project/addresscompiler.h"
#include "project/commonlibrary.h"
#include "project/conversioncontext.h"
#include "project/portrecord.h"
#include "project/projectproperties.h"
#include "project/recordwriter.h"

#include <QtTest>

#include <limits>

namespace {

// Builds the expected compiled form with LittleBytes, so that every test compares hex dumps rather
// than single fields.
QByteArray compiledBytes(int kind, int code, int station, qint32 number)
{
    return LittleBytes().compiledAddress(kind, code, station, number);
}

// The device's number goes in mParams[0], and the register names fill its first register list; a
// register's position in that list is what is recorded as registerIndex.
DeviceRecord device(const QString &name, const QString &brand, const QString &protocol, qint32 number,
                    const QStringList &registers)
{
    DeviceRecord result;
    result.mName = name;
    result.mBrand = brand;
    result.mProtocol = protocol;
    result.mParams[0] = number;
    result.mRegisters.mLists[0] = registers;
    return result;
}

// COM1 holds three Modbus devices; COM2, whose mode is non-zero, a fourth and
// then PLC1, a Mitsubishi whose register list holds one register ("S") the
// library does not know.
ProjectProperties projectWithDevices()
{
    const QStringList modbus{"0X", "1X", "3X", "4X"};
    ProjectProperties properties;
    properties.mPorts.resize(2);
    // M1 to M3 get numbers 1 to 3. Counting across both ports, M4 is the fourth device and PLC1
    // the fifth, which the used-address test checks as deviceOrdinal 5.
    for (int i = 1; i <= 3; ++i)
        properties.mPorts[0].mDevices.append(device(QStringLiteral("M%1").arg(i), "MODBUS", "Modbus_RTU", i, modbus));
    properties.mPorts[1].mMode = 1;
    properties.mPorts[1].mDevices.append(device("M4", "MODBUS", "Modbus_RTU", 4, modbus));
    // The number 0x1ff shows up as 0xff in PLC1's compiled station field, but whole as
    // deviceNumber in the used-address record and in run entries.
    properties.mPorts[1].mDevices.append(
        device("PLC1", "MITSUBISHI", "Mitsubishi_Fx2n", 0x1ff, {"X", "Y", "M", "D", "S"}));
    return properties;
}

// The address text is simply the register name followed by the number, so "LW" and "12" give
// "LW12".
AddressRecord panelAddress(const QString &registerName, const QString &number, int word, int station = 0)
{
    AddressRecord address;
    address.mRegister = registerName;
    address.mNumber = number;
    address.mAddressText = registerName + number;
    address.mIsWord = qint8(word);
    address.mStationNumber = qint8(station);
    return address;
}

// Device addresses are marked with mIsDevice 1 and a length of 2, and their text takes the form
// "[station]register number", such as "[PLC1]X6".
AddressRecord deviceAddress(const QString &station, const QString &registerName, const QString &number)
{
    AddressRecord address;
    address.mIsDevice = 1;
    address.mStation = station;
    address.mRegister = registerName;
    address.mNumber = number;
    address.mAddressText = QLatin1Char('[') + station + QLatin1Char(']') + registerName + number;
    address.mLength = 2;
    return address;
}

QStringList addressTexts(const QVector<AddressRecord> &addresses)
{
    QStringList result;
    for (const AddressRecord &address : addresses)
        result << address.mAddressText;
    return result;
}

} // namespace

// Registering AddressRecord as a metatype lets it be used as a QTest data column.
Q_DECLARE_METATYPE(AddressRecord)

class TestAddressCompiler : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void recordWriterIsLittleEndianAndBounded();
    void panelAddresses_data();
    void panelAddresses();
    void deviceAddressThroughTheLibrary();
    void registersTheLibraryCannotCompile_data();
    void registersTheLibraryCannotCompile();
    void stationNamingNoDevice();
    void usedDeviceAddresses_data();
    void usedDeviceAddresses();
    void usedDeviceAddressesNewestFirst();
    void findAddressDevice();
    void addressRuns_data();
    void addressRuns();
    void runEntriesCarryTheTemplate();
    void runsAreBounded_data();
    void runsAreBounded();
    void libraryRunsAreBounded_data();
    void libraryRunsAreBounded();
    void longTextsAreCutAtACharacter();

private:
    ConversionContext *mContext = nullptr;
    ProjectProperties mProperties;
};

// Each test gets fresh device properties and a new context that points at them. The tests read the
// addresses that compileAddress records from this context's mCompileState, so nothing carries over
// from one test to the next.
void TestAddressCompiler::init()
{
    mProperties = projectWithDevices();
    mContext = new ConversionContext;
    mContext->mProjectProperties = &mProperties;
}

void TestAddressCompiler::cleanup()
{
    delete mContext;
    mContext = nullptr;
}

// The writer is bounded to the first 20 bytes of a 24-byte buffer filled with 0x55. It writes
// little-endian and drops any byte that falls outside 0..19.
void TestAddressCompiler::recordWriterIsLittleEndianAndBounded()
{
    QByteArray buffer(24, char(0x55));
    RecordWriter writer(buffer.data(), 20); // the record is the first 20 bytes
    // 0x11223344 little-endian is 44 33 22 11; starting at -2, the bytes 44 and 33 are dropped and
    // 22 11 land at offsets 0 and 1.
    writer.i32(-2, 0x11223344); // only its last two bytes fall inside
    writer.u16(2, 0xa1b2);
    // Only one byte of the two given is copied, so offset 4 holds 09 and the double starts at 5.
    writer.bytes(4, QByteArray("\x09\x08", 2), 1);
    writer.f64(5, 1.0); // unaligned
    writer.i32(13, 0x01020304);
    // At offsets 18 and 19 only ff ff fit. Offset 17 was never written and keeps 55, and the byte
    // at 20 lies outside the bound, so 20..23 keep 55 as well.
    writer.i32(18, -1); // only its first two bytes fit
    writer.u8(20, 0x77);

    const QByteArray expected = QByteArray::fromHex("2211" "b2a1" "09" "000000000000f03f" "04030201" "55" "ffff"
                                                    "55555555");
    QCOMPARE(buffer.toHex(), expected.toHex());
}

// Panel addresses compile with kind 0, and the register is matched regardless of case. RWI3 and
// numbers that are not whole integers (12.3, 1x) give the code 'Z'; those whole-integer failures
// also give the number 0. The station number and a number above 65535 pass through as given.
void TestAddressCompiler::panelAddresses_data()
{
    QTest::addColumn<AddressRecord>("address");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("LB0") << panelAddress("LB", "0", 0) << compiledBytes(0, 'B', 0, 0);
    QTest::newRow("lw12 word") << panelAddress("lw", "12", 1) << compiledBytes(0, 'W', 0, 12);
    QTest::newRow("RWI3") << panelAddress("RWI", "3", 1) << compiledBytes(0, 'Z', 0, 3);
    QTest::newRow("LW12.3") << panelAddress("LW", "12.3", 1) << compiledBytes(0, 'Z', 0, 0);
    QTest::newRow("LW70000 at station 7") << panelAddress("LW", "70000", 1, 7) << compiledBytes(0, 'W', 7, 70000);
    QTest::newRow("LW1x") << panelAddress("LW", "1x", 1) << compiledBytes(0, 'Z', 0, 0);
}

void TestAddressCompiler::panelAddresses()
{
    QFETCH(AddressRecord, address);
    QFETCH(QByteArray, bytes);
    const AddressRecord asGiven = address;
    CompiledAddress compiled;
    // The access code is set beforehand to show that compileAddress overwrites every field of the
    // compiled form.
    compiled.accessCode = 9; // everything is set anew
    // The third argument is the category and the last the usage; the usage test shows that 1 and 8
    // are values that record a device address.
    compileAddress(address, &compiled, 1, 0, 0, 0, 8);
    QCOMPARE(compiled.bytes().toHex(), bytes.toHex());
    // A panel address is left untouched and records no used device address.
    QVERIFY(address == asGiven);
    QVERIFY(mContext->mCompileState.mUsedDeviceAddresses.isEmpty());
}

// [PLC1]X17: the second device of COM2 after three on COM1, octal numbering.
void TestAddressCompiler::deviceAddressThroughTheLibrary()
{
    // The lower-case station still finds PLC1. X17 read as octal is 15, and because COM2's mode is
    // non-zero the kind is 2; the library supplies the code 11.
    AddressRecord address = deviceAddress("plc1", "X", "17");
    CompiledAddress compiled;
    compileAddress(address, &compiled, 1, 0, 0, 0, 8);
    QCOMPARE(compiled.bytes().toHex(), compiledBytes(2, 11, 0xff, 15).toHex());
    // Compiling through a device sets mIsDevice to 2.
    QCOMPARE(int(address.mIsDevice), 2);

    // Used addresses are stored under the station text as given, here "plc1", not under the
    // device's own name.
    const QList<UsedDeviceAddress> used = mContext->mCompileState.mUsedDeviceAddresses.values("plc1");
    QCOMPARE(used.size(), 1);
    QCOMPARE(used.first().deviceOrdinal, qint16(5));
    QCOMPARE(used.first().registerIndex, qint16(0));
    QCOMPARE(used.first().length, 2);
    QCOMPARE(used.first().deviceNumber, 0x1ff);
    QCOMPARE(used.first().number, 15);
    QCOMPARE(used.first().usage, 8);

    // A port whose mode is 0 gives kind 1; a decimal register of the device.
    AddressRecord onCom1 = deviceAddress("M2", "4X", "65535");
    compileAddress(onCom1, &compiled, 1, 0, 0, 0, 8);
    QCOMPARE(compiled.bytes().toHex(), compiledBytes(1, 4, 2, 65535).toHex());
    QCOMPARE(int(onCom1.mIsDevice), 1);
}

// Every failing register still compiles as kind 2 with station 0xff, but with code 0 and number 0.
// The causes are a register missing from the device's list, one the library does not know, a digit
// 8 in an octal register, a number beyond the register, and a number that is not an integer.
void TestAddressCompiler::registersTheLibraryCannotCompile_data()
{
    QTest::addColumn<AddressRecord>("address");
    QTest::newRow("register not in the device's list") << deviceAddress("PLC1", "T", "1");
    QTest::newRow("register the library lacks") << deviceAddress("PLC1", "S", "1");
    QTest::newRow("8 in an octal register") << deviceAddress("PLC1", "X", "18");
    QTest::newRow("beyond the register") << deviceAddress("PLC1", "Y", "400");
    QTest::newRow("not a number") << deviceAddress("PLC1", "D", "1.5");
}

void TestAddressCompiler::registersTheLibraryCannotCompile()
{
    QFETCH(AddressRecord, address);
    CompiledAddress compiled;
    compileAddress(address, &compiled, 1, 0, 0, 0, 8);
    QCOMPARE(compiled.bytes().toHex(), compiledBytes(2, 0, 0xff, 0).toHex());
}

// An unknown station compiles as kind 1, code 0, station 0 and number 0, and resets mIsDevice from
// 2 to 1. Nothing is recorded as used.
void TestAddressCompiler::stationNamingNoDevice()
{
    AddressRecord address = deviceAddress("PLC9", "X", "1");
    address.mIsDevice = 2;
    CompiledAddress compiled;
    compileAddress(address, &compiled, 1, 0, 0, 0, 8);
    QCOMPARE(compiled.bytes().toHex(), compiledBytes(1, 0, 0, 0).toHex());
    QCOMPARE(int(address.mIsDevice), 1);
    QVERIFY(mContext->mCompileState.mUsedDeviceAddresses.isEmpty());
}

// Of these rows, only category 1 with usage 7 or 8 records the address; other usages, and
// categories 5 and 8, compile it without recording it.
void TestAddressCompiler::usedDeviceAddresses_data()
{
    QTest::addColumn<int>("usage");
    QTest::addColumn<int>("category");
    QTest::addColumn<bool>("recorded");
    QTest::newRow("8/1") << 8 << 1 << true;
    QTest::newRow("7/1") << 7 << 1 << true;
    QTest::newRow("9/1") << 9 << 1 << false;
    QTest::newRow("1/1") << 1 << 1 << false;
    QTest::newRow("16/1") << 16 << 1 << false;
    QTest::newRow("8/5") << 8 << 5 << false;
    QTest::newRow("8/8") << 8 << 8 << false;
}

void TestAddressCompiler::usedDeviceAddresses()
{
    QFETCH(int, usage);
    QFETCH(int, category);
    QFETCH(bool, recorded);
    AddressRecord address = deviceAddress("PLC1", "D", "100");
    CompiledAddress compiled;
    compileAddress(address, &compiled, category, 0, 0, 0, usage);
    // The number 100 is compiled whether or not the address gets recorded.
    QCOMPARE(compiled.number, 100);
    QCOMPARE(mContext->mCompileState.mUsedDeviceAddresses.size(), recorded ? 1 : 0);
}

// Three addresses recorded under the same station come back from values() newest first, so M1, M2
// and M3 read 3, 2, 1.
void TestAddressCompiler::usedDeviceAddressesNewestFirst()
{
    CompiledAddress compiled;
    for (const QString &number : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}) {
        AddressRecord address = deviceAddress("PLC1", "M", number);
        compileAddress(address, &compiled, 1, 0, 0, 0, 8);
    }
    QList<qint32> numbers;
    for (const UsedDeviceAddress &used : mContext->mCompileState.mUsedDeviceAddresses.values("PLC1"))
        numbers << used.number;
    QCOMPARE(numbers, (QList<qint32>{3, 2, 1}));
}

void TestAddressCompiler::findAddressDevice()
{
    DeviceRecord found;
    PortRecord port;
    // The station name is matched regardless of case, and the port returned is the device's own
    // port, COM2 with mode 1.
    QVERIFY(::findAddressDevice(deviceAddress("m4", "4X", "1"), &found, &port));
    QCOMPARE(found.mName, QString("M4"));
    QCOMPARE(port.mMode, 1);
    // An unknown device and a panel address both return false.
    QVERIFY(!::findAddressDevice(deviceAddress("M5", "4X", "1"), &found, &port));
    QVERIFY(!::findAddressDevice(panelAddress("LW", "1", 1), &found, &port));
}

// A run lists the addresses that follow the start, not the start itself. LW10 with step 2 gives
// 12, 14 and 16, and numbers clamp to 0..65535, so 5-10 gives 0 and 65530+8 gives 65535.
void TestAddressCompiler::addressRuns_data()
{
    QTest::addColumn<AddressRecord>("address");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("LW10 +2 x3") << panelAddress("LW", "10", 1) << 2 << 3 << QStringList{"LW12", "LW14", "LW16"};
    QTest::newRow("LW5 -10 x2") << panelAddress("LW", "5", 1) << -10 << 2 << QStringList{"LW0", "LW0"};
    QTest::newRow("LW65530 +4 x2") << panelAddress("LW", "65530", 1) << 4 << 2 << QStringList{"LW65534", "LW65535"};
    // Even when adding the step again and again would pass the int range, every entry stays at
    // 65535.
    QTest::newRow("running sum beyond int") << panelAddress("LW", "10", 1) << std::numeric_limits<int>::max() << 3
                                            << QStringList{"LW65535", "LW65535", "LW65535"};
    QTest::newRow("none") << panelAddress("LW", "10", 1) << 1 << 0 << QStringList{};
    QTest::newRow("negative count") << panelAddress("LW", "10", 1) << 1 << -3 << QStringList{};

    AddressRecord named = panelAddress("LW", "3", 1);
    named.mAddressText = "motor_speed";
    // A text that is not register plus number is repeated unchanged for each entry of the run.
    QTest::newRow("a name for an address") << named << 5 << 2 << QStringList{"motor_speed", "motor_speed"};

    // Device runs go through the library, which counts PLC1's X in octal: 6 is followed by 7, 10
    // and 11.
    QTest::newRow("device X6 +1 x3") << deviceAddress("PLC1", "X", "6") << 1 << 3
                                     << QStringList{"[PLC1]X7", "[PLC1]X10", "[PLC1]X11"};
    // The library gives only two addresses after X375. The remaining entries repeat the last one,
    // 377.
    QTest::newRow("short run filled from its last") << deviceAddress("PLC1", "X", "375") << 1 << 4
                                                    << QStringList{"[PLC1]X376", "[PLC1]X377", "[PLC1]X377", "[PLC1]X377"};
    // When the library returns nothing, or the device is unknown, every entry repeats the start
    // text.
    QTest::newRow("library returns none") << deviceAddress("PLC1", "S", "6") << 1 << 2
                                          << QStringList{"[PLC1]S6", "[PLC1]S6"};
    QTest::newRow("no such device") << deviceAddress("PLC9", "X", "6") << 1 << 2
                                    << QStringList{"[PLC9]X6", "[PLC9]X6"};
}

void TestAddressCompiler::addressRuns()
{
    QFETCH(AddressRecord, address);
    QFETCH(int, step);
    QFETCH(int, count);
    QFETCH(QStringList, texts);
    // This registers an address name in the context; the named-address row checks that such a text
    // stays as it is in the run.
    mContext->mAddressNames.insert("Motor_Speed", "LW3");
    // copyAddresses gives max(0, count) entries for these rows, so both a count of 0 and a
    // negative count give none.
    QCOMPARE(copyAddresses(address, step, count).size(), qMax(0, count));
    QCOMPARE(addressTexts(copyAddressList(address, step, count)), texts);
}

// Each run entry carries the template's fields. For LW10, the entry LW11 has length 1,
// deviceNumber 1, register "LW" and text "11", with flag 1 and reserved 0.
void TestAddressCompiler::runEntriesCarryTheTemplate()
{
    const QVector<AddrInfo> panel = copyAddresses(panelAddress("LW", "10", 1), 1, 1);
    QCOMPARE(panel.size(), 1);
    QCOMPARE(panel[0].length, 1);
    QCOMPARE(panel[0].deviceNumber, 1);
    QCOMPARE(QByteArray(panel[0].registerName), QByteArray("LW"));
    QCOMPARE(QByteArray(panel[0].addressText), QByteArray("11"));
    QCOMPARE(panel[0].flag, 1);
    QCOMPARE(panel[0].reserved, 0);

    // The device entry keeps the record's length of 2 and PLC1's full number 0x1ff, and its text
    // stays "6" since the library gives nothing for S.
    const QVector<AddrInfo> device = copyAddresses(deviceAddress("PLC1", "S", "6"), 1, 1);
    QCOMPARE(device[0].length, 2);
    QCOMPARE(device[0].deviceNumber, 0x1ff);
    QCOMPARE(QByteArray(device[0].registerName), QByteArray("S"));
    QCOMPARE(QByteArray(device[0].addressText), QByteArray("6"));

    // An unknown device leaves deviceNumber at 0.
    const QVector<AddrInfo> unknown = copyAddresses(deviceAddress("PLC9", "X", "6"), 1, 1);
    QCOMPARE(unknown[0].deviceNumber, 0);
}

// A run asked for more addresses than a register holds stops at
// MaxRunLength, whether counted here, taken from the library or filled up.
void TestAddressCompiler::runsAreBounded_data()
{
    // Whether entries come from counting panel addresses, from the library, or from repeating the
    // start, every row here ends with exactly MaxRunLength entries.
    const int largest = std::numeric_limits<int>::max();
    QTest::addColumn<AddressRecord>("address");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QByteArray>("lastText");
    QTest::newRow("panel, at the bound") << panelAddress("LW", "10", 1) << 1 << MaxRunLength << MaxRunLength
                                         << QByteArray("65535");
    QTest::newRow("panel, one more") << panelAddress("LW", "10", 1) << 1 << MaxRunLength + 1 << MaxRunLength
                                     << QByteArray("65535");
    QTest::newRow("panel, the largest count") << panelAddress("LW", "10", 1) << 1 << largest << MaxRunLength
                                              << QByteArray("65535");
    QTest::newRow("library run filled up") << deviceAddress("M1", "4X", "12") << 1 << largest << MaxRunLength
                                           << QByteArray("65535");
    QTest::newRow("library returns none") << deviceAddress("PLC1", "S", "6") << 1 << largest << MaxRunLength
                                          << QByteArray("6");
    QTest::newRow("no such device") << deviceAddress("PLC9", "X", "6") << 1 << largest << MaxRunLength
                                    << QByteArray("6");
}

void TestAddressCompiler::runsAreBounded()
{
    QFETCH(AddressRecord, address);
    QFETCH(int, step);
    QFETCH(int, count);
    QFETCH(int, entries);
    QFETCH(QByteArray, lastText);
    const QVector<AddrInfo> run = copyAddresses(address, step, count);
    QCOMPARE(run.size(), entries);
    // Every row expects at least one entry, so last() always has something to read here.
    QCOMPARE(QByteArray(run.last().addressText), lastText);
    QCOMPARE(copyAddressList(address, step, count).size(), entries);
}

// The library's run entry itself: a run never holds more addresses than the
// register has, whatever the count asked for.
void TestAddressCompiler::libraryRunsAreBounded_data()
{
    // The library run on 4X from 12 is limited by the register's 65536 addresses (0..65535). Step
    // 0 repeats 12, up to 65536 times. Step 1 gives 13..65535, which is 65535-12 = 65523 entries.
    // Step -1 gives 11 down to 0, which is 12 entries. A negative count gives none.
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QByteArray>("lastText");
    QTest::newRow("step 0, 3") << 0 << 3 << 3 << QByteArray("12");
    QTest::newRow("step 0, a million") << 0 << 1000000 << 65536 << QByteArray("12");
    QTest::newRow("step 0, the largest count") << 0 << std::numeric_limits<int>::max() << 65536 << QByteArray("12");
    QTest::newRow("step 1, the largest count") << 1 << std::numeric_limits<int>::max() << 65523
                                               << QByteArray("65535");
    QTest::newRow("step -1, the largest count") << -1 << std::numeric_limits<int>::max() << 12 << QByteArray("0");
    QTest::newRow("negative count") << 0 << -5 << 0 << QByteArray();
}

void TestAddressCompiler::libraryRunsAreBounded()
{
    QFETCH(int, step);
    QFETCH(int, count);
    QFETCH(int, entries);
    QFETCH(QByteArray, lastText);
    // Looks up the library's run entry by name; the test stops here if it cannot be found.
    const auto run = CommonLibrary::resolve<AddrsMutilCopyEntry>("addrsMutilCopy");
    QVERIFY(run);
    DllStrings strings;
    strings.brand = "MODBUS";
    strings.protocol = "Modbus_RTU";
    // newAddrInfo gives a blank entry, and setField writes texts into its fixed character fields.
    AddrInfo address = CommonLibrary::newAddrInfo();
    CommonLibrary::setField(address.registerName, "4X");
    CommonLibrary::setField(address.addressText, "12");
    std::vector<AddrInfo> addresses;
    // The run is appended to the vector passed in, using the brand and protocol given as strings.
    run(strings, address, &addresses, step, count);
    QCOMPARE(int(addresses.size()), entries);
    if (entries > 0)
        QCOMPARE(QByteArray(addresses.back().addressText), lastText);
}

// setField converts to GBK and cuts at a whole character. Twenty two-byte characters make 40
// bytes, and registerName keeps 30 of them, which is 15 whole characters.
void TestAddressCompiler::longTextsAreCutAtACharacter()
{
    AddrInfo info = CommonLibrary::newAddrInfo();
    CommonLibrary::setField(info.registerName, QString(20, QChar(0x5bc4))); // 寄: two bytes in GBK
    QCOMPARE(qstrlen(info.registerName), 30u);
    QCOMPARE(CommonLibrary::fieldText(info.registerName), QString(15, QChar(0x5bc4)));

    CommonLibrary::setField(info.addressText, QStringLiteral("a") + QString(20, QChar(0x5bc4)));
    // Adding "a" first makes 41 bytes, and the field keeps 1 + 15×2 = 31 of them.
    QCOMPARE(qstrlen(info.addressText), 31u);

    // Forty one-byte characters are cut to 31 bytes, and the byte at index 31 is the terminating
    // zero.
    CommonLibrary::setField(info.addressText, QString(40, QLatin1Char('7')));
    QCOMPARE(qstrlen(info.addressText), 31u);
    QCOMPARE(info.addressText[31], '\0');
}

// QTEST_GUILESS_MAIN supplies main without a GUI application, since these tests draw nothing.
QTEST_GUILESS_MAIN(TestAddressCompiler)
#include "tst_addresscompiler.moc"
