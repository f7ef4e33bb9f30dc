#ifndef PICTURECONVERSION_H
#define PICTURECONVERSION_H

#include "project/picturelimits.h"

#include <QImage>
#include <QMap>
#include <QSizeF>
#include <QString>

#include <functional>

namespace PictureConversion {

// The folder converted pictures are written to, relative to the current folder.
inline const QString OutputFolder = QStringLiteral("resource");

// Largest picture side the converter makes; a size with a side longer than it
// (of either sign), or beyond PictureLimits::MaxPixels, or not finite, leaves
// the picture as it is.
constexpr qreal MaxPictureSide = 16384;

// Removes the files directly inside the output folder; folders inside it
// and hidden files stay.
void emptyOutputFolder();

// How a picture is converted, by the suffix of its path.
enum class PictureKind { Gif, Vector, Bitmap };
PictureKind pictureKind(const QString &path);

// The file a bitmap is converted into: its name without the last suffix,
// followed by ".PNG", in the output folder.
QString bitmapOutputPath(const QString &path);

// Decodes a picture a conversion reads; PictureLimits::read unless a caller
// keeps what it decoded.
using SourceReader = std::function<QImage(const QString &path)>;

// One picture converted as TV2P7Dlg::convertPicture converts it, against
// pictureMap (the pictures converted so far: their paths as asked for, and
// their files).
QString convertPicture(QMap<QString, QString> &pictureMap, bool renderVectorPictures, const QString &path,
                       const QSizeF &targetSize,
                       const SourceReader &readSource = [](const QString &path) { return PictureLimits::read(path); });

// How many threads the pack step converts pictures on: one per core, or the
// positive number CONVERTER_PICTURE_THREADS holds when it is fewer (1: one
// picture after another, on the calling thread).
int defaultThreadCount();

} // namespace PictureConversion

// base scaled by the largest of the ratios of a and b to it: the smallest size
// of base's aspect ratio that covers both.
QSizeF fitScale(const QSizeF &a, const QSizeF &b, const QSizeF &base);

#endif // PICTURECONVERSION_H
