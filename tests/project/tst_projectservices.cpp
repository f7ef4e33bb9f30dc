// The services records and compilers share: colours as text, and the data
// files the compilers write with their names.

#include "project/colortext.h"
#include "project/downloadfilenames.h"

#include <QtTest>

class TestProjectServices : public QObject
{
    Q_OBJECT
private slots:
    void colorToText_data();
    void colorToText();
    void colorFromText_data();
    void colorFromText();

    void writeDataFileModes();
    void writeDataFileFailures();
    void downloadFileNames();

private:
    // One temporary folder shared by every test function; it is created with the test object and
    // removed with it.
    QTemporaryDir mTempDir;
};

void TestProjectServices::colorToText_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("text");
    QTest::newRow("red") << QColor(255, 0, 0) << "255+0+0";
    // Alpha is dropped: half-transparent red gives the same text as opaque red.
    QTest::newRow("half transparent red") << QColor(255, 0, 0, 128) << "255+0+0";
    QTest::newRow("mixed") << QColor(1, 20, 133) << "1+20+133";
    // An invalid colour is written as black.
    QTest::newRow("invalid") << QColor() << "0+0+0";
    // A file keeps 16 bits a component: the studio took the high byte of each.
    QTest::newRow("16-bit components") << QColor(QRgba64::fromRgba64(0x12ff, 0x34c0, 0x5680, 19661)) << "18+52+86";
}

void TestProjectServices::colorToText()
{
    QFETCH(QColor, color);
    QTEST(::colorToText(color), "text");
}

void TestProjectServices::colorFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    QTest::newRow("three parts") << "255+128+0" << QColor(255, 128, 0);
    // Empty parts are skipped before the numbers are taken, so "255++128+0" still gives three
    // numbers.
    QTest::newRow("empty part dropped") << "255++128+0" << QColor(255, 128, 0);
    // Fewer than three numbers give black, and parts after the third are ignored.
    QTest::newRow("two parts") << "10+20" << QColor(0, 0, 0);
    QTest::newRow("four parts") << "1+2+3+4" << QColor(1, 2, 3);
    QTest::newRow("no numbers") << "a+b+c" << QColor(0, 0, 0);
    // Each component is limited to 0..255: 300 becomes 255 and -4 becomes 0.
    QTest::newRow("out of range limited") << "300+-4+77" << QColor(255, 0, 77);
    QTest::newRow("empty") << "" << QColor(0, 0, 0);
}

void TestProjectServices::colorFromText()
{
    QFETCH(QString, text);
    const QColor color = ::colorFromText(text);
    // Every result is a valid, opaque colour, whatever the text.
    QVERIFY(color.isValid());
    QCOMPARE(color.alpha(), 255);
    QTEST(color, "color");
}

namespace {

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

void TestProjectServices::writeDataFileModes()
{
    const QString path = mTempDir.filePath("table.dat");

    // With the last argument false the data is appended, so the next call adds its four bytes
    // after "abc".
    QVERIFY(::writeDataFile("abc", 3, path, false));
    QCOMPARE(fileContents(path), QByteArray("abc"));

    // The size, not a terminating zero, bounds the data, so the embedded zero byte is written.
    QVERIFY(::writeDataFile("de\0f", 4, path, false));
    QCOMPARE(fileContents(path), QByteArray("abcde\0f", 7));

    // With true the file is replaced, and only size bytes are taken: "xy" from "xyz".
    QVERIFY(::writeDataFile("xyz", 2, path, true));
    QCOMPARE(fileContents(path), QByteArray("xy"));

    // A zero-size write still succeeds and leaves an empty file.
    QVERIFY(::writeDataFile("", 0, mTempDir.filePath("empty.dat"), true));
    QCOMPARE(fileContents(mTempDir.filePath("empty.dat")), QByteArray());
}

void TestProjectServices::writeDataFileFailures()
{
    // A missing folder is not created: the write fails and no file appears.
    QVERIFY(!::writeDataFile("abc", 3, mTempDir.filePath("no/such/folder/table.dat"), true));
    QVERIFY(!QFile::exists(mTempDir.filePath("no/such/folder/table.dat")));
    // A path that names a folder fails.
    QVERIFY(!::writeDataFile("abc", 3, mTempDir.path(), true));

    // A device that takes no bytes: fewer bytes written than asked is a failure.
    if (!QFile::exists("/dev/full"))
        QSKIP("no /dev/full on this machine");
    QVERIFY(!::writeDataFile("abc", 3, "/dev/full", true));
}

void TestProjectServices::downloadFileNames()
{
    QCOMPARE(DownloadFileNames::ControlPara, QString("compile/ControlPara.dat"));
    QCOMPARE(DownloadFileNames::ControlPixel, QString("compile/ControlPixel"));
    QCOMPARE(DownloadFileNames::UpLoad, QString("compile/upLoad.pjz"));
    // Exactly 46 firmware names, each under Firmware/ with a .bin suffix.
    QCOMPARE(FirmwareFileNames::all().size(), 46);
    for (const QString &name : FirmwareFileNames::all())
        QVERIFY2(name.startsWith("Firmware/") && name.endsWith(".bin"), qPrintable(name));
}

QTEST_GUILESS_MAIN(TestProjectServices)
#include "tst_projectservices.moc"
