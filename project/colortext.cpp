/*
 * Converts a colour to "red+green+blue" text and back.
 */
#include "colortext.h"

#include "project/qt4compat.h"

#include <QStringList>

QString colorToText(const QColor &color)
{
    const Qt4::ColorComponents components = Qt4::colorComponents(color);
    return QStringLiteral("%1+%2+%3").arg(components.red).arg(components.green).arg(components.blue);
}

QColor colorFromText(const QString &text)
{
    // Empty parts are skipped, so "10++20+30" still yields three parts; parts after the third are
    // ignored.
    const QStringList parts = text.split(QLatin1Char('+'), Qt::SkipEmptyParts, Qt::CaseSensitive);
    if (parts.size() < 3)
        return QColor(0, 0, 0);
    // A part that is not a number gives 0, and values are held to 0–255: "300" becomes 255.
    auto component = [&parts](int index) { return qBound(0, parts.at(index).toInt(nullptr, 10), 255); };
    return QColor(component(0), component(1), component(2));
}
