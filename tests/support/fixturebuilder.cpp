/*
 * Builds test fixtures from the program's own model classes and writers. startProject resets a
 * ConversionProject, and addScreen, addShapes and addControls fill it with scenes. projectFile
 * serialises the project at a chosen data version, and archivePayload packs those bytes with
 * pictures into the payload that writeArchive and writePayloadArchive compress to disk. Places,
 * sizes and picture noise come from mix of a variant and an index, so equal arguments give equal
 * fixtures. archivePayload writes under "resource/" in the current folder, so callers run it in a
 * folder of their own.
 */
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
#include "controls/controlkinds.h"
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
    // The write fails if the file will not open or if fewer bytes are written than given.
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

// Builds shape number kind at the origin with the box's size: 0 a rectangle, 1 text, 2 an ellipse,
// 3 a diagonal line, 4 a four-point polygon and anything else a group. The caller places it with
// setPos.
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
        // A rectangle and an inset ellipse are joined in one group, which is returned, placed and
        // counted as a single item.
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
    // The project bytes go to a private temporary file that is gone once this returns. A null
    // array writes no file, so the project block gets a path with nothing behind it.
    QTemporaryDir projectFolder;
    const QString projectPath = projectFolder.filePath(QStringLiteral("prj.bin"));
    if (!projectBytes.isNull())
        writeFile(projectPath, projectBytes);

    // Pictures are written relative to the current folder, where the picture block reads them; the
    // "resource" folder itself is left in place.
    QDir().mkpath(QStringLiteral("resource"));
    QStringList listed;
    QStringList created;
    for (const Picture &picture : pictures) {
        const QString path = QStringLiteral("resource/") + picture.first;
        // Every picture is listed, but only those whose bytes were written are created, so a null
        // entry stays listed with no file.
        listed << path;
        if (!picture.second.isNull() && writeFile(path, picture.second))
            created << path;
    }

    QByteArray payload;
    ProjectStream stream(&payload, QIODevice::WriteOnly);
    // The project block is written first, then the picture block.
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
    // The project owns its scenes and start-up scene, so they are deleted rather than dropped.
    // Resetting every part keeps state from an earlier build out of the next one.
    qDeleteAll(project.mScenes);
    project.mScenes.clear();
    delete project.mStartupScene;
    project.mStartupScene = nullptr;
    *project.mProjectProperties = ProjectProperties();
    *project.mSysProp = sysProp();
    *project.mProjectInfo = ProjectInfo();
    project.mMacros.clear();
    project.mMacroVariables.clear();

    // The model is set after the reset, which would otherwise clear it.
    project.mProjectProperties->mModel = QStringLiteral("TRX035");
    project.mProjectProperties->mModelDescription = QStringLiteral("TRX035(3.5寸)");
    project.mProjectInfo->mProjectName = QStringLiteral("Demo");
}

ZelDrawScene *addScreen(ConversionProject &project, int type, const QString &number, const QString &name)
{
    auto *scene = new ZelDrawScene;
    // fillSampleScreen sets the screen type to 0, so the requested type must be set after it.
    fillSampleScreen(*scene, name, number);
    scene->mScreenType = qint8(type);
    project.mScenes.append(scene);
    return scene;
}

QByteArray projectFile(ConversionProject &project, int version)
{
    // The writer runs with the requested version in both of the context's version fields. Both
    // fields are restored afterwards, so later writes keep the versions the project had.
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
    // The frame is locked: it cannot be moved, and its lock mark is shown at its scene top-left
    // (20, 30). This needs the position and the scene to be set first.
    frame->setFlag(QGraphicsItem::ItemIsMovable, false);
    scene.addItem(frame, 1);
    frame->showLockMark(frame->sceneBoundingRect().topLeft(), &scene, true);

    auto *caption = new QSimpleTextItem(QRectF(0, 0, 160, 40), QStringLiteral("温度"));
    caption->setPos(40, 60);
    scene.addItem(caption, 2);

    // A solid 16 x 8 image is shown in a 32 x 16 box at (300, 200). The box is set only after the
    // item joins the scene.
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
        // The width runs from 20 to 139 and the height from 12 to 71. The height uses the hash's
        // bits from 8 up, so it does not simply follow the width.
        const QRectF box(0, 0, 20 + hash % 120, 12 + (hash >> 8) % 60);
        QGraphicsItem *shape = makeShape(i % Kinds, box, i);
        // This is the room the shape's top-left can take. For an 800-wide scene and a 100-wide
        // box, x falls in 0 to 699, so the right edge stays inside. The floor of 1 avoids a modulo
        // by zero when a box is as wide as the scene or wider.
        const quint32 freeWidth = quint32(qMax<qreal>(1, area.width() - box.width()));
        const quint32 freeHeight = quint32(qMax<qreal>(1, area.height() - box.height()));
        shape->setPos((hash >> 4) % freeWidth, (hash >> 16) % freeHeight);
        // Numbered from 10 on, apart from the sample items' 1 to 3 and the controls' 1000 and up.
        scene.addItem(shape, 10 + i);
    }
}

void addControls(ZelDrawScene &scene, int count, int variant)
{
    const QVector<ControlKind> &kinds = controlKinds();
    const QRectF area = scene.sceneRect();
    for (int i = 0; i < count; ++i) {
        const quint32 hash = mix(quint32(variant) * 104729U + quint32(i));
        // Kinds are taken in turn from index variant and wrap at the list's end. With 5 kinds and
        // variant 3, i = 0, 1, 2 give kinds 3, 4, 0.
        QGraphicsItem *control = kinds.at((variant + i) % kinds.size()).make(QString());
        control->setPos((hash >> 4) % quint32(qMax<qreal>(1, area.width() - 80)),
                        (hash >> 16) % quint32(qMax<qreal>(1, area.height() - 40)));
        scene.addItem(control, 1000 + i);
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
            // Red runs left to right, shifted by 40 per variant and wrapped into 0 to 255; variant
            // 7 at x 0 gives 280 & 0xff = 24.
            const int r = (x * 255 / qMax(1, width) + variant * 40) & 0xff;
            // Green loses its lowest bit and blue its two lowest, and the noise below fills those
            // bits. Red's lowest bit is flipped instead, so red and green move by at most 1 and
            // blue by at most 3.
            const int g = (y * 255 / qMax(1, height)) & 0xfe;
            const int b = ((x + y) * 128 / qMax(1, width + height) + 64) & 0xfc;
            line[x] = qRgb(r ^ (noise & 1), g ^ ((noise >> 1) & 1), b ^ ((noise >> 2) & 3));
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Twelve shapes are drawn, rounded rectangles for even i and ellipses for odd i. Each is a
    // sixth of the picture's size and is placed and coloured by its hash.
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
    // qMax keeps zero screens from dividing by zero, and the loop then makes no screens. For
    // example, 10 items over 3 screens give 3, 3 and 4.
    const int perScreen = shape.items / qMax(1, shape.screens);
    for (int i = 0; i < shape.screens; ++i) {
        // The last screen takes what the division leaves over.
        const int items = i + 1 < shape.screens ? perScreen : shape.items - perScreen * (shape.screens - 1);
        ZelDrawScene *scene = addScreen(project, 0, QString::number(i + 1), QStringLiteral("画面%1").arg(i + 1));
        // Each screen already holds 3 sample items, so shapes fill what is left after those and
        // the controls. With 9 items and controls on, that gives 3 controls and 3 shapes.
        const int controls = shape.controls ? items / 3 : 0;
        addShapes(*scene, qMax(0, items - 3 - controls), i);
        addControls(*scene, controls, i);
        // Screen i reuses picture i % pictures, so with 2 pictures screen index 3 shows bg1.png.
        // With no pictures the background stays solid and the switches get an empty picture path.
        const QString picture = shape.pictures > 0 ? shapedPicturePath(i % shape.pictures) : QString();
        if (!picture.isEmpty()) {
            scene->mBackMode = 1;
            scene->mBackPicture = picture;
        }
        for (int k = 0; k < shape.switchesPerScreen; ++k)
            addSwitch(*scene, SwitchItem::BitSwitch, 90 * k, 400, picture);
    }

    QList<Picture> pictures;
    for (int i = 0; i < shape.pictures; ++i)
        pictures << Picture(QFileInfo(shapedPicturePath(i)).fileName(), pictureBytes(shape.pictureSize, i));
    const QByteArray payload = archivePayload(project, projectFile(project, 114), pictures);
    pictures.clear();
    return writePayloadArchive(archivePath, payload) ? payload.size() : 0;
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
