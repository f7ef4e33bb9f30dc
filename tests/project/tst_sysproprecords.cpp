// The records the system properties are made of: their defaults and their
// stand-alone stream forms, checked against bytes written out by hand.

#include "support/handbytes.h"

#include "project/conversioncontext.h"
#include "project/streamio.h"
#include "project/sysprop.h"
#include "project/colorsizerecord.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Placeholder text that default DigitalAlarmSettings screen lists hold and that upgradeOldVersion
// fills them with; the tests compare it as-is.
const QString Unused = QStringLiteral("未使用");

// Sets both the target and the source version on the shared context. The records take their layout
// from this context, not from the stream. Every helper calls this before streaming, because a
// version left over from an earlier row would change which fields are written or read.
void setVersion(int version)
{
    ConversionContext::current()->mVersion = version;
    ConversionContext::current()->mSourceVersion = version;
}

// Writes the record in its stand-alone form through its stream operator and returns only the
// bytes. The version must be set first because operator<< chooses its trailing fields from it.
template <typename Record>
QByteArray written(const Record &record, int version)
{
    setVersion(version);
    QByteArray bytes;
    ProjectStream stream(&bytes, QIODevice::WriteOnly);
    stream << record;
    return bytes;
}

// Reads record from bytes; true when the stream is Ok and every byte was used.
template <typename Record>
bool readsExactly(const QByteArray &bytes, Record &record, int version)
{
    setVersion(version);
    ProjectStream stream(bytes);
    stream >> record;
    // The atEnd check catches a record that reads fewer bytes than it was given. For example, a
    // version 111 RecipeGroup fed the 112 form would leave two ints unread and fail here.
    return stream.status() == QDataStream::Ok && stream.atEnd();
}

// Unlike readsExactly, leftover bytes are ignored here. Damaged inputs are expected to stop early,
// so only the status is worth checking.
template <typename Record>
QDataStream::Status readStatus(const QByteArray &bytes, Record &record, int version)
{
    setVersion(version);
    ProjectStream stream(bytes);
    stream >> record;
    return stream.status();
}

// Lets a test call writeInlineForm, which takes a QDataStream rather than the record's operator.
// Comparing the result with written() shows which trailing fields only the stand-alone form adds.
// The caller must set the version itself.
QByteArray inlineBytes(const std::function<void(QDataStream &)> &write)
{
    QByteArray bytes;
    ProjectStream stream(&bytes, QIODevice::WriteOnly);
    write(stream);
    return bytes;
}

// Stored forms of the default records.
HandBytes defaultAddressGroup()
{
    // Four ints, then a word address and a bit address. AddressGroupSettings embeds this form
    // twice with no prefix.
    return HandBytes().i32(0).i32(0).i32(0).i32(60).address("LW").address("LB");
}

HandBytes defaultRecipeGroupInline()
{
    // The inline form ends with the recipe count and the element-name count, both zero. At
    // versions 112 and 114 the stand-alone form appends two more ints; at 111 it appends nothing.
    return HandBytes()
        .flag(true).flag(false).flag(false).flag(true)
        .null().null()
        .i32(4).i32(1).i32(0)
        .address("LW").address("LW")
        .null().null().text("RWI0")
        .i32(0)  // recipes
        .i32(0); // element names
}

HandBytes defaultCollectGroupInline()
{
    // Ends with a channel count of zero. At version 113 the stand-alone form appends one more
    // flag; at 112 it does not.
    return HandBytes()
        .flag(false).flag(false).flag(false).flag(false)
        .null()
        .i32(1).i32(1).i32(0).i32(1).i32(1).i32(90)
        .address("LB").address("LW").address("LB")
        .i32(0); // channels
}

HandBytes defaultConditionTerm()
{
    // text("") and null() are different stored values. readsStandAloneFields relies on that to
    // tell an empty string from a null one.
    return HandBytes().i32(0).flag(true).text("").text("0");
}

HandBytes defaultProtectEntry()
{
    // 2019-01-01 is Julian day 2458485; 12:00 is 43200000 ms after midnight.
    return HandBytes().null().text("").i32(2458485).i32(43200000);
}

} // namespace

// Each private slot is one QTest test function, and every *_data slot feeds rows to the slot of
// the same base name. mContext owns the ConversionContext that setVersion writes into for the
// whole run.
class TestSysPropRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void defaultStandAloneForms_data();
    void defaultStandAloneForms();
    void readsStandAloneFields();
    void recipeGroupTrailingIntsByVersion();
    void collectGroupLastFlagByVersion();
    void alarmSettingsReadWithoutUpgrade();
    void inlineFormsDifferFromStandAlone();
    void languageDefaults_data();
    void languageDefaults();
    void upgradeOldVersion_data();
    void upgradeOldVersion();
    void versionedInt_data();
    void versionedInt();
    void damagedCounts_data();
    void damagedCounts();

private:
    std::unique_ptr<ConversionContext> mContext;
};

// QTest calls this before any data function, and the data functions already call written(), so the
// context must exist here. Test mode keeps QStandardPaths away from the user's real directories.
void TestSysPropRecords::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    mContext.reset(new ConversionContext);
}

// Runs after every test function. It restores the Chinese default names and version 114, so that
// languageDefaults and the version-specific tests cannot leak settings into the next function.
void TestSysPropRecords::cleanup()
{
    gEnglishUi = false;
    setVersion(114);
}

// Both columns are built when the data is generated. Each written() call sets its own version, so
// the rows do not depend on each other's order.
void TestSysPropRecords::defaultStandAloneForms_data()
{
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QByteArray>("expected");

    // Layout taken from the read test: two texts, one int, two texts, then eleven ints. All texts
    // are null by default.
    QTest::newRow("SettingsBlock")
        << written(SettingsBlock(), 114)
        << HandBytes().null().null().i32(0).null().null()
               .i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).bytes();
    QTest::newRow("AddressGroup") << written(AddressGroup(), 114) << defaultAddressGroup().bytes();
    // Three flags, then both nested groups in their own stand-alone form with no count or marker
    // between them.
    QTest::newRow("AddressGroupSettings")
        << written(AddressGroupSettings(), 114)
        << HandBytes().flag(false).flag(false).flag(false)
               .raw(defaultAddressGroup().bytes()).raw(defaultAddressGroup().bytes()).bytes();
    // A single alarm entry is one flag followed by its text.
    QTest::newRow("DigitalAlarm") << written(DigitalAlarm(), 114) << HandBytes().flag(true).null().bytes();
    QTest::newRow("CollectChannel")
        << written(CollectChannel(), 114)
        << HandBytes().i32(0).i32(0).i32(4).i32(0).flag(false).null().null().null().bytes();
    QTest::newRow("DataTransferEntry")
        << written(DataTransferEntry(), 114)
        << HandBytes().i32(0).i32(1).i32(0).i32(1).address("LB").address("LB").address("LB").bytes();
    QTest::newRow("HmiStatusSettings")
        << written(HmiStatusSettings(), 114)
        << HandBytes().flag(false).flag(false).flag(false)
               .address("LW").address("LW").address("LW").bytes();
    QTest::newRow("PlcControlSettings")
        << written(PlcControlSettings(), 114)
        << HandBytes().flag(false).flag(false).flag(false).flag(false)
               .address("LW").address("LW").address("LW").address("LW").bytes();
    QTest::newRow("ProtectEntry") << written(ProtectEntry(), 114) << defaultProtectEntry().bytes();
    // The default settings already hold one level: a count of 1 followed by one default
    // ProtectEntry.
    QTest::newRow("HmiProtectSettings holds one level")
        << written(HmiProtectSettings(), 114)
        << HandBytes().flag(false).i32(1).raw(defaultProtectEntry().bytes()).bytes();
    // The colour uses Qt's QColor stream layout: spec byte, then 16-bit alpha, red, green, blue
    // and pad. Each 8-bit channel is stored times 0x101, so 0xa0a0 is 160.
    QTest::newRow("ColorSizeRecord")
        << written(ColorSizeRecord(), 114)
        << HandBytes().null()
               .i8(1).u16(0xffff).u16(0xa0a0).u16(0xa0a0).u16(0xa4a4).u16(0) // Qt::gray, RGB colour kind
               .i32(240).i32(180).i32(0).i32(0)
               .flag(false).flag(false).flag(false).flag(false).null().bytes();
    QTest::newRow("ConditionTerm") << written(ConditionTerm(), 114) << defaultConditionTerm().bytes();
    // Four terms with no count in front, so the number of terms is fixed rather than stored.
    QTest::newRow("ConditionAlarm has four terms")
        << written(ConditionAlarm(), 114)
        << HandBytes().raw(defaultConditionTerm().bytes()).raw(defaultConditionTerm().bytes())
               .raw(defaultConditionTerm().bytes()).raw(defaultConditionTerm().bytes()).bytes();
    // At 112 and above the two trailing ints hold their defaults 0 and 1. The 111 row shows that
    // they were absent before 112.
    QTest::newRow("RecipeGroup 114")
        << written(RecipeGroup(), 114) << defaultRecipeGroupInline().i32(0).i32(1).bytes();
    QTest::newRow("RecipeGroup 112")
        << written(RecipeGroup(), 112) << defaultRecipeGroupInline().i32(0).i32(1).bytes();
    QTest::newRow("RecipeGroup 111")
        << written(RecipeGroup(), 111) << defaultRecipeGroupInline().bytes();
    // Only the 113 form carries the trailing last flag.
    QTest::newRow("CollectGroup 113")
        << written(CollectGroup(), 113) << defaultCollectGroupInline().flag(false).bytes();
    QTest::newRow("CollectGroup 112")
        << written(CollectGroup(), 112) << defaultCollectGroupInline().bytes();

    // Address, mCount, mValue, then the alarm list's count, which is 0 by default. Version 111
    // stops here. Version 112 adds mValue2, mTextsPerAlarm and two one-entry screen lists, and 114
    // also adds the final flag.
    const HandBytes digitalHead = HandBytes().address("LB").i32(0).i32(1).i32(0);
    QTest::newRow("DigitalAlarmSettings 114, no option")
        << written(DigitalAlarmSettings(), 114)
        << HandBytes(digitalHead).i32(0).i32(1).texts({Unused}).texts({Unused}).flag(false).bytes();
    QTest::newRow("DigitalAlarmSettings 112")
        << written(DigitalAlarmSettings(), 112)
        << HandBytes(digitalHead).i32(0).i32(1).texts({Unused}).texts({Unused}).bytes();
    QTest::newRow("DigitalAlarmSettings 111") << written(DigitalAlarmSettings(), 111) << digitalHead.bytes();

    // Same head shape as the digital settings but with a word address. Later versions append
    // mValue3 and mValue4, and 114 also adds a flag.
    const HandBytes conditionHead = HandBytes().address("LW").i32(0).i32(1).i32(0);
    QTest::newRow("ConditionAlarmSettings 114")
        << written(ConditionAlarmSettings(), 114)
        << HandBytes(conditionHead).i32(0).i32(0).flag(false).bytes();
    QTest::newRow("ConditionAlarmSettings 112")
        << written(ConditionAlarmSettings(), 112) << HandBytes(conditionHead).i32(0).i32(0).bytes();
    QTest::newRow("ConditionAlarmSettings 111")
        << written(ConditionAlarmSettings(), 111) << conditionHead.bytes();

    // The stand-alone order is mLanguageCount (0), mValue (6), then the seven-entry name list.
    // Only the last entry is non-null under the Chinese interface.
    QTest::newRow("LanguageSettings 112: count, value, names")
        << written(LanguageSettings(), 112)
        << HandBytes().i32(0).i32(6).i32(7).null().null().null().null().null().null().text("中文").bytes();
    // At version 111 this record has no stand-alone form at all.
    QTest::newRow("LanguageSettings 111 writes nothing") << written(LanguageSettings(), 111) << QByteArray();
}

void TestSysPropRecords::defaultStandAloneForms()
{
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, expected);
    // Comparing as hex makes a mismatch print readable byte offsets instead of raw binary.
    QCOMPARE(written.toHex(), expected.toHex());
}

// Every field gets a distinct non-default value, so a swapped or skipped field shows up as a wrong
// value rather than passing by chance.
void TestSysPropRecords::readsStandAloneFields()
{
    SettingsBlock block;
    // The -5 checks that the int keeps its sign. The trailing text("") checks that mText4 comes
    // back empty but not null.
    QVERIFY(readsExactly(HandBytes().text("a").null().i32(-5).text("c").text("")
                             .i32(1).i32(2).i32(3).i32(4).i32(5).i32(6).i32(7).i32(8).i32(9).i32(10).i32(11)
                             .bytes(),
                         block, 114));
    QCOMPARE(block.mText1, QStringLiteral("a"));
    QVERIFY(block.mText2.isNull());
    QCOMPARE(block.mValue, -5);
    QCOMPARE(block.mText3, QStringLiteral("c"));
    QVERIFY(!block.mText4.isNull() && block.mText4.isEmpty());
    QCOMPARE(block.mNumbers[0], 1);
    QCOMPARE(block.mNumbers[10], 11);

    AddressGroupSettings groups;
    // address(register, number) is read back as one mAddressText joining both parts, for example
    // "LB" and "9" become "LB9".
    QVERIFY(readsExactly(HandBytes().flag(true).flag(false).flag(true)
                             .i32(1).i32(2).i32(3).i32(4).address("LW", "8").address("LB", "9")
                             .i32(5).i32(6).i32(7).i32(8).address("LW", "10").address("LB", "11")
                             .bytes(),
                         groups, 114));
    QVERIFY(groups.mEnabled && !groups.mFirstGroupFlag && groups.mSecondGroupFlag);
    QCOMPARE(groups.mFirstGroup.mValue4, 4);
    QCOMPARE(groups.mFirstGroup.mBitAddress.mAddressText, QStringLiteral("LB9"));
    QCOMPARE(groups.mSecondGroup.mValue1, 5);
    QCOMPARE(groups.mSecondGroup.mWordAddress.mAddressText, QStringLiteral("LW10"));

    PlcControlSettings control;
    QVERIFY(readsExactly(HandBytes().flag(false).flag(true).flag(false).flag(true)
                             .address("LW", "4").address("LW", "5").address("LW", "6").address("LW", "7")
                             .bytes(),
                         control, 114));
    QVERIFY(!control.mFirstEnabled && control.mChangeRecipeEnabled);
    QVERIFY(!control.mWriteRecipeEnabled && control.mFourthEnabled);
    QCOMPARE(control.mChangeRecipeAddress.mAddressText, QStringLiteral("LW5"));
    QCOMPARE(control.mFourthAddress.mAddressText, QStringLiteral("LW7"));

    HmiProtectSettings protect;
    // A level count of 2 followed by two entries. Each entry is a password, a screen name, a
    // Julian day and milliseconds since midnight. 2458486 is one day after the default's 2458485,
    // and 1000 ms reads back as one second past midnight.
    QVERIFY(readsExactly(HandBytes().flag(true).i32(2)
                             .text("1234").text("P1").i32(2458486).i32(1000)
                             .text("5678").null().i32(2458485).i32(0)
                             .bytes(),
                         protect, 114));
    QVERIFY(protect.mEnabled);
    QCOMPARE(protect.vProtectData.size(), 2);
    QCOMPARE(protect.vProtectData[0].mPassword, QStringLiteral("1234"));
    QCOMPARE(protect.vProtectData[0].mScreenName, QStringLiteral("P1"));
    QCOMPARE(protect.vProtectData[0].mDate, QDate(2019, 1, 2));
    QCOMPARE(protect.vProtectData[0].mTime, QTime(0, 0, 1));
    QVERIFY(protect.vProtectData[1].mScreenName.isNull());

    DataTransferEntry transfer;
    QVERIFY(readsExactly(HandBytes().i32(21).i32(22).i32(23).i32(24)
                             .address("LB", "1").address("LB", "2").address("LB", "3").bytes(),
                         transfer, 114));
    QCOMPARE(transfer.mValue1, 21);
    QCOMPARE(transfer.mValue4, 24);
    QCOMPARE(transfer.mSecondAddress.mAddressText, QStringLiteral("LB2"));

    ConditionAlarm condition;
    // Null values are placed in different text slots of different terms, to show that each term is
    // read independently.
    QVERIFY(readsExactly(HandBytes().i32(1).flag(false).text("x").text("1")
                             .i32(2).flag(true).text("y").text("2")
                             .i32(3).flag(false).null().text("3")
                             .i32(4).flag(true).text("z").null()
                             .bytes(),
                         condition, 114));
    QCOMPARE(condition.mTerms[0].mValue, 1);
    QVERIFY(!condition.mTerms[0].mFlag);
    QCOMPARE(condition.mTerms[1].mText1, QStringLiteral("y"));
    QVERIFY(condition.mTerms[2].mText1.isNull());
    QCOMPARE(condition.mTerms[3].mValue, 4);
    QVERIFY(condition.mTerms[3].mText2.isNull());

    ColorSizeRecord colorSize;
    // The stored 0x0101, 0x0202 and 0x0303 are 16-bit channels; dividing each by 0x101 gives 8-bit
    // 1, 2 and 3, hence QColor(1, 2, 3).
    QVERIFY(readsExactly(HandBytes().text("c")
                             .i8(1).u16(0xffff).u16(0x0101).u16(0x0202).u16(0x0303).u16(0)
                             .i32(10).i32(20).i32(30).i32(40)
                             .flag(false).flag(true).flag(false).flag(true).text("d").bytes(),
                         colorSize, 114));
    QCOMPARE(colorSize.mColor, QColor(1, 2, 3));
    QCOMPARE(colorSize.mHeight, 20);
    QCOMPARE(colorSize.mValue2, 40);
    QVERIFY(colorSize.mFlags[1] && !colorSize.mFlags[2] && colorSize.mFlags[3]);
    QCOMPARE(colorSize.mText2, QStringLiteral("d"));
}

// The body covers everything up to the element names. The recipe count is 2, and each recipe is
// its own string list.
void TestSysPropRecords::recipeGroupTrailingIntsByVersion()
{
    const HandBytes body = HandBytes()
                               .flag(false).flag(true).flag(true).flag(false)
                               .text("r1").null()
                               .i32(7).i32(8).i32(4)
                               .address("LW", "10").address("LB", "3")
                               .null().text("t4").text("RWI5")
                               .i32(2).texts({"1", "2"}).texts({"3", "4", "5"})
                               .texts({"e1", "e2"});

    RecipeGroup group;
    // At 112 the two extra ints after the element names go to mValue3 and mValue4.
    QVERIFY(readsExactly(HandBytes(body).i32(-9).i32(99).bytes(), group, 112));
    QVERIFY(!group.mFlag1 && group.mFlag2 && group.mFlag3 && !group.mFlag4);
    QCOMPARE(group.mText1, QStringLiteral("r1"));
    QCOMPARE(group.mValue2, 8);
    QCOMPARE(group.mDataType, 4);
    QCOMPARE(group.mFirstAddress.mAddressText, QStringLiteral("LW10"));
    QCOMPARE(group.mSecondAddress.mRegister, QStringLiteral("LB"));
    QCOMPARE(group.mText4, QStringLiteral("t4"));
    QCOMPARE(group.mRegisterText, QStringLiteral("RWI5"));
    QCOMPARE(group.mRecipeValues.size(), 2);
    QCOMPARE(group.mRecipeValues[1], QStringList({"3", "4", "5"}));
    QCOMPARE(group.mElementNames, QStringList({"e1", "e2"}));
    QCOMPARE(group.mValue3, -9);
    QCOMPARE(group.mValue4, 99);

    RecipeGroup older;
    older.mValue3 = 5;
    // At 111 the body alone is read exactly. mValue3 keeps the 5 set beforehand and mValue4 keeps
    // its default 1, because reading does not touch fields that the version lacks.
    QVERIFY(readsExactly(body.bytes(), older, 111));
    QCOMPARE(older.mValue3, 5);
    QCOMPARE(older.mValue4, 1);
    QCOMPARE(older.mElementNames, QStringList({"e1", "e2"}));
}

void TestSysPropRecords::collectGroupLastFlagByVersion()
{
    // The channel count is 1, followed by one channel: four ints, a flag, and three texts, the
    // last of them null.
    const HandBytes body = HandBytes()
                               .flag(true).flag(false).flag(false).flag(true)
                               .text("G1")
                               .i32(2).i32(3).i32(4).i32(5).i32(6).i32(7)
                               .address("LB", "5").address("LW", "6").address("LB", "7")
                               .i32(1).i32(11).i32(12).i32(13).i32(14).flag(true).text("ch").text("x").null();

    CollectGroup group;
    QVERIFY(readsExactly(HandBytes(body).flag(true).bytes(), group, 113));
    QVERIFY(group.mFlag1 && group.mFlag4 && !group.mFlag2);
    QCOMPARE(group.mName, QStringLiteral("G1"));
    QCOMPARE(group.mValues[0], 2);
    QCOMPARE(group.mValues[5], 7);
    QCOMPARE(group.mThirdAddress.mAddressText, QStringLiteral("LB7"));
    QCOMPARE(group.mChannels.size(), 1);
    QCOMPARE(group.mChannels[0].mValue1, 11);
    QCOMPARE(group.mChannels[0].mValue4, 14);
    QVERIFY(group.mChannels[0].mFlag);
    QCOMPARE(group.mChannels[0].mName, QStringLiteral("ch"));
    QVERIFY(group.mChannels[0].mText3.isNull());
    QVERIFY(group.mLastFlag);

    CollectGroup older;
    older.mLastFlag = true;
    // At 112 there is no trailing flag, so the true set beforehand survives the read.
    QVERIFY(readsExactly(body.bytes(), older, 112));
    QVERIFY(older.mLastFlag);
}

void TestSysPropRecords::alarmSettingsReadWithoutUpgrade()
{
    // Stand-alone reading never upgrades: what an old version lacks stays.
    DigitalAlarmSettings digital;
    // These fields are preset because version 111 does not store them, so their survival proves
    // that the stand-alone read left them alone.
    digital.mValue2 = 7;
    digital.mTextsPerAlarm = 3;
    digital.mFlag = true;
    QVERIFY(readsExactly(HandBytes().address("LB", "100").i32(2).i32(3)
                             .i32(2).flag(true).text("A1").flag(false).text("A2").bytes(),
                         digital, 111));
    QCOMPARE(digital.mAddress.mAddressText, QStringLiteral("LB100"));
    QCOMPARE(digital.mCount, 2);
    QCOMPARE(digital.mValue, 3);
    QCOMPARE(digital.mAlarms.size(), 2);
    QVERIFY(!digital.mAlarms[1].mEnabled);
    QCOMPARE(digital.mAlarms[1].mText, QStringLiteral("A2"));
    QCOMPARE(digital.mValue2, 7);
    QCOMPARE(digital.mTextsPerAlarm, 3);
    QCOMPARE(digital.mFirstScreens, QVector<QString>({Unused}));
    QVERIFY(digital.mFlag);

    DigitalAlarmSettings current;
    // At 113 the screen lists are stored second-list first: the "S" list goes to mSecondScreens
    // and the "F" list to mFirstScreens.
    QVERIFY(readsExactly(HandBytes().address("LB").i32(1).i32(1).i32(0)
                             .i32(4).i32(2).texts({"S"}).texts({"F"}).flag(true).bytes(),
                         current, 113));
    QCOMPARE(current.mValue2, 4);
    QCOMPARE(current.mTextsPerAlarm, 2);
    QCOMPARE(current.mSecondScreens, QVector<QString>({"S"}));
    QCOMPARE(current.mFirstScreens, QVector<QString>({"F"}));
    QVERIFY(current.mFlag);

    ConditionAlarmSettings condition;
    QVERIFY(readsExactly(HandBytes().address("LW", "20").i32(4).i32(5).i32(0)
                             .i32(6).i32(7).flag(true).bytes(),
                         condition, 114));
    QCOMPARE(condition.mAddress.mAddressText, QStringLiteral("LW20"));
    QCOMPARE(condition.mValue1, 4);
    QCOMPARE(condition.mValue2, 5);
    QCOMPARE(condition.mValue3, 6);
    QCOMPARE(condition.mValue4, 7);
    QVERIFY(condition.mFlag);
}

void TestSysPropRecords::inlineFormsDifferFromStandAlone()
{
    // inlineBytes does not set a version, so it is set here for the inline writes below.
    setVersion(114);
    RecipeGroup recipe;
    recipe.mValue3 = 3;
    recipe.mValue4 = 4;
    const QByteArray recipeInline = inlineBytes([&](QDataStream &s) { recipe.writeInlineForm(s); });
    QCOMPARE(recipeInline.toHex(), defaultRecipeGroupInline().bytes().toHex());
    // The stand-alone form is the inline form plus mValue3 and mValue4, shown by using the
    // non-default 3 and 4.
    QCOMPARE(written(recipe, 114).toHex(), (recipeInline + HandBytes().i32(3).i32(4).bytes()).toHex());

    CollectGroup collect;
    collect.mLastFlag = true;
    const QByteArray collectInline = inlineBytes([&](QDataStream &s) { collect.writeInlineForm(s); });
    QCOMPARE(collectInline.toHex(), defaultCollectGroupInline().bytes().toHex());
    // The stand-alone form is the inline form plus mLastFlag.
    QCOMPARE(written(collect, 114).toHex(), (collectInline + HandBytes().flag(true).bytes()).toHex());

    // Inline: value, count, names, value 2, flag; stand-alone: count, value, names.
    LanguageSettings language;
    language.mValue = 8;
    language.mLanguageCount = 2;
    language.mNames = {"中文", "English"};
    language.mValue2 = 9;
    language.mFlag = true;
    const QByteArray languageInline = inlineBytes([&](QDataStream &s) { language.writeInlineForm(s); });
    QCOMPARE(languageInline.toHex(),
             HandBytes().i32(8).i32(2).texts({"中文", "English"}).i32(9).flag(true).bytes().toHex());
    // The stand-alone form swaps count and value and drops both mValue2 and mFlag.
    QCOMPARE(written(language, 114).toHex(),
             HandBytes().i32(2).i32(8).texts({"中文", "English"}).bytes().toHex());

    LanguageSettings readBack;
    setVersion(114);
    ProjectStream stream(languageInline);
    // readInlineForm must consume exactly what writeInlineForm produced, restoring all five
    // fields.
    readBack.readInlineForm(stream);
    QVERIFY(stream.status() == QDataStream::Ok && stream.atEnd());
    QCOMPARE(readBack.mValue, 8);
    QCOMPARE(readBack.mLanguageCount, 2);
    QCOMPARE(readBack.mNames, language.mNames);
    QCOMPARE(readBack.mValue2, 9);
    QVERIFY(readBack.mFlag);

    LanguageSettings untouched;
    untouched.mLanguageCount = 5;
    // At 111 nothing is read, so an empty array is both Ok and at its end, and the preset count
    // stays 5.
    QVERIFY(readsExactly(QByteArray(), untouched, 111));
    QCOMPARE(untouched.mLanguageCount, 5);
}

void TestSysPropRecords::languageDefaults_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("lastName");
    QTest::newRow("Chinese interface") << false << QStringLiteral("中文");
    QTest::newRow("English interface") << true << QStringLiteral("Chinese");
}

// The last default name is chosen from gEnglishUi when the record is constructed, so the flag must
// be set before the declaration below. cleanup resets it afterwards.
void TestSysPropRecords::languageDefaults()
{
    QFETCH(bool, english);
    QFETCH(QString, lastName);
    gEnglishUi = english;
    const LanguageSettings language;
    QCOMPARE(language.mNames.size(), 7);
    for (int i = 0; i < 6; ++i)
        QVERIFY(language.mNames[i].isNull());
    QCOMPARE(language.mNames.last(), lastName);
    QCOMPARE(language.mValue, 6);
    QCOMPARE(language.mLanguageCount, 0);
}

// In the rows that upgrade, expectedScreens is the count clamped to zero and limited by the stored
// alarm texts. For example, count 2 with 5 texts gives 2, count -4 gives 0, and count 1000000000
// with 2 texts gives 2. Versions 111 and 106 upgrade; 112 does not.
void TestSysPropRecords::upgradeOldVersion_data()
{
    QTest::addColumn<int>("sourceVersion");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("storedTexts");
    QTest::addColumn<int>("expectedScreens"); // -1: lists left as they were

    QTest::newRow("111 upgrades") << 111 << 3 << 3 << 3;
    QTest::newRow("106 upgrades") << 106 << 1 << 1 << 1;
    QTest::newRow("no alarms") << 111 << 0 << 0 << 0;
    QTest::newRow("negative count") << 111 << -4 << 0 << 0;
    QTest::newRow("fewer alarms than texts") << 111 << 2 << 5 << 2;
    QTest::newRow("112 untouched") << 112 << 3 << 3 << -1;
    // The count is not backed by the file: the screens stop at the texts.
    QTest::newRow("one alarm without its text") << 111 << 1 << 0 << 0;
    QTest::newRow("count beyond the stored texts") << 111 << 1000000000 << 2 << 2;
}

void TestSysPropRecords::upgradeOldVersion()
{
    QFETCH(int, sourceVersion);
    QFETCH(int, count);
    QFETCH(int, storedTexts);
    QFETCH(int, expectedScreens);

    setVersion(sourceVersion);
    DigitalAlarmSettings settings;
    settings.mCount = count;
    // Only the size of mAlarms is set. It is this size, not mCount, that bounds the upgraded
    // lists.
    settings.mAlarms.resize(storedTexts);
    settings.mValue2 = 5;
    settings.mTextsPerAlarm = 4;
    settings.mFirstScreens = {"F"};
    settings.mSecondScreens = {"S"};

    // mCount is checked afterwards to show that the upgrade reads it but never rewrites it.
    settings.upgradeOldVersion();
    QCOMPARE(settings.mCount, count);
    if (expectedScreens < 0) {
        QCOMPARE(settings.mValue2, 5);
        QCOMPARE(settings.mTextsPerAlarm, 4);
        QCOMPARE(settings.mFirstScreens, QVector<QString>({"F"}));
        QCOMPARE(settings.mSecondScreens, QVector<QString>({"S"}));
        return;
    }
    // After an upgrade mValue2 is 0 and mTextsPerAlarm is 1, whatever they held before, and both
    // screen lists are filled with the placeholder text up to the expected size.
    QCOMPARE(settings.mValue2, 0);
    QCOMPARE(settings.mTextsPerAlarm, 1);
    QCOMPARE(settings.mFirstScreens, QVector<QString>(expectedScreens, Unused));
    QCOMPARE(settings.mSecondScreens, QVector<QString>(expectedScreens, Unused));
}

// The int exists only above version 112: at 113 it is written and read, and at 112 both calls do
// nothing.
void TestSysPropRecords::versionedInt_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("113") << 113 << HandBytes().i32(0x01020304).bytes();
    QTest::newRow("112") << 112 << QByteArray();
}

void TestSysPropRecords::versionedInt()
{
    QFETCH(int, version);
    QFETCH(QByteArray, expected);
    setVersion(version);

    QByteArray bytes;
    {
        ProjectStream stream(&bytes, QIODevice::WriteOnly);
        writeVersionedInt(stream, 0x01020304);
    }
    QCOMPARE(bytes.toHex(), expected.toHex());

    int value = 7;
    ProjectStream stream(HandBytes().i32(-2).bytes());
    readVersionedInt(stream, value);
    // At 112 nothing is consumed, so the value keeps the 7 it held instead of taking the stored
    // -2.
    QCOMPARE(value, version > 112 ? -2 : 7);
}

// Each row stores a count that the following bytes cannot back: negative, or more entries than
// remain. The recipe row replaces the final two zero ints (8 bytes) with a count of 0x10000000 and
// one int. The channel row replaces the final count (4 bytes) with 3, followed by only four bytes.
void TestSysPropRecords::damagedCounts_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("negative alarm count")
        << "digital" << HandBytes().address("LB").i32(1).i32(1).i32(-1).bytes();
    QTest::newRow("alarm count beyond the bytes")
        << "digital" << HandBytes().address("LB").i32(1).i32(1).i32(1000).flag(true).null().bytes();
    QTest::newRow("condition alarm count beyond the bytes")
        << "condition" << HandBytes().address("LW").i32(0).i32(1).i32(0x7fffffff).bytes();
    QTest::newRow("protection level count beyond the bytes")
        << "protect" << HandBytes().flag(true).i32(2).null().null().i32(0).i32(0).bytes();
    QTest::newRow("recipe count beyond the bytes")
        << "recipe"
        << HandBytes(defaultRecipeGroupInline()).bytes().left(defaultRecipeGroupInline().bytes().size() - 8)
               + HandBytes().i32(0x10000000).i32(0).bytes();
    QTest::newRow("channel count beyond the bytes")
        << "collect"
        << HandBytes(defaultCollectGroupInline()).bytes().left(defaultCollectGroupInline().bytes().size() - 4)
               + HandBytes().i32(3).i32(0).bytes();
}

// Each record must report ReadCorruptData and keep its list empty, so no partly read entries
// survive. The versions are chosen so that no trailing field follows the damaged list.
void TestSysPropRecords::damagedCounts()
{
    QFETCH(QString, record);
    QFETCH(QByteArray, bytes);

    if (record == "digital") {
        DigitalAlarmSettings settings;
        QCOMPARE(readStatus(bytes, settings, 111), QDataStream::ReadCorruptData);
        QVERIFY(settings.mAlarms.isEmpty());
    } else if (record == "condition") {
        ConditionAlarmSettings settings;
        QCOMPARE(readStatus(bytes, settings, 111), QDataStream::ReadCorruptData);
        QVERIFY(settings.mAlarms.isEmpty());
    } else if (record == "protect") {
        HmiProtectSettings settings;
        QCOMPARE(readStatus(bytes, settings, 114), QDataStream::ReadCorruptData);
        QVERIFY(settings.vProtectData.isEmpty());
    } else if (record == "recipe") {
        RecipeGroup group;
        QCOMPARE(readStatus(bytes, group, 111), QDataStream::ReadCorruptData);
        QVERIFY(group.mRecipeValues.isEmpty());
    } else {
        CollectGroup group;
        QCOMPARE(readStatus(bytes, group, 112), QDataStream::ReadCorruptData);
        QVERIFY(group.mChannels.isEmpty());
    }
}

// QTEST_MAIN supplies main and runs the slots. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestSysPropRecords)
#include "tst_sysproprecords.moc"
