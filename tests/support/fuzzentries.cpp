#include "fuzzentries.h"

#include "fixturebuilder.h"

#include "app/archivecontainer.h"
#include "app/tv2p7dlg.h"
#include "project/macrorecord.h"
#include "project/projectproperties.h"
#include "project/sysprop.h"
#include "screens/zeldrawscene.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace FuzzEntries {

namespace {

const QString WorkFolder = QStringLiteral("work");
const QString SourceFile = QStringLiteral("in.pjz");
const QString WorkFile = QStringLiteral("vqFile/in.vq");

// Closes every modal box as soon as it is shown; a fuzzer has nobody to
// answer it.
class ModalCloser
{
public:
    ModalCloser()
    {
        mTimer.setInterval(0);
        QObject::connect(&mTimer, &QTimer::timeout, [] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else if (modal)
                modal->close();
        });
        mTimer.start();
    }

private:
    QTimer mTimer;
};

[[noreturn]] void fail(const QString &what)
{
    std::fprintf(stderr, "fuzz entry: %s\n", qPrintable(what));
    std::fflush(stderr);
    std::abort();
}

// Runs step inside "work" below a fresh temporary folder, then checks that
// the temporary folder holds nothing but "work", and "work" nothing but the
// paths allowed says it may hold (relative paths).
void inWorkFolder(const std::function<void()> &step, const std::function<bool(const QString &)> &allowed)
{
    const QString previous = QDir::currentPath();
    QTemporaryDir root;
    if (!root.isValid() || !QDir(root.path()).mkdir(WorkFolder))
        fail(QStringLiteral("no temporary folder"));
    const QString work = root.filePath(WorkFolder);
    QDir::setCurrent(work);
    step();
    QDir::setCurrent(previous);

    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    const QStringList top = QDir(root.path()).entryList(everything);
    if (top != QStringList(WorkFolder))
        fail(QStringLiteral("written beside the work folder: ") + top.join(QLatin1Char(' ')));
    QDirIterator walk(work, everything, QDirIterator::Subdirectories);
    const QDir workDir(work);
    while (walk.hasNext()) {
        const QString relative = workDir.relativeFilePath(walk.next());
        if (!allowed(relative))
            fail(QStringLiteral("written outside the allowed folders: ") + relative);
    }
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray pngBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A project that trips most trimming rules: a start-up screen, macros,
// windows beside base screens, recipes and the upload flag.
void buildRichProject(TV2P7Dlg &dialog)
{
    FixtureBuilder::startProject(dialog);
    FixtureBuilder::addScreen(dialog, 0, QStringLiteral("1"), QStringLiteral("主画面"));
    ZelDrawScene *pictured = FixtureBuilder::addScreen(dialog, 0, QStringLiteral("2"), QStringLiteral("图片"));
    pictured->mBackMode = 1;
    pictured->mBackPicture = QStringLiteral("Picture/Demo/bg.png");
    FixtureBuilder::addScreen(dialog, 2, QStringLiteral("3"), QStringLiteral("窗口"));

    ProjectProperties &properties = *dialog.mProjectProperties;
    properties.mStartupPictureEnabled = true;
    properties.mStartupPicture = QStringLiteral("Picture/Demo/start.png");
    dialog.mStartupScene = new ZelDrawScene;
    dialog.mStartupScene->mBackPicture = properties.mStartupPicture;
    properties.mGlobalMacros.resize(8);
    dialog.mSysProp->mRecipes.resize(1);
    dialog.mSysProp->mUploadEnabled = true;
    dialog.mMacros.resize(2);
    dialog.mMacroVariables.resize(1);
}

void buildPlainProject(TV2P7Dlg &dialog)
{
    FixtureBuilder::startProject(dialog);
    FixtureBuilder::addScreen(dialog);
}

// Runs build in a temporary current folder (the fixture builder passes
// pictures through "resource").
template <typename Build>
QList<QByteArray> buildInTemporaryFolder(Build build)
{
    const QString previous = QDir::currentPath();
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    QList<QByteArray> startingInputs;
    {
        TV2P7Dlg dialog;
        build(dialog, startingInputs);
    }
    QDir::setCurrent(previous);
    return startingInputs;
}

} // namespace

void unpackArchive(const QByteArray &input)
{
    if (input.isEmpty())
        return;
    const QByteArray rest = input.mid(1);
    const QByteArray archive = (input.at(0) & 1) ? rest : ArchiveContainer::compress(rest);

    QString pictureFolder;
    auto allowed = [&pictureFolder](const QString &path) {
        const QStringList parts = path.split(QLatin1Char('/'));
        if (parts.first() == QLatin1String("Picture") && parts.size() <= 3) {
            if (parts.size() == 1)
                return true;
            // One picture folder per archive.
            if (pictureFolder.isNull())
                pictureFolder = parts.at(1);
            return parts.at(1) == pictureFolder;
        }
        return path == SourceFile || path == QLatin1String("vqFile") || path == WorkFile;
    };
    inWorkFolder(
        [&archive] {
            if (!writeFile(SourceFile, archive) || !QDir().mkdir(QStringLiteral("vqFile")))
                fail(QStringLiteral("cannot write the source"));
            TV2P7Dlg dialog;
            ModalCloser closer;
            dialog.resetMessages(); // as the road starts
            dialog.unpackArchive(SourceFile, WorkFile);
            if (!QFile::exists(SourceFile))
                fail(QStringLiteral("the source archive is gone"));
        },
        allowed);
}

void loadProject(const QByteArray &projectFile)
{
    auto allowed = [](const QString &path) {
        return path == QLatin1String("vqFile") || path == WorkFile || path == QLatin1String("resource");
    };
    inWorkFolder(
        [&projectFile] {
            if (!QDir().mkdir(QStringLiteral("vqFile")) || !writeFile(WorkFile, projectFile))
                fail(QStringLiteral("cannot write the work file"));
            TV2P7Dlg dialog;
            ModalCloser closer;
            dialog.resetMessages(); // as the road starts; rows need its column
            dialog.loadAndTrimProject(WorkFile);
        },
        allowed);
}

QList<QByteArray> loadStartingInputs()
{
    return buildInTemporaryFolder([](TV2P7Dlg &dialog, QList<QByteArray> &startingInputs) {
        buildPlainProject(dialog);
        for (int version : {114, 113, 112, 101})
            startingInputs << FixtureBuilder::projectFile(dialog, version);
        buildRichProject(dialog);
        for (int version : {114, 113})
            startingInputs << FixtureBuilder::projectFile(dialog, version);
    });
}

QList<QByteArray> unpackStartingInputs()
{
    return buildInTemporaryFolder([](TV2P7Dlg &dialog, QList<QByteArray> &startingInputs) {
        const QList<FixtureBuilder::Picture> pictures = {
            {QStringLiteral("bg.png"), pngBytes(20, 12)},
            {QStringLiteral("start.png"), pngBytes(10, 8)},
            {QStringLiteral("missing.png"), QByteArray()},
        };
        buildPlainProject(dialog);
        const QByteArray plain = FixtureBuilder::projectFile(dialog, 114);
        const QByteArray small = FixtureBuilder::archivePayload(dialog, QByteArray("tiny project"), pictures);
        startingInputs << PayloadInput + small;
        startingInputs << ArchiveInput + ArchiveContainer::compress(small);
        startingInputs << PayloadInput + FixtureBuilder::archivePayload(dialog, plain, pictures.mid(0, 1));
        startingInputs << PayloadInput + FixtureBuilder::archivePayload(dialog, QByteArray(), {});
        buildRichProject(dialog);
        const QByteArray rich = FixtureBuilder::archivePayload(dialog, FixtureBuilder::projectFile(dialog, 113), pictures);
        startingInputs << PayloadInput + rich;
        startingInputs << ArchiveInput + ArchiveContainer::compress(rich);
    });
}

} // namespace FuzzEntries
