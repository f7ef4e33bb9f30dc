#ifndef PICTURELIMITS_H
#define PICTURELIMITS_H

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

class QImageReader;

// Pictures come from outside: a header of a few bytes may state any size, and
// Qt 5's image readers allocate whatever it states. Every picture the
// converter decodes, scales or draws stays within MaxPixels.
namespace PictureLimits {

// 32 Mi pixels, 128 MiB at 32 bits a pixel: far above any panel screen and
// the photos placed on one (a 24-megapixel photo fits).
constexpr qint64 MaxPixels = qint64(32) * 1024 * 1024;

// Whether a picture of this size may be made: finite sides whose lengths
// (a negative side counts by its length) span at most MaxPixels.
bool fits(const QSize &size);
bool fits(const QSizeF &size);

// Decodes the reader's picture once its header states a size that fits; a
// null image when it states none or a larger one.
QImage read(QImageReader &reader);
// The same for the picture file at path.
QImage read(const QString &path);
// The size read would decode the picture file at, from its header alone; an
// invalid size when read would give a null image for want of one that fits.
QSize statedSize(const QString &path);

} // namespace PictureLimits

#endif // PICTURELIMITS_H
