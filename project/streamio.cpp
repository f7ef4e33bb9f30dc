#include "streamio.h"

#include "picturelimits.h"

#include <QBitmap>
#include <QBuffer>
#include <QImageReader>
#include <QIODevice>
#include <QtEndian>
#include <cmath>

ProjectStream::ProjectStream(QIODevice *device)
    : QDataStream(device)
{
    setVersion(QDataStream::Qt_4_6);
}

ProjectStream::ProjectStream(QByteArray *bytes, QIODevice::OpenMode mode)
    : QDataStream(bytes, mode)
{
    setVersion(QDataStream::Qt_4_6);
}

ProjectStream::ProjectStream(const QByteArray &bytes)
    : QDataStream(bytes)
{
    setVersion(QDataStream::Qt_4_6);
}

namespace StreamIO {

qint64 remainingBytes(const QDataStream &stream)
{
    QIODevice *device = stream.device();
    if (!device)
        return 0;
    return device->bytesAvailable();
}

void markCorrupt(QDataStream &stream)
{
    // setStatus keeps the first failure; a corrupt mark must win over Ok only.
    if (stream.status() == QDataStream::Ok)
        stream.setStatus(QDataStream::ReadCorruptData);
}

bool readCount(QDataStream &stream, qint32 &count, qint64 minBytesPerEntry)
{
    count = 0;
    qint32 stored = 0;
    stream >> stored;
    if (stream.status() != QDataStream::Ok)
        return false;
    const qint64 perEntry = qMax<qint64>(1, minBytesPerEntry);
    if (stored < 0 || qint64(stored) > remainingBytes(stream) / perEntry) {
        markCorrupt(stream);
        return false;
    }
    count = stored;
    return true;
}

bool readCappedCount(QDataStream &stream, qint32 &kept, qint32 cap, qint64 minBytesPerEntry)
{
    kept = 0;
    qint32 stored = 0;
    stream >> stored;
    if (stream.status() != QDataStream::Ok)
        return false;
    const qint32 following = qMin(stored, cap);
    const qint64 perEntry = qMax<qint64>(1, minBytesPerEntry);
    if (stored < 0 || qint64(following) > remainingBytes(stream) / perEntry) {
        markCorrupt(stream);
        return false;
    }
    kept = following;
    return true;
}

bool readStringList(QDataStream &stream, QStringList &list)
{
    // A stored QString is at least its 4-byte length.
    return readList(stream, list, 4);
}

bool readPolygonF(QDataStream &stream, QPolygonF &polygon)
{
    // Each point is two doubles.
    return readList(stream, polygon, 16, [](QDataStream &s, QPointF &point) {
        double x = 0;
        double y = 0;
        s >> x >> y;
        point = QPointF(x, y);
    });
}

// The element sequence Qt's painter path relies on when it walks its elements:
// a move first, every curve followed by exactly two curve-data elements, the
// current-subpath start inside the path and a known fill rule.
static bool isWellFormedPath(const QByteArray &block, qint32 count)
{
    constexpr int elementBytes = 20;
    auto intAt = [&block](qint64 offset) { return qFromBigEndian<qint32>(block.constData() + offset); };
    int curveDataExpected = 0;
    for (qint32 i = 0; i < count; ++i) {
        const qint32 type = intAt(4 + qint64(i) * elementBytes);
        if (i == 0 && type != QPainterPath::MoveToElement)
            return false;
        if ((type == QPainterPath::CurveToDataElement) != (curveDataExpected > 0))
            return false;
        if (type == QPainterPath::CurveToElement)
            curveDataExpected = 2;
        else if (type == QPainterPath::CurveToDataElement)
            --curveDataExpected;
        else if (type != QPainterPath::MoveToElement && type != QPainterPath::LineToElement)
            return false;
    }
    if (curveDataExpected != 0 || count == 0)
        return count == 0;
    const qint32 subpathStart = intAt(4 + qint64(count) * elementBytes);
    const qint32 fillRule = intAt(8 + qint64(count) * elementBytes);
    return subpathStart >= 0 && subpathStart < count
        && (fillRule == Qt::OddEvenFill || fillRule == Qt::WindingFill);
}

bool readPainterPath(QDataStream &stream, QPainterPath &path)
{
    // Layout: qint32 element count, per element qint32 type and two doubles,
    // then qint32 start of the current subpath and qint32 fill rule (an empty
    // path is the count 0 alone). Qt's own reader keeps the elements exactly as
    // stored (a rebuild through moveTo and friends would merge them), so the
    // block is checked here first and then handed to it.
    path = QPainterPath();
    QIODevice *device = stream.device();
    if (!device || stream.status() != QDataStream::Ok)
        return false;
    const QByteArray countBytes = device->peek(4);
    if (countBytes.size() < 4) {
        stream.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    const qint32 count = qFromBigEndian<qint32>(countBytes.constData());
    constexpr qint64 elementBytes = 20;
    if (count < 0 || qint64(count) > (remainingBytes(stream) - 12) / elementBytes) {
        markCorrupt(stream);
        return false;
    }
    const QByteArray block = device->peek(4 + qint64(count) * elementBytes + 8);
    if (!isWellFormedPath(block, count)) {
        markCorrupt(stream);
        return false;
    }
    // Qt 5 discards a path that holds a non-finite coordinate (it reads the
    // bytes, then empties the path); the studio kept such paths as stored.
    stream >> path;
    return stream.status() == QDataStream::Ok;
}

bool readPixmap(QDataStream &stream, QPixmap &pixmap)
{
    pixmap = QPixmap();
    qint32 marker = 0;
    stream >> marker;
    if (stream.status() != QDataStream::Ok || marker == 0)
        return stream.status() == QDataStream::Ok;
    QImageReader reader(stream.device(), "png");
    const QImage image = PictureLimits::read(reader);
    if (image.isNull()) {
        markCorrupt(stream);
        return false;
    }
    pixmap = image.depth() == 1 ? QBitmap::fromImage(image) : QPixmap::fromImage(image);
    return true;
}

QDataStream &operator>>(QDataStream &stream, ColorField field)
{
    qint8 kind = 0;
    quint16 values[5] = {};
    stream >> kind;
    for (quint16 &value : values)
        stream >> value;
    field.color = QColor();
    if (stream.status() != QDataStream::Ok)
        return stream;
    if (kind < QColor::Invalid || kind > QColor::ExtendedRgb) {
        markCorrupt(stream);
        return stream;
    }
    QByteArray bytes;
    {
        ProjectStream out(&bytes, QIODevice::WriteOnly);
        out << kind;
        for (const quint16 value : values)
            out << value;
    }
    ProjectStream in(bytes);
    in >> field.color;
    return stream;
}

} // namespace StreamIO
