// Writes the starting corpus of each fuzzer: fuzz_corpus <folder> makes
// <folder>/unpack, <folder>/load and <folder>/write, one file per starting
// input.

#include "support/fuzzentries.h"

#include "controls/controlkinds.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <cstdio>

// Each file is named after the SHA-1 hex of its content, so equal inputs end up in one file and a
// rerun overwrites files instead of adding new ones.
static bool writeStartingInputs(const QString &folder, const QList<QByteArray> &startingInputs)
{
    if (!QDir().mkpath(folder))
        return false;
    for (const QByteArray &startingInput : startingInputs) {
        const QByteArray name = QCryptographicHash::hash(startingInput, QCryptographicHash::Sha1).toHex();
        QFile file(folder + QLatin1Char('/') + QString::fromLatin1(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(startingInput) != startingInput.size())
            return false;
    }
    return true;
}

int main(int argc, char *argv[])
{
    // The offscreen platform lets QApplication start without a display; it must be set before the
    // application is created.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_corpus <folder>\n");
        return 2;
    }
    // Child item kinds are registered before any starting input is built.
    registerChildItemKinds();
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    // The chain stops at the first folder that fails and the exit code is then 1; a wrong argument
    // count exits with 2.
    const bool written = writeStartingInputs(folder + QStringLiteral("/unpack"), FuzzEntries::unpackStartingInputs())
        && writeStartingInputs(folder + QStringLiteral("/load"), FuzzEntries::loadStartingInputs())
        && writeStartingInputs(folder + QStringLiteral("/write"), FuzzEntries::writeStartingInputs());
    return written ? 0 : 1;
}
