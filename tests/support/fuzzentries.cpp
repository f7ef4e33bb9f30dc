#include "fuzzentries.h"

#include "compilefixture.h"
#include "fixturebuilder.h"

#include "app/archivecontainer.h"
#include "app/conversionproject.h"
#include "app/pictureconversion.h"
#include "app/projectfile.h"
#include "app/tv2p7dlg.h"
#include "project/projectcompiler.h"
#include "project/macrorecord.h"
#include "project/projectproperties.h"
#include "project/sysprop.h"
#include "screens/zeldrawscene.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace FuzzEntries {

namespace {

const QString SourceFile = QStringLiteral("in.pjz");
const QString WorkFile = QStringLiteral("vqFile/in.vq");
// The pictures the rich starting project shows, laid in the work folder so
// that the pack step finds and converts them.
const QString ShownPictureFolder = QStringLiteral("Picture/Demo");

[[noreturn]] void fail(const QString &what)
{
    std::fprintf(stderr, "fuzz entry: %s\n", qPrintable(what));
    std::fflush(stderr);
    std::abort();
}

const auto EveryEntry = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

// Runs step in the work folder, then checks that nothing was written outside
// it and that the work folder holds nothing but the paths allowed says it may
// hold (relative paths); then empties it. Gives the paths it held.
QStringList inWorkFolder(const std::function<void()> &step, const std::function<bool(const QString &)> &allowed)
{
    const QString previous = QDir::currentPath();
    const QString work = workFolder();
    QDir::setCurrent(work);
    step();
    QDir::setCurrent(previous);

    const QStringList stray = strayWrites();
    if (!stray.isEmpty())
        fail(QStringLiteral("written outside the work folder: ") + stray.join(QLatin1Char(' ')));
    const QDir workDir(work);
    QStringList written;
    QDirIterator walk(work, EveryEntry, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString relative = workDir.relativeFilePath(walk.next());
        if (!allowed(relative))
            fail(QStringLiteral("written outside the allowed folders: ") + relative);
        written << relative;
    }
    for (const QFileInfo &entry : workDir.entryInfoList(EveryEntry)) {
        const bool removed = entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                                : QFile::remove(entry.filePath());
        if (!removed)
            fail(QStringLiteral("cannot empty the work folder: ") + entry.fileName());
    }
    return written;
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

// The conversion dialog as the road drives it, never shown: no box, no
// progress bar and no message table (the rows stay in the context), and
// pictures converted on this thread, one after another.
class UnattendedDialog : public TV2P7Dlg
{
public:
    UnattendedDialog()
    {
        mContext.setMessageSink(nullptr);
        mPictureThreads = 1;
    }

protected:
    void setProgress(int) override {}
    void showOpenFailure() override {}
    void showUnsupportedModel(const QString &) override {}
};

// The pictures the pack step may find in the work folder: a file name and
// its bytes.
const QList<QPair<QString, QByteArray>> &shownPictures()
{
    static const QList<QPair<QString, QByteArray>> pictures = {
        {QStringLiteral("bg.png"), pngBytes(20, 12)},
        {QStringLiteral("start.png"), pngBytes(10, 8)},
    };
    return pictures;
}

// What the rest of the road may leave in the work folder: the work file,
// the shown pictures, the converted ones, the download files and the target.
bool isWriteStepPath(const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    const QString &top = parts.first();
    if (top == QLatin1String("resource") || top == QLatin1String("compile"))
        return parts.size() <= 2;
    if (path == QLatin1String("vqFile") || path == WorkFile || path == TargetFile)
        return true;
    if (path == QLatin1String("Picture") || path == ShownPictureFolder)
        return true;
    for (const auto &picture : shownPictures()) {
        if (path == ShownPictureFolder + QLatin1Char('/') + picture.first)
            return true;
    }
    return false;
}

// A project that trips most trimming rules: a start-up screen, macros,
// windows beside base screens, recipes and the upload flag, and every
// control kind.
void buildRichProject(ConversionProject &project)
{
    FixtureBuilder::startProject(project);
    ZelDrawScene *first = FixtureBuilder::addScreen(project, 0, QStringLiteral("1"), QStringLiteral("主画面"));
    FixtureBuilder::addSwitch(*first, 1, 10, 300, QStringLiteral("Picture/Demo/bg.png"));
    FixtureBuilder::addSwitch(*first, 3, 100, 300, QString(), 12, 5);
    FixtureBuilder::addSwitch(*first, 5, 200, 300);
    FixtureBuilder::addEveryControlKind(*first, QStringLiteral("Picture/Demo/bg.png"));
    ZelDrawScene *pictured = FixtureBuilder::addScreen(project, 0, QStringLiteral("2"), QStringLiteral("图片"));
    pictured->mBackMode = 1;
    pictured->mBackPicture = QStringLiteral("Picture/Demo/bg.png");
    FixtureBuilder::addScreen(project, 2, QStringLiteral("3"), QStringLiteral("窗口"));

    ProjectProperties &properties = *project.mProjectProperties;
    properties.mStartupPictureEnabled = true;
    properties.mStartupPicture = QStringLiteral("Picture/Demo/start.png");
    project.mStartupScene = new ZelDrawScene;
    project.mStartupScene->mBackPicture = properties.mStartupPicture;
    properties.mGlobalMacros.resize(8);
    project.mSysProp->mRecipes.resize(1);
    project.mSysProp->mUploadEnabled = true;
    project.mMacros.resize(2);
    project.mMacroVariables.resize(1);
}

void buildPlainProject(ConversionProject &project)
{
    FixtureBuilder::startProject(project);
    FixtureBuilder::addScreen(project);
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
        ConversionProject project;
        build(project, startingInputs);
    }
    QDir::setCurrent(previous);
    return startingInputs;
}

} // namespace

// Where a write that climbs out of the work folder lands. The road's writers
// join a name taken from the input to a folder of their own, at most two
// folders below the work folder ("Picture/<folder>/"), and keep only the
// name's last part; the check is there for a writer that keeps more. A name
// that climbs k folders lands in the k-th folder above the one it was joined
// to, and at / once past the top. Reading every folder up to / after each
// input would be slow and would see what other processes write in the shared
// temporary folder; so the work folder lies ClimbsSeen - 1 folders below a
// temporary root of its own that nothing else writes in, and the check reads
// the root and every folder between, each of which holds the next one down
// and nothing else. A deeper climb goes unseen, but nothing in a writer
// counts folders: a name that can climb at all can climb one folder, and the
// fuzzer, which grows inputs a few bytes at a time, meets that first. An
// absolute path is the same fault (more than the last part of a name kept);
// no check can watch the whole machine for it, its relative form shows it.
QString workFolder()
{
    static QTemporaryDir root;
    static const QString work =
        root.filePath(QStringLiteral("a/").repeated(ClimbsSeen - 1) + QStringLiteral("work"));
    if (!root.isValid() || !QDir().mkpath(work))
        fail(QStringLiteral("no temporary folder"));
    return work;
}

QStringList strayWrites()
{
    QStringList stray;
    QDir below(workFolder());
    for (int climbs = 1; climbs <= ClimbsSeen; ++climbs) {
        QDir folder = below;
        folder.cdUp();
        const QStringList entries = folder.entryList(EveryEntry);
        for (const QString &entry : entries) {
            if (entry != below.dirName())
                stray << folder.absoluteFilePath(entry);
        }
        if (!entries.contains(below.dirName()))
            stray << below.absolutePath() + QStringLiteral(" (gone)");
        below = folder;
    }
    return stray;
}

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
            ConversionProject project;
            project.unpackArchive(SourceFile, WorkFile);
            if (!QFile::exists(SourceFile))
                fail(QStringLiteral("the source archive is gone"));
        },
        allowed);
}

void loadProject(const QByteArray &projectFile)
{
    auto allowed = [](const QString &path) { return path == QLatin1String("resource"); };
    inWorkFolder(
        [&projectFile] {
            QByteArray bytes = projectFile;
            QBuffer workFile(&bytes);
            workFile.open(QIODevice::ReadOnly);
            ConversionProject project;
            project.loadAndTrimProject(workFile);
        },
        allowed);
}

QStringList writeProject(const QByteArray &projectFile)
{
    return inWorkFolder(
        [&projectFile] {
            if (!QDir().mkpath(QStringLiteral("vqFile")) || !writeFile(WorkFile, projectFile)
                || !QDir().mkpath(ShownPictureFolder))
                fail(QStringLiteral("cannot write the work file"));
            for (const auto &picture : shownPictures()) {
                if (!writeFile(ShownPictureFolder + QLatin1Char('/') + picture.first, picture.second))
                    fail(QStringLiteral("cannot write a shown picture"));
            }

            UnattendedDialog dialog;
            const QString workFile = QDir::current().absoluteFilePath(WorkFile);
            if (!dialog.loadAndTrimProject(workFile))
                return;
            // The dialog refuses to save a project with more screens, in a
            // box; the road stops there.
            if (dialog.mScenes.size() > ProjectFile::MaxScreens)
                return;
            if (!dialog.saveProject(workFile, 1))
                return;
            PictureConversion::emptyOutputFolder();
            dialog.packArchive(QDir::current().absoluteFilePath(TargetFile));

            dialog.compileControls();
            const ConversionContext::Scope scope(dialog.context());
            ProjectCompiler compiler(dialog.context(), *dialog.mProjectProperties, dialog.mMacros);
            compiler.compileProject(*dialog.mSysProp, 0, 0);
        },
        isWriteStepPath);
}

QList<QByteArray> loadStartingInputs()
{
    return buildInTemporaryFolder([](ConversionProject &project, QList<QByteArray> &startingInputs) {
        buildPlainProject(project);
        for (int version : {114, 113, 112, 101})
            startingInputs << FixtureBuilder::projectFile(project, version);
        buildRichProject(project);
        for (int version : {114, 113})
            startingInputs << FixtureBuilder::projectFile(project, version);
    });
}

QList<QByteArray> writeStartingInputs()
{
    return buildInTemporaryFolder([](ConversionProject &project, QList<QByteArray> &startingInputs) {
        buildPlainProject(project);
        for (int version : {114, 112, 101})
            startingInputs << FixtureBuilder::projectFile(project, version);
        buildRichProject(project);
        for (int version : {114, 113, 111})
            startingInputs << FixtureBuilder::projectFile(project, version);
        // Devices on both ports, for the communication and device tables.
        ProjectProperties &properties = *project.mProjectProperties;
        properties.mPorts.resize(2);
        properties.mPorts[0] = portWith(1, 2);
        properties.mPorts[1] = portWith(2, 1, 9600);
        for (int version : {114, 112})
            startingInputs << FixtureBuilder::projectFile(project, version);
    });
}

QList<QByteArray> unpackStartingInputs()
{
    return buildInTemporaryFolder([](ConversionProject &project, QList<QByteArray> &startingInputs) {
        const QList<FixtureBuilder::Picture> pictures = {
            {QStringLiteral("bg.png"), pngBytes(20, 12)},
            {QStringLiteral("start.png"), pngBytes(10, 8)},
            {QStringLiteral("missing.png"), QByteArray()},
        };
        buildPlainProject(project);
        const QByteArray plain = FixtureBuilder::projectFile(project, 114);
        const QByteArray small = FixtureBuilder::archivePayload(project, QByteArray("tiny project"), pictures);
        startingInputs << PayloadInput + small;
        startingInputs << ArchiveInput + ArchiveContainer::compress(small);
        startingInputs << PayloadInput + FixtureBuilder::archivePayload(project, plain, pictures.mid(0, 1));
        startingInputs << PayloadInput + FixtureBuilder::archivePayload(project, QByteArray(), {});
        buildRichProject(project);
        const QByteArray rich = FixtureBuilder::archivePayload(project, FixtureBuilder::projectFile(project, 113), pictures);
        startingInputs << PayloadInput + rich;
        startingInputs << ArchiveInput + ArchiveContainer::compress(rich);
    });
}

} // namespace FuzzEntries
