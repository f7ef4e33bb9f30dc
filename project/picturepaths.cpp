// Where the pictures a project stores are found here.

#include "picturepaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace PicturePaths {

// Takes the text after whichever separator, '/' or '\', comes last. With neither, qMax gives -1
// and the whole path is kept, so "C:\pics\a.png" and "a.png" both give "a.png".
QString storedFileName(const QString &path)
{
    const int separator = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(separator + 1);
}

QString suffixOf(const QString &path)
{
    // Any dot counts, so "a.b.png" gives "png"; the resolver only passes it a bare file name.
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : path.mid(dot + 1);
}

bool namesWorkFile(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return false;
    // canonicalFilePath resolves links and "..", so a path is judged by where it really ends; it
    // is empty when the file is missing.
    const QString canonical = file.canonicalFilePath();
    QString root = QDir::current().canonicalPath();
    // The added slash keeps a sibling such as "/work2/a.png" from passing for the root "/work".
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    return !canonical.isEmpty() && canonical.startsWith(root);
}

} // namespace PicturePaths

using namespace PicturePaths;

namespace {

// The first file below folder (not following links) that matches the name
// filter and the test, as the walk meets it.
template <typename Test>
QString findInFolder(const QString &folder, const QString &nameFilter, Test matches)
{
    // Symbolic links are not listed, so the walk does not leave the folder through one; files are
    // met in the iterator's order.
    QDirIterator walk(folder, QStringList(nameFilter), QDir::Files | QDir::NoSymLinks,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        walk.next();
        if (matches(walk.fileInfo()))
            return walk.fileInfo().absoluteFilePath();
    }
    return QString();
}

} // namespace

// The cases are tried in order and the first that applies decides: a path naming "Picture", then
// "Mycustom", then a bitmap suffix, then a vector look under "extern"; anything else comes back as
// given.
QString resolvePicturePath(const QString &path, int lookKind)
{
    const QString current = QDir::currentPath();
    const QString pictureFolder = current + QStringLiteral("/Picture");
    const QString fileName = storedFileName(path);
    const QString suffix = suffixOf(fileName);
    const bool exists = namesWorkFile(path);

    // The match is case-sensitive and may fall anywhere in the path.
    if (path.contains(QLatin1String("Picture"))) {
        if (exists)
            return path;
        return lookKind == LookKind::VectorPicture ? SwitchOnPicture : LostPicture;
    }

    if (path.contains(QLatin1String("Mycustom"))) {
        const QString customFolder = QStringLiteral("Mycustom");
        // Everything after the last "Mycustom" is kept: with current folder "/work",
        // "D:/studio/Mycustom/a/b.sgx" maps to "/work/Mycustom/a/b.sgx".
        const QString mapped = current + QLatin1Char('/') + customFolder
            + path.mid(path.lastIndexOf(customFolder) + customFolder.size());
        // A vector picture whose path changed is first looked for by exact file name anywhere
        // under the Picture folder.
        if (mapped != path && lookKind == LookKind::VectorPicture && suffix.contains(QLatin1String("sgx"))) {
            if (!QDir(pictureFolder).exists())
                return SwitchOnPicture;
            const QString found = findInFolder(pictureFolder, QStringLiteral("*.sgx"), [&fileName](const QFileInfo &file) {
                return file.fileName() == fileName;
            });
            if (!found.isEmpty())
                return found;
        }
        QFile mappedFile(mapped);
        // The mapped path is used only when the stored path and the mapped one are both working
        // files and the mapped one opens; otherwise the switch picture stands in, for any kind.
        return exists && namesWorkFile(mapped) && mappedFile.open(QIODevice::ReadOnly) ? mapped : SwitchOnPicture;
    }

    // These are substring tests on a case-sensitive suffix: "jpeg" counts, "PNG" does not.
    const bool isBitmap = suffix.contains(QLatin1String("jpg")) || suffix.contains(QLatin1String("jpeg"))
        || suffix.contains(QLatin1String("png")) || suffix.contains(QLatin1String("bmp"));
    if (isBitmap) {
        if (lookKind != LookKind::BitmapPicture)
            return exists ? path : LostPicture;
        if (!QDir(pictureFolder).exists())
            return LostPicture;
        // Section 0 stops at the first dot, so "logo.old.jpg" matches "logo.png" under the Picture
        // folder.
        const QString baseName = fileName.section(QLatin1Char('.'), 0, 0);
        const QString found = findInFolder(pictureFolder, QStringLiteral("*.png"), [&baseName](const QFileInfo &file) {
            return file.baseName() == baseName;
        });
        if (!found.isEmpty())
            return found;
        return exists ? path : LostPicture;
    }

    if (lookKind == LookKind::VectorPicture) {
        // Lower case is tried first; the tail after the last match goes under "<current>/Extern".
        for (const QString word : {QStringLiteral("extern"), QStringLiteral("Extern")}) {
            if (path.contains(word))
                return current + QStringLiteral("/Extern") + path.mid(path.lastIndexOf(word) + word.size());
        }
    }
    return path;
}
