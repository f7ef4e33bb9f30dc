#ifndef PANELENCODING_H
#define PANELENCODING_H

#include <QByteArray>
#include <QColor>
#include <QString>

// The encodings the panel's download records share.
namespace PanelEncoding {

// 0x00BBGGRR; alpha is dropped.
quint32 toPanelColor(const QColor &color);

// A coordinate or length: plus 0.5, truncated toward zero, its low 16 bits.
// Not a number gives 0; a value beyond 64 bits is held at their ends first.
qint16 coordinate(double value);
// A width or height: 1 when below 1, otherwise as a coordinate.
qint16 length(double value);
// The same without the 0.5: truncated toward zero.
qint16 truncatedCoordinate(double value);
qint16 truncatedLength(double value);

// A text as the panel reads it: GBK, cut to width bytes, zero-filled to width.
QByteArray text(const QString &text, int width);

} // namespace PanelEncoding

#endif // PANELENCODING_H
