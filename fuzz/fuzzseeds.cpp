// Writes the starting corpus of each fuzzer: fuzz_seeds <folder> makes
// <folder>/unpack and <folder>/load, one file per seed.

#include "support/fuzzentries.h"

#include "items/childitemregistry.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <cstdio>

// Each seed file is named after the SHA-1 hex of its content, so identical seeds share one file
// and a rerun overwrites rather than duplicates.
static bool writeSeeds(const QString &folder, const QList<QByteArray> &seeds)
{
    if (!QDir().mkpath(folder))
        return false;
    for (const QByteArray &seed : seeds) {
        const QByteArray name = QCryptographicHash::hash(seed, QCryptographicHash::Sha1).toHex();
        QFile file(folder + QLatin1Char('/') + QString::fromLatin1(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(seed) != seed.size())
            return false;
    }
    return true;
}

int main(int argc, char *argv[])
{
    // Set before QApplication is created, so that no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
        return 2;
    }
    // Child item kinds are registered before any seed is built.
    registerChildItemKinds();
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    // The second folder is written only if the first succeeds. Any failure exits with 1, and a
    // wrong argument count exits with 2.
    const bool written = writeSeeds(folder + QStringLiteral("/unpack"), FuzzEntries::unpackSeeds())
        && writeSeeds(folder + QStringLiteral("/load"), FuzzEntries::loadSeeds());
    return written ? 0 : 1;
}
