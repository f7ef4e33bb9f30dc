/*
 * Tests the project archive: writing the project and picture blocks, compressing the payload, and
 * unpacking an archive into the work file and a picture folder. init makes a temporary root whose
 * work folder becomes the current folder, plus a dialog whose project is named Line1; cleanup
 * restores the folder and deletes everything. Payloads are built byte by byte with HandBytes,
 * compressed, unpacked, and then the files under the root are compared. Damaged archives, refused
 * folders and names, and odd picture counts must leave no stray files.
 */
#include "app/archivecontainer.h"
#include "app/tv2p7dlg.h"
#include "project/projectinfo.h"
#include "project/streamio.h"

#include "support/fixturebuilder.h"
#include "support/handbytes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty, so a comparison with expected bytes fails
    // instead of the test stopping.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void putFile(const QString &path, const QByteArray &bytes)
{
    // Parent folders are made first, so paths such as compile/prj.bin can be written into a fresh
    // work folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The project block of a payload written by hand.
HandBytes projectBlock(const QByteArray &projectBytes)
{
    HandBytes bytes;
    // The begin marker text, the project bytes as a byte array, then the end marker: the layout
    // writersMatchHandBytes expects from writeProjectBlock.
    bytes.text("begin save project").byteArray(projectBytes).text("end save project");
    return bytes;
}

} // namespace

class TestArchiveContainer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void writersMatchHandBytes();
    void unreadableProjectGivesEmptyMarker();
    void roundTrip();
    void anyBeginMarkerAnnouncesTheProject();
    void emptyBeginMarkerLeavesStaleWorkFile();
    void hostilePictureFolders_data();
    void hostilePictureFolders();
    void acceptedPictureFolders_data();
    void acceptedPictureFolders();
    void pictureNames_data();
    void pictureNames();
    void pictureCounts_data();
    void pictureCounts();
    void damagedArchives_data();
    void damagedArchives();
    void densestPayloadIsAccepted();
    void unwritableWorkFile();

private:
    // Every file under the test's root, relative to it.
    QStringList filesUnderRoot() const;
    QByteArray pictureBlock(const QString &folder, qint64 count, const QList<QPair<QString, QByteArray>> &entries);

    // Created in init and deleted in cleanup, so each test gets a new root, a new dialog and a
    // fresh current folder.
    QTemporaryDir *mRoot = nullptr;
    QString mPreviousFolder;
    TV2P7Dlg *mDialog = nullptr;
};

void TestArchiveContainer::init()
{
    // The program works relative to the current folder; it is a folder one
    // level below the test's root, so a step out of it stays visible.
    mRoot = new QTemporaryDir;
    QVERIFY(mRoot->isValid());
    QDir(mRoot->path()).mkpath("work");
    mPreviousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(mRoot->filePath("work")));
    mDialog = new TV2P7Dlg;
    mDialog->mProjectInfo->mProjectName = "Line1";
}

void TestArchiveContainer::cleanup()
{
    delete mDialog;
    mDialog = nullptr;
    QDir::setCurrent(mPreviousFolder);
    delete mRoot;
    mRoot = nullptr;
}

QStringList TestArchiveContainer::filesUnderRoot() const
{
    QStringList files;
    QDir root(mRoot->path());
    // Hidden and system files are listed too, so a dot file written anywhere under the root shows
    // up in the comparison.
    QDirIterator it(mRoot->path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << root.relativeFilePath(it.next());
    files.sort();
    return files;
}

QByteArray TestArchiveContainer::pictureBlock(const QString &folder, qint64 count,
                                              const QList<QPair<QString, QByteArray>> &entries)
{
    HandBytes bytes;
    // The count goes out through i32, so every value the tests pass, from -1 to 0x7fffffff, fits.
    bytes.text(folder).i32(count);
    for (const auto &entry : entries) {
        bytes.text(entry.first);
        // An entry with an empty name gets no byte array, as writePictureBlock emits for a picture
        // it could not take.
        if (!entry.first.isEmpty())
            bytes.byteArray(entry.second);
    }
    return bytes;
}

void TestArchiveContainer::writersMatchHandBytes()
{
    putFile("compile/prj.bin", "PRJ\0X");
    putFile("resource/a.png", "AAA");
    putFile("elsewhere/c.png", "not taken");

    QByteArray payload;
    ProjectStream stream(&payload, QIODevice::WriteOnly);
    mDialog->writeProjectBlock("compile/prj.bin", stream);
    // The list holds a picture in resource, a missing absolute path, a backslash path whose file
    // name exists in resource, and a file that exists only outside resource.
    mDialog->writePictureBlock({"resource/a.png", "D:\\pics\\missing.png", "elsewhere\\a.png", "elsewhere/c.png"},
                               stream);

    HandBytes expected = projectBlock("PRJ\0X");
    // The folder is Picture/ plus the project name, and the count is the list length, four,
    // including the entries written as empty names.
    expected.text("Picture/Line1").i32(4);
    expected.text("resource/a.png").byteArray("AAA");
    expected.text("");
    expected.text("resource/a.png").byteArray("AAA"); // always taken from "resource"
    expected.text("");
    QCOMPARE(payload, expected.bytes());

    // The archive is the Qt-compressed form at level 5: the payload size,
    // big-endian, then the zlib stream.
    const QByteArray archive = ArchiveContainer::compress(payload);
    QCOMPARE(archive, qCompress(payload, 5));
    QCOMPARE(archive.left(4), HandBytes().i32(payload.size()).bytes());
}

void TestArchiveContainer::unreadableProjectGivesEmptyMarker()
{
    mDialog->mProjectInfo->mProjectName = QString();
    QByteArray payload;
    ProjectStream stream(&payload, QIODevice::WriteOnly);
    mDialog->writeProjectBlock("compile/missing.bin", stream);
    mDialog->writePictureBlock({}, stream);
    // With no project name the folder is just Picture/; an unreadable project file gives an empty
    // begin marker with no byte array, followed directly by the end marker.
    QCOMPARE(payload, HandBytes().text("").text("end save project").text("Picture/").i32(0).bytes());
}

void TestArchiveContainer::roundTrip()
{
    // Sixteen bytes including a zero and a 0xff byte, repeated 1000 times, so the round trip
    // covers embedded zeros and high bytes over 16000 bytes.
    const QByteArray project = QByteArray("project bytes \0\xff", 16).repeated(1000);
    QVERIFY(FixtureBuilder::writeArchive(*mDialog, "line.pjz", project,
                                         {{"a.png", "AAA"}, {"gone.png", QByteArray()}, {"b.gif", "GIF89a"}}));

    QVERIFY(mDialog->unpackArchive("line.pjz", "vqFile_line.vq"));
    QCOMPARE(fileBytes("vqFile_line.vq"), project);
    QCOMPARE(fileBytes("Picture/Line1/a.png"), QByteArray("AAA"));
    QCOMPARE(fileBytes("Picture/Line1/b.gif"), QByteArray("GIF89a"));
    // The entry with empty bytes leaves no file: only a.png and b.gif appear beside the archive
    // and the work file.
    QCOMPARE(filesUnderRoot(), (QStringList{"work/Picture/Line1/a.png", "work/Picture/Line1/b.gif",
                                            "work/line.pjz", "work/vqFile_line.vq"}));
}

void TestArchiveContainer::anyBeginMarkerAnnouncesTheProject()
{
    HandBytes payload;
    // The begin marker text is not checked: "hello" still announces project bytes, which become
    // the work file, and "whatever" takes the end marker's place.
    payload.text("hello").byteArray("PRJ").text("whatever");
    payload.raw(pictureBlock("Picture/p", 0, {}));
    QVERIFY(FixtureBuilder::writePayloadArchive("a.pjz", payload));
    QVERIFY(mDialog->unpackArchive("a.pjz", "a.vq"));
    QCOMPARE(fileBytes("a.vq"), QByteArray("PRJ"));
}

void TestArchiveContainer::emptyBeginMarkerLeavesStaleWorkFile()
{
    putFile("vqFile/line.vq", "stale project");
    HandBytes payload;
    payload.text("").text("end save project");
    payload.raw(pictureBlock("Picture/p", 1, {{"resource/a.png", "AAA"}}));
    QVERIFY(FixtureBuilder::writePayloadArchive("line.pjz", payload));

    // An empty begin marker means no project bytes follow, so unpacking reports failure and the
    // existing work file keeps its old content.
    QVERIFY(!mDialog->unpackArchive("line.pjz", "vqFile/line.vq"));
    QCOMPARE(fileBytes("vqFile/line.vq"), QByteArray("stale project"));
    // The picture block is still read.
    QCOMPARE(fileBytes("Picture/p/a.png"), QByteArray("AAA"));
}

void TestArchiveContainer::hostilePictureFolders_data()
{
    QTest::addColumn<QString>("folder");
    // Each row is a folder the unpacker must refuse: empty or dot names, parent steps, drives,
    // roots, absolute paths, and anything other than exactly Picture/ followed by one plain name
    // without a trailing slash.
    QTest::newRow("empty") << "";
    QTest::newRow("dot") << ".";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("hidden folder") << ".ssh";
    QTest::newRow("parent step") << "../x";
    QTest::newRow("drive") << "C:/x";
    QTest::newRow("root") << "/x";
    QTest::newRow("absolute path") << "ABSOLUTE";
    QTest::newRow("no name") << "Picture/";
    QTest::newRow("name dot") << "Picture/.";
    QTest::newRow("name dot dot") << "Picture/..";
    QTest::newRow("parent step after prefix") << "Picture/../x";
    QTest::newRow("backslash parent step") << "Picture/..\\..\\x";
    QTest::newRow("two levels") << "Picture/a/b";
    QTest::newRow("colon") << "Picture/C:x";
    QTest::newRow("backslash prefix") << "Picture\\x";
    QTest::newRow("other case") << "picture/x";
    QTest::newRow("trailing slash") << "Picture/x/";
}

void TestArchiveContainer::hostilePictureFolders()
{
    QFETCH(QString, folder);
    // The temporary root differs on each run, so an absolute path cannot be a fixed row; the
    // marker row is replaced here.
    if (folder == "ABSOLUTE")
        folder = mRoot->filePath("abs");
    HandBytes payload = projectBlock("PRJ");
    payload.raw(pictureBlock(folder, 1, {{"resource/a.png", "AAA"}}));
    QVERIFY(FixtureBuilder::writePayloadArchive("a.pjz", payload));

    // The archive still unpacks and the project is written, while the picture is dropped.
    QVERIFY(mDialog->unpackArchive("a.pjz", "a.vq"));
    QCOMPARE(filesUnderRoot(), (QStringList{"work/a.pjz", "work/a.vq"}));
    QDir root(mRoot->path());
    // Nothing but work may sit in the root, hidden entries included, and work must have no
    // subfolders; together these show that no picture went into a folder inside or one level above
    // work.
    QCOMPARE(root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"work"});
    QVERIFY(QDir(".").entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    // /x lies outside the temporary root, so it is checked directly.
    QVERIFY(!QFile::exists("/x/a.png"));
}

void TestArchiveContainer::acceptedPictureFolders_data()
{
    QTest::addColumn<QString>("folder");
    // Dots inside a name, a leading dot, and non-Latin letters with a space are all allowed after
    // Picture/.
    QTest::newRow("project name with dots") << "Picture/a..b";
    QTest::newRow("hidden project name") << "Picture/.ssh";
    QTest::newRow("chinese name") << "Picture/工程 1";
}

void TestArchiveContainer::acceptedPictureFolders()
{
    QFETCH(QString, folder);
    HandBytes payload = projectBlock("PRJ");
    payload.raw(pictureBlock(folder, 1, {{"resource/a.png", "AAA"}}));
    QVERIFY(FixtureBuilder::writePayloadArchive("a.pjz", payload));
    QVERIFY(mDialog->unpackArchive("a.pjz", "a.vq"));
    QCOMPARE(filesUnderRoot(), (QStringList{"work/" + folder + "/a.png", "work/a.pjz", "work/a.vq"}));
}

void TestArchiveContainer::pictureNames_data()
{
    QTest::addColumn<QString>("storedPath");
    QTest::addColumn<QString>("written"); // empty: nothing written
    // Only the part after the last slash or backslash is kept as the file name; a name that ends
    // up empty, . or .., or holds a colon is skipped.
    QTest::newRow("plain") << "resource/a.png" << "a.png";
    QTest::newRow("backslash folders") << "resource\\sub\\a.png" << "a.png";
    QTest::newRow("drive") << "D:/pics/a.png" << "a.png";
    QTest::newRow("parent steps") << "../../a.png" << "a.png";
    QTest::newRow("backslash parent steps") << "..\\..\\a.png" << "a.png";
    QTest::newRow("hidden name") << "resource/.ssh" << ".ssh";
    QTest::newRow("empty name") << "resource/" << "";
    QTest::newRow("dot") << "resource/." << "";
    QTest::newRow("dot dot") << "resource/.." << "";
    QTest::newRow("bare dot dot") << ".." << "";
    QTest::newRow("colon") << "resource/a:b.png" << "";
    QTest::newRow("backslash at the end") << "resource\\" << "";
}

void TestArchiveContainer::pictureNames()
{
    QFETCH(QString, storedPath);
    QFETCH(QString, written);
    HandBytes payload = projectBlock("PRJ");
    // A second entry follows each tested one, so a skipped name must still consume its bytes and
    // leave the stream positioned at next.png.
    payload.raw(pictureBlock("Picture/p", 2, {{storedPath, "AAA"}, {"resource/next.png", "NEXT"}}));
    QVERIFY(FixtureBuilder::writePayloadArchive("a.pjz", payload));
    QVERIFY(mDialog->unpackArchive("a.pjz", "a.vq"));

    QStringList expected{"work/Picture/p/next.png", "work/a.pjz", "work/a.vq"};
    if (!written.isEmpty())
        expected << "work/Picture/p/" + written;
    expected.sort();
    QCOMPARE(filesUnderRoot(), expected);
    QCOMPARE(fileBytes("Picture/p/next.png"), QByteArray("NEXT"));
    if (!written.isEmpty())
        QCOMPARE(fileBytes("Picture/p/" + written), QByteArray("AAA"));
}

void TestArchiveContainer::pictureCounts_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("written");
    // The columns are the stored count, the entries actually present and the files expected. 6000
    // is cut to 5000, zero and -1 write nothing, 0x7fffffff with one entry writes nothing, and 3
    // with 2 entries writes both.
    QTest::newRow("6000") << qint64(6000) << 6000 << 5000;
    QTest::newRow("5000") << qint64(5000) << 5000 << 5000;
    QTest::newRow("zero") << qint64(0) << 1 << 0;
    QTest::newRow("-1") << qint64(-1) << 1 << 0;
    QTest::newRow("beyond the data") << qint64(0x7fffffff) << 1 << 0;
    QTest::newRow("one more than stored") << qint64(3) << 2 << 2;
}

void TestArchiveContainer::pictureCounts()
{
    QFETCH(qint64, count);
    QFETCH(int, entries);
    QFETCH(int, written);
    QList<QPair<QString, QByteArray>> pictures;
    for (int i = 0; i < entries; ++i)
        pictures.append({"resource/p" + QString::number(i), QByteArray(1, char(i))});
    HandBytes payload = projectBlock("PRJ");
    payload.raw(pictureBlock("Picture/p", count, pictures));
    QVERIFY(FixtureBuilder::writePayloadArchive("a.pjz", payload));
    QVERIFY(mDialog->unpackArchive("a.pjz", "a.vq"));

    const QStringList files = QDir("Picture/p").entryList(QDir::Files);
    QCOMPARE(files.size(), written);
    if (written > 0) {
        // The last expected name exists and the next one does not, so the pictures kept are the
        // first ones in order.
        QVERIFY(QFile::exists("Picture/p/p" + QString::number(written - 1)));
        QVERIFY(!QFile::exists("Picture/p/p" + QString::number(written)));
    }
}

void TestArchiveContainer::damagedArchives_data()
{
    QTest::addColumn<QByteArray>("archive"); // the bytes of the source file
    const QByteArray project(5000, 'P');
    HandBytes payload = projectBlock(project);
    payload.raw(pictureBlock("Picture/p", 1, {{"resource/a.png", "AAA"}}));
    const QByteArray whole = qCompress(payload, 5);

    // Each row is the whole source file: a payload cut before compression, a truncated compressed
    // file, a header alone, plain text, an empty file, and size headers that are too large, too
    // small or beyond deflate's ratio.
    QTest::newRow("payload cut in the project bytes") << qCompress(payload.bytes().left(1000), 5);
    QTest::newRow("payload cut in the begin marker") << qCompress(payload.bytes().left(10), 5);
    QTest::newRow("compressed file cut short") << whole.left(whole.size() / 2);
    QTest::newRow("size header only") << whole.left(4);
    QTest::newRow("not compressed") << QByteArray("just some text, no archive");
    QTest::newRow("empty file") << QByteArray();
    QByteArray huge = whole;
    // 0x40000001 is one more than 1 GiB (0x40000000), so this header must be refused.
    huge.replace(0, 4, HandBytes().i32(0x40000001));
    QTest::newRow("size header above 1 GiB") << huge;
    QByteArray wrongSize = whole;
    wrongSize.replace(0, 4, HandBytes().i32(16));
    QTest::newRow("size header too small") << wrongSize;
    // Below 1 GiB, but more than deflate can make of the compressed bytes.
    QByteArray inflated = whole;
    // MaxExpansion bounds the output of each compressed byte, so one more than the compressed
    // bytes can yield fails the size check while staying under 1 GiB.
    inflated.replace(0, 4, HandBytes().i32((whole.size() - 4) * ArchiveContainer::MaxExpansion + 1));
    QTest::newRow("size header beyond what the bytes can hold") << inflated;
}

// The densest payload deflate can make still passes the size check.
void TestArchiveContainer::densestPayloadIsAccepted()
{
    // 4 MiB of zeros compresses to under a thousandth of its size, so the expansion limit must
    // allow at least that ratio for uncompress to give the data back.
    const QByteArray zeros(4 << 20, '\0');
    const QByteArray archive = ArchiveContainer::compress(zeros);
    QVERIFY(qint64(zeros.size()) > qint64(archive.size() - 4) * 1000); // near deflate's own limit
    QCOMPARE(ArchiveContainer::uncompress(archive), zeros);
}

void TestArchiveContainer::damagedArchives()
{
    QFETCH(QByteArray, archive);
    putFile("a.pjz", archive);
    // Even where the cut payload starts with a readable begin marker, unpacking fails and neither
    // the work file nor the Picture folder may appear.
    QVERIFY(!mDialog->unpackArchive("a.pjz", "a.vq"));
    QVERIFY(!QFile::exists("a.vq"));
    QVERIFY(!QFile::exists("Picture"));
}

void TestArchiveContainer::unwritableWorkFile()
{
    QVERIFY(FixtureBuilder::writeArchive(*mDialog, "a.pjz", "PRJ"));
    // A work file in a folder that does not exist and an archive that does not exist both fail,
    // and neither leaves a.vq behind.
    QVERIFY(!mDialog->unpackArchive("a.pjz", "no such folder/a.vq"));
    QVERIFY(!mDialog->unpackArchive("missing.pjz", "a.vq"));
    QVERIFY(!QFile::exists("a.vq"));
}

QTEST_MAIN(TestArchiveContainer)
#include "tst_archivecontainer.moc"
