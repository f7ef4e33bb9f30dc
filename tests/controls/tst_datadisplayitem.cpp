// The data display: each block's record at each side of its version gates
// against bytes written out by hand, the target rules over the two saves of
// a conversion, the load rules of the picture, the limits of the data types,
// and the monitor address shown in the text.

#include "support/dialogtesting.h"
#include "support/handbytes.h"
#include "support/recordtesting.h"

#include "controls/input_display/datadisplayitem.h"
#include "items/itemkeys.h"
#include "project/conversioncontext.h"
#include "project/downloadfilenames.h"
#include "shapes/qsimpletextitem.h"

#include <QtTest>

namespace {

// Builds the data display from fixed attribute values and compares each saved block with bytes
// built by hand at every version gate from 102 to 114, then loads those bytes and saves again to
// get the same record. Other cases cover the per-type input and range limits, the rules at 114
// that rewrite numeric ranges and trim ASCII counts with warnings on the first save only, the look
// kind after a load, the monitor address in the text, state refresh, the compiled table and text
// alignment. Each fill helper must match its byte builder field by field, and the version lives
// only on a ConversionContext made before the saves.
void fillNumeric(NumericDisplayAttr &n)
{
    n.picturePath = "";
    n.monitorText = "LW5";
    n.inputEnabled = true;
    n.dataType = 9;
    n.fontFamily = "宋体";
    n.fontIndex = 2;
    n.backColor = "1+2+3";
    n.monitorAddress.setDefault(true);
    n.macroName = "宏";
    n.inputRangeMode = 1;
    n.inputMax = "100";
    n.inputMin = "-5";
    n.rangeMode = 1;
    n.rangeHigh = "90";
    n.rangeLow = "10";
    n.carried38 = true;
    n.textAlpha = 200;
    n.showAddressInText = true;
}

// The tails are added in order by version: one flag above 102, two texts above 110, then a 32-bit
// alpha with two flags and a text between them above 111. At 102 the block ends after the range
// addresses, and at 114 it holds all three tails.
QByteArray numericBytes(int version)
{
    HandBytes bytes;
    // The leading 0 sits where the other blocks write their kindCopy: 1 for the ASCII block and 2
    // for the third.
    bytes.i32(0).text("").text("LW5").flag(true).flag(false);
    // Data type 9 from fillNumeric, whose limits (17777777777 and 37777777777) are what the rules
    // at 114 write in numericRulesOverTwoSaves.
    bytes.i16(9);
    bytes.i16(0).text("宋体");
    bytes.i16(2);
    bytes.i16(0);
    bytes.i16(0).i32(0).text("").text("1+2+3").text("").text("").text("").wordAddress("LW", "0");
    bytes.flag(false).text("宏").text("");
    bytes.i16(0);
    // Input range mode 1 with max 100 and min -5 as filled; at 114 the first save still writes
    // these, because the rules rewrite them only after the field is written.
    bytes.i16(1).defaultAddress().defaultAddress().text("100").text("-5").flag(false).defaultAddress();
    bytes.i16(0).flag(false).flag(false);
    bytes.i16(1).text("90").text("10").defaultAddress().defaultAddress();
    if (version > 102)
        bytes.flag(true);
    if (version > 110)
        bytes.text("1").text("0");
    if (version > 111)
        bytes.i32(200).flag(true).flag(false).text("").flag(false);
    return bytes.bytes();
}

// The count of 49 is one above the 48 that asciiCount expects at 114, so the blocks built from
// this fill are trimmed there.
void fillAscii(AsciiDisplayAttr &a)
{
    a.kindCopy = 1;
    a.picturePath = "";
    a.monitorText = "LW7";
    a.inputEnabled = true;
    a.fontFamily = "黑体";
    a.fontIndex = 1;
    a.characterCount = 49;
    a.fontTable = 1;
    a.backColor = "4+5+6";
    a.monitorAddress.setDefault(true);
    a.inputToMonitor = true;
    a.carried24 = true;
    a.textAlpha = 128;
    a.carried28 = true;
}

// The count is a parameter rather than taken from fillAscii, so asciiCount can build the record of
// the second save with the trimmed 48. The tails are a flag above 102, alpha 128 with two flags
// above 111, and carried28 above 113.
QByteArray asciiBytes(int version, int characters)
{
    HandBytes bytes;
    bytes.i32(1).text("").text("LW7");
    bytes.i16(0).flag(true);
    bytes.i16(0).text("黑体");
    bytes.i16(1);
    bytes.i16(characters).i32(0);
    bytes.i16(1).text("").text("4+5+6").wordAddress("LW", "0").text("").defaultAddress();
    bytes.flag(false).text("").text("");
    bytes.i16(0).flag(true).defaultAddress().flag(false);
    if (version > 102)
        bytes.flag(true);
    if (version > 111)
        bytes.i32(128).flag(false).flag(false);
    if (version > 113)
        bytes.flag(true);
    return bytes.bytes();
}

// Matches the mThird values blockRecords sets by hand: kind copy 2, 3, the font, index 4 and the
// colour. The 255 above 111 is written even though blockRecords sets no alpha on this block.
QByteArray thirdBytes(int version)
{
    HandBytes bytes;
    bytes.i32(2).text("");
    bytes.i16(3).text("楷体");
    bytes.i16(4);
    bytes.i16(0);
    bytes.i16(0);
    bytes.i16(0).text("").text("7+8+9").flag(false).flag(false).flag(false).i32(0).text("");
    bytes.i16(0);
    if (version > 111)
        bytes.i32(255);
    return bytes.bytes();
}

QByteArray displayRecord(int kind, const QByteArray &block, int lookKind = 3)
{
    // The shared control base comes first, then the display kind and the look kind as 32-bit
    // values; unknownKindHasNoBlock passes an empty block with look 0.
    return HandBytes(newControlBase()).i32(kind).i32(lookKind).raw(block).bytes();
}

} // namespace

class TestDataDisplayItem : public QObject
{
    Q_OBJECT
private slots:
    void blockRecords_data();
    void blockRecords();
    void unknownKindHasNoBlock();
    void limits_data();
    void limits();
    void numericRulesOverTwoSaves();
    void rangeModeTwoIsKept();
    void asciiCount_data();
    void asciiCount();
    void pictureLoadRules_data();
    void pictureLoadRules();
    void monitorAddressInText_data();
    void monitorAddressInText();
    void refreshShowsTheSavedText();
    void compileFillsTheGeometry();
    void textAlignment_data();
    void textAlignment();
};

void TestDataDisplayItem::blockRecords_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("version");
    // The versions come in pairs on each side of a gate: 102/103, 110/111, 111/112 and 113/114,
    // where the last ASCII flag and the conversion rules start.
    for (int kind : {0, 1, 2}) {
        for (int version : {102, 103, 110, 111, 112, 113, 114}) {
            QTest::addRow("kind %d at %d", kind, version) << kind << version;
        }
    }
}

void TestDataDisplayItem::blockRecords()
{
    QFETCH(int, kind);
    QFETCH(int, version);
    ConversionContext context;
    context.mVersion = version;
    context.mSourceVersion = 113;
    DataDisplayItem display;
    display.mDisplayKind = kind;
    display.mLookKind = 3;
    fillNumeric(display.mNumeric);
    fillAscii(display.mAscii);
    display.mThird.kindCopy = 2;
    display.mThird.carried2 = 3;
    display.mThird.fontFamily = "楷体";
    display.mThird.fontIndex = 4;
    display.mThird.backColor = "7+8+9";
    const QByteArray block = kind == 0 ? numericBytes(version) : kind == 1 ? asciiBytes(version, 49) : thirdBytes(version);
    const QByteArray expected = displayRecord(kind, block);
    QCOMPARE(savedRecord(display).toHex(), expected.toHex());
    // Kind 0 gives 12, 1 gives 16 and 2 gives 17; unknownKindHasNoBlock shows that kind 5 also
    // gives 17.
    QCOMPARE(display.kindId(), kind == 0 ? 12 : kind == 1 ? 16 : 17);

    // Read back, the control writes the same bytes (at 114 the rules change
    // it only after each field is written).
    DataDisplayItem read;
    QVERIFY(loadsInStep(read, expected));
    QCOMPARE(savedRecord(read).toHex(), expected.toHex());
    // At 114 the rules may add warnings (two for the numeric ranges, one for the 49 characters),
    // so the empty check covers 113 and below only.
    if (version <= 113)
        QVERIFY(context.messages().isEmpty());
}

// Kind 5 matches none of the three blocks, so the record ends after the two kind values and the
// loaded control offers no addresses, fonts or macro change.
void TestDataDisplayItem::unknownKindHasNoBlock()
{
    ConversionContext context;
    DataDisplayItem display;
    display.mDisplayKind = 5;
    const QByteArray expected = displayRecord(5, QByteArray(), 0);
    display.mLookKind = 0;
    QCOMPARE(savedRecord(display), expected);
    DataDisplayItem read;
    QVERIFY(loadsInStep(read, expected));
    QCOMPARE(read.kindId(), 17);
    QVERIFY(read.dataAddresses().isEmpty());
    QVERIFY(read.usedFonts().isEmpty());
    QString name = "x";
    QCOMPARE(read.checkMacro(name), 1);
    QCOMPARE(name, QString("x"));
}

void TestDataDisplayItem::limits_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("limits");
    // Each row is input max, input min, range high and range low. Only types 9 and 11 have a range
    // high that differs from the input max, and 12, -1 and 65535 all fall to 32767 and 0.
    QTest::newRow("0") << 0 << QStringList{"32767", "-32768", "32767", "-32768"};
    QTest::newRow("1") << 1 << QStringList{"65535", "0", "65535", "0"};
    QTest::newRow("2") << 2 << QStringList{"9999", "0", "9999", "0"};
    QTest::newRow("3") << 3 << QStringList{"177777", "0", "177777", "0"};
    QTest::newRow("4") << 4 << QStringList{"FFFF", "0", "FFFF", "0"};
    QTest::newRow("5") << 5 << QStringList{"2147483647", "-2147483648", "2147483647", "-2147483648"};
    QTest::newRow("6") << 6 << QStringList{"4294967295", "0", "4294967295", "0"};
    QTest::newRow("7") << 7 << QStringList{"99999999", "0", "99999999", "0"};
    QTest::newRow("8") << 8 << QStringList{"2147483647", "-2147483648", "2147483647", "-2147483648"};
    QTest::newRow("9") << 9 << QStringList{"17777777777", "0", "37777777777", "0"};
    QTest::newRow("10") << 10 << QStringList{"FFFFFFFF", "0", "FFFFFFFF", "0"};
    QTest::newRow("11") << 11 << QStringList{"11111", "0", "100000", "0"};
    QTest::newRow("12") << 12 << QStringList{"32767", "0", "32767", "0"};
    QTest::newRow("-1") << -1 << QStringList{"32767", "0", "32767", "0"};
    QTest::newRow("65535") << 65535 << QStringList{"32767", "0", "32767", "0"};
}

void TestDataDisplayItem::limits()
{
    QFETCH(int, type);
    // The cast turns 65535 into -1, so that row takes the same path as the -1 row.
    const DataTypeLimits limits = limitsOfDataType(qint16(type));
    QTEST(QStringList({limits.inputMax, limits.inputMin, limits.rangeHigh, limits.rangeLow}), "limits");
}

void TestDataDisplayItem::numericRulesOverTwoSaves()
{
    ConversionContext context;
    context.mVersion = 114;
    // mDisplayKind is left unset, and the expected kind 0 record shows that the numeric block is
    // the default.
    DataDisplayItem display;
    fillNumeric(display.mNumeric);
    display.mLookKind = 3;
    // The first save writes the range modes as 1, then warns once per range and sets each range to
    // constant with the type 9 limits.
    const QByteArray first = savedRecord(display);
    QCOMPARE(first, displayRecord(0, numericBytes(114)));
    QCOMPARE(context.messages(),
             (QList<MessageRow>{
                 {"Lumetra 数值显示器：数值输入范围没有地址模式，转换为常量模式，最小值调整为0，最大值调整为17777777777",
                  MessageWarning},
                 {"Lumetra 数值显示器：范围显示设置没有地址模式，转换为常量模式，低限值调整为0，高限值调整为37777777777",
                  MessageWarning}}));

    const QByteArray second = savedRecord(display);
    // The second save finds the values already rewritten, so the two warnings from the first save
    // are all there are.
    QCOMPARE(context.messages().size(), 2);
    DataDisplayItem read;
    QVERIFY(loadsInStep(read, second));
    QCOMPARE(read.mNumeric.inputRangeMode, qint16(0));
    QCOMPARE(read.mNumeric.inputMax, QString("17777777777"));
    QCOMPARE(read.mNumeric.inputMin, QString("0"));
    QCOMPARE(read.mNumeric.rangeMode, qint16(0));
    QCOMPARE(read.mNumeric.rangeHigh, QString("37777777777"));
    QCOMPARE(read.mNumeric.rangeLow, QString("0"));
}

// Mode 2 is outside the rewrite at 114: both saves are equal, nothing is warned and the input max
// stays 100.
void TestDataDisplayItem::rangeModeTwoIsKept()
{
    ConversionContext context;
    context.mVersion = 114;
    DataDisplayItem display;
    fillNumeric(display.mNumeric);
    display.mNumeric.inputRangeMode = 2;
    display.mNumeric.rangeMode = 2;
    const QByteArray first = savedRecord(display);
    QCOMPARE(savedRecord(display), first);
    QVERIFY(context.messages().isEmpty());
    QCOMPARE(display.mNumeric.inputMax, QString("100"));
}

void TestDataDisplayItem::asciiCount_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("characters");
    QTest::addColumn<int>("secondSave");
    QTest::addColumn<int>("rows");
    // Columns: version, count filled, count in the second save, warnings expected. 49 at 114 is
    // trimmed to 48 with one warning, 48 is at the limit, and at 113 no trim happens.
    QTest::newRow("49 at 114") << 114 << 49 << 48 << 1;
    QTest::newRow("48 at 114") << 114 << 48 << 48 << 0;
    QTest::newRow("49 at 113") << 113 << 49 << 49 << 0;
}

void TestDataDisplayItem::asciiCount()
{
    QFETCH(int, version);
    QFETCH(int, characters);
    QFETCH(int, secondSave);
    QFETCH(int, rows);
    ConversionContext context;
    context.mVersion = version;
    DataDisplayItem display;
    display.mDisplayKind = DataDisplayItem::AsciiDisplay;
    display.mLookKind = 3;
    fillAscii(display.mAscii);
    display.mAscii.characterCount = qint16(characters);
    // The first save still writes the untrimmed count; the trim only shows in the next save.
    QCOMPARE(savedRecord(display), displayRecord(1, asciiBytes(version, characters)));
    QCOMPARE(savedRecord(display), displayRecord(1, asciiBytes(version, secondSave)));
    QCOMPARE(context.messages().size(), rows);
    if (rows > 0)
        QCOMPARE(context.messages().first(),
                 MessageRow("Lumetra ASCII显示器：最大支持显示字符数为48，删除多余字符数，只保留前48个", MessageWarning));
}

void TestDataDisplayItem::pictureLoadRules_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("storedLook");
    QTest::addColumn<int>("lookKind");
    // A path with look 0 loads as look 1 at 110 but keeps look 0 at 111; an empty path loads as
    // look 3, both at 110 from look 0 and at 113 from look 1.
    QTest::newRow("110, vector picture") << 110 << "Picture/Demo/x.sgx" << 0 << 1;
    QTest::newRow("111 keeps its look") << 111 << "Picture/Demo/x.sgx" << 0 << 0;
    QTest::newRow("110, empty path") << 110 << "" << 0 << 3;
    QTest::newRow("113, empty path") << 113 << "" << 1 << 3;
}

void TestDataDisplayItem::pictureLoadRules()
{
    QFETCH(int, version);
    QFETCH(QString, path);
    QFETCH(int, storedLook);
    QFETCH(int, lookKind);
    ConversionContext context;
    context.mVersion = version;
    context.mSourceVersion = version;
    DataDisplayItem display;
    display.mDisplayKind = DataDisplayItem::AsciiDisplay;
    display.mLookKind = storedLook;
    fillAscii(display.mAscii);
    display.mAscii.picturePath = path;
    DataDisplayItem read;
    QVERIFY(loadsInStep(read, savedRecord(display)));
    QCOMPARE(read.mLookKind, lookKind);
    // The picture that cannot be found here is resolved; all three are equal.
    QCOMPARE(read.mNumeric.picturePath, read.mAscii.picturePath);
    QCOMPARE(read.mThird.picturePath, read.mAscii.picturePath);
    // Only an empty path is checked exactly, because a path that is not found is resolved on load.
    if (path.isEmpty())
        QCOMPARE(read.mAscii.picturePath, QString());
}

void TestDataDisplayItem::monitorAddressInText_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("result");
    // The address text replaces the last line of the saved text. With a trailing line break the
    // last line is empty, so LW12 lands after LW0; when not shown, the text is left as saved.
    QTest::newRow("two lines") << "Level\nLW0" << true << "Level\nLW12";
    QTest::newRow("ends with a line break") << "Level\nLW0\n" << true << "Level\nLW0\nLW12";
    QTest::newRow("one line") << "LW0" << true << "LW12";
    QTest::newRow("not shown") << "Level\nLW0" << false << "Level\nLW0";
}

void TestDataDisplayItem::monitorAddressInText()
{
    QFETCH(QString, saved);
    QFETCH(bool, shown);
    QFETCH(QString, result);
    DataDisplayItem display;
    auto *text = new QSimpleTextItem(QRectF(0, 0, 50, 20), QString());
    display.addToGroup(text);
    display.mText = text;
    display.mNumeric.showAddressInText = shown;
    display.mSavedText = saved;
    AddressRecord address;
    address.setDefault(true);
    address.mNumber = "12";
    address.mAddressText = "LW12";
    display.setDataAddresses({address});
    QCOMPARE(display.mSavedText, result);
    // The monitor text and number follow the address even when it is not shown in the text.
    QCOMPARE(display.mNumeric.monitorText, QString("LW12"));
    QCOMPARE(display.mNumeric.monitorAddress.mNumber, QString("12"));
    if (shown)
        QCOMPARE(text->text(), result);
}

void TestDataDisplayItem::refreshShowsTheSavedText()
{
    ConversionContext context;
    DataDisplayItem display;
    fillNumeric(display.mNumeric);
    display.mNumeric.state1Color = "9+9+9";
    auto *text = new QSimpleTextItem(QRectF(0, 0, 50, 20), QString("12.5"));
    display.addToGroup(text);
    display.mText = text;
    // Refreshing the current state leaves the shown text and z value 1 and marks nothing saved.
    // Selecting state 1 then empties the shown text, raises it to z 3 and keeps 12.5 in
    // mSavedText.
    display.refreshView(display.currentState(), 0);
    QCOMPARE(text->text(), QString("12.5"));
    QCOMPARE(text->zValue(), 1.0);
    QVERIFY(!display.mTextSaved);
    display.selectState(1, 0);
    QCOMPARE(text->text(), QString(""));
    QCOMPARE(text->zValue(), 3.0);
    QCOMPARE(display.mSavedText, QString("12.5"));
}

void TestDataDisplayItem::compileFillsTheGeometry()
{
    TemporaryCurrentFolder folder;
    // The compile folder is made inside the temporary current folder before compile runs.
    QVERIFY(QDir().mkpath("compile"));
    ConversionContext context;
    DataDisplayItem display;
    display.mDisplayKind = DataDisplayItem::AsciiDisplay;
    auto *text = new QSimpleTextItem(QRectF(0, 0, 40.9, 0.5), QString());
    text->setData(ItemNameKey, "mText");
    text->setPos(10.7, -3.7);
    display.addToGroup(text);
    display.compile(0, 0, 0);
    // Each value is kept twice. The x 10.7, y -3.7 and width 40.9 lose their fraction toward zero
    // (10, -3, 40), while the height 0.5 becomes 1.
    QCOMPARE(display.mAscii.geometry, (std::array<qint16, 8>{10, -3, 40, 1, 10, -3, 40, 1}));
    QFile table(DownloadFileNames::ControlPara);
    QVERIFY(table.open(QIODevice::ReadOnly));
    const QByteArray record = table.readAll();
    QCOMPARE(record.size(), 640);
    // The first byte is 16, the same as kindId gives for the ASCII kind; everything from byte 160
    // on is zero.
    QCOMPARE(int(record.at(0)), 16);
    QCOMPARE(record.mid(160), QByteArray(640 - 160, '\0'));
}

void TestDataDisplayItem::textAlignment_data()
{
    const int kept = Qt::AlignBottom | Qt::AlignRight; // what code 9 of the text box gave
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("flags");
    // 129, 132 and 130 are Qt::AlignVCenter with Qt::AlignLeft, Qt::AlignHCenter and
    // Qt::AlignRight. Every other code, including the out-of-range 10 and -1, leaves the
    // bottom-right flags set by code 9.
    QTest::newRow("4 middle left") << 4 << 129;
    QTest::newRow("5 centre") << 5 << 132;
    QTest::newRow("6 middle right") << 6 << 130;
    for (int code : {0, 1, 2, 3, 7, 8, 9, 10, -1})
        QTest::addRow("%d keeps the flags", code) << code << kept;
}

void TestDataDisplayItem::textAlignment()
{
    QFETCH(int, code);
    QFETCH(int, flags);
    DataDisplayItem display;
    display.setTextAlign(code); // no text child: nothing to align
    QCOMPARE(display.textAlignCode(), 0);

    auto *text = new QSimpleTextItem(QRectF(0, 0, 50, 20), QString("1"));
    text->setAlignment(9);
    display.addToGroup(text);
    display.mText = text;
    display.setTextAlign(code);
    // The code is stored even when it leaves the flags unchanged.
    QCOMPARE(display.textAlignCode(), code);
    QCOMPARE(text->mAlignFlags, flags);
}

QTEST_MAIN(TestDataDisplayItem)
#include "tst_datadisplayitem.moc"
