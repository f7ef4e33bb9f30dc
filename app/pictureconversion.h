#ifndef PICTURECONVERSION_H
#define PICTURECONVERSION_H

#include <QSizeF>
#include <QString>

namespace PictureConversion {

// The folder converted pictures are written to, relative to the current folder.
inline const QString OutputFolder = QStringLiteral("resource");

// Largest picture side the converter makes; a size beyond it, or beyond
// PictureLimits::MaxPixels, or not finite, leaves the picture as it is.
constexpr qreal MaxPictureSide = 16384;

// Removes the files directly inside the output folder; folders inside it
// and hidden files stay.
void emptyOutputFolder();

} // namespace PictureConversion

// base scaled by the largest of the ratios of a and b to it: the smallest size
// of base's aspect ratio that covers both.
QSizeF fitScale(const QSizeF &a, const QSizeF &b, const QSizeF &base);

#endif // PICTURECONVERSION_H
