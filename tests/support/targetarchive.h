#ifndef TARGETARCHIVE_H
#define TARGETARCHIVE_H

#include "app/archivecontainer.h"
#include "project/streamio.h"

#include <QFile>
#include <QImage>
#include <QMap>
#include <QString>

// What a target archive holds, read back by the tests: the project block
// between its markers, the picture folder and each picture by stored name.
struct TargetArchive {
    QString beginMarker;
    QByteArray project;
    QString endMarker;
    QString pictureFolder;
    QMap<QString, QImage> pictures; // by stored name
    QMap<QString, QByteArray> pictureBytes;
    QDataStream::Status status = QDataStream::ReadCorruptData;
};

inline TargetArchive decodeTargetArchive(const QString &path)
{
    TargetArchive archive;
    QFile file(path);
    const QByteArray payload = ArchiveContainer::uncompress(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    ProjectStream stream(payload);
    stream >> archive.beginMarker >> archive.project >> archive.endMarker >> archive.pictureFolder;
    qint32 count = 0;
    stream >> count;
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        QString name;
        QByteArray bytes;
        stream >> name >> bytes;
        archive.pictures.insert(name, QImage::fromData(bytes));
        archive.pictureBytes.insert(name, bytes);
    }
    archive.status = stream.atEnd() ? stream.status() : QDataStream::ReadCorruptData;
    return archive;
}

#endif // TARGETARCHIVE_H
