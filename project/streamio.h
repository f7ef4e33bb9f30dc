#ifndef STREAMIO_H
#define STREAMIO_H

#include <QColor>
#include <QDataStream>
#include <QList>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QStringList>
#include <QVector>

// Every stream over project, archive or record bytes is a ProjectStream: the
// studio wrote its files with Qt 4.6, whose encodings of fonts, pens, dates and
// variants differ from Qt 5's. Byte order and double precision stay Qt's defaults.
class ProjectStream : public QDataStream
{
public:
    explicit ProjectStream(QIODevice *device);
    ProjectStream(QByteArray *bytes, QIODevice::OpenMode mode);
    explicit ProjectStream(const QByteArray &bytes);
};

// Bounded readers: a count stored in a file is checked against the bytes that
// remain before anything is allocated for it. A negative count, or one that the
// remaining bytes cannot hold at minBytesPerEntry each, marks the stream
// ReadCorruptData and reads nothing more.
namespace StreamIO {

qint64 remainingBytes(const QDataStream &stream);
void markCorrupt(QDataStream &stream);

// Reads a qint32 count; false (and count 0) when the stream is not Ok afterwards
// or the count is out of bounds.
bool readCount(QDataStream &stream, qint32 &count, qint64 minBytesPerEntry);

// Reads the count of a capped list: the writer stores the list's full size and
// then at most cap entries. kept is the number of entries that follow (the
// smaller of the count and cap). False (and kept 0) when the stream is not Ok
// afterwards, the count is negative, or the kept entries cannot fit into the
// remaining bytes at minBytesPerEntry each; the last two mark it corrupt.
bool readCappedCount(QDataStream &stream, qint32 &kept, qint32 cap, qint64 minBytesPerEntry);

// Reads a count followed by that many entries, each with readEntry(stream, T&).
// The list is resized to the count first, so new entries start from T's defaults.
template <typename List, typename ReadEntry>
bool readList(QDataStream &stream, List &list, qint64 minBytesPerEntry, ReadEntry readEntry)
{
    list.clear();
    qint32 count = 0;
    if (!readCount(stream, count, minBytesPerEntry))
        return false;
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        typename List::value_type entry;
        readEntry(stream, entry);
        list.append(entry);
    }
    return stream.status() == QDataStream::Ok;
}

// Same with the entry's own operator>>.
template <typename List>
bool readList(QDataStream &stream, List &list, qint64 minBytesPerEntry)
{
    return readList(stream, list, minBytesPerEntry,
                    [](QDataStream &s, typename List::value_type &entry) { s >> entry; });
}

// A colour read from a file: Qt stores it as a colour-kind byte (RGB, HSV
// ...) and five 16-bit values, and takes any kind byte it reads, which no
// QColor may hold. A kind outside Qt's own marks the stream corrupt and gives
// an invalid colour.
// Used as "stream >> StreamIO::color(member)".
struct ColorField {
    QColor &color;
};
inline ColorField color(QColor &color)
{
    return ColorField{color};
}
QDataStream &operator>>(QDataStream &stream, ColorField field);

// The encodings of Qt's own containers, read with a checked count.
bool readStringList(QDataStream &stream, QStringList &list);
bool readPolygonF(QDataStream &stream, QPolygonF &polygon);
bool readPainterPath(QDataStream &stream, QPainterPath &path);
// A picture as Qt stores a pixmap: a qint32 marker (0: no picture), then a
// PNG image. A picture whose header states more than PictureLimits::MaxPixels
// is not decoded; like one that cannot be decoded, it marks the stream
// corrupt, since its bytes cannot be skipped.
bool readPixmap(QDataStream &stream, QPixmap &pixmap);

} // namespace StreamIO

#endif // STREAMIO_H
