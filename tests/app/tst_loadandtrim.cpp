/*
 * Drives the dialog's loadAndTrimProject and saveProject against project files that FixtureBuilder
 * writes from the dialog's own state, then checks the message table rows, the progress bar and the
 * trimmed fields. Each test starts from init's fresh dialog with one screen inside a temporary
 * current folder, and cleanup deletes both, so no project state passes from one test to the next.
 * The load helper writes the bytes to work.vq and clears the messages first, so the rows compared
 * belong to that load alone. The data-driven tests carry two Setup functions: one shapes the
 * project before the file is written, the other checks the dialog after the load has replaced its
 * state.
 */
#include "support/dialogtesting.h"
#include "support/fixturebuilder.h"
#include "support/modalanswerer.h"

#include "app/tv2p7dlg.h"
#include "controls/controlkinds.h"
#include "project/projectinfo.h"
#include "project/projectproperties.h"
#include "project/streamio.h"
#include "project/sysprop.h"
#include "screens/zeldrawscene.h"

#include <QtTest>
#include <QProgressBar>
#include <QTableWidget>

#include <functional>

namespace {

using Setup = std::function<void(TV2P7Dlg &)>;

// The rows after the table's first row "开始转换...".
QList<MessageRow> rowsAfterStart(TV2P7Dlg &dialog)
{
    // mid(1) on a table holding only the start row, or no rows, gives an empty list, so a
    // comparison then fails instead of reading past the end.
    return messageRows(dialog).mid(1);
}

// The row every successful load of init's project gives first: its model TRX035 maps to BNQ035,
// which rules checks in mProjectProperties and mSourceModel.
const MessageRow MappedModelRow("原始组态型号为：TRX035，现转换为Lumetra的型号：BNQ035", MessageWarning);

// True only when the file opens and every byte is written; a short write counts as failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Looked up by object name on each call; its value tells how far a load got, e.g. 70 after a full
// load, 60 when the project has no screens, unchanged when the model is refused.
int progress(TV2P7Dlg &dialog)
{
    return dialog.findChild<QProgressBar *>("m_progress")->value();
}

} // namespace

// Lets QTest::addColumn and QFETCH carry the check functions and expected row lists as data
// columns.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(QList<MessageRow>)

class TestLoadAndTrim : public QObject
{
    Q_OBJECT
private slots:
    // Runs once for the whole program, before any project is written or read.
    void initTestCase();
    void init();
    void cleanup();

    void rules_data();
    void rules();
    void modelMapping_data();
    void modelMapping();
    void unsupportedModelStops();
    void projectWithoutScreensFails();
    void macrosBeyondFiftyKeepTheStreamInStep();
    void versions_data();
    void versions();
    void alarmCountBeyondItsTexts_data();
    void alarmCountBeyondItsTexts();
    void screenLimitOnSave_data();
    void screenLimitOnSave();
    void damagedFilesStopTheLoad_data();
    void damagedFilesStopTheLoad();
    void screensAndStartupScreenOfAnEarlierLoadAreReleased();
    void missingWorkFileShowsItsBox();

private:
    // Loads the given bytes through a file, returning what loadAndTrimProject returns.
    bool load(const QByteArray &file);

    // Both owned by the test: made in init, deleted in cleanup, the dialog before the folder it
    // works in.
    TV2P7Dlg *mDialog = nullptr;
    TemporaryCurrentFolder *mFolder = nullptr;
};

void TestLoadAndTrim::initTestCase()
{
    registerChildItemKinds();
}

// The folder is made before the dialog and deleted after it, so every file the test writes lands
// in and leaves with that folder.
void TestLoadAndTrim::init()
{
    mFolder = new TemporaryCurrentFolder;
    mDialog = new TV2P7Dlg;
    FixtureBuilder::startProject(*mDialog);
    FixtureBuilder::addScreen(*mDialog);
}

void TestLoadAndTrim::cleanup()
{
    delete mDialog;
    delete mFolder;
}

bool TestLoadAndTrim::load(const QByteArray &file)
{
    // Every call reuses work.vq, so a second load in one test overwrites the first file.
    const QString path = mFolder->filePath("work.vq");
    writeFile(path, file);
    mDialog->resetMessages();
    return mDialog->loadAndTrimProject(path);
}

// setup shapes the dialog before the file is written, rows lists what must follow the model row,
// check runs on the dialog after the load.
void TestLoadAndTrim::rules_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QList<MessageRow>>("rows");
    QTest::addColumn<Setup>("check");

    const Setup nothing = [](TV2P7Dlg &) {};
    // Prepends the model-mapping row, which every row list here starts with.
    auto rows = [](std::initializer_list<MessageRow> list) { return QList<MessageRow>{MappedModelRow} + QList<MessageRow>(list); };

    QTest::newRow("nothing to trim") << nothing << rows({}) << nothing;

    QTest::newRow("6 global and init macros") << Setup([](TV2P7Dlg &d) {
        d.mProjectProperties->mGlobalMacros.resize(6);
        d.mProjectProperties->mInitMacros.resize(6);
    }) << rows({}) << Setup([](TV2P7Dlg &d) {
        QCOMPARE(d.mProjectProperties->mGlobalMacros.size(), 6);
        QCOMPARE(d.mProjectProperties->mInitMacros.size(), 6);
    });
    // Naming index 5 proves the first six entries are kept rather than any six; one warning per
    // list, global before init.
    QTest::newRow("7 global and init macros") << Setup([](TV2P7Dlg &d) {
        d.mProjectProperties->mGlobalMacros.resize(7);
        d.mProjectProperties->mGlobalMacros[5].mMacroName = "sixth";
        d.mProjectProperties->mInitMacros.resize(7);
    }) << rows({{"Lumetra 全局宏最多支持6条，删除多余条数，只保留前6条", MessageWarning},
                {"Lumetra 初始化宏最多支持6条，删除多余条数，只保留前6条", MessageWarning}})
      << Setup([](TV2P7Dlg &d) {
             QCOMPARE(d.mProjectProperties->mGlobalMacros.size(), 6);
             QCOMPARE(d.mProjectProperties->mGlobalMacros[5].mMacroName, QString("sixth"));
             QCOMPARE(d.mProjectProperties->mInitMacros.size(), 6);
         });

    // COM2 loses its device while COM1 keeps both, and mFirstProtocol is taken from COM1's first
    // device.
    QTest::newRow("COM2 with a device") << Setup([](TV2P7Dlg &d) {
        d.mProjectProperties->mPorts.resize(2);
        d.mProjectProperties->mPorts[0].mDevices.resize(2);
        d.mProjectProperties->mPorts[0].mDevices[0].mProtocol = "Modbus RTU";
        d.mProjectProperties->mPorts[1].mDevices.resize(1);
    }) << rows({{"Lumetra 不支持COM2，删除COM2下的协议。转换完成后，请调整组态控件地址", MessageError}})
      << Setup([](TV2P7Dlg &d) {
             QCOMPARE(d.mProjectProperties->mPorts[0].mDevices.size(), 2);
             QVERIFY(d.mProjectProperties->mPorts[1].mDevices.isEmpty());
             QCOMPARE(d.mFirstProtocol, QString("Modbus RTU"));
         });
    QTest::newRow("no device on COM1") << nothing << rows({}) << Setup([](TV2P7Dlg &d) {
        QVERIFY(d.mFirstProtocol.isEmpty());
    });

    // Both lists are emptied, each with its own error row, data collection first.
    QTest::newRow("collection and recipes") << Setup([](TV2P7Dlg &d) {
        d.mSysProp->mDataCollection.resize(2);
        d.mSysProp->mRecipes.resize(2);
    }) << rows({{"Lumetra 不支持数据采集，删除数据采集功能", MessageError},
                {"Lumetra 不支持配方，删除配方功能", MessageError}})
      << Setup([](TV2P7Dlg &d) {
             QVERIFY(d.mSysProp->mDataCollection.isEmpty());
             QVERIFY(d.mSysProp->mRecipes.isEmpty());
         });

    QTest::newRow("3 protection levels") << Setup([](TV2P7Dlg &d) {
        d.mSysProp->hmiProtect.vProtectData.resize(3);
    }) << rows({}) << Setup([](TV2P7Dlg &d) { QCOMPARE(d.mSysProp->hmiProtect.vProtectData.size(), 3); });
    // Four levels are cut to the first three with a warning, and any data-transfer entry is
    // removed with an error.
    QTest::newRow("4 protection levels and data transfer") << Setup([](TV2P7Dlg &d) {
        d.mSysProp->hmiProtect.vProtectData.resize(4);
        d.mSysProp->mDataTransfer.resize(1);
    }) << rows({{"Lumetra HMI保护最大支持3级，删除多余级数，只保留前3级", MessageWarning},
                {"Lumetra 不支持资料传输，删除资料传输", MessageError}})
      << Setup([](TV2P7Dlg &d) {
             QCOMPARE(d.mSysProp->hmiProtect.vProtectData.size(), 3);
             QVERIFY(d.mSysProp->mDataTransfer.isEmpty());
         });

    // count is the declared number of alarms, texts the length of the text list actually held.
    auto alarms = [](int count, int textsPerAlarm, int texts) {
        return Setup([=](TV2P7Dlg &d) {
            d.mSysProp->mDigitalAlarms.mCount = count;
            d.mSysProp->mDigitalAlarms.mTextsPerAlarm = textsPerAlarm;
            d.mSysProp->mDigitalAlarms.mAlarms.resize(texts);
        });
    };
    auto alarmsAre = [](int count, int texts) {
        return Setup([=](TV2P7Dlg &d) {
            QCOMPARE(d.mSysProp->mDigitalAlarms.mCount, count);
            QCOMPARE(d.mSysProp->mDigitalAlarms.mAlarms.size(), texts);
        });
    };
    const MessageRow alarmRow("Lumetra 数位报警最大支持32条，删除多余条数，只保留前32条", MessageWarning);
    // Worked cases: 40 alarms of 1 text become 32 and 32 with the warning; 10 alarms of 2 texts
    // (20 texts) stay untouched; 20 alarms with 40 texts keep the count 20 but lose texts down to
    // 32, and still warn.
    QTest::newRow("32 digital alarms") << alarms(32, 1, 32) << rows({}) << alarmsAre(32, 32);
    QTest::newRow("40 digital alarms") << alarms(40, 1, 40) << rows({alarmRow}) << alarmsAre(32, 32);
    QTest::newRow("10 alarms of 2 texts") << alarms(10, 2, 20) << rows({}) << alarmsAre(10, 20);
    QTest::newRow("20 alarms, 40 texts") << alarms(20, 1, 40) << rows({alarmRow}) << alarmsAre(20, 32);

    QTest::newRow("condition alarms") << Setup([](TV2P7Dlg &d) {
        d.mSysProp->mConditionAlarms.mAlarms.resize(1);
    }) << rows({{"Lumetra 不支持条件报警，删除条件报警", MessageError}})
      << Setup([](TV2P7Dlg &d) { QVERIFY(d.mSysProp->mConditionAlarms.mAlarms.isEmpty()); });

    // Names without a language count are dropped silently; a count of 2 warns, sets the count to 0
    // and drops the names.
    QTest::newRow("language names only") << Setup([](TV2P7Dlg &d) {
        d.mSysProp->mLanguageSettings.mNames = {"a", "b", "c"};
    }) << rows({}) << Setup([](TV2P7Dlg &d) { QVERIFY(d.mSysProp->mLanguageSettings.mNames.isEmpty()); });
    QTest::newRow("two languages") << Setup([](TV2P7Dlg &d) {
        d.mSysProp->mLanguageSettings.mLanguageCount = 2;
        d.mSysProp->mLanguageSettings.mNames = {"a", "b"};
    }) << rows({{"Lumetra 不支持多语言，删除其他语言，只保留中文", MessageWarning}}) << Setup([](TV2P7Dlg &d) {
        QCOMPARE(d.mSysProp->mLanguageSettings.mLanguageCount, 0);
        QVERIFY(d.mSysProp->mLanguageSettings.mNames.isEmpty());
    });

    // Five error rows in this order; the password must end null, not merely empty.
    QTest::newRow("recipe status, PLC control and upload") << Setup([](TV2P7Dlg &d) {
        d.mSysProp->mHmiStatus.mRecipeNumberEnabled = true;
        d.mSysProp->mPlcControl.mChangeRecipeEnabled = true;
        d.mSysProp->mPlcControl.mWriteRecipeEnabled = true;
        d.mSysProp->mUploadPasswordEnabled = true;
        d.mSysProp->mUploadPassword = "1234";
        d.mSysProp->mUploadEnabled = true;
    }) << rows({{"Lumetra HMI状态不支持当前配方序号，删除当前配方序号功能", MessageError},
                {"Lumetra 不支持PLC控制-控制更改配方，删除控制更改配方功能", MessageError},
                {"Lumetra 不支持PLC控制-控制写入配方，删除控制写入配方功能", MessageError},
                {"Lumetra 不支持上载功能，删除上载密码", MessageError},
                {"Lumetra 不支持使能上载，删除使能上载功能", MessageError}})
      << Setup([](TV2P7Dlg &d) {
             QVERIFY(!d.mSysProp->mHmiStatus.mRecipeNumberEnabled);
             QVERIFY(!d.mSysProp->mPlcControl.mChangeRecipeEnabled);
             QVERIFY(!d.mSysProp->mPlcControl.mWriteRecipeEnabled);
             QVERIFY(!d.mSysProp->mUploadPasswordEnabled);
             QVERIFY(d.mSysProp->mUploadPassword.isNull());
             QVERIFY(!d.mSysProp->mUploadEnabled);
         });
    // With its enabling flag off the password is kept and no row appears.
    QTest::newRow("upload password without its flag") << Setup([](TV2P7Dlg &d) {
        d.mSysProp->mUploadPassword = "1234";
    }) << rows({}) << Setup([](TV2P7Dlg &d) { QCOMPARE(d.mSysProp->mUploadPassword, QString("1234")); });
}

// Beyond the case's own rows, every successful load reaches 70, maps the model and reads back
// exactly the one screen from init.
void TestLoadAndTrim::rules()
{
    QFETCH(Setup, setup);
    QFETCH(QList<MessageRow>, rows);
    QFETCH(Setup, check);

    setup(*mDialog);
    QVERIFY(load(FixtureBuilder::projectFile(*mDialog)));
    QCOMPARE(rowsAfterStart(*mDialog), rows);
    check(*mDialog);
    QCOMPARE(progress(*mDialog), 70);
    QCOMPARE(mDialog->mProjectProperties->mModel, QString("BNQ035"));
    QCOMPARE(mDialog->mSourceModel, QString("TRX035"));
    QCOMPARE(mDialog->mScenes.size(), 1);
}

// The expected targets show that a size code in the model (MV-024 to BNQ024) is preferred to a
// short name in the description, and with an empty description the model alone decides, by its
// source name (TRX028) or by a size code inside it (PANEL-032-X to BNQ032).
void TestLoadAndTrim::modelMapping_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("target");
    QTest::newRow("by short name") << "TRX035(3.5寸)" << "TRX035" << "BNQ035";
    QTest::newRow("size code wins by order") << "TRX035" << "MV-024" << "BNQ024";
    QTest::newRow("by source name in model") << "" << "TRX028" << "BNQ028";
    QTest::newRow("by size code") << "" << "PANEL-032-X" << "BNQ032";
}

void TestLoadAndTrim::modelMapping()
{
    QFETCH(QString, description);
    QFETCH(QString, model);
    QFETCH(QString, target);
    mDialog->mProjectProperties->mModelDescription = description;
    mDialog->mProjectProperties->mModel = model;
    // The low 16 bits hold 1, which must give the text 水平, as in the unsupportedModelStops case
    // where 2 gives 垂直.
    mDialog->mProjectProperties->mOrientation = 0x10001; // compared as a 16-bit value

    QVERIFY(load(FixtureBuilder::projectFile(*mDialog)));
    QCOMPARE(rowsAfterStart(*mDialog).first(),
             MessageRow("原始组态型号为：" + model + "，现转换为Lumetra的型号：" + target, MessageWarning));
    QCOMPARE(mDialog->mProjectProperties->mModel, target);
    QCOMPARE(mDialog->mSourceModel, model);
    QCOMPARE(mDialog->mOrientationText, QString("水平"));
}

// A refused model fails the load with one error row and one box, answered with OK, and leaves the
// progress bar where it was; the orientation text is still filled in.
void TestLoadAndTrim::unsupportedModelStops()
{
    mDialog->mProjectProperties->mModel = "TRX070";
    mDialog->mProjectProperties->mModelDescription = "TRX070";
    mDialog->mProjectProperties->mOrientation = 2;
    const QByteArray file = FixtureBuilder::projectFile(*mDialog);
    // Set before the load so the check below can tell the failed load never moved it.
    mDialog->findChild<QProgressBar *>("m_progress")->setValue(10);

    ModalAnswerer answerer;
    answerer.pressButton("OK");
    QVERIFY(!load(file));
    QCOMPARE(rowsAfterStart(*mDialog), QList<MessageRow>({MessageRow("转换失败", MessageError)}));
    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(answerer.boxes().first().title, QString("转换失败"));
    QCOMPARE(answerer.boxes().first().text, QString("当前型号为：TRX070。不支持3.5寸以上型号转换，请先调整组态型号"));
    QCOMPARE(progress(*mDialog), 10);
    QCOMPARE(mDialog->mOrientationText, QString("垂直"));
}

// The recipe row appears, so the trimming rules run before the missing screens stop the load at
// progress 60.
void TestLoadAndTrim::projectWithoutScreensFails()
{
    qDeleteAll(mDialog->mScenes);
    mDialog->mScenes.clear();
    mDialog->mSysProp->mRecipes.resize(1);
    QVERIFY(!load(FixtureBuilder::projectFile(*mDialog)));
    QCOMPARE(rowsAfterStart(*mDialog), QList<MessageRow>({MappedModelRow, MessageRow("Lumetra 不支持配方，删除配方功能", MessageError)}));
    QCOMPARE(progress(*mDialog), 60);
}

void TestLoadAndTrim::macrosBeyondFiftyKeepTheStreamInStep()
{
    for (int i = 0; i < 51; ++i)
        mDialog->mMacros.append(MacroRecord(QString("code %1").arg(i), QString("m%1").arg(i)));
    // writeMacroList writes at most 50: write the 51st by hand behind them.
    QByteArray file = FixtureBuilder::projectFile(*mDialog);
    // The exact bytes writeMacroList gives for the first fifty, searched for inside the written
    // file.
    QByteArray fifty;
    {
        ProjectStream stream(&fifty, QIODevice::WriteOnly);
        mDialog->writeMacroList(stream);
    }
    // A count of 51 and every macro, spliced in where the fifty-macro block was.
    QByteArray fiftyOne;
    {
        ProjectStream stream(&fiftyOne, QIODevice::WriteOnly);
        stream << qint32(51);
        for (const MacroRecord &macro : qAsConst(mDialog->mMacros))
            stream << macro;
        stream << qint32(0);
    }
    // The header comes first, so the block must start after offset 0.
    const int at = file.indexOf(fifty);
    QVERIFY(at > 0);
    file.replace(at, fifty.size(), fiftyOne);

    mDialog->mMacroVariables.clear();
    // Set to something other than the file's value: reading Demo back proves the load stayed in
    // step past all 51 macros.
    mDialog->mProjectInfo->mProjectName = "kept";
    QVERIFY(load(file));
    QCOMPARE(rowsAfterStart(*mDialog).last(),
             MessageRow("Lumetra 宏指令编辑器最多支持50条宏指令，删除多余条数，只保留前50条", MessageWarning));
    QCOMPARE(mDialog->mMacros.size(), 50);
    // m49 last shows the first fifty are kept.
    QCOMPARE(mDialog->mMacros.last().mName, QString("m49"));
    QCOMPARE(mDialog->mProjectInfo->mProjectName, QString("Demo"));
}

// versionAfterSave: sources below 114 are saved as 114, later ones keep their own number, while
// the stored header number checked in versions is 114 in every case.
void TestLoadAndTrim::versions_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("versionAfterSave");
    QTest::newRow("101") << 101 << "V_3.0" << 114;
    QTest::newRow("110") << 110 << "V_3.0" << 114;
    QTest::newRow("113") << 113 << "V_3.0" << 114;
    QTest::newRow("114") << 114 << "V_3.1" << 114;
    QTest::newRow("115") << 115 << "V_2.1" << 115;
    QTest::newRow("116") << 116 << "V_3.0" << 116;
    QTest::newRow("118") << 118 << "V_2.1" << 118;
}

void TestLoadAndTrim::versions()
{
    QFETCH(int, version);
    QFETCH(int, versionAfterSave);
    // Enables the start-up picture and screen so the written file carries a start-up screen record
    // for versions that have one.
    mDialog->mProjectProperties->mStartupPictureEnabled = true;
    mDialog->mProjectProperties->mStartupPicture = "Picture/Demo/start.png";
    mDialog->mStartupScene = new ZelDrawScene;
    mDialog->mStartupScene->mScreenName = "start";
    mDialog->mMacros.append(MacroRecord("code", "m"));

    QVERIFY(load(FixtureBuilder::projectFile(*mDialog, version)));
    QTEST(mDialog->mVersionTag, "tag");
    QCOMPARE(mDialog->context().mVersion, version);
    QCOMPARE(mDialog->context().mSourceVersion, version);
    // A version-101 file has no start-up screen record.
    QCOMPARE(mDialog->mStartupScene != nullptr, version > 101);
    QCOMPARE(mDialog->mMacros.size(), 1);

    const QString saved = mFolder->filePath("saved.vq");
    // After the save both the version and the source version in context() follow versionAfterSave.
    QVERIFY(mDialog->saveProject(saved, 1));
    QCOMPARE(mDialog->context().mVersion, versionAfterSave);
    QCOMPARE(mDialog->context().mSourceVersion, versionAfterSave);

    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    ProjectStream stream(&file);
    QString header;
    qint32 stored = 0;
    QString shortModel;
    // The saved file opens with a header string, the stored version and the source short model,
    // TRX035 rather than the mapped BNQ035.
    stream >> header >> stored >> shortModel;
    QCOMPARE(header, QString("MorvaneStudio-V1.0.2"));
    QCOMPARE(stored, 114);
    QCOMPARE(shortModel, QString("TRX035"));
    file.close();

    // What the converter saved reads back whole, with no address-tag table.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(load(file.readAll()));
    QCOMPARE(mDialog->mMacros.size(), 1);
    QCOMPARE(mDialog->mProjectInfo->mProjectName, QString("Demo"));
    QVERIFY(mDialog->mProjectProperties->mTrailingAddressTags.isEmpty());
    QCOMPARE(mDialog->mStartupScene != nullptr, version > 101);
}

// A digital-alarm block whose count promises alarms it does not hold loads
// alike from a source that upgrades it (111) and from one that does not
// (112): the rules give their rows, and no screen name is made for an alarm
// without a text.
void TestLoadAndTrim::alarmCountBeyondItsTexts_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("texts");
    QTest::addColumn<QList<MessageRow>>("rows");
    QTest::addColumn<int>("keptCount");
    const QList<MessageRow> limitRow{{"Lumetra 数位报警最大支持32条，删除多余条数，只保留前32条", MessageWarning}};
    // The same three cases run for both source versions.
    for (const int version : {111, 112}) {
        const QString at = QStringLiteral(" at %1").arg(version);
        QTest::newRow(qPrintable("one alarm, no text" + at)) << version << 1 << 0 << QList<MessageRow>() << 1;
        QTest::newRow(qPrintable("3 alarms, 2 texts" + at)) << version << 3 << 2 << QList<MessageRow>() << 3;
        // The count is cut to 32 while the single text stays, so the text list can be shorter than
        // the count.
        QTest::newRow(qPrintable("40 alarms, 1 text" + at)) << version << 40 << 1 << limitRow << 32;
    }
}

void TestLoadAndTrim::alarmCountBeyondItsTexts()
{
    QFETCH(int, version);
    QFETCH(int, count);
    QFETCH(int, texts);
    QFETCH(QList<MessageRow>, rows);
    QFETCH(int, keptCount);
    // Read again after the load, so the checks rely on the load filling this same mSysProp object.
    DigitalAlarmSettings &alarms = mDialog->mSysProp->mDigitalAlarms;
    alarms.mCount = count;
    alarms.mAlarms.resize(texts);

    QVERIFY(load(FixtureBuilder::projectFile(*mDialog, version)));
    QCOMPARE(rowsAfterStart(*mDialog), QList<MessageRow>{MappedModelRow} + rows);
    QCOMPARE(alarms.mCount, keptCount);
    QCOMPARE(alarms.mAlarms.size(), texts);
    // Screen-name lists never outgrow the texts they are made for, and the result must still save.
    QVERIFY(alarms.mFirstScreens.size() <= texts);
    QVERIFY(alarms.mSecondScreens.size() <= texts);
    QVERIFY(mDialog->saveProject(mFolder->filePath("saved.vq"), 1));
}

void TestLoadAndTrim::screenLimitOnSave_data()
{
    QTest::addColumn<int>("screens");
    QTest::addColumn<bool>("saved");
    // 200 screens save; 201 is refused.
    QTest::newRow("200") << 200 << true;
    QTest::newRow("201") << 201 << false;
}

void TestLoadAndTrim::screenLimitOnSave()
{
    QFETCH(int, screens);
    QFETCH(bool, saved);
    while (mDialog->mScenes.size() < screens)
        FixtureBuilder::addScreen(*mDialog, 0, QString::number(mDialog->mScenes.size() + 1), "S");

    ModalAnswerer answerer;
    answerer.pressButton("OK");
    const QString path = mFolder->filePath("many.vq");
    // A refused save returns false, writes no file and shows one box with an empty title; an
    // accepted one loads back with all 200 screens.
    QCOMPARE(mDialog->saveProject(path, 1), saved);
    QCOMPARE(QFile::exists(path), saved);
    QCOMPARE(answerer.boxes().size(), saved ? 0 : 1);
    if (!saved) {
        QCOMPARE(answerer.boxes().first().title, QString());
        QCOMPARE(answerer.boxes().first().text, QString("保存工程出错"));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(load(file.readAll()));
        QCOMPARE(mDialog->mScenes.size(), 200);
    }
}

void TestLoadAndTrim::damagedFilesStopTheLoad_data()
{
    QTest::addColumn<int>("cut"); // bytes kept; -1 for a damaged screen count
    QTest::newRow("cut in the properties") << 200;
    // -2 cuts the screen block in half, -3 drops the file's last 8 bytes.
    QTest::newRow("cut in the screens") << -2;
    QTest::newRow("cut in the project information") << -3;
    QTest::newRow("huge screen count") << -1;
}

void TestLoadAndTrim::damagedFilesStopTheLoad()
{
    QFETCH(int, cut);
    QByteArray file = FixtureBuilder::projectFile(*mDialog);
    QByteArray screens;
    {
        // Rebuilds the screen block as the writer lays it out, a count of 1 and the one screen, to
        // find where it sits in the file.
        ProjectStream stream(&screens, QIODevice::WriteOnly);
        stream << qint32(1);
        saveScene(&stream, mDialog->mScenes.first());
    }
    const int screensAt = file.indexOf(screens);
    QVERIFY(screensAt > 0);
    if (cut == -1)
        file.replace(screensAt, 4, QByteArray::fromHex("7fffffff"));
    else if (cut == -2)
        file.truncate(screensAt + screens.size() / 2);
    else if (cut == -3)
        file.truncate(file.size() - 8);
    else
        file.truncate(cut);
    QVERIFY(!load(file));
}

void TestLoadAndTrim::screensAndStartupScreenOfAnEarlierLoadAreReleased()
{
    mDialog->mProjectProperties->mStartupPictureEnabled = true;
    mDialog->mProjectProperties->mStartupPicture = "Picture/Demo/start.png";
    mDialog->mStartupScene = new ZelDrawScene;
    // A version-114 file carries the start-up screen, so the first load makes one.
    QVERIFY(load(FixtureBuilder::projectFile(*mDialog, 114)));
    QPointer<ZelDrawScene> earlierScreen = mDialog->mScenes.first();
    QPointer<ZelDrawScene> earlierStartup = mDialog->mStartupScene;
    QVERIFY(earlierStartup);

    // A version-101 file has none: the second load must delete the earlier screen and start-up
    // screen, which the QPointers see as null, and leave no start-up screen.
    QVERIFY(load(FixtureBuilder::projectFile(*mDialog, 101)));
    QVERIFY(!earlierScreen);
    QVERIFY(!earlierStartup);
    QVERIFY(!mDialog->mStartupScene);
}

void TestLoadAndTrim::missingWorkFileShowsItsBox()
{
    // A missing work file shows one box titled 打开文件失败, answered with 确定, and the load returns
    // false.
    ModalAnswerer answerer;
    answerer.pressButton("确定");
    mDialog->resetMessages();
    QVERIFY(!mDialog->loadAndTrimProject(mFolder->filePath("none.vq")));
    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(answerer.boxes().first().title, QString("打开文件失败"));
    QCOMPARE(answerer.boxes().first().text, QString("请确认文件是否存在！"));
    QCOMPARE(answerer.boxes().first().pressed, QString("确定"));
}

QTEST_MAIN(TestLoadAndTrim)
#include "tst_loadandtrim.moc"
