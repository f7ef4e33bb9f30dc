#include "qt4compat.h"

#include <cmath>

namespace Qt4 {

QPen defaultPen()
{
    return pen(Qt::black);
}

QPen pen(const QColor &color)
{
    QPen result(color);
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

float toFloat(const QString &text, bool *ok)
{
    bool isNumber = false;
    const float value = text.toFloat(&isNumber);
    const bool accepted = isNumber && !std::isinf(value);
    if (ok)
        *ok = accepted;
    return accepted ? value : 0.0f;
}

TimeFields timeFields(const QTime &time)
{
    constexpr int MsecsPerHour = 3600000;
    constexpr int MsecsPerMinute = 60000;
    const int msecs = time.msecsSinceStartOfDay();
    TimeFields fields;
    fields.hour = msecs / MsecsPerHour;
    fields.minute = (msecs % MsecsPerHour) / MsecsPerMinute;
    fields.second = (msecs / 1000) % 60;
    return fields;
}

} // namespace Qt4
