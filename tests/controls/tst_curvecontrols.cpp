// The X-Y curve, the data group and the historical trend chart, which the
// target lacks: their records against bytes written out by hand, read in
// step inside a group; their channel counts; the pen lines they show; the
// scale texts of the historical trend chart; and the download records of the
// X-Y curve and the data group.

#include "support/dialogtesting.h"
#include "support/handbytes.h"
#include "support/littlebytes.h"
#include "support/recordtesting.h"
#include "support/testitems.h"

#include "controls/alarm_trend/qhistrendattr.h"
#include "controls/alarm_trend/qtrenddatagroupattr.h"
#include "controls/alarm_trend/xytrend.h"
#include "project/conversioncontext.h"
#include "project/downloadfilenames.h"
#include "shapes/qsimpletextitem.h"

#include <QtTest>

#include <memory>

namespace {

// Writes one channel the way a saved record holds it: a colour with only red set, the line width,
// then the maximum and minimum. Both limits come from red, so red 10 gives 110 and -10.
// trendChannel must build the same values so that saved and hand-written records compare equal.
HandBytes &channel(HandBytes &bytes, int red, int width)
{
    return bytes.rgbColor(red, 0, 0).i32(width).f64(100.0 + red).f64(-red);
}

// Adds the channel name "c" plus the red value, so red 20 is named "c20". This is the form
// historyRecord uses and historyChannel builds.
HandBytes &namedChannel(HandBytes &bytes, int red, int width)
{
    return channel(bytes, red, width).text(QStringLiteral("c%1").arg(red));
}

// The in-memory twin of channel(): the same red, width and limits. A change to either one must be
// made in both.
TrendChannel trendChannel(int red, int width)
{
    TrendChannel c;
    c.color = QColor(red, 0, 0);
    c.lineWidth = width;
    c.maxValue = 100.0 + red;
    c.minValue = -red;
    return c;
}

// The twin of namedChannel(), including the "c<red>" name, for the history trend's channel list.
HistoryTrendChannel historyChannel(int red, int width)
{
    HistoryTrendChannel c;
    c.color = QColor(red, 0, 0);
    c.lineWidth = width;
    c.maxValue = 100.0 + red;
    c.minValue = -red;
    c.name = QStringLiteral("c%1").arg(red);
    return c;
}

// The x axis, then (full form) the five further values, then the y axis
// (with address: its extra value and address), of a default scale.
HandBytes &scale(HandBytes &bytes, TrendScaleAttr::Form form)
{
    // Both axes share this head and tail. The form only decides what goes between the x tail and
    // the y head, and between the y head and the y tail.
    auto axisHead = [&bytes] { bytes.flag(true).flag(true).rgbColor(0, 0, 0).rgbColor(0, 128, 0).i16(4).i16(2).flag(true).i16(16); };
    auto axisTail = [&bytes] { bytes.f64(0).f64(1000).i16(4).i16(0); };
    axisHead();
    axisTail();
    if (form == TrendScaleAttr::FullForm)
        bytes.flag(true).i16(0).i16(1).i16(0).i16(0);
    axisHead();
    if (form == TrendScaleAttr::FormWithAddress)
        bytes.i16(0).defaultAddress();
    axisTail();
    return bytes;
}

// Channels held: red 10, 20, … with widths 1, 2, …
QByteArray xyRecord(int count, int channels)
{
    // The stated count is written on its own and is not tied to the number of channels written
    // after it, so a test can make the two disagree. The constants are the ones newXy gives its
    // control; records checks that newXy(2) saves as xyRecord(2, 2).
    HandBytes bytes = newControlBase();
    bytes.flag(true).i32(count).i32(5).defaultAddress().address("LW", "0", 0, 1).defaultAddress().i32(7).i32(60);
    bytes.flag(true).flag(false).rgbColor(240, 240, 240).rgbColor(192, 192, 192).rgbColor(255, 255, 0);
    // Channel i has red 10·(i+1) and width i+1, matching the loops in newXy and newDataGroup.
    for (int i = 0; i < channels; ++i)
        channel(bytes, 10 * (i + 1), i + 1);
    return scale(bytes, TrendScaleAttr::ShortForm).bytes();
}

QByteArray dataGroupRecord(int count, int channels)
{
    HandBytes bytes = newControlBase();
    // Here the stated count comes after the 9 that newDataGroup sets as mValue1. This record ends
    // with the scale form that carries a y-axis address.
    bytes.flag(true).i32(9).i32(count).i32(2).defaultAddress().address("LW", "0", 0, 1).address("LW", "0", 0, 1);
    bytes.i32(60).flag(false).flag(true).rgbColor(240, 240, 240).rgbColor(0, 0, 255).rgbColor(0, 0, 255);
    for (int i = 0; i < channels; ++i)
        channel(bytes, 10 * (i + 1), i + 1);
    return scale(bytes, TrendScaleAttr::FormWithAddress).bytes();
}

// firstCount and count are two separate counts. historyKeepsTheSecondCount shows that reading
// follows the second one and that saving writes that second value into both places.
QByteArray historyRecord(int version, int firstCount, int count, int channels)
{
    HandBytes bytes = newControlBase();
    bytes.rgbColor(240, 240, 240).rgbColor(192, 192, 192).text("历史");
    // Records of version 108 and below lack this value. records checks that a control read from
    // them ends up with mValue1 1, and that one read from a later version gets the 3 written here.
    if (version > 108)
        bytes.i32(3);
    bytes.i32(firstCount).i32(count);
    for (int i = 0; i < channels; ++i)
        namedChannel(bytes, 10 * (i + 1), i + 1);
    return scale(bytes, TrendScaleAttr::FullForm).bytes();
}

// Sets the fields to the values xyRecord writes and fills in the same channel series. The stated
// count and the channel list agree unless a test changes one of them.
std::unique_ptr<XYtrend> newXy(int channels)
{
    auto xy = std::make_unique<XYtrend>();
    xy->mFlag1 = true;
    xy->mChannelCount = channels;
    xy->mDataType = 5;
    xy->mValue1 = 7;
    xy->mFlag3 = false;
    for (int i = 0; i < channels; ++i)
        xy->mChannels << trendChannel(10 * (i + 1), i + 1);
    return xy;
}

// The data group counterpart of newXy, matching dataGroupRecord's constants and its channel
// series.
std::unique_ptr<QTrendDataGroupAttr> newDataGroup(int channels)
{
    auto group = std::make_unique<QTrendDataGroupAttr>();
    group->mFlag1 = true;
    group->mValue1 = 9;
    group->mChannelCount = channels;
    group->mFlag2 = false;
    for (int i = 0; i < channels; ++i)
        group->mChannels << trendChannel(10 * (i + 1), i + 1);
    return group;
}

// The history counterpart. Its text and mValue1 3 match historyRecord for versions above 108.
std::unique_ptr<QHistrendAttr> newHistory(int channels)
{
    auto history = std::make_unique<QHistrendAttr>();
    history->mText = QStringLiteral("历史");
    history->mValue1 = 3;
    history->mChannelCount = channels;
    for (int i = 0; i < channels; ++i)
        history->mChannels << historyChannel(10 * (i + 1), i + 1);
    return history;
}

// A control's record inside a group, between two shapes.
QByteArray inGroup(int kind, const QByteArray &record)
{
    // Each shape is a 5×5 rectangle at x 1 or 2 with its own id. The id of the shape after the
    // control shows whether reading the control used exactly its own bytes.
    auto shape = [](double x, int id) { return HandBytes().f64(x).f64(0).f64(5).f64(5).i32(id); };
    // The group record states three children and writes each one as its kind followed by its
    // bytes. The values after the last child close the group record.
    return HandBytes()
        .i32(3)
        .i32(TestShape::Type).raw(shape(1, 21))
        .i32(kind).raw(record)
        .i32(TestShape::Type).raw(shape(2, 22))
        .i32(0).text("").i32(5);
}

// compile writes the control's download record to the ControlPara file. Tests that use it first
// make a "compile" folder inside a temporary current folder. If the file cannot be opened the
// result is empty, so the size checks that follow then fail.
QByteArray compiledRecord(QItemGroup &control)
{
    control.compile(0, 0, 0);
    QFile table(DownloadFileNames::ControlPara);
    if (!table.open(QIODevice::ReadOnly))
        return {};
    return table.readAll();
}

// One compiled channel entry takes 24 bytes: the colour as a u32 with red in the low byte, the
// width in one byte, three bytes of padding, then the maximum and minimum.
LittleBytes &channelEntry(LittleBytes &bytes, int red, int width)
{
    return bytes.u32(quint32(red)).u8(width).zeros(3).f64(100.0 + red).f64(-red);
}

} // namespace

// QtTest runs the private slots in the order they are declared, after initTestCase.
class TestCurveControls : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void records_data();
    void records();
    void historyKeepsTheSecondCount();
    void channelCounts_data();
    void channelCounts();
    void missingChannelsAreWrittenAsDefaults();
    void penLines_data();
    void penLines();
    void scaleLabelText_data();
    void scaleLabelText();
    void placeScaleText();
    void xyBody();
    void channelEntriesStopAtEight_data();
    void channelEntriesStopAtEight();
    void dataGroupBody();
    void dataGroupDivisionsAsColor_data();
    void dataGroupDivisionsAsColor();
    void addressLengths_data();
    void addressLengths();
    void addressLists();
};

void TestCurveControls::initTestCase()
{
    // Registers the test shape kinds, which readInStep and createGroupChild need to turn kind
    // numbers in group records into children.
    registerTestKinds();
}

void TestCurveControls::records_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("x-y curve") << 40 << 114 << xyRecord(2, 2);
    QTest::newRow("data group") << 14 << 114 << dataGroupRecord(3, 3);
    // Versions 108 and 109 fall on either side of the value that historyRecord writes only above
    // 108.
    QTest::newRow("history trend at 108") << 47 << 108 << historyRecord(108, 2, 2, 2);
    QTest::newRow("history trend at 109") << 47 << 109 << historyRecord(109, 2, 2, 2);
}

// Each row is checked twice. The control built in code must save the hand-written bytes, and the
// same bytes read inside a group must rebuild an equal control. Comparing in hex shows which byte
// differs when a check fails.
void TestCurveControls::records()
{
    QFETCH(int, kind);
    QFETCH(int, version);
    QFETCH(QByteArray, record);
    ConversionContext context;
    context.mVersion = version;
    std::unique_ptr<QItemGroup> control;
    if (kind == 40)
        control = newXy(2);
    else if (kind == 14)
        control = newDataGroup(3);
    else
        control = newHistory(2);
    QCOMPARE(savedRecord(*control).toHex(), record.toHex());

    QItemGroup group;
    QVERIFY(readInStep(group, inGroup(kind, record), [](QDataStream *in, QItemGroup *g) { g->loadData(in); }));
    const QList<QGraphicsItem *> children = group.childItems();
    QCOMPARE(children.size(), 3);
    // If the control read too few or too many bytes, the shape after it would be read out of step
    // and lose the id 22.
    QCOMPARE(static_cast<TestShape *>(children.at(2))->mItemId, 22);
    auto *read = dynamic_cast<QItemGroup *>(children.at(1));
    QVERIFY(read);
    QCOMPARE(read->kindId(), kind);
    // Saving the control that was read must give back the bytes it was read from.
    QCOMPARE(savedRecord(*read).toHex(), record.toHex());
    if (auto *history = dynamic_cast<QHistrendAttr *>(read))
        QCOMPARE(history->mValue1, version > 108 ? 3 : 1);
}

void TestCurveControls::historyKeepsTheSecondCount()
{
    ConversionContext context;
    context.mVersion = 109;
    QHistrendAttr read;
    // The first count of 5 disagrees with the two channels present. The load must still stay in
    // step, so the second count, 2, is what matters.
    QVERIFY(loadsInStep(read, historyRecord(109, 5, 2, 2)));
    QCOMPARE(read.mChannelCount, 2);
    QCOMPARE(read.mChannels, (QVector<HistoryTrendChannel>{historyChannel(10, 1), historyChannel(20, 2)}));
    // After saving, both counts are 2, the value taken from the second count.
    QCOMPARE(savedRecord(read).toHex(), historyRecord(109, 2, 2, 2).toHex());
}

void TestCurveControls::channelCounts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("negative");
    QTest::addColumn<QByteArray>("huge");
    // Each row has a negative count with no channels, and the largest int32 count with a single
    // channel. The history row sets both counts to -1 for its negative case.
    QTest::newRow("x-y curve") << 40 << xyRecord(-1, 0) << xyRecord(0x7fffffff, 1);
    QTest::newRow("data group") << 14 << dataGroupRecord(-1, 0) << dataGroupRecord(0x7fffffff, 1);
    QTest::newRow("history trend") << 47 << historyRecord(114, -1, -1, 0) << historyRecord(114, 1, 0x7fffffff, 1);
}

// A count below 1 is kept, with no channel; one the bytes cannot hold marks
// the record damaged before anything is read for it.
void TestCurveControls::channelCounts()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, negative);
    QFETCH(QByteArray, huge);
    ConversionContext context;
    context.mVersion = 114;
    const ChildItemRegistry &registry = ChildItemRegistry::instance();

    // The registry creates the control from its kind number alone. A round trip must keep the
    // negative count exactly as written.
    std::unique_ptr<QItemGroup> kept(registry.createGroupChild(kind));
    QVERIFY(loadsInStep(*kept, negative));
    QCOMPARE(savedRecord(*kept).toHex(), negative.toHex());

    std::unique_ptr<QItemGroup> damaged(registry.createGroupChild(kind));
    // The record is read directly, not inside a group, so the stream's status shows the damage
    // mark.
    ProjectStream in(huge);
    damaged->loadData(&in);
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    // Each kind must hold no channels after the damaged read; no partial list is kept.
    if (auto *xy = dynamic_cast<XYtrend *>(damaged.get()))
        QVERIFY(xy->mChannels.isEmpty());
    if (auto *group = dynamic_cast<QTrendDataGroupAttr *>(damaged.get()))
        QVERIFY(group->mChannels.isEmpty());
    if (auto *history = dynamic_cast<QHistrendAttr *>(damaged.get()))
        QVERIFY(history->mChannels.isEmpty());
}

// A new control states one channel and holds none.
void TestCurveControls::missingChannelsAreWrittenAsDefaults()
{
    ConversionContext context;
    context.mVersion = 114;
    // The channel a new control writes for its one stated channel: pure red, width 1, maximum 1000
    // and minimum 0.
    auto defaultChannel = [](HandBytes &bytes) -> HandBytes & { return bytes.rgbColor(255, 0, 0).i32(1).f64(1000).f64(0); };
    {
        XYtrend xy;
        const QByteArray record = savedRecord(xy);
        // Only the size and the tail are compared, because the head of a new control differs from
        // xyRecord's constants while its layout is the same.
        QCOMPARE(record.size(), xyRecord(1, 1).size());
        HandBytes tail;
        defaultChannel(tail);
        scale(tail, TrendScaleAttr::ShortForm);
        QVERIFY(record.endsWith(tail.bytes()));
    }
    {
        QHistrendAttr history;
        HandBytes expected = newControlBase();
        // At version 114, a new history control writes an empty text and then three 1s: the value
        // that is present above version 108, and both counts.
        expected.rgbColor(240, 240, 240).rgbColor(192, 192, 192).text("").i32(1).i32(1).i32(1);
        defaultChannel(expected).text("");
        QCOMPARE(savedRecord(history).toHex(), scale(expected, TrendScaleAttr::FullForm).bytes().toHex());
    }
    {
        QTrendDataGroupAttr group;
        QTrendDataGroupAttr read;
        QVERIFY(loadsInStep(read, savedRecord(group)));
        // Reading back a saved new data group gives a list with one default channel.
        QCOMPARE(read.mChannels, QVector<TrendChannel>{TrendChannel()});
    }
}

void TestCurveControls::penLines_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("follows");
    // The rows show that a name follows only if it is "PenLine" and digits, in any letter case. A
    // history trend also treats "HTxt" names this way, but not "VTxt" names.
    QTest::newRow("PenLine1") << 40 << "PenLine1" << true;
    QTest::newRow("penline12") << 40 << "penline12" << true;
    QTest::newRow("PenLine without number") << 40 << "PenLine" << false;
    QTest::newRow("Line1") << 40 << "Line1" << false;
    QTest::newRow("PenLine1x") << 40 << "PenLine1x" << false;
    QTest::newRow("HTxt3 on an x-y curve") << 40 << "HTxt3" << false;
    QTest::newRow("HTxt3 on a history trend") << 47 << "HTxt3" << true;
    QTest::newRow("PENLINE7 on a history trend") << 47 << "PENLINE7" << true;
    QTest::newRow("VTxt3 on a history trend") << 47 << "VTxt3" << false;
}

void TestCurveControls::penLines()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(bool, follows);
    std::unique_ptr<QItemGroup> control(ChildItemRegistry::instance().createGroupChild(kind));
    auto *line = new TestShape(QRectF(0, 0, 5, 5));
    line->setData(ItemNameKey, name);
    control->addToGroup(line);
    // State 0 hides the lines that follow and leaves the others visible.
    control->selectState(0, 0);
    QCOMPARE(line->isVisible(), !follows);
    // State 2 shows every line, whether it follows or not.
    control->selectState(2, 0);
    QVERIFY(line->isVisible());
    // The line is hidden first, so that state 1 can be seen to show followers again while others
    // stay hidden.
    line->setVisible(false);
    control->selectState(1, 0);
    QCOMPARE(line->isVisible(), follows);
}

void TestCurveControls::scaleLabelText_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("divisions");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("axis");
    QTest::addColumn<QString>("text");
    // For kind 0, the first argument picks the time form: 1 gives hours, minutes and seconds, 0
    // gives hours and minutes, and 2 gives an empty text. Three of four divisions of 3600 seconds
    // is 2700 seconds, shown as 00:45:00.
    QTest::newRow("time with seconds") << 1.0 << 3600.0 << 4 << 0 << 0 << 3 << 3 << "00:45:00";
    QTest::newRow("time") << 0.0 << 3600.0 << 4 << 0 << 0 << 3 << 3 << "00:45";
    // 90000 seconds over one division is 25 hours, shown as 01:00:00, so hours past a day wrap
    // around.
    QTest::newRow("time past a day") << 1.0 << 90000.0 << 1 << 0 << 0 << 1 << 3 << "01:00:00";
    QTest::newRow("time, other form") << 2.0 << 3600.0 << 4 << 0 << 0 << 3 << 3 << "";
    QTest::newRow("value") << 0.0 << 1000.0 << 4 << 1 << 1 << 1 << 3 << "75.0";
    QTest::newRow("value at the last division") << 0.0 << 1000.0 << 4 << 1 << 1 << 4 << 3 << "0.0";
    // A negative-zero value with no decimals comes out as "0", not "-0".
    QTest::newRow("negative zero") << -0.0 << 1000.0 << 4 << 0 << 1 << 4 << 3 << "0";
    // Only axis 3 and kinds 0 and 1 give text; other axes and kinds give an empty string.
    QTest::newRow("other axis") << 0.0 << 1000.0 << 4 << 1 << 1 << 1 << 2 << "";
    QTest::newRow("other kind") << 0.0 << 1000.0 << 4 << 1 << 2 << 1 << 3 << "";
    // With zero divisions the call still gives text: a zero time, or the full value for kind 1.
    QTest::newRow("time without divisions") << 1.0 << 3600.0 << 0 << 0 << 0 << 3 << 3 << "00:00:00";
    QTest::newRow("value without divisions") << 0.0 << 1000.0 << 0 << 0 << 1 << 3 << 3 << "1000";
    // A span far past the int range still gives a time text rather than failing.
    QTest::newRow("time beyond the int range") << 1.0 << 1e300 << 1 << 0 << 0 << 2 << 3 << "06:28:14";
}

void TestCurveControls::scaleLabelText()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(int, divisions);
    QFETCH(int, decimals);
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(int, axis);
    QFETCH(QString, text);
    QCOMPARE(QHistrendAttr::scaleLabelText(a, b, divisions, decimals, kind, index, axis), text);
}

void TestCurveControls::placeScaleText()
{
    QSimpleTextItem horizontal;
    // The last argument selects the vertical form. The index 3 becomes the number in the item's
    // name.
    QHistrendAttr::placeScaleText(&horizontal, 3, 100, 50, QStringLiteral("12:00"), 14, Qt::red, false);
    QCOMPARE(horizontal.name(), QString("HTxt3"));
    QCOMPARE(horizontal.fontSize(), 14);
    QCOMPARE(horizontal.mFontColor, QColor(Qt::red));
    QVERIFY(!horizontal.frameVisible());
    // Only the width less five counts for centring, and halving it is integer division. For a rect
    // 45 wide, w is 40 and x is 100 - 20 - 2 = 78; y sits 4 below the given 50.
    const int w = int(horizontal.rect().width()) - 5;
    QCOMPARE(horizontal.pos(), QPointF(100 - w / 2 - 2.0, 54));
    QCOMPARE(horizontal.mString, QString("Text"));

    QSimpleTextItem vertical;
    QHistrendAttr::placeScaleText(&vertical, 3, 100, 50, QStringLiteral("750"), 14, Qt::blue, true);
    QCOMPARE(vertical.name(), QString("VTxt3"));
    const int h = int(vertical.rect().height());
    // The vertical text ends 4 to the left of x and is centred on y, using integer half of its
    // height.
    QCOMPARE(vertical.pos(), QPointF(100 - (vertical.rect().width() - 5) - 4.0, 50 - h / 2));
}

void TestCurveControls::xyBody()
{
    TemporaryCurrentFolder folder;
    QVERIFY(QDir().mkpath("compile"));
    ConversionContext context;
    std::unique_ptr<XYtrend> xy = newXy(1);
    xy->mChannels[0].color = QColor(255, 0, 0);
    // The width is set beyond one byte so that the entry can show it cut to its low byte: 0x102 is
    // written as 2.
    xy->mChannels[0].lineWidth = 0x102;
    xy->mScale.xDecimals = 1;
    xy->mScale.yDecimals = 2;
    xy->mScale.xMax = 50;
    xy->mScale.yMin = -5;
    auto *frame = new TestShape(QRectF(10, 20, 200, 100));
    // The frame shape gives the control its area, which fills the first four values of the body.
    xy->addToGroup(frame);
    const QByteArray record = compiledRecord(*xy);
    // Download records are 640 bytes long and begin with the kind number. This test checks only
    // the body from offset 160 onward.
    QCOMPARE(record.size(), 640);
    QCOMPARE(int(record.at(0)), 40);
    LittleBytes body;
    // After the four area values come 7 and 60, the channel count 1, and the x and y decimals 1
    // and 2.
    body.u32(40).u32(28).u32(155).u32(76).i32(7).i32(60).i32(1).i16(1).i16(2);
    // The axis limits, x 0 to 50 and y -5 to 1000, are in the order x minimum, x maximum, y
    // minimum, y maximum.
    body.f64(0).f64(50).f64(-5).f64(1000).i32(0).i32(0);
    body.compiledAddress(0, 'B', 0, 0).compiledAddress(0, 'B', 0, 0);
    // The colour is red 255, written as 0xff in the low byte. The limits stay at 110 and -10 from
    // the original red 10, because changing the colour does not change them.
    body.u32(0xff).u8(2).zeros(3).f64(110).f64(-10);
    // Everything after the last entry is zero up to the 640-byte end.
    body.zeros(640 - 160 - body.bytes().size());
    QCOMPARE(record.mid(160).toHex(), body.bytes().toHex());
}

void TestCurveControls::channelEntriesStopAtEight_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("channels");
    QTest::newRow("x-y curve, 8") << 40 << 8;
    QTest::newRow("x-y curve, 9") << 40 << 9;
    QTest::newRow("data group, 8") << 14 << 8;
    QTest::newRow("data group, 9") << 14 << 9;
}

// The record has room for eight entries; its count says how many it holds.
void TestCurveControls::channelEntriesStopAtEight()
{
    QFETCH(int, kind);
    QFETCH(int, channels);
    TemporaryCurrentFolder folder;
    QVERIFY(QDir().mkpath("compile"));
    ConversionContext context;
    std::unique_ptr<QItemGroup> control;
    if (kind == 40)
        control = newXy(channels);
    else
        control = newDataGroup(channels);
    // Where the channel count and the first channel entry sit differs between the two kinds.
    const int countOffset = kind == 40 ? 184 : 188;
    const int entriesOffset = kind == 40 ? 304 : 412;
    const QByteArray record = compiledRecord(*control);
    QCOMPARE(record.size(), 640);
    // Nine channels still give a count of 8.
    QCOMPARE(record.mid(countOffset, 4), LittleBytes().i32(8).bytes());
    LittleBytes entries;
    for (int i = 0; i < 8; ++i)
        channelEntry(entries, 10 * (i + 1), i + 1);
    // The eight entries use 8·24 = 192 bytes and the rest is zero, so no ninth entry appears
    // anywhere.
    entries.zeros(640 - entriesOffset - 8 * 24);
    QCOMPARE(record.mid(entriesOffset).toHex(), entries.bytes().toHex());
}

void TestCurveControls::dataGroupBody()
{
    TemporaryCurrentFolder folder;
    QVERIFY(QDir().mkpath("compile"));
    ConversionContext context;
    std::unique_ptr<QTrendDataGroupAttr> group = newDataGroup(1);
    group->mDataType = 0x106;
    group->mScale.xDecimals = 3;
    group->mScale.yMin = -1;
    group->mScale.yMax = 9;
    group->mScale.yLabelFontSize = 12;
    group->mScale.yShowScale = false;
    group->mScale.yExtraValue = -7;
    group->mReadAddress.mAddressText = QStringLiteral("LW3");
    group->mReadAddress.mNumber = QStringLiteral("3");
    group->addToGroup(new TestShape(QRectF(10, 20, 200, 100)));
    LittleBytes body;
    // mDataType 0x106 appears as its low byte 6 followed by seven zero bytes. The x decimals 3
    // follow the 9 from newDataGroup.
    body.u32(40).u32(28).u32(155).u32(76).u8(6).zeros(7).i32(60).i32(1).i32(1).i32(9).i16(3).zeros(2);
    body.f64(-1).f64(9).i32(0).i32(0).i16(0).i16(12).i16(0).i16(4).i16(0).zeros(26);
    // The read address LW3 with number 3 compiles as a 'W' address carrying 3. The other addresses
    // keep their defaults.
    body.compiledAddress(0, 'W', 0, 3).compiledAddress(0, 'B', 0, 0).compiledAddress(0, 'W', 0, 0);
    // yExtraValue -7 is written as an i16, padded with two zero bytes.
    body.compiledAddress(0, 'B', 0, 0).i16(-7).zeros(2);
    channelEntry(body, 10, 1);
    body.zeros(640 - 160 - body.bytes().size());
    QCOMPARE(compiledRecord(*group).mid(160).toHex(), body.bytes().toHex());
}

void TestCurveControls::dataGroupDivisionsAsColor_data()
{
    QTest::addColumn<int>("divisions");
    QTest::addColumn<int>("field");
    QTest::newRow("4") << 4 << 0;
    // Worked case 260: the value 0x000104 has green 01 and blue 04. Swapped to 0x040100, its low
    // 16 bits are 0x0100, which is 256. For -2, 0xfffffe becomes 0xfeffff, which leaves 0xffff.
    QTest::newRow("260") << 260 << 256;
    QTest::newRow("0x7fff") << 0x7fff << 0x7f00;
    QTest::newRow("-2") << -2 << 0xffff;
}

// Offset 236 holds the division count as the panel's colour conversion
// leaves it: the count sign-extended to an RGB value (0x00RRGGBB), turned to
// 0x00BBGGRR; the field keeps green and red.
void TestCurveControls::dataGroupDivisionsAsColor()
{
    QFETCH(int, divisions);
    QFETCH(int, field);
    TemporaryCurrentFolder folder;
    QVERIFY(QDir().mkpath("compile"));
    ConversionContext context;
    QTrendDataGroupAttr group;
    group.mScale.yMainDivisions = divisions;
    const QByteArray record = compiledRecord(group);
    // The four bytes at 234 hold the count as an i16, then the colour-converted field.
    QCOMPARE(record.mid(234, 4).toHex(), LittleBytes().i16(divisions).i16(field).bytes().toHex());
}

void TestCurveControls::addressLengths_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("dataType");
    QTest::addColumn<int>("length");
    // Data types 5 and 6 give address length 2, and 4 and 2 give length 1. compile sets this
    // length and replaces the 9 stored beforehand.
    QTest::newRow("x-y curve, 5") << 40 << 5 << 2;
    QTest::newRow("x-y curve, 4") << 40 << 4 << 1;
    QTest::newRow("data group, 6") << 14 << 6 << 2;
    QTest::newRow("data group, 2") << 14 << 2 << 1;
}

void TestCurveControls::addressLengths()
{
    QFETCH(int, kind);
    QFETCH(int, dataType);
    QFETCH(int, length);
    TemporaryCurrentFolder folder;
    QVERIFY(QDir().mkpath("compile"));
    ConversionContext context;
    if (kind == 40) {
        XYtrend xy;
        xy.mDataType = dataType;
        xy.mReadAddress.mLength = 9;
        compiledRecord(xy);
        QCOMPARE(xy.mReadAddress.mLength, length);
        // The trigger address is not affected by the data type and stays at length 1.
        QCOMPARE(xy.mTriggerAddress.mLength, 1);
    } else {
        QTrendDataGroupAttr group;
        group.mDataType = dataType;
        group.mSampleAddress.mLength = 9;
        group.mScale.yAddress.mLength = 9;
        compiledRecord(group);
        QCOMPARE(group.mSampleAddress.mLength, length);
        // In a data group, the sample address and the y-axis address both follow the data type,
        // while the read address stays at 1.
        QCOMPARE(group.mScale.yAddress.mLength, length);
        QCOMPARE(group.mReadAddress.mLength, 1);
    }
}

void TestCurveControls::addressLists()
{
    XYtrend xy;
    // Touch is enabled with mode 0, so the X-Y curve's list begins with its touch permission
    // address.
    xy.mPermissions.touchEnabled = true;
    xy.mPermissions.touchMode = 0;
    QCOMPARE(addressLabels(xy.addressList()),
             QStringList({"X-Y曲线-触控权限控制地址0", "触发地址0", "读取地址1", "清除地址0"}));
    QTrendDataGroupAttr group;
    QCOMPARE(addressLabels(group.addressList()), QStringList({"触发地址0", "读取地址1", "采样地址1"}));
    // A new data group's sample address text defaults to LW0.
    QCOMPARE(group.mSampleAddress.mAddressText, QString("LW0"));
    QHistrendAttr history;
    history.mPermissions.touchEnabled = true;
    history.mPermissions.touchMode = 0;
    // With touch enabled, the history trend's list holds only its permission address.
    QCOMPARE(addressLabels(history.addressList()), QStringList({"历史趋势图-触控权限控制地址0"}));
}

QTEST_MAIN(TestCurveControls)
#include "tst_curvecontrols.moc"
