// Converts damaged and hostile source archives through the dialog, in a
// temporary current folder: whatever the bytes, the road ends with its failure
// or completion row, writes nothing outside its folders and the chosen target,
// and leaves the source archive as it was.

#include "support/dialogtesting.h"
#include "support/fixturebuilder.h"
#include "support/handbytes.h"
#include "support/modalanswerer.h"
#include "support/targetarchive.h"

#include "app/archivecontainer.h"
#include "app/tv2p7dlg.h"
#include "controls/controlkinds.h"
#include "project/projectinfo.h"
#include "project/projectproperties.h"
#include "project/sysprop.h"
#include "screens/zeldrawscene.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImage>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QtEndian>
#include <QtTest>

namespace {

// Both paths are relative, so they resolve against the current folder; each conversion first makes
// its own work folder current, which puts the source under work/in and the target under work/out,
// and the allowed-path walk compares against these same strings.
const QString SourcePath = QStringLiteral("in/src.pjz");
const QString TargetPath = QStringLiteral("out/dst.lpx");

// Encodes a solid-colour image of the given size as PNG in memory, so the fixture's pictures need
// no files on disk; the fixture uses a large 1600x960 background and a small 40x24 picture.
QByteArray pngBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Yields an empty array when the file cannot be opened, so a vanished source shows up as a
// mismatch unless the source itself was empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Takes the bytes by value and returns the changed copy, writing the value big-endian; an offset
// with fewer than four bytes after it leaves the copy unchanged, e.g. withInt(QByteArray(8, 0), 0,
// 1u << 30) yields 40 00 00 00 00 00 00 00.
QByteArray withInt(QByteArray bytes, int offset, quint32 value)
{
    if (offset + 4 <= bytes.size())
        qToBigEndian(value, bytes.data() + offset);
    return bytes;
}

// The project block of a payload, and a picture block written by hand.
QByteArray projectBlock(const QByteArray &projectBytes)
{
    // The end marker written here is the 16-character text that convert_data's endMarkerSize
    // counts as a four-byte length plus two bytes per character.
    return HandBytes().text("begin save project").byteArray(projectBytes).text("end save project");
}

// The count written is the number of stored paths, and each path is followed by its own copy of
// the same bytes, so a hostile name list still yields a well-formed block.
QByteArray pictureBlock(const QString &folder, const QStringList &storedPaths, const QByteArray &bytes)
{
    HandBytes block;
    block.text(folder).i32(storedPaths.size());
    for (const QString &path : storedPaths)
        block.text(path).byteArray(bytes);
    return block;
}

} // namespace

class TestHostileArchives : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void convert_data();
    void convert();
    void picturesOutsideTheWorkFolder();

private:
    // Built once in initTestCase and reused by every data row; the offsets in convert_data are
    // computed from these bytes.
    QByteArray mProject;        // a supported project file
    QByteArray mPayload;        // the archive payload holding it and two pictures
    // The 40x24 PNG, stored as start.png in the payload and reused as the content of every
    // hand-built picture block.
    QByteArray mPicture;
};

// Three screens, one with every control kind, one with a background
// picture and switches showing pictures, a start-up picture, rules
// to trip: the same kind of project a studio user converts.
void TestHostileArchives::initTestCase()
{
    registerChildItemKinds();
    // The fixture is built with a temporary folder as the current one, so anything the dialog
    // writes relative to it is removed with the folder; the previous folder is restored
    // afterwards.
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    {
        TV2P7Dlg dialog;
        FixtureBuilder::startProject(dialog);
        ZelDrawScene *first = FixtureBuilder::addScreen(dialog, 0, "1", "主画面");
        FixtureBuilder::addEveryControlKind(*first, "Picture/Demo/bg.png");
        ZelDrawScene *pictured = FixtureBuilder::addScreen(dialog, 0, "2", "图片");
        pictured->mBackMode = 1;
        pictured->mBackPicture = "Picture/Demo/bg.png";
        FixtureBuilder::addSwitch(*pictured, 0, 10, 300, "Picture/Demo/start.png");
        FixtureBuilder::addSwitch(*pictured, 3, 100, 300, "Picture/Demo/bg.png", 12, 5);
        FixtureBuilder::addScreen(dialog, 2, "3", "窗口");
        ProjectProperties &properties = *dialog.mProjectProperties;
        properties.mStartupPictureEnabled = true;
        properties.mStartupPicture = "Picture/Demo/start.png";
        dialog.mStartupScene = new ZelDrawScene;
        dialog.mStartupScene->mBackPicture = properties.mStartupPicture;
        // These resizes give the project eight global macros, one recipe and two macros, so those
        // blocks are non-empty in the saved file.
        properties.mGlobalMacros.resize(8);
        dialog.mSysProp->mRecipes.resize(1);
        dialog.mMacros.resize(2);
        mProject = FixtureBuilder::projectFile(dialog, 113);
        mPicture = pngBytes(40, 24);
        mPayload = FixtureBuilder::archivePayload(dialog, mProject,
                                                  {{"bg.png", pngBytes(1600, 960)}, {"start.png", mPicture}});
    }
    QDir::setCurrent(previous);
}

void TestHostileArchives::convert_data()
{
    QTest::addColumn<QByteArray>("archive"); // the source file's bytes
    // Every later row starts from this compressed intact payload or from a changed copy of the
    // payload run through the same compression.
    const QByteArray good = ArchiveContainer::compress(mPayload);
    QTest::newRow("intact") << good;

    // The archive file cut short, and its size header lying.
    for (int cut : {0, 3, 4, 5, 12, good.size() / 3, good.size() / 2, good.size() - 1})
        QTest::newRow(qPrintable(QString("archive cut at %1").arg(cut))) << good.left(cut);
    // The first four bytes of the archive are overwritten, so the size header claims 1073741824
    // bytes while the data stays the same; the next row claims 4294967295.
    QTest::newRow("announces 1 GiB") << withInt(good, 0, 1u << 30);
    QTest::newRow("announces 4 GiB") << withInt(good, 0, 0xffffffffu);
    // Eight zero bytes whose header alone claims 1 GiB, with nothing behind it to decompress.
    QTest::newRow("announces 1 GiB, holds nothing") << withInt(QByteArray(8, '\0'), 0, 1u << 30);

    // The payload cut short at many points, inside every block.
    const int cuts = 40;
    for (int i = 0; i < cuts; ++i) {
        // Spreads 40 cuts across the payload and adds i % 7 so they do not share one alignment;
        // with a 4000-byte payload, i = 9 gives 900 + 2 = 902. The qint64 keeps size * i from
        // overflowing, and i = 0 gives an empty payload.
        const int cut = int(qint64(mPayload.size()) * i / cuts) + i % 7;
        QTest::newRow(qPrintable(QString("payload cut at %1").arg(cut)))
            << ArchiveContainer::compress(mPayload.left(cut));
    }

    // Single bit flips; the project bytes are most of the payload.
    QRandomGenerator random(20261214);
    for (int i = 0; i < 60; ++i) {
        QByteArray flipped = mPayload;
        const int offset = random.bounded(flipped.size());
        const int bit = random.bounded(8);
        flipped[offset] = char(flipped.at(offset) ^ (1 << bit));
        QTest::newRow(qPrintable(QString("bit %1 of byte %2").arg(bit).arg(offset)))
            << ArchiveContainer::compress(flipped);
    }

    // Huge and negative counts and lengths over the project file, and in the
    // fields of the blocks themselves.
    const int projectStart = 44; // begin marker, then the project's length
    const quint32 hugeValues[] = {0x7fffffffu, 0x80000000u, 0xfffffffeu, 0x00ffffffu};
    for (int i = 0; i < 32; ++i) {
        // Subtracting four keeps each four-byte write inside the project bytes: at i = 31 the
        // offset is below 44 + size - 4.
        const int offset = projectStart + int(qint64(mProject.size() - 4) * i / 32);
        // Cycles through the four huge values so each lands at eight spread-out offsets.
        const quint32 value = hugeValues[i % 4];
        QTest::newRow(qPrintable(QString("0x%1 at %2").arg(value, 0, 16).arg(offset)))
            << ArchiveContainer::compress(withInt(mPayload, offset, value));
    }
    auto intAt = [this](int offset) { return qFromBigEndian<quint32>(mPayload.constData() + offset); };
    const int endMarkerSize = 4 + 2 * 16;
    const int pictureBlockStart = projectStart + mProject.size() + endMarkerSize;
    // The picture count follows the block's folder text, "Picture/Demo", written as a four-byte
    // length plus 24 bytes.
    const int pictureCount = pictureBlockStart + 4 + 2 * 12;               // after "Picture/Demo"
    // Skips the count, then the first stored path "resource/bg.png" (four-byte length plus 30
    // bytes), reaching that picture's four-byte length field.
    const int firstPictureLength = pictureCount + 4 + 4 + 2 * 15;          // after "resource/bg.png"
    // These checks confirm the computed offsets against the payload, so a changed fixture fails
    // here instead of silently corrupting the wrong fields.
    QCOMPARE(intAt(40), quint32(mProject.size()));
    QCOMPARE(intAt(pictureCount), 2u);
    // The four bytes after the first picture's length field must be the PNG signature, which
    // proves the length field was found.
    QVERIFY(mPayload.mid(firstPictureLength + 4, 4) == "\x89PNG");
    for (quint32 value : {0x7fffffffu, 0xffffffffu, 5001u})
        QTest::newRow(qPrintable(QString("picture count 0x%1").arg(value, 0, 16)))
            << ArchiveContainer::compress(withInt(mPayload, pictureCount, value));
    QTest::newRow("project length 0x7fffffff") << ArchiveContainer::compress(withInt(mPayload, 40, 0x7fffffffu));
    QTest::newRow("picture length 0x7fffffff")
        << ArchiveContainer::compress(withInt(mPayload, firstPictureLength, 0x7fffffffu));

    // Picture folders and names that would lead out of the picture folder.
    const QByteArray project = projectBlock(mProject);
    const QStringList folders = {"Picture/../../escaped", "../escaped", "Picture/a/b", "Picture/..", "Picture/.",
                                 "Picture/", "Picture\\..\\escaped", "Picture/C:escaped", "/tmp/escaped",
                                 "Picture//escaped", "Picture/" + QDir::tempPath() + "/escaped"};
    for (const QString &folder : folders)
        QTest::newRow(qPrintable("folder " + folder))
            << ArchiveContainer::compress(project + pictureBlock(folder, {"resource/p.png"}, mPicture));
    // Names include Windows separators and drive forms, bare dots, trailing slashes, a
    // 304-character name, a trailing newline and a hidden-file name.
    const QStringList names = {"../../escaped.png", "resource/../../../escaped.png", "..\\..\\escaped.png",
                               QDir::tempPath() + "/escaped.png", "C:\\escaped.png", "C:escaped.png", "..", ".",
                               "resource/", "resource/..", "a/b/c/", QString(300, QChar('n')) + ".png",
                               "bg.png\n", "resource/.hidden.png"};
    for (const QString &name : names)
        QTest::newRow(qPrintable("name " + name.left(40)))
            << ArchiveContainer::compress(project + pictureBlock("Picture/Demo", {name}, mPicture));
    // Two stored paths that end in the same file name, p.png.
    QTest::newRow("one name twice")
        << ArchiveContainer::compress(project + pictureBlock("Picture/Demo", {"a/p.png", "b/p.png"}, mPicture));
}

void TestHostileArchives::convert()
{
    QFETCH(QByteArray, archive);

    // The work folder sits inside a fresh root, so a write that climbs one level out of work shows
    // up among the root's entries.
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath("work/in") && QDir(root.path()).mkpath("work/out"));
    const QString work = root.filePath("work");
    const QString previous = QDir::currentPath();
    QDir::setCurrent(work);
    {
        QFile source(SourcePath);
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write(archive);
    }

    QString lastRow;
    {
        TV2P7Dlg dialog;
        ModalAnswerer answerer; // every box is closed unanswered
        startConversion(dialog, work + "/" + SourcePath, work + "/" + TargetPath);
        auto *table = dialog.findChild<QTableWidget *>("Table_msgList");
        // An empty table leaves lastRow empty, which the first check after the conversion rejects.
        if (table->rowCount() > 0)
            lastRow = table->item(table->rowCount() - 1, 0)->text();
    }
    QDir::setCurrent(previous);

    QVERIFY2(lastRow == "转换失败" || lastRow == "转换完成", qPrintable(lastRow));
    // Only the untouched archive must complete; every damaged one may end either way.
    if (QByteArray(QTest::currentDataTag()) == "intact")
        QCOMPARE(lastRow, QString("转换完成"));
    QCOMPARE(readFile(work + "/" + SourcePath), archive);

    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    // Hidden and system entries are included, so anything beside work fails this comparison.
    QCOMPARE(QDir(root.path()).entryList(everything), QStringList("work"));
    QStringList pictureFolders;
    QDirIterator walk(work, everything, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = QDir(work).relativeFilePath(walk.next());
        const QStringList parts = path.split('/');
        const QString top = parts.first();
        bool allowed = false;
        // Under in and out only the source and the target may exist, and under vqFile only src.vq;
        // resource and compile may hold entries one level deep.
        if (top == "in")
            allowed = path == "in" || path == SourcePath;
        else if (top == "out")
            allowed = path == "out" || path == TargetPath;
        else if (top == "vqFile")
            allowed = path == "vqFile" || path == "vqFile/src.vq";
        else if (top == "resource" || top == "compile")
            allowed = parts.size() <= 2;
        else if (top == "Picture") {
            allowed = parts.size() <= 3;
            if (parts.size() >= 2 && !pictureFolders.contains(parts.at(1)))
                pictureFolders << parts.at(1);
        }
        QVERIFY2(allowed, qPrintable("written outside the allowed folders: " + path));
    }
    // Picture blocks with hostile folder names must not create a picture folder besides the one
    // the conversion uses.
    QVERIFY2(pictureFolders.size() <= 1, qPrintable(pictureFolders.join(' ')));
    if (lastRow == "转换完成")
        QVERIFY(QFile::exists(work + "/" + TargetPath));
}

// A project whose screens and controls name a picture of the converting
// machine outside the work folder (by its absolute path, through "..", in
// the studio's picture folders' form): the conversion completes and the
// target holds none of it.
void TestHostileArchives::picturesOutsideTheWorkFolder()
{
    QTemporaryDir root;
    // The secret picture lies beside work, outside it, and is solid magenta so any copy of it can
    // be found by colour.
    QVERIFY(QDir(root.path()).mkpath("work/in") && QDir(root.path()).mkpath("work/out")
            && QDir(root.path()).mkpath("secret/Picture"));
    QImage secretImage(40, 30, QImage::Format_RGB32);
    secretImage.fill(Qt::magenta);
    const QString secret = root.filePath("secret/Picture/secret.png");
    QVERIFY(secretImage.save(secret));
    const QString work = root.filePath("work");
    const QString previous = QDir::currentPath();
    QDir::setCurrent(work);
    QString lastRow;
    {
        TV2P7Dlg dialog;
        FixtureBuilder::startProject(dialog);
        ZelDrawScene *first = FixtureBuilder::addScreen(dialog, 0, "1", "主画面");
        first->mBackMode = 1;
        // The secret is named four ways: by absolute path as a background and as a switch, through
        // ".." under the studio's picture folder, and relative to work.
        first->mBackPicture = secret;
        FixtureBuilder::addSwitch(*first, 0, 10, 300, secret);
        FixtureBuilder::addSwitch(*first, 0, 100, 300, "Picture/Demo/../../../secret/Picture/secret.png");
        ZelDrawScene *second = FixtureBuilder::addScreen(dialog, 0, "2", "图片");
        second->mBackMode = 1;
        second->mBackPicture = "../secret/Picture/secret.png";
        FixtureBuilder::addSwitch(*second, 0, 10, 300, "Picture/Demo/bg.png");
        QVERIFY(FixtureBuilder::writeArchive(dialog, SourcePath, FixtureBuilder::projectFile(dialog, 114),
                                             {{"bg.png", pngBytes(64, 48)}}));
    }
    {
        TV2P7Dlg dialog;
        ModalAnswerer answerer;
        startConversion(dialog, work + "/" + SourcePath, work + "/" + TargetPath);
        auto *table = dialog.findChild<QTableWidget *>("Table_msgList");
        // Assumes the conversion added at least one message row.
        lastRow = table->item(table->rowCount() - 1, 0)->text();
    }
    QDir::setCurrent(previous);
    QCOMPARE(lastRow, QString("转换完成"));

    const TargetArchive target = decodeTargetArchive(root.filePath("work/" + TargetPath));
    QCOMPARE(target.status, QDataStream::Ok);
    QVERIFY(!target.pictures.isEmpty());
    // Every pixel of every picture in the target is checked, so even a scaled or cropped copy of
    // the secret would be caught.
    for (auto picture = target.pictures.cbegin(); picture != target.pictures.cend(); ++picture) {
        const QImage image = picture.value().convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!image.isNull(), qPrintable(picture.key()));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                QVERIFY2(image.pixel(x, y) != QColor(Qt::magenta).rgb(), qPrintable(picture.key()));
        }
    }
    // Pictures unpacked into work/resource are checked by their top-left pixel, which is magenta
    // only if the file is the secret.
    QDirIterator resource(root.filePath("work/resource"), QDir::Files);
    while (resource.hasNext())
        QVERIFY(QImage(resource.next()).pixel(0, 0) != QColor(Qt::magenta).rgb());
}

QTEST_MAIN(TestHostileArchives)
#include "tst_hostilearchives.moc"
