/*
 * Builds pens, fonts, rectangles, colours, floats and date and time fields with Qt 4's values and
 * rounding, so records made under Qt 5 match the studio's files. The functions keep no state; both
 * font makers pass their result through fixStretch.
 */
#include "qt4compat.h"

#include <cfloat>
#include <cmath>

namespace Qt4 {

QPen defaultPen()
{
    return pen(Qt::black);
}

QPen pen(const QColor &color)
{
    QPen result(color);
    // Width 0 makes the pen cosmetic: one device pixel wide whatever the painter's transform.
    result.setWidth(0);
    return result;
}

QFont font()
{
    QFont result;
    fixStretch(result);
    return result;
}

QFont font(const QString &family, int pointSize, int weight, bool italic)
{
    QFont result(family, pointSize, weight, italic);
    fixStretch(result);
    return result;
}

void fixStretch(QFont &font)
{
    font.setStretch(100);
}

namespace {

int roundedInt(double value)
{
    // Rounding NaN, or a value beyond the int range, gives no defined int, so NaN is caught first
    // and the rest is clamped.
    if (std::isnan(value))
        return 0;
    return qRound(qBound(-double(MaxRoundedComponent), value, double(MaxRoundedComponent)));
}

} // namespace

QRect roundedRect(const QRectF &rect)
{
    return QRect(roundedInt(rect.x()), roundedInt(rect.y()), roundedInt(rect.width()), roundedInt(rect.height()));
}

QColor clampedColor(int red, int green, int blue, int alpha)
{
    return QColor(qBound(0, red, 255), qBound(0, green, 255), qBound(0, blue, 255), qBound(0, alpha, 255));
}

ColorComponents colorComponents(const QColor &color)
{
    const QRgba64 stored = color.rgba64();
    ColorComponents components;
    // The shift keeps the high byte: a component set as 255 is stored as 65535 and reads 255
    // again.
    components.red = stored.red() >> 8;
    components.green = stored.green() >> 8;
    components.blue = stored.blue() >> 8;
    components.alpha = stored.alpha() >> 8;
    return components;
}

float toFloat(const QString &text, bool *ok)
{
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    // Not a number passes, as it did in Qt 4.
    const bool accepted = isNumber && !(value > FLT_MAX || value < -FLT_MAX);
    if (ok)
        *ok = accepted;
    return accepted ? float(value) : 0.0f;
}

TimeFields timeFields(const QTime &time)
{
    constexpr int MsecsPerHour = 3600000;
    constexpr int MsecsPerMinute = 60000;
    const int msecs = time.msecsSinceStartOfDay();
    TimeFields fields;
    fields.hour = msecs / MsecsPerHour;
    fields.minute = (msecs % MsecsPerHour) / MsecsPerMinute;
    // For 3725000 ms this gives hour 1, minute 125000 / 60000 = 2, second 3725 % 60 = 5.
    fields.second = (msecs / 1000) % 60;
    return fields;
}

DateFields dateFields(const QDate &date)
{
    constexpr qint64 FirstGregorianDay = 2299161; // 15 October 1582
    const qint64 julianDay = date.isNull() ? 0 : date.toJulianDay();
    DateFields fields;
    if (julianDay < 0 || julianDay >= FirstGregorianDay) {
        date.getDate(&fields.year, &fields.month, &fields.day);
        return fields;
    }
    // The Julian calendar, which has no year 0.
    const qint64 shifted = julianDay + 32082;
    const qint64 years = (4 * shifted + 3) / 1461;
    const qint64 dayOfYear = shifted - (1461 * years) / 4;
    const qint64 months = (5 * dayOfYear + 2) / 153;
    fields.day = int(dayOfYear - (153 * months + 2) / 5 + 1);
    fields.month = int(months + 3 - 12 * (months / 10));
    fields.year = int(years - 4800 + months / 10);
    if (fields.year <= 0)
        --fields.year;
    return fields;
}

} // namespace Qt4
