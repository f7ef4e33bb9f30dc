/*
 * Writes the compilers' download files and lists the panel firmware file names. writeDataFile
 * opens path for writing, either emptying the file first or appending to it, and reports success
 * only when every byte was written and flushed. The firmware list is built once from a fixed model
 * table and then shared by every caller.
 */
#include "downloadfilenames.h"

#include <QFile>

bool writeDataFile(const char *data, int length, const QString &path, bool truncate)
{
    QFile file(path);
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | (truncate ? QIODevice::Truncate : QIODevice::Append);
    if (!file.open(mode))
        return false;
    // A negative length gives false without writing anything, but with truncate the open has
    // already emptied the file.
    const bool written = length >= 0 && file.write(data, length) == length && file.flush();
    file.close();
    return written;
}

namespace FirmwareFileNames {

// The panel range: four display sizes of the small series and the larger
// sizes, each in its model variants.
static QStringList firmwareFileNames()
{
    static const char *const models[] = {
        "MS024T",  "MS024TE", "MS024TN", "MS028T",  "MS028TE", "MS028TN", "MS032T",  "MS032TE",
        "MS032TN", "MS035T",  "MS035TE", "MS035TN", "MS043T",  "MS043TE", "MS043TN", "MS043TW",
        "MS050T",  "MS050TE", "MS050TN", "MS056T",  "MS056TE", "MS056TN", "MS070T",  "MS070TE",
        "MS070TN", "MS070TW", "MS080T",  "MS080TE", "MS080TN", "MS084T",  "MS084TE", "MS084TN",
        "MS097T",  "MS097TE", "MS097TN", "MS100T",  "MS100TE", "MS100TN", "MS104T",  "MS104TE",
        "MS104TN", "MS121T",  "MS121TE", "MS121TN", "MS150T",  "MS150TE",
    };
    QStringList names;
    for (const char *model : models)
        names << QStringLiteral("Firmware/") + QLatin1String(model) + QStringLiteral(".bin");
    return names;
}

const QStringList &all()
{
    // Function-local static: the list is built on the first call, and later calls get the same
    // list.
    static const QStringList names = firmwareFileNames();
    return names;
}

} // namespace FirmwareFileNames
