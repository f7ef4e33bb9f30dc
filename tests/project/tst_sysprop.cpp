// The system properties block of the project file: defaults, every field in
// file order with its version gates, the upgrade of old data, and damaged input.

#include "support/handbytes.h"

#include "project/conversioncontext.h"
#include "project/streamio.h"
#include "project/sysprop.h"

#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

// The text the upgrade puts into each alarm screen name that a source before 112 lacks.
const QString Unused = QStringLiteral("未使用");
// The reader prints this with the protection entry count; QTest fails a test when an ignored
// message never arrives, so expecting it also proves the reader got that far.
const char ProtectMessage[] = "-------sysProp load::hmiProtect.vProtectData size------------";
// The eight level passwords a new record holds when the settings override none.
const QStringList BuiltInPasswords = {"8302", "9147", "9375", "9263", "9581", "8935", "8671", "9702"};

void setVersion(int version)
{
    // Both the working and the source version of the shared context are set, and the reader and
    // the writer both consult them; the context made in initTestCase must exist.
    ConversionContext::current()->mVersion = version;
    ConversionContext::current()->mSourceVersion = version;
}

void expectProtectMessage(int count)
{
    QTest::ignoreMessage(QtDebugMsg, QByteArray(ProtectMessage + QByteArray(" ") + QByteArray::number(count)));
}

QByteArray written(const sysProp &record)
{
    QByteArray bytes;
    ProjectStream stream(&bytes, QIODevice::WriteOnly);
    stream << record;
    return bytes;
}

// Reads bytes into record with both versions set; returns the stream status,
// and ReadCorruptData when bytes are left over.
QDataStream::Status readInto(const QByteArray &bytes, sysProp &record, int version)
{
    setVersion(version);
    ProjectStream stream(bytes);
    stream >> record;
    // A read that stops short of the end counts as corrupt, so a reader that consumes too little
    // cannot pass.
    if (stream.status() == QDataStream::Ok && !stream.atEnd())
        return QDataStream::ReadCorruptData;
    return stream.status();
}

// A settings block with nothing in it: two null texts, an int, two more null texts and eleven
// ints.
HandBytes nullBlock()
{
    HandBytes block;
    block.null().null().i32(0).null().null();
    for (int i = 0; i < 11; ++i)
        block.i32(0);
    return block;
}

// Four ints, one of them 60, then an LW and an LB address with no number.
HandBytes defaultAddressGroup()
{
    return HandBytes().i32(0).i32(0).i32(0).i32(60).address("LW").address("LB");
}

// The block of a new record, as every save writes it.
QByteArray defaultRecordBytes()
{
    // This must match the writer's output at version 114 field for field, so any field added to
    // the writer has to be added here in its place.
    return HandBytes()
        .null().null().text("")                  // texts 1-3
        .flag(false)                             // flag 1
        .null()                                  // first screen
        .i32(1).i32(10)                          // values 1, 2
        .flag(false).flag(true).flag(false).flag(false)
        .null().null()                           // screens 2, 3
        .i32(1).i32(1)                           // values 3, 4
        .flag(false).flag(false).flag(false).flag(false) // upload flags
        .null().null()                           // upload password, number
        .texts(BuiltInPasswords)
        .null()                                  // text 4
        .raw(nullBlock().bytes()).raw(nullBlock().bytes())
        .i32(0)                                  // recipes
        .i32(0)                                  // collection groups
        .i32(0)                                  // digital alarm option
        .address("LB").i32(0).i32(1).i32(0)      // digital alarms
        .address("LW").i32(0).i32(1).i32(0)      // condition alarms
        .flag(false).flag(false).flag(false)     // panel status
        .address("LW").address("LW").address("LW")
        .flag(false).flag(false).flag(false).flag(false) // PLC control
        .address("LW").address("LW").address("LW").address("LW")
        .flag(false).flag(false).flag(false)     // address groups
        .raw(defaultAddressGroup().bytes()).raw(defaultAddressGroup().bytes())
        .flag(false).null()                      // flag 6, text 5
        .flag(false).i32(0)                      // protection
        .i32(0)                                  // data transfer
        .i32(6).i32(0).i32(0).i32(0).flag(false) // languages
        .i32(0).i32(1)                           // digital alarms: value 2, texts per alarm
        .i32(0).i32(0)                           // condition alarms: values 3, 4
        .i32(0).i32(0)                           // second and first screens
        .flag(false)                             // condition alarm flag
        .flag(false)                             // digital alarm flag
        .i32(0)                                  // collection flags
        .i32(0)                                  // value 5
        .bytes();
}

// A block with every list filled, in pieces: the fields every version
// stores, split where the digital alarm option goes, then the fields of
// version 112 and those of 113.
QByteArray projectHead()
{
    HandBytes bytes;
    // Texts appear set, null and empty, so a reader that confuses null with empty fails
    // readsEveryField.
    bytes.text("T1").null().text("")
        .flag(true)
        .text("Main")
        .i32(3).i32(20)
        .flag(true).flag(false).flag(true).flag(true)
        .text("S2").null()
        .i32(5).i32(6)
        .flag(true).flag(true).flag(false).flag(true)
        .text("4321").text("77")
        .texts({"1111", "2222", "3333", "4444", "5555", "6666", "7777", "8888"})
        .text("T4");
    // The first settings block is filled: texts a to d with 9 between them, then the numbers 1 to
    // 11; the second block stays empty.
    bytes.text("a").text("b").i32(9).text("c").text("d");
    for (int i = 1; i <= 11; ++i)
        bytes.i32(i);
    bytes.raw(nullBlock().bytes());

    // One recipe group in its inline form, with data type 4, addresses LW10 and LB3, two recipe
    // values and two element names.
    bytes.i32(1) // recipes
        .flag(false).flag(true).flag(true).flag(false)
        .text("r1").null()
        .i32(7).i32(8).i32(4)
        .address("LW", "10").address("LB", "3")
        .null().text("t4").text("RWI5")
        .i32(2).texts({"1", "2"}).texts({"3", "4"})
        .texts({"e1", "e2"});

    // One collection group named G1 with six values from 2 to 7, three addresses and one channel,
    // ch.
    bytes.i32(1) // collection groups
        .flag(true).flag(false).flag(false).flag(true)
        .text("G1")
        .i32(2).i32(3).i32(4).i32(5).i32(6).i32(7)
        .address("LB", "5").address("LW", "6").address("LB", "7")
        .i32(1).i32(11).i32(12).i32(13).i32(14).flag(true).text("ch").text("x").null();
    return bytes.bytes();
}

QByteArray projectBody()
{
    HandBytes bytes;
    // Digital alarms: address LB100, count 2 and value 3, then a list of two alarms, each a flag
    // and a text.
    bytes.address("LB", "100").i32(2).i32(3)
        .i32(2).flag(true).text("A1").flag(false).text("A2");
    // Condition alarms: address LW20 and values 4 and 5, then one alarm of four terms, each an
    // int, a flag and two texts.
    bytes.address("LW", "20").i32(4).i32(5)
        .i32(1)
        .i32(1).flag(false).text("x").text("1")
        .i32(2).flag(true).text("y").text("2")
        .i32(3).flag(false).text("z").text("3")
        .i32(4).flag(true).text("w").text("4");

    bytes.flag(true).flag(true).flag(false)
        .address("LW", "1").address("LW", "2").address("LW", "3");
    bytes.flag(false).flag(true).flag(true).flag(false)
        .address("LW", "4").address("LW", "5").address("LW", "6").address("LW", "7");
    // Address groups: three flags, then two groups, each four ints, a word address and a bit
    // address.
    bytes.flag(true).flag(false).flag(true)
        .i32(1).i32(2).i32(3).i32(4).address("LW", "8").address("LB", "9")
        .i32(5).i32(6).i32(7).i32(8).address("LW", "10").address("LB", "11");
    bytes.flag(true).text("T5");
    // Protection on with two entries, each two texts, a date as a Julian day and a time in
    // milliseconds; 2458486 reads back as 2019-01-02 and 43200000 as 12:00.
    bytes.flag(true).i32(2)
        .text("1234").text("P1").i32(2458486).i32(1000)
        .text("5678").text("").i32(2458485).i32(43200000);
    // One data transfer entry: four ints and three bit addresses.
    bytes.i32(1).i32(21).i32(22).i32(23).i32(24).address("LB", "1").address("LB", "2").address("LB", "3");
    return bytes.bytes();
}

// Languages and the alarm layout; the condition alarm flag comes last.
HandBytes projectLayout()
{
    // Language value 8, two names, value 9 and a flag; then digital alarm value 4 and texts per
    // alarm 1, condition values 6 and 7, and the second and first screen names.
    return HandBytes()
        .i32(8).i32(2).texts({"中文", "English"}).i32(9).flag(true)
        .i32(4).i32(1)
        .i32(6).i32(7)
        .texts({"S", "S2"})
        .texts({"F", "F2"});
}

QByteArray projectFlags()
{
    // The digital alarm flag, one collection flag for the one group, and value 5 as 42.
    return HandBytes().flag(true).i32(1).flag(true).i32(42).bytes();
}

// Lays out the same content as a file of that version would: the option only after 106, the layout
// only after 111, and the trailing flags only after 112. For example, 111 gives head, option 2,
// then body.
QByteArray projectBytes(int version)
{
    HandBytes bytes;
    bytes.raw(projectHead());
    if (version > 106)
        bytes.i32(2);
    bytes.raw(projectBody());
    if (version > 111)
        bytes.raw(projectLayout().bytes());
    if (version > 112)
        bytes.flag(true).raw(projectFlags());
    return bytes.bytes();
}

// What saving a block read from a source of the given version writes: the
// full form, with what the source lacked as a new record has it or as the
// upgrade made it.
QByteArray savedBytes(int sourceVersion)
{
    HandBytes bytes;
    bytes.raw(projectHead());
    // A 106 source had no option to read, so 0 is saved.
    bytes.i32(sourceVersion > 106 ? 2 : 0);
    bytes.raw(projectBody());
    if (sourceVersion > 111)
        bytes.raw(projectLayout().bytes());
    else
        bytes.i32(6).i32(0).i32(0).i32(0).flag(false)
            .i32(0).i32(1)
            .i32(0).i32(0)
            .texts({Unused, Unused})
            .texts({Unused, Unused});
    if (sourceVersion > 112)
        bytes.flag(true).raw(projectFlags());
    else
        bytes.flag(false).flag(false).i32(1).flag(false).i32(0);
    return bytes.bytes();
}

} // namespace

class TestSysProp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void newRecordBytes();
    void newRecordIsEmpty();
    void levelPasswordsComeFromSettings();
    void readsEveryField();
    void versionTable_data();
    void versionTable();
    void savedFormIsFull_data();
    void savedFormIsFull();
    void recipeGroupsAreInline();
    void collectionFlagsResizeGroups();
    void collectionFlagsMakeBoundedGroups();
    void secondReadLeavesNothingOfFirst();
    void damagedBlock_data();
    void damagedBlock();
    void alarmCountBeyondItsTexts();

private:
    // Lives for the whole run; the helpers reach it through ConversionContext::current().
    std::unique_ptr<ConversionContext> mContext;
};

void TestSysProp::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    mContext.reset(new ConversionContext);
}

void TestSysProp::cleanup()
{
    // Restores version 114 after each test, so a test that reads an older version leaves nothing
    // behind for the next.
    setVersion(114);
}

void TestSysProp::newRecordBytes()
{
    setVersion(114);
    const sysProp record;
    // Hex is compared so that a failure shows the differing bytes in readable form.
    QCOMPARE(written(record).toHex(), defaultRecordBytes().toHex());

    sysProp readBack;
    expectProtectMessage(0);
    // A new record has no protection entries, so the reader reports a count of 0.
    QCOMPARE(readInto(defaultRecordBytes(), readBack, 114), QDataStream::Ok);
    QCOMPARE(written(readBack).toHex(), defaultRecordBytes().toHex());
}

void TestSysProp::newRecordIsEmpty()
{
    const sysProp record;
    // This holds only while the settings override no password; levelPasswordsComeFromSettings
    // removes its key again.
    QCOMPARE(record.mLevelPasswords, BuiltInPasswords.toVector());
    QVERIFY(record.mRecipes.isEmpty());
    QVERIFY(record.mDataCollection.isEmpty());
    QVERIFY(record.mDataTransfer.isEmpty());
    QVERIFY(record.hmiProtect.vProtectData.isEmpty());
    QVERIFY(record.mDigitalAlarms.mAlarms.isEmpty());
    QVERIFY(record.mDigitalAlarms.mFirstScreens.isEmpty());
    QVERIFY(record.mDigitalAlarms.mSecondScreens.isEmpty());
    QVERIFY(record.mConditionAlarms.mAlarms.isEmpty());
    QVERIFY(record.mLanguageSettings.mNames.isEmpty());
    QCOMPARE(record.mBlockA.mValue, 0);
    QCOMPARE(record.mBlockB.mNumbers[10], 0);
}

void TestSysProp::levelPasswordsComeFromSettings()
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("PjzToLpx"),
                       QStringLiteral("converter"));
    settings.setValue(QStringLiteral("UserLevels/Level3Password"), QStringLiteral("1357"));
    settings.sync();

    const sysProp record;
    QStringList expected = BuiltInPasswords;
    // Level 3 is index 2 of the list.
    expected[2] = QStringLiteral("1357");
    QCOMPARE(record.mLevelPasswords, expected.toVector());

    settings.remove(QStringLiteral("UserLevels"));
    settings.sync();
    // A record made after the removal must show the built-in list again, so the settings are read
    // whenever a record is made.
    QCOMPARE(sysProp().mLevelPasswords, BuiltInPasswords.toVector());
}

// Checks at least one field from each part of a full version 114 block, then writes the record
// back byte for byte.
void TestSysProp::readsEveryField()
{
    sysProp record;
    expectProtectMessage(2);
    QCOMPARE(readInto(projectBytes(114), record, 114), QDataStream::Ok);

    QCOMPARE(record.mText1, QStringLiteral("T1"));
    QVERIFY(record.mText2.isNull());
    QVERIFY(!record.mText3.isNull() && record.mText3.isEmpty());
    QVERIFY(record.mFlag1);
    QCOMPARE(record.mScreenName1, QStringLiteral("Main"));
    QCOMPARE(record.mValue1, 3);
    QCOMPARE(record.mValue2, 20);
    QVERIFY(record.mFlag2 && !record.mFlag3 && record.mFlag4 && record.mFlag5);
    QCOMPARE(record.mScreenName2, QStringLiteral("S2"));
    QVERIFY(record.mScreenName3.isNull());
    QCOMPARE(record.mValue3, 5);
    QCOMPARE(record.mValue4, 6);
    QVERIFY(record.mUploadFlag1 && record.mUploadEnabled);
    QVERIFY(!record.mUploadFlag3 && record.mUploadPasswordEnabled);
    QCOMPARE(record.mUploadPassword, QStringLiteral("4321"));
    QCOMPARE(record.mUploadNumber, QStringLiteral("77"));
    QCOMPARE(record.mLevelPasswords.size(), 8);
    QCOMPARE(record.mLevelPasswords.last(), QStringLiteral("8888"));
    QCOMPARE(record.mText4, QStringLiteral("T4"));
    QCOMPARE(record.mBlockA.mText2, QStringLiteral("b"));
    QCOMPARE(record.mBlockA.mValue, 9);
    QCOMPARE(record.mBlockA.mNumbers[10], 11);
    QVERIFY(record.mBlockB.mText1.isNull());

    QCOMPARE(record.mRecipes.size(), 1);
    const RecipeGroup &recipe = record.mRecipes[0];
    QCOMPARE(recipe.mDataType, 4);
    QCOMPARE(recipe.mSecondAddress.mAddressText, QStringLiteral("LB3"));
    QCOMPARE(recipe.mRegisterText, QStringLiteral("RWI5"));
    QCOMPARE(recipe.mRecipeValues.size(), 2);
    QCOMPARE(recipe.mElementNames, QStringList({"e1", "e2"}));
    // mValue3 and mValue4 are outside the inline form, so they keep a new group's 0 and 1.
    QCOMPARE(recipe.mValue3, 0);
    QCOMPARE(recipe.mValue4, 1);

    QCOMPARE(record.mDataCollection.size(), 1);
    QCOMPARE(record.mDataCollection[0].mName, QStringLiteral("G1"));
    // The sixth of the values 2 to 7.
    QCOMPARE(record.mDataCollection[0].mValues[5], 7);
    QCOMPARE(record.mDataCollection[0].mChannels.size(), 1);
    QCOMPARE(record.mDataCollection[0].mChannels[0].mName, QStringLiteral("ch"));
    QVERIFY(record.mDataCollection[0].mLastFlag);

    const DigitalAlarmSettings &digital = record.mDigitalAlarms;
    QCOMPARE(digital.mOption, 2);
    QCOMPARE(digital.mAddress.mAddressText, QStringLiteral("LB100"));
    // The count comes from the digital alarm head, not from the list of alarms, though here both
    // are 2.
    QCOMPARE(digital.mCount, 2);
    QCOMPARE(digital.mValue, 3);
    QCOMPARE(digital.mAlarms.size(), 2);
    QCOMPARE(digital.mAlarms[0].mText, QStringLiteral("A1"));
    QCOMPARE(digital.mValue2, 4);
    QCOMPARE(digital.mTextsPerAlarm, 1);
    QCOMPARE(digital.mSecondScreens, QVector<QString>({"S", "S2"}));
    QCOMPARE(digital.mFirstScreens, QVector<QString>({"F", "F2"}));
    QVERIFY(digital.mFlag);

    const ConditionAlarmSettings &condition = record.mConditionAlarms;
    QCOMPARE(condition.mAddress.mAddressText, QStringLiteral("LW20"));
    QCOMPARE(condition.mValue1, 4);
    QCOMPARE(condition.mValue2, 5);
    QCOMPARE(condition.mAlarms.size(), 1);
    QCOMPARE(condition.mAlarms[0].mTerms[3].mText1, QStringLiteral("w"));
    QCOMPARE(condition.mValue3, 6);
    QCOMPARE(condition.mValue4, 7);
    QVERIFY(condition.mFlag);

    QVERIFY(record.mHmiStatus.mFirstEnabled && record.mHmiStatus.mRecipeNumberEnabled);
    QCOMPARE(record.mHmiStatus.mThirdAddress.mAddressText, QStringLiteral("LW3"));
    QVERIFY(record.mPlcControl.mChangeRecipeEnabled && record.mPlcControl.mWriteRecipeEnabled);
    QCOMPARE(record.mPlcControl.mFourthAddress.mAddressText, QStringLiteral("LW7"));
    QVERIFY(record.mAddressGroups.mEnabled && record.mAddressGroups.mSecondGroupFlag);
    QCOMPARE(record.mAddressGroups.mSecondGroup.mBitAddress.mAddressText, QStringLiteral("LB11"));
    QVERIFY(record.mFlag6);
    QCOMPARE(record.mText5, QStringLiteral("T5"));

    QVERIFY(record.hmiProtect.mEnabled);
    QCOMPARE(record.hmiProtect.vProtectData.size(), 2);
    QCOMPARE(record.hmiProtect.vProtectData[0].mDate, QDate(2019, 1, 2));
    QCOMPARE(record.hmiProtect.vProtectData[1].mTime, QTime(12, 0));
    QCOMPARE(record.mDataTransfer.size(), 1);
    QCOMPARE(record.mDataTransfer[0].mValue3, 23);
    QCOMPARE(record.mDataTransfer[0].mThirdAddress.mAddressText, QStringLiteral("LB3"));

    QCOMPARE(record.mLanguageSettings.mValue, 8);
    QCOMPARE(record.mLanguageSettings.mLanguageCount, 2);
    QCOMPARE(record.mLanguageSettings.mNames, QVector<QString>({"中文", "English"}));
    QCOMPARE(record.mLanguageSettings.mValue2, 9);
    QVERIFY(record.mLanguageSettings.mFlag);
    QCOMPARE(record.mValue5, 42);

    // And the save writes the same bytes back.
    QCOMPARE(written(record).toHex(), projectBytes(114).toHex());
}

// option is 0 before 107, where the field is absent; languages marks the layout from 112; upgraded
// marks screens made by the upgrade before 112; flags marks the trailing flags from 113.
void TestSysProp::versionTable_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("languages");
    QTest::addColumn<bool>("upgraded");
    QTest::addColumn<bool>("flags");

    QTest::newRow("106") << 106 << 0 << false << true << false;
    QTest::newRow("107") << 107 << 2 << false << true << false;
    QTest::newRow("111") << 111 << 2 << false << true << false;
    QTest::newRow("112") << 112 << 2 << true << false << false;
    QTest::newRow("113") << 113 << 2 << true << false << true;
    QTest::newRow("114") << 114 << 2 << true << false << true;
}

void TestSysProp::versionTable()
{
    QFETCH(int, version);
    QFETCH(int, option);
    QFETCH(bool, languages);
    QFETCH(bool, upgraded);
    QFETCH(bool, flags);

    sysProp record;
    expectProtectMessage(2);
    QCOMPARE(readInto(projectBytes(version), record, version), QDataStream::Ok);

    const DigitalAlarmSettings &digital = record.mDigitalAlarms;
    QCOMPARE(digital.mOption, option);
    QCOMPARE(digital.mCount, 2);
    QCOMPARE(record.mLanguageSettings.mNames.size(), languages ? 2 : 0);
    // Without a layout, the language value stays at a new record's 6 and condition value 3 stays
    // at 0.
    QCOMPARE(record.mLanguageSettings.mValue, languages ? 8 : 6);
    QCOMPARE(record.mConditionAlarms.mValue3, languages ? 6 : 0);
    QCOMPARE(digital.mValue2, upgraded ? 0 : 4);
    QCOMPARE(digital.mTextsPerAlarm, 1);
    // The upgrade gives one Unused screen per alarm held: two alarms, two entries.
    QCOMPARE(digital.mFirstScreens,
             upgraded ? QVector<QString>(2, Unused) : QVector<QString>({"F", "F2"}));
    QCOMPARE(digital.mSecondScreens,
             upgraded ? QVector<QString>(2, Unused) : QVector<QString>({"S", "S2"}));
    QCOMPARE(record.mConditionAlarms.mFlag, flags);
    QCOMPARE(digital.mFlag, flags);
    QCOMPARE(record.mDataCollection.size(), 1);
    QCOMPARE(record.mDataCollection[0].mLastFlag, flags);
    QCOMPARE(record.mValue5, flags ? 42 : 0);
    QCOMPARE(record.mDataTransfer.size(), 1);
}

void TestSysProp::savedFormIsFull_data()
{
    QTest::addColumn<int>("sourceVersion");
    QTest::newRow("106") << 106;
    QTest::newRow("107") << 107;
    QTest::newRow("111") << 111;
    QTest::newRow("112") << 112;
    QTest::newRow("113") << 113;
}

void TestSysProp::savedFormIsFull()
{
    // Whatever the source, the block is saved at the current version with every field.
    QFETCH(int, sourceVersion);
    sysProp record;
    expectProtectMessage(2);
    QCOMPARE(readInto(projectBytes(sourceVersion), record, sourceVersion), QDataStream::Ok);

    // Writes at 114 whatever source version the read set.
    setVersion(114);
    QCOMPARE(written(record).toHex(), savedBytes(sourceVersion).toHex());
}

void TestSysProp::recipeGroupsAreInline()
{
    sysProp record;
    // Every group is default apart from mValue3 and mValue4, which the inline form leaves out.
    record.mRecipes.resize(3);
    for (RecipeGroup &group : record.mRecipes) {
        group.mValue3 = 33;
        group.mValue4 = 44;
    }
    setVersion(114);
    const QByteArray bytes = written(record);
    // Each group adds its inline form only: no trailing ints.
    RecipeGroup defaultGroup;
    QByteArray inlineGroup;
    {
        ProjectStream stream(&inlineGroup, QIODevice::WriteOnly);
        defaultGroup.writeInlineForm(stream);
    }
    // The default block holds no recipes, so three groups must add exactly three inline forms to
    // its size.
    QCOMPARE(bytes.size(), defaultRecordBytes().size() + 3 * inlineGroup.size());

    sysProp readBack;
    expectProtectMessage(0);
    QCOMPARE(readInto(bytes, readBack, 114), QDataStream::Ok);
    QCOMPARE(readBack.mRecipes.size(), 3);
    for (const RecipeGroup &group : readBack.mRecipes) {
        // 33 and 44 were never written, so reading them back gives a new group's 0 and 1.
        QCOMPARE(group.mValue3, 0);
        QCOMPARE(group.mValue4, 1);
    }
}

void TestSysProp::collectionFlagsResizeGroups()
{
    // The flag list states three groups where the group list held one.
    QByteArray bytes = projectBytes(114);
    const QByteArray tail = HandBytes().flag(true).i32(1).flag(true).i32(42).bytes();
    QVERIFY(bytes.endsWith(tail));
    bytes.chop(tail.size());
    // Flags false, true, true: G1 takes the first, and two new groups are added for the rest.
    bytes += HandBytes().flag(true).i32(3).flag(false).flag(true).flag(true).i32(42).bytes();

    sysProp record;
    expectProtectMessage(2);
    QCOMPARE(readInto(bytes, record, 114), QDataStream::Ok);
    QCOMPARE(record.mDataCollection.size(), 3);
    QCOMPARE(record.mDataCollection[0].mName, QStringLiteral("G1"));
    QVERIFY(!record.mDataCollection[0].mLastFlag);
    QVERIFY(record.mDataCollection[1].mName.isNull());
    QVERIFY(record.mDataCollection[2].mLastFlag);
    // A group added for a flag starts as a new group, whose sixth value is 90.
    QCOMPARE(record.mDataCollection[2].mValues[5], 90);
    QCOMPARE(record.mValue5, 42);
}

void TestSysProp::collectionFlagsMakeBoundedGroups()
{
    // 200000 flag bytes: a group each would be far more than the bytes
    // justify; the list stops at the limit and the stream stays in step.
    QByteArray bytes = projectBytes(114);
    bytes.chop(projectFlags().size());
    const int stated = 200000;
    // The 200000 flag bytes are each 1, so every flag is true.
    bytes += HandBytes().flag(true).i32(stated).raw(QByteArray(stated, '\1')).i32(42).bytes();

    sysProp record;
    expectProtectMessage(2);
    QCOMPARE(readInto(bytes, record, 114), QDataStream::Ok);
    // Flags past the limit are read and dropped, which is why 42 still lands in value 5.
    QCOMPARE(record.mDataCollection.size(), CollectGroup::MaxFlagGroups);
    QCOMPARE(record.mDataCollection[0].mName, QStringLiteral("G1"));
    QVERIFY(record.mDataCollection.last().mLastFlag);
    QCOMPARE(record.mValue5, 42);
}

void TestSysProp::secondReadLeavesNothingOfFirst()
{
    sysProp used;
    expectProtectMessage(2);
    QCOMPARE(readInto(projectBytes(114), used, 114), QDataStream::Ok);

    // A version 111 source lacks the languages, the alarm layout and the
    // flags: they must come out as in a new record, not as the first project left them.
    sysProp fresh;
    expectProtectMessage(2);
    QCOMPARE(readInto(projectBytes(111), fresh, 111), QDataStream::Ok);
    expectProtectMessage(2);
    QCOMPARE(readInto(projectBytes(111), used, 111), QDataStream::Ok);

    setVersion(114);
    // Comparing the written bytes covers every field at once.
    QCOMPARE(written(used).toHex(), written(fresh).toHex());
    QVERIFY(used.mLanguageSettings.mNames.isEmpty());
    QCOMPARE(used.mValue5, 0);
    // G1's flag was true after the 114 read and must be false after the 111 read.
    QVERIFY(!used.mDataCollection[0].mLastFlag);

    // Lists shrink too: an empty block after a full one.
    expectProtectMessage(0);
    QCOMPARE(readInto(defaultRecordBytes(), used, 114), QDataStream::Ok);
    QCOMPARE(written(used).toHex(), defaultRecordBytes().toHex());
}

void TestSysProp::damagedBlock_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("version");
    // protectCount tells whether and with what count the protection message must appear before the
    // damage is hit.
    QTest::addColumn<int>("protectCount"); // -1: the protection count is not reached
    QTest::addColumn<int>("status");

    const QByteArray full = projectBytes(114);
    QTest::newRow("cut inside the texts") << full.left(10) << 114 << -1 << int(QDataStream::ReadPastEnd);
    QTest::newRow("cut inside the recipes") << full.left(300) << 114 << -1 << int(QDataStream::ReadPastEnd);
    // Two bytes short cuts the final int, value 5, after the two protection entries were already
    // read.
    QTest::newRow("cut before the last value")
        << full.left(full.size() - 2) << 114 << 2 << int(QDataStream::ReadPastEnd);

    // The recipe count sits right after the two settings blocks.
    QByteArray negativeRecipes = defaultRecordBytes();
    // The recipe count, collection group count and digital alarm option are three zeros just
    // before the digital alarm address LB, so the first of them is the recipe count.
    const int recipeCountAt = defaultRecordBytes().indexOf(HandBytes().i32(0).i32(0).i32(0).address("LB").bytes());
    QVERIFY(recipeCountAt > 0);
    negativeRecipes.replace(recipeCountAt, 4, HandBytes().i32(-1).bytes());
    QTest::newRow("negative recipe count") << negativeRecipes << 114 << -1 << int(QDataStream::ReadCorruptData);

    QByteArray hugeFlags = defaultRecordBytes();
    // The last eight bytes are the collection flag count and value 5; they are replaced by a count
    // of 0x7fffffff with only four bytes after it.
    hugeFlags.chop(8);
    hugeFlags += HandBytes().i32(0x7fffffff).i32(0).bytes();
    QTest::newRow("collection flag count beyond the bytes")
        << hugeFlags << 114 << 0 << int(QDataStream::ReadCorruptData);
}

void TestSysProp::damagedBlock()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, version);
    QFETCH(int, protectCount);
    QFETCH(int, status);

    if (protectCount >= 0)
        expectProtectMessage(protectCount);
    sysProp record;
    setVersion(version);
    // Unlike readInto, the status is taken as it stands, so a cut block shows ReadPastEnd.
    ProjectStream stream(bytes);
    stream >> record;
    QCOMPARE(int(stream.status()), status);
}

// An old source whose alarm count is not backed by its two alarm texts: the
// block reads, the count is kept, and the upgrade names a screen for each
// alarm it holds a text for.
void TestSysProp::alarmCountBeyondItsTexts()
{
    QByteArray unbacked = projectBytes(111);
    const QByteArray digitalHead = HandBytes().address("LB", "100").i32(2).bytes();
    // digitalHead ends with the alarm count, which therefore sits in its last four bytes.
    const int countAt = unbacked.indexOf(digitalHead) + digitalHead.size() - 4;
    QVERIFY(countAt > 0);
    unbacked.replace(countAt, 4, HandBytes().i32(0x7fffffff).bytes());

    sysProp record;
    expectProtectMessage(2);
    QCOMPARE(readInto(unbacked, record, 111), QDataStream::Ok);
    const DigitalAlarmSettings &digital = record.mDigitalAlarms;
    // The stated count is kept, but the alarm list and both screen lists follow the two alarms
    // held, not 2147483647.
    QCOMPARE(digital.mCount, 0x7fffffff);
    QCOMPARE(digital.mAlarms.size(), 2);
    QCOMPARE(digital.mFirstScreens, QVector<QString>(2, Unused));
    QCOMPARE(digital.mSecondScreens, QVector<QString>(2, Unused));
}

QTEST_MAIN(TestSysProp)
#include "tst_sysprop.moc"
