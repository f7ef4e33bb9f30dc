#ifndef SCREENBYTES_H
#define SCREENBYTES_H

// Hand-written bytes of the geometry fields and of whole shape records, as
// the tests of the rectangle, the text box, the picture and the screen
// record spell them out.

#include "support/handbytes.h"

#include <QBuffer>
#include <QImage>

inline HandBytes &pointF(HandBytes &bytes, double x, double y)
{
    return bytes.f64(x).f64(y);
}

inline HandBytes &rectF(HandBytes &bytes, double x, double y, double w, double h)
{
    return bytes.f64(x).f64(y).f64(w).f64(h);
}

// A rectangle record: corners (x1, y1) and (x2, y2), black pen of the given
// width, white back, black front, the pattern, the position, solid line,
// visible, the name, miter join, tag, string list and item id.
inline QByteArray rectRecord(double x1, double y1, double x2, double y2, const QString &name, int itemId,
                             int pattern = 1, int penWidth = 0, double posX = 0, double posY = 0, int tag = 0,
                             const QStringList &strings = {})
{
    HandBytes bytes;
    pointF(bytes, x1, y1);
    pointF(bytes, x2, y2);
    bytes.rgbColor(0, 0, 0).i32(penWidth);
    bytes.rgbColor(255, 255, 255).rgbColor(0, 0, 0).i32(pattern);
    pointF(bytes, posX, posY);
    bytes.i32(1).flag(true).text(name).i32(0).i32(tag).texts(strings).i32(itemId);
    return bytes;
}

// The font of a new text box: "宋体", pixel size 16, weight 50, absolute
// letter spacing 0, in Qt 4.6's font form.
inline HandBytes &defaultTextFont(HandBytes &bytes)
{
    bytes.text(QStringLiteral("宋体"));
    bytes.f64(-1.0);       // point size: unset, the pixel size holds
    bytes.i32(16);         // pixel size
    bytes.i8(5);           // style hint: any style
    bytes.i8(1);           // style strategy: prefer default
    bytes.i8(0);           // charset (unused)
    bytes.i8(50);          // weight
    bytes.i8(0x10);        // bits: kerning; not italic, underlined, overlined, struck out
    bytes.u16(100);        // stretch
    bytes.i8(0x03);        // extended bits: ignore pitch, absolute letter spacing
    bytes.i32(0);          // letter spacing (1/64 pixels)
    return bytes.i32(0);   // word spacing
}

// A text box record with the defaults of a new text box, apart from the
// rect, text, position, name and z value given.
inline QByteArray textRecord(double x, double y, double w, double h, const QString &text, const QString &name,
                             double posX, double posY, double z)
{
    HandBytes bytes;
    rectF(bytes, x, y, w, h);
    bytes.text(text);
    defaultTextFont(bytes);
    bytes.rgbColor(0, 0, 0);       // text
    bytes.rgbColor(255, 0, 0);     // back
    bytes.rgbColor(0, 0, 255);     // front
    bytes.i32(5).i32(0);           // alignment, pattern
    bytes.flag(true).rgbColor(0, 0, 255).i32(0); // frame, frame colour, line interval
    bytes.text(name).i32(0);       // name, aux int
    pointF(bytes, posX, posY);
    bytes.flag(true).i32(0).texts({}).flag(false).f64(z);
    return bytes;
}

// A picture in Qt's stream form: 1 and the PNG file, or 0 for none.
inline QByteArray pictureBytes(const QImage &image)
{
    if (image.isNull())
        return HandBytes().i32(0);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return HandBytes().i32(1).raw(png);
}

inline QImage filledImage(int w, int h, QColor color)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// A picture record: z, scene rect, picture, position, visible, name, tag,
// empty string list.
inline QByteArray pictureRecord(double z, double x, double y, double w, double h, const QImage &image,
                                double posX, double posY, const QString &name, int tag = 0)
{
    HandBytes bytes;
    bytes.f64(z);
    rectF(bytes, x, y, w, h);
    bytes.raw(pictureBytes(image));
    pointF(bytes, posX, posY);
    bytes.flag(true).text(name).i32(tag).texts({});
    return bytes;
}

#endif // SCREENBYTES_H
