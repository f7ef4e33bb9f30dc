// The message display: its record with the short and the full form against
// bytes written out by hand, the conversion of old records to one text per
// project language, and its lists.

#include "support/handbytes.h"
#include "support/recordtesting.h"

#include "controls/input_display/qmessageshowattr.h"
#include "project/conversioncontext.h"
#include "project/projectproperties.h"

#include <QtTest>

namespace {

MessageText message(int value, const QString &text)
{
    MessageText result;
    // value1 is narrowed to qint16, as the record stores it.
    result.value1 = qint16(value);
    result.text = text;
    result.fontFamily = "黑体";
    result.number2 = 4;
    result.fontSize = 12;
    result.textColor = QColor(1, 2, 3);
    result.color1 = QColor(10, 0, 0);
    result.color2 = QColor(0, 20, 0);
    result.color3 = QColor(0, 0, 30);
    result.number1 = 5;
    return result;
}

// Two states of three texts each.
void fill(QMessageShowAttr &display)
{
    // Every field gets a value other than its default, so that a round trip has something to
    // compare.
    display.mCurrentState = 1;
    display.mTextA = "t";
    display.mFlagA = true;
    display.mMonitorAddress.setDefault(true);
    display.mStateCount = 2;
    display.mValueA = -1;
    display.mValueB = 6;
    display.mCurrentLanguage = 1;
    for (int j = 0; j < 2; ++j) {
        MessageState state;
        state.color1 = QColor(100, 0, 0);
        state.color2 = QColor(0, 100, 0);
        state.color3 = QColor(0, 0, 100);
        state.number1 = j;
        state.number2 = 7;
        for (int i = 0; i < 3; ++i)
            state.texts << message(i, QStringLiteral("消息%1").arg(j * 10 + i));
        display.mStates << state;
    }
}

QByteArray record(int version)
{
    HandBytes bytes = newControlBase();
    // The current state as an int, the text, the flag and the monitor address as LW0.
    bytes.i32(1).text("t").flag(true).wordAddress("LW", "0");
    bytes.i16(2);
    bytes.i16(-1);
    bytes.i16(6).i32(2);
    for (int j = 0; j < 2; ++j) {
        // Each state in the short form: its text count, three colors and number1.
        bytes.i32(3).rgbColor(100, 0, 0).rgbColor(0, 100, 0).rgbColor(0, 0, 100).i32(j);
        for (int i = 0; i < 3; ++i) {
            bytes.i16(i).text(QStringLiteral("消息%1").arg(j * 10 + i));
            // The short form holds only the font size and the text color for each text.
            bytes.i16(12).rgbColor(1, 2, 3);
        }
    }
    // Records up to version 111 end after the short form; later ones add the full form.
    if (version <= 111)
        return bytes.bytes();
    // The 1 matches mCurrentLanguage.
    bytes.i16(1);
    for (int j = 0; j < 2; ++j) {
        // The full form adds number2 (7) to each state.
        bytes.i32(3).rgbColor(100, 0, 0).rgbColor(0, 100, 0).rgbColor(0, 0, 100).i32(j).i32(7);
        for (int i = 0; i < 3; ++i) {
            bytes.i16(i).text(QStringLiteral("消息%1").arg(j * 10 + i));
            // The colors are written in the order color3, color2, color1, and then number1 (5) and
            // number2 (4).
            bytes.i16(12).rgbColor(1, 2, 3).text("黑体").rgbColor(0, 0, 30).rgbColor(0, 20, 0).rgbColor(10, 0, 0);
            bytes.i32(5).i32(4);
        }
    }
    return bytes.bytes();
}

// Where mStateCount stands: after the control base, the current state, the
// text "t", the flag and the address LW0.
int stateCountOffset()
{
    // Size of the control base, plus 4 for the current state's int, plus the text, flag and
    // address. The short stored at this offset is big-endian, so the byte after it is its low
    // byte: setting it to 3 turns 2 into 3.
    return newControlBase().bytes().size() + 4 + HandBytes().text("t").flag(true).wordAddress("LW", "0").bytes().size();
}

// An old record holding states states, each without texts, counting them all.
QByteArray oldRecordHolding(int states)
{
    HandBytes bytes = newControlBase();
    bytes.i32(0).text("t").flag(true).wordAddress("LW", "0");
    // The count is narrowed to qint16, and every state is counted twice: once as the short and
    // once as the int before the states.
    bytes.i16(qint16(states)).i16(-1).i16(6).i32(states);
    for (int j = 0; j < states; ++j)
        bytes.i32(0).rgbColor(100, 0, 0).rgbColor(0, 100, 0).rgbColor(0, 0, 100).i32(j);
    return bytes.bytes();
}

} // namespace

class TestQMessageShowAttr : public QObject
{
    Q_OBJECT
private slots:
    void recordAtVersion_data();
    void recordAtVersion();
    void oldRecordGetsEveryLanguage();
    void conversionLimit_data();
    void conversionLimit();
    void listsAndTable();
};

void TestQMessageShowAttr::recordAtVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("111") << 111;
    QTest::newRow("112") << 112;
    QTest::newRow("114") << 114;
}

void TestQMessageShowAttr::recordAtVersion()
{
    QFETCH(int, version);
    ConversionContext context;
    context.mVersion = version;
    // The record written must match the hand bytes for the version set in the context.
    context.mSourceVersion = 114;
    QMessageShowAttr display;
    fill(display);
    QCOMPARE(savedRecord(display).toHex(), record(version).toHex());
    // The short form is not read back; the round trip is checked from 112 on.
    if (version <= 111)
        return;
    QMessageShowAttr read;
    QVERIFY(loadsInStep(read, record(version)));
    QVERIFY(read.mStates == display.mStates);
    QCOMPARE(savedRecord(read).toHex(), record(version).toHex());
}

// Three states counted, two stored, three project languages: the two stored
// states are converted, the count stays as stored.
void TestQMessageShowAttr::oldRecordGetsEveryLanguage()
{
    ProjectProperties properties;
    properties.mLanguages = {"中文", "English", "Deutsch"};
    ConversionContext context;
    context.mVersion = 111;
    context.mSourceVersion = 111;
    context.mProjectProperties = &properties;
    QByteArray bytes = record(111);
    // The count becomes 3 while two states are stored.
    bytes[stateCountOffset() + 1] = 3; // mStateCount 3
    QMessageShowAttr read;
    QVERIFY(loadsInStep(read, bytes));
    QCOMPARE(read.mStateCount, qint16(3));
    QCOMPARE(read.mStates.size(), 2);
    for (int j = 0; j < 2; ++j) {
        QCOMPARE(read.mStates.at(j).texts.size(), 3);
        for (const MessageText &text : read.mStates.at(j).texts) {
            QCOMPARE(text.fontFamily, QString("宋体"));
            QCOMPARE(text.fontSize, qint16(16));
            // Each state's first stored text is copied to every language, with font 宋体 at size 16;
            // the stored second and third texts are dropped.
            QCOMPARE(text.text, QStringLiteral("消息%1").arg(j * 10));
        }
    }
    QCOMPARE(read.mStates.at(1).texts.at(2).color3, QColor(0, 0, 100));
    // Colors and number1 come from the state: color3 (0, 0, 100) and number1 1 for state 1.
    QCOMPARE(read.mStates.at(1).texts.at(2).number1, 1);

    // A count of 1 converts only the first state, though both are stored.
    bytes[stateCountOffset() + 1] = 1; // mStateCount 1: the first state only
    QMessageShowAttr fewer;
    QVERIFY(loadsInStep(fewer, bytes));
    QCOMPARE(fewer.mStates.size(), 1);
    QCOMPARE(fewer.mStates.at(0).texts.size(), 3);
}

void TestQMessageShowAttr::conversionLimit_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("languages");
    QTest::addColumn<int>("states");
    QTest::addColumn<bool>("loads");
    QByteArray counted = record(111);
    // The bytes 0x7f and 0xff make the big-endian short 32767.
    counted[stateCountOffset()] = char(0x7f); // mStateCount 32767 over two stored states
    counted[stateCountOffset() + 1] = char(0xff);
    QTest::newRow("largest count, two states held, 16 languages") << counted << 16 << 2 << true;
    // 21845 states × 3 languages make 65535 texts and load, while 21846 × 3 make 65538 and are
    // refused as corrupt.
    QTest::newRow("21845 states, 3 languages: 65535 texts") << oldRecordHolding(21845) << 3 << 21845 << true;
    QTest::newRow("21846 states, 3 languages: 65538 texts") << oldRecordHolding(21846) << 3 << 0 << false;
}

void TestQMessageShowAttr::conversionLimit()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, languages);
    QFETCH(int, states);
    QFETCH(bool, loads);
    ProjectProperties properties;
    properties.mLanguages.clear();
    for (int i = 0; i < languages; ++i)
        properties.mLanguages << QString::number(i);
    ConversionContext context;
    context.mVersion = 111;
    context.mSourceVersion = 111;
    context.mProjectProperties = &properties;
    QMessageShowAttr display;
    ProjectStream in(bytes);
    display.loadData(&in);
    // Compared as ints so that a failure prints the numbers.
    QCOMPARE(int(in.status()), int(loads ? QDataStream::Ok : QDataStream::ReadCorruptData));
    if (!loads)
        return;
    // A record that loads must be consumed to its end.
    QVERIFY(in.atEnd());
    QCOMPARE(display.mStates.size(), states);
    for (const MessageState &state : display.mStates)
        QCOMPARE(state.texts.size(), languages);
}

void TestQMessageShowAttr::listsAndTable()
{
    QMessageShowAttr display;
    fill(display);
    display.mStates[0].texts.resize(2); // the first state has two languages
    display.mStates[1].texts.resize(1);
    const LanguageTexts table = display.textTable();
    // Rows run by language; fieldIndexes gives the state, and a state short of a text shows it as
    // empty.
    QCOMPARE(table.languageIndexes, QVector<int>({0, 0, 1, 1}));
    QCOMPARE(table.fieldIndexes, QVector<int>({0, 1, 0, 1}));
    QCOMPARE(table.labels, QVector<QString>({"状态:0", "状态:1", "状态:0", "状态:1"}));
    QCOMPARE(table.texts, QVector<QString>({"消息0", "消息10", "消息1", ""}));

    display.setTableText(1, 0, "x");
    // setTableText takes the language, then the state; the text missing from the second state is
    // not created.
    display.setTableText(1, 1, "y"); // the second state has no second text
    display.setTableText(0, 2, "z");
    QCOMPARE(display.mStates[0].texts[1].text, QString("x"));
    QCOMPARE(display.mStates[1].texts.size(), 1);

    QCOMPARE(display.stateNames(), QStringList({"状态0", "状态1"}));
    display.mPermissions.touchEnabled = true;
    display.mPermissions.touchMode = 0;
    QCOMPARE(addressLabels(display.addressList()), QStringList({"消息显示器--监视地址1", "消息显示器--权限地址0"}));
    // The message display gives no clone.
    QCOMPARE(display.clone(), nullptr);
}

QTEST_GUILESS_MAIN(TestQMessageShowAttr)
#include "tst_qmessageshowattr.moc"
