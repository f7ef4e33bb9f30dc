/*
 * Builds controls for whole-project test fixtures and the alternate stored forms of three control
 * types. The Source classes override saveData to write what the full studio stores, and the
 * Written classes override loadData to read what the converter writes. registerWrittenForms and
 * registerReadForms swap which of these classes the shared ChildItemRegistry builds for each group
 * child class, so a test that reads converter output with the written forms must call
 * registerReadForms afterwards. controlKinds keeps one maker per control kind in a static table,
 * and addEveryControlKind lays those out in rows of eight before adding the chart, curve and alarm
 * groups below them.
 */
#include "controlfixtures.h"

#include "controls/alarm_trend/alarmbar.h"
#include "controls/alarm_trend/alarmitem.h"
#include "controls/alarm_trend/calibrationitem.h"
#include "controls/alarm_trend/hisalarmitem.h"
#include "controls/alarm_trend/qhistorydatashowattr.h"
#include "controls/alarm_trend/qhistrendattr.h"
#include "controls/alarm_trend/qtableitem.h"
#include "controls/alarm_trend/qtrenddatagroupattr.h"
#include "controls/alarm_trend/xytrend.h"
#include "controls/input_display/datadisplayitem.h"
#include "controls/input_display/dropdownlistitem.h"
#include "controls/input_display/flowblockitem.h"
#include "controls/input_display/imageitem.h"
#include "controls/input_display/mfbtnitem.h"
#include "controls/input_display/qmessageshowattr.h"
#include "controls/input_display/qrcodeitem.h"
#include "controls/input_display/qstaticpictureitem.h"
#include "controls/input_display/rollgraphicitem.h"
#include "controls/input_display/statictextitem.h"
#include "controls/input_display/switchitem.h"
#include "items/childitemregistry.h"
#include "project/dataversion.h"
#include "project/picturepaths.h"
#include "project/streamio.h"
#include "screens/zeldrawscene.h"
#include "shapes/qelipseitem.h"
#include "shapes/qlineitem.h"
#include "shapes/qrectitem.h"
#include "shapes/qsimpletextitem.h"

#include <QPainterPath>

namespace FixtureBuilder {

void SourceMoveTrack::saveData(QDataStream *stream)
{
    // The fields go out in the same order as WrittenMoveTrack::loadData reads them, plus the two
    // range addresses after their limits; moving either address shifts every later field for a
    // reader.
    QVisableItem::saveData(stream);
    const MoveTrackSettings &s = mSettings;
    *stream << s.mWriteText << s.mWriteAddress << s.mValueA << s.mValueB << s.mRangeMode << s.mRangeMin
            << s.mRangeMinAddress << s.mRangeMax << s.mRangeMaxAddress << s.mLook;
}

void SourceChart::saveData(QDataStream *stream)
{
    // The record is built in its own buffer so that a bar chart's extra addresses can be spliced
    // into it before it reaches the stream. Each stream lives only inside its block, so it is
    // finished with its buffer before that buffer is read.
    QByteArray record;
    {
        ProjectStream out(&record, QIODevice::WriteOnly);
        ChartItem::saveData(&out);
    }
    // The head is written again with exactly the fields ChartItem::saveData writes first, so its
    // size is the offset where the source range belongs. If the head takes 120 bytes, the two
    // addresses go in at byte 120, ahead of everything ChartItem wrote after the monitor address.
    // Any change to ChartItem's leading fields must be mirrored here.
    if (mChartType == BarChart) {
        QByteArray head;
        {
            ProjectStream out(&head, QIODevice::WriteOnly);
            QVisableItem::saveData(&out);
            out << mChartType << mBar.barInt1 << mBar.barInt2 << mBar.barMonitorText << mBar.barMonitorAddress;
        }
        QByteArray sourceRange;
        {
            ProjectStream out(&sourceRange, QIODevice::WriteOnly);
            out << mBar.barSourceMaxAddress << mBar.barSourceMinAddress;
        }
        record.insert(head.size(), sourceRange);
    }
    // writeRawData adds no length prefix, so the stream holds the bytes exactly as if one stream
    // had written them in sequence.
    stream->writeRawData(record.constData(), record.size());
}

namespace {

// Bar settings are set whatever the type, so every chart carries address range mode with the text
// limits 10 and 500. The rect child gives the chart its bounds.
SourceChart *chartAt(int type, const QRectF &rect)
{
    auto *chart = new SourceChart;
    chart->mChartType = type;
    chart->addToGroup(new QRectItem(rect, nullptr));
    chart->mBar.barDirection = 3;
    chart->mBar.barRangeMode = ChartRangeMode::AddressRange;
    chart->mBar.barPattern = 5;
    chart->mBar.barSourceMinText = QStringLiteral("10");
    chart->mBar.barSourceMaxText = QStringLiteral("500");
    chart->mBar.barMonitorAddress.setDefault(true);
    return chart;
}

} // namespace

// The charts are stacked 50, 140 and 210 below y. The meter's pointer sits in a nested group, and
// the last bar chart is wrapped in a plain group, so conversion has to reach charts below the top
// level.
void addCharts(ZelDrawScene &scene, qreal x, qreal y)
{
    SourceChart *bar = chartAt(ChartItem::BarChart, QRectF(x, y, 100, 40));
    auto *preview = new QRectItem(QRectF(x, y + 20, 100, 20), nullptr);
    // The preview child is looked up by this name, so it has to be exactly mShowRect.
    preview->setName(QStringLiteral("mShowRect"));
    bar->addToGroup(preview);
    scene.addItem(bar, 70);

    SourceChart *meter = chartAt(ChartItem::Meter, QRectF(x, y + 50, 80, 80));
    meter->mMeter.meterPointerStyle = ChartPointerStyle::TrianglePointer;
    auto *dial = new QItemGroup;
    QPainterPath needle(QPointF(x + 40, y + 90));
    needle.lineTo(x + 70, y + 60);
    auto *pointer = new QLineItem(needle, nullptr);
    pointer->setName(QStringLiteral("mPointer"));
    dial->addToGroup(pointer);
    meter->addToGroup(dial);
    scene.addItem(meter, 71);

    SourceChart *donut = chartAt(ChartItem::DonutChart, QRectF(x, y + 140, 60, 60));
    donut->mDonut.donutLineColor = QColor(10, 20, 30);
    scene.addItem(donut, 72);

    auto *group = new QItemGroup;
    group->addToGroup(chartAt(ChartItem::BarChart, QRectF(x, y + 210, 100, 40)));
    scene.addItem(group, 73);
}

void addCurveControls(ZelDrawScene &scene, qreal x, qreal y)
{
    // The X-Y curve states three channels while holding two, so the stated count and the real
    // vector size disagree on purpose.
    auto *xy = new XYtrend;
    xy->addToGroup(new QRectItem(QRectF(x, y, 200, 100), nullptr));
    QPainterPath pen(QPointF(x + 10, y + 90));
    pen.lineTo(x + 190, y + 10);
    auto *penLine = new QLineItem(pen, nullptr);
    penLine->setName(QStringLiteral("PenLine1"));
    xy->addToGroup(penLine);
    xy->mChannelCount = 3;
    xy->mChannels.resize(2);
    scene.addItem(xy, 80);

    auto *dataGroup = new QTrendDataGroupAttr;
    dataGroup->addToGroup(new QRectItem(QRectF(x, y + 110, 200, 100), nullptr));
    dataGroup->mChannelCount = 2;
    dataGroup->mChannels.resize(2);
    scene.addItem(dataGroup, 81);

    auto *history = new QHistrendAttr;
    history->addToGroup(new QRectItem(QRectF(x, y + 220, 200, 100), nullptr));
    history->mChannelCount = 2;
    history->mChannels.resize(2);
    // Only the second channel gets a name; the first keeps the default.
    history->mChannels[1].name = QStringLiteral("温度");
    scene.addItem(history, 82);

    auto *group = new QItemGroup;
    group->addToGroup(new QRectItem(QRectF(x, y + 330, 10, 10), nullptr));
    auto *grouped = new XYtrend;
    grouped->addToGroup(new QRectItem(QRectF(x + 20, y + 330, 100, 50), nullptr));
    group->addToGroup(grouped);
    group->addToGroup(new QRectItem(QRectF(x + 130, y + 330, 10, 10), nullptr));
    scene.addItem(group, 83);
}

void addAlarmControls(ZelDrawScene &scene)
{
    // The second language's time title is seven characters, 14 bytes in UTF-16. The row count of
    // -1 lies outside any real row count.
    auto *alarm = new AlarmItem;
    alarm->mAttr.mColumnTitles.resize(2);
    alarm->mAttr.mColumnTitles[1].timeTitle = QStringLiteral("时间时间时间时");
    alarm->mAttr.mDateColumn = true;
    alarm->mAttr.mCurrentLanguage = 1;
    alarm->mAttr.mRowCount = -1;
    alarm->mAttr.mTextList = QStringList({QStringLiteral("a")});
    // Each child's name is set equal to its text, so the children can be found by these names.
    for (const QString &name : {QStringLiteral("Text0"), QStringLiteral("Text1"), QStringLiteral("VLine1")}) {
        auto *child = new QSimpleTextItem(QRectF(0, 0, 60, 20), name);
        child->setName(name);
        alarm->addToGroup(child);
    }
    scene.addItem(alarm, 90);
    auto *bar = new AlarmBar;
    bar->mTextList = QStringList({QStringLiteral("报警")});
    auto *barText = new QSimpleTextItem(QRectF(0, 0, 200, 20), QStringLiteral("stored"));
    barText->setName(QStringLiteral("mText"));
    bar->addToGroup(barText);
    scene.addItem(bar, 91);

    auto *scale = new CalibrationItem;
    scale->mScaleAttr.mText1 = QStringLiteral("0");
    scale->mScaleAttr.mNumber5 = 10;
    scene.addItem(scale, 92);
    auto *table = new QTableItem;
    table->mColor1 = QColor(10, 20, 30);
    table->mAddress1.setDefault(true);
    scene.addItem(table, 93);

    // Three channel flags match the three channels each title set holds. The display sits inside a
    // holder group, and an untouched one is added at the top level as well.
    auto *history = new QHistoryDataShowAttr;
    history->mTimeColumn = true;
    history->mRowCount = -1;
    history->mChannelShown = {true, false, true};
    history->mColumnTitles = {HistoryDataTitles::created(), HistoryDataTitles::created()};
    HistoryDataChannels channels;
    channels.channels.resize(3);
    history->mChannelTitles = {channels, channels};
    history->addToGroup(new QSimpleTextItem(QRectF(0, 0, 40, 20), QStringLiteral("时间")));
    history->addToGroup(new QSimpleTextItem(QRectF(40, 0, 40, 20), QStringLiteral("a")));
    auto *holder = new QItemGroup;
    holder->addToGroup(history);
    scene.addItem(holder, 94);
    scene.addItem(new QHistoryDataShowAttr, 95);

    // One group mixes a history alarm display, an alarm display in language 7 and an alarm bar
    // whose mText child starts empty.
    auto *alarmGroup = new QItemGroup;
    auto *historyAlarms = new HisAlarmItem;
    historyAlarms->mAttr.mColumnTitles.resize(1);
    alarmGroup->addToGroup(historyAlarms);
    auto *groupedAlarm = new AlarmItem;
    groupedAlarm->mAttr.mColumnTitles.resize(1);
    groupedAlarm->mAttr.mCurrentLanguage = 7;
    alarmGroup->addToGroup(groupedAlarm);
    auto *groupedBar = new AlarmBar;
    auto *groupedText = new QSimpleTextItem(QRectF(0, 0, 200, 20), QString());
    groupedText->setName(QStringLiteral("mText"));
    groupedBar->addToGroup(groupedText);
    alarmGroup->addToGroup(groupedBar);
    scene.addItem(alarmGroup, 96);
}

// The caption is both a group child and mText, so the switch's text pointer refers to a child it
// owns. There are three state values but two texts and two looks: the first look shows picturePath
// at full alpha and the second is a plain green fill.
SwitchItem *makeSwitch(int kind, const QString &picturePath, int function, int param)
{
    auto *control = new SwitchItem;
    auto *caption = new QSimpleTextItem(QRectF(0, 0, 80, 40), QString());
    control->addToGroup(caption);
    control->mText = caption;
    control->mSwitchKind = kind;
    control->mBitAddress.setDefault(false);
    control->mWordAddress.setDefault(true);
    control->mFunction = function;
    control->mFunctionParam = param;
    control->mStateValues = {0, 1, 2};
    StateText off;
    off.text = QStringLiteral("关");
    StateText on;
    on.text = QStringLiteral("开");
    control->mStateTexts = {{off}, {on}};
    StateLook picture;
    picture.picturePath = picturePath;
    picture.alpha = 255;
    StateLook plain;
    plain.lookKind = LookKind::NoPicture;
    plain.color = QColor(0, 128, 0);
    control->mStateLooks = {picture, plain};
    return control;
}

SwitchItem *addSwitch(ZelDrawScene &scene, int kind, qreal x, qreal y, const QString &picturePath, int function,
                      int param)
{
    SwitchItem *control = makeSwitch(kind, picturePath, function, param);
    control->setPos(x, y);
    // The number passed grows with the scene's item count, so successive calls pass increasing
    // numbers.
    scene.addItem(control, 20 + scene.items().size());
    return control;
}

void SourceTrendChart::saveData(QDataStream *stream)
{
    // Settings and then channels and scale are written back to back, with no mValue4 and mValue2
    // between them, unlike WrittenTrendChart::loadData.
    QVisableItem::saveData(stream);
    writeSettings(*stream);
    writeChannelsAndScale(*stream);
}

void WrittenMoveTrack::loadData(QDataStream *stream)
{
    QVisableItem::loadData(stream);
    // If the base data failed to read, the settings stay untouched instead of being filled from a
    // broken stream.
    if (stream->status() != QDataStream::Ok)
        return;
    // These are the SourceMoveTrack fields without the two range addresses, in the same order.
    MoveTrackSettings &s = mSettings;
    *stream >> s.mWriteText >> s.mWriteAddress >> s.mValueA >> s.mValueB >> s.mRangeMode >> s.mRangeMin >> s.mRangeMax
        >> s.mLook;
}

void WrittenChart::loadData(QDataStream *stream)
{
    QVisableItem::loadData(stream);
    if (stream->status() != QDataStream::Ok)
        return;
    *stream >> mChartType;
    // Each chart type reads only its own block: a bar chart reads its head and tail with no source
    // range, and any other type reads nothing after its type.
    if (mChartType == BarChart) {
        readBarHead(*stream);
        readBarTail(*stream);
    } else if (mChartType == Meter) {
        readMeter(*stream);
    } else if (mChartType == DonutChart && DataVersion::current() > 111) {
        readDonut(*stream);
    }
}

void WrittenTrendChart::loadData(QDataStream *stream)
{
    // At data version 113 or lower the stored form is read the ordinary way; only later versions
    // carry the two values written between settings and channels.
    if (DataVersion::current() <= 113) {
        QTrendAttr::loadData(stream);
        return;
    }
    QVisableItem::loadData(stream);
    if (stream->status() != QDataStream::Ok)
        return;
    readSettings(*stream);
    *stream >> mValue4 >> mValue2;
    readChannelsAndScale(*stream);
}

void registerWrittenForms()
{
    // The registry is a single shared instance, so this replacement stays in force for later reads
    // until registerReadForms runs.
    ChildItemRegistry &registry = ChildItemRegistry::instance();
    registry.registerGroupClass<WrittenMoveTrack>(GroupChildClass::MoveTrack);
    registry.registerGroupClass<WrittenChart>(GroupChildClass::Chart);
    registry.registerGroupClass<WrittenTrendChart>(GroupChildClass::Trend);
}

void registerReadForms()
{
    ChildItemRegistry &registry = ChildItemRegistry::instance();
    registry.registerGroupClass<moveTrackItem>(GroupChildClass::MoveTrack);
    registry.registerGroupClass<ChartItem>(GroupChildClass::Chart);
    registry.registerGroupClass<QTrendAttr>(GroupChildClass::Trend);
}

namespace {

// Adds an 80 x 40 rect with no pen as a child so each control has a size without a visible border.
// It returns the same pointer with its own type, so callers keep access to the control's members.
template <class Control>
Control *framed(Control *control)
{
    auto *frame = new QRectItem(QRectF(0, 0, 80, 40), nullptr);
    frame->setPen(QPen(Qt::NoPen));
    control->addToGroup(frame);
    return control;
}

StateLook pictureLook(const QString &picture)
{
    StateLook look;
    // An empty path gives NoPicture and any other path gives BitmapPicture, so one fixture can
    // produce both looks.
    look.lookKind = picture.isEmpty() ? LookKind::NoPicture : LookKind::BitmapPicture;
    look.picturePath = picture;
    look.alpha = 255;
    return look;
}

// The display's own look kind follows the same empty-path rule as pictureLook. A text child named
// mText holding "12" is added on top of the frame.
QGraphicsItem *dataDisplay(int kind, const QString &picture)
{
    auto *display = framed(new DataDisplayItem);
    display->mDisplayKind = kind;
    display->mLookKind = picture.isEmpty() ? LookKind::NoPicture : LookKind::BitmapPicture;
    display->mNumeric.picturePath = picture;
    display->mNumeric.inputRangeMode = 1;
    display->mNumeric.rangeMode = 1;
    display->mAscii.characterCount = 60;
    auto *text = new QSimpleTextItem(QRectF(0, 0, 60, 20), QStringLiteral("12"));
    text->setName(QStringLiteral("mText"));
    display->addToGroup(text);
    return display;
}

QGraphicsItem *multifunctionButton(const QString &picture)
{
    auto *button = framed(new MfBtnItem);
    // All three operations are bit operations, and the button has exactly one state look.
    button->mOperations.resize(3);
    for (ButtonOperation &operation : button->mOperations)
        operation.type = ButtonOperation::BitOperation;
    button->mStateLooks = {pictureLook(picture)};
    return button;
}

// Settings differ from chartAt: direction 4, pattern 3 and a diamond pointer. The bounds come from
// the 80 x 40 frame rather than a sized rect.
QGraphicsItem *chart(int type)
{
    auto *made = framed(new SourceChart);
    made->mChartType = type;
    made->mBar.barRangeMode = ChartRangeMode::AddressRange;
    made->mBar.barDirection = 4;
    made->mBar.barPattern = 3;
    made->mMeter.meterPointerStyle = ChartPointerStyle::DiamondPointer;
    return made;
}

} // namespace

const QVector<ControlKind> &controlKinds()
{
    // The table is built once, on the first call, and the same reference is returned after that.
    // Some makers ignore the picture argument, so those kinds never show a picture.
    static const QVector<ControlKind> kinds = {
        {"bit switch", [](const QString &picture) { return makeSwitch(SwitchItem::BitSwitch, picture); }},
        {"function switch, removed",
         [](const QString &picture) { return makeSwitch(SwitchItem::FunctionSwitch, picture, 11, 0); }},
        {"multi-state switch", [](const QString &) { return makeSwitch(SwitchItem::MultiStateSwitch, QString()); }},
        {"multifunction button", multifunctionButton},
        {"numeric display", [](const QString &picture) { return dataDisplay(DataDisplayItem::NumericDisplay, picture); }},
        {"ASCII display", [](const QString &) { return dataDisplay(DataDisplayItem::AsciiDisplay, QString()); }},
        {"third display", [](const QString &) { return dataDisplay(DataDisplayItem::ThirdDisplay, QString()); }},
        {"picture display",
         [](const QString &picture) {
             auto *pictures = framed(new ImageItem);
             // Two picture entries exist but only the first gets the path.
             pictures->mPictures.resize(2);
             pictures->mPictures[0].picturePath = picture;
             return pictures;
         }},
        {"GIF display",
         [](const QString &picture) {
             auto *gif = framed(new QStaticPictureItem);
             gif->mPicturePath = picture;
             return gif;
         }},
        {"static text",
         [](const QString &) {
             auto *caption = framed(new StaticTextItem);
             caption->setLanguageCount(2);
             return caption;
         }},
        {"message display",
         [](const QString &) {
             auto *messages = framed(new QMessageShowAttr);
             // The state count matches the two states held, and one state language is set up.
             messages->mStateCount = 2;
             messages->mStates.resize(2);
             messages->setStateLanguageCount(1);
             return messages;
         }},
        {"QR code",
         [](const QString &picture) {
             auto *code = framed(new QRcodeItem);
             code->mSettings.mDescription = QStringLiteral("abc");
             code->mSettings.mLook = pictureLook(picture);
             return code;
         }},
        {"move track",
         [](const QString &picture) {
             auto *track = framed(new SourceMoveTrack);
             // Address range mode is set with text limits 5 and 50, and the range addresses are
             // left at their defaults.
             track->mSettings.mRangeMode = moveTrackItem::AddressRange;
             track->mSettings.mRangeMin = QStringLiteral("5");
             track->mSettings.mRangeMax = QStringLiteral("50");
             track->mSettings.mLook = pictureLook(picture);
             return track;
         }},
        {"flow block", [](const QString &) { return framed(new FlowBlockItem); }},
        {"spin button", [](const QString &) { return framed(new rollGraphicItem); }},
        {"drop-down list, removed",
         [](const QString &) {
             auto *list = framed(new DropDownListItem);
             list->mSettings.mStateCount = 2;
             list->mSettings.mStates.resize(2);
             return list;
         }},
        {"trend chart",
         [](const QString &) {
             auto *trend = framed(new SourceTrendChart);
             // The channel count matches the three channels held, unlike the X-Y curve in
             // addCurveControls.
             trend->mChannelCount = 3;
             trend->mChannels.resize(3);
             return trend;
         }},
        {"bar chart", [](const QString &) { return chart(ChartItem::BarChart); }},
        {"meter", [](const QString &) { return chart(ChartItem::Meter); }},
        {"donut chart", [](const QString &) { return chart(ChartItem::DonutChart); }},
        {"X-Y curve, removed", [](const QString &) { return framed(new XYtrend); }},
        {"data group, removed", [](const QString &) { return framed(new QTrendDataGroupAttr); }},
        {"historical trend chart, removed", [](const QString &) { return framed(new QHistrendAttr); }},
        {"alarm display",
         [](const QString &) {
             auto *alarm = framed(new AlarmItem);
             alarm->mAttr.mColumnTitles.resize(1);
             return alarm;
         }},
        {"alarm bar", [](const QString &) { return framed(new AlarmBar); }},
        {"history alarm display, removed",
         [](const QString &) {
             auto *history = framed(new HisAlarmItem);
             history->mAttr.mColumnTitles.resize(1);
             return history;
         }},
        {"history data display, removed", [](const QString &) { return framed(new QHistoryDataShowAttr); }},
        {"scale", [](const QString &) { return framed(new CalibrationItem); }},
        {"table", [](const QString &) { return framed(new QTableItem); }},
    };
    return kinds;
}

void addEveryControlKind(ZelDrawScene &scene, const QString &picture)
{
    const QVector<ControlKind> &kinds = controlKinds();
    for (int i = 0; i < kinds.size(); ++i) {
        QGraphicsItem *control = kinds.at(i).make(picture);
        // Kind i goes to column i % 8 at 90 units each and row i / 8 at 50 units each from y = 20;
        // for example, i = 9 lands at (90, 70).
        control->setPos(90 * (i % 8), 20 + 50 * (i / 8));
        scene.addItem(control, 60 + i);
    }
    // Rounds the row count up: with 29 kinds, (29 + 7) / 8 is 4 rows, so below is 20 + 200 = 220.
    // This keeps the groups added next clear of the last row.
    const qreal below = 20 + 50 * ((kinds.size() + 7) / 8);
    addCharts(scene, 0, below);
    addCurveControls(scene, 200, below);
    addAlarmControls(scene);
}

} // namespace FixtureBuilder
