/*
 * Checks ProjectProperties against hand-written HandBytes blocks through ProjectStream, in both
 * directions. defaultBlock lays out a new record's bytes, and BlockShape changes the parts the
 * tests vary: the language list, the three counted lists and their entries, a global macro flag
 * byte and the start-up picture fields. The format version set in mContext->mVersion at the start
 * of each test decides whether the global macro flag is kept and whether the start-up picture
 * fields exist. initTestCase stores a setting that changes user 3's default password, and
 * cleanupTestCase clears it. The tests cover round trips, size caps that keep the stream in step,
 * and counts that must mark the stream corrupt.
 */
#include "project/conversioncontext.h"
#include "project/projectproperties.h"
#include "project/streamio.h"

#include "support/handbytes.h"

#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The password a new project gives user number k: the setting written by
// initTestCase for user 3, the built-in rule (k four times) for the others.
QString expectedDefaultPassword(int ordinal)
{
    // Worked: ordinal 2 gives QString(4, '2'), which is "2222", and ordinal 3 gives the stored
    // "4321". Only ordinals 1 to 8 are passed, so '0' + ordinal stays a digit.
    return ordinal == 3 ? QStringLiteral("4321") : QString(4, QChar('0' + ordinal));
}

// What varies between the hand-written blocks of these tests.
struct BlockShape {
    // Languages are written as a count and then each text, with no cap.
    QStringList languages{"中文"};
    int auxCount = 0;        // the count written
    int auxWritten = 0;      // the entries that follow it
    int initCount = 0;
    int initWritten = 0;
    int globalCount = 0;
    int globalWritten = 0;
    // The byte each global macro entry holds after its mode; whether a read keeps it depends on
    // the format version.
    int globalFlagByte = 0;
    bool withStartupPicture = true; // format above 101
};

// Option entry number i: mBytes[k] = k + 1 + i, mShorts[k] = 100 + k, mValue 7,
// texts "t0" to "t6", lists {"a"} and {}; in stored order.
void auxEntryBytes(HandBytes &bytes, int i)
{
    // Stored order differs from member order. The first two bytes go to mBytes[0] and mBytes[9],
    // then come mValue, mBytes[6] and mShorts[2]. For i = 0 these are 1, 10, 7, 7 and 102,
    // matching expectedAuxEntry(0).
    bytes.i8(1 + i).i8(10 + i).i32(7).i8(7 + i).u16(102).i8(2 + i).i8(4 + i).i8(3 + i).i8(6 + i);
    bytes.i8(11 + i).i8(12 + i).u16(101).i8(5 + i).i8(9 + i).i8(8 + i).u16(100).u16(103).u16(104);
    // Texts are stored as t0, t2, t1, t5, t6, t3, t4, so the third text in the block lands in
    // mTexts[1].
    bytes.text("t0").text("t2").text("t1").text("t5").text("t6").text("t3").text("t4");
    // The two lists fill mLists[0] and mLists[1]; expectedAuxEntry leaves mLists[1] at its empty
    // start value.
    bytes.texts({"a"}).texts({});
}

// The record that auxEntryBytes(i) must read into. Entries are compared with ==, so every member
// not set here must keep its start value.
AuxEntry expectedAuxEntry(int i)
{
    AuxEntry entry;
    for (int k = 0; k < 12; ++k)
        entry.mBytes[k] = qint8(k + 1 + i);
    for (int k = 0; k < 5; ++k)
        entry.mShorts[k] = qint16(100 + k);
    entry.mValue = 7;
    for (int k = 0; k < 7; ++k)
        entry.mTexts[k] = "t" + QString::number(k);
    entry.mLists[0] = QStringList{"a"};
    return entry;
}

void globalMacroBytes(HandBytes &bytes, int i, int flagByte)
{
    // Fields in stored order: name, text, mode 3, the flag byte, mValue1 4, a default address,
    // mValue2 5 and mValue3 6. These match the entries built in cappedListsKeepStep.
    bytes.text("g" + QString::number(i)).text("gt").i32(3).i8(flagByte).i32(4).defaultAddress().i32(5).i32(6);
}

// The property block of a new record (start values), except for what shape
// changes.
HandBytes defaultBlock(const BlockShape &shape = BlockShape())
{
    HandBytes bytes;
    // Lead byte, model and model note, then orientation 1; the two texts are written empty, not
    // null.
    bytes.i8(0).text("").text("").i32(1);
    for (int i = 0; i < 9; ++i)
        bytes.text("");
    // Screen width 800 and height 480, then the 16-bit language count 6 and language value 0. This
    // count is stored apart from the language list that follows and does not bound it.
    bytes.i32(800).i32(480).u16(6).u16(0);
    bytes.i32(shape.languages.size());
    for (const QString &language : shape.languages)
        bytes.text(language);
    // flags of positions 22, 4, 5, 17, 7, 21, 23, 6, 19, 18, 24, 25, 26, 27, 28, 29, 20
    for (int flag : {0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0})
        bytes.i8(flag);
    // bytes of positions 0, 11, 3, 9, 10, 15, 14, 16
    for (int value : {0, 0, 10, 0, 1, 0, 0, 0})
        bytes.i8(value);
    // Stored as mNumber2 then mNumber1: the filled block writes -600 then -800, and mNumber1 reads
    // back as -800.
    bytes.i32(600).i32(800);
    // bytes of positions 8, 2, 12, 13, 1
    for (int value : {0, 1, 1, 1, 0})
        bytes.i8(value);
    // mNumber3.
    bytes.i32(0);
    bytes.i8(0).i8(0).i8(0).i8(1); // positions 30 to 33
    // mText1, mText2 and mText3 are null in a new record. The next three texts, stored as mText5,
    // mText4 and the model description, are empty but not null.
    bytes.null().null().null().text("").text("").text("");
    bytes.texts({});
    // mText6, then the IP address and the port, both kept as text.
    bytes.text("").text("0.0.0.0").text("8000");
    // mColor1 is black and mColor2 is red.
    bytes.rgbColor(0, 0, 0).rgbColor(255, 0, 0);
    bytes.texts({"0", "255+255+255", "0+0+0", "宋体", "10", "0", "0", "0"});
    // Eight users, each a flag, a name, a password and eight level flags. In a new record user k
    // has its first k levels set, so user 1 has only level 0.
    for (int k = 1; k <= 8; ++k) {
        bytes.flag(false).text("user" + QString::number(k)).text(expectedDefaultPassword(k));
        for (int level = 0; level < 8; ++level)
            bytes.flag(level < k);
    }
    // Each counted list writes the shape's count and then only the entries the shape says were
    // written, so a count above the written entries models a capped list.
    bytes.i32(shape.auxCount);
    for (int i = 0; i < shape.auxWritten; ++i)
        auxEntryBytes(bytes, i);
    bytes.i32(shape.initCount);
    for (int i = 0; i < shape.initWritten; ++i)
        bytes.text("init" + QString::number(i)).text("it");
    bytes.i32(shape.globalCount);
    for (int i = 0; i < shape.globalWritten; ++i)
        globalMacroBytes(bytes, i, shape.globalFlagByte);
    bytes.i32(0); // ports
    bytes.i32(0); // named addresses
    // The start-up picture flag, a null path and option 0 exist only in formats above 101.
    if (shape.withStartupPicture)
        bytes.flag(false).null().u16(0);
    return bytes;
}

QByteArray written(const ProjectProperties &properties)
{
    QByteArray bytes;
    ProjectStream stream(&bytes, QIODevice::WriteOnly);
    stream << properties;
    return bytes;
}

// Reads a block into a new record. QCOMPARE and QVERIFY return from their function on failure,
// which cannot compile in a function that returns a value, so each sits in a lambda. A failed
// check is still recorded and the caller carries on. End of stream is checked only when Ok is
// expected.
ProjectProperties readBlock(const QByteArray &block, QDataStream::Status expectedStatus = QDataStream::Ok)
{
    ProjectProperties properties;
    ProjectStream stream(block);
    stream >> properties;
    [&] { QCOMPARE(stream.status(), expectedStatus); }();
    if (expectedStatus == QDataStream::Ok)
        [&] { QVERIFY(stream.atEnd()); }();
    return properties;
}

} // namespace

class TestProjectProperties : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void newRecordHasStartValues();
    void defaultRecordMatchesHandBytes();
    void filledRecordMatchesHandBytes();
    void cappedListsKeepStep_data();
    void cappedListsKeepStep();
    void globalMacroFlagFollowsVersion_data();
    void globalMacroFlagFollowsVersion();
    void startupPictureFollowsVersion_data();
    void startupPictureFollowsVersion();
    void languagesAreNotCapped();
    void trailingTagsAreNeverSaved();
    void hostileCountsMarkCorrupt_data();
    void hostileCountsMarkCorrupt();

private:
    // Made in initTestCase and deleted in cleanupTestCase. Tests set mVersion on it before they
    // use a stream, because the expected bytes depend on it.
    ConversionContext *mContext = nullptr;
};

void TestProjectProperties::initTestCase()
{
    // Test mode points QStandardPaths writable locations at test folders.
    QStandardPaths::setTestModeEnabled(true);
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "PjzToLpx", "converter");
    // Gives user 3 the default password "4321", which expectedDefaultPassword and
    // newRecordHasStartValues expect. The sync writes it out before the context and any record are
    // made.
    settings.setValue("ProjectProperties/defaultUserPassword3", "4321");
    settings.sync();
    mContext = new ConversionContext;
}

void TestProjectProperties::cleanupTestCase()
{
    // Deletes the context first, then clears every key in this settings file so that later runs
    // start without the stored password.
    delete mContext;
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "PjzToLpx", "converter");
    settings.clear();
}

void TestProjectProperties::newRecordHasStartValues()
{
    const ProjectProperties fresh;
    // A new record holds one language and the built-in passwords "1111" and "8888"; user 3 (index
    // 2) has the stored setting instead.
    QCOMPARE(fresh.mLanguages, QVector<QString>{"中文"});
    QCOMPARE(fresh.mUsers[0].mName, QString("user1"));
    QCOMPARE(fresh.mUsers[0].mPassword, QString("1111"));
    QCOMPARE(fresh.mUsers[2].mPassword, QString("4321"));
    QCOMPARE(fresh.mUsers[7].mPassword, QString("8888"));
    QVERIFY(fresh.mText1.isNull());
    // mText1 is null but mText4 is empty and not null; the written block keeps the difference with
    // a null marker for one and an empty text for the other.
    QVERIFY(!fresh.mText4.isNull() && fresh.mText4.isEmpty());
    QVERIFY(fresh.mStartupPicture.isNull());
    QCOMPARE(fresh.mColor2, QColor(255, 0, 0));
}

void TestProjectProperties::defaultRecordMatchesHandBytes()
{
    // Version 114 is above both switches, 101 for the start-up picture fields and 110 for the
    // global macro flag, so the full block is expected.
    mContext->mVersion = 114;
    const ProjectProperties fresh;
    QCOMPARE(written(fresh), defaultBlock().bytes());

    // The read must end Ok at the block's end and equal the new record field for field.
    const ProjectProperties read = readBlock(defaultBlock());
    QVERIFY(read == fresh);
    QVERIFY(read.mText1.isNull());
    QVERIFY(!read.mText4.isNull());
    QVERIFY(read.mStartupPicture.isNull());
    // Null and empty texts survive a second save.
    QCOMPARE(written(read), defaultBlock().bytes());
}

void TestProjectProperties::filledRecordMatchesHandBytes()
{
    mContext->mVersion = 114;
    HandBytes bytes;
    // Every field takes a value unlike its start value, so a field read into the wrong member or
    // out of order fails one of the comparisons below.
    bytes.i8(-5).text("BNQ035").text("note").i32(2);
    for (int i = 0; i < 9; ++i)
        bytes.text("panel" + QString::number(i));
    bytes.i32(320).i32(240).u16(3).u16(1);
    // Two languages while the separate language count is 3, so the list size comes from its own
    // count.
    bytes.i32(2).text("中文").text("English");
    // flags of positions 22, 4, 5, 17, 7, 21, 23, 6, 19, 18, 24, 25, 26, 27, 28, 29, 20:
    // set at the odd positions
    for (int flag : {0, 0, 1, 1, 1, 1, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0})
        bytes.i8(flag);
    // bytes of positions 0, 11, 3, 9, 10, 15, 14, 16: 40 + position
    for (int value : {40, 51, 43, 49, 50, 55, 54, 56})
        bytes.i8(value);
    bytes.i32(-600).i32(-800);
    // bytes of positions 8, 2, 12, 13, 1
    for (int value : {48, 42, 52, 53, 41})
        bytes.i8(value);
    bytes.i32(33);
    bytes.i8(70).i8(71).i8(72).i8(73);
    // A null mText2 among set texts checks that a null text in the middle keeps the fields after
    // it in place.
    bytes.text("T1").null().text("T3").text("T5").text("T4").text("TRX035(4.3寸)");
    bytes.texts({"x", "y"});
    bytes.text("T6").text("192.168.1.5").text("502");
    // An invalid mColor2 is written in its own form and must read back invalid.
    bytes.rgbColor(1, 2, 3).invalidColor();
    bytes.texts({"1", "0+0+255"});
    // Only user 2 has its flag set, and user k has only level k - 1 set, so user 2's levels read
    // as the second flag alone.
    for (int k = 1; k <= 8; ++k) {
        bytes.flag(k == 2).text("op" + QString::number(k)).text("pw");
        for (int level = 0; level < 8; ++level)
            bytes.flag(level == k - 1);
    }
    // One entry for each of the three counted lists. The global macro's flag byte is 1 and is
    // kept, because version 114 is at least 111.
    bytes.i32(1);
    auxEntryBytes(bytes, 0);
    bytes.i32(1).text("init0").text("it");
    bytes.i32(1);
    globalMacroBytes(bytes, 0, 1);
    // one port without devices
    bytes.i32(1).flag(true).i32(9600);
    for (int i = 0; i < 9; ++i)
        bytes.i32(i);
    bytes.text("a").text("b").i32(1).i32(2).i32(3).i32(0);
    // A named address: the word address parts "LW" and "12" read back as the address text "LW12".
    bytes.i32(1).text("speed").wordAddress("LW", "12").i32(4);
    // The start-up picture fields end the block; they are present because the version is above
    // 101.
    bytes.flag(true).text("Picture/p/start.png").u16(2);

    const ProjectProperties read = readBlock(bytes);
    QCOMPARE(read.mLeadByte, qint8(-5));
    QCOMPARE(read.mModel, QString("BNQ035"));
    QCOMPARE(read.mModelNote, QString("note"));
    QCOMPARE(read.mOrientation, 2);
    QCOMPARE(read.mPanelTexts[8], QString("panel8"));
    QCOMPARE(read.mScreenWidth, 320);
    QCOMPARE(read.mScreenHeight, 240);
    QCOMPARE(read.mLanguageCount, qint16(3));
    QCOMPARE(read.mLanguageValue, qint16(1));
    QCOMPARE(read.mLanguages, (QVector<QString>{"中文", "English"}));
    for (int position : {4, 5, 6, 7, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29})
        QCOMPARE(int(read.mOptions[position]), position % 2);
    for (int position : {0, 1, 2, 3, 8, 9, 10, 11, 12, 13, 14, 15, 16})
        QCOMPARE(int(read.mOptions[position]), 40 + position);
    for (int position : {30, 31, 32, 33})
        QCOMPARE(int(read.mOptions[position]), 40 + position);
    QCOMPARE(read.mNumber1, -800);
    QCOMPARE(read.mNumber2, -600);
    QCOMPARE(read.mNumber3, 33);
    QCOMPARE(read.mText1, QString("T1"));
    QVERIFY(read.mText2.isNull());
    QCOMPARE(read.mText3, QString("T3"));
    QCOMPARE(read.mText4, QString("T4"));
    QCOMPARE(read.mText5, QString("T5"));
    QCOMPARE(read.mModelDescription, QString("TRX035(4.3寸)"));
    QCOMPARE(read.mTextList, (QStringList{"x", "y"}));
    QCOMPARE(read.mText6, QString("T6"));
    QCOMPARE(read.mIpAddress, QString("192.168.1.5"));
    QCOMPARE(read.mIpPort, QString("502"));
    QCOMPARE(read.mColor1, QColor(1, 2, 3));
    QVERIFY(!read.mColor2.isValid());
    QCOMPARE(read.mTextStyle, (QStringList{"1", "0+0+255"}));
    QCOMPARE(read.mUsers[1].mFlag, true);
    QCOMPARE(read.mUsers[1].mName, QString("op2"));
    QCOMPARE(read.mUsers[1].mPassword, QString("pw"));
    QCOMPARE(read.mUsers[1].mLevels, (std::array<bool, 8>{false, true, false, false, false, false, false, false}));
    QCOMPARE(read.mAuxEntries.size(), 1);
    QVERIFY(read.mAuxEntries[0] == expectedAuxEntry(0));
    QCOMPARE(read.mInitMacros.size(), 1);
    QCOMPARE(read.mInitMacros[0].mMacroName, QString("init0"));
    QCOMPARE(read.mGlobalMacros.size(), 1);
    QCOMPARE(read.mGlobalMacros[0].mMacroName, QString("g0"));
    QCOMPARE(read.mGlobalMacros[0].mMode, 3);
    QCOMPARE(read.mGlobalMacros[0].mFlag, true);
    QCOMPARE(read.mGlobalMacros[0].mValue3, 6);
    QCOMPARE(read.mPorts.size(), 1);
    QCOMPARE(read.mPorts[0].mValue, 9600);
    QCOMPARE(read.mPorts[0].mParams[3], 3);
    QCOMPARE(read.mAddressTags.size(), 1);
    QCOMPARE(read.mAddressTags[0].mName, QString("speed"));
    QCOMPARE(read.mAddressTags[0].mAddress.mAddressText, QString("LW12"));
    QCOMPARE(read.mAddressTags[0].mParam, 4);
    QCOMPARE(read.mStartupPictureEnabled, true);
    QCOMPARE(read.mStartupPicture, QString("Picture/p/start.png"));
    QCOMPARE(read.mStartupPictureOption, qint16(2));

    // Writing the read record must give the same bytes, so each field is written back in the order
    // it was read.
    QCOMPARE(written(read), bytes.bytes());
}

void TestProjectProperties::cappedListsKeepStep_data()
{
    QTest::addColumn<int>("list"); // 0 option entries, 1 start-up macros, 2 global macros
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("kept");
    // The writer caps option entries at 5, start-up macros at 64 and global macros at 128. Each
    // list has one row above its cap and one exactly at it.
    QTest::newRow("6 option entries") << 0 << 6 << 5;
    QTest::newRow("5 option entries") << 0 << 5 << 5;
    QTest::newRow("70 start-up macros") << 1 << 70 << 64;
    QTest::newRow("64 start-up macros") << 1 << 64 << 64;
    QTest::newRow("130 global macros") << 2 << 130 << 128;
    QTest::newRow("128 global macros") << 2 << 128 << 128;
}

void TestProjectProperties::cappedListsKeepStep()
{
    QFETCH(int, list);
    QFETCH(int, stored);
    QFETCH(int, kept);
    mContext->mVersion = 114;

    // A record holding the full list writes its full size and the capped
    // entries only.
    ProjectProperties full;
    BlockShape shape;
    // The record holds all stored entries, while the shape writes the full count and only the kept
    // entries, which are the bytes the writer must give.
    if (list == 0) {
        for (int i = 0; i < stored; ++i)
            full.mAuxEntries.append(expectedAuxEntry(i));
        shape.auxCount = stored;
        shape.auxWritten = kept;
    } else if (list == 1) {
        for (int i = 0; i < stored; ++i)
            full.mInitMacros.append(InitMacroEntry{"init" + QString::number(i), "it"});
        shape.initCount = stored;
        shape.initWritten = kept;
    } else {
        for (int i = 0; i < stored; ++i) {
            GlobalMacroEntry entry;
            entry.mMacroName = "g" + QString::number(i);
            entry.mText = "gt";
            entry.mMode = 3;
            entry.mValue1 = 4;
            entry.mValue2 = 5;
            entry.mValue3 = 6;
            full.mGlobalMacros.append(entry);
        }
        shape.globalCount = stored;
        shape.globalWritten = kept;
    }
    QCOMPARE(written(full), defaultBlock(shape).bytes());

    // Reading keeps the capped entries and the fields after the list in step
    // (the block is read to its end, start-up picture fields included).
    const ProjectProperties read = readBlock(defaultBlock(shape));
    // The reader keeps the kept entries from a block whose count is the stored size. readBlock
    // also checks that it ended Ok at the end, which shows it skipped nothing and read nothing
    // twice.
    const int readCount = list == 0 ? read.mAuxEntries.size()
                        : list == 1 ? read.mInitMacros.size() : read.mGlobalMacros.size();
    QCOMPARE(readCount, kept);
    // The last kept entry must be entry kept - 1, which shows the entries were read in order.
    if (list == 0)
        QVERIFY(read.mAuxEntries.last() == expectedAuxEntry(kept - 1));
    if (list == 1)
        QCOMPARE(read.mInitMacros.last().mMacroName, "init" + QString::number(kept - 1));
    if (list == 2)
        QCOMPARE(read.mGlobalMacros.last().mMacroName, "g" + QString::number(kept - 1));
    // The start-up picture path, the last field, must still be null, so the fields after the list
    // were read from the right bytes.
    QVERIFY(read.mStartupPicture.isNull());
}

void TestProjectProperties::globalMacroFlagFollowsVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("flag");
    // The flag byte is in the block for both versions, but a read keeps it only from format 111
    // on. Format 110 reads false even though the byte is 1.
    QTest::newRow("format 110") << 110 << false;
    QTest::newRow("format 111") << 111 << true;
}

void TestProjectProperties::globalMacroFlagFollowsVersion()
{
    QFETCH(int, version);
    QFETCH(bool, flag);
    mContext->mVersion = version;
    BlockShape shape;
    shape.globalCount = 2;
    shape.globalWritten = 2;
    shape.globalFlagByte = 1;
    // Both entries are read and the second keeps mValue1 4, so the flag byte is consumed in both
    // formats and the entries stay in step.
    const ProjectProperties read = readBlock(defaultBlock(shape));
    QCOMPARE(read.mGlobalMacros.size(), 2);
    QCOMPARE(read.mGlobalMacros[0].mFlag, flag);
    QCOMPARE(read.mGlobalMacros[1].mFlag, flag);
    QCOMPARE(read.mGlobalMacros[1].mValue1, 4);
}

void TestProjectProperties::startupPictureFollowsVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("present");
    // Format 101 has no start-up picture fields and format 102 has them.
    QTest::newRow("format 101") << 101 << false;
    QTest::newRow("format 102") << 102 << true;
}

void TestProjectProperties::startupPictureFollowsVersion()
{
    QFETCH(int, version);
    QFETCH(bool, present);
    mContext->mVersion = version;
    BlockShape shape;
    shape.withStartupPicture = present;

    ProjectProperties fresh;
    // Writing a new record follows the version: the three picture fields are written only when the
    // format has them.
    QCOMPARE(written(fresh), defaultBlock(shape).bytes());

    ProjectProperties withPicture;
    withPicture.mStartupPictureEnabled = true;
    withPicture.mStartupPicture = "s.png";
    withPicture.mStartupPictureOption = 3;
    BlockShape withoutFields = shape;
    withoutFields.withStartupPicture = false;
    // Built without the picture fields, then given the set ones only when the version carries
    // them. At 101 the set picture is dropped on write.
    HandBytes expected = defaultBlock(withoutFields);
    if (present)
        expected.flag(true).text("s.png").u16(3);
    QCOMPARE(written(withPicture), expected.bytes());
    const ProjectProperties read = readBlock(expected);
    // At format 101 the read record keeps the start values: disabled, a null path and option 0.
    QCOMPARE(read.mStartupPictureEnabled, present);
    QCOMPARE(read.mStartupPicture, present ? QString("s.png") : QString());
    QCOMPARE(read.mStartupPictureOption, qint16(present ? 3 : 0));

    // A record that held the previous project's start-up picture starts from
    // the start values.
    ProjectProperties previous;
    previous.mStartupPictureEnabled = true;
    previous.mStartupPicture = "old.png";
    previous.mStartupPictureOption = 4;
    // A trailing address tag is never written, and the read must clear it as well.
    previous.mTrailingAddressTags.append(AddressTag());
    ProjectStream stream(defaultBlock(shape).bytes());
    stream >> previous;
    QCOMPARE(stream.status(), QDataStream::Ok);
    QVERIFY(stream.atEnd());
    QCOMPARE(previous.mStartupPictureEnabled, false);
    QVERIFY(previous.mStartupPicture.isNull());
    QCOMPARE(previous.mStartupPictureOption, qint16(0));
    // After reading the default block the record equals a new one, so a read resets every field,
    // not only those in the block.
    QVERIFY(previous == ProjectProperties());
}

void TestProjectProperties::languagesAreNotCapped()
{
    mContext->mVersion = 114;
    BlockShape shape;
    // Nine languages, more than the header's count of 6, must all be read and written back.
    shape.languages = QStringList();
    for (int i = 0; i < 9; ++i)
        shape.languages << "L" + QString::number(i);
    const ProjectProperties read = readBlock(defaultBlock(shape));
    QCOMPARE(read.mLanguages.size(), 9);
    QCOMPARE(read.mLanguages.last(), QString("L8"));
    QCOMPARE(written(read), defaultBlock(shape).bytes());
}

void TestProjectProperties::trailingTagsAreNeverSaved()
{
    mContext->mVersion = 114;
    ProjectProperties properties;
    AddressTag tag;
    tag.mName = "from the trailing table";
    properties.mTrailingAddressTags.append(tag);
    // The trailing tag is dropped on write, so the bytes equal a new record's.
    QCOMPARE(written(properties), defaultBlock().bytes());
}

void TestProjectProperties::hostileCountsMarkCorrupt_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("count");
    // Rows name the list whose count is replaced: 0 languages, 1 option entries, 2 start-up
    // macros, 3 global macros. Counts that are negative or larger than the bytes that follow must
    // give ReadCorruptData.
    QTest::newRow("languages -1") << 0 << -1;
    QTest::newRow("languages beyond the data") << 0 << 100000;
    QTest::newRow("option entries -1") << 1 << -1;
    QTest::newRow("start-up macros -1") << 2 << -1;
    // 6000 start-up macros is capped to 64, and even those entries are not in the block.
    QTest::newRow("start-up macros, capped entries beyond the data") << 2 << 6000;
    QTest::newRow("global macros beyond the data") << 3 << 0x7fffffff;
}

void TestProjectProperties::hostileCountsMarkCorrupt()
{
    QFETCH(int, list);
    QFETCH(int, count);
    mContext->mVersion = 114;

    // Build the block with a marker in place of the count, then put the
    // hostile count there.
    const qint64 marker = 0x5a5a5a5a;
    BlockShape shape;
    QByteArray block;
    int offset = -1;
    // Languages are the one list located by offset. With an empty list the count is 0, so the
    // offset is measured from the fields before it, built the same way as in defaultBlock.
    if (list == 0) {
        shape.languages = QStringList();
        block = defaultBlock(shape);
        HandBytes head; // the fields before the language count
        head.i8(0).text("").text("").i32(1);
        for (int i = 0; i < 9; ++i)
            head.text("");
        head.i32(800).i32(480).u16(6).u16(0);
        offset = head.bytes().size();
    } else {
        (list == 1 ? shape.auxCount : list == 2 ? shape.initCount : shape.globalCount) = int(marker);
        block = defaultBlock(shape);
        offset = block.indexOf(HandBytes().i32(marker).bytes());
    }
    QVERIFY(offset > 0);
    // Overwrites the four count bytes in place, so everything after the count is unchanged.
    block.replace(offset, 4, HandBytes().i32(count));

    ProjectProperties read;
    ProjectStream stream(block);
    stream >> read;
    // The stream must report corrupt data rather than running past the end.
    QCOMPARE(stream.status(), QDataStream::ReadCorruptData);
}

QTEST_MAIN(TestProjectProperties)
#include "tst_projectproperties.moc"
