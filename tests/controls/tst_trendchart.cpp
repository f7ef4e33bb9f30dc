// The curve records and the trend chart: each stream form against bytes
// written out by hand, the chart's record at both sides of the target
// version, its channel limit over the two saves of a conversion, and the
// warning box of the curve controls.

#include "support/handbytes.h"
#include "support/modalanswerer.h"
#include "support/recordtesting.h"

#include "controls/alarm_trend/qtrendattr.h"
#include "controls/alarm_trend/trendrecords.h"
#include "project/conversioncontext.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QtTest>

#include <memory>

namespace {

// Expected warning row for a conversion that cuts a chart's channels down;
// channelLimitOverTwoSaves compares the context's first message against it.
const QString ChannelRow = QStringLiteral("Lumetra 曲线：通道总数最多支持2条，删除多余条数，只保留前2条");

// Expected bytes of one channel: an RGB colour with only red set, the line width as a 32-bit int,
// then max and min as doubles. The defaults match a default TrendChannel, as channels() checks.
HandBytes channelBytes(int red = 255, int width = 1, double max = 1000.0, double min = 0.0)
{
    return HandBytes().rgbColor(red, 0, 0).i32(width).f64(max).f64(min);
}

// The axis block of a default scale: x or y up to the label size.
HandBytes &axisHead(HandBytes &bytes)
{
    bytes.flag(true).flag(true).rgbColor(0, 0, 0).rgbColor(0, 128, 0);
    bytes.i16(4);
    bytes.i16(2).flag(true);
    return bytes.i16(16);
}

// The end of an axis, after any optional part: the range from 0 to 1000 as doubles, then two
// 16-bit values.
HandBytes &axisTail(HandBytes &bytes)
{
    bytes.f64(0).f64(1000);
    bytes.i16(4);
    return bytes.i16(0);
}

// Builds a scale by hand for each form. The x axis comes first, then, in the full form only, a
// flag and four 16-bit values. The y axis follows, and in the form with an address it holds a
// 16-bit zero and a default address before its tail. The short form is just the two axes.
QByteArray scaleBytes(TrendScaleAttr::Form form)
{
    HandBytes bytes;
    axisTail(axisHead(bytes));
    if (form == TrendScaleAttr::FullForm) {
        bytes.flag(true);
        for (int value : {0, 1, 0, 0})
            bytes.i16(value);
    }
    axisHead(bytes);
    if (form == TrendScaleAttr::FormWithAddress)
        bytes.i16(0).defaultAddress();
    axisTail(bytes);
    return bytes.bytes();
}

// Expected chart record. The stated count and the number of channel records are separate, so a
// record can state a count it does not hold, as countBelowOneHasNoChannels and
// hugeCountMarksCorrupt need. Only versions above 113 add the 32-bit values 0 and 1.
QByteArray chartRecord(int version, int count, int channels)
{
    HandBytes bytes = newControlBase();
    bytes.flag(false).i32(count).i32(0).defaultAddress().address("LW", "0", 0, 1).defaultAddress().i32(0).i32(60);
    bytes.flag(true).flag(true).rgbColor(240, 240, 240).rgbColor(192, 192, 192).rgbColor(255, 255, 0);
    if (version > 113)
        bytes.i32(0).i32(1);
    for (int i = 0; i < channels; ++i)
        bytes.raw(channelBytes(255 - i, i + 1));
    bytes.raw(scaleBytes(TrendScaleAttr::ShortForm));
    return bytes.bytes();
}

// Returns a heap chart that the caller owns, which is why the tests hold it in a unique_ptr. Its
// count and channels agree, unlike a default chart.
QTrendAttr *chartWith(int channels)
{
    auto *chart = new QTrendAttr;
    chart->mChannelCount = channels;
    for (int i = 0; i < channels; ++i) {
        TrendChannel channel;
        channel.color = QColor(255 - i, 0, 0);
        channel.lineWidth = i + 1;
        chart->mChannels << channel;
    }
    return chart;
}

} // namespace

class TestTrendChart : public QObject
{
    Q_OBJECT
private slots:
    void channels();
    void scaleForms_data();
    void scaleForms();
    void chartRecordAtVersion_data();
    void chartRecordAtVersion();
    void channelLimitOverTwoSaves_data();
    void channelLimitOverTwoSaves();
    void countBelowOneHasNoChannels();
    void missingChannelsAreWrittenAsDefaults();
    void hugeCountMarksCorrupt();
    void addressList();
    void warningBox();
};

// A default TrendChannel and a default HistoryTrendChannel write the same channel bytes, and the
// history channel adds its name as text. A named channel with min -5 is then read back from
// hand-written bytes.
void TestTrendChart::channels()
{
    QByteArray bytes;
    {
        // The stream is scoped so that it is destroyed before bytes is compared.
        ProjectStream out(&bytes, QIODevice::WriteOnly);
        out << TrendChannel() << HistoryTrendChannel();
    }
    QCOMPARE(bytes, channelBytes().raw(channelBytes()).text("").bytes());
    HistoryTrendChannel named;
    QVERIFY(readInStep(named, channelBytes(10, 3, 5, -5).text("温度").bytes(),
                       [](QDataStream *in, HistoryTrendChannel *c) { *in >> *c; }));
    QCOMPARE(named.name, QString("温度"));
    QCOMPARE(named.minValue, -5.0);
}

void TestTrendChart::scaleForms_data()
{
    QTest::addColumn<int>("form");
    QTest::newRow("short") << int(TrendScaleAttr::ShortForm);
    QTest::newRow("with address") << int(TrendScaleAttr::FormWithAddress);
    QTest::newRow("full") << int(TrendScaleAttr::FullForm);
}

void TestTrendChart::scaleForms()
{
    QFETCH(int, form);
    const auto scaleForm = TrendScaleAttr::Form(form);
    QByteArray bytes;
    {
        ProjectStream out(&bytes, QIODevice::WriteOnly);
        TrendScaleAttr().write(out, scaleForm);
    }
    QCOMPARE(bytes.toHex(), scaleBytes(scaleForm).toHex());

    // A form leaves the fields it does not carry as they are.
    TrendScaleAttr read;
    // These fields act as sentinels: 9 and 8 survive unless the form reads them. The full form
    // overwrites extraValue2 with the 1 from scaleBytes. The form with an address sets yExtraValue
    // to the 0 written before its address.
    read.extraValue2 = 9;
    read.yExtraValue = 8;
    QVERIFY(readInStep(read, scaleBytes(scaleForm),
                       [scaleForm](QDataStream *in, TrendScaleAttr *s) { s->read(*in, scaleForm); }));
    QCOMPARE(read.extraValue2, qint16(scaleForm == TrendScaleAttr::FullForm ? 1 : 9));
    QCOMPARE(read.yExtraValue, qint16(scaleForm == TrendScaleAttr::FormWithAddress ? 0 : 8));
}

void TestTrendChart::chartRecordAtVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("113") << 113;
    QTest::newRow("114") << 114;
}

// Saving follows the version on the context made here. At 114 the record gains the two extra
// values and mValue2 becomes 1, while at 113 mValue2 stays 0.
void TestTrendChart::chartRecordAtVersion()
{
    QFETCH(int, version);
    ConversionContext context;
    context.mVersion = version;
    std::unique_ptr<QTrendAttr> chart(chartWith(2));
    QCOMPARE(savedRecord(*chart).toHex(), chartRecord(version, 2, 2).toHex());
    QCOMPARE(chart->mValue2, version > 113 ? 1 : 0);

    // The same context is switched to 113 so that a 113 record loads and saves back to identical
    // bytes.
    context.mVersion = 113;
    QTrendAttr read;
    QVERIFY(loadsInStep(read, chartRecord(113, 2, 2)));
    QCOMPARE(read.mChannels.size(), 2);
    QCOMPARE(savedRecord(read).toHex(), chartRecord(113, 2, 2).toHex());
}

void TestTrendChart::channelLimitOverTwoSaves_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("rows");
    QTest::newRow("3 at 114") << 114 << 3 << 2 << 1;
    QTest::newRow("2 at 114") << 114 << 2 << 2 << 0;
    QTest::newRow("3 at 113") << 113 << 3 << 3 << 0;
}

// The limit applies only at 114. There, three channels are saved as two, mChannels shrinks to two,
// and a second save gives the same bytes without adding a message, so the warning appears once
// over both saves. At 113, three channels are written with no message, and two channels at 114
// need no cut.
void TestTrendChart::channelLimitOverTwoSaves()
{
    QFETCH(int, version);
    QFETCH(int, channels);
    QFETCH(int, written);
    QFETCH(int, rows);
    ConversionContext context;
    context.mVersion = version;
    std::unique_ptr<QTrendAttr> chart(chartWith(channels));
    QCOMPARE(savedRecord(*chart).toHex(), chartRecord(version, written, written).toHex());
    QCOMPARE(savedRecord(*chart).toHex(), chartRecord(version, written, written).toHex());
    QCOMPARE(chart->mChannels.size(), written);
    QCOMPARE(context.messages().size(), rows);
    if (rows > 0)
        QCOMPARE(context.messages().first(), MessageRow(ChannelRow, MessageWarning));
}

// A stated count of -3 loads with no channels, and saving writes the -3 back as it was read.
void TestTrendChart::countBelowOneHasNoChannels()
{
    ConversionContext context;
    context.mVersion = 113;
    QTrendAttr read;
    QVERIFY(loadsInStep(read, chartRecord(113, -3, 0)));
    QVERIFY(read.mChannels.isEmpty());
    QCOMPARE(savedRecord(read).toHex(), chartRecord(113, -3, 0).toHex());
}

// A new chart states one channel and holds none: the record still holds the
// channel it states.
void TestTrendChart::missingChannelsAreWrittenAsDefaults()
{
    ConversionContext context;
    context.mVersion = 113;
    QTrendAttr chart;
    const QByteArray expected = HandBytes(newControlBase())
                                    .flag(false).i32(1).i32(0).defaultAddress().address("LW", "0", 0, 1)
                                    .defaultAddress().i32(0).i32(60).flag(true).flag(true)
                                    .rgbColor(240, 240, 240).rgbColor(192, 192, 192).rgbColor(255, 255, 0)
                                    .raw(channelBytes()).raw(scaleBytes(TrendScaleAttr::ShortForm));
    QCOMPARE(savedRecord(chart).toHex(), expected.toHex());
    QTrendAttr read;
    // Loading the record back yields one channel, the default one written in place of the missing
    // channel.
    QVERIFY(loadsInStep(read, expected));
    QCOMPARE(read.mChannels.size(), 1);
}

// The record states 0x7fffffff channels but carries none. Loading must leave the stream at
// ReadCorruptData and keep no channels.
void TestTrendChart::hugeCountMarksCorrupt()
{
    ConversionContext context;
    context.mVersion = 113;
    QTrendAttr read;
    ProjectStream in(chartRecord(113, 0x7fffffff, 0));
    read.loadData(&in);
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QVERIFY(read.mChannels.isEmpty());
}

void TestTrendChart::addressList()
{
    // A default chart lists three labelled addresses, and its read address is LW0, the same one
    // chartRecord writes second.
    QTrendAttr chart;
    QCOMPARE(addressLabels(chart.addressList()), QStringList({"触发地址0", "读取地址1", "清除地址0"}));
    QCOMPARE(chart.mReadAddress.mAddressText, QString("LW0"));
}

// A modal warning box with the one button "确定", answered by pressing it.
void TestTrendChart::warningBox()
{
    // Passed as the box's parent so the test can check that showWarningBox keeps it.
    QWidget parent;
    ModalAnswerer answerer;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::WindowFlags flags;
    QStringList buttons;
    QList<QMessageBox::ButtonRole> roles;
    QMessageBox::StandardButtons standardButtons;
    QWidget *boxParent = nullptr;
    // Runs for each modal that opens, and skips anything that is not a QMessageBox. It captures
    // the box's state before clicking the first button, which closes the box so that
    // showWarningBox can return.
    answerer.runOnDialog([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return;
        icon = box->icon();
        flags = box->windowFlags();
        standardButtons = box->standardButtons();
        boxParent = box->parentWidget();
        for (QAbstractButton *button : box->buttons()) {
            buttons << button->text();
            roles << box->buttonRole(button);
        }
        // Guards against calling first() on an empty button list if a box has no buttons.
        if (!box->buttons().isEmpty())
            box->buttons().first()->click();
    });
    showWarningBox(QStringLiteral("通道数超出范围"), &parent);

    // Exactly one box was seen, with the expected title and the text that was passed in.
    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(answerer.boxes().first().title, QStringLiteral("MorvaneStudio"));
    QCOMPARE(answerer.boxes().first().text, QStringLiteral("通道数超出范围"));
    QCOMPARE(icon, QMessageBox::Warning);
    // Setting the flags makes Qt add the title, menu, close and help hints of
    // a dialog; a box left with its own flags has no help hint.
    QCOMPARE(flags, Qt::WindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                                    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                                    | Qt::WindowContextHelpButtonHint));
    QVERIFY(!QMessageBox().windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    QCOMPARE(buttons, QStringList(QStringLiteral("确定")));
    QCOMPARE(roles, QList<QMessageBox::ButtonRole>({QMessageBox::AcceptRole}));
    // NoButton shows that the single button was added as a custom button with the accept role, not
    // as a standard button.
    QCOMPARE(standardButtons, QMessageBox::StandardButtons(QMessageBox::NoButton));
    QCOMPARE(boxParent, &parent);
}

QTEST_MAIN(TestTrendChart)
#include "tst_trendchart.moc"
