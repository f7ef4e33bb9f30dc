// The history data display: its record at the versions that add fields,
// against bytes written out by hand; old records given captions per project
// language; the captions a group refresh shows; its text table; and its
// download record.

#include "support/dialogtesting.h"
#include "support/handbytes.h"
#include "support/littlebytes.h"
#include "support/recordtesting.h"
#include "support/testitems.h"

#include "controls/alarm_trend/qhistorydatashowattr.h"
#include "project/collectgroup.h"
#include "project/conversioncontext.h"
#include "project/downloadfilenames.h"
#include "project/projectproperties.h"
#include "project/sysprop.h"

#include <QtTest>

#include <memory>

namespace {

// A conversion at one data version, with a project of its own.
struct Project {
    // Tests the history data display (QHistoryDataShowAttr): its saved record at data versions on
    // either side of the thresholds 105 and 111, compared with HandBytes sequences from
    // historyRecord, and the caption entries the reader builds for older records from the
    // project's language names and its first collection group. Project sets up the conversion
    // context that most tests create, with properties and system settings it owns. Other tests
    // check that oversized or negative counts make the reader report corrupt data, how a group
    // refresh and applyLanguage write captions into TestTextBox children, the per-language text
    // table and its setter, and the 640-byte compiled download record, whose column boundaries
    // come from shapes named VLine.
    explicit Project(int version, int languageCount = 6, int languageNames = 1)
    {
        context.mVersion = version;
        context.mSourceVersion = version;
        properties.mLanguageCount = qint16(languageCount);
        // The list holds languageNames copies of the same name. The reader of an old record makes
        // one caption entry per name, not per mLanguageCount, as oldRecordGetsCaptionsPerLanguage
        // checks with a count of 6 and 2 names.
        properties.mLanguages.fill(QStringLiteral("中文"), languageNames);
        // The context points at this object's own members, so a Project must stay alive while the
        // control under test runs.
        context.mProjectProperties = &properties;
        context.mSysProp = &system;
    }
    // A first data-collection group with these channel names.
    void collect(const QStringList &names)
    {
        CollectGroup group;
        for (const QString &name : names) {
            CollectChannel channel;
            channel.mName = name;
            group.mChannels.append(channel);
        }
        // Replaces any existing groups with this one; old records and entries added by a refresh
        // take their channel names from it.
        system.mDataCollection = {group};
    }

    ProjectProperties properties;
    sysProp system;
    ConversionContext context;
};

HistoryDataChannels channelsNamed(const QStringList &names)
{
    HistoryDataChannels channels;
    for (const QString &name : names) {
        HistoryDataChannel channel;
        channel.name = name;
        channels.channels.append(channel);
    }
    return channels;
}

HistoryDataTitles titles(const QString &date, const QString &time, int size)
{
    HistoryDataTitles entry;
    entry.dateTitle = date;
    entry.timeTitle = time;
    entry.fontSize = qint16(size);
    return entry;
}

// The time and date column flags and mFlagA, in record order. Between both
// sets every two of them differ somewhere, so a reader or writer that swaps
// any two fails.
struct ColumnFlags {
    bool timeColumn;
    bool dateColumn;
    bool flagA;
};
const ColumnFlags TimeShown = {true, false, true};
const ColumnFlags DateShown = {false, true, true};

// Gives every field a value of its own, with two caption entries: language 0 has channels a, b and
// c, and language 1 has none.
void fill(QHistoryDataShowAttr &display, const ColumnFlags &flags = TimeShown)
{
    display.mColor1 = QColor(1, 1, 1);
    display.mNumber1 = 7;
    display.mRowCount = 5;
    display.mColor4 = QColor(0, 0, 255);
    display.mTimeColumn = flags.timeColumn;
    display.mDateColumn = flags.dateColumn;
    display.mColor5 = QColor(2, 2, 2);
    display.mColor6 = QColor(3, 3, 3);
    display.mFlagA = flags.flagA;
    display.mText = "x";
    display.mChannelShown = {true, false, true};
    display.mFlagB = true;
    display.mColor3 = QColor(4, 4, 4);
    display.mCurrentLanguage = 1;
    display.mOption = 2;
    display.mColumnTitles = {titles("日期", "时间", 16), titles("D", "T", 12)};
    display.mChannelTitles = {channelsNamed({"a", "b", "c"}), HistoryDataChannels()};
}

// The record of fill() after a control part of its own.
QByteArray historyRecord(int version, const QByteArray &controlPart = newControlBase(),
                         const ColumnFlags &flags = TimeShown)
{
    HandBytes bytes;
    bytes.raw(controlPart);
    // fill leaves mColor2 unset, so it appears as an invalid color after mColor1; then come
    // mNumber1 7, mRowCount 5 and mColor4.
    bytes.rgbColor(1, 1, 1).invalidColor().i16(7).i16(5).rgbColor(0, 0, 255);
    bytes.flag(flags.timeColumn).flag(flags.dateColumn);
    bytes.rgbColor(2, 2, 2).rgbColor(3, 3, 3).flag(flags.flagA).text("x");
    // Flag count 3 and the three mChannelShown values; a version 105 record ends here.
    bytes.i32(3).flag(true).flag(false).flag(true);
    // Versions above 105 add mFlagB, a false flag and mColor3.
    if (version > 105)
        bytes.flag(true).flag(false).rgbColor(4, 4, 4);
    // Versions above 111 add mCurrentLanguage 1 and mOption 2, then two title entries (date title,
    // time title and font size each), then two channel lists: a, b, c and an empty one.
    if (version > 111) {
        bytes.i32(1).i32(2);
        bytes.i32(2).text("日期").text("时间").i16(16).text("D").text("T").i16(12);
        bytes.i32(2).i32(3).text("a").text("b").text("c").i32(0);
    }
    return bytes.bytes();
}

// A caption child whose record is its own id.
void registerCaptionKind()
{
    ChildItemRegistry::ShapeKind caption;
    caption.create = [] { return static_cast<QGraphicsItem *>(new TestTextBox); };
    // The read and write hooks move only a 32-bit id, so in a hand record a caption child is its
    // kind id followed by one number.
    caption.read = [](QDataStream *in, QGraphicsItem *item) {
        qint32 id = 0;
        *in >> id;
        static_cast<TestTextBox *>(item)->mItemId = id;
    };
    caption.write = [](QDataStream *out, QGraphicsItem *item) {
        *out << qint32(static_cast<TestTextBox *>(item)->mItemId);
    };
    ChildItemRegistry::instance().registerShape(TextShapeType, caption);
}

// The control part of a control with that many caption children.
QByteArray controlPartWithCaptions(int captions)
{
    HandBytes bytes;
    // Child count, then each caption as TextShapeType followed by its index.
    bytes.i32(captions);
    for (int i = 0; i < captions; ++i)
        bytes.i32(TextShapeType).i32(i);
    bytes.i32(0).text("").i32(0);
    // The rest of newControlBase follows from byte 16 on, so this child list and tail take the
    // place of its first 16 bytes.
    return bytes.raw(newControlBase().bytes().mid(16)).bytes();
}

QList<TestTextBox *> captions(QGraphicsItem *control)
{
    QList<TestTextBox *> boxes;
    // Keeps only TestTextBox children, in child order.
    for (QGraphicsItem *child : control->childItems()) {
        if (auto *box = dynamic_cast<TestTextBox *>(child))
            boxes << box;
    }
    return boxes;
}

QStringList captionTexts(QGraphicsItem *control)
{
    QStringList texts;
    for (TestTextBox *box : captions(control))
        texts << box->mText;
    return texts;
}

QStringList numbered(const QString &prefix, int count)
{
    QStringList names;
    // numbered("c", 3) gives c0, c1 and c2.
    for (int i = 0; i < count; ++i)
        names << prefix + QString::number(i);
    return names;
}

QGraphicsItem *separator(double left)
{
    auto *line = new TestShape(QRectF(left, 30, 1, 20));
    line->setData(ItemNameKey, QStringLiteral("VLine"));
    return line;
}

// The display's download record as the control table holds it.
QByteArray compiled(QHistoryDataShowAttr &display)
{
    // The compile writes into a compile folder under a temporary current folder; an empty result
    // on any failure makes the caller's size check fail.
    TemporaryCurrentFolder folder;
    if (!QDir().mkpath("compile"))
        return QByteArray();
    // One compile adds one record, so the table holds only this display's 640 bytes.
    display.compile(0, 0, 0);
    QFile table(DownloadFileNames::ControlPara);
    return table.open(QIODevice::ReadOnly) ? table.readAll() : QByteArray();
}

} // namespace

class TestHistoryData : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void recordAtVersion_data();
    void recordAtVersion();
    void oldRecordGetsCaptionsPerLanguage_data();
    void oldRecordGetsCaptionsPerLanguage();
    void damagedRecordsAreCorrupt_data();
    void damagedRecordsAreCorrupt();
    void groupRefreshShowsCaptions_data();
    void groupRefreshShowsCaptions();
    void captionsOfShownChannels_data();
    void captionsOfShownChannels();
    void captionsOfOldSourcesStay();
    void textTable();
    void setTableText_data();
    void setTableText();
    void downloadRecord_data();
    void downloadRecord();
};

void TestHistoryData::initTestCase()
{
    registerTestKinds();
    ChildItemRegistry::instance().registerGroupClass<QHistoryDataShowAttr>(GroupChildClass::HistoryDataDisplay);
    registerCaptionKind();
}

void TestHistoryData::recordAtVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("dateShown");
    // Each threshold is tested on both sides: 105 and 106, 111 and 112.
    for (int version : {105, 106, 111, 112})
        QTest::newRow(qPrintable(QString::number(version))) << version << false;
    QTest::newRow("112, date shown") << 112 << true;
}

void TestHistoryData::recordAtVersion()
{
    QFETCH(int, version);
    QFETCH(bool, dateShown);
    const ColumnFlags flags = dateShown ? DateShown : TimeShown;
    const QByteArray record = historyRecord(version, newControlBase(), flags);
    // No language names: a version 105 or 111 record then gets no caption entries, so
    // mColumnTitles stays empty below 112.
    Project project(version, 6, 0);
    QHistoryDataShowAttr display;
    fill(display, flags);
    QCOMPARE(savedRecord(display).toHex(), record.toHex());

    QHistoryDataShowAttr read;
    QVERIFY(loadsInStep(read, record));
    QCOMPARE(read.mTimeColumn, flags.timeColumn);
    QCOMPARE(read.mDateColumn, flags.dateColumn);
    QCOMPARE(read.mFlagA, flags.flagA);
    QCOMPARE(read.mChannelShown, QVector<bool>({true, false, true}));
    // mColor3 exists only from version 106; older records leave it invalid, and records before 112
    // leave the language at 0.
    QCOMPARE(read.mColor3.isValid(), version > 105);
    QCOMPARE(read.mCurrentLanguage, version > 111 ? 1 : 0);
    QCOMPARE(read.mColumnTitles.size(), version > 111 ? 2 : 0);
    // Saving the read display at the same version gives back the hand bytes, so fields that old
    // records lack are not written either.
    QCOMPARE(savedRecord(read).toHex(), record.toHex());
    if (version > 111) {
        QCOMPARE(read.mColumnTitles.at(1).timeTitle, QString("T"));
        // Records carry no font family, so at 112 it stays empty, unlike the 宋体 that the
        // old-record path fills in.
        QCOMPARE(read.mColumnTitles.at(1).fontFamily, QString(""));
        QCOMPARE(read.mChannelTitles.at(0).channels.at(2).name, QString("c"));
    }
}

void TestHistoryData::oldRecordGetsCaptionsPerLanguage_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("collected"); // one name "-": no group
    QTest::addColumn<int>("languages"); // names in the project's language list
    QTest::addColumn<int>("entries");
    QTest::newRow("111, no group") << 111 << QStringList("-") << 2 << 2;
    QTest::newRow("111, three channels") << 111 << QStringList({"温度", "压力", "流量"}) << 2 << 2;
    QTest::newRow("105, three channels") << 105 << QStringList({"温度", "压力", "流量"}) << 2 << 2;
    // 1000 names are cut to ProjectProperties::MaxLanguages entries.
    QTest::newRow("more names than the language limit")
        << 111 << QStringList({"温度"}) << 1000 << ProjectProperties::MaxLanguages;
}

void TestHistoryData::oldRecordGetsCaptionsPerLanguage()
{
    QFETCH(int, version);
    QFETCH(QStringList, collected);
    QFETCH(int, languages);
    QFETCH(int, entries);
    // The language count stays 6 while the names vary, so the number of entries follows the names:
    // 2 in the first three rows.
    Project project(version, 6, languages);
    if (collected != QStringList("-"))
        project.collect(collected);

    QHistoryDataShowAttr read;
    QVERIFY(loadsInStep(read, historyRecord(version)));
    // Old records carry neither field; the reader sets language 0 and option 1.
    QCOMPARE(read.mCurrentLanguage, 0);
    QCOMPARE(read.mOption, 1);
    QCOMPARE(read.mColumnTitles.size(), entries);
    QCOMPARE(read.mChannelTitles.size(), entries);
    // Each entry gets font size 16 in 宋体, time title 时间, date title 日期, an empty number title, and
    // the channel names of the first collection group, or no channels when there is no group.
    for (int i = 0; i < entries; ++i) {
        const HistoryDataTitles &entry = read.mColumnTitles.at(i);
        QCOMPARE(entry.fontSize, qint16(16));
        QCOMPARE(entry.fontFamily, QString("宋体"));
        QCOMPARE(entry.timeTitle, QString("时间"));
        QCOMPARE(entry.dateTitle, QString("日期"));
        QCOMPARE(entry.numberTitle, QString(""));
        QStringList names;
        for (const HistoryDataChannel &channel : read.mChannelTitles.at(i).channels)
            names << channel.name;
        QCOMPARE(names, collected == QStringList("-") ? QStringList() : collected);
    }
    // usedFonts lists the family once per entry.
    QCOMPARE(read.usedFonts(), QVector<QString>(entries, "宋体").toList());
}

void TestHistoryData::damagedRecordsAreCorrupt_data()
{
    QTest::addColumn<QByteArray>("record");
    const QByteArray good = historyRecord(112);
    // A record of version 105 ends with the flags.
    const int flagCount = historyRecord(105).size() - HandBytes().i32(3).flag(true).flag(false).flag(true).bytes().size();
    QByteArray hugeFlags = good;
    // flagCount is the 105 record's size less its flag count and three flags, which gives the
    // count's offset; it is the same in the 112 record.
    hugeFlags.replace(flagCount, 4, HandBytes().i32(0x7fffffff).bytes());
    QTest::newRow("flag count") << hugeFlags;
    QByteArray negativeFlags = good;
    negativeFlags.replace(flagCount, 4, HandBytes().i32(-1).bytes());
    QTest::newRow("negative flag count") << negativeFlags;
    QByteArray hugeTitles = good;
    // Offset of the title count: the record size minus everything from that count to the end.
    const int titleCount = good.size() - HandBytes().i32(2).text("日期").text("时间").i16(16).text("D").text("T")
                                             .i16(12).i32(2).i32(3).text("a").text("b").text("c").i32(0).bytes().size();
    hugeTitles.replace(titleCount, 4, HandBytes().i32(0x10000000).bytes());
    QTest::newRow("title count") << hugeTitles;
    QByteArray hugeChannels = good;
    // This offset is the first channel list's name count, 3, which comes after the list count 2.
    hugeChannels.replace(good.size() - HandBytes().i32(3).text("a").text("b").text("c").i32(0).bytes().size(), 4,
                         HandBytes().i32(0x7fffffff).bytes());
    QTest::newRow("channel count") << hugeChannels;
}

void TestHistoryData::damagedRecordsAreCorrupt()
{
    QFETCH(QByteArray, record);
    Project project(112);
    QHistoryDataShowAttr read;
    ProjectStream in(record);
    read.loadData(&in);
    // Each damaged count must leave the stream marked ReadCorruptData.
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
}

// The display stored as 27 inside a group, with two caption children: the
// group refresh shows language 0 with the project's language count.
void TestHistoryData::groupRefreshShowsCaptions_data()
{
    QTest::addColumn<int>("languageCount");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("titleEntries");
    QTest::newRow("no languages") << 0 << QStringList({"", ""}) << 0;
    QTest::newRow("negative count") << -1 << QStringList({"", ""}) << 0;
    // Stored entries are two; the refresh resizes them to the project's language count, 3 here,
    // while counts 0 and -1 leave none and 32767 is cut to MaxLanguages.
    QTest::newRow("two languages") << 2 << QStringList({"时间", "a"}) << 2;
    QTest::newRow("three languages") << 3 << QStringList({"时间", "a"}) << 3;
    QTest::newRow("language count 32767") << 32767 << QStringList({"时间", "a"}) << ProjectProperties::MaxLanguages;
}

void TestHistoryData::groupRefreshShowsCaptions()
{
    QFETCH(int, languageCount);
    QFETCH(QStringList, shown);
    QFETCH(int, titleEntries);
    Project project(114, languageCount);
    project.collect({"p", "q"});
    // A one-child group holding the display under 27, with two caption children in its control
    // part.
    const QByteArray stored = HandBytes()
                                  .i32(1)
                                  .i32(27).raw(historyRecord(114, controlPartWithCaptions(2)))
                                  .i32(0).text("").i32(5);
    QItemGroup group;
    QVERIFY(readInStep(group, stored, [](QDataStream *in, QItemGroup *g) { g->loadData(in); }));
    auto *display = dynamic_cast<QHistoryDataShowAttr *>(group.childItems().value(0));
    QVERIFY(display);
    // Read under 27, the display reports kind id 32.
    QCOMPARE(display->kindId(), 32);
    // Caption children hold only ids, so their texts stay empty until the refresh.
    QCOMPARE(captionTexts(display), QStringList({"", ""}));

    group.refreshView(group.currentState(), group.currentLanguage());
    QCOMPARE(display->mCurrentLanguage, 0);
    // With entries present, the two captions show the time title 时间, since TimeShown sets the time
    // column, and a, the first shown channel.
    QCOMPARE(captionTexts(display), shown);
    QCOMPARE(display->mColumnTitles.size(), titleEntries);
    QCOMPARE(display->mChannelTitles.size(), titleEntries);
    if (titleEntries > 0) {
        QCOMPARE(captions(display).first()->mFamily, QString("宋体"));
        QCOMPARE(captions(display).first()->mFontSize, 16);
    }
    // The third entry is added by the refresh and takes the two channels p and q of the collection
    // group.
    if (titleEntries > 2)
        QCOMPARE(display->mChannelTitles.at(2).channels.size(), 2);
}

void TestHistoryData::captionsOfShownChannels_data()
{
    QTest::addColumn<bool>("time");
    QTest::addColumn<bool>("date");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QVector<bool>>("flags");
    QTest::addColumn<QStringList>("expected");

    // Captions come time title first, date title second, then the names of shown channels; c1 is
    // skipped because its flag is false.
    QTest::newRow("middle channel hidden") << true << true << 3 << QVector<bool>({true, false, true})
                                           << QStringList({"T", "D", "c0", "c2"});
    // Channels past the end of mChannelShown count as hidden, so only c0 shows.
    QTest::newRow("fewer flags than channels") << false << true << 3 << QVector<bool>({true})
                                               << QStringList({"D", "c0"});
    // At most 32 channel names are written, followed by ...; with the time and date titles that
    // fills 35 captions.
    QTest::newRow("40 shown") << true << true << 40 << QVector<bool>(40, true)
                              << (QStringList({"T", "D"}) + numbered("c", 32) + QStringList("..."));
}

void TestHistoryData::captionsOfShownChannels()
{
    QFETCH(bool, time);
    QFETCH(bool, date);
    QFETCH(int, channels);
    QFETCH(QVector<bool>, flags);
    QFETCH(QStringList, expected);
    Project project(114, 1);
    QHistoryDataShowAttr display;
    display.mTimeColumn = time;
    display.mDateColumn = date;
    display.mChannelShown = flags;
    display.mColumnTitles = {titles("D", "T", 20)};
    display.mChannelTitles = {channelsNamed(numbered("c", channels))};
    // Forty boxes preset to kept: those past the captions that applyLanguage writes must keep that
    // text.
    for (int i = 0; i < 40; ++i) {
        auto *box = new TestTextBox;
        box->mText = "kept";
        display.addToGroup(box);
    }
    display.applyLanguage(0);
    const QStringList texts = captionTexts(&display);
    QCOMPARE(texts.mid(0, expected.size()), expected);
    QCOMPARE(texts.mid(expected.size()), QStringList(QVector<QString>(40 - expected.size(), "kept").toList()));
    // The first caption takes the entry's font size, 20.
    QCOMPARE(captions(&display).first()->mFontSize, 20);
}

// Sources of data version 110 or older keep the captions they stored.
void TestHistoryData::captionsOfOldSourcesStay()
{
    Project project(110, 1);
    QHistoryDataShowAttr display;
    display.mTimeColumn = true;
    display.mCurrentLanguage = 3;
    display.mColumnTitles = {titles("D", "T", 20), titles("D", "T", 20)};
    auto *box = new TestTextBox;
    display.addToGroup(box);
    display.refreshView(-1, -1);
    QCOMPARE(display.mCurrentLanguage, 3);
    QCOMPARE(display.mColumnTitles.size(), 2);
    QCOMPARE(box->mText, QString());
}

void TestHistoryData::textTable()
{
    QHistoryDataShowAttr display;
    // Three title entries but only two channel lists, so the third language has no channels.
    display.mColumnTitles = {titles("D0", "T0", 16), titles("D1", "T1", 16), titles("D2", "T2", 16)};
    display.mColumnTitles[0].numberTitle = "N0";
    // The third language has no channel list.
    display.mChannelTitles = {channelsNamed({"a", "b"}), channelsNamed({"x"})};
    const LanguageTexts table = display.textTable();
    QCOMPARE(table.ownerName, QString("历史数据显示器"));
    // Language 0 has 5 fields (channels a and b, number, time, date), language 1 has 4 with one
    // channel, and language 2 has 3 without channels: 12 in all.
    QCOMPARE(table.languageIndexes, QVector<int>({0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2}));
    QCOMPARE(table.fieldIndexes, QVector<int>({0, 1, 2, 3, 4, 0, 1, 2, 3, 0, 1, 2}));
    QCOMPARE(table.labels.mid(0, 5), QVector<QString>({"数据:0", "数据:1", "序号:", "时间:", "日期:"}));
    QCOMPARE(table.texts.mid(0, 6), QVector<QString>({"a", "b", "N0", "T0", "D0", "x"}));
    // Language 2 starts at index 9 with its empty number title, then T2 and D2.
    QCOMPARE(table.texts.mid(9), QVector<QString>({"", "T2", "D2"}));
}

void TestHistoryData::setTableText_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("changed"); // "" nothing changes
    // With two channels in language 0, fields 0 and 1 are channels, 2 is the number title, 3 the
    // time title and 4 the date title; field 5 and negative indexes change nothing.
    QTest::newRow("channel") << 0 << 1 << "b";
    QTest::newRow("number title") << 0 << 2 << "number";
    QTest::newRow("time title") << 0 << 3 << "time";
    QTest::newRow("date title") << 0 << 4 << "date";
    QTest::newRow("past the date title") << 0 << 5 << "";
    QTest::newRow("negative field") << 0 << -1 << "";
    QTest::newRow("negative language") << -1 << 0 << "";
    // Language 1 has an empty channel list and no title entry, and language 2 has neither, so
    // nothing changes.
    QTest::newRow("language without titles") << 1 << 1 << "";
    QTest::newRow("language without channels") << 2 << 0 << "";
}

void TestHistoryData::setTableText()
{
    QFETCH(int, language);
    QFETCH(int, field);
    QFETCH(QString, changed);
    QHistoryDataShowAttr display;
    display.mColumnTitles = {titles("D", "T", 16)};
    display.mChannelTitles = {channelsNamed({"a", "b"}), HistoryDataChannels()};
    display.setTableText(language, field, "new");

    const HistoryDataTitles &entry = display.mColumnTitles.at(0);
    QCOMPARE(display.mChannelTitles.at(0).channels.at(1).name, QString(changed == "b" ? "new" : "b"));
    QCOMPARE(entry.numberTitle, QString(changed == "number" ? "new" : ""));
    QCOMPARE(entry.timeTitle, QString(changed == "time" ? "new" : "T"));
    QCOMPARE(entry.dateTitle, QString(changed == "date" ? "new" : "D"));
    // Channel a is never touched, whichever field is set.
    QCOMPARE(display.mChannelTitles.at(0).channels.at(0).name, QString("a"));
}

// A display at (10, 20), 200 by 110, with a caption row over its rows: the
// body rect grows by 2 on every side, 8, 18, 204 by 114.
void TestHistoryData::downloadRecord_data()
{
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<QVector<double>>("separators");
    QTest::addColumn<int>("shownFlags");
    QTest::addColumn<int>("captionHeight");
    QTest::addColumn<QVector<double>>("boundaries");

    // Five rows plus the caption row split the body height 114 into 6 rows of 19, i.e. 114 / (rows
    // + 1); a row count of 0 gives one row of 114, and -1 gives a caption height of 0.
    QTest::newRow("no separator") << 5 << QVector<double>() << 3 << 19 << QVector<double>();
    // Separator lefts 59 and 161 give (59 - 8) / 204 = 0.25 and (161 - 8) / 204 = 0.75, listed in
    // ascending order whatever the child order.
    QTest::newRow("two separators") << 5 << QVector<double>({161, 59}) << 3 << 19 << QVector<double>({0.25, 0.75});
    QTest::newRow("row count -1") << -1 << QVector<double>() << 3 << 0 << QVector<double>();
    // 34 separators at 110 each give (110 - 8) / 204 = 0.5, but only 32 boundaries are kept.
    QTest::newRow("40 shown flags, 34 separators")
        << 0 << QVector<double>(34, 110) << 40 << 114 << QVector<double>(32, 0.5);
}

void TestHistoryData::downloadRecord()
{
    QFETCH(int, rowCount);
    QFETCH(QVector<double>, separators);
    QFETCH(int, shownFlags);
    QFETCH(int, captionHeight);
    QFETCH(QVector<double>, boundaries);
    Project project(114);
    QHistoryDataShowAttr display;
    display.addToGroup(new TestShape(QRectF(10, 20, 200, 110)));
    for (double left : separators)
        display.addToGroup(separator(left));
    display.mRowCount = qint16(rowCount);
    display.mTimeColumn = true;
    display.mColor4 = QColor(0, 128, 0, 10);
    display.mChannelShown = QVector<bool>(shownFlags, true);
    if (shownFlags == 3)
        display.mChannelShown[1] = false;

    const QByteArray record = compiled(display);
    QCOMPARE(record.size(), 640);
    QCOMPARE(int(record.at(0)), 32);
    // Set flags count up to 32: 3 flags with the middle one cleared give 2, and 40 set flags give
    // 32.
    const int setFlags = shownFlags == 3 ? 2 : 32;
    LittleBytes body;
    // The rect leaves out the caption row: y moves down by its height and the height shrinks by
    // it, e.g. 18 + 19 and 114 - 19 for five rows.
    body.i32(8).i32(18 + captionHeight).i32(204).i32(114 - captionHeight);
    // Time column 1, date column 0, two zero bytes, the row count, then 1 plus the set flags.
    body.u8(1).u8(0).zeros(2).i16(rowCount).i16(1 + setFlags);
    // mColor4 (0, 128, 0, alpha 10) arrives as 0x00008000, so the alpha is not kept; a zero 32-bit
    // value follows.
    body.u32(0x00008000).i32(0);
    // 32 flag bytes: 1 for each shown channel, and 0 past the flags and for the cleared middle
    // one.
    for (int i = 0; i < 32; ++i)
        body.u8(i < shownFlags ? (shownFlags == 3 && i == 1 ? 0 : 1) : 0);
    // 32 boundaries as doubles, zero past those given; the body ends at byte 480.
    for (int i = 0; i < 32; ++i)
        body.f64(boundaries.value(i, 0.0));
    body.zeros(640 - 480);
    QCOMPARE(record.mid(160).toHex(), body.bytes().toHex());
}

QTEST_MAIN(TestHistoryData)
#include "tst_historydatadisplay.moc"
