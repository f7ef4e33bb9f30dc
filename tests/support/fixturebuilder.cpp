#include "fixturebuilder.h"

#include "app/archivecontainer.h"
#include "app/tv2p7dlg.h"
#include "project/projectinfo.h"
#include "project/projectproperties.h"
#include "project/streamio.h"
#include "project/sysprop.h"
#include "screens/zeldrawscene.h"
#include "items/childitemregistry.h"
#include "shapes/qpixmapitem.h"
#include "shapes/qrectitem.h"
#include "shapes/qsimpletextitem.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

namespace FixtureBuilder {

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

QByteArray archivePayload(TV2P7Dlg &dialog, const QByteArray &projectBytes, const QList<Picture> &pictures)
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
    dialog.writeProjectBlock(projectPath, stream);
    dialog.writePictureBlock(listed, stream);

    for (const QString &path : qAsConst(created))
        QFile::remove(path);
    return payload;
}

bool writeArchive(TV2P7Dlg &dialog, const QString &archivePath, const QByteArray &projectBytes,
                  const QList<Picture> &pictures)
{
    return writePayloadArchive(archivePath, archivePayload(dialog, projectBytes, pictures));
}

bool writePayloadArchive(const QString &archivePath, const QByteArray &payload)
{
    return writeFile(archivePath, ArchiveContainer::compress(payload));
}

void startProject(TV2P7Dlg &dialog)
{
    qDeleteAll(dialog.mScenes);
    dialog.mScenes.clear();
    delete dialog.mStartupScene;
    dialog.mStartupScene = nullptr;
    *dialog.mProjectProperties = ProjectProperties();
    *dialog.mSysProp = sysProp();
    *dialog.mProjectInfo = ProjectInfo();
    dialog.mMacros.clear();
    dialog.mMacroVariables.clear();

    dialog.mProjectProperties->mModel = QStringLiteral("TRX035");
    dialog.mProjectProperties->mModelDescription = QStringLiteral("TRX035(3.5寸)");
    dialog.mProjectInfo->mProjectName = QStringLiteral("Demo");
}

ZelDrawScene *addScreen(TV2P7Dlg &dialog, int type, const QString &number, const QString &name)
{
    auto *scene = new ZelDrawScene;
    fillSampleScreen(*scene, name, number);
    scene->mScreenType = qint8(type);
    dialog.mScenes.append(scene);
    return scene;
}

QByteArray projectFile(TV2P7Dlg &dialog, int version)
{
    const int savedVersion = dialog.mVersion;
    const int savedSourceVersion = dialog.mSourceVersion;
    dialog.mVersion = version;
    dialog.mSourceVersion = version;

    QByteArray bytes;
    ProjectStream stream(&bytes, QIODevice::WriteOnly);
    dialog.writeProjectFields(stream, version, 1);

    dialog.mVersion = savedVersion;
    dialog.mSourceVersion = savedSourceVersion;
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

QByteArray screenRecord(ZelDrawScene &scene)
{
    registerChildItemKinds(); // the writer finds the shapes' writers there
    QByteArray bytes;
    ProjectStream stream(&bytes, QIODevice::WriteOnly);
    saveScene(&stream, &scene);
    return bytes;
}

} // namespace FixtureBuilder
