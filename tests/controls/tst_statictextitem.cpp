// The static text control: its record at each side of the version gate
// against bytes written out by hand, the conversion of old records, and its
// language entries.

#include "support/handbytes.h"
#include "support/recordtesting.h"

#include "controls/input_display/statictextitem.h"
#include "items/itemkeys.h"
#include "project/conversioncontext.h"
#include "project/projectproperties.h"

#include <QtTest>

namespace {

// Every member a value of its own, neighbours in the record distinct.
void fill(StaticTextItem &text)
{
    // Neighbouring fields of one type get different values, so swapping two of them changes the
    // bytes.
    text.mFlagA = true;
    text.mCopyFirstLanguage = false;
    text.mNumberA = 1;
    text.mNumberB = 2;
    text.mSharedValueA = 300;
    text.mStringA = "a";
    text.mSharedValueC = -3;
    text.mNumberC = 4;
    text.mStringB = "b";
    text.mStringC = "c";
    text.mSharedValueB = -2;
    text.mSharedColorB = "#ff0000";
    text.mSharedColorA = "#00ff00";
    text.mNumberD = 13;
    text.mFlagB = true;
    text.mFlagC = false;
    text.mFlagD = true;
    text.mIntA = 5;
    text.mNumberE = 21;
    text.mNumberF = 22;
    text.mNumberG = 23;
    text.mNumberH = 24;
    text.mNumberI = 25;
    text.mNumberJ = 6;
    text.mIntB = 7;
    // newLanguage supplies the font sizes, colour and family that fill does not set. The record
    // below writes those starting values.
    StaticTextLanguage chinese = StaticTextLanguage::newLanguage();
    chinese.text = "温度";
    chinese.fontFamily = "Droid Sans Fallback";
    chinese.flagB = true;
    chinese.valueG = 8;
    chinese.colorNameA = "#00ffff";
    chinese.colorNameB = "#0000ff";
    chinese.valueA = 9;
    chinese.valueB = 10;
    chinese.valueC = 12;
    text.mLanguages = {chinese};
    // These two are written only above version 111, together with each language's colours and
    // values.
    text.mCurrentLanguage = 2;
    text.mLanguageParam = 3;
}

// Every member other than fill() gives it, the flags inverted.
void fillOther(StaticTextItem &text)
{
    text.mFlagA = false;
    text.mCopyFirstLanguage = true;
    text.mNumberA = 31;
    text.mNumberB = 32;
    text.mSharedValueA = 33;
    text.mStringA = "x";
    text.mSharedValueC = 34;
    text.mNumberC = 35;
    text.mStringB = "y";
    text.mStringC = "z";
    text.mSharedValueB = 36;
    text.mSharedColorB = "#111111";
    text.mSharedColorA = "#222222";
    text.mNumberD = 37;
    text.mFlagB = false;
    text.mFlagC = true;
    text.mFlagD = false;
    text.mIntA = 38;
    text.mNumberE = 39;
    text.mNumberF = 40;
    text.mNumberG = 41;
    text.mNumberH = 42;
    text.mNumberI = 43;
    text.mNumberJ = 44;
    text.mIntB = 45;
    text.mNumberK = 46;
    text.mStringD = "w";
    text.mIntC = 47;
    // Three entries against fill's one, so an assignment must also shrink the language list.
    text.mLanguages = QVector<StaticTextLanguage>(3, StaticTextLanguage::resizedLanguage());
    text.mCurrentLanguage = 48;
    text.mLanguageParam = 49;
}

// The static text's own fields of the record fill() gives.
QByteArray ownRecord(int version)
{
    // This starts empty: only the static text's own fields, which ownFields can cut out of a full
    // record.
    HandBytes bytes;
    bytes.flag(true).flag(false);
    // mSharedValueA is an i32 between shorts; the 300 does not fit one byte, so its width shows in
    // the hex.
    bytes.i16(1).i16(2).i32(300).text("a");
    bytes.i16(-3).i16(4).text("b").text("c");
    bytes.i16(-2).text("#ff0000").text("#00ff00");
    bytes.i16(13).flag(true).flag(false).flag(true).i32(5);
    for (int number : {21, 22, 23, 24, 25})
        bytes.i16(number);
    bytes.i16(6).i32(7);
    // The count of languages is 1, followed by fill's single entry.
    bytes.i32(1);
    // The 51, 11, 16, "#000000" and the family are the entry's values from newLanguage or from
    // fill. The 8 after them is valueG.
    bytes.flag(false).flag(true).i32(51).text("Droid Sans Fallback").i32(11).i32(16).flag(false).text("#000000");
    bytes.i32(8).flag(false).text("温度").text("");
    // At 111 a language ends with its two texts. Above that it also carries colorNameA, colorNameB
    // and valueA to valueC, and the record ends with mCurrentLanguage and mLanguageParam.
    if (version > 111) {
        bytes.text("#00ffff").text("#0000ff").i32(9).i32(10).i32(12);
        bytes.i32(2).i32(3);
    }
    return bytes.bytes();
}

QByteArray record(int version)
{
    return newControlBase().bytes() + ownRecord(version);
}

// The record after the control base's part: the static text's own fields.
QByteArray ownFields(StaticTextItem &text)
{
    QByteArray base;
    // Only the control base is written here, to learn its length. Everything past that length in
    // the full record is the static text's own part.
    ProjectStream out(&base, QIODevice::WriteOnly);
    text.QVisableItem::saveData(&out);
    return savedRecord(text).mid(base.size());
}

} // namespace

class TestStaticTextItem : public QObject
{
    Q_OBJECT
private slots:
    void recordAtVersion_data();
    void recordAtVersion();
    void oldRecordsShareTheirValues();
    void languageCount_data();
    void languageCount();
    void textTable();
    void hugeLanguageCountMarksCorrupt();
    void assignSettingsTakesEveryMember_data();
    void assignSettingsTakesEveryMember();
    void resizeLanguages_data();
    void resizeLanguages();
};

void TestStaticTextItem::recordAtVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("111") << 111;
    QTest::newRow("112") << 112;
}

void TestStaticTextItem::recordAtVersion()
{
    QFETCH(int, version);
    ConversionContext context;
    context.mVersion = version;
    // The record is written at mVersion, either 111 or 112, and must match ownRecord's form for
    // that version exactly.
    context.mSourceVersion = 112;
    StaticTextItem text;
    fill(text);
    QCOMPARE(savedRecord(text).toHex(), record(version).toHex());

    StaticTextItem read;
    QVERIFY(loadsInStep(read, record(version)));
    // At 111, loading then saving again reproduces the short record, so nothing beyond the gate is
    // added.
    QCOMPARE(savedRecord(read).toHex(), record(version).toHex());
}

void TestStaticTextItem::oldRecordsShareTheirValues()
{
    ConversionContext context;
    context.mVersion = 111;
    // A source of 111 makes the load fill the language from the control's shared members rather
    // than leave the new fields unset.
    context.mSourceVersion = 111;
    StaticTextItem read;
    QVERIFY(loadsInStep(read, record(111)));
    QCOMPARE(read.mLanguages.size(), 1);
    const StaticTextLanguage &language = read.mLanguages.first();
    // The family comes out as 宋体 even though the record holds "Droid Sans Fallback".
    QCOMPARE(language.fontFamily, QString("宋体"));
    // colorNameA comes from mSharedColorA (#00ff00) and colorNameB from mSharedColorB (#ff0000).
    // valueA, valueB and valueC come from shared values A, B and C: 300, -2 and -3.
    QCOMPARE(language.colorNameA, QString("#00ff00"));
    QCOMPARE(language.colorNameB, QString("#ff0000"));
    QCOMPARE(language.valueA, 300);
    QCOMPARE(language.valueB, -2);
    QCOMPARE(language.valueC, -3);
    // With no current language in a 111 record, the load sets it to 0 and the parameter to 1.
    QCOMPARE(read.mCurrentLanguage, 0);
    QCOMPARE(read.mLanguageParam, 1);

    // Saved in the target format: the shared members as read, and the copies.
    context.mVersion = 114;
    StaticTextItem again;
    context.mSourceVersion = 114;
    // This record is written at 114 and read as a 114 source, so this time the language is read
    // from the bytes and must equal the one built above.
    QVERIFY(loadsInStep(again, savedRecord(read)));
    QVERIFY(again.mLanguages.first() == language);
    QCOMPARE(again.mSharedValueB, qint16(-2));
}

void TestStaticTextItem::languageCount_data()
{
    QTest::addColumn<bool>("copyFirst");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("lastText");
    // Columns are copy flag, old size, requested size, expected size and text of the last entry.
    // Copying takes the first entry's text, while fresh entries read "TEXT".
    QTest::newRow("2 to 4, copying") << true << 2 << 4 << 4 << "温度";
    QTest::newRow("2 to 4, defaults") << false << 2 << 4 << 4 << "TEXT";
    QTest::newRow("4 to 1") << true << 4 << 1 << 1 << "温度";
    QTest::newRow("0 to 2, copying nothing") << true << 0 << 2 << 2 << "TEXT";
    // A negative request empties the list. 32767 is cut to the project's language limit.
    QTest::newRow("negative") << true << 2 << -1 << 0 << "";
    QTest::newRow("beyond the language limit") << true << 2 << 32767 << ProjectProperties::MaxLanguages << "温度";
}

void TestStaticTextItem::languageCount()
{
    QFETCH(bool, copyFirst);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, entries);
    QFETCH(QString, lastText);
    StaticTextItem text;
    text.mCopyFirstLanguage = copyFirst;
    StaticTextLanguage first = StaticTextLanguage::newLanguage();
    first.text = "温度";
    first.valueA = 8;
    first.colorNameA = "#123456";
    // from copies of one entry, so any added entry can be told apart from the originals.
    text.mLanguages = QVector<StaticTextLanguage>(from, first);
    text.setLanguageCount(to);
    QCOMPARE(text.mLanguages.size(), entries);
    if (entries == 0)
        return;
    const StaticTextLanguage &last = text.mLanguages.last();
    QCOMPARE(last.text, lastText);
    // A copied entry takes the first entry's text and font family but resets valueA to 0 and
    // colorNameA to an empty string.
    if (to > from && copyFirst && from > 0) {
        QCOMPARE(last.valueA, 0);
        QCOMPARE(last.colorNameA, QString(""));
        QCOMPARE(last.fontFamily, first.fontFamily);
    }
    // Fresh entries are used when copying is off or there is nothing to copy (from 0). They carry
    // size 16, 11 and 51, black, and 宋体.
    if (to > from && (!copyFirst || from == 0)) {
        QCOMPARE(last.valueD, 16);
        QCOMPARE(last.valueE, 11);
        QCOMPARE(last.valueF, 51);
        QCOMPARE(last.colorName, QString("#000000"));
        QCOMPARE(last.fontFamily, QString("宋体"));
    }
}

void TestStaticTextItem::textTable()
{
    StaticTextItem text;
    // Three languages, each with the text "TEXT". The first index of setTableText is the language.
    text.setLanguageCount(3);
    // The field index 7 does not stop the write, so language 1's text becomes "B".
    text.setTableText(1, 7, "B");
    // There is no language 3, so nothing changes.
    text.setTableText(3, 0, "x");
    const LanguageTexts table = text.textTable();
    QCOMPARE(table.ownerName, QString("静态文本"));
    QCOMPARE(table.languageIndexes, QVector<int>({0, 1, 2}));
    // There is one text per language, each in field 0.
    QCOMPARE(table.fieldIndexes, QVector<int>({0, 0, 0}));
    QCOMPARE(table.labels, QVector<QString>(3, "文本内容:"));
    QCOMPARE(table.texts, QVector<QString>({"TEXT", "B", "TEXT"}));
    QCOMPARE(text.clone(), nullptr);
}

void TestStaticTextItem::hugeLanguageCountMarksCorrupt()
{
    ConversionContext context;
    QByteArray bytes = record(112);
    // The pattern is located in a fresh 112 record. Its first four bytes are then replaced with
    // 0x7fffffff.
    const int countOffset = record(112).indexOf(QByteArray::fromHex("00000001000100000033"));
    QVERIFY(countOffset > 0);
    bytes.replace(countOffset, 4, QByteArray::fromHex("7fffffff"));
    StaticTextItem read;
    ProjectStream in(bytes);
    read.loadData(&in);
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    // The load gives up on the count and leaves no languages rather than a partial list.
    QVERIFY(read.mLanguages.isEmpty());
}

void TestStaticTextItem::assignSettingsTakesEveryMember_data()
{
    QTest::addColumn<bool>("targetHoldsOtherValues");
    // fill() gives some flags their default; a target that holds the
    // opposite of every member shows those are taken too.
    QTest::newRow("new target") << false;
    QTest::newRow("target holding other values") << true;
}

void TestStaticTextItem::assignSettingsTakesEveryMember()
{
    QFETCH(bool, targetHoldsOtherValues);
    ConversionContext context;
    // The fields are compared with ownRecord(112), so the target must be saved at 112.
    context.mVersion = 112;
    StaticTextItem source;
    fill(source);
    // Members no record carries.
    source.mNumberK = 11;
    source.mStringD = "d";
    source.mIntC = 12;
    source.mFlagE = true;
    source.mFlagF = true;

    StaticTextItem target;
    if (targetHoldsOtherValues)
        fillOther(target);
    else
        target.setLanguageCount(3);
    // These belong to the control itself, not to its settings. They are checked unchanged after
    // the assignment.
    target.mPermissions.touchEnabled = true;
    target.setData(ItemNameKey, "T");
    target.assignSettings(source);

    // Comparing the saved own fields covers every member a record carries, the language list
    // included, in one check.
    QCOMPARE(ownFields(target).toHex(), ownRecord(112).toHex());
    // Members that no record carries are compared directly.
    QCOMPARE(target.mNumberK, qint16(11));
    QCOMPARE(target.mStringD, QString("d"));
    QCOMPARE(target.mIntC, 12);
    QVERIFY(target.mFlagE && target.mFlagF);
    // The control itself stays as it was.
    QVERIFY(target.mPermissions.touchEnabled);
    QCOMPARE(target.data(ItemNameKey).toString(), QString("T"));
}

void TestStaticTextItem::resizeLanguages_data()
{
    QTest::addColumn<bool>("copyFirst");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // Columns are copy flag, old size and requested size. The copy flag must make no difference to
    // this resize.
    QTest::newRow("1 to 3") << false << 1 << 3;
    QTest::newRow("1 to 3, copying set") << true << 1 << 3;
    QTest::newRow("0 to 1") << false << 0 << 1;
    QTest::newRow("3 to 1") << false << 3 << 1;
    QTest::newRow("2 to 2") << false << 2 << 2;
    QTest::newRow("negative") << false << 2 << -4;
}

// The editor's resize appends entries of its own, never copies of the first.
void TestStaticTextItem::resizeLanguages()
{
    QFETCH(bool, copyFirst);
    QFETCH(int, from);
    QFETCH(int, to);
    StaticTextItem text;
    text.mCopyFirstLanguage = copyFirst;
    StaticTextLanguage first = StaticTextLanguage::newLanguage();
    first.text = "温度";
    text.mLanguages = QVector<StaticTextLanguage>(from, first);
    text.resizeLanguages(to);

    // The entry the resize appends. Its text is empty rather than null.
    StaticTextLanguage added;
    added.text = "";
    added.valueD = 16;
    added.valueE = 10;
    added.fontFamily = "宋体";
    added.valueF = 16;
    added.valueG = 0;
    added.colorName = "#ffffff";
    added.valueB = 0;
    added.valueA = 255;
    added.valueC = 0;
    added.colorNameA = "#ffffff";
    added.colorNameB = "#ff0000";
    // The kept originals number min(from, max(0, to)). For example, 3 to 1 keeps 1; 1 to 3 keeps 1
    // and then appends two added entries; -4 keeps none and appends none.
    QVector<StaticTextLanguage> expected(qMin(from, qMax(0, to)), first);
    while (expected.size() < to)
        expected.append(added);
    QCOMPARE(text.mLanguages, expected);
    for (const StaticTextLanguage &language : qAsConst(text.mLanguages))
        QVERIFY(!language.text.isNull() && !language.extraText.isNull());
}

QTEST_GUILESS_MAIN(TestStaticTextItem)
#include "tst_statictextitem.moc"
