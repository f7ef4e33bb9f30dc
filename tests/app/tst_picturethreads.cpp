#include "support/dialogtesting.h"
#include "support/fixturebuilder.h"
#include "support/targetarchive.h"

#include "app/picturebatch.h"
#include "app/pictureconversion.h"
#include "app/tv2p7dlg.h"
#include "controls/controlkinds.h"
#include "controls/input_display/qstaticpictureitem.h"
#include "project/projectproperties.h"
#include "screens/zeldrawscene.h"

#include <QtTest>

#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

// The pack step converts the bitmaps of a project on several threads; what it
// writes must be what it writes converting them one after another.
class TestPictureThreads : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void poolWritesWhatOneThreadWrites();
    void picturesThatMayBeOutputsStayOnOneThread_data();
    void picturesThatMayBeOutputsStayOnOneThread();
};

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray encoded(const QByteArray &png, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage::fromData(png).save(&buffer, format);
    return bytes;
}

QStaticPictureItem *addPictureDisplay(ZelDrawScene &scene, const QString &path, qreal x)
{
    auto *display = new QStaticPictureItem;
    display->addToGroup(new QGraphicsRectItem(0, 0, 120, 90));
    display->setPos(x, 300);
    display->mPicturePath = path;
    scene.addItem(display, 60 + scene.items().size());
    return display;
}

// What one conversion writes and shows.
struct Conversion {
    QByteArray target;
    QByteArray packedProject;
    QByteArray workFile;
    QList<MessageRow> rows;
    int progress = 0;
};

const QString Folder = QStringLiteral("Picture/Demo/");

// Many pictures: backgrounds and controls; a.png, a.jpg and a.bmp clash on
// one converted name and a.png is asked for again at another size after the
// others wrote that file; shared.png is shown small, then as a background; a
// GIF, and a GIF of the same name from another folder; a vector picture; a
// PNG cut off after its header and a file that is no picture.
QByteArray buildArchive()
{
    TV2P7Dlg project;
    FixtureBuilder::startProject(project);
    ProjectProperties &properties = *project.mProjectProperties;
    properties.mStartupPictureEnabled = true;
    properties.mStartupPicture = Folder + "start.png";
    project.mStartupScene = new ZelDrawScene;
    project.mStartupScene->mBackPicture = properties.mStartupPicture;

    const QStringList backgrounds = {"bg0.png", "bg1.png",    "a.png",     "bg2.png", "a.jpg",   "shared.png",
                                     "bg3.png", "broken.png", "notes.png", "bg4.png", "bg5.png", "bg0.png"};
    QList<ZelDrawScene *> screens;
    for (int i = 0; i < backgrounds.size(); ++i) {
        ZelDrawScene *screen =
            FixtureBuilder::addScreen(project, 0, QString::number(i + 1), QStringLiteral("画面%1").arg(i));
        screen->mBackPicture = Folder + backgrounds.at(i);
        screens << screen;
    }
    FixtureBuilder::addSwitch(*screens.at(0), 0, 0, 300, Folder + "shared.png");
    FixtureBuilder::addSwitch(*screens.at(0), 0, 100, 300, Folder + "a.bmp");
    FixtureBuilder::addSwitch(*screens.at(0), 0, 200, 300, Folder + "pump.sgx");
    addPictureDisplay(*screens.at(0), Folder + "run.gif", 300);
    addPictureDisplay(*screens.at(1), "Picture/Other/run.gif", 0);
    FixtureBuilder::addSwitch(*screens.at(5), 0, 0, 300, Folder + "a.png");
    FixtureBuilder::addSwitch(*screens.at(6), 0, 0, 300, Folder + "broken.png");

    QList<FixtureBuilder::Picture> pictures;
    for (int i = 0; i < 6; ++i)
        pictures << FixtureBuilder::Picture(QStringLiteral("bg%1.png").arg(i),
                                            FixtureBuilder::pictureBytes(QSize(300 + 10 * i, 200 + 10 * i), i));
    const QByteArray sample = FixtureBuilder::pictureBytes(QSize(640, 400), 7);
    pictures << FixtureBuilder::Picture("a.png", FixtureBuilder::pictureBytes(QSize(300, 300), 8))
             << FixtureBuilder::Picture("a.jpg", encoded(sample, "JPG"))
             << FixtureBuilder::Picture("a.bmp", encoded(FixtureBuilder::pictureBytes(QSize(90, 50), 9), "BMP"))
             << FixtureBuilder::Picture("shared.png", FixtureBuilder::pictureBytes(QSize(1000, 750), 10))
             << FixtureBuilder::Picture("start.png", FixtureBuilder::pictureBytes(QSize(320, 240), 11))
             << FixtureBuilder::Picture("run.gif", sample)
             << FixtureBuilder::Picture("pump.sgx", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 8 8'/>")
             << FixtureBuilder::Picture("broken.png", sample.left(120))
             << FixtureBuilder::Picture("notes.png", "no picture");
    const QByteArray payload =
        FixtureBuilder::archivePayload(project, FixtureBuilder::projectFile(project, 114), pictures);
    return ArchiveContainer::compress(payload);
}

Conversion convert(const QByteArray &archive, int threads)
{
    TemporaryCurrentFolder folder;
    writeFile("project.pjz", archive);
    writeFile("Picture/Other/run.gif", FixtureBuilder::pictureBytes(QSize(16, 16), 1));
    TV2P7Dlg dialog;
    dialog.mPictureThreads = threads;
    dialog.findChild<QLineEdit *>("lineEdit_SourceFilePath")->setText("project.pjz");
    dialog.findChild<QLineEdit *>("lineEdit_newFilePath")->setText("project.lpx");
    QTest::mouseClick(dialog.findChild<QPushButton *>("Btn_change"), Qt::LeftButton);
    return {readFile("project.lpx"), readFile("compile/prj.bin"), readFile("vqFile/project.vq"),
            messageRows(dialog), dialog.findChild<QProgressBar *>("m_progress")->value()};
}

} // namespace

void TestPictureThreads::initTestCase()
{
    registerChildItemKinds();
}

void TestPictureThreads::poolWritesWhatOneThreadWrites()
{
    QByteArray archive;
    {
        TemporaryCurrentFolder folder;
        archive = buildArchive();
    }
    const Conversion oneThread = convert(archive, 1);
    const Conversion pool = convert(archive, 4);

    QCOMPARE(oneThread.rows.last(), MessageRow("转换完成", MessageInfo));
    QVERIFY(!oneThread.packedProject.isEmpty() && !oneThread.workFile.isEmpty());
    QVERIFY(pool.target == oneThread.target);
    QVERIFY(pool.packedProject == oneThread.packedProject);
    QVERIFY(pool.workFile == oneThread.workFile);
    QCOMPARE(pool.rows, oneThread.rows);
    QCOMPARE(pool.progress, oneThread.progress);

    // The project makes each of the cases it is built for.
    TemporaryCurrentFolder folder;
    writeFile("project.lpx", pool.target);
    const TargetArchive target = decodeTargetArchive("project.lpx");
    QCOMPARE(target.status, QDataStream::Ok);
    QCOMPARE(target.pictures.keys(),
             QStringList({"resource/a.PNG", "resource/bg0.PNG", "resource/bg1.PNG", "resource/bg2.PNG",
                          "resource/bg3.PNG", "resource/bg4.PNG", "resource/bg5.PNG", "resource/pump.sgx",
                          "resource/run.gif", "resource/shared.PNG", "resource/start.PNG"}));
    // Shown small on a switch first, then on a whole screen.
    QCOMPARE(target.pictures.value("resource/shared.PNG").size(), QSize(800, 600));
    // a.png asked for again after a.jpg wrote the file they share: re-made
    // from a.png (300 x 300) to cover a.jpg's 640 x 400.
    QCOMPARE(target.pictures.value("resource/a.PNG").size(), QSize(640, 640));
}

void TestPictureThreads::picturesThatMayBeOutputsStayOnOneThread_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("the output folder") << "resource/x.png";
    QTest::newRow("the output folder, not there yet") << "resource/later.png";
    QTest::newRow("the output folder by another road") << "Picture/../resource/x.png";
    QTest::newRow("a link") << "Picture/link.png";
}

// A picture read from the output folder holds what the conversions before it
// wrote there: only one after another can it be read at the right moment.
void TestPictureThreads::picturesThatMayBeOutputsStayOnOneThread()
{
    QFETCH(QString, path);
    TemporaryCurrentFolder folder;
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(QDir().mkpath("Picture") && QDir().mkpath("resource"));
    QVERIFY(image.save("Picture/x.png") && image.save("resource/x.png"));
    QVERIFY(QFile::link("x.png", "Picture/link.png"));

    PictureBatch batch;
    batch.ask("Picture/x.png", QSizeF(10, 10));
    batch.ask(path, QSizeF(10, 10));
    QMap<QString, QString> pictureMap;
    QVERIFY(!batch.convertBitmaps(4, pictureMap));
    QVERIFY(pictureMap.isEmpty());
    QCOMPARE(QDir("resource").entryList(QDir::Files), QStringList({"x.png"}));
    QString result;
    QVERIFY(!batch.takeConverted("Picture/x.png", &result));
    QVERIFY(!batch.takeConverted(path, &result));
}

QTEST_MAIN(TestPictureThreads)
#include "tst_picturethreads.moc"
