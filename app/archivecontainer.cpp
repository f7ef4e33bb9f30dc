#include "archivecontainer.h"

#include "app/conversionproject.h"
#include "project/picturepaths.h"
#include "project/projectinfo.h"
#include "project/streamio.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QtEndian>

namespace ArchiveContainer {

QByteArray compress(const QByteArray &payload)
{
    return qCompress(payload, CompressionLevel);
}

QByteArray uncompress(const QByteArray &archive)
{
    if (archive.size() < 4)
        return QByteArray();
    const quint32 announced = qFromBigEndian<quint32>(archive.constData());
    if (announced > MaxPayloadBytes || announced > (archive.size() - 4) * MaxExpansion)
        return QByteArray();
    // The studio states the exact size; data that disagrees with it is damaged.
    const QByteArray payload = qUncompress(archive);
    if (quint32(payload.size()) != announced)
        return QByteArray();
    return payload;
}

bool isAcceptedPictureFolder(const QString &folder)
{
    if (!folder.startsWith(PictureFolderPrefix))
        return false;
    const QString name = folder.mid(PictureFolderPrefix.size());
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QLatin1Char(':'));
}

QString pictureFileName(const QString &storedPath)
{
    QString path = storedPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char(':')))
        return QString();
    return name;
}

} // namespace ArchiveContainer

namespace {

// A stored picture path is at least its 4-byte length.
constexpr qint64 MinPictureEntryBytes = 4;

bool readWholeFile(const QString &path, QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    file.close();
    return true;
}

// Replaces the file at path only once every byte is written, so a failed
// write never leaves a work file that looks whole.
bool replaceFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// A picture that cannot be written is skipped.
void writePicture(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

} // namespace

void ConversionProject::writeProjectBlock(const QString &projectFilePath, QDataStream &stream)
{
    QByteArray projectBytes;
    if (readWholeFile(projectFilePath, projectBytes))
        stream << ArchiveContainer::BeginMarker << projectBytes;
    else
        stream << QStringLiteral("");
    stream << ArchiveContainer::EndMarker;
}

void ConversionProject::writePictureBlock(const QStringList &picturePaths, QDataStream &stream)
{
    const QString projectName = mProjectInfo ? mProjectInfo->mProjectName : QString();
    stream << ArchiveContainer::PictureFolderPrefix + projectName;
    stream << qint32(picturePaths.size());
    for (const QString &path : picturePaths) {
        // The picture is always taken from "resource", whatever folder the
        // list names.
        const QString storedPath = ArchiveContainer::PictureSourceFolder + PicturePaths::storedFileName(path);
        QByteArray pictureBytes;
        if (readWholeFile(storedPath, pictureBytes))
            stream << storedPath << pictureBytes;
        else
            stream << QStringLiteral("");
    }
}

bool ConversionProject::unpackArchive(const QString &sourcePath, const QString &workFilePath)
{
    QByteArray archive;
    if (!readWholeFile(sourcePath, archive))
        return false;
    QByteArray payload = ArchiveContainer::uncompress(archive);
    archive.clear();
    if (payload.isNull())
        return false;

    ProjectStream stream(payload);
    const bool projectWritten = readProjectBlock(workFilePath, stream);
    readPictureBlock(stream);
    return projectWritten;
}

bool ConversionProject::readProjectBlock(const QString &workFilePath, QDataStream &stream)
{
    // Any non-empty begin marker announces the project bytes.
    QString beginMarker;
    stream >> beginMarker;
    bool written = false;
    if (!beginMarker.isEmpty()) {
        QByteArray projectBytes;
        stream >> projectBytes;
        // A payload cut short inside the project bytes must not become a work
        // file that looks whole.
        if (stream.status() == QDataStream::Ok)
            written = replaceFileAtomically(workFilePath, projectBytes);
    }
    QString endMarker;
    stream >> endMarker;
    return written;
}

void ConversionProject::readPictureBlock(QDataStream &stream)
{
    QString folder;
    stream >> folder;
    // The folder decides where files are written: only the studio's own form
    // is accepted, and nothing else of the block is read.
    if (stream.status() != QDataStream::Ok || !ArchiveContainer::isAcceptedPictureFolder(folder))
        return;
    QDir().mkpath(folder);

    qint32 count = 0;
    if (!StreamIO::readCappedCount(stream, count, ArchiveContainer::MaxPictures, MinPictureEntryBytes))
        return;
    for (qint32 i = 0; i < count; ++i) {
        QString storedPath;
        stream >> storedPath;
        if (stream.status() != QDataStream::Ok)
            return;
        if (storedPath.isEmpty())
            continue;
        QByteArray pictureBytes;
        stream >> pictureBytes;
        if (stream.status() != QDataStream::Ok)
            return;
        const QString name = ArchiveContainer::pictureFileName(storedPath);
        if (!name.isEmpty())
            writePicture(folder + QLatin1Char('/') + name, pictureBytes);
    }
}
