#ifndef PICTURECONVERSION_H
#define PICTURECONVERSION_H

#include <QSizeF>
#include <QString>

// The picture kinds a control stores beside a picture path.
namespace LookKind {
enum {
    BitmapPicture = 0,
    VectorPicture = 1, // a ".sgx" file
    NoPicture = 3
};
} // namespace LookKind

namespace PictureConversion {

// The folder converted pictures are written to, relative to the current folder.
inline const QString OutputFolder = QStringLiteral("resource");

// Built-in pictures: the fallbacks a control stores for a picture that cannot
// be found, and the second switch picture. None of them names a file here.
inline const QString SwitchOnPicture = QStringLiteral(":/btn/images/switch_ON.sgx");
inline const QString SwitchOffPicture = QStringLiteral(":/btn/images/switch_OFF.sgx");
inline const QString LostPicture = QStringLiteral(":/standardtool/images/standardtool/LossImage.jpg");

// Largest picture side the converter makes; a size beyond it, or beyond
// PictureLimits::MaxPixels, or not finite, leaves the picture as it is.
constexpr qreal MaxPictureSide = 16384;

// The file name of a stored picture path; paths made on Windows hold "\".
QString storedFileName(const QString &path);

// Removes the files directly inside the output folder; folders inside it
// and hidden files stay.
void emptyOutputFolder();

} // namespace PictureConversion

// base scaled by the largest of the ratios of a and b to it: the smallest size
// of base's aspect ratio that covers both.
QSizeF fitScale(const QSizeF &a, const QSizeF &b, const QSizeF &base);

#endif // PICTURECONVERSION_H
