#ifndef QT4COMPAT_H
#define QT4COMPAT_H

#include <QColor>
#include <QDate>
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

// The 8-bit components of a colour as Qt 4 gave them: the high byte of each
// stored 16-bit component. Qt 5 rounds instead, so an alpha stored as 19661
// (what an alpha of 0.3 or a file may hold) is 76 here and 77 in Qt 5. A
// colour set from 8-bit components reads the same in both.
struct ColorComponents {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
};
ColorComponents colorComponents(const QColor &color);

// A text read as a float as Qt 4 read it, as a double narrowed to a float: a
// number beyond the float range, infinities included, is none (0, ok false),
// and one nearer zero than the smallest float is a zero of its sign. Qt 5
// keeps infinities and takes the latter for none.
float toFloat(const QString &text, bool *ok = nullptr);

// The hour, minute and second of a time as Qt 4 gave them: counted from its
// milliseconds since midnight, so a null time gives 0 each (Qt 5 gives -1).
struct TimeFields {
    int hour = 0;
    int minute = 0;
    int second = 0;
};
TimeFields timeFields(const QTime &time);

// The year, month and day of a date as Qt 4 gave them: in the Julian calendar
// before 15 October 1582, and for a null date those of Julian day 0, which
// Qt 4 did not check for: year -4713, month 1, day 1. Qt 5 counts in the
// Gregorian calendar throughout and gives 0 each for a null date.
struct DateFields {
    int year = 0;
    int month = 0;
    int day = 0;
};
DateFields dateFields(const QDate &date);

} // namespace Qt4

#endif // QT4COMPAT_H
