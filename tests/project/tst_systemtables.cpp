// The system download tables: the whole system parameter file of one built
// project against bytes placed by hand at their offsets, the lists that name
// brands, protocols and baud rates, the device tables, and the limits of
// every table.

#include "support/compilefixture.h"
#include "support/dialogtesting.h"

#include <QtTest>

namespace {

constexpr int FileSize = 2154;

// The steps of the project compile, without the alarm tables.
bool compileAll(CompileFixture &p)
{
    p.compiler.compileSystemParameters(p.system);
    p.compiler.resetCompileCounters();
    p.compiler.compileUploadSettings(p.system);
    p.compiler.compileProtectEntries(p.system);
    p.compiler.compileCommunication();
    p.compiler.compileGlobalMacros();
    p.compiler.compileInitMacros();
    p.compiler.compileAddressGroups(p.system);
    p.compiler.compileDevices(p.system);
    return p.compiler.writeSystemParameterFile();
}

ProtectEntry protectEntry(const QString &password, const QString &screen, const QDate &date, const QTime &time)
{
    ProtectEntry entry;
    entry.mPassword = password;
    entry.mScreenName = screen;
    entry.mDate = date;
    entry.mTime = time;
    return entry;
}

void buildRichProject(CompileFixture &p)
{
    ProjectProperties &properties = p.properties;
    properties.mOrientation = 2;
    properties.mStartupPictureOption = 3;
    properties.mStartupPictureEnabled = true;
    properties.mStartupPicture = QStringLiteral("Picture/a.png");
    properties.mLanguageCount = 4;
    properties.mPorts = {portWith(0, 2), portWith(1, 0)};
    properties.mPorts[0].mDevices[0].mBrand = QStringLiteral("siemens");
    properties.mPorts[0].mDevices[0].mProtocol = QStringLiteral("siemens_s7_200");
    p.macros = {MacroRecord(QString(), "m0"), MacroRecord(QString(), "m1"), MacroRecord(QString(), "m2")};
    GlobalMacroEntry first;
    first.mMacroName = "m2";
    first.mMode = 5;
    first.mValue3 = 77;
    first.mFlag = true;
    first.mAddress = internalAddress("LW", 3);
    GlobalMacroEntry missing;
    missing.mMacroName = "absent";
    GlobalMacroEntry last;
    last.mMacroName = "m0";
    last.mMode = 1;
    last.mValue3 = -1;
    last.mAddress = internalAddress("LB", 4);
    properties.mGlobalMacros = {first, missing, last};
    InitMacroEntry init1, init2, init3;
    init1.mMacroName = "m1";
    init2.mMacroName = "none";
    init3.mMacroName = "m0";
    properties.mInitMacros = {init1, init2, init3};

    sysProp &system = p.system;
    system.mScreenName1 = "second";
    system.mScreenName2 = "nope";
    system.mScreenName3 = "Main";
    system.mValue1 = 0x1234;
    system.mValue2 = 9;
    system.mFlag2 = false;
    system.mFlag3 = true;
    system.mFlag4 = true;
    system.mValue4 = 300;
    system.mLevelPasswords = {"1", "22", "12a", "", "99999"};
    system.mAddressGroups.mEnabled = true;
    system.mAddressGroups.mFirstGroupFlag = true;
    system.mAddressGroups.mFirstGroup.mValue3 = 5;
    system.mAddressGroups.mFirstGroup.mValue4 = 6;
    system.mAddressGroups.mFirstGroup.mWordAddress = internalAddress("LW", 10);
    system.mAddressGroups.mFirstGroup.mBitAddress = internalAddress("LB", 11);
    system.mHmiStatus.mFirstEnabled = true;
    system.mHmiStatus.mFirstAddress = internalAddress("LW", 20);
    system.mPlcControl.mFirstEnabled = true;
    system.mPlcControl.mFirstAddress = internalAddress("LW", 30);
    system.mPlcControl.mFourthAddress = internalAddress("LW", 40);
    system.hmiProtect.mEnabled = true;
    system.hmiProtect.vProtectData = {
        protectEntry("123", "Third", QDate(2024, 5, 6), QTime(7, 8, 9)),
        protectEntry("x", "Nowhere", QDate(2025, 12, 31), QTime(23, 59, 58))};
    system.mUploadFlag1 = true;
    system.mUploadFlag3 = true;
    system.mUploadNumber = "42";
    system.mValue5 = 7;
}

// The file of buildRichProject, every byte placed by hand; the compile time
// is left zero.
QByteArray richProjectFile()
{
    QByteArray file(FileSize, '\0');
    place(file, 0, LittleBytes().u8(1).u8(1).u8(1).u8(0x34).u8(9));
    place(file, 6, LittleBytes().u8(0).u8(1).u8(0).u8(1).u8(0xff));
    place(file, 12, LittleBytes().u8(0).u8(3).u8(1));
    place(file, 18, LittleBytes().u8(3));
    place(file, 20, LittleBytes().u8(0x2c));
    place(file, 25, LittleBytes().u8(0x2c));
    place(file, 42, LittleBytes().i16(10));
    place(file, 60, LittleBytes().i32(1).i32(22).i32(0).i32(0).i32(99999).i32(0).i32(0).i32(0));
    place(file, 92, LittleBytes().u8(1).u8(1).u8(0));
    // Address groups: the word address of each with the access byte 7.
    place(file, 148, LittleBytes().i32(5).i32(6).raw(panelAddress('W', 10, 7)).raw(panelAddress('B', 11)));
    place(file, 236, LittleBytes().i32(0).i32(60).raw(panelAddress('B', 0, 7)).raw(panelAddress('B', 0)));
    // Panel status and PLC control: flag, three bytes, address.
    place(file, 344, LittleBytes().u8(1).zeros(3).raw(panelAddress('W', 20)));
    place(file, 384, LittleBytes().u8(0).zeros(3).raw(panelAddress('B', 0)));
    place(file, 424, LittleBytes().u8(0).zeros(3).raw(panelAddress('B', 0)));
    place(file, 464, LittleBytes().u8(1).zeros(3).raw(panelAddress('W', 30)));
    place(file, 504, LittleBytes().u8(0).zeros(3).raw(panelAddress('W', 40)));
    // Time locks: flag, count, 0, then the slot arrays.
    place(file, 544, LittleBytes().u8(1).u8(2).u8(0));
    place(file, 547, LittleBytes().u8(5).u8(12));
    place(file, 557, LittleBytes().u8(7).u8(23));
    place(file, 567, LittleBytes().u8(8).u8(59));
    place(file, 577, LittleBytes().u8(9).u8(58));
    place(file, 587, LittleBytes().u8(2).u8(0xff));
    place(file, 598, LittleBytes().i16(2024).i16(2025));
    place(file, 620, LittleBytes().i32(6).i32(31));
    place(file, 660, LittleBytes().i32(123).i32(0));
    // Upload block.
    place(file, 700, LittleBytes().zeros(4).u8(1).u8(0).u8(1).u8(0).i32(42));
    // Global macros, packed: "m2" and "m0"; their addresses.
    place(file, 712, LittleBytes().u8(2).u8(0));
    place(file, 716, LittleBytes().u8(2).u8(5).zeros(6).i32(77));
    place(file, 728, LittleBytes().u8(0).u8(1).zeros(6).i32(-1));
    place(file, 1544, LittleBytes().i16(1).zeros(2).raw(panelAddress('W', 3)));
    place(file, 1584, LittleBytes().i16(0).zeros(2).raw(panelAddress('B', 4)));
    // Init macros: three taken, the unknown one's slot left 0.
    place(file, 1484, LittleBytes().u8(3).u8(0).u8(1).u8(0));
    place(file, 1508, LittleBytes().u8(1).u8(0).u8(0));
    // COM1's record: port and first device, brand 2 protocol 0, 115200 baud.
    place(file, 1524, LittleBytes().u8(1).u8(7).u8(2).u8(3).u8(6).u8(4).u8(1).u8(8).u8(7).u8(1).u8(2).u8(0).u8(5)
                          .zeros(3).i32(0x12345));
    // COM1's device table: two stations, the port value, the count.
    place(file, 2024, LittleBytes().i16(0x101).i16(0x102));
    place(file, 2150, LittleBytes().i16(0).u8(2));
    return file;
}

QDateTime wholeSecond(const QDateTime &time)
{
    return time.addMSecs(-time.time().msec());
}

} // namespace

class TestSystemTables : public QObject
{
    Q_OBJECT
private slots:
    void systemParameterFile();
    void brandsAndProtocols_data();
    void brandsAndProtocols();
    void baudRates_data();
    void baudRates();
    void deviceTables();
    void portWalkStopsAtAPortWithoutDevice();
    void tableLimits();
    void protectCheck();
    void laterCompileLeavesNothingOfAnEarlierOne();
    void systemParametersAfterAWholeCompileKeepItsTables();
    void protectDatesAndTimes_data();
    void protectDatesAndTimes();
    void addressesUseTheCompilersPorts();
    void controlAddressesCountAsUsed();
    void counters();
    void unwritableFile();
};

void TestSystemTables::systemParameterFile()
{
    TemporaryCurrentFolder folder;
    CompileFixture p;
    buildRichProject(p);
    const QDateTime before = wholeSecond(QDateTime::currentDateTime());
    QVERIFY(compileAll(p));
    const QDateTime after = QDateTime::currentDateTime();
    QByteArray written = p.file();
    QCOMPARE(written.size(), FileSize);

    // Second, minute, hour, day of week, day, month, year: a time of the
    // compile.
    const QByteArray timeBytes = written.mid(316, 28);
    qint32 fields[7];
    for (int i = 0; i < 7; ++i)
        fields[i] = qFromLittleEndian<qint32>(timeBytes.constData() + 4 * i);
    const QDateTime compiled(QDate(fields[6], fields[5], fields[4]), QTime(fields[2], fields[1], fields[0]));
    QVERIFY2(compiled >= before && compiled <= after, qPrintable(compiled.toString()));
    QCOMPARE(fields[3], compiled.date().dayOfWeek());

    written.replace(316, 28, QByteArray(28, '\0'));
    QCOMPARE(written.toHex(), richProjectFile().toHex());
    // The word addresses of the groups take the length 7 in the project.
    QCOMPARE(p.system.mAddressGroups.mFirstGroup.mWordAddress.mLength, 7);
    QCOMPARE(p.system.mAddressGroups.mSecondGroup.mWordAddress.mLength, 7);
    QCOMPARE(p.system.mAddressGroups.mFirstGroup.mBitAddress.mLength, 1);
    // The port records of later ports and the second device table stay
    // in the buffer.
    const CompileBuffer &buffer = p.buffer();
    QCOMPARE(buffer.collectionValue, qint16(7));
    QCOMPARE(buffer.com2DeviceTable.toHex(), QByteArray(130, '\0').replace(126, 1, "\x01").toHex());
}

void TestSystemTables::brandsAndProtocols_data()
{
    QTest::addColumn<QString>("brand");
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<int>("brandIndex");
    QTest::addColumn<int>("protocolIndex");
    QTest::newRow("siemens, lower case") << "siemens" << "siemens_s7_200" << 2 << 0;
    QTest::newRow("S7-300 MPI") << "SIEMENS" << "Siemens_S7_300_MPI" << 2 << 1;
    QTest::newRow("modbus RTU") << "MODBUS" << "Modbus_RTU" << 1 << 2;
    QTest::newRow("panasonic has no protocols") << "PANASONIC" << "anything" << 3 << 0;
    QTest::newRow("unknown brand") << "ACME" << "Modbus_RTU" << 0 << 0;
    QTest::newRow("unknown protocol") << "DELTA" << "DVP" << 7 << 0;
    QTest::newRow("yuanda's one entry") << "yuanda" << "Yuanda_X;//<<Yuanda_Y<<Yuanda_P<<Yuanda_S" << 16 << 0;
    QTest::newRow("yuanda Y") << "YUANDA" << "Yuanda_Y" << 16 << 0;
    QTest::newRow("last brand") << "c-lin" << "C-Lin_CZK3" << 29 << 1;
    QTest::newRow("morvane") << "MORVANE" << "Belquor" << 27 << 0;
}

void TestSystemTables::brandsAndProtocols()
{
    QFETCH(QString, brand);
    QFETCH(QString, protocol);
    QFETCH(int, brandIndex);
    QFETCH(int, protocolIndex);
    TemporaryCurrentFolder folder;
    CompileFixture p;
    p.properties.mPorts = {portWith(0, 1)};
    p.properties.mPorts[0].mDevices[0].mBrand = brand;
    p.properties.mPorts[0].mDevices[0].mProtocol = protocol;
    p.compiler.compileSystemParameters(p.system);
    p.compiler.compileCommunication();
    QCOMPARE(int(quint8(p.table().at(1534))), brandIndex);
    QCOMPARE(int(quint8(p.table().at(1535))), protocolIndex);
}

void TestSystemTables::baudRates_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("index");
    QTest::newRow("1200") << 1200 << 0;
    QTest::newRow("115200") << 115200 << 7;
    QTest::newRow("187500") << 187500 << 8;
    QTest::newRow("230400") << 230400 << 9;
    QTest::newRow("not in the list") << 12345 << 0;
}

void TestSystemTables::baudRates()
{
    QFETCH(int, baud);
    QFETCH(int, index);
    TemporaryCurrentFolder folder;
    CompileFixture p;
    p.properties.mPorts = {portWith(0, 1), portWith(0, 1, baud)};
    p.properties.mPorts[0].mParams[5] = baud;
    p.compiler.compileSystemParameters(p.system);
    p.compiler.compileCommunication();
    QCOMPARE(int(quint8(p.table().at(1525))), index);
    QCOMPARE(int(quint8(p.buffer().portRecordB.at(1))), index);
}

void TestSystemTables::deviceTables()
{
    TemporaryCurrentFolder folder;
    CompileFixture p;
    p.properties.mPorts = {portWith(1, 2), portWith(0, 64)};
    p.compiler.compileSystemParameters(p.system);
    p.compiler.compileDevices(p.system);
    const CompileBuffer &buffer = p.buffer();
    // COM2 holds the first port's two devices; the value after the slots is
    // the second port's.
    LittleBytes com2;
    com2.i16(0x201).i16(0x202).zeros(122).i16(0).u8(2).u8(0);
    QCOMPARE(buffer.com2DeviceTable.toHex(), com2.bytes().toHex());
    // COM1 holds 63 of the second port's 64 devices; its value is the first
    // port's.
    LittleBytes com1;
    for (int station = 1; station <= 63; ++station)
        com1.i16(0x100 | station);
    com1.i16(1).u8(63).u8(0);
    QCOMPARE(p.table().mid(2024).toHex(), com1.bytes().toHex());
}

void TestSystemTables::portWalkStopsAtAPortWithoutDevice()
{
    TemporaryCurrentFolder folder;
    CompileFixture p;
    p.properties.mPorts = {portWith(0, 0), portWith(1, 2)};
    p.compiler.compileSystemParameters(p.system);
    p.compiler.compileCommunication();
    QCOMPARE(p.table().mid(1524, 20), QByteArray(20, '\0'));
    QCOMPARE(p.buffer().portRecordB, QByteArray(20, '\0'));

    // A third port's record takes the place of the second's.
    p.properties.mPorts = {portWith(0, 1), portWith(0, 1), portWith(0, 1, 9600)};
    p.compiler.compileCommunication();
    QCOMPARE(int(p.buffer().portRecordB.at(1)), 3);
}

void TestSystemTables::tableLimits()
{
    TemporaryCurrentFolder folder;
    CompileFixture p;
    for (int i = 0; i < 13; ++i) {
        p.macros << MacroRecord(QString(), QStringLiteral("m%1").arg(i));
        GlobalMacroEntry entry;
        entry.mMacroName = QStringLiteral("m%1").arg(i);
        entry.mValue3 = i;
        p.properties.mGlobalMacros << entry;
    }
    for (int i = 0; i < 17; ++i) {
        InitMacroEntry entry;
        entry.mMacroName = QStringLiteral("m%1").arg(i % 13);
        p.properties.mInitMacros << entry;
    }
    for (int i = 0; i < 11; ++i)
        p.system.hmiProtect.vProtectData << protectEntry(QString::number(100 + i), "Main", QDate(2030, 1, 1 + i),
                                                          QTime(1, 2, 3));
    p.system.mLevelPasswords = {"1", "2", "3", "4", "5"};
    p.properties.mStartupPictureEnabled = true;
    QVERIFY(compileAll(p));
    const QByteArray file = p.file();
    // Twelve global macros: the thirteenth neither counts nor writes past
    // the address slots.
    QCOMPARE(int(file.at(712)), 12);
    QCOMPARE(file.mid(716 + 11 * 12 + 8, 4), LittleBytes().i32(11).bytes());
    QCOMPARE(file.mid(716 + 12 * 12, 4), QByteArray(4, '\0'));
    // Sixteen init macros.
    QCOMPARE(int(file.at(1484)), 16);
    QCOMPARE(int(file.at(1508 + 15)), 2);
    // Ten time locks: the eleventh writes into no field behind the arrays.
    QCOMPARE(int(file.at(545)), 10);
    QCOMPARE(file.mid(544 + 3, 10), QByteArray(10, 1));
    QCOMPARE(int(file.at(544 + 53)), 0);
    QCOMPARE(file.mid(544 + 116 + 36, 4), LittleBytes().i32(109).bytes());
    QCOMPARE(file.mid(700, 4), QByteArray(4, '\0'));
    // Five level passwords: the other three are 0.
    QCOMPARE(file.mid(60, 32), LittleBytes().i32(1).i32(2).i32(3).i32(4).i32(5).zeros(12).bytes());
    // An enabled start-up picture without a path is no start-up picture.
    QCOMPARE(int(file.at(14)), 0);
}

void TestSystemTables::protectCheck()
{
    TemporaryCurrentFolder folder;
    CompileFixture p;
    p.system.hmiProtect.vProtectData = {protectEntry("1", "main", QDate(2030, 1, 1), QTime(1, 2, 3)),
                                        protectEntry("2", "Other", QDate(2030, 1, 1), QTime(1, 2, 3)),
                                        protectEntry("3", "Third", QDate(2030, 1, 1), QTime(1, 2, 3))};
    p.compiler.compileSystemParameters(p.system);
    QVERIFY(!p.compiler.checkProtectEntries(p.system));
    QCOMPARE(p.table().mid(544, 3), LittleBytes().u8(0).u8(3).u8(0).bytes());
    QCOMPARE(p.table().mid(587, 3), LittleBytes().u8(0).u8(0xff).u8(0).bytes());
    QCOMPARE(p.table().mid(660, 4), QByteArray(4, '\0'));
    p.system.hmiProtect.vProtectData.removeAt(1);
    QVERIFY(p.compiler.checkProtectEntries(p.system));
    QCOMPARE(p.table().mid(587, 2), LittleBytes().u8(0).u8(2).bytes());
}

// A compile clears what an earlier one left in the tables.
void TestSystemTables::laterCompileLeavesNothingOfAnEarlierOne()
{
    QByteArray alone;
    {
        TemporaryCurrentFolder folder;
        CompileFixture small;
        small.properties.mPorts = {portWith(0, 1)};
        QVERIFY(small.compiler.compileProject(small.system, 0, 0));
        alone = small.file();
    }
    TemporaryCurrentFolder folder;
    CompileFixture p;
    buildRichProject(p);
    p.properties.mPorts << portWith(1, 3);
    QVERIFY(p.compiler.compileProject(p.system, 0, 0));
    p.properties = ProjectProperties();
    p.properties.mPorts = {portWith(0, 1)};
    p.system = sysProp();
    p.system.mLevelPasswords.clear();
    p.system.hmiProtect.vProtectData.clear();
    p.macros.clear();
    QVERIFY(p.compiler.compileProject(p.system, 0, 0));
    QByteArray written = p.file();
    written.replace(316, 28, QByteArray(28, '\0'));
    alone.replace(316, 28, QByteArray(28, '\0'));
    QCOMPARE(written.toHex(), alone.toHex());
    QCOMPARE(p.buffer().portRecordB, QByteArray(20, '\0'));
    QCOMPARE(p.buffer().com2DeviceTable, QByteArray(130, '\0'));
}

// The general fields compiled again after a whole compile: the address
// groups, the macro tables, the first port's record and the COM1 device
// table that the other steps set are still there.
void TestSystemTables::systemParametersAfterAWholeCompileKeepItsTables()
{
    TemporaryCurrentFolder folder;
    CompileFixture p;
    buildRichProject(p);
    QVERIFY(p.compiler.compileProject(p.system, 0, 0));
    QByteArray whole = p.file();
    QVERIFY(p.compiler.compileAndWriteSystemParameters(p.system));
    QByteArray again = p.file();
    whole.replace(316, 28, QByteArray(28, '\0'));
    again.replace(316, 28, QByteArray(28, '\0'));
    QCOMPARE(again.toHex(), whole.toHex());
    QVERIFY(whole.mid(140, 176) != QByteArray(176, '\0')); // the address groups were compiled
}

// The date and time of a time lock, as the studio compiled them: a lock
// without a time gives 0 each; one without a date gives the studio's reading of
// Julian day 0, 1 January 4713 BC, its year -4713 kept in 16 bits (ed 97).
void TestSystemTables::protectDatesAndTimes_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QByteArray>("bytes"); // year (16 bits), month, day (32 bits), hour, minute, second
    QTest::newRow("7:08:09") << QDate(2030, 1, 2) << QTime(7, 8, 9)
                             << LittleBytes().i16(2030).u8(1).i32(2).u8(7).u8(8).u8(9).bytes();
    QTest::newRow("23:59:58") << QDate(2030, 1, 2) << QTime(23, 59, 58)
                              << LittleBytes().i16(2030).u8(1).i32(2).u8(23).u8(59).u8(58).bytes();
    QTest::newRow("midnight") << QDate(2030, 1, 2) << QTime(0, 0)
                              << LittleBytes().i16(2030).u8(1).i32(2).u8(0).u8(0).u8(0).bytes();
    QTest::newRow("no time") << QDate(2030, 1, 2) << QTime()
                             << LittleBytes().i16(2030).u8(1).i32(2).u8(0).u8(0).u8(0).bytes();
    QTest::newRow("no date") << QDate() << QTime(7, 8, 9)
                             << LittleBytes().u8(0x97).u8(0xed).u8(1).i32(1).u8(7).u8(8).u8(9).bytes();
}

void TestSystemTables::protectDatesAndTimes()
{
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(QByteArray, bytes);
    TemporaryCurrentFolder folder;
    CompileFixture p;
    p.system.hmiProtect.vProtectData = {protectEntry("1", "Main", QDate(2030, 1, 1), QTime(1, 2, 3)),
                                        protectEntry("2", "Main", date, time)};
    p.compiler.compileProtectEntries(p.system);
    const QByteArray table = p.table();
    auto slot = [&table](int offset, int width, int entry) { return table.mid(544 + offset + width * entry, width); };
    auto fields = [&slot](int entry) {
        return slot(54, 2, entry) + slot(3, 1, entry) + slot(76, 4, entry) + slot(13, 1, entry)
               + slot(23, 1, entry) + slot(33, 1, entry);
    };
    QCOMPARE(fields(1).toHex(), bytes.toHex());
    QCOMPARE(fields(0).toHex(), LittleBytes().i16(2030).u8(1).i32(1).u8(1).u8(2).u8(3).bytes().toHex());
}

// The context's own properties name no device: the compiler's port record A
// does, and its addresses are compiled with that device.
void TestSystemTables::addressesUseTheCompilersPorts()
{
    TemporaryCurrentFolder folder;
    CompileFixture p;
    const ProjectProperties elsewhere;
    p.context.mProjectProperties = &elsewhere;
    p.properties.mPorts = {portWith(0, 1)};
    const DeviceRecord &plc = p.properties.mPorts[0].mDevices[0];
    QCOMPARE(plc.mName, QString("PLC1"));
    AddressGroupSettings &groups = p.system.mAddressGroups;
    groups.mFirstGroupFlag = true;
    groups.mFirstGroup.mWordAddress = deviceWordAddress(plc, 5);
    p.compiler.compileAddressGroups(p.system);

    // Device kind, the library's code of 4X, station 1, access 7, number 5.
    const QByteArray word = LittleBytes().u8(1).u8(4).u8(1).u8(7).zeros(4).i32(5).zeros(24);
    QCOMPARE(p.table().mid(140 + 16, 36).toHex(), word.toHex());
    QCOMPARE(p.context.mCompileState.mUsedDeviceAddresses.values("PLC1").size(), 1);
    QCOMPARE(p.context.mProjectProperties, &elsewhere);
}

// The panel reads two of the four control addresses, but all four are the
// project's: one enabled counts among the used device addresses.
void TestSystemTables::controlAddressesCountAsUsed()
{
    TemporaryCurrentFolder folder;
    CompileFixture p;
    p.properties.mPorts = {portWith(0, 1)};
    const DeviceRecord &plc = p.properties.mPorts[0].mDevices[0];
    PlcControlSettings &control = p.system.mPlcControl;
    control.mChangeRecipeEnabled = true;
    control.mChangeRecipeAddress = deviceWordAddress(plc, 5);
    control.mWriteRecipeAddress = deviceWordAddress(plc, 6);
    p.compiler.compileSystemParameters(p.system);
    const QList<UsedDeviceAddress> used = p.context.mCompileState.mUsedDeviceAddresses.values(plc.mName);
    QCOMPARE(used.size(), 1);
    QCOMPARE(used.first().usage, 12);
    QCOMPARE(p.table().mid(464, 80), (LittleBytes().zeros(4).raw(panelAddress('B', 0)).zeros(4)
                                          .raw(panelAddress('B', 0)).bytes()));
}

void TestSystemTables::counters()
{
    TemporaryCurrentFolder folder;
    CompileFixture p;
    p.context.mCompileState.mCompileCounter = 9;
    p.properties.mLanguageCount = 3;
    p.compiler.resetCompileCounters();
    QCOMPARE(p.context.mCompileState.mCompileCounter, qint16(0));
    QCOMPARE(p.context.mCompileState.mCompileLanguageCount, qint16(3));
}

void TestSystemTables::unwritableFile()
{
    TemporaryCurrentFolder folder;
    CompileFixture p;
    QVERIFY(QDir("compile").removeRecursively());
    QVERIFY(!p.compiler.compileAndWriteSystemParameters(p.system));
    QVERIFY(!QFile::exists(DownloadFileNames::SysPara));
}

QTEST_GUILESS_MAIN(TestSystemTables)
#include "tst_systemtables.moc"
