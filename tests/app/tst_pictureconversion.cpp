/*
 * Tests how the dialog converts project pictures into the "resource" folder and how picture paths
 * are resolved. Bitmaps are scaled to the size they are shown at, and `mPictureMap` records each
 * source. A later, larger request for the same source re-makes the output, while GIFs and vector
 * pictures are copied. Sizes that could exhaust memory, unreadable files and paths outside the
 * work folder give an empty or null result and write nothing. `init` makes a fresh temporary
 * current folder and dialog for each case, and `cleanup` removes both.
 */
#include "support/dialogtesting.h"

#include "app/pictureconversion.h"
#include "app/tv2p7dlg.h"
#include "project/picturepaths.h"

#include <QtTest>
#include <QImage>
#include <QImageReader>
#include <QPainter>

// Every case runs in a fresh temporary current folder, as the converter
// writes "resource" relative to it.
class TestPictureConversion : public QObject
{
    Q_OBJECT
private slots:
    // Makes the temporary folder before the dialog, so the dialog is built while the new folder is
    // already current.
    void init();
    // Deletes in reverse order of `init`, so the dialog is gone before the temporary folder it
    // wrote into is removed.
    void cleanup();

    void fitScale_data();
    void fitScale();

    void bitmapShrinksToItsShownSize();
    void bitmapAskedAgainCoversBothSizes();
    void smallBitmapIsNeverEnlargedButGrowsOnSecondRequest();
    void missingAndConvertedPaths();
    void bitmapsOfOneBaseNameShareTheirFile();
    void gifIsCopiedOnce();
    void vectorPictureIsCopiedOrShared();
    void vectorPictureRendered();
    void filesQtCannotWriteStayWholeWhenAskedAgain_data();
    void filesQtCannotWriteStayWholeWhenAskedAgain();
    void hugeSizesLeaveThePictureAlone();
    void vectorPictureOfSidesBeyondIntIsNotRendered_data();
    void vectorPictureOfSidesBeyondIntIsNotRendered();
    void picturesStatingHugeSizesAreNotDecoded();
    void emptyOutputFolderKeepsFolders();

    void resolvePicturePath_data();
    void resolvePicturePath();
    void picturesOutsideTheWorkFolderAreMissing();

private:
    // Makes the parent folders, then saves a plain dark cyan picture of the given size. It returns
    // the path even when saving failed, so a failure shows up only as a warning and a later
    // mismatch.
    QString writeImage(const QString &path, int width, int height, const char *format = "PNG");

    TV2P7Dlg *mDialog = nullptr;
    TemporaryCurrentFolder *mFolder = nullptr;
};

void TestPictureConversion::init()
{
    mFolder = new TemporaryCurrentFolder;
    mDialog = new TV2P7Dlg;
}

void TestPictureConversion::cleanup()
{
    delete mDialog;
    delete mFolder;
}

QString TestPictureConversion::writeImage(const QString &path, int width, int height, const char *format)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    if (!image.save(path, format))
        qWarning() << "could not write" << path;
    return path;
}

// Decodes the whole file. An unreadable or missing file gives a null image's size, so it can never
// equal a real size.
static QSize imageSize(const QString &path)
{
    return QImage(path).size();
}

// Each row expects the smallest size with base's proportions that covers both a and b. In the
// first row, base is 2:1, so covering 100 x 100 needs a height of 100 and a width of 200, which
// also covers 100 x 50. In the second row, the result is larger than the 50 x 50 base.
void TestPictureConversion::fitScale_data()
{
    QTest::addColumn<QSizeF>("a");
    QTest::addColumn<QSizeF>("b");
    QTest::addColumn<QSizeF>("base");
    QTest::addColumn<QSizeF>("fit");
    QTest::newRow("second request") << QSizeF(100, 50) << QSizeF(100, 100) << QSizeF(400, 200) << QSizeF(200, 100);
    QTest::newRow("covers the taller") << QSizeF(50, 50) << QSizeF(100, 100) << QSizeF(50, 50) << QSizeF(100, 100);
    QTest::newRow("already covers") << QSizeF(200, 100) << QSizeF(100, 100) << QSizeF(400, 200) << QSizeF(200, 100);
}

void TestPictureConversion::fitScale()
{
    QFETCH(QSizeF, a);
    QFETCH(QSizeF, b);
    QFETCH(QSizeF, base);
    // `QTEST` compares the result with the row's "fit" column.
    QTEST(::fitScale(a, b, base), "fit");
}

// A 400 x 200 JPG shown in a 100 x 100 box keeps its 2:1 shape and becomes 100 x 50. It is always
// written as PNG, under the base name with an upper-case extension.
void TestPictureConversion::bitmapShrinksToItsShownSize()
{
    const QString source = writeImage("pics/wide.jpg", 400, 200, "JPG");
    const QString converted = mDialog->convertPicture(source, QSizeF(100, 100));
    QCOMPARE(converted, QString("resource/wide.PNG"));
    QCOMPARE(imageSize(converted), QSize(100, 50));
    QCOMPARE(mDialog->mPictureMap.value(source), converted);
    // Checks the bytes on disk, not just the name, are PNG.
    QCOMPARE(QImageReader(converted).format(), QByteArray("png"));
}

// Same request twice: the second one must cover both the earlier 100 x 50 output and the new box,
// so the file grows to 200 x 100, as in the first fitScale row.
void TestPictureConversion::bitmapAskedAgainCoversBothSizes()
{
    const QString source = writeImage("pics/wide.png", 400, 200);
    const QString converted = mDialog->convertPicture(source, QSizeF(100, 100));
    QCOMPARE(imageSize(converted), QSize(100, 50));

    QCOMPARE(mDialog->convertPicture(source, QSizeF(100, 100)), converted);
    QCOMPARE(imageSize(converted), QSize(200, 100));

    // A third request is already covered by 200 x 100, so the file must not be written again. The
    // wait makes a rewrite likely to show a later modification time.
    const QDateTime remade = QFileInfo(converted).lastModified();
    QTest::qWait(20);
    QCOMPARE(mDialog->convertPicture(source, QSizeF(100, 100)), converted);
    QCOMPARE(QFileInfo(converted).lastModified(), remade);
    QCOMPARE(imageSize(converted), QSize(200, 100));
}

// A 50 x 50 source is not enlarged to fill a 100 x 100 box on the first request. The second
// request grows it to 100 x 100, matching the "covers the taller" fitScale row.
void TestPictureConversion::smallBitmapIsNeverEnlargedButGrowsOnSecondRequest()
{
    const QString source = writeImage("pics/small.bmp", 50, 50, "BMP");
    const QString converted = mDialog->convertPicture(source, QSizeF(100, 100));
    QCOMPARE(converted, QString("resource/small.PNG"));
    QCOMPARE(imageSize(converted), QSize(50, 50));

    mDialog->convertPicture(source, QSizeF(100, 100));
    QCOMPARE(imageSize(converted), QSize(100, 100));
}

// A missing file, the lost-picture marker and a null path all give a null string, which means
// missing.
void TestPictureConversion::missingAndConvertedPaths()
{
    QVERIFY(mDialog->convertPicture("pics/none.png", QSizeF(10, 10)).isNull());
    QVERIFY(mDialog->convertPicture(PicturePaths::LostPicture, QSizeF(10, 10)).isNull());
    QVERIFY(mDialog->convertPicture(QString(), QSizeF(10, 10)).isNull());

    // Passing an already converted path back returns it unchanged and adds no second map entry.
    const QString converted = mDialog->convertPicture(writeImage("pics/a.png", 8, 8), QSizeF(10, 10));
    QCOMPARE(mDialog->convertPicture(converted, QSizeF(4, 4)), converted);
    QCOMPARE(mDialog->mPictureMap.size(), 1);

    // A file that is no picture cannot be converted.
    QFile text("pics/notes.png");
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("no picture");
    text.close();
    const QString failed = mDialog->convertPicture("pics/notes.png", QSizeF(10, 10));
    // A file with a picture extension but no picture inside gives an empty but non-null string,
    // which tells failure apart from missing.
    QVERIFY(failed.isEmpty() && !failed.isNull());
}

// Sources with the same base name from two folders map to one `resource/a.PNG`. The later 20 x 10
// JPG, smaller than its box, leaves the file at its own size. Both sources still get map entries.
void TestPictureConversion::bitmapsOfOneBaseNameShareTheirFile()
{
    const QString png = mDialog->convertPicture(writeImage("one/a.png", 30, 30), QSizeF(100, 100));
    const QString jpg = mDialog->convertPicture(writeImage("two/a.jpg", 20, 10, "JPG"), QSizeF(100, 100));
    QCOMPARE(png, QString("resource/a.PNG"));
    QCOMPARE(jpg, png);
    QCOMPARE(imageSize(png), QSize(20, 10));
    QCOMPARE(mDialog->mPictureMap.size(), 2);
}

// The `.gif` holds PNG bytes yet is copied byte for byte, shown by equal file sizes; the 10 x 10
// request does not resize it.
void TestPictureConversion::gifIsCopiedOnce()
{
    const QString first = writeImage("one/anim.gif", 400, 400, "PNG");
    QCOMPARE(mDialog->convertPicture(first, QSizeF(10, 10)), QString("resource/anim.gif"));
    QCOMPARE(QFileInfo("resource/anim.gif").size(), QFileInfo(first).size());

    // Another GIF with the same name, even with an upper-case extension, finds the name taken: it
    // gets an empty non-null result and no map entry.
    const QString second = writeImage("two/anim.GIF", 5, 5, "PNG");
    const QString taken = mDialog->convertPicture(second, QSizeF(10, 10));
    QVERIFY(taken.isEmpty() && !taken.isNull());
    QVERIFY(!mDialog->mPictureMap.contains(second));
}

// Writes a 10 x 10 red square as SVG text. A failing `QVERIFY` here only returns from this helper,
// not from the calling test.
static void writeSvg(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10' width='10' height='10'>"
               "<rect x='0' y='0' width='10' height='10' fill='red'/></svg>");
}

// Vector pictures are copied by default. The second file is cut to 20 bytes so that its copy could
// be told apart by size.
void TestPictureConversion::vectorPictureIsCopiedOrShared()
{
    QVERIFY(!mDialog->mRenderVectorPictures);
    writeSvg("one/pump.sgx");
    writeSvg("two/pump.sgx");
    QFile::resize("two/pump.sgx", 20);

    // The second source, asked for at another size, shares `resource/pump.sgx`. The file keeps the
    // first copy's size, so it is not replaced.
    QCOMPARE(mDialog->convertPicture("one/pump.sgx", QSizeF(100, 100)), QString("resource/pump.sgx"));
    QCOMPARE(mDialog->convertPicture("two/pump.sgx", QSizeF(5, 5)), QString("resource/pump.sgx"));
    QCOMPARE(QFileInfo("resource/pump.sgx").size(), QFileInfo("one/pump.sgx").size());
    QCOMPARE(mDialog->mPictureMap.size(), 2);
}

// With rendering on, a vector picture becomes a JPG with an upper-case extension. Each side is
// rounded to the nearest pixel: 40.4 gives 40 and 20.5 gives 21.
void TestPictureConversion::vectorPictureRendered()
{
    mDialog->mRenderVectorPictures = true;
    writeSvg("v/valve.sgx");
    const QString converted = mDialog->convertPicture("v/valve.sgx", QSizeF(40.4, 20.5));
    QCOMPARE(converted, QString("resource/valve.JPG"));
    QCOMPARE(imageSize(converted), QSize(40, 21));

    QFile broken("v/broken.sgx");
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("<svg");
    broken.close();
    // An SVG that cannot be parsed gives an empty result.
    QVERIFY(mDialog->convertPicture("v/broken.sgx", QSizeF(10, 10)).isEmpty());
}

void TestPictureConversion::filesQtCannotWriteStayWholeWhenAskedAgain_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("bytes");
    // The smallest GIF: one white pixel.
    const QByteArray gif = QByteArray::fromHex("474946383961010001008000" "00ffffff00000021f90401000000002c"
                                               "00000000010001000002024401003b");
    QTest::newRow("GIF") << "one/run.gif" << gif;
    QTest::newRow("vector picture") << "one/pump.sgx"
                                    << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10' "
                                                  "width='10' height='10'><rect width='10' height='10'/></svg>");
}

// Asked for again at a size its copy does not cover: no image writer can
// re-make the copy, so it stays as it was copied.
void TestPictureConversion::filesQtCannotWriteStayWholeWhenAskedAgain()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, bytes);
    QDir().mkpath("one");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // Qt must be able to read each row's bytes, so any difference later cannot come from
    // unreadable input.
    QVERIFY(!QImage(path).isNull());

    const QString converted = mDialog->convertPicture(path, QSizeF(1, 1));
    // The copy keeps the source's own file name and extension inside the output folder.
    QCOMPARE(converted, PictureConversion::OutputFolder + "/" + QFileInfo(path).fileName());
    QCOMPARE(mDialog->convertPicture(path, QSizeF(100, 100)), converted);
    QFile copy(converted);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    // After the larger second request, the copy still holds exactly the source bytes.
    QCOMPARE(copy.readAll(), bytes);
}

void TestPictureConversion::hugeSizesLeaveThePictureAlone()
{
    // 10 x 10 shown at 5 x 5 gives 5 x 5. Later huge or infinite requests must leave that file as
    // it is.
    const QString source = writeImage("pics/tiny.png", 10, 10);
    const QString converted = mDialog->convertPicture(source, QSizeF(5, 5));
    QCOMPARE(imageSize(converted), QSize(5, 5));
    // Asked for again at a size read from a damaged file: no giant picture.
    QCOMPARE(mDialog->convertPicture(source, QSizeF(1e9, 1e9)), converted);
    QCOMPARE(imageSize(converted), QSize(5, 5));
    QCOMPARE(mDialog->convertPicture(source, QSizeF(qInf(), 1)), converted);
    QCOMPARE(imageSize(converted), QSize(5, 5));

    // With rendering on, a 1e7-pixel side is refused outright.
    mDialog->mRenderVectorPictures = true;
    writeSvg("v/big.sgx");
    QVERIFY(mDialog->convertPicture("v/big.sgx", QSizeF(1e7, 1e7)).isEmpty());
    // Within the largest side, but more pixels than any picture is made with.
    QVERIFY(mDialog->convertPicture("v/big.sgx", QSizeF(12000, 12000)).isEmpty());
    // An already converted bitmap is also not re-made at 12000 x 12000.
    QCOMPARE(mDialog->convertPicture(source, QSizeF(12000, 12000)), converted);
    QCOMPARE(imageSize(converted), QSize(5, 5));
}

// Sizes read from a damaged file whose sides no int can hold are turned away
// before anything is rounded, also when they span no pixel at all.
void TestPictureConversion::vectorPictureOfSidesBeyondIntIsNotRendered_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::newRow("wide") << QSizeF(1e12, 10);
    QTest::newRow("negative and empty") << QSizeF(-1e12, 0);
    QTest::newRow("empty and negative") << QSizeF(0, -3e9);
}

// Besides the empty result, nothing may be left behind in the output folder.
void TestPictureConversion::vectorPictureOfSidesBeyondIntIsNotRendered()
{
    QFETCH(QSizeF, size);
    mDialog->mRenderVectorPictures = true;
    writeSvg("v/big.sgx");
    QVERIFY(mDialog->convertPicture("v/big.sgx", size).isEmpty());
    QVERIFY(!QFile::exists("resource/big.JPG"));
}

// A run-length bitmap of a few bytes that decodes to 36 million pixels: its
// header is checked before anything is decoded, so nothing is made of it.
void TestPictureConversion::picturesStatingHugeSizesAreNotDecoded()
{
    QByteArray bmp;
    QDataStream out(&bmp, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << quint32(64) << quint32(0) << quint32(54 + 8);              // file header
    out << quint32(40) << qint32(6000) << qint32(6000) << quint16(1) // info header: 8 bits, RLE8
        << quint16(8) << quint32(1) << quint32(2) << quint32(0) << quint32(0) << quint32(2) << quint32(0);
    out << quint32(0x000000) << quint32(0xffffff); // palette
    out << quint8(0) << quint8(1);                  // end of bitmap
    QDir().mkpath("pics");
    QFile file("pics/huge.bmp");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bmp);
    file.close();
    // Qt's reader reports 6000 x 6000 from the header alone, so the size check can run without
    // decoding.
    QCOMPARE(QImageReader("pics/huge.bmp").size(), QSize(6000, 6000));

    // The result is an empty string rather than null, so it counts as a failed conversion, and no
    // PNG is written.
    QCOMPARE(mDialog->convertPicture("pics/huge.bmp", QSizeF(100, 100)), QString(""));
    QVERIFY(!QFile::exists("resource/huge.PNG"));
}

// Emptying the output folder deletes its visible files. The file whose name starts with a dot and
// the subfolder both stay.
void TestPictureConversion::emptyOutputFolderKeepsFolders()
{
    QVERIFY(QDir().mkpath("resource/keep"));
    writeImage("resource/a.PNG", 2, 2);
    writeImage("resource/.hidden.png", 2, 2);
    PictureConversion::emptyOutputFolder();
    QVERIFY(!QFile::exists("resource/a.PNG"));
    QVERIFY(QFile::exists("resource/.hidden.png"));
    QVERIFY(QDir("resource/keep").exists());
}

// Rows cover a found picture, a missing one that falls back to a marker, a lookup by base name in
// the picture folder, and remapping of the extern folders. Other paths stay as they are.
void TestPictureConversion::resolvePicturePath_data()
{
    QTest::addColumn<QStringList>("files"); // made under the current folder first
    QTest::addColumn<QString>("path");      // "@" stands for the current folder
    QTest::addColumn<int>("lookKind");
    QTest::addColumn<QString>("expected");

    const QString on = PicturePaths::SwitchOnPicture;
    const QString lost = PicturePaths::LostPicture;

    QTest::newRow("picture folder, found") << QStringList{"Picture/Line1/tank.png"} << "Picture/Line1/tank.png" << 0
                                           << "Picture/Line1/tank.png";
    QTest::newRow("picture folder, missing bitmap") << QStringList{} << "Picture/Line1/tank.png" << 0 << lost;
    QTest::newRow("picture folder, missing vector") << QStringList{} << "Picture/Line1/tank.sgx" << 1 << on;
    QTest::newRow("mycustom elsewhere, missing") << QStringList{"Mycustom/logo.png"} << "D:/P/Mycustom/logo.png" << 0
                                                 << on;
    QTest::newRow("mycustom here") << QStringList{"Mycustom/logo.png"} << "@/Mycustom/logo.png" << 0
                                   << "@/Mycustom/logo.png";
    QTest::newRow("mycustom vector found in pictures")
        << QStringList{"Picture/lib/deep/valve.sgx"} << "D:/P/Mycustom/valve.sgx" << 1
        << "@/Picture/lib/deep/valve.sgx";
    QTest::newRow("mycustom vector, no pictures") << QStringList{} << "D:/P/Mycustom/valve.sgx" << 1 << on;
    // A missing `E:/old/motor.jpg` is found as `Picture/lib/motor.png` under the current folder,
    // matching the base name despite another extension.
    QTest::newRow("bitmap found by base name") << QStringList{"Picture/lib/motor.png"} << "E:/old/motor.jpg" << 0
                                               << "@/Picture/lib/motor.png";
    QTest::newRow("bitmap, no picture folder") << QStringList{"x/motor.jpg"} << "x/motor.jpg" << 0 << lost;
    QTest::newRow("bitmap not found, exists") << QStringList{"Picture/other.png", "x/motor.jpg"} << "x/motor.jpg" << 0
                                              << "x/motor.jpg";
    QTest::newRow("bitmap with other look, missing") << QStringList{} << "x/motor.bmp" << 3 << lost;
    // An `ExternAdd` or lower-case `extern` folder from another drive is moved under the current
    // folder. The lower-case name comes out as `Extern`.
    QTest::newRow("extern vector") << QStringList{} << "E:/Studio/ExternAdd/pump.sgx" << 1 << "@/ExternAdd/pump.sgx";
    QTest::newRow("lower-case extern vector") << QStringList{} << "E:/a/extern/pump.sgx" << 1 << "@/Extern/pump.sgx";
    QTest::newRow("other vector unchanged") << QStringList{} << "E:/a/pump.sgx" << 1 << "E:/a/pump.sgx";
    QTest::newRow("other kind unchanged") << QStringList{} << "E:/a/pump.gif" << 0 << "E:/a/pump.gif";
}

void TestPictureConversion::resolvePicturePath()
{
    QFETCH(QStringList, files);
    QFETCH(QString, path);
    QFETCH(int, lookKind);
    QFETCH(QString, expected);

    const QString current = QDir::currentPath();
    for (const QString &file : files)
        writeImage(file, 2, 2);
    // "@" is replaced in both path and expected with the absolute current folder, known only at
    // run time.
    path.replace("@", current);
    expected.replace("@", current);
    QCOMPARE(::resolvePicturePath(path, lookKind), expected);
}

// A project names pictures the converting machine holds elsewhere: directly,
// through "..", through a link inside the work folder. None of them is
// converted; each counts as missing.
void TestPictureConversion::picturesOutsideTheWorkFolderAreMissing()
{
    // A folder outside the work folder holds a picture that the project should not reach.
    QTemporaryDir outside;
    const QString secret = writeImage(outside.filePath("Picture/secret.png"), 4, 4);
    const QString current = QDir::currentPath();
    writeImage("Picture/Demo/inside.png", 4, 4);
    // A link inside the picture folder that points outside.
    QVERIFY(QFile::link(secret, "Picture/Demo/link.png"));
    const QString upwards = QDir(current).relativeFilePath(secret);
    // Confirms the relative path really climbs out through "..".
    QVERIFY(upwards.startsWith(".."));
    QVERIFY(QFileInfo(upwards).isFile());

    // The same outside file is reached four ways: absolute, relative upwards, through the link,
    // and through a path that first goes down and then up.
    for (const QString &path : {secret, upwards, QStringLiteral("Picture/Demo/link.png"),
                                QStringLiteral("Picture/Demo/../../") + upwards}) {
        QVERIFY2(!PicturePaths::namesWorkFile(path), qPrintable(path));
        QCOMPARE(::resolvePicturePath(path, LookKind::BitmapPicture), PicturePaths::LostPicture);
        // A null string means missing, not failed, so nothing is read from outside.
        QCOMPARE(mDialog->convertPicture(path, QSizeF(2, 2)), QString());
    }
    // A `Mycustom` path that climbs out of the work folder falls back to the switch-on marker, as
    // in the "mycustom elsewhere, missing" row.
    const QString custom = QDir(current).relativeFilePath(writeImage(outside.filePath("custom.png"), 4, 4));
    QVERIFY(QDir().mkpath("Mycustom"));
    QVERIFY(QFileInfo(current + "/Mycustom/../" + custom).isFile());
    QCOMPARE(::resolvePicturePath(current + "/Mycustom/../" + custom, LookKind::BitmapPicture),
             PicturePaths::SwitchOnPicture);
    // The inside picture is accepted both relative and absolute.
    QVERIFY(PicturePaths::namesWorkFile("Picture/Demo/inside.png"));
    QVERIFY(PicturePaths::namesWorkFile(current + "/Picture/Demo/inside.png"));
    QVERIFY(!mDialog->convertPicture("Picture/Demo/inside.png", QSizeF(2, 2)).isEmpty());
    // Only the inside picture reached the output folder.
    QCOMPARE(QDir(PictureConversion::OutputFolder).entryList(QDir::Files), QStringList{"inside.PNG"});
}

// `QTEST_MAIN` supplies `main`. The moc include is needed because the `Q_OBJECT` class is declared
// in this `.cpp`.
QTEST_MAIN(TestPictureConversion)
#include "tst_pictureconversion.moc"
