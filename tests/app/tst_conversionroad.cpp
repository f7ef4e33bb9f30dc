/*
 * Runs whole conversions end to end. Each test works in a fresh temporary current folder with a
 * new dialog, builds a source archive with FixtureBuilder (or uses the shipped example), and
 * starts the conversion through startConversion. Any message boxes are answered by a ModalAnswerer
 * whose button presses are queued before the start. Results are read three ways: the dialog's
 * message rows and progress value, the target archive as decodeTargetArchive reads it, and the
 * files written at relative paths such as vqFile/ and compile/prj.bin.
 */
#include "support/dialogtesting.h"
#include "support/fixturebuilder.h"
#include "support/modalanswerer.h"
#include "support/targetarchive.h"

#include "app/archivecontainer.h"
#include "app/tv2p7dlg.h"
#include "controls/controlkinds.h"
#include "controls/input_display/datadisplayitem.h"
#include "controls/input_display/imageitem.h"
#include "controls/input_display/mfbtnitem.h"
#include "controls/input_display/movetrackitem.h"
#include "controls/input_display/qrcodeitem.h"
#include "controls/input_display/qstaticpictureitem.h"
#include "controls/input_display/switchitem.h"
#include "items/itemkeys.h"
#include "project/projectinfo.h"
#include "project/projectproperties.h"
#include "project/streamio.h"
#include "project/sysprop.h"
#include "screens/zeldrawscene.h"
#include "shapes/qrectitem.h"

#include <QtTest>

#include <memory>
#include <QBuffer>
#include <QImage>
#include <QProgressBar>
#include <QPen>
#include <QTableWidget>

namespace {

// Encodes a solid width x height picture as PNG bytes for an archive entry. Its size is what the
// packing checks compare; for example, 1600 x 960 comes out as 800 x 480 in the target.
QByteArray pictureBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A missing or unreadable file gives an empty array, so a comparison against it fails instead of
// aborting the test.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first row of every conversion and the last row of each failed one; failurePoints also counts
// how many times FailRow appears.
const MessageRow StartRow("开始转换...", MessageInfo);
const MessageRow FailRow("转换失败", MessageError);

} // namespace

class TestConversionRoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void wholeConversion();
    void failurePoints_data();
    void failurePoints();
    void existingTargetAnsweredBothWays();
    void failedSaveIsAFailedConversion();
    void shippedExampleConverts();
    void shapedProject();
    void controlsAndTheirPictures();

private:
    QString buildSourceArchive(const QString &path);
    void start(const QString &source, const QString &target);
    // The value where a conversion stopped; the failure table expects 5, 10, 80 or 100.
    int progress() { return mDialog->findChild<QProgressBar *>("m_progress")->value(); }

    TV2P7Dlg *mDialog = nullptr;
    TemporaryCurrentFolder *mFolder = nullptr;
};

void TestConversionRoad::initTestCase()
{
    registerChildItemKinds();
}

void TestConversionRoad::init()
{
    // Each test starts in an empty current folder, so relative files such as out.lpx, resource/
    // and compile/ from one test never reach the next.
    mFolder = new TemporaryCurrentFolder;
    mDialog = new TV2P7Dlg;
}

void TestConversionRoad::cleanup()
{
    delete mDialog;
    delete mFolder;
}

// A supported project: three screens of shapes, one with a background picture,
// a start-up picture, and settings that trip three rules.
QString TestConversionRoad::buildSourceArchive(const QString &path)
{
    FixtureBuilder::startProject(*mDialog);
    FixtureBuilder::addScreen(*mDialog, 0, "1", "主画面");
    ZelDrawScene *pictured = FixtureBuilder::addScreen(*mDialog, 0, "2", "图片");
    // Background mode 1 with a picture path makes this screen's background get packed into the
    // target, as resource/bg.PNG in wholeConversion.
    pictured->mBackMode = 1;
    pictured->mBackPicture = "Picture/Demo/bg.png";
    FixtureBuilder::addScreen(*mDialog, 2, "3", "窗口");

    ProjectProperties &properties = *mDialog->mProjectProperties;
    properties.mStartupPictureEnabled = true;
    properties.mStartupPicture = "Picture/Demo/start.png";
    // The start-up scene carries the same path as the properties, so both must read start.PNG in
    // the target and start.png again in memory.
    mDialog->mStartupScene = new ZelDrawScene;
    mDialog->mStartupScene->mBackPicture = properties.mStartupPicture;
    // Eight global macros, one recipe and enabled upload each produce their own message row in
    // wholeConversion.
    properties.mGlobalMacros.resize(8);
    mDialog->mSysProp->mRecipes.resize(1);
    mDialog->mSysProp->mUploadEnabled = true;

    // Creates the archive's folder, for example in/ for in/demo.pjz. For the bare names
    // failurePoints passes, the folder is the current one.
    QDir().mkpath(QFileInfo(path).path());
    // Project file written at version 113 (wholeConversion reads 114 back), with the two pictures
    // stored under their base names.
    FixtureBuilder::writeArchive(*mDialog, path, FixtureBuilder::projectFile(*mDialog, 113),
                                 {{"bg.png", pictureBytes(1600, 960)}, {"start.png", pictureBytes(100, 80)}});
    return path;
}

void TestConversionRoad::start(const QString &source, const QString &target)
{
    // Any box this raises must already have its press queued on an answerer.
    startConversion(*mDialog, source, target);
}

void TestConversionRoad::wholeConversion()
{
    const QString source = buildSourceArchive(mFolder->filePath("in/demo.pjz"));
    const QByteArray sourceBytes = readFile(source);
    ModalAnswerer answerer;
    answerer.pressButton("是"); // the target folder does not exist yet
    // The source is passed with native separators and the target folder out/ does not exist yet.
    start(QDir::toNativeSeparators(source), mFolder->filePath("out/demo.lpx"));

    QCOMPARE(messageRows(*mDialog),
             QList<MessageRow>({StartRow,
                         {"原始组态型号为：TRX035，现转换为Lumetra的型号：BNQ035", MessageWarning},
                         {"Lumetra 全局宏最多支持6条，删除多余条数，只保留前6条", MessageWarning},
                         {"Lumetra 不支持配方，删除配方功能", MessageError},
                         {"Lumetra 不支持使能上载，删除使能上载功能", MessageError},
                         {"转换完成", MessageInfo}}));
    // Progress reaches 100 only on success; failurePoints shows failures stopping at 5, 10 or 80.
    QCOMPARE(progress(), 100);
    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(answerer.boxes().first().title, QString("路径不存在"));
    // The source archive is read and never rewritten.
    QCOMPARE(readFile(source), sourceBytes);
    // The work file is named after the source and written under vqFile/ in the current folder, not
    // beside the target.
    QVERIFY(QFile::exists("vqFile/demo.vq"));

    const TargetArchive target = decodeTargetArchive(mFolder->filePath("out/demo.lpx"));
    QCOMPARE(target.status, QDataStream::Ok);
    QCOMPARE(target.beginMarker, QString("begin save project"));
    QCOMPARE(target.endMarker, QString("end save project"));
    // The project block in the target is byte for byte the compile/prj.bin the conversion left in
    // the current folder.
    QCOMPARE(target.project, readFile("compile/prj.bin"));
    QCOMPARE(target.pictureFolder, QString("Picture/Demo"));
    // Pictures go under resource/ with the extension upper-cased. bg comes out at 800 x 480 from
    // 1600 x 960, while start keeps its 100 x 80.
    QCOMPARE(target.pictures.keys(), QStringList({"resource/bg.PNG", "resource/start.PNG"}));
    QCOMPARE(target.pictures.value("resource/bg.PNG").size(), QSize(800, 480));
    QCOMPARE(target.pictures.value("resource/start.PNG").size(), QSize(100, 80));

    // The project block, read field by field with the program's own readers.
    ProjectStream stream(target.project);
    QString header;
    qint32 version = 0;
    QString shortModel;
    ProjectProperties properties;
    sysProp system;
    qint32 screenCount = 0;
    // The reads must follow the writer's order exactly: header, version, model, properties, system
    // settings, screen count, then each scene, the start-up scene, the macro list and a closing
    // marker.
    stream >> header >> version >> shortModel >> properties >> system >> screenCount;
    QCOMPARE(header, QString("MorvaneStudio-V1.0.2"));
    // Version 113 in the source is written as 114.
    QCOMPARE(version, 114);
    QCOMPARE(shortModel, QString("TRX035"));
    QCOMPARE(properties.mModel, QString("BNQ035"));
    // The eight macros from buildSourceArchive are cut to the first six, and the recipe and upload
    // settings are cleared.
    QCOMPARE(properties.mGlobalMacros.size(), 6);
    QCOMPARE(properties.mStartupPicture, QString("Picture/Demo/start.PNG"));
    QVERIFY(system.mRecipes.isEmpty());
    QVERIFY(!system.mUploadEnabled);
    QCOMPARE(screenCount, 3);
    QStringList screenNames;
    QStringList backgrounds;
    for (int i = 0; i < screenCount; ++i) {
        ZelDrawScene scene;
        loadScene(&stream, &scene);
        screenNames << scene.mScreenName;
        backgrounds << scene.mBackPicture;
        // Each FixtureBuilder screen holds three top-level items.
        QCOMPARE(scene.topLevelItems().size(), 3);
    }
    QCOMPARE(screenNames, QStringList({"主画面", "图片", "窗口"}));
    // Only the pictured screen has a background, and it points at the upper-case name packed under
    // resource/.
    QCOMPARE(backgrounds, QStringList({"", "Picture/Demo/bg.PNG", ""}));
    ZelDrawScene startup;
    loadScene(&stream, &startup);
    QCOMPARE(startup.mBackPicture, QString("Picture/Demo/start.PNG"));
    mDialog->readMacroList(stream);
    qint32 saveMarker = -1;
    stream >> saveMarker;
    // The closing 0 and an Ok status show that every field before it was read in order, with none
    // skipped.
    QCOMPARE(saveMarker, 0);
    QCOMPARE(stream.status(), QDataStream::Ok);

    // The model in memory has its picture paths back.
    QCOMPARE(mDialog->mScenes.at(1)->mBackPicture, QString("Picture/Demo/bg.png"));
    // Upper-case paths go only into the archive; the model in memory keeps the lower-case paths it
    // read.
    QCOMPARE(mDialog->mProjectProperties->mStartupPicture, QString("Picture/Demo/start.png"));
}

// Each row gives the source and target, the buttons pressed in order, the expected box titles, the
// progress where the conversion stopped, and how many fail rows appear.
void TestConversionRoad::failurePoints_data()
{
    QTest::addColumn<QString>("source"); // "@" builds a good archive there
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("boxTitles");
    QTest::addColumn<int>("progress");
    QTest::addColumn<int>("failRows");

    QTest::newRow("empty source") << "" << "out.lpx" << QStringList{"确定"} << QStringList{"文件不存在"} << 5 << 1;
    QTest::newRow("missing source") << "none.pjz" << "out.lpx" << QStringList{"确定"} << QStringList{"文件不存在"}
                                    << 5 << 1;
    QTest::newRow("source named _x") << "@_x.pjz" << "out.lpx" << QStringList{"确定"} << QStringList{"文件名不正确"}
                                     << 5 << 1;
    QTest::newRow("source named .pjz") << "@.pjz" << "out.lpx" << QStringList{"确定"}
                                       << QStringList{"文件名不正确"} << 5 << 1;
    // notes.pjz exists but holds plain text; it fails at 5 without raising any box.
    QTest::newRow("no archive") << "notes.pjz" << "out.lpx" << QStringList{} << QStringList{} << 5 << 1;
    // Source checks end before 80, so failures in the target checks stop there. An empty target
    // fails without a box.
    QTest::newRow("empty target") << "@demo.pjz" << "" << QStringList{} << QStringList{} << 80 << 1;
    QTest::newRow("target in upper case") << "@demo.pjz" << "out.LPX" << QStringList{"确定"}
                                          << QStringList{"文件名不正确"} << 80 << 1;
    QTest::newRow("target named .pjz") << "@demo.pjz" << "out.pjz" << QStringList{"确定"}
                                       << QStringList{"文件名不正确"} << 80 << 1;
    QTest::newRow("missing target folder refused") << "@demo.pjz" << "new/out.lpx" << QStringList{"取消"}
                                                   << QStringList{"路径不存在"} << 80 << 1;
    // Answering yes to the missing-folder box creates new/ and the conversion completes, with no
    // fail row.
    QTest::newRow("missing target folder made") << "@demo.pjz" << "new/out.lpx" << QStringList{"是"}
                                                << QStringList{"路径不存在"} << 100 << 0;
    // A model the conversion refuses stops it at 10; this is the only row with two fail rows.
    QTest::newRow("unsupported model") << "@model.pjz" << "out.lpx" << QStringList{"OK"} << QStringList{"转换失败"}
                                       << 10 << 2;
}

void TestConversionRoad::failurePoints()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, boxTitles);
    QFETCH(int, failRows);

    // Written for every row so the no-archive case has a file that exists but holds no archive.
    QFile notes("notes.pjz");
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("no archive at all");
    notes.close();
    if (source.startsWith("@")) {
        source = source.mid(1);
        buildSourceArchive(source);
        // The archive is written again with the changed model, without pictures, and with
        // projectFile's default version.
        if (source == "model.pjz") {
            mDialog->mProjectProperties->mModel = "TRX070";
            mDialog->mProjectProperties->mModelDescription = "TRX070";
            FixtureBuilder::writeArchive(*mDialog, source, FixtureBuilder::projectFile(*mDialog));
        }
    }

    ModalAnswerer answerer;
    // One press per expected box, consumed in order.
    for (const QString &answer : answers)
        answerer.pressButton(answer);
    start(source, target);

    QStringList titles;
    for (const ModalAnswerer::Box &box : answerer.boxes())
        titles << box.title;
    QCOMPARE(titles, boxTitles);
    QTEST(progress(), "progress");
    const QList<MessageRow> rows = messageRows(*mDialog);
    // Every run, even one with an empty source, begins with the start row.
    QCOMPARE(rows.first(), StartRow);
    QCOMPARE(rows.count(FailRow), failRows);
    if (failRows)
        QCOMPARE(rows.last(), FailRow);
    else
        QCOMPARE(rows.last(), MessageRow("转换完成", MessageInfo));
    // Two rows also check the box text, which names the expected extension.
    if (QTest::currentDataTag() == QLatin1String("source named _x"))
        QCOMPARE(answerer.boxes().first().text, QString("请保存为“*.vq”格式"));
    if (QTest::currentDataTag() == QLatin1String("target in upper case"))
        QCOMPARE(answerer.boxes().first().text, QString("请保存为“.lpx”格式"));
}

// Refusing to overwrite keeps out.lpx's old bytes, yet resource/stale.PNG is already gone by then.
// Answering yes on a second run writes an archive that decodes cleanly.
void TestConversionRoad::existingTargetAnsweredBothWays()
{
    const QString source = buildSourceArchive("demo.pjz");
    QFile existing("out.lpx");
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("old");
    existing.close();
    QDir().mkpath("resource");
    QFile stale("resource/stale.PNG");
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();

    ModalAnswerer answerer;
    answerer.pressButton("取消");
    start(source, "out.lpx");
    QCOMPARE(progress(), 80);
    QCOMPARE(messageRows(*mDialog).last(), FailRow);
    QCOMPARE(readFile("out.lpx"), QByteArray("old"));
    QVERIFY(!QFile::exists("resource/stale.PNG"));
    QCOMPARE(answerer.boxes().first().title, QString("文件已存在"));
    QCOMPARE(answerer.boxes().first().text, QString("是否覆盖该文件"));

    // The answerer is reused, with a new press queued before the second start.
    answerer.pressButton("是");
    start(source, "out.lpx");
    QCOMPARE(progress(), 100);
    QCOMPARE(messageRows(*mDialog).last(), MessageRow("转换完成", MessageInfo));
    QCOMPARE(decodeTargetArchive("out.lpx").status, QDataStream::Ok);
}

void TestConversionRoad::failedSaveIsAFailedConversion()
{
    const QString source = buildSourceArchive("demo.pjz");
    // "compile" taken by a file: the project cannot be saved into it.
    QFile blocker("compile");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    ModalAnswerer answerer;
    answerer.pressButton("OK");
    start(source, "out.lpx");
    // A save that fails raises a single box, ends in the fail row and leaves no target file
    // behind.
    QCOMPARE(messageRows(*mDialog).last(), FailRow);
    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(answerer.boxes().first().title, QString("保存文件出错"));
    QVERIFY(!QFile::exists("out.lpx"));
    // Progress stays at 80 when the save fails.
    QCOMPARE(progress(), 90 - 10);
}

void TestConversionRoad::shippedExampleConverts()
{
    // EXAMPLES_DIR is supplied by the build. The example must be present and non-empty, and it is
    // left byte for byte unchanged.
    const QString example = QStringLiteral(EXAMPLES_DIR "/demo.pjz");
    const QByteArray exampleBytes = readFile(example);
    QVERIFY(!exampleBytes.isEmpty());
    // No answerer is installed; this conversion raises no box.
    start(example, "demo.lpx");

    // The rows the README shows.
    QCOMPARE(messageRows(*mDialog),
             QList<MessageRow>({StartRow,
                                {"原始组态型号为：TRX035，现转换为Lumetra的型号：BNQ035", MessageWarning},
                                {"Lumetra 全局宏最多支持6条，删除多余条数，只保留前6条", MessageWarning},
                                {"Lumetra 不支持COM2，删除COM2下的协议。转换完成后，请调整组态控件地址", MessageError},
                                {"Lumetra 不支持配方，删除配方功能", MessageError},
                                {"Lumetra 不支持多语言，删除其他语言，只保留中文", MessageWarning},
                                {"Lumetra 图表-仪表：菱形指针，转换为细直线指针", MessageWarning},
                                {"Lumetra 不支持开关-功能按钮-语言切换，删除第1画面：主画面语言切换功能按钮", MessageError},
                                {"Lumetra 不支持历史报警显示器，删除第3窗口：报警窗口历史报警显示器", MessageError},
                                {"Lumetra 图表-柱状图：源范围类型没有地址模式，源范围最小值调整为0，最大值调整为100",
                                 MessageWarning},
                                {"Lumetra 图表-柱状图：向左、向右方向只有透明、纯色两种图案，图案调整为纯色",
                                 MessageWarning},
                                {"Lumetra 曲线：通道总数最多支持2条，删除多余条数，只保留前2条", MessageWarning},
                                {"Lumetra 数值显示器：数值输入范围没有地址模式，转换为常量模式，最小值调整为-32768，"
                                 "最大值调整为32767",
                                 MessageWarning},
                                {"Lumetra 数值显示器：范围显示设置没有地址模式，转换为常量模式，低限值调整为-32768，"
                                 "高限值调整为32767",
                                 MessageWarning},
                                {"Lumetra 二维码：没有描述选项，删除描述选项", MessageError},
                                {"Lumetra 移动轨迹：没有地址范围类型，范围设置最小值调整为0，最大值调整为100",
                                 MessageWarning},
                                {"转换完成", MessageInfo}}));
    const TargetArchive target = decodeTargetArchive("demo.lpx");
    QCOMPARE(target.status, QDataStream::Ok);
    // Four pictures, keys sorted; plant comes out at 800 x 480.
    QCOMPARE(target.pictures.keys(), QStringList({"resource/logo.PNG", "resource/plant.PNG", "resource/tank.PNG",
                                                  "resource/valve.PNG"}));
    QCOMPARE(target.pictures.value("resource/plant.PNG").size(), QSize(800, 480));
    QCOMPARE(readFile(example), exampleBytes);
}

// The make-up the benchmark builds its projects from: every screen, item and
// background picture goes through the road.
void TestConversionRoad::shapedProject()
{
    // Three screens of 40 items each, two 1600 x 960 background pictures, and controls.
    // writeShapedArchive returns a positive value when the archive was written.
    FixtureBuilder::ProjectShape shape;
    shape.screens = 3;
    shape.items = 40;
    shape.pictures = 2;
    shape.pictureSize = QSize(1600, 960);
    shape.controls = true;
    QVERIFY(FixtureBuilder::writeShapedArchive(*mDialog, "shaped.pjz", shape) > 0);

    // An answerer is installed only to prove that no box appears.
    ModalAnswerer answerer;
    start("shaped.pjz", "shaped.lpx");
    QCOMPARE(messageRows(*mDialog).last(), MessageRow("转换完成", MessageInfo));
    QVERIFY(answerer.boxes().isEmpty());

    const TargetArchive target = decodeTargetArchive("shaped.lpx");
    QCOMPARE(target.status, QDataStream::Ok);
    // bg0 is shown on the first and the third screen, at the same size.
    QCOMPARE(target.pictures.keys(), QStringList({"resource/bg0.PNG", "resource/bg1.PNG"}));
    QCOMPARE(target.pictures.value("resource/bg0.PNG").size(), QSize(800, 480));
    QCOMPARE(target.pictures.value("resource/bg1.PNG").size(), QSize(800, 480));

    QCOMPARE(mDialog->mScenes.size(), 3);
    QList<int> itemCounts;
    QSet<int> kinds;
    for (ZelDrawScene *scene : mDialog->mScenes) {
        const QList<QGraphicsItem *> items = scene->topLevelItems();
        itemCounts << items.size();
        for (QGraphicsItem *item : items)
            kinds.insert(item->type());
    }
    // Four controls on each screen: the first two screens' function switch
    // (a recipe operation) is removed.
    QCOMPARE(itemCounts, QList<int>({12, 12, 14}));
    QCOMPARE(kinds.size(), 7); // six kinds of shape (groups and controls alike) and the sample picture
    // The model keeps the source path of the third screen's background, not the packed upper-case
    // name.
    QCOMPARE(mDialog->mScenes.at(2)->mBackPicture, FixtureBuilder::shapedPicturePath(0));
}

namespace {

// A control shown 80 x 40 (a frame without pen), at (x, y).
template <class Control>
Control *shownAt(Control *control, qreal x, qreal y)
{
    // The pen-less frame gives the control its shown size, which the picture-size checks read back
    // through sceneBoundingRect.
    auto *frame = new QRectItem(QRectF(0, 0, 80, 40), nullptr);
    frame->setPen(QPen(Qt::NoPen));
    control->addToGroup(frame);
    control->setPos(x, y);
    return control;
}

StateLook pictureLook(const QString &path)
{
    // A look that shows its picture fully opaque.
    StateLook look;
    look.picturePath = path;
    look.alpha = 255;
    return look;
}

// The picture paths of the controls of a screen, by control, in the order
// the screen lists its items.
QStringList controlPicturePaths(ZelDrawScene &scene)
{
    QStringList paths;
    // scene.items() returns nested items too, so controls inside groups are counted.
    for (QGraphicsItem *item : scene.items()) {
        // Only items implementing ControlPictures contribute, one path per picture field, read
        // through the field's path pointer.
        if (auto *control = dynamic_cast<ControlPictures *>(item)) {
            for (const ControlPictures::Field &field : control->pictureFields())
                paths << *field.path;
        }
    }
    // Sorted, so the result does not depend on the order the scene returns items in.
    paths.sort();
    return paths;
}

} // namespace

// Controls of every picture-bearing kind, some inside an editor group and
// one inside a group that keeps its controls to itself: each picture packed
// once at the size it is shown, the archive's project naming it under the
// picture folder, the work file and the model keeping the paths read.
void TestConversionRoad::controlsAndTheirPictures()
{
    FixtureBuilder::startProject(*mDialog);
    ZelDrawScene *scene = FixtureBuilder::addScreen(*mDialog);
    const QString folder = "Picture/Demo/";
    SwitchItem *button = FixtureBuilder::addSwitch(*scene, SwitchItem::BitSwitch, 0, 300, folder + "sw.png");
    Q_UNUSED(button);
    auto *display = shownAt(new DataDisplayItem, 100, 300);
    display->mLookKind = 0;
    display->mNumeric.picturePath = folder + "dd.png";
    scene->addItem(display, 50);
    auto *pictures = shownAt(new ImageItem, 200, 300);
    pictures->mPictures.resize(1);
    pictures->mPictures[0].picturePath = folder + "p1.png";
    scene->addItem(pictures, 51);
    auto *gif = shownAt(new QStaticPictureItem, 300, 300);
    gif->mPicturePath = folder + "run.gif";
    scene->addItem(gif, 52);
    auto *track = shownAt(new FixtureBuilder::SourceMoveTrack, 400, 300);
    track->mSettings.mLook = pictureLook(folder + "mt.png");
    scene->addItem(track, 53);

    auto *multi = shownAt(new MfBtnItem, 700, 300);
    multi->mStateLooks = {pictureLook(folder + "mf.png")};
    scene->addItem(multi, 56);

    // Two nested editor groups: the QR code two levels deep still has its picture converted and
    // packed.
    auto *editorGroup = new QItemGroup;
    editorGroup->setData(ItemTagKey, EditorGroupTag);
    auto *innerGroup = new QItemGroup;
    innerGroup->setData(ItemTagKey, EditorGroupTag);
    auto *code = shownAt(new QRcodeItem, 500, 300);
    code->mSettings.mLook = pictureLook(folder + "qr.png");
    innerGroup->addToGroup(code);
    editorGroup->addToGroup(innerGroup);
    scene->addItem(editorGroup, 54);
    // A group tagged 100 rather than EditorGroupTag. Its QR code's kept.png is not packed, and the
    // target keeps its lower-case path.
    auto *plainGroup = new QItemGroup;
    plainGroup->setData(ItemTagKey, 100);
    auto *kept = shownAt(new QRcodeItem, 600, 300);
    kept->mSettings.mLook = pictureLook(folder + "kept.png");
    plainGroup->addToGroup(kept);
    scene->addItem(plainGroup, 55);

    const QString source = mFolder->filePath("in/controls.pjz");
    QDir().mkpath(mFolder->filePath("in"));
    // Project at version 114, with a 16 x 16 run.gif and 160 x 160 PNG pictures.
    QVERIFY(FixtureBuilder::writeArchive(*mDialog, source, FixtureBuilder::projectFile(*mDialog, 114),
                                         {{"sw.png", pictureBytes(160, 160)},
                                          {"dd.png", pictureBytes(160, 160)},
                                          {"p1.png", pictureBytes(160, 160)},
                                          {"run.gif", pictureBytes(16, 16)},
                                          {"mt.png", pictureBytes(160, 160)},
                                          {"qr.png", pictureBytes(160, 160)},
                                          {"kept.png", pictureBytes(160, 160)},
                                          {"mf.png", pictureBytes(160, 160)}}));
    start(source, mFolder->filePath("controls.lpx"));
    QCOMPARE(messageRows(*mDialog).last(), MessageRow("转换完成", MessageInfo));

    const TargetArchive target = decodeTargetArchive(mFolder->filePath("controls.lpx"));
    QCOMPARE(target.status, QDataStream::Ok);
    // run.gif keeps its name and extension, the PNG pictures get .PNG, and kept.png is absent.
    QCOMPARE(target.pictures.keys(), QStringList({"resource/dd.PNG", "resource/mf.PNG", "resource/mt.PNG",
                                                  "resource/p1.PNG", "resource/qr.PNG", "resource/run.gif",
                                                  "resource/sw.PNG"}));
    // Each at the size its control is shown (its frame as read back).
    QSizeF shown;
    // The shown size is the read-back DataDisplayItem's bounding rect, which may exceed the 80 x
    // 40 frame, hence the lower bound below.
    for (QGraphicsItem *item : mDialog->mScenes.first()->topLevelItems()) {
        if (auto *loaded = dynamic_cast<DataDisplayItem *>(item))
            shown = loaded->sceneBoundingRect().size();
    }
    QVERIFY(shown.width() >= 80 && shown.height() >= 40);
    // The scale that fits 160 x 160 inside the shown box. For an 80 x 40 box the ratio is max(2,
    // 4) = 4, giving 40 x 40.
    const qreal ratio = qMax(160 / shown.width(), 160 / shown.height());
    const QSize expected(int(160 / ratio), int(160 / ratio));
    // sw and run.gif are not part of this size check.
    for (const QString &name :
         {"resource/dd.PNG", "resource/mf.PNG", "resource/mt.PNG", "resource/p1.PNG", "resource/qr.PNG"})
        QCOMPARE(target.pictures.value(name).size(), expected);

    // The archive's project names the converted pictures; the work file and
    // the model keep the paths read. (Both files hold the move track in the
    // form the target reads, so they are searched rather than read back.)
    auto holds = [](const QByteArray &file, const QString &text) {
        // Encodes text as the project stream writes a string, so the byte search matches it as a
        // stored field rather than as loose characters.
        QByteArray encoded;
        ProjectStream out(&encoded, QIODevice::WriteOnly);
        out << text;
        return file.contains(encoded);
    };
    // The work file is named after the source and written in the current folder.
    const QByteArray workFile = readFile("vqFile/controls.vq");
    // For each packed picture, the target names .PNG and never .png; the work file holds the
    // reverse.
    for (const QString &name : {"dd", "mf", "mt", "p1", "qr", "sw"}) {
        QVERIFY2(holds(target.project, folder + name + ".PNG"), qPrintable(name));
        QVERIFY2(!holds(target.project, folder + name + ".png"), qPrintable(name));
        QVERIFY2(holds(workFile, folder + name + ".png"), qPrintable(name));
        QVERIFY2(!holds(workFile, folder + name + ".PNG"), qPrintable(name));
    }
    QVERIFY(holds(target.project, folder + "kept.png"));
    QVERIFY(holds(target.project, folder + "run.gif"));
    // Sorted, like controlPicturePaths. Every control in the model keeps the lower-case path it
    // read, kept.png and run.gif included.
    const QStringList read = {folder + "dd.png", folder + "kept.png", folder + "mf.png", folder + "mt.png",
                              folder + "p1.png", folder + "qr.png", folder + "run.gif", folder + "sw.png"};
    QCOMPARE(controlPicturePaths(*mDialog->mScenes.first()), read);
}

QTEST_MAIN(TestConversionRoad)
#include "tst_conversionroad.moc"
