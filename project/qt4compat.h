#ifndef QT4COMPAT_H
#define QT4COMPAT_H

#include <QColor>
#include <QFont>
#include <QPen>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QTime>

// Qt 5 defaults and reads that differ from the Qt 4.6 ones the studio's files
// were written with. Wherever a record holds one of these values, or a table
// is compiled from one, it is made here.
namespace Qt4 {

// Qt 4's default pen: solid black, width 0 (cosmetic). Qt 5's has width 1.
QPen defaultPen();
QPen pen(const QColor &color);

// Qt 4 fonts start with stretch 100; Qt 5's with 0.
QFont font();
QFont font(const QString &family, int pointSize = -1, int weight = -1, bool italic = false);
void fixStretch(QFont &font);

// Rounds a rectangle to whole numbers component by component, as Qt 4 did. A
// component is held within ±MaxRoundedComponent, so the far corner fits an
// int too; one that is not a number becomes 0.
constexpr int MaxRoundedComponent = (1 << 30) - 1;
QRect roundedRect(const QRectF &rect);

// A colour whose components are limited to 0-255 (Qt 5 makes such colours invalid).
QColor clampedColor(int red, int green, int blue, int alpha = 255);

// A text read as a float as Qt 4 read it: a number beyond the float range,
// infinities included, is none (0, ok false); Qt 5 keeps infinities.
float toFloat(const QString &text, bool *ok = nullptr);

// The hour, minute and second of a time as Qt 4 gave them: counted from its
// milliseconds since midnight, so a null time gives 0 each (Qt 5 gives -1).
struct TimeFields {
    int hour = 0;
    int minute = 0;
    int second = 0;
};
TimeFields timeFields(const QTime &time);

} // namespace Qt4

#endif // QT4COMPAT_H
