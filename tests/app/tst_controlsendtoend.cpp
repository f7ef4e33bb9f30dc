// Every control kind a screen record holds, converted through the dialog:
// on a screen, on a window and inside groups, with every rule of the target
// tripped. The rows, the work file (the first save) and the target's project
// block (the second save) read back control by control, and the pictures.

#include "support/dialogtesting.h"
#include "support/fixturebuilder.h"
#include "support/modalanswerer.h"
#include "support/targetarchive.h"

#include "app/tv2p7dlg.h"
#include "controls/alarm_trend/alarmitem.h"
#include "controls/alarm_trend/chartitem.h"
#include "controls/alarm_trend/qtrendattr.h"
#include "controls/controlkinds.h"
#include "controls/input_display/datadisplayitem.h"
#include "controls/input_display/mfbtnitem.h"
#include "controls/input_display/movetrackitem.h"
#include "controls/input_display/qmessageshowattr.h"
#include "controls/input_display/qrcodeitem.h"
#include "controls/input_display/statictextitem.h"
#include "controls/input_display/switchitem.h"
#include "items/controlpictures.h"
#include "project/projectproperties.h"
#include "project/streamio.h"
#include "project/sysprop.h"
#include "screens/zeldrawscene.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Gives an empty array when the file cannot be opened, so the holds checks on it fail instead of
// reading stale data.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The screens of a project file, read with the converter's readers of the
// forms it writes.
struct ProjectScreens {
    // Starts as a failure, so a ProjectScreens that readScreens never filled does not pass as
    // read.
    QDataStream::Status status = QDataStream::ReadCorruptData;
    ProjectProperties properties;
    // Each scene is owned by the struct and freed with it.
    std::vector<std::unique_ptr<ZelDrawScene>> screens;
};

// Reads header, version, short model, properties, system properties and screen count in that
// order, then one scene per count. Forms are switched to the written ones for the read and back to
// the read forms afterwards, so the dialog's own loads are not affected.
ProjectScreens readScreens(const QByteArray &projectFile)
{
    ProjectScreens read;
    FixtureBuilder::registerWrittenForms();
    ProjectStream stream(projectFile);
    QString header;
    qint32 version = 0;
    QString shortModel;
    sysProp system;
    qint32 screenCount = 0;
    stream >> header >> version >> shortModel >> read.properties >> system >> screenCount;
    // Stops at the first bad status, so a short file gives fewer screens and the failure shows in
    // status.
    for (int i = 0; i < screenCount && stream.status() == QDataStream::Ok; ++i) {
        read.screens.push_back(std::make_unique<ZelDrawScene>());
        loadScene(&stream, read.screens.back().get());
    }
    read.status = stream.status();
    FixtureBuilder::registerReadForms();
    return read;
}

// Every control of a scene, inside groups too, in the scene's order.
QList<QItemGroup *> controlsOf(ZelDrawScene &scene)
{
    QList<QItemGroup *> controls;
    // A std::function is used so that the lambda can call itself for nested groups.
    std::function<void(QGraphicsItem *)> walk = [&](QGraphicsItem *item) {
        auto *group = dynamic_cast<QItemGroup *>(item);
        // Items that are not groups are skipped, children included.
        if (!group)
            return;
        // Kinds 0 and 100 are not listed but still walked, so plain groups are passed through: the
        // window's two nested groups give just their controls, {52, 10, 10}.
        if (group->kindId() != 0 && group->kindId() != 100)
            controls << group;
        for (QGraphicsItem *child : group->childItems())
            walk(child);
    };
    for (QGraphicsItem *item : scene.topLevelItems())
        walk(item);
    return controls;
}

// Keeps the order of controlsOf and drops controls of other classes.
template <class Control>
QList<Control *> controlsOfClass(ZelDrawScene &scene)
{
    QList<Control *> found;
    for (QItemGroup *control : controlsOf(scene)) {
        if (auto *typed = dynamic_cast<Control *>(control))
            found << typed;
    }
    return found;
}

QList<int> kindsOf(ZelDrawScene &scene)
{
    QList<int> kinds;
    for (QItemGroup *control : controlsOf(scene))
        kinds << control->kindId();
    return kinds;
}

} // namespace

class TestControlsEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyControlKind();
    void oldControlRecords();

private:
    void buildProject();

    TV2P7Dlg *mDialog = nullptr;
    TemporaryCurrentFolder *mFolder = nullptr;
};

void TestControlsEndToEnd::initTestCase()
{
    registerChildItemKinds();
}

void TestControlsEndToEnd::init()
{
    mFolder = new TemporaryCurrentFolder;
    mDialog = new TV2P7Dlg;
}

void TestControlsEndToEnd::cleanup()
{
    // The dialog is deleted before the folder it works in.
    delete mDialog;
    delete mFolder;
}

// A screen with every control kind, a window holding controls two groups
// deep.
void TestControlsEndToEnd::buildProject()
{
    // The screen gets one control of each kind, all showing c.png; the window gets a selection
    // inside two plain groups, showing w.png.
    FixtureBuilder::startProject(*mDialog);
    ZelDrawScene *screen = FixtureBuilder::addScreen(*mDialog, 0, "1", "主画面");
    FixtureBuilder::addEveryControlKind(*screen, "Picture/Demo/c.png");
    // A removed control takes its picture with it.
    FixtureBuilder::addSwitch(*screen, SwitchItem::FunctionSwitch, 600, 400, "Picture/Demo/gone.png", 14, 0);
    ZelDrawScene *window = FixtureBuilder::addScreen(*mDialog, 2, "3", "窗口");
    auto *outer = new QItemGroup;
    auto *inner = new QItemGroup;
    // Picks kinds by name in this order; the data group among them is removed later, which yields
    // the window's data-group row.
    for (const QString &name : {QString("QR code"), QString("data group, removed"), QString("bit switch")}) {
        for (const FixtureBuilder::ControlKind &kind : FixtureBuilder::controlKinds()) {
            if (kind.name == name)
                inner->addToGroup(kind.make("Picture/Demo/w.png"));
        }
    }
    // Function 13 is a language switch, which the removal pass deletes.
    SwitchItem *language = FixtureBuilder::makeSwitch(SwitchItem::FunctionSwitch, QString(), 13, 0);
    language->setPos(200, 0);
    inner->addToGroup(language);
    // Function 12 with parameter 5 survives removal; the second save turns it into function 10,
    // parameter 4, as checked further down.
    SwitchItem *alarmOperation = FixtureBuilder::makeSwitch(SwitchItem::FunctionSwitch, QString(), 12, 5);
    alarmOperation->setPos(300, 0);
    inner->addToGroup(alarmOperation);
    outer->addToGroup(inner);
    // Placed with z 90 on the window.
    window->addItem(outer, 90);
    // 113 sits where oldControlRecords passes its old data version 111; the three pictures are 160
    // x 160, 120 x 90 and 64 x 64.
    QVERIFY(FixtureBuilder::writeArchive(*mDialog, "in/controls.pjz", FixtureBuilder::projectFile(*mDialog, 113),
                                         {{"c.png", FixtureBuilder::pictureBytes(QSize(160, 160))},
                                          {"w.png", FixtureBuilder::pictureBytes(QSize(120, 90), 1)},
                                          {"gone.png", FixtureBuilder::pictureBytes(QSize(64, 64), 2)}}));
}

void TestControlsEndToEnd::everyControlKind()
{
    QDir().mkpath("in");
    QDir().mkpath("out");
    buildProject();
    // Any modal box shown during the conversion would be recorded; none are expected.
    ModalAnswerer answerer;
    startConversion(*mDialog, mFolder->filePath("in/controls.pjz"), mFolder->filePath("out/controls.lpx"));
    QVERIFY(answerer.boxes().isEmpty());

    // Rules of the load, the removal pass, rules of the first save.
    const QString removed = QStringLiteral("Lumetra 不支持%1，删除第1画面：主画面%2");
    const QString removedFromWindow = QStringLiteral("Lumetra 不支持%1，删除第3窗口：窗口%2");
    const QString barRange =
        QStringLiteral("Lumetra 图表-柱状图：源范围类型没有地址模式，源范围最小值调整为0，最大值调整为100");
    const QString barPattern =
        QStringLiteral("Lumetra 图表-柱状图：向左、向右方向只有透明、纯色两种图案，图案调整为纯色");
    const QString qrDescription = QStringLiteral("Lumetra 二维码：没有描述选项，删除描述选项");
    // Order: start, the model row and the two meter rows of the load, then removals (screen first,
    // then window), then the per-control rows of the first save, then the end row.
    const QList<MessageRow> expected = {
        {"开始转换...", MessageInfo},
        {"原始组态型号为：TRX035，现转换为Lumetra的型号：BNQ035", MessageWarning},
        {"Lumetra 图表-仪表：菱形指针，转换为细直线指针", MessageWarning},
        {"Lumetra 图表-仪表：三角形指针，转换为细直线指针", MessageWarning},
        {removed.arg("开关-功能按钮-无线设置", "无线设置功能按钮"), MessageError},
        {removed.arg("历史报警显示器", "历史报警显示器"), MessageError},
        {removed.arg("历史数据显示器", "历史数据显示器"), MessageError},
        {removed.arg("历史数据显示器", "历史数据显示器"), MessageError},
        {removed.arg("历史数据显示器", "历史数据显示器"), MessageError},
        {removed.arg("历史报警显示器", "历史报警显示器"), MessageError},
        {removed.arg("XY曲线", "XY曲线"), MessageError},
        {removed.arg("历史趋势图", "历史趋势图"), MessageError},
        {removed.arg("历史趋势图", "历史趋势图"), MessageError},
        {removed.arg("数据群组", "数据群组"), MessageError},
        {removed.arg("数据群组", "数据群组"), MessageError},
        {removed.arg("XY曲线", "XY曲线"), MessageError},
        {removed.arg("XY曲线", "XY曲线"), MessageError},
        {removed.arg("下拉框", "下拉框"), MessageError},
        {removed.arg("开关-功能按钮-配方操作", "配方操作功能按钮"), MessageError},
        {removedFromWindow.arg("开关-功能按钮-语言切换", "语言切换功能按钮"), MessageError},
        {removedFromWindow.arg("数据群组", "数据群组"), MessageError},
        {barRange, MessageWarning},
        {barPattern, MessageWarning},
        {"Lumetra 曲线：通道总数最多支持2条，删除多余条数，只保留前2条", MessageWarning},
        {barRange, MessageWarning},
        {barPattern, MessageWarning},
        {"Lumetra 移动轨迹：没有地址范围类型，范围设置最小值调整为0，最大值调整为100", MessageWarning},
        {qrDescription, MessageError},
        {barRange, MessageWarning},
        {barPattern, MessageWarning},
        {"Lumetra ASCII显示器：最大支持显示字符数为48，删除多余字符数，只保留前48个", MessageWarning},
        {"Lumetra 数值显示器：数值输入范围没有地址模式，转换为常量模式，最小值调整为-32768，最大值调整为32767",
         MessageWarning},
        {"Lumetra 数值显示器：范围显示设置没有地址模式，转换为常量模式，低限值调整为-32768，高限值调整为32767",
         MessageWarning},
        {"Lumetra 多功能按钮最多支持2个操作，删除多余操作，只保留前2个操作", MessageWarning},
        {qrDescription, MessageError},
        {"转换完成", MessageInfo},
    };
    QCOMPARE(messageRows(*mDialog), expected);

    // The target archive holds the project block of the second save; the work file under vqFile is
    // the first save.
    const TargetArchive target = decodeTargetArchive(mFolder->filePath("out/controls.lpx"));
    QCOMPARE(target.status, QDataStream::Ok);
    const ProjectScreens work = readScreens(readFile("vqFile/controls.vq"));
    const ProjectScreens archived = readScreens(target.project);
    QCOMPARE(work.status, QDataStream::Ok);
    QCOMPARE(archived.status, QDataStream::Ok);
    QCOMPARE(work.screens.size(), size_t(2));
    QCOMPARE(archived.screens.size(), size_t(2));

    // The kinds the target lacks are gone from both files; the others stay.
    for (const ProjectScreens *file : {&work, &archived}) {
        const QList<int> kinds = kindsOf(*file->screens.at(0)) + kindsOf(*file->screens.at(1));
        // None of these kinds is left on either screen of either file.
        for (int gone : {14, 20, 27, 32, 39, 40, 47})
            QVERIFY2(!kinds.contains(gone), qPrintable(QString::number(gone)));
        for (int kept : {10, 11, 12, 15, 16, 17, 18, 19, 21, 28, 31, 34, 35, 36, 38, 44, 50, 52, 113})
            QVERIFY2(kinds.contains(kept), qPrintable(QString::number(kept)));
        QCOMPARE(kindsOf(*file->screens.at(1)), QList<int>({52, 10, 10}));
        // The language switch is gone from the window in both files.
        for (SwitchItem *button : controlsOfClass<SwitchItem>(*file->screens.at(1)))
            QVERIFY(button->mSwitchKind != SwitchItem::FunctionSwitch || button->mFunction != 13);
    }

    // Rules applied before a write show in both files; rules applied after
    // it only in the second.
    for (const ProjectScreens *file : {&work, &archived}) {
        // true for the work file, the first save.
        const bool first = file == &work;
        ZelDrawScene &screen = *file->screens.at(0);
        QList<int> patterns;
        for (ChartItem *chart : controlsOfClass<ChartItem>(screen)) {
            if (chart->mChartType == ChartItem::Meter)
                QCOMPARE(chart->mMeter.meterPointerStyle, 0);
            if (chart->mChartType != ChartItem::BarChart)
                continue;
            // Bar range mode is 1 in the work file and 0 in the target: this rule runs after the
            // first write.
            QCOMPARE(chart->mBar.barRangeMode, qint16(first ? 1 : 0));
            if (!first)
                QCOMPARE(chart->mBar.barSourceMaxText, QString("100"));
            patterns << chart->mBar.barPattern;
        }
        std::sort(patterns.begin(), patterns.end());
        // The three bar charts have patterns 3, 5, 5 in the work file, all set to 1 in the target.
        QCOMPARE(patterns, first ? QList<int>({3, 5, 5}) : QList<int>({1, 1, 1}));
        for (moveTrackItem *track : controlsOfClass<moveTrackItem>(screen)) {
            QCOMPARE(track->mSettings.mRangeMode, qint32(first ? 1 : 0));
            // Move track: range mode 1 and maximum 50 in the work file, 0 and 100 in the target.
            QCOMPARE(track->mSettings.mRangeMax, QString(first ? "50" : "100"));
        }
        // QR descriptions on both screens are "abc" in the work file and empty in the target.
        for (QRcodeItem *code : controlsOfClass<QRcodeItem>(screen) + controlsOfClass<QRcodeItem>(*file->screens.at(1)))
            QCOMPARE(code->mSettings.mDescription, QString(first ? "abc" : ""));
        for (DataDisplayItem *display : controlsOfClass<DataDisplayItem>(screen)) {
            if (display->mDisplayKind == DataDisplayItem::NumericDisplay)
                QCOMPARE(display->mNumeric.inputRangeMode, qint16(first ? 1 : 0));
            if (display->mDisplayKind == DataDisplayItem::AsciiDisplay)
                QCOMPARE(display->mAscii.characterCount, qint16(first ? 60 : 48));
        }
        for (MfBtnItem *button : controlsOfClass<MfBtnItem>(screen))
            QCOMPARE(button->mOperations.size(), 2);
        for (QTrendAttr *trend : controlsOfClass<QTrendAttr>(screen)) {
            QCOMPARE(trend->mChannelCount, 2);
            QCOMPARE(trend->mChannels.size(), 2);
        }
        for (SwitchItem *button : controlsOfClass<SwitchItem>(*file->screens.at(1))) {
            if (button->mSwitchKind != SwitchItem::FunctionSwitch)
                continue;
            // The window's function switch is 12 with parameter 5 in the work file and 10 with
            // parameter 4 in the target.
            QCOMPARE(button->mFunction, first ? 12 : 10);
            QCOMPARE(button->mFunctionParam, first ? 5 : 4);
        }
    }

    // The pictures of the screen's controls are packed once, at the size
    // that covers every control showing them (the largest, a switch with its
    // framed caption, shows 81 x 41 of the square picture); the window's
    // controls keep theirs inside their plain groups.
    QCOMPARE(target.pictures.keys(), QStringList({"resource/c.PNG"}));
    // One key, so neither w.png nor the removed switch's gone.png is packed; the side is 81, the
    // larger of the 81 x 41 shown.
    QCOMPARE(target.pictures.first().size(), QSize(81, 81));
    // The readers resolve the paths they read here, so the files are searched
    // for the paths they store.
    auto holds = [](const QByteArray &file, const QString &text) {
        // The text is encoded as the stream writes a string, so the search matches its stored form
        // rather than loose characters.
        QByteArray encoded;
        ProjectStream out(&encoded, QIODevice::WriteOnly);
        out << text;
        return file.contains(encoded);
    };
    const QByteArray workFile = readFile("vqFile/controls.vq");
    QVERIFY(holds(workFile, "Picture/Demo/c.png"));
    // The work file keeps the source path; only the target carries the packed picture's upper-case
    // extension.
    QVERIFY(!holds(workFile, "Picture/Demo/c.PNG"));
    QVERIFY(holds(target.project, "Picture/Demo/c.PNG"));
    QVERIFY(!holds(target.project, "Picture/Demo/c.png"));
    // The window's picture path stays as written in the target.
    QVERIFY(holds(target.project, "Picture/Demo/w.png"));
}

// A source of data version 111 stores its controls in their old forms: the
// readers bring them to the current layout (titles and texts per project
// language, per-language values of the static text, the switch's language
// fields), and the target holds them so.
void TestControlsEndToEnd::oldControlRecords()
{
    QDir().mkpath("in");
    FixtureBuilder::startProject(*mDialog);
    // Three languages counted, but only two are named.
    mDialog->mProjectProperties->mLanguageCount = 3;
    mDialog->mProjectProperties->mLanguages = {"中文", "English"};
    ZelDrawScene *screen = FixtureBuilder::addScreen(*mDialog, 0, "1", "主画面");
    FixtureBuilder::addEveryControlKind(*screen, "Picture/Demo/c.png");
    for (StaticTextItem *caption : controlsOfClass<StaticTextItem>(*screen))
        caption->mSharedColorA = QStringLiteral("1+2+3");
    QVERIFY(FixtureBuilder::writeArchive(*mDialog, "in/old.pjz", FixtureBuilder::projectFile(*mDialog, 111),
                                         {{"c.png", FixtureBuilder::pictureBytes(QSize(160, 160))}}));
    ModalAnswerer answerer;
    // The output goes straight into the temporary folder; no out folder is made here.
    startConversion(*mDialog, mFolder->filePath("in/old.pjz"), mFolder->filePath("old.lpx"));
    QCOMPARE(messageRows(*mDialog).last(), MessageRow("转换完成", MessageInfo));

    const TargetArchive target = decodeTargetArchive(mFolder->filePath("old.lpx"));
    const ProjectScreens archived = readScreens(target.project);
    QCOMPARE(archived.status, QDataStream::Ok);
    ZelDrawScene &converted = *archived.screens.at(0);
    const QList<AlarmItem *> alarms = controlsOfClass<AlarmItem>(converted);
    QVERIFY(!alarms.isEmpty());
    for (AlarmItem *alarm : alarms) {
        // Three column titles, the language count, with the last one in 宋体 at size 12.
        QCOMPARE(alarm->mAttr.mColumnTitles.size(), 3);
        QCOMPARE(alarm->mAttr.mColumnTitles.last().fontFamily, QString("宋体"));
        QCOMPARE(alarm->mAttr.mColumnTitles.last().fontSize, 12);
    }
    const QList<QMessageShowAttr *> messages = controlsOfClass<QMessageShowAttr>(converted);
    QVERIFY(!messages.isEmpty());
    for (QMessageShowAttr *display : messages) {
        // Two states, each with two texts whose first is in 宋体.
        QCOMPARE(display->mStates.size(), 2);
        for (const MessageState &state : display->mStates) {
            QCOMPARE(state.texts.size(), 2);
            QCOMPARE(state.texts.first().fontFamily, QString("宋体"));
        }
    }
    const QList<StaticTextItem *> captions = controlsOfClass<StaticTextItem>(converted);
    QVERIFY(!captions.isEmpty());
    for (StaticTextItem *caption : captions) {
        for (const StaticTextLanguage &language : caption->mLanguages)
            QCOMPARE(language.colorNameA, QString("1+2+3"));
    }
    for (SwitchItem *button : controlsOfClass<SwitchItem>(converted)) {
        // Every switch ends with current language 0 and language parameter 1.
        QCOMPARE(button->mCurrentLanguage, 0);
        QCOMPARE(button->mLanguageParam, 1);
    }
}

QTEST_MAIN(TestControlsEndToEnd)
#include "tst_controlsendtoend.moc"
