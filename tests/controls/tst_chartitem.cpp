// The chart: each type's record against bytes written out by hand, the rules
// that adapt it on reading and over the two saves of a conversion, its
// address lists, its look, and its download record.

#include "support/dialogtesting.h"
#include "support/handbytes.h"
#include "support/littlebytes.h"
#include "support/recordtesting.h"
#include "support/testitems.h"

#include "controls/alarm_trend/chartitem.h"
#include "controls/controlkinds.h"
#include "project/conversioncontext.h"
#include "project/downloadfilenames.h"
#include "screens/screenitemfactory.h"
#include "shapes/qlineitem.h"
#include "shapes/qrectitem.h"

#include <QtTest>

namespace {

// setDefault comes first, then the text and number are set to LW followed by number.
AddressRecord wordAddress(const QString &number)
{
    AddressRecord address;
    address.setDefault(true);
    address.mAddressText = QStringLiteral("LW") + number;
    address.mNumber = number;
    return address;
}

// The fields the rules of the target look at; every other field of the bar
// block has a value of its own so that a field out of place shows.
struct BarCase {
    // These defaults describe a bar that none of the reading rules change: constant range,
    // direction 1 and pattern 5.
    int rangeMode = 0;
    QString minText = QStringLiteral("10");
    QString maxText = QStringLiteral("500");
    int direction = 1;
    int pattern = 5;
};

// Every set field gets a value of its own. Fields that are not set keep their defaults, which
// barBytes writes between the set values.
void fillBar(ChartBarBlock &b, const BarCase &c)
{
    b.barInt1 = 101;
    b.barInt2 = 102;
    b.barMonitorText = QStringLiteral("LW5");
    b.barMonitorAddress = wordAddress("5");
    b.barSourceMaxAddress = wordAddress("3");
    b.barSourceMinAddress = wordAddress("4");
    b.barDataType = 5;
    b.barRangeMode = c.rangeMode;
    b.barDirection = c.direction;
    b.barColorText = QStringLiteral("255+0+0");
    b.barText1 = QStringLiteral("t1");
    b.barShort1 = -7;
    b.barFlag1 = true;
    b.barInt3 = 103;
    b.barShort2 = 8;
    b.barText2 = QStringLiteral("t2");
    b.barInt4 = 104;
    b.barScaleLength = 12.5;
    b.barShort3 = 9;
    b.barSourceMinText = c.minText;
    b.barSourceMaxText = c.maxText;
    b.barFlag3 = true;
    b.barReal1 = -1.5;
    b.barReal2 = 99.5;
    b.barFlag4 = true;
    b.barShort4 = 10;
    b.barFlag6 = true;
    b.barPattern = c.pattern;
    b.barFrontColorText = QStringLiteral("0+0+255");
    b.barText3 = QStringLiteral("t3");
    b.barShort5 = 11;
    b.barShort6 = 12;
    b.barPoint1 = QPoint(1, 2);
    b.barPoint2 = QPoint(3, -4);
    b.barInt5 = 105;
    b.barText4 = QStringLiteral("t4");
    b.barText5 = QStringLiteral("t5");
    b.barText6 = QStringLiteral("t6");
    b.barInt6 = 106;
    b.barInt7 = 107;
    b.barInt8 = 108;
    b.barInt9 = 109;
    b.barInt10 = 110;
    b.barInt11 = 111;
    b.barFlag8 = true;
    b.barInt12 = 112;
    b.barAlarmMode = 1;
    b.barText7 = QStringLiteral("t7");
    b.barText8 = QStringLiteral("t8");
    b.barText9 = QStringLiteral("t9");
    b.barText10 = QStringLiteral("t10");
    b.barAlarmMinAddress = wordAddress("1");
    b.barAlarmMaxAddress = wordAddress("2");
    b.barShort7 = 13;
    b.barFlag11 = true;
    b.barText11 = QStringLiteral("t11");
    b.barReal3 = 7.25;
}

// The bar block as the table lists it; the writer leaves out the two source
// range addresses, the reader reads them.
enum BarForm { WrittenBar, ReadBar };

HandBytes barBytes(const BarCase &c, BarForm form)
{
    HandBytes bytes;
    bytes.i32(101).i32(102).text("LW5").wordAddress("LW", "5");
    if (form == ReadBar)
        bytes.wordAddress("LW", "3").wordAddress("LW", "4");
    bytes.i16(5).i16(c.rangeMode).i32(c.direction).text("255+0+0").text("t1").i16(-7).flag(true).flag(false);
    bytes.i32(103).i16(8).text("t2").i32(104).f64(12.5).i16(9).text(c.minText).text(c.maxText);
    bytes.flag(true).f64(-1.5).f64(99.5).i32(0).flag(true).flag(false).i16(10).flag(true).i16(c.pattern);
    bytes.text("0+0+255").text("t3").flag(false).i16(11).i16(12).i32(1).i32(2).i32(3).i32(-4).i32(105);
    bytes.text("t4").text("t5").text("t6");
    // The six values 106 to 111 are barInt6 to barInt11.
    for (int value = 106; value <= 111; ++value)
        bytes.i32(value);
    bytes.flag(true).i32(112).flag(false).i16(1).text("t7").text("t8").text("t9").text("t10");
    bytes.wordAddress("LW", "1").wordAddress("LW", "2");
    bytes.i16(13).i16(360).i16(255).flag(true).flag(true).text("t11").f64(7.25);
    return bytes;
}

QByteArray chartRecord(int type, const QByteArray &block)
{
    // The control base comes first, then the chart type as an int, then that type's block.
    return HandBytes(newControlBase()).i32(type).raw(block).bytes();
}

void fillMeter(ChartMeterBlock &m, int pointerStyle)
{
    m.meterInt1 = 201;
    m.meterInt2 = 202;
    m.meterMonitorText = QStringLiteral("LW7");
    m.meterDataType = 3;
    m.meterShort1 = -3;
    m.meterRangeMode = 1;
    m.meterText1 = QStringLiteral("a");
    m.meterText2 = QStringLiteral("b");
    m.meterFlag1 = true;
    m.meterReal1 = 1.5;
    m.meterReal2 = 2.5;
    m.meterColorText1 = QStringLiteral("1+2+3");
    m.meterColorText2 = QStringLiteral("4+5+6");
    m.meterColorText3 = QStringLiteral("7+8+9");
    m.meterShort2 = 11;
    m.meterShort3 = 12;
    m.meterScaleLength = 33.25;
    m.meterFlag3 = true;
    m.meterPointerStyle = pointerStyle;
    m.meterShort4 = 14;
    m.meterShort5 = 15;
    m.meterShort6 = 16;
    m.meterShort7 = 17;
    m.meterShort8 = 18;
    m.meterFlag5 = true;
    m.meterAlarmMode = 1;
    m.meterText3 = QStringLiteral("c");
    m.meterText4 = QStringLiteral("d");
    m.meterText5 = QStringLiteral("e");
    m.meterText6 = QStringLiteral("f");
    m.meterAlarmMinAddress = wordAddress("1");
    m.meterAlarmMaxAddress = wordAddress("2");
    m.meterMonitorAddress = wordAddress("7");
    m.meterSourceMaxAddress = wordAddress("3");
    m.meterSourceMinAddress = wordAddress("4");
    m.meterFlag6 = true;
    m.meterInt3 = 209;
}

HandBytes meterBytes(int pointerStyle)
{
    HandBytes bytes;
    bytes.i32(201).i32(202).text("LW7").i16(3).i16(-3).i16(1).text("a").text("b").flag(true).f64(1.5).f64(2.5);
    bytes.flag(false).text("1+2+3").text("4+5+6").text("7+8+9").i16(11).i16(12).f64(33.25).flag(true).flag(false);
    // The pointer style can vary here. meterShort4 (14) right after it shows whether the rest is
    // read in step.
    bytes.i32(pointerStyle).i16(14).i16(15).i16(16).i16(17).i16(18).flag(true).i16(1);
    bytes.text("c").text("d").text("e").text("f");
    // The order is alarm min, alarm max, monitor, source max, source min. Unlike the bar, the
    // meter both writes and reads its source addresses.
    bytes.wordAddress("LW", "1").wordAddress("LW", "2").wordAddress("LW", "7").wordAddress("LW", "3");
    bytes.wordAddress("LW", "4").flag(true).i32(209);
    return bytes;
}

void fillDonut(ChartDonutBlock &d)
{
    d.donutInt1 = 301;
    d.donutMonitorText = QStringLiteral("LW9");
    d.donutDataType = 1;
    d.donutAlpha = 200;
    d.donutLineType = 2;
    d.donutLineWidth = 3;
    d.donutInt2 = 304;
    d.donutSpanAngle = 270;
    d.donutStartAngle = 45;
    d.donutLineColor = QColor(10, 20, 30);
    d.donutMonitorAddress = wordAddress("9");
    d.donutReal1 = 0.25;
    d.donutReal2 = 0.75;
    d.donutInt3 = 307;
}

HandBytes donutBytes()
{
    HandBytes bytes;
    bytes.i32(301).text("LW9").i16(1).i32(200).i32(2).i32(3).i32(304).i32(270).i32(45).rgbColor(10, 20, 30);
    return bytes.wordAddress("LW", "9").flag(false).f64(0.25).f64(0.75).i32(307);
}

// The warning expected when an address range mode is turned into constants 0 and 100.
const QString RangeRow =
    QStringLiteral("Lumetra 图表-柱状图：源范围类型没有地址模式，源范围最小值调整为0，最大值调整为100");
// The warning expected when a left or right bar's pattern is turned to solid.
const QString PatternRow =
    QStringLiteral("Lumetra 图表-柱状图：向左、向右方向只有透明、纯色两种图案，图案调整为纯色");

// A chart drawn over rect: its frame child gives it its bounds.
ChartItem *chartOver(const QRectF &rect, int type)
{
    // The caller owns the result; the tests hold it in a unique_ptr.
    auto *chart = new ChartItem;
    chart->mChartType = type;
    chart->addToGroup(new TestShape(rect));
    return chart;
}

QList<QGraphicsItem *> childrenNamed(const QGraphicsItem *parent, const QString &name)
{
    QList<QGraphicsItem *> named;
    for (QGraphicsItem *child : parent->childItems()) {
        if (child->data(ItemNameKey).toString() == name)
            named << child;
    }
    return named;
}

QByteArray rectRecord(QRectItem &rect)
{
    // Writes the rect as saveRectItem stores it, for use as a group child in a hand-built record.
    return written(rect, [](QDataStream *out, QRectItem *r) { saveRectItem(out, r); });
}

// The one download record compiled into the control table.
QByteArray compiledRecord(ChartItem &chart)
{
    // The table is not removed first, so with one compile in a fresh folder the file holds just
    // this record.
    chart.compile(0, 0, 0);
    QFile table(DownloadFileNames::ControlPara);
    if (!table.open(QIODevice::ReadOnly))
        return {};
    return table.readAll();
}

} // namespace

class TestChartItem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void barRecord();
    void meterRecord();
    void donutRecord_data();
    void donutRecord();
    void otherTypeEndsAfterItsType();
    void pointerStyles_data();
    void pointerStyles();
    void barRulesOverTwoSaves_data();
    void barRulesOverTwoSaves();
    void addressLists_data();
    void addressLists();
    void dataAddresses();
    void barPreviewByDirection_data();
    void barPreviewByDirection();
    void selectedStates();
    void barChartReadInAGroupGetsOnePreview();
    void compiledBar();
    void compiledMeter();
    void compiledDonut_data();
    void compiledDonut();
    void barMeasurement();
    void scaleLineLength();
};

void TestChartItem::initTestCase()
{
    registerChildItemKinds();
}

void TestChartItem::barRecord()
{
    ConversionContext context;
    context.mVersion = 113;
    // Range mode 1 and direction 3 with pattern 5 would trigger both rules at 114. At 113 neither
    // applies, so no messages are expected.
    const BarCase values{1, "10", "500", 3, 5};
    ChartItem chart;
    fillBar(chart.mBar, values);
    QCOMPARE(savedRecord(chart).toHex(), chartRecord(0, barBytes(values, WrittenBar)).toHex());

    ChartItem read;
    // The reader needs the two source addresses that the writer leaves out.
    QVERIFY(loadsInStep(read, chartRecord(0, barBytes(values, ReadBar))));
    QCOMPARE(read.mBar.barSourceMaxAddress.mAddressText, QString("LW3"));
    QCOMPARE(read.mBar.barSourceMinAddress.mAddressText, QString("LW4"));
    QCOMPARE(read.mBar.barPoint2, QPoint(3, -4));
    QCOMPARE(read.mBar.barReal3, 7.25);
    // Re-saving keeps the addresses that were read but does not write them.
    QCOMPARE(savedRecord(read).toHex(), chartRecord(0, barBytes(values, WrittenBar)).toHex());
    QVERIFY(context.messages().isEmpty());

    // Our own bar record is no input for the reader: it lacks two addresses.
    ChartItem misread;
    // The writer's form is two addresses short for the reader, so the read fails.
    QVERIFY(!loadsInStep(misread, chartRecord(0, barBytes(values, WrittenBar))));
}

void TestChartItem::meterRecord()
{
    ConversionContext context;
    context.mVersion = 114;
    ChartItem chart;
    chart.mChartType = ChartItem::Meter;
    fillMeter(chart.mMeter, 0);
    QCOMPARE(savedRecord(chart).toHex(), chartRecord(2, meterBytes(0)).toHex());
    ChartItem read;
    QVERIFY(loadsInStep(read, chartRecord(2, meterBytes(0))));
    QCOMPARE(read.mMeter.meterSourceMinAddress.mAddressText, QString("LW4"));
    QCOMPARE(read.mMeter.meterInt3, 209);
    QCOMPARE(savedRecord(read).toHex(), chartRecord(2, meterBytes(0)).toHex());
}

void TestChartItem::donutRecord_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("withBlock");
    // At 111 the donut record is its type alone, and reading it leaves the colour invalid and
    // donutInt3 at 0.
    QTest::newRow("111: the type alone") << 111 << false;
    QTest::newRow("112") << 112 << true;
}

void TestChartItem::donutRecord()
{
    QFETCH(int, version);
    QFETCH(bool, withBlock);
    ConversionContext context;
    context.mVersion = version;
    ChartItem chart;
    chart.mChartType = ChartItem::DonutChart;
    fillDonut(chart.mDonut);
    const QByteArray expected = chartRecord(3, withBlock ? donutBytes().bytes() : QByteArray());
    QCOMPARE(savedRecord(chart).toHex(), expected.toHex());
    ChartItem read;
    QVERIFY(loadsInStep(read, expected));
    QCOMPARE(read.mDonut.donutLineColor, withBlock ? QColor(10, 20, 30) : QColor());
    QCOMPARE(read.mDonut.donutInt3, withBlock ? 307 : 0);
}

void TestChartItem::otherTypeEndsAfterItsType()
{
    ConversionContext context;
    context.mVersion = 114;
    ChartItem chart;
    // Type 1 has no block, so the bar fields set here are not written.
    chart.mChartType = 1;
    fillBar(chart.mBar, BarCase());
    QCOMPARE(savedRecord(chart).toHex(), chartRecord(1, QByteArray()).toHex());
    ChartItem read;
    QVERIFY(loadsInStep(read, chartRecord(1, QByteArray())));
}

void TestChartItem::pointerStyles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("styleAfter");
    QTest::addColumn<QString>("row");
    // Styles 0 and 1 are kept. Any other style becomes 0 with one warning, which names diamond for
    // 2 and triangle for 3 and names no shape for other styles.
    QTest::newRow("thin line") << 0 << 0 << QString();
    QTest::newRow("1 stays") << 1 << 1 << QString();
    QTest::newRow("diamond") << 2 << 0 << QString("Lumetra 图表-仪表：菱形指针，转换为细直线指针");
    QTest::newRow("triangle") << 3 << 0 << QString("Lumetra 图表-仪表：三角形指针，转换为细直线指针");
    QTest::newRow("unnamed") << 7 << 0 << QString("Lumetra 图表-仪表：指针，转换为细直线指针");
}

// Read at every version; what follows the style is read in step.
void TestChartItem::pointerStyles()
{
    QFETCH(int, style);
    QFETCH(int, styleAfter);
    QFETCH(QString, row);
    ConversionContext context;
    // Version 100 shows that the conversion is not tied to a version.
    context.mVersion = 100;
    ChartItem read;
    QVERIFY(loadsInStep(read, chartRecord(2, meterBytes(style))));
    QCOMPARE(read.mMeter.meterPointerStyle, styleAfter);
    // Short 14 read after the style shows that the record stayed in step.
    QCOMPARE(read.mMeter.meterShort4, qint16(14));
    const QList<MessageRow> rows = row.isEmpty() ? QList<MessageRow>() : QList<MessageRow>{{row, MessageWarning}};
    QCOMPARE(context.messages(), rows);
}

void TestChartItem::barRulesOverTwoSaves_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("rangeMode");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("patternAfter");
    QTest::addColumn<QStringList>("rows");
    // Direction 3 is left, 4 right and 1 up. Only left and right turn patterns other than 0 and 1
    // into 1. At 113 neither rule applies.
    QTest::newRow("address range") << 114 << 1 << 1 << 5 << 5 << QStringList{RangeRow};
    QTest::newRow("left, pattern 5") << 114 << 0 << 3 << 5 << 1 << QStringList{PatternRow};
    QTest::newRow("right, pattern 2") << 114 << 0 << 4 << 2 << 1 << QStringList{PatternRow};
    QTest::newRow("left, transparent") << 114 << 0 << 3 << 0 << 0 << QStringList();
    QTest::newRow("right, solid") << 114 << 0 << 4 << 1 << 1 << QStringList();
    QTest::newRow("up, pattern 5") << 114 << 0 << 1 << 5 << 5 << QStringList();
    QTest::newRow("both") << 114 << 1 << 3 << 5 << 1 << QStringList{RangeRow, PatternRow};
    QTest::newRow("both at 113") << 113 << 1 << 3 << 5 << 5 << QStringList();
}

// The first save writes what was read and reports; the second writes the
// changed fields and reports nothing more.
void TestChartItem::barRulesOverTwoSaves()
{
    QFETCH(int, version);
    QFETCH(int, rangeMode);
    QFETCH(int, direction);
    QFETCH(int, pattern);
    QFETCH(int, patternAfter);
    QFETCH(QStringList, rows);
    ConversionContext context;
    context.mVersion = version;
    const BarCase before{rangeMode, "10", "500", direction, pattern};
    // The range rule applies above 113 in address mode 1. It sets mode 0, min text "0" and max
    // text "100".
    const bool rangeConverted = version > 113 && rangeMode == 1;
    const BarCase after = rangeConverted ? BarCase{0, "0", "100", direction, patternAfter}
                                         : BarCase{rangeMode, "10", "500", direction, patternAfter};
    ChartItem chart;
    fillBar(chart.mBar, before);
    // The first save writes the fields as read while recording the changes, so only the second
    // save writes them. The warnings are expected once, not once per save.
    QCOMPARE(savedRecord(chart).toHex(), chartRecord(0, barBytes(before, WrittenBar)).toHex());
    QCOMPARE(savedRecord(chart).toHex(), chartRecord(0, barBytes(after, WrittenBar)).toHex());
    QList<MessageRow> expectedRows;
    for (const QString &row : rows)
        expectedRows << MessageRow(row, MessageWarning);
    QCOMPARE(context.messages(), expectedRows);
}

void TestChartItem::addressLists_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("rangeMode");
    QTest::addColumn<int>("alarmMode");
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("labels");
    const QString monitor = "图表监控字地址1";
    const QStringList source = {"图表源范围最小值地址1", "图表源范围最大值地址1"};
    const QStringList alarm = {"图表报警最小值地址1", "图表报警最大值地址1"};
    const QString permission = "图表-触控权限控制地址0";
    // The monitor address comes first, then the source min and max only in range mode 1, then the
    // alarm min and max only in alarm mode 1, then the permission address last. The donut has a
    // monitor at 112 but not at 111.
    QTest::newRow("bar, constant range") << 0 << 0 << 0 << 114 << QStringList{monitor, permission};
    QTest::newRow("bar, both modes") << 0 << 1 << 1 << 114 << (QStringList{monitor} + source + alarm + QStringList{permission});
    QTest::newRow("meter, address range") << 2 << 1 << 0 << 114 << (QStringList{monitor} + source + QStringList{permission});
    QTest::newRow("meter, alarm") << 2 << 0 << 1 << 114 << (QStringList{monitor} + alarm + QStringList{permission});
    QTest::newRow("donut at 112") << 3 << 1 << 1 << 112 << QStringList{monitor, permission};
    QTest::newRow("donut at 111") << 3 << 1 << 1 << 111 << QStringList{permission};
}

void TestChartItem::addressLists()
{
    QFETCH(int, type);
    QFETCH(int, rangeMode);
    QFETCH(int, alarmMode);
    QFETCH(int, version);
    QFETCH(QStringList, labels);
    ConversionContext context;
    context.mVersion = version;
    ChartItem chart;
    chart.mChartType = type;
    chart.mBar.barRangeMode = rangeMode;
    chart.mBar.barAlarmMode = alarmMode;
    chart.mMeter.meterRangeMode = rangeMode;
    chart.mMeter.meterAlarmMode = alarmMode;
    // Touch permission is enabled in mode 0, so the permission address is listed.
    chart.mPermissions.touchEnabled = true;
    chart.mPermissions.touchMode = 0;
    QCOMPARE(addressLabels(chart.addressList()), labels);
    // addressList also stores its result in mAddressList.
    QCOMPARE(chart.mAddressList.size(), labels.size());
}

void TestChartItem::dataAddresses()
{
    ChartItem chart;
    chart.mChartType = ChartItem::Meter;
    // For a meter the first address becomes the monitor text. The bar's monitor keeps its default.
    chart.setDataAddresses({wordAddress("12")});
    QCOMPARE(chart.mMeter.meterMonitorText, QString("LW12"));
    QCOMPARE(chart.dataAddresses(), QList<AddressRecord>{wordAddress("12")});
    QCOMPARE(chart.mBar.barMonitorAddress.mAddressText, QString("LB0"));
    // An empty list leaves the monitor unchanged.
    chart.setDataAddresses({});
    QCOMPARE(chart.mMeter.meterMonitorText, QString("LW12"));
    chart.mChartType = 1;
    // Type 1 has no data addresses.
    QVERIFY(chart.dataAddresses().isEmpty());
}

void TestChartItem::barPreviewByDirection_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QRectF>("preview");
    // For the 100 x 40 frame: direction 3 gives the right half, 4 the left half, 6 the top half
    // and 0 the bottom half.
    QTest::newRow("left") << 3 << QRectF(50, 0, 50, 40);
    QTest::newRow("right") << 4 << QRectF(0, 0, 50, 40);
    QTest::newRow("down") << 6 << QRectF(0, 0, 100, 20);
    QTest::newRow("up") << 0 << QRectF(0, 20, 100, 20);
}

void TestChartItem::barPreviewByDirection()
{
    QFETCH(int, direction);
    QFETCH(QRectF, preview);
    std::unique_ptr<ChartItem> chart(chartOver(QRectF(0, 0, 100, 40), ChartItem::BarChart));
    chart->mBar.barDirection = direction;
    chart->mBar.barColorText = QStringLiteral("0+128+0");
    chart->mBar.barFrontColorText = QStringLiteral("0+0+255");
    chart->mBar.barPattern = 1;
    // Refreshing twice must still leave a single preview.
    chart->refreshView(-1, 0);
    chart->refreshView(-1, 0);
    const QList<QGraphicsItem *> previews = childrenNamed(chart.get(), "mShowRect");
    QCOMPARE(previews.size(), 1);
    auto *rect = dynamic_cast<QRectItem *>(previews.first());
    QVERIFY(rect);
    QCOMPARE(rect->mapRectToScene(rect->rect()), preview);
    // The preview sits above the other children at z 2. It takes its colours from the "r+g+b"
    // texts, uses the bar pattern and cannot be selected or moved.
    QCOMPARE(rect->zValue(), 2.0);
    QCOMPARE(rect->mBackColor, QColor(0, 128, 0));
    QCOMPARE(rect->mFrontColor, QColor(0, 0, 255));
    QCOMPARE(rect->pattern(), 1);
    QCOMPARE(rect->lineType(), 0);
    QVERIFY(!(rect->flags() & (QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable)));
}

void TestChartItem::selectedStates()
{
    std::unique_ptr<ChartItem> bar(chartOver(QRectF(0, 0, 100, 40), ChartItem::BarChart));
    // State 1 adds one preview over the whole frame, state 2 keeps a single preview and state 0
    // removes it.
    bar->selectState(1, 0);
    QCOMPARE(childrenNamed(bar.get(), "mShowRect").size(), 1);
    QCOMPARE(childrenNamed(bar.get(), "mShowRect").first()->sceneBoundingRect(), QRectF(0, 0, 100, 40));
    bar->selectState(2, 0);
    QCOMPARE(childrenNamed(bar.get(), "mShowRect").size(), 1);
    bar->selectState(0, 0);
    QVERIFY(childrenNamed(bar.get(), "mShowRect").isEmpty());

    // Pointers sit inside the meter's groups; a direct child is not one.
    std::unique_ptr<ChartItem> meter(chartOver(QRectF(0, 0, 100, 100), ChartItem::Meter));
    auto *dial = new QItemGroup;
    auto *pointer = new TestShape(QRectF(40, 40, 20, 2));
    pointer->setData(ItemNameKey, QStringLiteral("mPointerLine"));
    auto *other = new TestShape(QRectF(0, 0, 5, 5));
    dial->addToGroup(pointer);
    dial->addToGroup(other);
    meter->addToGroup(dial);
    auto *direct = new TestShape(QRectF(0, 0, 5, 5));
    direct->setData(ItemNameKey, QStringLiteral("Pointer"));
    meter->addToGroup(direct);
    // State 0 hides the "mPointerLine" inside the dial group but leaves the sibling and the direct
    // child visible. State 2 keeps the pointer hidden, and refreshView(1, 0) shows it.
    meter->selectState(0, 0);
    QVERIFY(!pointer->isVisible());
    QVERIFY(other->isVisible() && direct->isVisible());
    meter->selectState(2, 0);
    QVERIFY(!pointer->isVisible());
    meter->refreshView(1, 0);
    QVERIFY(pointer->isVisible());

    std::unique_ptr<ChartItem> donut(chartOver(QRectF(0, 0, 10, 10), ChartItem::DonutChart));
    // State 0 hides a donut unless donutFullRing is set.
    donut->selectState(0, 0);
    QVERIFY(!donut->isVisible());
    donut->selectState(2, 0);
    QVERIFY(donut->isVisible());
    donut->mDonut.donutFullRing = true;
    donut->selectState(0, 0);
    QVERIFY(donut->isVisible());
}

// A chart read inside a group is refreshed by the group and gets a fresh
// preview in place of the stored one; directly on a screen it keeps the one
// its record stored.
void TestChartItem::barChartReadInAGroupGetsOnePreview()
{
    ConversionContext context;
    context.mVersion = 114;
    QRectItem stored(QRectF(0, 0, 100, 40), nullptr);
    stored.setName(QStringLiteral("mShowRect"));
    BarCase values;
    // Direction 6 makes a fresh preview cover the top half, 100 x 20, which is unlike the stored
    // one's full 100 x 40.
    values.direction = 6;
    const QByteArray controlPart = newControlBase().bytes().mid(16);
    // One child, the stored rect, is followed by the group trailer, the control part, chart type 0
    // and the bar block in the reader's form.
    const QByteArray chart = HandBytes()
                                 .i32(1).i32(QRectItem::Type).raw(rectRecord(stored)).i32(0).text("").i32(0)
                                 .raw(controlPart).i32(0).raw(barBytes(values, ReadBar));
    // A plain group holding the chart under id 11.
    const QByteArray group = HandBytes().i32(1).i32(11).raw(chart).i32(0).text("").i32(0);

    QItemGroup plain;
    QVERIFY(readInStep(plain, group, [](QDataStream *in, QItemGroup *g) { g->loadData(in); }));
    ScreenItemFactory::Row row;
    QVERIFY(ScreenItemFactory::rowForId(GroupType, &row));
    ScreenItemFactory::refreshBeforeAdding(&plain, row);
    QCOMPARE(plain.childItems().size(), 1);
    auto *inGroup = dynamic_cast<ChartItem *>(plain.childItems().first());
    QVERIFY(inGroup);
    const QList<QGraphicsItem *> previews = childrenNamed(inGroup, "mShowRect");
    QCOMPARE(previews.size(), 1);
    // The stored preview is replaced rather than joined by a second one.
    QCOMPARE(previews.first()->sceneBoundingRect(), QRectF(0, 0, 100, 20));

    ChartItem alone;
    QVERIFY(loadsInStep(alone, chart));
    QVERIFY(ScreenItemFactory::rowForId(11, &row));
    ScreenItemFactory::refreshBeforeAdding(&alone, row);
    ScreenItemFactory::refreshAfterAdding(&alone, row);
    QCOMPARE(childrenNamed(&alone, "mShowRect").size(), 1);
    // Read alone, the chart keeps the stored preview's bounds even after both refreshes.
    QCOMPARE(childrenNamed(&alone, "mShowRect").first()->sceneBoundingRect(), stored.sceneBoundingRect());
}

void TestChartItem::compiledBar()
{
    TemporaryCurrentFolder folder;
    QVERIFY(QDir().mkpath("compile"));
    ConversionContext context;
    context.mVersion = 114;
    std::unique_ptr<ChartItem> chart(chartOver(QRectF(0, 0, 100, 40), ChartItem::BarChart));
    // Direction 0x12345 compiles as 0x2345 because it is written as a 16-bit value.
    fillBar(chart->mBar, BarCase{1, "10", "500", 0x12345, 1});
    const QByteArray record = compiledRecord(*chart);
    QCOMPARE(record.size(), 640);
    QCOMPARE(int(record.at(0)), 11);
    const QByteArray body = LittleBytes()
                                .i32(0)
                                .u8(1).u8(0).i16(5).i16(1).i16(0x2345)
                                .f64(7.25).f64(-1.5).f64(99.5)
                                .compiledAddress(0, 'W', 0, 5)
                                .compiledAddress(0, 'W', 0, 3)
                                .compiledAddress(0, 'W', 0, 4)
                                .zeros(640 - 304);
    QCOMPARE(record.mid(160).toHex(), body.toHex());
    // In address range mode with data type 5 the compile gives all three addresses length 2.
    for (const AddressRecord *address :
         {&chart->mBar.barMonitorAddress, &chart->mBar.barSourceMaxAddress, &chart->mBar.barSourceMinAddress})
        QCOMPARE(address->mLength, 2);

    // In constant range mode only the monitored address takes the length.
    ChartItem constant;
    fillBar(constant.mBar, BarCase{0, "10", "500", 1, 1});
    // With data type 4 the monitor gets length 1, with type 6 length 2, and the source max address
    // keeps length 1.
    constant.mBar.barDataType = 4;
    compiledRecord(constant);
    QCOMPARE(constant.mBar.barMonitorAddress.mLength, 1);
    constant.mBar.barDataType = 6;
    compiledRecord(constant);
    QCOMPARE(constant.mBar.barMonitorAddress.mLength, 2);
    QCOMPARE(constant.mBar.barSourceMaxAddress.mLength, 1);
}

void TestChartItem::compiledMeter()
{
    TemporaryCurrentFolder folder;
    QVERIFY(QDir().mkpath("compile"));
    ConversionContext context;
    context.mVersion = 114;
    std::unique_ptr<ChartItem> chart(chartOver(QRectF(0, 0, 100, 100), ChartItem::Meter));
    fillMeter(chart->mMeter, 0);
    auto *circle = new TestShape(QRectF(10, 20, 80, 80));
    // The circle's name only contains "mMeterCircle" rather than equalling it.
    circle->setData(ItemNameKey, QStringLiteral("the mMeterCircle"));
    chart->addToGroup(circle);
    const QByteArray body = LittleBytes()
                                .i32(2)
                                .i16(3).zeros(2).i32(202)
                                .u32(0x030201).u32(0x060504).u32(0x090807)
                                .i32(0).i32(209).f64(1.5).f64(2.5)
                                .f64(40).f64(50).f64(60)
                                .compiledAddress(0, 'W', 0, 7)
                                .zeros(640 - 268);
    QCOMPARE(compiledRecord(*chart).mid(160).toHex(), body.toHex());
    QCOMPARE(chart->mMeter.meterMonitorAddress.mLength, 2);
    QCOMPARE(chart->mMeter.meterChartRect, (ChartRect{0, 0, 100, 100}));
}

void TestChartItem::compiledDonut_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("110: the type alone") << 110;
    QTest::newRow("111") << 111;
}

void TestChartItem::compiledDonut()
{
    QFETCH(int, version);
    TemporaryCurrentFolder folder;
    QVERIFY(QDir().mkpath("compile"));
    ConversionContext context;
    context.mVersion = version;
    // Without a ring child the circle is the chart's own rect.
    std::unique_ptr<ChartItem> chart(chartOver(QRectF(10, 10, 60, 40), ChartItem::DonutChart));
    fillDonut(chart->mDonut);
    LittleBytes body;
    body.i32(3);
    // The block is compiled above 110, whereas the saved donut record carries it only above 111.
    if (version > 110) {
        body.i16(1).zeros(2).u32(0x1e140a).zeros(4).i32(3).i32(307).i32(270).i32(200).i32(45).i32(0);
        // 30, 40 and 30 agree with half the 60 width and the centre (10 + 30, 10 + 20). The line
        // colour (10, 20, 30) is packed above as 0x1e140a.
        body.f64(0.25).f64(0.75).f64(30).f64(40).f64(30).compiledAddress(0, 'W', 0, 9);
    }
    body.zeros(640 - 160 - body.bytes().size());
    QCOMPARE(compiledRecord(*chart).mid(160).toHex(), body.bytes().toHex());
}

// What the compile measures from the children lands in the record fields a
// later save writes.
void TestChartItem::barMeasurement()
{
    TemporaryCurrentFolder folder;
    QVERIFY(QDir().mkpath("compile"));
    ConversionContext context;
    std::unique_ptr<ChartItem> chart(chartOver(QRectF(0, 0, 100, 40), ChartItem::BarChart));
    chart->mBar.barStyle = 3;
    auto *scale = new TestShape(QRectF(0.4, 1.6, 10.5, 30));
    scale->setData(ItemNameKey, QStringLiteral("ScaleItem"));
    auto *histogram = new TestShape(QRectF(20, 2, 60, 36));
    histogram->setData(ItemNameKey, QStringLiteral("HistogramItem"));
    chart->addToGroup(scale);
    chart->addToGroup(histogram);
    compiledRecord(*chart);
    QCOMPARE(chart->mBar.barChartRect, (ChartRect{0, 0, 100, 40}));
    // The scale rect (0.4, 1.6, 10.5, 30) is rounded to (0, 2, 11, 30).
    QCOMPARE(chart->mBar.barScaleRect, (ChartRect{0, 2, 11, 30}));
    QCOMPARE(chart->mBar.barFrameRect, (ChartRect{20, 2, 60, 36}));
    QCOMPARE(chart->mBar.barInt4, 4);
}

namespace {

QLineItem *scaleLine(double width, double height)
{
    // A line from the origin to (width, height). Its bounding diagonal is 10 for (6, 8) and 50 for
    // (30, 40).
    QPainterPath path(QPointF(0, 0));
    path.lineTo(width, height);
    auto *line = new QLineItem(path, nullptr);
    line->setName(QStringLiteral("MainLineScale"));
    return line;
}

double diagonalOf(const QGraphicsItem *item)
{
    const QRectF r = item->boundingRect();
    return std::sqrt(r.width() * r.width() + r.height() * r.height());
}

} // namespace

// A bar chart takes its scale line from its direct children before those
// inside its groups; a meter looks only inside its groups.
void TestChartItem::scaleLineLength()
{
    TemporaryCurrentFolder folder;
    QVERIFY(QDir().mkpath("compile"));
    ConversionContext context;
    for (int type : {int(ChartItem::BarChart), int(ChartItem::Meter)}) {
        std::unique_ptr<ChartItem> chart(chartOver(QRectF(0, 0, 100, 40), type));
        auto *scale = new QItemGroup;
        QLineItem *nested = scaleLine(6, 8);
        scale->addToGroup(nested);
        chart->addToGroup(scale);
        QLineItem *direct = scaleLine(30, 40);
        chart->addToGroup(direct);
        compiledRecord(*chart);
        if (type == ChartItem::BarChart)
            QCOMPARE(chart->mBar.barScaleLength, diagonalOf(direct));
        else
            QCOMPARE(chart->mMeter.meterScaleLength, diagonalOf(nested));
        // The two lengths differ, so the line that was picked can be told apart.
        QVERIFY(diagonalOf(direct) > diagonalOf(nested));
    }
    // Only inside a group: that one.
    std::unique_ptr<ChartItem> chart(chartOver(QRectF(0, 0, 100, 40), ChartItem::BarChart));
    auto *scale = new QItemGroup;
    QLineItem *nested = scaleLine(6, 8);
    scale->addToGroup(nested);
    chart->addToGroup(scale);
    compiledRecord(*chart);
    QCOMPARE(chart->mBar.barScaleLength, diagonalOf(nested));
}

QTEST_MAIN(TestChartItem)
#include "tst_chartitem.moc"
