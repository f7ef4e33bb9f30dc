/*
 * Encodes colours, coordinates, lengths and texts in the byte forms the panel records use. The
 * coordinate and length helpers all go through truncatedCoordinate, which clamps the value,
 * truncates it and keeps its low 16 bits.
 */
#include "panelencoding.h"

#include "project/qt4compat.h"

#include <QTextCodec>

#include <cmath>

namespace PanelEncoding {

quint32 toPanelColor(const QColor &color)
{
    const Qt4::ColorComponents components = Qt4::colorComponents(color);
    // Red (255, 0, 0) gives 0x000000FF.
    return quint32(components.blue) << 16 | quint32(components.green) << 8 | quint32(components.red);
}

qint16 truncatedCoordinate(double value)
{
    if (std::isnan(value))
        return 0;
    // The largest doubles that still convert to a qint64.
    constexpr double highest = 9223372036854774784.0;
    const qint64 whole = qint64(qBound(-highest, value, highest));
    // Example: 70000.7 gives 70000, whose low 16 bits are 4464.
    return qint16(quint16(quint64(whole) & 0xffff));
}

qint16 coordinate(double value)
{
    // Example: 2.5 gives 3, and -2.7 gives -2, because -2.2 is truncated toward zero.
    return truncatedCoordinate(value + 0.5);
}

qint16 length(double value)
{
    return value < 1 ? qint16(1) : coordinate(value);
}

qint16 truncatedLength(double value)
{
    return value < 1 ? qint16(1) : truncatedCoordinate(value);
}

QByteArray text(const QString &text, int width)
{
    static QTextCodec *const gbk = QTextCodec::codecForName("GBK");
    // A negative width counts as 0 and gives an empty array. "AB" at width 4 gives 'A', 'B', 0, 0.
    QByteArray bytes = gbk->fromUnicode(text).left(qMax(0, width));
    bytes.append(QByteArray(qMax(0, width) - bytes.size(), '\0'));
    return bytes;
}

} // namespace PanelEncoding
