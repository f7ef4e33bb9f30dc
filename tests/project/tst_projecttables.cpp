// The alarm, recipe, collection and transfer tables against bytes written
// out by hand, the limits of each, and the project compile that runs the
// system table compilers in their order.

#include "support/compilefixture.h"
#include "support/dialogtesting.h"

#include <QtTest>

namespace {

// Encodes with the GBK codec, the form the compiled tables use for Chinese text, as the expected
// bytes below show.
QByteArray gbk(const QString &text)
{
    return QTextCodec::codecForName("GBK")->fromUnicode(text);
}

// A text in a field of width bytes: its first bytes, zero-filled.
QByteArray field(const QByteArray &text, int width)
{
    // Worked: field("fives", 32) gives the five bytes and 27 zeros, and a 40-byte text keeps only
    // its first 32 bytes.
    return text.left(width) + QByteArray(qMax(0, width - text.size()), '\0');
}

// Alarms with textsPerAlarm texts each, "a<alarm>-<text>", all enabled.
DigitalAlarmSettings alarms(int count, int textsPerAlarm, int textsHeld = -1)
{
    DigitalAlarmSettings settings;
    settings.mCount = count;
    settings.mTextsPerAlarm = textsPerAlarm;
    // By default count times textsPerAlarm texts, with a negative textsPerAlarm taken as 0.
    // textsHeld overrides this to hold fewer or more texts than the counts ask for.
    const int held = textsHeld >= 0 ? textsHeld : count * qMax(0, textsPerAlarm);
    for (int i = 0; i < held; ++i) {
        DigitalAlarm alarm;
        alarm.mText = QStringLiteral("a%1").arg(i);
        settings.mAlarms << alarm;
    }
    // Every alarm's first screen is "Main" and its second screen is "Third".
    for (int i = 0; i < count; ++i) {
        settings.mFirstScreens << QStringLiteral("Main");
        settings.mSecondScreens << QStringLiteral("Third");
    }
    return settings;
}

// The warning for 131 alarms: 131 cells of 32 bytes are 4192 bytes, shown as 4.09KB. The text must
// match the compiler's output character for character.
const QString ChineseWarning =
    QStringLiteral("报警编译错误：数位报警内容编译内容为：4.09KB, 超过最大限制4KB，下位无法支持，请适当删减报警内容");
const QString EnglishWarning = QStringLiteral(
    "Alarm compilation error: digital alarm content compilation content is 4.09KB, . Over the maximum limit of "
    "4KB, the following cannot support, please delete the alarm content appropriately");

RecipeGroup recipeGroup(int dataType, const QStringList &names, const QVector<QStringList> &values)
{
    RecipeGroup group;
    group.mDataType = dataType;
    group.mElementNames = names;
    group.mRecipeValues = values;
    return group;
}

// The value area's units from its start.
QByteArray recipeUnits(int count)
{
    // From offset 4104 the recipe file holds its value area at two bytes a unit, as recipeTable
    // lays it out.
    return CompileFixture::file(DownloadFileNames::Recipe).mid(4104, 2 * count);
}

CollectChannel channel(int value, const QString &name)
{
    CollectChannel c;
    c.mValue1 = value;
    // Values derived from one number let each channel field be told apart; mText2 is value times
    // 1.5 and is written as the channel's first double.
    c.mValue3 = value + 1;
    c.mValue4 = value + 2;
    c.mFlag = true;
    c.mName = name;
    c.mText2 = QString::number(value * 1.5);
    c.mText3 = QStringLiteral("x");
    return c;
}

} // namespace

class TestProjectTables : public QObject
{
    Q_OBJECT
private slots:
    void alarmCounts_data();
    void alarmCounts();
    void alarmParameterBlock();
    void alarmWarningLanguages();
    void recipeTable();
    void recipeValues_data();
    void recipeValues();
    void recipeLimits();
    void collectionTable();
    void transferTable();
    void nothingToCompileLeavesOldFiles();
    void projectCompile();
    void projectCompileGoesOnPastOversizeAlarms();
    void projectCompileOrderOfUsedAddresses();
    void projectCompileWithoutFolder();
};

void TestProjectTables::alarmCounts_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("textsPerAlarm");
    QTest::addColumn<int>("textsHeld");
    QTest::addColumn<int>("compiled"); // the header's count
    QTest::addColumn<int>("cellBytes");
    QTest::addColumn<bool>("fits");
    // Cells take 32 bytes per text. 4 alarms with 2 texts give 256 bytes, and 131 alarms with 1
    // text give 4192, past 4096, so fits is false.
    QTest::newRow("4 alarms, 2 texts") << 4 << 2 << -1 << 4 << 256 << true;
    QTest::newRow("131 alarms") << 131 << 1 << -1 << 131 << 4192 << false;
    QTest::newRow("none") << 0 << 1 << -1 << 0 << 0 << true;
    // Counts above 512 are cut to 512 in the header; the cells file then holds 512 cells, which is
    // still too large to fit.
    QTest::newRow("513 alarms") << 513 << 1 << -1 << 512 << 512 * 32 << false;
    // No texts per alarm, or a negative number of them, writes no cells and no records, but the
    // header still counts the alarms.
    QTest::newRow("no texts per alarm") << 3 << 0 << 0 << 3 << 0 << true;
    QTest::newRow("negative texts per alarm") << 2 << -1 << 0 << 2 << 0 << true;
    // 7 texts at 2 per alarm cover 3 whole alarms, so 3 are compiled and 192 bytes of cells are
    // written.
    QTest::newRow("texts for 3 of 5") << 5 << 2 << 7 << 3 << 192 << true;
    // A negative count compiles nothing, whatever texts are held.
    QTest::newRow("negative count") << -4 << 1 << 3 << 0 << 0 << true;
}

void TestProjectTables::alarmCounts()
{
    QFETCH(int, count);
    QFETCH(int, textsPerAlarm);
    QFETCH(int, textsHeld);
    QFETCH(int, compiled);
    QFETCH(int, cellBytes);
    QFETCH(bool, fits);
    TemporaryCurrentFolder folder;
    CompileFixture p;
    p.system.mDigitalAlarms = alarms(count, textsPerAlarm, textsHeld);
    // compileAlarms returns true even when the table is too large; that case is reported through
    // mCompileOk and mCompileWarning.
    QVERIFY(p.compiler.compileAlarms(p.system));
    const QByteArray cells = CompileFixture::file(DownloadFileNames::AlarmMuti);
    const QByteArray block = CompileFixture::file(DownloadFileNames::AlarmPara);
    QCOMPARE(cells.size(), cellBytes);
    QCOMPARE(block.size(), 38960);
    // Byte 0 is 1 only when some alarm is compiled, and otherwise the 16-bit count at offset 4 is
    // zero.
    QCOMPARE(int(block.at(0)), compiled != 0 ? 1 : 0);
    QCOMPARE(block.mid(4, 2), compiled != 0 ? LittleBytes().i16(compiled).bytes() : QByteArray(2, '\0'));
    QCOMPARE(p.context.mCompileState.mCompileOk, fits);
    QCOMPARE(p.context.mCompileState.mCompileWarning.isEmpty(), fits);
    // No record past the compiled alarms.
    const int recordsEnd = 44 + 76 * (textsPerAlarm > 0 ? compiled : 0);
    QCOMPARE(block.mid(recordsEnd, 38956 - recordsEnd), QByteArray(38956 - recordsEnd, '\0'));
    if (count == 131)
        QCOMPARE(p.context.mCompileState.mCompileWarning, ChineseWarning);
}

// Texts of 40, 5 and Chinese bytes; a first text disabled; screens unknown
// or missing from a short list.
void TestProjectTables::alarmParameterBlock()
{
    TemporaryCurrentFolder folder;
    CompileFixture p;
    DigitalAlarmSettings &settings = p.system.mDigitalAlarms;
    settings = alarms(3, 2);
    settings.mValue = 0x105;
    settings.mOption = 2;
    settings.mFlag = true;
    settings.mAddress = internalAddress("LB", 7);
    // 40 bytes, longer than the 32-byte field, starting with "abc" so that a cut from the wrong
    // end shows.
    const QString long40 = QString(40, QLatin1Char('x')).replace(0, 3, "abc");
    settings.mAlarms[0].mText = long40;
    settings.mAlarms[2].mText = QStringLiteral("fives");
    // The third text, the first one of alarm 1, is disabled; each alarm record takes its alarm's
    // first text.
    settings.mAlarms[2].mEnabled = false;
    settings.mAlarms[4].mText = QStringLiteral("报警一");
    // Screen numbers follow the fixture's screens: "second" is 1, "Third" 2 and "Main" 0. An
    // unknown name, or one missing because its list is short, is written as 0xffff.
    settings.mFirstScreens = {"second", "nowhere"};
    settings.mSecondScreens = {"Third", "Main", "Main"};
    QVERIFY(p.compiler.compileAlarms(p.system));

    QByteArray block(38960, '\0');
    // Header: byte 1 for enabled, then bytes from the settings, the count 3 at offset 4 and the LB
    // 7 address in panel form.
    place(block, 0, LittleBytes().u8(1).u8(5).u8(0).u8(2).i16(3).zeros(2).raw(panelAddress('B', 7)));
    place(block, 44, LittleBytes().u8(1).zeros(1).i16(1).i16(2).zeros(18).raw(field(long40.toLatin1(), 32)).zeros(20));
    place(block, 120, LittleBytes().u8(0).zeros(1).i16(0xffff).i16(0).zeros(18).raw(field("fives", 32)).zeros(20));
    place(block, 196, LittleBytes().u8(1).zeros(1).i16(0xffff).i16(0).zeros(18).raw(field(gbk("报警一"), 32)).zeros(20));
    // The block ends with a 32-bit 1 at offset 38956.
    place(block, 38956, LittleBytes().i32(1));
    QCOMPARE(CompileFixture::file(DownloadFileNames::AlarmPara).toHex(), block.toHex());

    QByteArray cells;
    // The cells hold every text, disabled ones included, each in its 32-byte field and in the held
    // order.
    for (const QByteArray &text : {long40.toLatin1(), QByteArray("a1"), QByteArray("fives"), QByteArray("a3"),
                                   gbk("报警一"), QByteArray("a5")})
        cells += field(text, 32);
    QCOMPARE(CompileFixture::file(DownloadFileNames::AlarmMuti).toHex(), cells.toHex());
}

void TestProjectTables::alarmWarningLanguages()
{
    TemporaryCurrentFolder folder;
    CompileFixture p;
    p.system.mDigitalAlarms = alarms(131, 1);
    // gEnglishUi picks the warning language. It is reset before the comparison so that a failure
    // cannot leave later compiles in English.
    gEnglishUi = true;
    p.compiler.compileAlarms(p.system);
    gEnglishUi = false;
    QCOMPARE(p.context.mCompileState.mCompileWarning, EnglishWarning);
    p.compiler.compileAlarms(p.system);
    QCOMPARE(p.context.mCompileState.mCompileWarning, ChineseWarning);
}

void TestProjectTables::recipeTable()
{
    TemporaryCurrentFolder folder;
    CompileFixture p;
    // Data type 1 stores each value as two 16-bit units, low unit first. 70000 is 0x11170, written
    // as 0x1170 then 1, and -1 becomes two 0xffff units.
    RecipeGroup group = recipeGroup(1, {"speed", "温度"}, {{"70000", "-1"}, {"3"}});
    group.mFlag1 = true;
    group.mValue2 = 0x102;
    group.mFlag2 = true;
    group.mFlag4 = false;
    // Only the low 16 bits of mValue1 reach the header: 0x10005 is written as 5.
    group.mValue1 = 0x10005;
    group.mText1 = QStringLiteral("配方组");
    group.mFirstAddress = internalAddress("LW", 100);
    group.mSecondAddress = internalAddress("LW", 200);
    // The second group is not written: the expected file holds only the first group's name and
    // elements.
    p.system.mRecipes = {group, recipeGroup(0, {"other"}, {{"9"}})};
    QVERIFY(p.compiler.compileRecipes(p.system));

    QByteArray expected(208904, '\0');
    place(expected, 0, LittleBytes().u8(1).u8(0).u8(2).u8(1).u8(1).u8(0).u8(0).zeros(1).i16(5));
    place(expected, 10, field(gbk("配方组"), 20));
    place(expected, 32, panelAddress('W', 100) + panelAddress('W', 200));
    // Element names sit at offset 104 in 20-byte fields, with Chinese names in GBK.
    place(expected, 104, field("speed", 20) + field(gbk("温度"), 20));
    // Values run element after element with no gaps: speed's 70000 and -1, then 3, then zeros.
    place(expected, 4104, LittleBytes().i16(0x1170).i16(1).i16(-1).i16(-1).i16(3).i16(0));
    QCOMPARE(CompileFixture::file(DownloadFileNames::Recipe).toHex(), expected.toHex());
}

void TestProjectTables::recipeValues_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("units");
    QTest::newRow("16-bit 5") << 0 << "5" << LittleBytes().i16(5).bytes();
    QTest::newRow("16-bit -2") << 0 << "-2" << LittleBytes().i16(0xfffe).bytes();
    // A value outside the 16-bit range, or a text that is not a number, writes 0.
    QTest::newRow("16-bit out of range") << 0 << "40000" << LittleBytes().i16(0).bytes();
    QTest::newRow("16-bit not a number") << 2 << "abc" << LittleBytes().i16(0).bytes();
    // Float values are stored as their IEEE single-precision bits, low unit first: 1.5 is
    // 0x3fc00000.
    QTest::newRow("float 1.5") << 4 << "1.5" << LittleBytes().i16(0).i16(0x3fc0).bytes();
    // Beyond the float range, infinities included, a value is none.
    QTest::newRow("float inf") << 4 << "inf" << LittleBytes().i16(0).i16(0).bytes();
    QTest::newRow("float -inf") << 4 << "-inf" << LittleBytes().i16(0).i16(0).bytes();
    QTest::newRow("float 1e39") << 4 << "1e39" << LittleBytes().i16(0).i16(0).bytes();
    // Nearer zero than the smallest float: the studio kept the sign.
    QTest::newRow("float -1e-50") << 4 << "-1e-50" << LittleBytes().i16(0).i16(0x8000).bytes();
    // The largest float, 0x7f7fffff, still fits.
    QTest::newRow("float largest") << 4 << "3.4028234e38" << LittleBytes().i16(0xffff).i16(0x7f7f).bytes();
    // Types 1 and 3 take 32-bit integers in two units, and "7x" writes 0.
    QTest::newRow("int 70000") << 1 << "70000" << LittleBytes().i16(0x1170).i16(1).bytes();
    QTest::newRow("int not a number") << 3 << "7x" << LittleBytes().i16(0).i16(0).bytes();
}

void TestProjectTables::recipeValues()
{
    QFETCH(int, dataType);
    QFETCH(QString, value);
    QFETCH(QByteArray, units);
    TemporaryCurrentFolder folder;
    CompileFixture p;
    p.system.mRecipes = {recipeGroup(dataType, {"e"}, {{value}})};
    QVERIFY(p.compiler.compileRecipes(p.system));
    // One unit past the value is read and must be zero, so nothing extra was written.
    QCOMPARE(recipeUnits(units.size() / 2 + 1).toHex(), (units + LittleBytes().i16(0).bytes()).toHex());
}

// 200 names at most, each cut to 20 bytes; the value area of 102400 units
// takes no value that would not fit; lists for elements the group lacks are
// not read.
void TestProjectTables::recipeLimits()
{
    TemporaryCurrentFolder folder;
    CompileFixture p;
    QStringList names;
    // 201 names: only the first 200 are written. The 25-byte first name is cut to 20 bytes, so the
    // next field's "n" follows right after it.
    for (int i = 0; i < 201; ++i)
        names << QStringLiteral("n%1").arg(i);
    names[0] = QString(25, QLatin1Char('y'));
    p.system.mRecipes = {recipeGroup(1, names, {{"7"}})};
    QVERIFY(p.compiler.compileRecipes(p.system));
    QByteArray file = CompileFixture::file(DownloadFileNames::Recipe);
    QCOMPARE(file.size(), 208904);
    QCOMPARE(file.mid(104, 21), QByteArray(20, 'y') + "n");
    QCOMPARE(file.mid(104 + 199 * 20, 20), field("n199", 20));
    // One value of 7 in two units, then zeros, because the other elements have no values.
    QCOMPARE(file.mid(4104, 6), LittleBytes().i16(7).i16(0).i16(0).bytes());

    // A full value area takes no further value; the third element has no
    // list of values.
    QStringList fill;
    // 51199 values of data type 1 fill 102398 units and leave room for one more value. Element b's
    // "5" takes the last two units and its later values are dropped.
    for (int i = 0; i < 51199; ++i)
        fill << QStringLiteral("1");
    QStringList last = {"1", "65537", "2"};
    p.system.mRecipes = {recipeGroup(1, {"a", "b", "c"}, {fill, QStringList{"2"}})};
    p.system.mRecipes[0].mRecipeValues[1] = QStringList{"5"} + last;
    QVERIFY(p.compiler.compileRecipes(p.system));
    file = CompileFixture::file(DownloadFileNames::Recipe);
    QCOMPARE(file.size(), 208904);
    // The file's last four bytes hold that 5. The file size stays 208904, which is 4104 plus
    // 102400 units of two bytes.
    QCOMPARE(file.right(4).toHex(), LittleBytes().i16(5).i16(0).bytes().toHex());

    // For 16-bit data, 102401 values meet 102400 units: the last unit holds a "2" and the extra
    // value is dropped.
    QStringList sixteenBit = fill.mid(0, 3);
    for (int i = 0; i < 102398; ++i)
        sixteenBit << QStringLiteral("2");
    p.system.mRecipes = {recipeGroup(0, {"a"}, {sixteenBit})};
    QVERIFY(p.compiler.compileRecipes(p.system));
    file = CompileFixture::file(DownloadFileNames::Recipe);
    QCOMPARE(file.right(2).toHex(), LittleBytes().i16(2).bytes().toHex());
}

void TestProjectTables::collectionTable()
{
    TemporaryCurrentFolder folder;
    CompileFixture p;
    CollectGroup group;
    // The channel count asked for is 40 but the group has 3 channels, so 3 are written. Later only
    // 2 are asked for and the third slot stays zero.
    group.mValues[0] = 40;
    group.mValues[1] = 0x10203;
    group.mValues[2] = 0x107;
    group.mValues[3] = 11;
    // -1 is written as the 16-bit 0xffff in the header.
    group.mValues[4] = -1;
    group.mValues[5] = 13;
    group.mFlag1 = true;
    group.mFlag3 = true;
    group.mFirstAddress = internalAddress("LB", 1);
    group.mSecondAddress = internalAddress("LW", 2);
    group.mThirdAddress = internalAddress("LB", 3);
    // An empty name writes 20 zero bytes, and a 25-byte name is cut to 20.
    group.mChannels = {channel(1, QStringLiteral("温度")), channel(2, QString()), channel(3, QString(25, 'z'))};
    group.mLastFlag = true;
    CollectGroup second;
    // The second group does not appear in the expected bytes.
    second.mChannels = {channel(9, "nine")};
    p.system.mDataCollection = {group, second};
    QVERIFY(p.compiler.compileDataCollection(p.system));

    QByteArray expected(1424, '\0');
    place(expected, 0, LittleBytes().u8(0).u8(0).u8(3).u8(7).u8(0).u8(1).u8(1).zeros(3).i16(0).i16(11).i16(-1)
                           .i16(13).zeros(2).i32(0x10203).i32(0).i32(0));
    place(expected, 32, panelAddress('B', 1) + panelAddress('W', 2) + panelAddress('B', 3));
    // Channels are 40-byte records from offset 140: three value bytes, the flag, mText2 as a
    // double (1.5 for value 1), a second double that is 0 here, then the name.
    place(expected, 140, LittleBytes().u8(1).u8(2).u8(3).u8(1).f64(1.5).f64(0).raw(field(gbk("温度"), 20)));
    place(expected, 180, LittleBytes().u8(2).u8(3).u8(4).u8(1).f64(3).f64(0).zeros(20));
    place(expected, 220, LittleBytes().u8(3).u8(4).u8(5).u8(1).f64(4.5).f64(0).raw(QByteArray(20, 'z')));
    // The table ends with a 32-bit 1 at offset 1420.
    place(expected, 1420, LittleBytes().i32(1));
    QCOMPARE(CompileFixture::file(DownloadFileNames::Collect).toHex(), expected.toHex());

    // As many channels as asked for, when the group holds them.
    p.system.mDataCollection[0].mValues[0] = 2;
    QVERIFY(p.compiler.compileDataCollection(p.system));
    const QByteArray two = CompileFixture::file(DownloadFileNames::Collect);
    QCOMPARE(int(two.at(2)), 2);
    QCOMPARE(two.mid(220, 40), QByteArray(40, '\0'));
}

// Ten slots: an eleventh entry is not compiled.
void TestProjectTables::transferTable()
{
    TemporaryCurrentFolder folder;
    CompileFixture p;
    for (int i = 0; i < 11; ++i) {
        DataTransferEntry entry;
        entry.mValue1 = i;
        entry.mValue2 = 0x10000 + i;
        entry.mValue3 = 0x100 + i;
        entry.mValue4 = 1000 + i;
        entry.mFirstAddress = internalAddress("LW", i);
        entry.mSecondAddress = internalAddress("LB", 20 + i);
        p.system.mDataTransfer << entry;
    }
    p.compiler.compileAddressTable(p.system);
    const QByteArray &table = p.buffer().transferTable;
    // The table is one count byte and ten 120-byte slots, 1201 bytes in all; the eleventh entry is
    // left out and the count is 10.
    QCOMPARE(table.size(), 1201);
    QCOMPARE(int(table.at(0)), 10);
    // Slot 9 holds entry 9, with wider values cut to their low byte or low 16 bits, then three
    // addresses in panel form.
    const QByteArray slot9 = LittleBytes().zeros(3).u8(9).u8(9).zeros(1).i16(1009).i16(9).zeros(2)
                                 .raw(panelAddress('W', 9)).raw(panelAddress('B', 29)).raw(panelAddress('B', 0));
    QCOMPARE(table.mid(1 + 9 * 120).toHex(), slot9.toHex());

    // table refers to the fixture's buffer, so after a second compile it shows the new table: one
    // entry and zero-filled slots after it.
    p.system.mDataTransfer.resize(1);
    p.compiler.compileAddressTable(p.system);
    QCOMPARE(int(table.at(0)), 1);
    QCOMPARE(table.mid(121), QByteArray(1080, '\0'));
}

void TestProjectTables::nothingToCompileLeavesOldFiles()
{
    TemporaryCurrentFolder folder;
    CompileFixture p;
    for (const QString &path : {DownloadFileNames::Recipe, DownloadFileNames::Collect})
        QVERIFY(writeDataFile("old", 3, path, true));
    QVERIFY(p.compiler.compileRecipes(p.system));
    QVERIFY(p.compiler.compileDataCollection(p.system));
    QCOMPARE(CompileFixture::file(DownloadFileNames::Recipe), QByteArray("old"));
    QCOMPARE(CompileFixture::file(DownloadFileNames::Collect), QByteArray("old"));
}

void TestProjectTables::projectCompile()
{
    TemporaryCurrentFolder folder;
    CompileFixture p;
    // Removes the fixture's compile folder (rmdir succeeds only if it is empty), so compileProject
    // must create it again.
    QVERIFY(QDir().rmdir("compile"));
    p.system.mDigitalAlarms = alarms(2, 1);
    p.system.mRecipes = {recipeGroup(0, {"e"}, {{"1"}})};
    p.system.mDataCollection = {CollectGroup()};
    p.properties.mLanguageCount = 5;
    p.context.mCompileState.mCompileCounter = 3;
    QVERIFY(p.compiler.compileProject(p.system, 0, 0));
    // Only the alarm files and SysPara.dat are written in this run, even though the system holds a
    // recipe group and a collection group.
    QCOMPARE(QDir("compile").entryList(QDir::Files), QStringList({"AlarmMuti.dat", "AlarmPara.dat", "SysPara.dat"}));
    QCOMPARE(CompileFixture::file().size(), 2154);
    // compileProject resets the compile counter and copies the properties' language count into the
    // compile state.
    QCOMPARE(p.context.mCompileState.mCompileCounter, qint16(0));
    QCOMPARE(p.context.mCompileState.mCompileLanguageCount, qint16(5));
    QVERIFY(p.context.mCompileState.mCompileOk);
}

void TestProjectTables::projectCompileGoesOnPastOversizeAlarms()
{
    TemporaryCurrentFolder folder;
    CompileFixture p;
    p.system.mDigitalAlarms = alarms(200, 1);
    // 200 alarms are too large, yet compileProject returns true and later steps still run: mValue5
    // reaches the buffer as collectionValue.
    p.system.mValue5 = 4;
    QVERIFY(p.compiler.compileProject(p.system, 0, 0));
    QVERIFY(!p.context.mCompileState.mCompileOk);
    QCOMPARE(CompileFixture::file().size(), 2154);
    QCOMPARE(p.buffer().collectionValue, qint16(4));
}

// Steps 1 (status), 7 (global macros) and 9 (address groups) compile one
// device's addresses in this order: its used-address entries come newest
// first.
void TestProjectTables::projectCompileOrderOfUsedAddresses()
{
    TemporaryCurrentFolder folder;
    CompileFixture p;
    p.properties.mPorts = {portWith(0, 1)};
    const DeviceRecord &plc = p.properties.mPorts[0].mDevices[0];
    p.system.mHmiStatus.mFirstEnabled = true;
    p.system.mHmiStatus.mFirstAddress = deviceWordAddress(plc, 1);
    p.macros = {MacroRecord(QString(), "m")};
    GlobalMacroEntry macro;
    macro.mMacroName = "m";
    macro.mAddress = deviceWordAddress(plc, 7);
    p.properties.mGlobalMacros = {macro};
    p.system.mAddressGroups.mFirstGroupFlag = true;
    p.system.mAddressGroups.mFirstGroup.mBitAddress = deviceWordAddress(plc, 9);
    QVERIFY(p.compiler.compileProject(p.system, 0, 0));
    QList<qint32> numbers;
    // values(key) returns the most recently inserted entries first, so the numbers must fall from
    // first to last when each later step adds a higher number.
    for (const UsedDeviceAddress &used : p.context.mCompileState.mUsedDeviceAddresses.values(plc.mName))
        numbers << used.number;
    QCOMPARE(numbers.size(), 3);
    QVERIFY2(numbers.at(0) > numbers.at(1) && numbers.at(1) > numbers.at(2),
             qPrintable(QStringLiteral("%1 %2 %3").arg(numbers.at(0)).arg(numbers.at(1)).arg(numbers.at(2))));
}

void TestProjectTables::projectCompileWithoutFolder()
{
    TemporaryCurrentFolder folder;
    CompileFixture p;
    QVERIFY(QDir("compile").removeRecursively());
    // A file named compile stands where the folder must go, so compileProject fails, yet the
    // language count is still copied.
    QVERIFY(writeDataFile("x", 1, QStringLiteral("compile"), true));
    QVERIFY(!p.compiler.compileProject(p.system, 0, 0));
    QCOMPARE(p.context.mCompileState.mCompileLanguageCount, p.properties.mLanguageCount);
}

QTEST_GUILESS_MAIN(TestProjectTables)
#include "tst_projecttables.moc"
