/*
 * Checks the size a picture's header states against MaxPixels before anything decodes the picture.
 * read and statedSize both ask the reader for that size first, and give a null image or an invalid
 * size when it is missing or too large.
 */
#include "picturelimits.h"

#include <QImageReader>
#include <QtMath>
#include <cmath>

namespace PictureLimits {

bool fits(const QSize &size)
{
    // The product is taken in qint64: 50000 by 50000 is 2.5e9, beyond the int range, and gives
    // false.
    return qAbs(qint64(size.width())) * qAbs(qint64(size.height())) <= MaxPixels;
}

bool fits(const QSizeF &size)
{
    const qreal width = std::abs(size.width());
    const qreal height = std::abs(size.height());
    // An infinite or not-a-number side fails isfinite, so such a size never fits.
    return std::isfinite(width) && std::isfinite(height) && width * height <= qreal(MaxPixels);
}

QImage read(QImageReader &reader)
{
    const QSize size = reader.size();
    if (!size.isValid() || !fits(size))
        return QImage();
    return reader.read();
}

QImage read(const QString &path)
{
    QImageReader reader(path);
    return read(reader);
}

QSize statedSize(const QString &path)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    return size.isValid() && fits(size) ? size : QSize();
}

} // namespace PictureLimits
