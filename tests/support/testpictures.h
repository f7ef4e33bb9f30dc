#ifndef TESTPICTURES_H
#define TESTPICTURES_H

#include <QByteArray>
#include <QColor>
#include <QtGlobal>

// A PNG picture of one colour.
QByteArray pngBytes(int width, int height, const QColor &color = Qt::red);

// A small PNG whose header states another size (its pixel data stays small):
// a reader that trusts the header would allocate for the size it states.
QByteArray pngStating(quint32 width, quint32 height);

#endif // TESTPICTURES_H
