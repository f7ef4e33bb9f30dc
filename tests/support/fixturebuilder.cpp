#include "fixturebuilder.h"

#include "app/archivecontainer.h"
#include "app/tv2p7dlg.h"
#include "project/streamio.h"

#include <QDir>
#include <QFile>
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

} // namespace FixtureBuilder
