// The last step of the road: the pictures the project shows are converted
// into "resource", the project is saved into "compile/prj.bin" with the
// archive's picture paths, the target archive is written, and the paths read
// are put back.

#include "archivecontainer.h"
#include "picturebatch.h"
#include "pictureconversion.h"
#include "tv2p7dlg.h"

#include "items/controlpictures.h"
#include "items/itemkeys.h"
#include "items/qitemgroup.h"
#include "project/projectinfo.h"
#include "project/projectproperties.h"
#include "project/streamio.h"
#include "screens/zeldrawscene.h"

#include <QFile>
#include <QImageReader>
#include <QSaveFile>
#include <functional>

namespace {

const QString PackedProjectFile = QStringLiteral("compile/prj.bin");
constexpr int ConvertedGroupTag = EditorGroupTag;

// The controls standing directly on a screen.
QVector<QItemGroup *> topLevelControls(ZelDrawScene *scene)
{
    QVector<QItemGroup *> controls;
    for (QGraphicsItem *item : scene->topLevelItems()) {
        if (item->type() == GroupType)
            controls.append(dynamic_cast<QItemGroup *>(item));
    }
    return controls;
}

// Groups made by the editor's group command hand the walk on to the controls
// inside them; any other group or control keeps its children to itself.
template <typename Visit>
void walkControl(QItemGroup *item, Visit visit)
{
    if (!item)
        return;
    if (item->data(ItemTagKey).toInt() == ConvertedGroupTag) {
        for (QGraphicsItem *child : item->childItems()) {
            if (child->type() == GroupType)
                walkControl(dynamic_cast<QItemGroup *>(child), visit);
        }
        return;
    }
    if (auto *pictures = dynamic_cast<ControlPictures *>(item))
        visit(pictures);
}

// Where a converted picture lies in the target archive.
QString archivePicturePath(const QString &projectName, const QString &converted)
{
    return ArchiveContainer::PictureFolderPrefix + projectName + QLatin1Char('/')
        + converted.mid(converted.lastIndexOf(QLatin1Char('/')) + 1);
}

void remember(QMap<QString, QString> *restoreMap, const QString &archivePath, const QString &readPath)
{
    if (!restoreMap->contains(archivePath))
        restoreMap->insert(archivePath, readPath);
}

QSizeF startupPictureSize(const QString &path)
{
    // The size its header states; a picture that states none is not decoded
    // for it (nothing would bound what the decoding allocates).
    const QSize size = QImageReader(path).size();
    return size.isValid() ? QSizeF(size) : QSizeF(0, 0);
}

bool writeTargetFile(const QString &targetPath, const QByteArray &archive)
{
    // An existing target stays as it was unless the new one is written whole.
    QSaveFile file(targetPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(archive) == archive.size() && file.commit();
}

// Converts a picture at the size it is shown: the path of the converted file,
// or a null or empty text when it is not converted.
using PictureConverter = std::function<QString(const QString &path, const QSizeF &size)>;

void convertControl(QItemGroup *item, const QString &projectName, QMap<QString, QString> *restoreMap,
                    const PictureConverter &convert)
{
    walkControl(item, [&](ControlPictures *pictures) {
        const QSizeF size = pictures->pictureSize();
        for (const ControlPictures::Field &field : pictures->pictureFields()) {
            const QString readPath = *field.path;
            if (field.skipExtern && readPath.contains(QLatin1String("Extern")))
                continue;
            const QString converted = convert(readPath, size);
            if (converted.isEmpty())
                continue;
            const QString packed = archivePicturePath(projectName, converted);
            *field.path = packed;
            remember(restoreMap, packed, readPath);
        }
    });
}

// Converts every picture the project shows, in the order of the pack step:
// the start-up picture, then each screen's background and the pictures of
// its controls. Each converted path is pointed at the archive's picture
// folder; restoreMap remembers the path it replaced.
void convertShownPictures(TV2P7Dlg &dialog, QMap<QString, QString> *restoreMap, const PictureConverter &convert)
{
    ProjectProperties &properties = *dialog.mProjectProperties;
    const QString &projectName = dialog.mProjectInfo->mProjectName;
    if (properties.mStartupPictureEnabled && !properties.mStartupPicture.isEmpty()) {
        const QString startupPicture = properties.mStartupPicture;
        const QString converted = convert(startupPicture, startupPictureSize(startupPicture));
        if (!converted.isEmpty()) {
            const QString packed = archivePicturePath(projectName, converted);
            remember(restoreMap, packed, startupPicture);
            properties.mStartupPicture = packed;
            if (dialog.mStartupScene)
                dialog.mStartupScene->mBackPicture = packed;
        }
    }

    for (ZelDrawScene *scene : qAsConst(dialog.mScenes)) {
        const QString converted = convert(scene->mBackPicture, scene->sceneRect().size());
        if (!converted.isEmpty()) {
            const QString packed = archivePicturePath(projectName, converted);
            remember(restoreMap, packed, scene->mBackPicture);
            scene->mBackPicture = packed;
            scene->mReloadBackground = true;
        }
        for (QItemGroup *control : topLevelControls(scene))
            convertControl(control, projectName, restoreMap, convert);
    }
}

} // namespace

bool TV2P7Dlg::packArchive(const QString &targetPath)
{
    mPictureMap.clear();
    QMap<QString, QString> restoreMap;
    const int screenCount = mScenes.size();
    ProjectProperties &properties = *mProjectProperties;
    const bool hasStartupPicture = properties.mStartupPictureEnabled && !properties.mStartupPicture.isEmpty();
    const QString savedStartupPicture = properties.mStartupPicture;
    const QString savedStartupBackground = mStartupScene ? mStartupScene->mBackPicture : QString();

    // On several threads a first walk only notes what is asked for, and the
    // bitmaps are converted before the walk that rewrites the paths.
    PictureBatch batch;
    bool batched = false;
    if (mPictureThreads > 1) {
        QMap<QString, QString> unused;
        convertShownPictures(*this, &unused, [&batch](const QString &path, const QSizeF &size) {
            batch.ask(path, size);
            return QString();
        });
        batched = batch.convertBitmaps(mPictureThreads, mPictureMap);
    }
    convertShownPictures(*this, &restoreMap, [this, &batch, batched](const QString &path, const QSizeF &size) {
        QString converted;
        if (batched && batch.takeConverted(path, &converted))
            return converted;
        return convertPicture(path, size);
    });

    // A save that fails must not leave the previous project's file to be packed.
    QFile::remove(PackedProjectFile);
    bool packed = saveProject(PackedProjectFile, 0);
    if (packed) {
        QByteArray payload;
        ProjectStream stream(&payload, QIODevice::WriteOnly);
        writeProjectBlock(PackedProjectFile, stream);
        writePictureBlock(mPictureMap.values(), stream);
        packed = writeTargetFile(targetPath, ArchiveContainer::compress(payload));
    }

    if (hasStartupPicture) {
        properties.mStartupPicture = savedStartupPicture;
        if (mStartupScene)
            mStartupScene->mBackPicture = savedStartupBackground;
    }
    for (int i = 0; i < screenCount; ++i) {
        ZelDrawScene *scene = mScenes.at(i);
        const auto original = restoreMap.constFind(scene->mBackPicture);
        if (original != restoreMap.constEnd()) {
            scene->mBackPicture = original.value();
            scene->mReloadBackground = true;
        }
        for (QItemGroup *control : topLevelControls(scene))
            restoreControlPictures(control, &restoreMap);
    }
    return packed;
}

void TV2P7Dlg::convertControlPictures(QItemGroup *item, QMap<QString, QString> *restoreMap)
{
    convertControl(item, mProjectInfo->mProjectName, restoreMap,
                   [this](const QString &path, const QSizeF &size) { return convertPicture(path, size); });
}

void TV2P7Dlg::restoreControlPictures(QItemGroup *item, QMap<QString, QString> *restoreMap)
{
    walkControl(item, [restoreMap](ControlPictures *pictures) {
        for (const ControlPictures::Field &field : pictures->pictureFields()) {
            const auto original = restoreMap->constFind(*field.path);
            if (field.restorable && original != restoreMap->constEnd())
                *field.path = original.value();
        }
    });
}
