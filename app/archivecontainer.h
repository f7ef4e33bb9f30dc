#ifndef ARCHIVECONTAINER_H
#define ARCHIVECONTAINER_H

#include <QByteArray>
#include <QString>

// The container shared by source (".pjz") and target (".lpx") archives: the
// Qt-compressed form of one payload that holds the project block and the
// picture block. The dialog's operations write and read the blocks; these
// helpers hold the rules that every writer and reader of archives shares.
namespace ArchiveContainer {

constexpr int CompressionLevel = 5;
// The largest payload an archive may announce; anything larger is refused
// before it is decompressed.
constexpr qint64 MaxPayloadBytes = qint64(1) << 30;
// Deflate makes at most 1032 bytes of one compressed byte; a size header that
// claims more than the compressed bytes can hold is refused too, so a few
// bytes never make the reader reserve a large payload.
constexpr qint64 MaxExpansion = 1032;
// The reader keeps at most this many picture entries.
constexpr int MaxPictures = 5000;

const QString BeginMarker = QStringLiteral("begin save project");
const QString EndMarker = QStringLiteral("end save project");
const QString PictureFolderPrefix = QStringLiteral("Picture/");
const QString PictureSourceFolder = QStringLiteral("resource/");

QByteArray compress(const QByteArray &payload);
// The payload of an archive; a null array when the size header is missing,
// above MaxPayloadBytes or above MaxExpansion times the compressed bytes, or
// the data does not decompress to exactly that size.
QByteArray uncompress(const QByteArray &archive);

// The picture folder an archive may name: "Picture/" followed by one name
// (not empty, not "." or "..", without "/", "\" or ":").
bool isAcceptedPictureFolder(const QString &folder);

// The name under which a stored picture path is written into the picture
// folder: the text after the last "/" or "\". Empty when the name is not
// usable (empty, ".", ".." or holding ":").
QString pictureFileName(const QString &storedPath);

} // namespace ArchiveContainer

#endif // ARCHIVECONTAINER_H
