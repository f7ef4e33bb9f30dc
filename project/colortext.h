#ifndef COLORTEXT_H
#define COLORTEXT_H

#include <QColor>
#include <QString>

// A colour stored as text: "red+green+blue".
QString colorToText(const QColor &color);
// Black when the text has fewer than three parts; parts are limited to 0–255.
QColor colorFromText(const QString &text);

#endif // COLORTEXT_H
