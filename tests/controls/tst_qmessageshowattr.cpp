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
    bytes.i32(1).text("t").flag(true).wordAddress("LW", "0");
    bytes.i16(2);
    bytes.i16(-1);
    bytes.i16(6).i32(2);
    for (int j = 0; j < 2; ++j) {
        bytes.i32(3).rgbColor(100, 0, 0).rgbColor(0, 100, 0).rgbColor(0, 0, 100).i32(j);
        for (int i = 0; i < 3; ++i) {
            bytes.i16(i).text(QStringLiteral("消息%1").arg(j * 10 + i));
            bytes.i16(12).rgbColor(1, 2, 3);
        }
    }
    if (version <= 111)
        return bytes.bytes();
    bytes.i16(1);
    for (int j = 0; j < 2; ++j) {
        bytes.i32(3).rgbColor(100, 0, 0).rgbColor(0, 100, 0).rgbColor(0, 0, 100).i32(j).i32(7);
        for (int i = 0; i < 3; ++i) {
            bytes.i16(i).text(QStringLiteral("消息%1").arg(j * 10 + i));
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
    return newControlBase().bytes().size() + 4 + HandBytes().text("t").flag(true).wordAddress("LW", "0").bytes().size();
}

} // namespace

class TestQMessageShowAttr : public QObject
{
    Q_OBJECT
private slots:
    void recordAtVersion_data();
    void recordAtVersion();
    void oldRecordGetsEveryLanguage();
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
    context.mSourceVersion = 114;
    QMessageShowAttr display;
    fill(display);
    QCOMPARE(savedRecord(display).toHex(), record(version).toHex());
    if (version <= 111)
        return;
    QMessageShowAttr read;
    QVERIFY(loadsInStep(read, record(version)));
    QVERIFY(read.mStates == display.mStates);
    QCOMPARE(savedRecord(read).toHex(), record(version).toHex());
}

// Three states counted, two stored, three project languages.
void TestQMessageShowAttr::oldRecordGetsEveryLanguage()
{
    ProjectProperties properties;
    properties.mLanguages = {"中文", "English", "Deutsch"};
    ConversionContext context;
    context.mVersion = 111;
    context.mSourceVersion = 111;
    context.mProjectProperties = &properties;
    QByteArray bytes = record(111);
    bytes[stateCountOffset() + 1] = 3; // mStateCount 3
    QMessageShowAttr read;
    QVERIFY(loadsInStep(read, bytes));
    QCOMPARE(read.mStateCount, qint16(3));
    QCOMPARE(read.mStates.size(), 3);
    for (int j = 0; j < 3; ++j) {
        QCOMPARE(read.mStates.at(j).texts.size(), 3);
        for (const MessageText &text : read.mStates.at(j).texts) {
            QCOMPARE(text.fontFamily, QString("宋体"));
            QCOMPARE(text.fontSize, qint16(16));
            QCOMPARE(text.text, j < 2 ? QStringLiteral("消息%1").arg(j * 10) : QString(""));
        }
    }
    QCOMPARE(read.mStates.at(1).texts.at(2).color3, QColor(0, 0, 100));
    QCOMPARE(read.mStates.at(1).texts.at(2).number1, 1);
    QVERIFY(!read.mStates.at(2).color1.isValid());
}

void TestQMessageShowAttr::conversionLimit()
{
    ProjectProperties properties;
    properties.mLanguages = {"a", "b"};
    ConversionContext context;
    context.mVersion = 111;
    context.mSourceVersion = 111;
    context.mProjectProperties = &properties;
    QByteArray bytes = record(111);
    const int offset = stateCountOffset();
    bytes[offset] = char(0x7f); // mStateCount 32767: 65534 texts, the limit holds
    bytes[offset + 1] = char(0xff);
    QMessageShowAttr fits;
    QVERIFY(loadsInStep(fits, bytes));
    QCOMPARE(fits.mStates.size(), 32767);

    properties.mLanguages = {"a", "b", "c"}; // 98301 texts
    QMessageShowAttr beyond;
    ProjectStream in(bytes);
    beyond.loadData(&in);
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
}

void TestQMessageShowAttr::listsAndTable()
{
    QMessageShowAttr display;
    fill(display);
    display.mStates[0].texts.resize(2); // the first state has two languages
    display.mStates[1].texts.resize(1);
    const LanguageTexts table = display.textTable();
    QCOMPARE(table.languageIndexes, QVector<int>({0, 0, 1, 1}));
    QCOMPARE(table.fieldIndexes, QVector<int>({0, 1, 0, 1}));
    QCOMPARE(table.labels, QVector<QString>({"状态:0", "状态:1", "状态:0", "状态:1"}));
    QCOMPARE(table.texts, QVector<QString>({"消息0", "消息10", "消息1", ""}));

    display.setTableText(1, 0, "x");
    display.setTableText(1, 1, "y"); // the second state has no second text
    display.setTableText(0, 2, "z");
    QCOMPARE(display.mStates[0].texts[1].text, QString("x"));
    QCOMPARE(display.mStates[1].texts.size(), 1);

    QCOMPARE(display.stateNames(), QStringList({"状态0", "状态1"}));
    display.mPermissions.touchEnabled = true;
    display.mPermissions.touchMode = 0;
    QCOMPARE(addressLabels(display.addressList()), QStringList({"消息显示器--监视地址1", "消息显示器--权限地址0"}));
    QCOMPARE(display.clone(), nullptr);
}

QTEST_GUILESS_MAIN(TestQMessageShowAttr)
#include "tst_qmessageshowattr.moc"
