// Times the conversion road step by step on projects of three sizes, against
// the floor no conversion of the same data can go below: decompressing the
// source payload, decoding, scaling and PNG-encoding the pictures shown, and
// compressing a target payload. Prints a table, the ratios and peak memory.
//
// Each size runs in child processes of this program (build the archive, run
// the road with its pictures converted on one thread, run it on all cores,
// run the floor), so that each peak memory figure is the child's own
// high-water mark.
//
//   conversionbench [small|medium|large ...]       all three when none given
//   conversionbench --build|--road|--floor SIZE FOLDER   (the children)

#include "support/fixturebuilder.h"

#include "app/archivecontainer.h"
#include "app/tv2p7dlg.h"
#include "controls/controlkinds.h"
#include "items/itemkeys.h"
#include "items/qitemgroup.h"
#include "project/projectproperties.h"
#include "project/streamio.h"
#include "screens/zeldrawscene.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

// Pairs the name given on the command line with the shape FixtureBuilder builds for it.
struct ProjectSize {
    const char *name;
    FixtureBuilder::ProjectShape shape;
};

// The three sizes run in this order when no name is given; each child is told its size by name.
const ProjectSize ProjectSizes[] = {
    {"small", {5, 200, 5, QSize(640, 480), 2, true}},
    {"medium", {50, 5000, 40, QSize(800, 600), 2, true}},
    {"large", {200, 40000, 150, QSize(1920, 1080), 2, true}},
};

// The size every fixture screen has (FixtureBuilder::fillSampleScreen).
const QSizeF ScreenSize(800, 480);

// Null for a name not listed, which main and orchestrate turn into exit code 2.
const ProjectSize *findSize(const QString &name)
{
    for (const ProjectSize &size : ProjectSizes) {
        if (name == QLatin1String(size.name))
            return &size;
    }
    return nullptr;
}

// Children report "key value" lines on standard output.
void report(const char *key, double value)
{
    // Three decimals, flushed at once so each figure is out before the next step starts.
    std::printf("%s %.3f\n", key, value);
    std::fflush(stdout);
}

// Times one step with nanosecond resolution and reports it in milliseconds. A failed step ends the
// child with code 2, which runChild sees as a failure, so the parent stops rather than print a
// table with a figure left out.
double timed(const char *key, const std::function<bool()> &step)
{
    QElapsedTimer timer;
    timer.start();
    const bool done = step();
    const double ms = timer.nsecsElapsed() / 1e6;
    if (!done) {
        std::fprintf(stderr, "step %s failed\n", key);
        std::exit(2);
    }
    report(key, ms);
    return ms;
}

// A line of /proc/self/status in kB ("VmHWM", "VmRSS").
double statusKb(const char *field)
{
    // Linux only: elsewhere the file does not open and every figure is 0. A line "VmHWM:   123456
    // kB" loses its prefix, is trimmed to "123456 kB" and gives 123456. A field not found also
    // gives 0.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toDouble();
    }
    return 0;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // An empty array when the file cannot be opened, which floorChild's uncompress step then
    // reports as failed.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The road must never stop at a message box here; one that opens is a failed run.
void failOnMessageBoxes()
{
    // The timer belongs to the application and polls every 200 ms. A modal box runs its own event
    // loop, which is what lets the timer fire while the road waits in it; exit code 3 then fails
    // the child.
    auto *watch = new QTimer(qApp);
    QObject::connect(watch, &QTimer::timeout, [] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            std::fprintf(stderr, "a message box opened: %s\n", qPrintable(box->windowTitle()));
            std::exit(3);
        }
    });
    watch->start(200);
}

int buildChild(const ProjectSize &size, const QString &folder)
{
    registerChildItemKinds();
    TV2P7Dlg dialog;
    // From here on, relative paths resolve inside this size's scratch folder.
    QDir::setCurrent(folder);
    const qint64 payload =
        FixtureBuilder::writeShapedArchive(dialog, folder + QStringLiteral("/source.pjz"), size.shape);
    // A build that wrote nothing fails the child. The payload size is what the table's sizes and
    // the memory limit are based on.
    if (payload <= 0)
        return 2;
    report("payload", payload);
    return 0;
}

// The picture conversion of the pack step, the same calls in the same order,
// with every stored path left as it was.
bool convertProjectPictures(TV2P7Dlg &dialog)
{
    // Emptied first, so this run starts without pictures converted by an earlier step.
    dialog.mPictureMap.clear();
    const ProjectProperties &properties = *dialog.mProjectProperties;
    if (properties.mStartupPictureEnabled && !properties.mStartupPicture.isEmpty()) {
        // The start-up picture is converted at its own size, as the reader reports it.
        QImageReader reader(properties.mStartupPicture);
        dialog.convertPicture(properties.mStartupPicture, QSizeF(reader.size()));
    }
    QMap<QString, QString> restoreMap;
    QElapsedTimer timer;
    qint64 shownAgainNs = 0;
    for (ZelDrawScene *scene : qAsConst(dialog.mScenes)) {
        // Checked before the call, so the time spent on a background that an earlier screen
        // already showed goes into pictures_again.
        const bool shownAgain = dialog.mPictureMap.contains(scene->mBackPicture);
        timer.start();
        dialog.convertPicture(scene->mBackPicture, scene->sceneRect().size());
        if (shownAgain)
            shownAgainNs += timer.nsecsElapsed();
        for (QGraphicsItem *item : scene->topLevelItems()) {
            // Only top-level groups are converted here; convertControlPictures receives each one
            // as a QItemGroup.
            if (item->type() == GroupType)
                dialog.convertControlPictures(dynamic_cast<QItemGroup *>(item), &restoreMap);
        }
    }
    // The restore pass runs once every screen is done and puts back what restoreMap recorded, so
    // the whole pack step timed later starts from the same model.
    for (ZelDrawScene *scene : qAsConst(dialog.mScenes)) {
        for (QGraphicsItem *item : scene->topLevelItems()) {
            if (item->type() == GroupType)
                dialog.restoreControlPictures(dynamic_cast<QItemGroup *>(item), &restoreMap);
        }
    }
    report("pictures_again", shownAgainNs / 1e6);
    return true;
}

// Packing as the pack step does it once the project is saved.
bool packProject(TV2P7Dlg &dialog, const QString &projectFile, const QString &target)
{
    QByteArray payload;
    // The project block comes first, then the pictures of the map, the order the target archive
    // keeps.
    ProjectStream stream(&payload, QIODevice::WriteOnly);
    dialog.writeProjectBlock(projectFile, stream);
    dialog.writePictureBlock(dialog.mPictureMap.values(), stream);
    const QByteArray archive = ArchiveContainer::compress(payload);
    QSaveFile file(target);
    // QSaveFile replaces the target only on commit, so a short or failed write leaves no partial
    // archive and answers false.
    return file.open(QIODevice::WriteOnly) && file.write(archive) == archive.size() && file.commit();
}

int roadChild(const QString &folder)
{
    registerChildItemKinds();
    TV2P7Dlg dialog;
    failOnMessageBoxes();
    // The count is reported so the all-cores column can show how many threads were used.
    const int threads = dialog.mPictureThreads;
    report("threads", threads);
    // The work folder is named by thread count, road1 or road8 on eight cores, so the two road
    // runs of a size never share files.
    const QString work = folder + QStringLiteral("/road%1").arg(threads);
    QDir().mkpath(work);
    QDir::setCurrent(work);
    // The paths are typed into the dialog's fields, found by object name, as a user would enter
    // them.
    dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_SourceFilePath"))
        ->setText(folder + QStringLiteral("/source.pjz"));
    dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_newFilePath"))
        ->setText(work + QStringLiteral("/target.lpx"));
    // The resident size before any step is the base of the "road above its start" row.
    report("base_kb", statusKb("VmRSS"));

    // The steps of the start button's slot, in its order.
    dialog.resetMessages();
    QDir().mkpath(QStringLiteral("vqFile"));
    timed("unpack", [&] { return dialog.prepareSource(); });
    // VmHWM is the high-water mark so far, so this is the peak up to the end of unpack.
    report("peak_kb_unpack", statusKb("VmHWM"));
    timed("load", [&] { return dialog.loadAndTrimProject(dialog.mWorkFilePath); });
    timed("save1", [&] { return dialog.saveProject(dialog.mWorkFilePath, 1); });

    // The pack step in its three parts, each timed on its own (one picture
    // after another, as the road converts them on one thread) ...
    if (threads == 1) {
        const QString splitProject = QStringLiteral("compile/split.bin");
        timed("pictures", [&] { return convertProjectPictures(dialog); });
        timed("save2", [&] { return dialog.saveProject(splitProject, 0); });
        timed("pack", [&] { return packProject(dialog, splitProject, QStringLiteral("split.lpx")); });
        QFile::remove(splitProject);
        QFile::remove(QStringLiteral("split.lpx"));
    }

    // ... and whole, as the road runs it.
    timed("packstep", [&] { return dialog.prepareTarget(); });
    // Relative to the work folder, which is current.
    report("target_bytes", QFileInfo(QStringLiteral("target.lpx")).size());
    report("peak_kb", statusKb("VmHWM"));
    return 0;
}

int floorChild(const ProjectSize &size, const QString &folder)
{
    report("base_kb", statusKb("VmRSS"));
    QByteArray archive = readFile(folder + QStringLiteral("/source.pjz"));
    QByteArray payload;
    timed("uncompress", [&] {
        payload = qUncompress(archive);
        return !payload.isEmpty();
    });
    // The compressed copy is dropped once unpacked, so it does not add to the peak.
    archive.clear();

    // The blocks of the payload, read as the unpack step reads them.
    ProjectStream stream(payload);
    QString marker;
    QByteArray projectBytes;
    QString folderName;
    qint32 count = 0;
    // Reads the begin marker, the project bytes, the end marker, the folder name and the picture
    // count, the same order the target payload is written in below. marker is read into twice
    // because only the stream position matters.
    stream >> marker >> projectBytes >> marker >> folderName >> count;
    QMap<QString, QByteArray> pictures;
    // A stream error stops the loop early; a zero or negative count reads no picture.
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        QString storedPath;
        QByteArray bytes;
        stream >> storedPath >> bytes;
        pictures.insert(ArchiveContainer::pictureFileName(storedPath), bytes);
    }

    // Each picture a screen shows, decoded, scaled as the conversion scales
    // it and encoded once.
    QList<QPair<QString, QByteArray>> converted;
    double largestDecoded = 0;
    timed("floor_pictures", [&] {
        // Only the pictures the shape has, each found by the file name the builder gave it; one
        // that is absent or cannot be decoded fails the step.
        for (int i = 0; i < size.shape.pictures; ++i) {
            const QString name = QFileInfo(FixtureBuilder::shapedPicturePath(i)).fileName();
            QImage image = QImage::fromData(pictures.value(name));
            if (image.isNull())
                return false;
            // The largest decoded picture, in bytes, goes into the memory limit.
            largestDecoded = qMax(largestDecoded, double(image.sizeInBytes()));
            // Scales down to fit the 800x480 screen, never up. A 1920x1080 picture gives ratios
            // 2.4 and 2.25, so the ratio is 2.4 and the result 800x450. A 640x480 picture gives
            // 0.8 and 1.0 and is left as it is.
            const qreal ratio = qMax(image.width() / ScreenSize.width(), image.height() / ScreenSize.height());
            if (ratio > 1.0)
                image = image.scaled(int(image.width() / ratio), int(image.height() / ratio), Qt::IgnoreAspectRatio,
                    Qt::FastTransformation);
            QByteArray encoded;
            QBuffer buffer(&encoded);
            buffer.open(QIODevice::WriteOnly);
            if (!image.save(&buffer, "PNG"))
                return false;
            converted << qMakePair(name, encoded);
        }
        return true;
    });
    report("largest_decoded", largestDecoded);
    // The source pictures are dropped before the target payload is built, keeping the peak down.
    pictures.clear();

    // A payload made as the target's is: the project, then the converted pictures.
    QByteArray targetPayload;
    {
        // The stream lives in this block so it has finished with targetPayload before that is
        // compressed.
        ProjectStream out(&targetPayload, QIODevice::WriteOnly);
        out << ArchiveContainer::BeginMarker << projectBytes << ArchiveContainer::EndMarker << folderName
            << qint32(converted.size());
        for (const auto &picture : qAsConst(converted))
            out << ArchiveContainer::PictureSourceFolder + picture.first << picture.second;
    }
    // Only the compression time counts; the result is discarded. compress_source is reported for
    // comparison and is not part of the floor total.
    timed("compress", [&] { return !qCompress(targetPayload, ArchiveContainer::CompressionLevel).isEmpty(); });
    timed("compress_source", [&] { return !qCompress(payload, ArchiveContainer::CompressionLevel).isEmpty(); });
    report("peak_kb", statusKb("VmHWM"));
    return 0;
}

// Runs this program as a child and collects what it reports. pictureThreads
// sets CONVERTER_PICTURE_THREADS for it; 0 lets the road use every core.
bool runChild(const QStringList &arguments, QMap<QString, double> &figures, int pictureThreads = 0)
{
    // Separate channels keep the child's error text out of the key-value lines read from standard
    // output.
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setReadChannel(QProcess::StandardOutput);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Always set, so a value left in the parent's environment does not reach the child; the
    // all-cores run passes 0.
    environment.insert(QStringLiteral("CONVERTER_PICTURE_THREADS"), QString::number(pictureThreads));
    child.setProcessEnvironment(environment);
    // The child is this same program, started in one of its -- modes.
    child.start(QCoreApplication::applicationFilePath(), arguments);
    // There is no timeout. A crash or a non-zero exit code prints the child's error text and fails
    // the run.
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        QTextStream(stderr) << "child " << arguments.join(' ') << " failed (" << child.exitCode() << "):\n"
                            << child.readAllStandardError() << '\n';
        return false;
    }
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        // Only lines of exactly two space-separated parts are figures; a later line with the same
        // key replaces the earlier one.
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() == 2)
            figures.insert(QString::fromLatin1(parts.at(0)), parts.at(1).toDouble());
    }
    return true;
}

// The figures of one size, one map per child.
struct SizeResult {
    const ProjectSize *size = nullptr;
    QMap<QString, double> build;
    QMap<QString, double> road; // on one thread
    QMap<QString, double> roadAllCores;
    QMap<QString, double> floor;

    // Sums the road's own steps: unpack, load, first save and the whole pack step. The split parts
    // are left out because they repeat the pack step.
    static double total(const QMap<QString, double> &road)
    {
        // A const QMap's [] answers 0 for an absent key, so a figure a run never reported counts
        // as 0.
        return road["unpack"] + road["load"] + road["save1"] + road["packstep"];
    }
    double roadTotal() const { return total(road); }
    double roadAllCoresTotal() const { return total(roadAllCores); }
    double floorTotal() const { return floor["uncompress"] + floor["floor_pictures"] + floor["compress"]; }
    double payload() const { return build["payload"]; }
    // In kB: four times the payload plus the largest decoded picture, both in bytes, over 1024. A
    // 10,485,760-byte payload and an 8,294,400-byte picture give (41,943,040 + 8,294,400) / 1024 =
    // 49,060 kB, about 47.9 MB.
    double memoryLimitKb() const { return (4 * payload() + floor["largest_decoded"]) / 1024; }
};

QString cell(double value, int decimals = 1)
{
    // Fixed decimals, right-aligned in 14 characters to sit under the size names.
    return QString::number(value, 'f', decimals).rightJustified(14);
}

void printTable(const QList<SizeResult> &results)
{
    QTextStream out(stdout);
    // Each row is a 34-character label, then one cell per size in the order the sizes ran.
    auto row = [&](const QString &label, const std::function<QString(const SizeResult &)> &value) {
        out << label.leftJustified(34);
        for (const SizeResult &result : results)
            out << value(result);
        out << '\n';
    };
    row(QStringLiteral("size"),
        [](const SizeResult &r) { return QString::fromLatin1(r.size->name).rightJustified(14); });
    row(QStringLiteral("screens / items / pictures"), [](const SizeResult &r) {
        return QStringLiteral("%1/%2/%3")
            .arg(r.size->shape.screens)
            .arg(r.size->shape.items)
            .arg(r.size->shape.pictures)
            .rightJustified(14);
    });
    row(QStringLiteral("picture size"), [](const SizeResult &r) {
        return QStringLiteral("%1x%2")
            .arg(r.size->shape.pictureSize.width())
            .arg(r.size->shape.pictureSize.height())
            .rightJustified(14);
    });
    row(QStringLiteral("unpacked payload (MB)"), [](const SizeResult &r) { return cell(r.payload() / 1048576, 2); });
    row(QStringLiteral("target archive (MB)"),
        [](const SizeResult &r) { return cell(r.road["target_bytes"] / 1048576, 2); });
    out << "road, one thread (ms)\n";
    const QList<QPair<QString, QString>> roadSteps = {
        {"unpack", "  unpack"},
        {"load", "  load and trim"},
        {"save1", "  first save"},
        {"pictures", "  picture conversion *"},
        {"pictures_again", "    of it: backgrounds shown again"},
        {"save2", "  second save *"},
        {"pack", "  pack *"},
        {"packstep", "  pack step whole (the three *)"},
    };
    for (const auto &step : roadSteps)
        row(step.second, [&](const SizeResult &r) { return cell(r.road[step.first]); });
    row(QStringLiteral("  road total"), [](const SizeResult &r) { return cell(r.roadTotal()); });
    out << "road, all cores (ms)\n";
    row(QStringLiteral("  cores used"), [](const SizeResult &r) { return cell(r.roadAllCores["threads"], 0); });
    row(QStringLiteral("  pack step whole"), [](const SizeResult &r) { return cell(r.roadAllCores["packstep"]); });
    row(QStringLiteral("  road total"), [](const SizeResult &r) { return cell(r.roadAllCoresTotal()); });
    out << "floor (ms)\n";
    row(QStringLiteral("  qUncompress of the source"), [](const SizeResult &r) { return cell(r.floor["uncompress"]); });
    row(QStringLiteral("  decode, scale, PNG-encode"),
        [](const SizeResult &r) { return cell(r.floor["floor_pictures"]); });
    row(QStringLiteral("  qCompress of a target payload"),
        [](const SizeResult &r) { return cell(r.floor["compress"]); });
    row(QStringLiteral("  floor total"), [](const SizeResult &r) { return cell(r.floorTotal()); });
    row(QStringLiteral("  (qCompress of the source payload)"),
        [](const SizeResult &r) { return cell(r.floor["compress_source"]); });
    // A ratio of 1.00 would mean the road takes only as long as the floor.
    row(QStringLiteral("road / floor"), [](const SizeResult &r) { return cell(r.roadTotal() / r.floorTotal(), 2); });
    row(QStringLiteral("road on all cores / floor"),
        [](const SizeResult &r) { return cell(r.roadAllCoresTotal() / r.floorTotal(), 2); });
    out << "peak memory (MB)\n";
    row(QStringLiteral("  road (VmHWM)"), [](const SizeResult &r) { return cell(r.road["peak_kb"] / 1024); });
    row(QStringLiteral("  road on all cores (VmHWM)"),
        [](const SizeResult &r) { return cell(r.roadAllCores["peak_kb"] / 1024); });
    row(QStringLiteral("  road, by the end of unpack"),
        [](const SizeResult &r) { return cell(r.road["peak_kb_unpack"] / 1024); });
    row(QStringLiteral("  road above its start"),
        [](const SizeResult &r) { return cell((r.road["peak_kb"] - r.road["base_kb"]) / 1024); });
    row(QStringLiteral("  floor (VmHWM)"), [](const SizeResult &r) { return cell(r.floor["peak_kb"] / 1024); });
    row(QStringLiteral("  limit: 4 x payload + picture"),
        [](const SizeResult &r) { return cell(r.memoryLimitKb() / 1024); });
    out << "* measured apart, on the same model just before the pack step runs whole\n";
    out << "the floor is one thread's: each picture after another\n";
    out.flush();
}

void printVerdicts(const QList<SizeResult> &results)
{
    QTextStream out(stdout);
    const SizeResult *medium = nullptr;
    const SizeResult *large = nullptr;
    for (const SizeResult &result : results) {
        // Both sizes are looked up by name, so which verdicts print depends on which sizes were
        // run.
        if (QLatin1String(result.size->name) == QLatin1String("medium"))
            medium = &result;
        if (QLatin1String(result.size->name) == QLatin1String("large"))
            large = &result;
    }
    // Growth compares time with data: a large run that takes x9 the time for x8 the payload grows
    // 1.125 and misses the 1.1 target.
    if (medium && large) {
        const double timeRatio = large->roadAllCoresTotal() / medium->roadAllCoresTotal();
        const double sizeRatio = large->payload() / medium->payload();
        out << QStringLiteral("\nlarge / medium: time x%1, payload size x%2, growth %3 (target at most 1.1: %4)\n")
                   .arg(timeRatio, 0, 'f', 2)
                   .arg(sizeRatio, 0, 'f', 2)
                   .arg(timeRatio / sizeRatio, 0, 'f', 2)
                   .arg(timeRatio / sizeRatio <= 1.1 ? "met" : "MISSED");
        auto pixels = [](const SizeResult &r) {
            return double(r.size->shape.pictures) * r.size->shape.pictureSize.width()
                * r.size->shape.pictureSize.height();
        };
        out << QStringLiteral("  floor grows x%1; items grow x%2, picture pixels x%3\n")
                   .arg(large->floorTotal() / medium->floorTotal(), 0, 'f', 2)
                   .arg(double(large->size->shape.items) / medium->size->shape.items, 0, 'f', 2)
                   .arg(pixels(*large) / pixels(*medium), 0, 'f', 2);
    }
    if (large) {
        // The road as a conversion runs it is the one on all cores; the
        // one-thread road is there to compare.
        const double coresRatio = large->roadAllCoresTotal() / large->floorTotal();
        out << QStringLiteral("large road / floor %1 (target at most 1.5: %2)\n")
                   .arg(coresRatio, 0, 'f', 2)
                   .arg(coresRatio <= 1.5 ? "met" : "MISSED");
        out << QStringLiteral("large road on %1 cores / floor %2 (target at most 0.4 with 8 cores: %3)\n")
                   .arg(large->roadAllCores["threads"])
                   .arg(coresRatio, 0, 'f', 2)
                   .arg(coresRatio <= 0.4 ? "met" : "MISSED");
        out << QStringLiteral("  the road on one thread / floor %1 (for comparison)\n")
                   .arg(large->roadTotal() / large->floorTotal(), 0, 'f', 2);
        // The peak judged is the higher of the two road runs.
        const double peak = qMax(large->road["peak_kb"], large->roadAllCores["peak_kb"]);
        out << QStringLiteral("large peak memory %1 MB, limit %2 MB (%3)\n")
                   .arg(peak / 1024, 0, 'f', 1)
                   .arg(large->memoryLimitKb() / 1024, 0, 'f', 1)
                   .arg(peak < large->memoryLimitKb() ? "met" : "MISSED");
    }
}

int orchestrate(QStringList names)
{
    if (names.isEmpty()) {
        for (const ProjectSize &size : ProjectSizes)
            names << QLatin1String(size.name);
    }
    // The scratch folder goes under BENCH_DIR when that is set, else under the system temporary
    // folder; QTemporaryDir removes it when this function returns.
    QTemporaryDir scratch(
        qEnvironmentVariable("BENCH_DIR", QDir::tempPath()) + QStringLiteral("/conversionbench-XXXXXX"));
    if (!scratch.isValid())
        return 2;

    QList<SizeResult> results;
    for (const QString &name : qAsConst(names)) {
        SizeResult result;
        result.size = findSize(name);
        // An unknown name ends the run with 2, although the sizes before it have already run;
        // their results are not printed.
        if (!result.size) {
            QTextStream(stderr) << "unknown size " << name << '\n';
            return 2;
        }
        const QString folder = scratch.filePath(name);
        QDir().mkpath(folder);
        QTextStream(stderr) << name << ": building the archive ...\n";
        // The build runs first because the other three children read its source.pjz; any child
        // failing stops the whole run with 1.
        if (!runChild({QStringLiteral("--build"), name, folder}, result.build))
            return 1;
        QTextStream(stderr) << name << ": the road on one thread ...\n";
        // 1 forces one picture thread; the next run passes 0, so the road picks its own count.
        if (!runChild({QStringLiteral("--road"), name, folder}, result.road, 1))
            return 1;
        QTextStream(stderr) << name << ": the road on all cores ...\n";
        if (!runChild({QStringLiteral("--road"), name, folder}, result.roadAllCores))
            return 1;
        QTextStream(stderr) << name << ": the floor ...\n";
        if (!runChild({QStringLiteral("--floor"), name, folder}, result.floor))
            return 1;
        // Each size's files are removed once its four children are done, so the disk holds one
        // size at a time.
        QDir(folder).removeRecursively();
        results << result;
    }
    printTable(results);
    printVerdicts(results);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Parent and children run without a display unless a platform is set; the children inherit the
    // setting through the environment runChild copies.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);

    // An argument starting with -- selects a child mode, which needs a known size and a folder;
    // otherwise the exit code is 2.
    if (!arguments.isEmpty() && arguments.first().startsWith(QLatin1String("--"))) {
        const ProjectSize *size = findSize(arguments.value(1));
        const QString folder = arguments.value(2);
        if (!size || folder.isEmpty())
            return 2;
        if (arguments.first() == QLatin1String("--build"))
            return buildChild(*size, folder);
        // roadChild takes only the folder; the size is checked above but not used.
        if (arguments.first() == QLatin1String("--road"))
            return roadChild(folder);
        if (arguments.first() == QLatin1String("--floor"))
            return floorChild(*size, folder);
        return 2;
    }
    return orchestrate(arguments);
}
