#ifndef PICTUREPATHS_H
#define PICTUREPATHS_H

#include <QString>

// The picture kinds a control stores beside a picture path.
namespace LookKind {
enum {
    BitmapPicture = 0,
    VectorPicture = 1, // a ".sgx" file
    NoPicture = 3
};

// Whether a look of that kind names a picture file.
inline bool namesPicture(int lookKind)
{
    return lookKind == BitmapPicture || lookKind == VectorPicture;
}
} // namespace LookKind

namespace PicturePaths {

// Built-in pictures: the fallbacks a control stores for a picture that cannot
// be found, and the second switch picture. None of them names a file here.
inline const QString SwitchOnPicture = QStringLiteral(":/btn/images/switch_ON.sgx");
inline const QString SwitchOffPicture = QStringLiteral(":/btn/images/switch_OFF.sgx");
inline const QString LostPicture = QStringLiteral(":/standardtool/images/standardtool/LossImage.jpg");

// The file name of a stored picture path; paths made on Windows hold "\".
QString storedFileName(const QString &path);

// What follows the last dot of path; null without a dot.
QString suffixOf(const QString &path);

// Whether path names a file of the conversion's own folders: a file inside
// the current folder's tree once links and ".." are resolved. A picture a
// project names anywhere else on this machine counts as missing, so no
// project can pull other files into its target.
bool namesWorkFile(const QString &path);

} // namespace PicturePaths

// The path under which a picture stored in a control is used here: the
// studio's picture folders map to the folders under the current one, and a
// picture that cannot be found becomes a built-in one.
QString resolvePicturePath(const QString &path, int lookKind);

#endif // PICTUREPATHS_H
