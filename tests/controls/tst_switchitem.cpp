// The switch control: its record per kind at each side of every version gate,
// against bytes written out by hand; the function rules of the two saves of a
// conversion; damaged tables; the removal pass over switches read from bytes.

#include "support/dialogtesting.h"
#include "support/fixturebuilder.h"
#include "support/handbytes.h"
#include "support/littlebytes.h"
#include "support/recordtesting.h"
#include "support/testitems.h"

#include "app/conversionproject.h"
#include "controls/controlkinds.h"
#include "controls/input_display/mfbtnitem.h"
#include "controls/input_display/switchitem.h"
#include "project/conversioncontext.h"
#include "project/downloadfilenames.h"
#include "project/macrorecord.h"
#include "project/picturepaths.h"
#include "project/projectproperties.h"
#include "screens/zeldrawscene.h"
#include "shapes/qrectitem.h"
#include "shapes/qsimpletextitem.h"

#include <QBuffer>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// The group record of a switch without children and the permission block
// of a new control (touch and show mode 2).
// A switch of the kind with distinct values in every field of every block.
void fill(SwitchItem &item, int kind)
{
    // Every kind's block is filled, whatever the kind, and switchRecord writes only the block of
    // that kind. The other blocks must therefore stay out of the record.
    item.mSwitchKind = kind;
    item.mBitAddress.setDefault(true);
    item.mBitAction = 3;
    item.mBitOptionA = true;
    item.mBitParam = 4;
    item.mWordAddress.setDefault(true);
    item.mWordDataType = 5;
    item.mWordAction = 6;
    item.mWordValue = 1.5;
    item.mWordOption = true;
    item.mWordValue2 = 2.5;
    item.mWordValue3 = 3.5;
    item.mHasExtraAddress = true;
    item.mWordParamA = 7;
    item.mWordParamB = 8;
    item.mScreenIndex = 9;
    item.mScreenName = "画面2";
    item.mScreenParamA = 10;
    item.mScreenOptionA = true;
    item.mScreenParamB = 11;
    item.mScreenOptionB = true;
    item.mScreenParamC = 12;
    // Function 11 with param 13. functionRulesOverTwoSaves shows that 11 is written unchanged.
    item.mFunction = 11;
    item.mFunctionParam = 13;
    item.mFunctionText = "配方";
    item.mFunctionOptionB = true;
    item.mMultiParam = 14;
    item.mSameAddress = true;
    item.mDataWriteAddress.setDefault(true);
    item.mMultiDataType = 1;
    item.mStateValueCount = 2;
    item.mStateValues = {0.25, -4};
    item.mOptionA = true;
    item.mMacroName = "宏1";
    item.mExtraText = "x";
    item.mMacroName2 = "宏2";
    // Mode 1 with two states. In the monitor bytes of the record, these appear as the 2 and the 1.
    item.mMonitor.monitorMode = 1;
    item.mMonitor.stateCount = 2;
    item.mCurrentState = 1;
    item.mStateParam = 15;
    StateText caption;
    caption.text = "开";
    // Row 0 is state 0 with the caption "开"; row 1 is a default caption. One language each.
    item.mStateTexts = {{caption}, {StateText()}};
    StateLook look;
    look.lookKind = 3;
    look.alpha = 255;
    // One look of kind 3 with alpha 255. Its picture path stays null.
    item.mStateLooks = {look};
    item.mLookFlag = true;
    item.mCurrentLanguage = 0;
    item.mLanguageParam = 2;
    item.mOptionC = true;
}

// The record fill() gives at the data version, written out from the field
// table.
QByteArray switchRecord(int kind, int version, bool extraAddress = true)
{
    // The record is the control base, the kind, that kind's block, then the part every kind
    // shares.
    HandBytes bytes = newControlBase();
    bytes.i32(kind);
    switch (kind) {
    case 0:
        // For the bit block, setDefault gives the address LW0. This is followed by action 3,
        // option A, a flag fill leaves false, and param 4.
        bytes.wordAddress("LW", "0").i32(3).flag(true).flag(false).i32(4);
        break;
    case 1:
        // The word block is the address, data type 5, action 6, then the three values with option
        // A between the first two. The extra address flag comes last, and the address follows it
        // only when the flag is set.
        bytes.wordAddress("LW", "0").i32(5).i32(6).f64(1.5).flag(true).f64(2.5).f64(3.5).flag(extraAddress);
        if (extraAddress)
            bytes.defaultAddress();
        // The two word params 7 and 8 are written only above version 100, so 100 and 101 land on
        // either side of this gate.
        if (version > 100)
            bytes.i32(7).i32(8);
        break;
    case 2:
        bytes.i32(9).text("画面2").i32(10).flag(true).i32(11);
        // The second screen option and param 12 are written only above version 106.
        if (version > 106)
            bytes.flag(true).i32(12);
        break;
    case 3:
        // The function block is function 11, param 13, the text, a flag fill leaves false, then
        // option B.
        bytes.i32(11).i32(13).text("配方").flag(false).flag(true);
        break;
    case 5:
        // The multi-state block is param 14 and the same-address flag, then two addresses (one
        // untouched, one set to LW0). After those come data type 1 and the value list with its
        // count of 2.
        bytes.i32(14).flag(true).defaultAddress().wordAddress("LW", "0").i32(1).i32(2).f64(0.25).f64(-4);
        break;
    // Kinds 4 and 6 write no block at all, so the shared part follows the kind directly.
    default:
        break;
    }
    bytes.flag(true).flag(false).text("宏1").text("x").flag(false).text("宏2");
    // The monitor part is a default address, option A false, param 0, write flag false, state
    // count 2, param B 0, mode 1, then an empty value list and param C 0.
    bytes.defaultAddress().flag(false).i32(0).flag(false).i32(2).i32(0).i32(1).i32(0).i32(0);
    // The current state is 1 and the state param is 15.
    bytes.i32(1).i32(15);
    // A count of two caption rows. Row 0 holds one caption, "开", and row 1 holds one default
    // caption.
    bytes.i32(2).i32(1).rgbColor(0, 0, 0).text("").i32(0).i32(16).text("开");
    bytes.i32(1).rgbColor(0, 0, 0).text("").i32(0).i32(16).text("");
    // One look: kind 3, a null path, param 0, alpha 255, an invalid colour.
    bytes.i32(1).i32(3).null().i32(0).i32(255).invalidColor();
    // The version gates are: mLookFlag above 102, the language pair 0 and 2 above 111, and
    // mOptionC above 112.
    if (version > 102)
        bytes.flag(true);
    if (version > 111)
        bytes.i32(0).i32(2);
    if (version > 112)
        bytes.flag(true);
    return bytes.bytes();
}

// The function and parameter a record of a function switch holds.
QPair<qint32, qint32> writtenFunction(const QByteArray &record)
{
    // This skips the control base and the four-byte kind, so the next two int32 are the function
    // and its param.
    const int offset = newControlBase().bytes().size() + 4;
    ProjectStream in(record.mid(offset));
    qint32 function = 0;
    qint32 param = 0;
    in >> function >> param;
    return qMakePair(function, param);
}

// A new switch (kind 10) or multifunction button (38).
StateControl *newStateControl(int kind)
{
    // Any kind other than 10 gives a multifunction button.
    if (kind == 10)
        return new SwitchItem;
    return new MfBtnItem;
}

} // namespace

class TestSwitchItem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void recordPerKindAndVersion_data();
    void recordPerKindAndVersion();
    void wordSwitchWithoutExtraAddress();
    void oldSourceResetsTheLanguage();
    void functionRulesOverTwoSaves_data();
    void functionRulesOverTwoSaves();
    void damagedTables_data();
    void damagedTables();
    void hugeValueCountMarksCorrupt();
    void captionFollowsStateAndLanguage();
    void picturesOfLooks();
    void removalPassOverReadSwitches();
    void projectWithSwitchesLoads();
    void downloadRecordPerKind_data();
    void downloadRecordPerKind();
    void addressesPerKind();
    void captionTableAndFonts();
    void macroCheck_data();
    void macroCheck();
    void cloneCopiesChildrenAndItsBlock();
    void siemensDoubleWordTypes_data();
    void siemensDoubleWordTypes();
    void monitorOnlySetter_data();
    void monitorOnlySetter();
    void defaultLooks_data();
    void defaultLooks();
};

void TestSwitchItem::initTestCase()
{
    registerChildItemKinds();
}

void TestSwitchItem::recordPerKindAndVersion_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("version");
    // There are 7 kinds times 9 versions. The versions sit on both sides of each gate: 100/101,
    // 102/103, 106/107, 111/112 and 112/113.
    for (int kind = 0; kind <= 6; ++kind) {
        for (int version : {100, 101, 102, 103, 106, 107, 111, 112, 113}) {
            QTest::addRow("kind %d at %d", kind, version) << kind << version;
        }
    }
}

void TestSwitchItem::recordPerKindAndVersion()
{
    QFETCH(int, kind);
    QFETCH(int, version);
    ConversionContext context;
    context.mVersion = version;
    context.mSourceVersion = 113;

    SwitchItem item;
    fill(item, kind);
    const QByteArray expected = switchRecord(kind, version);
    QCOMPARE(savedRecord(item).toHex(), expected.toHex());

    SwitchItem read;
    QVERIFY(loadsInStep(read, expected));
    QCOMPARE(read.mSwitchKind, kind);
    QCOMPARE(savedRecord(read).toHex(), expected.toHex());
    // A clean save and load at any of these versions adds no conversion message.
    QVERIFY(context.messages().isEmpty());
}

void TestSwitchItem::wordSwitchWithoutExtraAddress()
{
    ConversionContext context;
    context.mVersion = 113;
    SwitchItem item;
    fill(item, SwitchItem::WordSwitch);
    // With the flag cleared, the record carries false and no address after it. The load must then
    // not read one.
    item.mHasExtraAddress = false;
    const QByteArray expected = switchRecord(SwitchItem::WordSwitch, 113, false);
    QCOMPARE(savedRecord(item).toHex(), expected.toHex());
    SwitchItem read;
    QVERIFY(loadsInStep(read, expected));
    QVERIFY(!read.mHasExtraAddress);
}

void TestSwitchItem::oldSourceResetsTheLanguage()
{
    ConversionContext context;
    context.mVersion = 114;
    // A source below 112 makes the load discard the stored language pair. The 3 written here comes
    // back as 0, and the param as 1.
    context.mSourceVersion = 111;
    SwitchItem item;
    fill(item, 0);
    item.mCurrentLanguage = 3;
    SwitchItem read;
    QVERIFY(loadsInStep(read, savedRecord(item)));
    QCOMPARE(read.mCurrentLanguage, 0);
    QCOMPARE(read.mLanguageParam, 1);
}

void TestSwitchItem::functionRulesOverTwoSaves_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("param");
    QTest::addColumn<int>("languages");
    QTest::addColumn<QPoint>("firstSave");
    QTest::addColumn<QPoint>("secondSave");
    // The first save writes the function as held, except for the 13/6 row. The second save writes
    // what the first left in the members, for example 12/5 then 10/4, 12/7 then 10/6, 15/7 then 11
    // with -1. 11/0 never changes.
    QTest::newRow("12/5") << 114 << 12 << 5 << 1 << QPoint(12, 5) << QPoint(10, 4);
    QTest::newRow("12/7") << 114 << 12 << 7 << 1 << QPoint(12, 7) << QPoint(10, 6);
    QTest::newRow("12/2") << 114 << 12 << 2 << 1 << QPoint(12, 2) << QPoint(10, 2);
    QTest::newRow("15/7") << 114 << 15 << 7 << 1 << QPoint(15, 7) << QPoint(11, -1);
    QTest::newRow("11/0") << 114 << 11 << 0 << 1 << QPoint(11, 0) << QPoint(11, 0);
    // With six languages, a language param of 6 is written as 0, while 5 stays. At version 113
    // only this clamp applies, and 12/5 is kept.
    QTest::newRow("13/6 of 6 languages") << 114 << 13 << 6 << 6 << QPoint(13, 0) << QPoint(13, 0);
    QTest::newRow("13/5 of 6 languages") << 114 << 13 << 5 << 6 << QPoint(13, 5) << QPoint(13, 5);
    QTest::newRow("13/6 of 6 languages at 113") << 113 << 13 << 6 << 6 << QPoint(13, 0) << QPoint(13, 0);
    QTest::newRow("12/5 at 113") << 113 << 12 << 5 << 1 << QPoint(12, 5) << QPoint(12, 5);
}

void TestSwitchItem::functionRulesOverTwoSaves()
{
    QFETCH(int, version);
    QFETCH(int, function);
    QFETCH(int, param);
    QFETCH(int, languages);
    QFETCH(QPoint, firstSave);
    QFETCH(QPoint, secondSave);
    ProjectProperties properties;
    // The language count that the 13 rows clamp against.
    properties.mLanguageCount = qint16(languages);
    ConversionContext context;
    context.mVersion = version;
    context.mProjectProperties = &properties;

    SwitchItem item;
    item.mSwitchKind = SwitchItem::FunctionSwitch;
    item.mFunction = function;
    item.mFunctionParam = param;
    QCOMPARE(writtenFunction(savedRecord(item)), qMakePair(firstSave.x(), firstSave.y()));
    QCOMPARE(writtenFunction(savedRecord(item)), qMakePair(secondSave.x(), secondSave.y()));
    // After both saves the members hold the second save's values, so the rewrite persists in the
    // item.
    QCOMPARE(qMakePair(item.mFunction, item.mFunctionParam), qMakePair(secondSave.x(), secondSave.y()));
    QVERIFY(context.messages().isEmpty());
}

void TestSwitchItem::damagedTables_data()
{
    QTest::addColumn<int>("storedState");
    QTest::addColumn<int>("stateCount");
    QTest::newRow("state 1 of 6") << 1 << 6;
    QTest::newRow("state 5 of 6") << 5 << 6;
    // Stored states from 1 to 5, or -1, against two looks and a single caption row. The state
    // count may even be the largest int.
    QTest::newRow("state 5 of 2^31 - 1") << 5 << std::numeric_limits<int>::max();
    QTest::newRow("state -1") << -1 << 6;
}

// Two looks and captions for one state only, whatever the states stored.
void TestSwitchItem::damagedTables()
{
    QFETCH(int, storedState);
    QFETCH(int, stateCount);
    SwitchItem item;
    item.mMonitor.stateCount = stateCount;
    item.mMonitor.monitorMode = 1;
    item.mCurrentState = storedState;
    item.mStateLooks = {StateLook(), StateLook()};
    StateText caption;
    caption.text = "开";
    item.mStateTexts = {{caption}};
    // A background and a text box are registered as mBackItem and mText, so refreshView has
    // children to update.
    auto *background = new TestShape(QRectF(0, 0, 10, 10));
    auto *text = new TestTextBox;
    item.addToGroup(background);
    item.addToGroup(text);
    item.mBackItem = background;
    item.mText = text;

    // No caption exists for the stored state, so neither language index (0 or 3) nor applyLanguage
    // touches the text. The stored state is kept as it is.
    item.refreshView(storedState, 0);
    item.refreshView(storedState, 3);
    item.applyLanguage(0);
    QCOMPARE(item.mCurrentState, storedState);
    QCOMPARE(text->mText, QString());

    // State 0 has a caption, so switching to it both stores the state and shows "开".
    item.refreshView(0, 0);
    QCOMPARE(item.mCurrentState, 0);
    QCOMPARE(text->mText, QString("开"));
}

void TestSwitchItem::hugeValueCountMarksCorrupt()
{
    ConversionContext context;
    HandBytes bytes = newControlBase();
    // This is a multi-state block whose value count is 0x7fffffff, with only one double after it.
    bytes.i32(5).i32(0).flag(false).defaultAddress().defaultAddress().i32(0).i32(0x7fffffff).f64(1);
    SwitchItem item;
    ProjectStream in(bytes.bytes());
    item.loadData(&in);
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    // The damaged count leaves no values and sets the stream status to corrupt.
    QVERIFY(item.mStateValues.isEmpty());
}

void TestSwitchItem::captionFollowsStateAndLanguage()
{
    SwitchItem item;
    StateText off;
    off.text = "关";
    off.fontSize = 20;
    off.styleBits = StyleBold | StyleUnderline;
    StateText offEnglish;
    offEnglish.text = "OFF";
    StateText on;
    on.text = "开";
    // State 0 has a Chinese and an English caption. State 1 has only the Chinese one.
    item.mStateTexts = {{off, offEnglish}, {on}};
    item.mStateLooks = {StateLook(), StateLook()};
    auto *background = new TestShape(QRectF(0, 0, 10, 10));
    auto *text = new TestTextBox;
    item.addToGroup(background);
    item.addToGroup(text);
    item.mBackItem = background;
    item.mText = text;

    // selectState applies the caption's size and style but leaves the text empty.
    item.selectState(0, 0);
    QCOMPARE(text->mText, QString(""));
    QCOMPARE(text->mFontSize, 20);
    QVERIFY(text->mBold && text->mUnderline && !text->mItalic);
    item.refreshView(0, 1);
    QCOMPARE(text->mText, QString("OFF"));
    item.refreshView(1, 0);
    QCOMPARE(text->mText, QString("开"));
    QCOMPARE(item.mCurrentState, 1);
    // mCurrentState records what refreshView showed, while currentState() reports 0 without a
    // monitor.
    QCOMPARE(item.currentState(), 0); // no monitor
    item.refreshView(1, 1); // state 1 has no English caption
    QCOMPARE(text->mText, QString("开"));
    // There is one name per state, numbered from 0.
    QCOMPARE(item.stateNames(), QStringList({"状态0", "状态1"}));
}

void TestSwitchItem::picturesOfLooks()
{
    SwitchItem item;
    StateLook bitmap;
    bitmap.lookKind = 0;
    bitmap.picturePath = "a.png";
    StateLook vector;
    vector.lookKind = 1;
    vector.picturePath = "b.sgx";
    StateLook plain;
    plain.lookKind = 3;
    plain.picturePath = "c.png";
    item.mStateLooks = {bitmap, plain, vector};
    // Looks of kind 0 and 1 give picture fields, in look order. The kind-3 look with c.png gives
    // none.
    const QVector<ControlPictures::Field> fields = item.pictureFields();
    QCOMPARE(fields.size(), 2);
    QCOMPARE(*fields[0].path, QString("a.png"));
    QCOMPARE(*fields[1].path, QString("b.sgx"));
    // Only the first field is checked for the skipExtern and restorable marks.
    QVERIFY(fields[0].skipExtern && fields[0].restorable);
}

// Switches read from bytes: the language switch goes with its row, an alarm
// operation the target keeps stays.
void TestSwitchItem::removalPassOverReadSwitches()
{
    ConversionProject project;
    project.context().mVersion = 114;
    project.context().mSourceVersion = 114;
    auto *scene = new ZelDrawScene;
    scene->mScreenNumber = "1";
    scene->mScreenName = "主画面";
    project.mScenes << scene;
    // 13/0 is the language switch. 12/5 is an alarm operation that the target keeps.
    const QVector<QPoint> functions{{13, 0}, {12, 5}};
    for (const QPoint &function : functions) {
        SwitchItem written;
        written.mSwitchKind = SwitchItem::FunctionSwitch;
        written.mFunction = function.x();
        written.mFunctionParam = function.y();
        auto *read = new SwitchItem;
        // Each switch is saved once and read back, so it comes from bytes. A single save at 114
        // still writes 12/5 unchanged.
        QVERIFY(loadsInStep(*read, savedRecord(written)));
        scene->addItem(read, 1);
    }
    project.removeUnsupportedControls();
    // Exactly one row, an error naming the language switch, for the one removed control.
    QCOMPARE(project.context().messages().size(), 1);
    QVERIFY(project.context().messages().first().first.contains("语言切换功能按钮"));
    QCOMPARE(project.context().messages().first().second, int(MessageError));
    const QList<QGraphicsItem *> left = scene->topLevelItems();
    QCOMPARE(left.size(), 1);
    // The remaining switch still holds function 12, not the 10 a second save would give.
    QCOMPARE(static_cast<SwitchItem *>(left.first())->mFunction, 12);
}

// A whole project file whose screen holds switches reads through the load and
// trim steps: the language switch goes, the others stay with their tables.
void TestSwitchItem::projectWithSwitchesLoads()
{
    QByteArray file;
    {
        ConversionProject source;
        FixtureBuilder::startProject(source);
        ZelDrawScene *scene = FixtureBuilder::addScreen(source);
        FixtureBuilder::addSwitch(*scene, SwitchItem::WordSwitch, 10, 300);
        FixtureBuilder::addSwitch(*scene, SwitchItem::FunctionSwitch, 100, 300, QString(), 13, 0);
        FixtureBuilder::addSwitch(*scene, SwitchItem::MultiStateSwitch, 200, 300);
        // The project is written as a file at version 113, with a word switch, a language function
        // switch (13, 0) and a multi-state switch.
        file = FixtureBuilder::projectFile(source, 113);
    }
    TemporaryCurrentFolder folder; // the load makes its output folder
    ConversionProject project;
    QBuffer buffer(&file);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QVERIFY(project.loadAndTrimProject(buffer));
    // The load consumed the whole file, so no record was read short.
    QVERIFY(buffer.atEnd());

    QList<SwitchItem *> switches;
    for (QGraphicsItem *item : project.mScenes.first()->topLevelItems()) {
        if (auto *control = dynamic_cast<SwitchItem *>(item))
            switches << control;
    }
    QCOMPARE(switches.size(), 2);
    for (SwitchItem *control : switches) {
        // Each remaining switch rebuilt its two caption rows, its two looks and its text item from
        // the file.
        QCOMPARE(control->mStateTexts.size(), 2);
        QCOMPARE(control->mStateLooks.size(), 2);
        QVERIFY(control->mText);
    }
    bool languageRow = false;
    for (const MessageRow &row : project.context().messages())
        languageRow = languageRow || row.first.contains("语言切换功能按钮");
    QVERIFY(languageRow);
}

// The monitor block of fill(): mode 1, two states, LB0.
QByteArray monitorBlock()
{
    // The kinds that have a monitor place this block at offset 284 of the download record.
    return LittleBytes().u8(0).u8(0).zeros(2).i32(1).i32(0).i32(0).i32(2).i32(0).compiledAddress(0, 'B', 0, 0);
}

void TestSwitchItem::downloadRecordPerKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("body"); // record bytes 160 to 343
    // The shared head takes 8 bytes, so every kind's block starts at offset 168. Each compiled
    // address takes 36 bytes.
    auto start = [](int kind) { return LittleBytes().u8(1).zeros(1).i16(kind).u8(1).u8(7).zeros(2); };

    QTest::newRow("bit") << 0
                         << LittleBytes(start(0))
                                .u8(1).u8(0).zeros(2).i32(4).i32(3).compiledAddress(0, 'W', 0, 0, 1)
                                .zeros(284 - 216).raw(monitorBlock()).bytes();
    QTest::newRow("word") << 1
                          << LittleBytes(start(1))
                                 .u8(1).u8(1).zeros(2).i32(7).i32(8).i32(6).i32(5).f64(1.5).f64(2.5).f64(3.5)
                                 .compiledAddress(0, 'W', 0, 0).compiledAddress(0, 'B', 0, 0)
                                 .zeros(344 - 284).bytes();
    QTest::newRow("screen") << 2
                            << LittleBytes(start(2))
                                   .u8(1).u8(1).raw(QByteArray::fromHex("bbadc3e632")).zeros(5)
                                   .i32(10).i32(11).i32(1).i32(12)
                                   .zeros(284 - 196).raw(monitorBlock()).bytes();
    QTest::newRow("function, language clamped") << 3
                                                << LittleBytes(start(3))
                                                       .u8(0).u8(1).raw(QByteArray::fromHex("c5e4b7bd")).zeros(6)
                                                       .i32(13).i32(0)
                                                       .zeros(344 - 188).bytes();
    QTest::newRow("monitor only") << 4 << LittleBytes(start(4)).zeros(284 - 168).raw(monitorBlock()).bytes();
    QTest::newRow("multi-state") << 5
                                 << LittleBytes(start(5))
                                        .u8(1).zeros(3).i32(2).i32(14).i32(1)
                                        .compiledAddress(0, 'B', 0, 0).compiledAddress(0, 'B', 0, 0)
                                        .zeros(284 - 256).raw(monitorBlock()).bytes();
    // An unknown kind writes only the shared head.
    QTest::newRow("unknown kind") << 6 << LittleBytes(start(6)).zeros(344 - 168).bytes();
}

void TestSwitchItem::downloadRecordPerKind()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, body);
    TemporaryCurrentFolder folder;
    QVERIFY(QDir().mkpath("compile"));
    ConversionProject project;
    // Six languages make the function's param of 6 hit the clamp shown in the function row.
    project.mProjectProperties->mLanguageCount = 6;
    auto *first = new ZelDrawScene;
    first->mScreenName = "主画面";
    // The screen named 画面2 is the second scene, so its index resolves to 1.
    auto *second = new ZelDrawScene;
    second->mScreenName = "画面2";
    project.mScenes << first << second;

    auto *item = new SwitchItem;
    fill(*item, kind);
    // Function 13 with param 6 is the case the clamp applies to.
    item->mFunction = 13;
    item->mFunctionParam = 6;
    item->mStateLooks[0].lookParam = 7;
    first->addItem(item, 1);
    item->compile(0, 0, 0);

    QFile table(DownloadFileNames::ControlPara);
    QVERIFY(table.open(QIODevice::ReadOnly));
    const QByteArray record = table.readAll();
    // The table holds one 640-byte record, and its first byte is the switch's kind id 10.
    QCOMPARE(record.size(), 640);
    QCOMPARE(int(record.at(0)), 10);
    QCOMPARE(record.mid(160, 344 - 160).toHex(), body.toHex());
    // Everything after byte 343 is zero, for every kind.
    QCOMPARE(record.mid(344), QByteArray(640 - 344, '\0'));
    QCOMPARE(item->mFunctionParam, 6); // the member keeps its value
    if (kind == SwitchItem::WordSwitch)
        QCOMPARE(item->mWordAddress.mLength, 1 + 1); // data type 5 takes two words
    if (kind == SwitchItem::ScreenSwitch)
        QCOMPARE(item->mScreenIndex, 1);
    if (kind == SwitchItem::MultiStateSwitch)
        QCOMPARE(item->mDataWriteAddress.mLength, 2);
}

void TestSwitchItem::addressesPerKind()
{
    SwitchItem bit;
    bit.mMonitor.monitorMode = 1;
    // The labels are numbered in list order. With mode 1 and an unset monitor address, the second
    // entry is a bit monitor address.
    QCOMPARE(addressLabels(bit.addressList()), QStringList({"开关--位地址0", "开关--位监视地址0"}));
    bit.mMonitor.monitorAddress.setDefault(true);
    // Once the monitor address is set, the same slot is labelled as a word monitor address.
    QCOMPARE(addressLabels(bit.addressList()), QStringList({"开关--位地址0", "开关--字监视地址1"}));

    SwitchItem multi;
    multi.mSwitchKind = SwitchItem::MultiStateSwitch;
    multi.mMonitor.monitorMode = 2;
    multi.mSameAddress = true;
    multi.mDataMonitorAddress.setDefault(true);
    // Building the list with the same-address flag set resets monitorMode to 0 and copies the data
    // monitor address into the write address.
    QCOMPARE(addressLabels(multi.addressList()), QStringList({"多态开关--数据监视地址0", "多态开关--数据写入地址1"}));
    QCOMPARE(multi.mMonitor.monitorMode, 0);
    QVERIFY(multi.mDataWriteAddress == multi.mDataMonitorAddress);

    AddressRecord other;
    other.mAddressText = "LB7";
    AddressRecord written;
    written.mAddressText = "LB8";
    multi.mSameAddress = false;
    // With the flag cleared, the first address goes to the data monitor and the second to the data
    // write address.
    multi.setDataAddresses({other, written});
    QCOMPARE(multi.dataAddresses().size(), 2);
    QCOMPARE(multi.mDataMonitorAddress.mAddressText, QString("LB7"));
    QCOMPARE(multi.mDataWriteAddress.mAddressText, QString("LB8"));

    // When the monitor watches the write address, one address sets both the bit address and the
    // monitor address. An empty list changes neither.
    bit.mMonitor.monitorsWriteAddress = true;
    bit.setDataAddresses({other});
    QCOMPARE(bit.mBitAddress.mAddressText, QString("LB7"));
    QCOMPARE(bit.mMonitor.monitorAddress.mAddressText, QString("LB7"));
    bit.setDataAddresses({});
    QCOMPARE(bit.mBitAddress.mAddressText, QString("LB7"));

    SwitchItem screen;
    screen.mSwitchKind = SwitchItem::ScreenSwitch;
    // A screen switch has no data addresses.
    QVERIFY(screen.dataAddresses().isEmpty());
}

void TestSwitchItem::captionTableAndFonts()
{
    ProjectProperties properties;
    properties.mLanguageCount = 2;
    ConversionContext context;
    context.mProjectProperties = &properties;
    SwitchItem item;
    StateText off;
    off.text = "关";
    off.fontFamily = "宋体";
    StateText on;
    on.fontFamily = "黑体"; // no text: not a used font
    item.mStateTexts = {{off}, {on}};

    const LanguageTexts table = item.textTable();
    QCOMPARE(table.ownerName, QString("开关"));
    // Rows run per language and then per state: two languages times two states gives four rows.
    QCOMPARE(table.labels, QVector<QString>({"状态:0", "状态:1", "状态:0", "状态:1"}));
    QCOMPARE(table.languageIndexes, QVector<int>({0, 0, 1, 1}));
    QCOMPARE(table.fieldIndexes, QVector<int>({0, 1, 0, 1}));
    // Entries that do not exist read as empty, so only state 0 in language 0 has text.
    QCOMPARE(table.texts, QVector<QString>({"关", "", "", ""}));
    // Only fonts of captions that have text count as used.
    QCOMPARE(item.usedFonts(), QStringList({"宋体"}));

    // This writes state 1 in language 1, growing that row.
    item.setTableText(1, 1, "ON");
    item.setTableText(2, 0, "x");  // no third language
    item.setTableText(0, 2, "x");  // no third state
    item.setTableText(-1, 0, "x");
    QCOMPARE(item.mStateTexts[1][1].text, QString("ON"));
    // Row 0 ends with one entry per project language; the out-of-range calls add nothing.
    QCOMPARE(item.mStateTexts[0].size(), 2);
}

void TestSwitchItem::macroCheck_data()
{
    QTest::addColumn<bool>("useMacro");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("compiled");
    QTest::addColumn<int>("result");
    // Columns are use flag, macro name, whether 宏1 is compiled, and the result. No macro in use
    // gives 1 regardless of the name; 0 means not compiled; -1 means not found.
    QTest::newRow("no macro used") << false << "缺" << false << 1;
    QTest::newRow("compiled") << true << "宏1" << true << 1;
    QTest::newRow("not compiled") << true << "宏1" << false << 0;
    QTest::newRow("missing") << true << "缺" << true << -1;
}

void TestSwitchItem::macroCheck()
{
    QFETCH(bool, useMacro);
    QFETCH(QString, name);
    QFETCH(bool, compiled);
    QFETCH(int, result);
    QVector<MacroRecord> macros(1);
    macros[0].mName = "宏1";
    macros[0].setCompiled(compiled);
    ConversionContext context;
    context.mMacros = &macros;
    SwitchItem item;
    item.mUseMacro = useMacro;
    item.mMacroName = name;
    QString reported;
    QCOMPARE(item.checkMacro(reported), result);
    // The name is reported back in every case.
    QCOMPARE(reported, name);
}

void TestSwitchItem::cloneCopiesChildrenAndItsBlock()
{
    ConversionContext context; // version 114
    ZelDrawScene scene;
    // addSwitch gives the source a text child, and the clone must copy that child.
    SwitchItem *source = FixtureBuilder::addSwitch(scene, SwitchItem::WordSwitch, 10, 20);
    fill(*source, SwitchItem::WordSwitch);
    source->mPermissions.touchEnabled = true;
    source->mCurrentLanguage = 1;
    source->mItemId = 33;

    std::unique_ptr<SwitchItem> copy(static_cast<SwitchItem *>(source->clone()));
    QVERIFY(copy);
    QCOMPARE(copy->childItems().size(), 1);
    QVERIFY(copy->mText && copy->mText->parentItem() == copy.get());
    // The copied text child must not be selectable on its own.
    QVERIFY(!copy->mText->flags().testFlag(QGraphicsItem::ItemIsSelectable));
    QCOMPARE(copy->mWordValue3, 3.5);
    QVERIFY(copy->mHasExtraAddress);
    // Only the kind's own block is copied. The bit block and screen name are left at their
    // defaults, as are the permissions and the state param.
    QCOMPARE(copy->mBitAction, 0); // other blocks keep their defaults
    QCOMPARE(copy->mScreenName, QString());
    QVERIFY(!copy->mPermissions.touchEnabled);
    QCOMPARE(copy->mStateParam, 0);
    QCOMPARE(copy->mStateTexts.size(), 2);
    // State, language, option C and item id are carried over.
    QCOMPARE(copy->mCurrentState, 1);
    QCOMPARE(copy->mCurrentLanguage, 1);
    QCOMPARE(copy->mLanguageParam, 2);
    QVERIFY(copy->mOptionC);
    QCOMPARE(copy->mItemId, 33);
}

void TestSwitchItem::siemensDoubleWordTypes_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("registerName");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("result");
    // Ports count from 1, and port 2 is mPorts[1], where S7 is listed. Only a VD register on an
    // S7-200 device changes the type: 0 becomes 1 and 4 becomes 5, while 1 stays 1. Every other
    // case returns the type unchanged.
    QTest::newRow("VD code 0") << 2 << "S7" << "VD" << 0 << 1;
    QTest::newRow("VD code 4") << 2 << "S7" << "VD" << 4 << 5;
    QTest::newRow("VD code 1") << 2 << "S7" << "VD" << 1 << 1;
    QTest::newRow("VW code 0") << 2 << "S7" << "VW" << 0 << 0;
    QTest::newRow("other port") << 1 << "S7" << "VD" << 0 << 0;
    QTest::newRow("port 0") << 0 << "S7" << "VD" << 2 << 2;
    QTest::newRow("port 3 of 2") << 3 << "S7" << "VD" << 2 << 2;
    QTest::newRow("not Siemens") << 2 << "M" << "VD" << 2 << 2;
}

void TestSwitchItem::siemensDoubleWordTypes()
{
    QFETCH(int, port);
    QFETCH(QString, device);
    QFETCH(QString, registerName);
    QFETCH(int, type);
    QFETCH(int, result);
    ProjectProperties properties;
    properties.mPorts.resize(2);
    DeviceRecord s7;
    s7.mName = "S7";
    s7.mProtocol = "Siemens_S7_200";
    DeviceRecord other;
    other.mName = "M";
    other.mProtocol = "Modbus_RTU";
    // The Siemens device is second in the list, so the lookup goes by name, not position.
    properties.mPorts[1].mDevices = {other, s7};
    ConversionContext context;
    context.mProjectProperties = &properties;
    QCOMPARE(SwitchItem::wordDataTypeFor(port, device, registerName, type), result);
}

void TestSwitchItem::monitorOnlySetter_data()
{
    QTest::addColumn<int>("kind");
    for (int kind : {0, 1, 2, 3, 4, 5})
        QTest::addRow("from kind %d", kind) << kind;
}

// The kind-4 setter leaves a switch that carries no block and whose one
// address is its monitor address.
void TestSwitchItem::monitorOnlySetter()
{
    QFETCH(int, kind);
    ConversionContext context;
    context.mVersion = 113;
    SwitchItem item;
    fill(item, kind);
    // From any kind, the setter leaves kind 4. The record then equals the hand-written kind-4 one,
    // so no block of the old kind is written.
    item.setMonitorOnlyKind();
    QCOMPARE(item.mSwitchKind, 4);
    QCOMPARE(savedRecord(item).toHex(), switchRecord(4, 113).toHex());

    AddressRecord monitored;
    monitored.mAddressText = "LW9";
    // The one data address goes to the monitor.
    item.setDataAddresses({monitored});
    const QList<AddressRecord> addresses = item.dataAddresses();
    QCOMPARE(addresses.size(), 1);
    QCOMPARE(addresses.first().mAddressText, QString("LW9"));
    QCOMPARE(item.mMonitor.monitorAddress.mAddressText, QString("LW9"));
    QCOMPARE(item.mBitAddress.mAddressText, QString("LW0")); // the bit block is not written to
}

void TestSwitchItem::defaultLooks_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("caption");
    // The switch uses the off picture with caption "OFF". The multifunction button uses the on
    // picture with no caption.
    QTest::newRow("switch") << 10 << PicturePaths::SwitchOffPicture << "OFF";
    QTest::newRow("multifunction button") << 38 << PicturePaths::SwitchOnPicture << "";
}

// No built-in picture file exists here: the look still has its frame, its
// picture item and its caption, and nothing is scaled to infinity; the look
// survives the control's record.
void TestSwitchItem::defaultLooks()
{
    QFETCH(int, kind);
    QFETCH(QString, picture);
    QFETCH(QString, caption);
    ConversionContext context;
    std::unique_ptr<StateControl> control(newStateControl(kind));
    if (kind == 10)
        static_cast<SwitchItem *>(control.get())->buildDefaultLook();
    else
        static_cast<MfBtnItem *>(control.get())->buildDefaultLook();

    const QList<QGraphicsItem *> children = control->childItems();
    // The children are, in order: frame, picture, caption.
    QCOMPARE(children.size(), 3);
    auto *frame = dynamic_cast<QRectItem *>(children.at(0));
    QVERIFY(frame);
    QCOMPARE(frame->name(), QString("mFramRect"));
    QCOMPARE(frame->rect(), QRectF(0, 0, 100, 100));
    QCOMPARE(frame->backColor(), QColor(192, 192, 192, 0));
    QCOMPARE(frame->lineType(), 0);
    QCOMPARE(children.at(1)->type(), int(VectorPictureType));
    auto *text = dynamic_cast<QSimpleTextItem *>(children.at(2));
    QVERIFY(text);
    QCOMPARE(text->name(), QString("mText"));
    QCOMPARE(text->text(), caption);
    QCOMPARE(text->rect(), QRectF(0, 0, 100, 100));
    QVERIFY(!text->frameVisible());
    // The control's own pointers refer to these same three children.
    QCOMPARE(control->mFramRect, frame);
    QCOMPARE(control->mBackItem, children.at(1));
    QCOMPARE(control->mText, children.at(2));
    QCOMPARE(control->backgroundItem(), children.at(1));
    QCOMPARE(control->svgPath(), picture);
    for (QGraphicsItem *child : children)
        QVERIFY(!child->flags().testFlag(QGraphicsItem::ItemIsSelectable));

    const QTransform scale = children.at(1)->transform();
    QVERIFY(std::isfinite(scale.m11()) && std::isfinite(scale.m22()));
    const QRectF shown = control->sceneBoundingRect();
    // A picture that fails to load must not turn the control's scene bounds into infinities.
    QVERIFY(std::isfinite(shown.width()) && std::isfinite(shown.height()));

    std::unique_ptr<StateControl> read(newStateControl(kind));
    // The read control rebuilds the frame, picture and caption from its record alone.
    QVERIFY(loadsInStep(*read, savedRecord(*control)));
    QCOMPARE(read->childItems().size(), 3);
    QVERIFY(read->mBackItem && read->mBackItem->type() == VectorPictureType);
    QCOMPARE(read->svgPath(), picture);
    QCOMPARE(static_cast<QSimpleTextItem *>(read->mText)->text(), caption);
}

QTEST_MAIN(TestSwitchItem)
#include "tst_switchitem.moc"
