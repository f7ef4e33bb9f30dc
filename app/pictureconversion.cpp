// Converting the pictures a project shows into the output folder, at the size
// at which they are shown.

#include "pictureconversion.h"
#include "tv2p7dlg.h"

#include "project/picturelimits.h"
#include "project/picturepaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>
#include <QThread>
#include <cmath>

namespace PictureConversion {

void emptyOutputFolder()
{
    QDir folder(OutputFolder);
    if (!folder.exists())
        return;
    const QStringList files = folder.entryList(QDir::Files);
    for (const QString &file : files)
        folder.remove(file);
}

} // namespace PictureConversion

using namespace PictureConversion;
using namespace PicturePaths;

// The scale is the largest of the four side ratios, so the result covers both sizes; for example
// base 100x50, a 200x80 and b 150x120 give ratios 2, 1.6, 1.5 and 2.4, so the result is 240x120.
QSizeF fitScale(const QSizeF &a, const QSizeF &b, const QSizeF &base)
{
    const qreal scale = qMax(qMax(a.width() / base.width(), a.height() / base.height()),
                             qMax(b.width() / base.width(), b.height() / base.height()));
    return base * scale;
}

namespace {

// The tolerance is relative to the smaller magnitude, so when either value is zero only an exact
// match passes.
bool nearlyEqual(qreal x, qreal y)
{
    return std::abs(x - y) <= 1e-12 * qMin(std::abs(x), std::abs(y));
}

// A size that passes also has sides that are safe to round to int.
bool isMakeableSize(const QSizeF &size)
{
    return std::isfinite(size.width()) && std::isfinite(size.height()) && std::abs(size.width()) <= MaxPictureSide
        && std::abs(size.height()) <= MaxPictureSide && PictureLimits::fits(size);
}

// A picture Qt reads as pixels; its vector-picture plug-in does not count.
bool isRasterPicture(const QString &path)
{
    // The format is taken from the file's contents rather than its suffix, so a file with a vector
    // suffix that holds pixel data counts as raster.
    QImageReader reader(path);
    const QByteArray format = reader.format();
    return reader.canRead() && format != "svg" && format != "svgz";
}

QString outputPath(const QString &baseName, const QString &extension)
{
    // For example, base name "logo" and extension "PNG" give "resource/logo.PNG", which is
    // relative to the current folder.
    return OutputFolder + QLatin1Char('/') + baseName + QLatin1Char('.') + extension;
}

// The stored file name without its last suffix.
QString convertedBaseName(const QString &path)
{
    const QString fileName = storedFileName(path);
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    // For example, "a.b.png" gives "a.b", and a name without a dot stays whole.
    return dot < 0 ? fileName : fileName.left(dot);
}

QImage scaledTo(const QImage &image, const QSizeF &size)
{
    // Sides are truncated toward zero rather than rounded, so 99.9 becomes 99, and pixels are
    // sampled without smoothing.
    return image.scaled(int(size.width()), int(size.height()), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

PictureKind PictureConversion::pictureKind(const QString &path)
{
    // The suffix is upper-cased, so case does not matter; any suffix other than GIF or SGX,
    // including no suffix at all, is treated as a bitmap.
    const QString extension = suffixOf(path).toUpper();
    if (extension == QLatin1String("GIF"))
        return PictureKind::Gif;
    if (extension == QLatin1String("SGX"))
        return PictureKind::Vector;
    return PictureKind::Bitmap;
}

QString PictureConversion::bitmapOutputPath(const QString &path)
{
    return outputPath(convertedBaseName(path), QStringLiteral("PNG"));
}

int PictureConversion::defaultThreadCount()
{
    const int cores = QThread::idealThreadCount();
    bool ok = false;
    const int wanted = qEnvironmentVariableIntValue("CONVERTER_PICTURE_THREADS", &ok);
    // With 8 cores, a value of 3 gives 3 and a value of 12 gives 8; an unset, non-numeric or
    // non-positive value gives 8.
    return ok && wanted > 0 ? qMin(wanted, cores) : cores;
}

QString TV2P7Dlg::convertPicture(const QString &path, const QSizeF &targetSize)
{
    // The dialog's pictureMap is shared by every call in a pack step, so a picture asked for again
    // reaches the re-check branch instead of being converted anew.
    return PictureConversion::convertPicture(mPictureMap, mRenderVectorPictures, path, targetSize);
}

QString PictureConversion::convertPicture(QMap<QString, QString> &pictureMap, bool renderVectorPictures,
                                          const QString &path, const QSizeF &targetSize, const SourceReader &readSource)
{
    // An empty result tells the callers to keep the path they already hold.
    if (!namesWorkFile(path))
        return QString();

    const auto converted = pictureMap.constFind(path);
    if (converted != pictureMap.constEnd()) {
        // Asked for again: the file must cover this size too. A file Qt cannot
        // write (GIF, vector) stays whole: saving it would only empty it.
        const QString convertedPath = converted.value();
        const QByteArray format = suffixOf(convertedPath).toLower().toLatin1();
        // Suffixes are lower-cased before the lookup, so a "PNG" or "JPG" file made here matches
        // Qt's lower-case format names.
        if (!QImageWriter::supportedImageFormats().contains(format))
            return convertedPath;
        // The sizes come from the headers: the pictures are decoded only when
        // the file has to grow.
        const QSize convertedStated = PictureLimits::statedSize(convertedPath);
        // An unreadable header on the converted file gives -1; no positive fit can equal that, so
        // the file is rebuilt whenever the source states its size.
        const QSizeF convertedSize = convertedStated.isValid() ? QSizeF(convertedStated) : QSizeF(-1, -1);
        const QSize sourceStated = PictureLimits::statedSize(path);
        const QSizeF sourceSize = sourceStated.isValid() ? QSizeF(sourceStated) : QSizeF(0, 0);
        // For example, converted 200x100, target 300x100 and source 400x200 give ratios 0.5, 0.5,
        // 0.75 and 0.5, so the fit is 300x150 and the file grows.
        const QSizeF fit = fitScale(convertedSize, targetSize, sourceSize);
        if (nearlyEqual(fit.width(), convertedSize.width()) && nearlyEqual(fit.height(), convertedSize.height()))
            return convertedPath;
        if (!sourceStated.isValid() || !isMakeableSize(fit))
            return convertedPath;
        const QImage source = readSource(path);
        if (source.isNull())
            return convertedPath;
        // The file is overwritten under the same name, so every earlier path mapped to it now
        // shows the larger picture.
        scaledTo(source, fit).save(convertedPath, format.constData());
        return convertedPath;
    }

    // A path that is already one of the converted files is handed back unchanged, so it is not
    // converted into itself.
    if (pictureMap.values().contains(path))
        return path;

    QDir().mkpath(OutputFolder);
    const QString baseName = convertedBaseName(path);
    const PictureKind kind = pictureKind(path);

    if (kind == PictureKind::Gif) {
        const QString out = outputPath(baseName, QStringLiteral("gif"));
        // QFile::copy does not overwrite, so a GIF whose name is already in the output folder
        // yields an empty result and gets no map entry.
        if (!QFile::copy(path, out))
            return QStringLiteral("");
        pictureMap.insert(path, out);
        return out;
    }

    if (kind == PictureKind::Vector) {
        if (renderVectorPictures) {
            const QString out = outputPath(baseName, QStringLiteral("JPG"));
            // A file with a vector suffix that holds pixel data is not rendered.
            if (isRasterPicture(path))
                return QStringLiteral("");
            QSvgRenderer renderer(path);
            // The size is checked before an image is allocated for it.
            if (!renderer.isValid() || !isMakeableSize(targetSize))
                return QStringLiteral("");
            // Unlike scaledTo, this rounds the sides, so 99.6 becomes 100.
            QImage image(QSize(qRound(targetSize.width()), qRound(targetSize.height())), QImage::Format_RGB32);
            image.fill(0x13);
            QPainter painter(&image);
            renderer.render(&painter);
            painter.end();
            if (!image.save(out, "JPG"))
                return QStringLiteral("");
            pictureMap.insert(path, out);
            return out;
        }

        const QString out = outputPath(baseName, QStringLiteral("sgx"));
        // The switch pictures are copied once, but their empty result leaves callers with their
        // own paths and adds no map entry.
        if (path == SwitchOnPicture || path == SwitchOffPicture) {
            if (!QFile::exists(out))
                QFile::copy(path, out);
            return QStringLiteral("");
        }
        // A vector picture of the same name from another folder shares the
        // copy already made.
        if (!QFile::exists(out) && !QFile::copy(path, out))
            return QStringLiteral("");
        pictureMap.insert(path, out);
        return out;
    }

    const QString out = bitmapOutputPath(path);
    QImage image = readSource(path);
    // The picture is only ever shrunk, never enlarged; for example, an 800x600 image for a 400x400
    // target has ratios 2 and 1.5 and becomes 400x300. A null decode fails to save and yields an
    // empty result.
    const qreal ratio = qMax(image.width() / targetSize.width(), image.height() / targetSize.height());
    if (ratio > 1.0)
        image = scaledTo(image, QSizeF(image.width() / ratio, image.height() / ratio));
    if (!image.save(out, "PNG"))
        return QStringLiteral("");
    pictureMap.insert(path, out);
    return out;
}
