#include "fixturebuilder.h"

#include "app/archivecontainer.h"
#include "app/conversionproject.h"
#include "project/projectinfo.h"
#include "project/projectproperties.h"
#include "project/streamio.h"
#include "project/sysprop.h"
#include "screens/zeldrawscene.h"
#include "controls/alarm_trend/alarmbar.h"
#include "controls/alarm_trend/alarmitem.h"
#include "controls/alarm_trend/calibrationitem.h"
#include "controls/alarm_trend/hisalarmitem.h"
#include "controls/alarm_trend/qhistorydatashowattr.h"
#include "controls/alarm_trend/qhistrendattr.h"
#include "controls/alarm_trend/qtableitem.h"
#include "controls/alarm_trend/qtrenddatagroupattr.h"
#include "controls/alarm_trend/xytrend.h"
#include "controls/input_display/switchitem.h"
#include "items/childitemregistry.h"
#include "project/picturepaths.h"
#include "items/qitemgroup.h"
#include "shapes/qelipseitem.h"
#include "shapes/qlineitem.h"
#include "shapes/qpixmapitem.h"
#include "shapes/qpolygonitem.h"
#include "shapes/qrectitem.h"
#include "shapes/qsimpletextitem.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QTemporaryDir>

namespace FixtureBuilder {

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A small deterministic hash: places and noise that do not depend on rand().
quint32 mix(quint32 value)
{
    value ^= value >> 16;
    value *= 0x7feb352dU;
    value ^= value >> 15;
    value *= 0x846ca68bU;
    value ^= value >> 16;
    return value;
}

QGraphicsItem *makeShape(int kind, const QRectF &box, int index)
{
    switch (kind) {
    case 0:
        return new QRectItem(QRectF(QPointF(0, 0), box.size()), nullptr);
    case 1:
        return new QSimpleTextItem(QRectF(QPointF(0, 0), box.size()), QStringLiteral("项目 %1").arg(index));
    case 2:
        return new QElipseItem(QRectF(QPointF(0, 0), box.size()));
    case 3: {
        QPainterPath path;
        path.moveTo(0, 0);
        path.lineTo(box.width(), box.height());
        return new QLineItem(path, nullptr);
    }
    case 4:
        return new QPolygonItem(QPolygonF({QPointF(0, box.height()), QPointF(box.width() / 2, 0),
                                           QPointF(box.width(), box.height()),
                                           QPointF(box.width() / 3, box.height() / 2)}));
    default: {
        auto *group = new QItemGroup;
        auto *frame = new QRectItem(QRectF(QPointF(0, 0), box.size()), nullptr);
        auto *lamp = new QElipseItem(QRectF(4, 4, box.width() / 2, box.height() / 2));
        group->addToGroup(frame);
        group->addToGroup(lamp);
        return group;
    }
    }
}

} // namespace

QByteArray archivePayload(ConversionProject &project, const QByteArray &projectBytes, const QList<Picture> &pictures)
{
    QTemporaryDir projectFolder;
    const QString projectPath = projectFolder.filePath(QStringLiteral("prj.bin"));
    if (!projectBytes.isNull())
        writeFile(projectPath, projectBytes);

    QDir().mkpath(QStringLiteral("resource"));
    QStringList listed;
    QStringList created;
    for (const Picture &picture : pictures) {
        const QString path = QStringLiteral("resource/") + picture.first;
        listed << path;
        if (!picture.second.isNull() && writeFile(path, picture.second))
            created << path;
    }

    QByteArray payload;
    ProjectStream stream(&payload, QIODevice::WriteOnly);
    project.writeProjectBlock(projectPath, stream);
    project.writePictureBlock(listed, stream);

    for (const QString &path : qAsConst(created))
        QFile::remove(path);
    return payload;
}

bool writeArchive(ConversionProject &project, const QString &archivePath, const QByteArray &projectBytes,
                  const QList<Picture> &pictures)
{
    return writePayloadArchive(archivePath, archivePayload(project, projectBytes, pictures));
}

bool writePayloadArchive(const QString &archivePath, const QByteArray &payload)
{
    return writeFile(archivePath, ArchiveContainer::compress(payload));
}

void startProject(ConversionProject &project)
{
    qDeleteAll(project.mScenes);
    project.mScenes.clear();
    delete project.mStartupScene;
    project.mStartupScene = nullptr;
    *project.mProjectProperties = ProjectProperties();
    *project.mSysProp = sysProp();
    *project.mProjectInfo = ProjectInfo();
    project.mMacros.clear();
    project.mMacroVariables.clear();

    project.mProjectProperties->mModel = QStringLiteral("TRX035");
    project.mProjectProperties->mModelDescription = QStringLiteral("TRX035(3.5寸)");
    project.mProjectInfo->mProjectName = QStringLiteral("Demo");
}

ZelDrawScene *addScreen(ConversionProject &project, int type, const QString &number, const QString &name)
{
    auto *scene = new ZelDrawScene;
    fillSampleScreen(*scene, name, number);
    scene->mScreenType = qint8(type);
    project.mScenes.append(scene);
    return scene;
}

QByteArray projectFile(ConversionProject &project, int version)
{
    const int savedVersion = project.context().mVersion;
    const int savedSourceVersion = project.context().mSourceVersion;
    project.context().mVersion = version;
    project.context().mSourceVersion = version;

    QByteArray bytes;
    ProjectStream stream(&bytes, QIODevice::WriteOnly);
    project.writeProjectFields(stream, version, 1);

    project.context().mVersion = savedVersion;
    project.context().mSourceVersion = savedSourceVersion;
    return bytes;
}

void fillSampleScreen(ZelDrawScene &scene, const QString &name, const QString &number)
{
    scene.setSceneRect(0, 0, 800, 480);
    scene.mBackColor = QColor(255, 255, 255);
    scene.mFrontColor = QColor(0, 0, 0);
    scene.mBackMode = 0;
    scene.mBackPattern = 0; // a screen stores the solid fill one lower
    scene.mScreenType = 0;
    scene.mScreenName = name;
    scene.mScreenNumber = number;

    auto *frame = new QRectItem(QRectF(0, 0, 200, 100), nullptr);
    frame->setPos(20, 30);
    frame->setName(QStringLiteral("frame"));
    frame->setFlag(QGraphicsItem::ItemIsMovable, false);
    scene.addItem(frame, 1);
    frame->showLockMark(frame->sceneBoundingRect().topLeft(), &scene, true);

    auto *caption = new QSimpleTextItem(QRectF(0, 0, 160, 40), QStringLiteral("温度"));
    caption->setPos(40, 60);
    scene.addItem(caption, 2);

    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 255));
    auto *picture = new QPixmapItem;
    picture->setOriginalPixmap(QPixmap::fromImage(image));
    scene.addItem(picture, 3);
    picture->setSceneRect(QRectF(300, 200, 32, 16));
}

void addShapes(ZelDrawScene &scene, int count, int variant)
{
    const QRectF area = scene.sceneRect();
    constexpr int Kinds = 6;
    for (int i = 0; i < count; ++i) {
        const quint32 hash = mix(quint32(variant) * 7919U + quint32(i));
        const QRectF box(0, 0, 20 + hash % 120, 12 + (hash >> 8) % 60);
        QGraphicsItem *shape = makeShape(i % Kinds, box, i);
        const quint32 freeWidth = quint32(qMax<qreal>(1, area.width() - box.width()));
        const quint32 freeHeight = quint32(qMax<qreal>(1, area.height() - box.height()));
        shape->setPos((hash >> 4) % freeWidth, (hash >> 16) % freeHeight);
        scene.addItem(shape, 10 + i);
    }
}

QByteArray pictureBytes(const QSize &size, int variant)
{
    QImage image(size, QImage::Format_RGB32);
    const int width = size.width();
    const int height = size.height();
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const quint32 noise = mix(quint32(variant) * 2654435761U ^ quint32(y * width + x));
            const int r = (x * 255 / qMax(1, width) + variant * 40) & 0xff;
            const int g = (y * 255 / qMax(1, height)) & 0xfe;
            const int b = ((x + y) * 128 / qMax(1, width + height) + 64) & 0xfc;
            line[x] = qRgb(r ^ (noise & 1), g ^ ((noise >> 1) & 1), b ^ ((noise >> 2) & 3));
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 12; ++i) {
        const quint32 hash = mix(quint32(variant) * 31U + quint32(i));
        const QRectF box(hash % qMax(1, width), (hash >> 10) % qMax(1, height), width / 6.0, height / 6.0);
        painter.setBrush(QColor::fromHsv(int(hash % 360), 160, 220));
        painter.setPen(QPen(Qt::black, 3));
        if (i % 2)
            painter.drawEllipse(box);
        else
            painter.drawRoundedRect(box, 12, 12);
    }
    painter.end();

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString shapedPicturePath(int index)
{
    return QStringLiteral("Picture/Demo/bg%1.png").arg(index);
}

qint64 writeShapedArchive(ConversionProject &project, const QString &archivePath, const ProjectShape &shape)
{
    startProject(project);
    const int perScreen = shape.items / qMax(1, shape.screens);
    for (int i = 0; i < shape.screens; ++i) {
        // The last screen takes what the division leaves over.
        const int items = i + 1 < shape.screens ? perScreen : shape.items - perScreen * (shape.screens - 1);
        ZelDrawScene *scene = addScreen(project, 0, QString::number(i + 1), QStringLiteral("画面%1").arg(i + 1));
        addShapes(*scene, qMax(0, items - 3), i);
        const QString picture = shape.pictures > 0 ? shapedPicturePath(i % shape.pictures) : QString();
        if (!picture.isEmpty()) {
            scene->mBackMode = 1;
            scene->mBackPicture = picture;
        }
        for (int k = 0; k < shape.switchesPerScreen; ++k)
            addSwitch(*scene, SwitchItem::BitSwitch, 90 * k, 400, picture);
        for (int k = 0; k < shape.trendSetsPerScreen; ++k) {
            addCharts(*scene, 400 + 20 * k, 20 * k);
            addCurveControls(*scene, 200 + 20 * k, 20 * k);
            addAlarmControls(*scene);
        }
    }

    QList<Picture> pictures;
    for (int i = 0; i < shape.pictures; ++i)
        pictures << Picture(QFileInfo(shapedPicturePath(i)).fileName(), pictureBytes(shape.pictureSize, i));
    const QByteArray payload = archivePayload(project, projectFile(project, 114), pictures);
    pictures.clear();
    return writePayloadArchive(archivePath, payload) ? payload.size() : 0;
}

void SourceMoveTrack::saveData(QDataStream *stream)
{
    QVisableItem::saveData(stream);
    *stream << mWriteText << mWriteAddress << mValueA << mValueB << mRangeMode << mRangeMin << mRangeMinAddress
            << mRangeMax << mRangeMaxAddress << mLook;
}

void SourceChart::saveData(QDataStream *stream)
{
    QByteArray record;
    {
        ProjectStream out(&record, QIODevice::WriteOnly);
        ChartItem::saveData(&out);
    }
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
    stream->writeRawData(record.constData(), record.size());
}

namespace {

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

void addCharts(ZelDrawScene &scene, qreal x, qreal y)
{
    SourceChart *bar = chartAt(ChartItem::BarChart, QRectF(x, y, 100, 40));
    auto *preview = new QRectItem(QRectF(x, y + 20, 100, 20), nullptr);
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
    auto *alarm = new AlarmItem;
    alarm->mAttr.mColumnTitles.resize(2);
    alarm->mAttr.mColumnTitles[1].timeTitle = QStringLiteral("时间时间时间时");
    alarm->mAttr.mDateColumn = true;
    alarm->mAttr.mCurrentLanguage = 1;
    alarm->mAttr.mRowCount = -1;
    alarm->mAttr.mTextList = QStringList({QStringLiteral("a")});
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

SwitchItem *addSwitch(ZelDrawScene &scene, int kind, qreal x, qreal y, const QString &picturePath, int function,
                      int param)
{
    auto *control = new SwitchItem;
    auto *caption = new QSimpleTextItem(QRectF(0, 0, 80, 40), QString());
    control->addToGroup(caption);
    control->setPos(x, y);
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
    scene.addItem(control, 20 + scene.items().size());
    return control;
}

QByteArray screenRecord(ZelDrawScene &scene)
{
    registerChildItemKinds(); // the writer finds the shapes' writers there
    QByteArray bytes;
    ProjectStream stream(&bytes, QIODevice::WriteOnly);
    saveScene(&stream, &scene);
    return bytes;
}

} // namespace FixtureBuilder
