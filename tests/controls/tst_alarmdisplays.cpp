// The alarm display, the history alarm display and the dynamic alarm bar:
// their records against bytes written out by hand, old alarm display records,
// captions, text tables, their refresh inside a group, and their download
// records.

#include "support/dialogtesting.h"
#include "support/handbytes.h"
#include "support/littlebytes.h"
#include "support/recordtesting.h"
#include "support/testitems.h"

#include "controls/alarm_trend/alarmbar.h"
#include "controls/alarm_trend/alarmitem.h"
#include "controls/alarm_trend/captionrows.h"
#include "controls/alarm_trend/hisalarmitem.h"
#include "items/itemkeys.h"
#include "project/conversioncontext.h"
#include "project/downloadfilenames.h"
#include "project/projectproperties.h"
#include "screens/screenitemfactory.h"
#include "shapes/qsimpletextitem.h"

#include <QtTest>

#include <climits>
#include <memory>

namespace {

// The titles of language i: texts that name their column and language.
AlarmColumnTitles titlesOf(int i)
{
    // For i = 1 this gives font size 11 and family "Font1", which are the values the caption tests
    // expect once language 1 is applied.
    const QString n = QString::number(i);
    AlarmColumnTitles titles;
    titles.fontSize = 10 + i;
    titles.fontFamily = "Font" + n;
    titles.timeTitle = "time" + n;
    titles.dateTitle = "date" + n;
    titles.messageTitle = "message" + n;
    titles.clearTimeTitle = "clearTime" + n;
    titles.clearDateTitle = "clearDate" + n;
    return titles;
}

// Writes the same titles that titlesOf(i) builds, in stored order: the font size comes first, then
// the six texts in an order that differs from the struct's field order. A reader or writer that
// follows the struct's field order therefore fails the byte comparison.
HandBytes &titlesBytes(HandBytes &bytes, int i)
{
    const QString n = QString::number(i);
    return bytes.i32(10 + i)
        .text("clearDate" + n)
        .text("clearTime" + n)
        .text("date" + n)
        .text("Font" + n)
        .text("message" + n)
        .text("time" + n);
}

// The four flags of the shared record, in record order.
struct AlarmFlags {
    bool flagA;
    bool dateColumn;
    bool flagB;
    bool timeColumn;
};

// No two neighbours are equal; in the second set the two column flags
// differ, so that between both sets every two flags differ somewhere and a
// reader or writer that swaps any two of them fails.
const AlarmFlags NeighboursDiffer = {false, true, false, true};
const AlarmFlags ColumnsDiffer = {true, true, false, false};
// Indexed by the flagSet column of alarmRecordAtVersion_data: 0 is NeighboursDiffer and 1 is
// ColumnsDiffer.
const AlarmFlags FlagSets[] = {NeighboursDiffer, ColumnsDiffer};

// Language i gets titlesOf(i), and every other field gets a value of its own. sharedBytes and
// alarmRecord write exactly these values, so a saved display can be compared with them byte for
// byte. The current language 1 and option 3 are the two trailing ints that alarmRecord adds above
// version 111.
void fillAttr(AlarmDisplayAttr &attr, int languages, const AlarmFlags &flags = NeighboursDiffer)
{
    for (int i = 0; i < languages; ++i)
        attr.mColumnTitles << titlesOf(i);
    attr.mFlagA = flags.flagA;
    attr.mDateColumn = flags.dateColumn;
    attr.mFlagB = flags.flagB;
    attr.mTimeColumn = flags.timeColumn;
    attr.mColor1 = QColor(1, 2, 3);
    attr.mNumber = 7;
    attr.mRowCount = 5;
    attr.mText = "txt";
    attr.mColor2 = QColor(4, 5, 6);
    attr.mColor3 = QColor(7, 8, 9);
    attr.mColor4 = QColor(10, 11, 12);
    attr.mColor5 = QColor(13, 14, 15);
    attr.mTextList = QStringList({"a", "b"});
    attr.mCurrentLanguage = 1;
    attr.mOption = 3;
}

// Titles to flags to colours, the part both displays store alike.
HandBytes &sharedBytes(HandBytes &bytes, int languages, const AlarmFlags &flags = NeighboursDiffer)
{
    // The language count comes first, then one titles block per language in index order.
    bytes.i32(languages);
    for (int i = 0; i < languages; ++i)
        titlesBytes(bytes, i);
    bytes.flag(flags.flagA).flag(flags.dateColumn).flag(flags.flagB).flag(flags.timeColumn);
    bytes.rgbColor(1, 2, 3);
    // These are fillAttr's mNumber 7 and mRowCount 5, stored between the first colour and the
    // text.
    bytes.i32(7).i32(5);
    bytes.text("txt");
    return bytes.rgbColor(4, 5, 6).rgbColor(7, 8, 9).rgbColor(10, 11, 12).rgbColor(13, 14, 15);
}

// Builds the shared part, then the text list, then the language and option only when version is
// above 111. At 111 the record ends after the text list. The base defaults to an empty control,
// and callers pass controlBaseWithTexts to give the display text children.
QByteArray alarmRecord(int version, int languages, HandBytes base = newControlBase(), int language = 1,
                       const AlarmFlags &flags = NeighboursDiffer)
{
    HandBytes bytes = base;
    // The list {"a", "b"} matches fillAttr's mTextList.
    sharedBytes(bytes, languages, flags).texts({"a", "b"});
    if (version > 111)
        bytes.i32(language).i32(3);
    return bytes.bytes();
}

// The shared part with nothing after it: no text list, language or option, whatever the version.
QByteArray hisAlarmRecord(int languages, HandBytes base = newControlBase(), const AlarmFlags &flags = NeighboursDiffer)
{
    HandBytes bytes = base;
    return sharedBytes(bytes, languages, flags).bytes();
}

// Each field gets a distinct value, and mNumber6 is negative so that a sign slip shows. barBytes
// writes the same values in stored order.
void fillBar(AlarmBar &bar)
{
    bar.mNumber1 = 1;
    bar.mColor2 = QColor(0, 0, 255);
    bar.mFlag = true;
    bar.mNumber7 = 7;
    bar.mNumber3 = 3;
    bar.mColor1 = QColor(255, 0, 0);
    bar.mColor3 = QColor(0, 128, 0);
    bar.mNumber2 = 2;
    bar.mNumber5 = 5;
    bar.mNumber4 = 4;
    bar.mNumber8 = 8;
    bar.mNumber6 = -6;
    bar.mColor4 = QColor(1, 2, 3);
}

QByteArray barBytes(const QStringList &texts, HandBytes base = newControlBase())
{
    HandBytes bytes = base;
    // The stored order is not the order of the field numbers: 1, colour 2, the flag, 7, 3, colour
    // 1, colour 3.
    bytes.i32(1).rgbColor(0, 0, 255).flag(true).i32(7).i32(3).rgbColor(255, 0, 0).rgbColor(0, 128, 0);
    bytes.i32(2).i32(5).i32(4).i32(8).i32(-6).rgbColor(1, 2, 3);
    // The text list comes last. An empty list writes only its count, 0, which barRecord checks as
    // the final four zero bytes.
    return bytes.texts(texts).bytes();
}

// The group part of a control holding text children named by names (each
// showing "stored"), then the permission block of a new control.
HandBytes controlBaseWithTexts(const QStringList &names)
{
    HandBytes bytes;
    // The child count comes first, then each child as its type id followed by its own saved text
    // record.
    bytes.i32(names.size());
    for (const QString &name : names) {
        QSimpleTextItem text(QRectF(0, 0, 40, 20), QStringLiteral("stored"));
        text.setName(name);
        QByteArray entry;
        ProjectStream out(&entry, QIODevice::WriteOnly);
        saveSimpleTextItem(&out, &text);
        bytes.i32(TextShapeType).raw(entry);
    }
    bytes.i32(0).text("").i32(0);
    // The first 16 bytes of a new control base are dropped, so that the group part built above
    // takes their place in front of the permission block.
    return bytes.raw(newControlBase().bytes().mid(16));
}

// A plain group holding the records, as a group stores its children.
QByteArray groupOf(const QList<QPair<int, QByteArray>> &records)
{
    HandBytes bytes;
    // The count is followed by each record behind its type id. The kind ids used by the tests are
    // 18 for the alarm display, 19 for the bar and 20 for the history display.
    bytes.i32(records.size());
    for (const auto &record : records)
        bytes.i32(record.first).raw(record.second);
    return bytes.i32(0).text("").i32(9).bytes();
}

// Reads a group the way the screen reader does, with its refresh.
bool loadGroupOnScreen(QItemGroup &group, const QByteArray &record)
{
    // A failed or out-of-step read returns false before the refresh. The refresh is the one a
    // plain group gets, and it has to reach the children for the in-group tests to see new
    // captions.
    if (!readInStep(group, record, [](QDataStream *in, QItemGroup *g) { g->loadData(in); }))
        return false;
    ScreenItemFactory::Row row;
    ScreenItemFactory::rowForId(PlainGroupKind, &row);
    ScreenItemFactory::refreshBeforeAdding(&group, row);
    return true;
}

// Reads a control standing on a screen, with the screen reader's refresh.
template <class Control>
bool loadControlOnScreen(Control &control, const QByteArray &record)
{
    // The row comes from the control's own kind id, so the control gets its own kind's refresh
    // rather than a group's.
    if (!loadsInStep(control, record))
        return false;
    ScreenItemFactory::Row row;
    ScreenItemFactory::rowForId(control.kindId(), &row);
    ScreenItemFactory::refreshBeforeAdding(&control, row);
    return true;
}

void compareFlags(const AlarmDisplayAttr &attr, const AlarmFlags &flags)
{
    QCOMPARE(attr.mFlagA, flags.flagA);
    QCOMPARE(attr.mDateColumn, flags.dateColumn);
    QCOMPARE(attr.mFlagB, flags.flagB);
    QCOMPARE(attr.mTimeColumn, flags.timeColumn);
}

// A display filled by fillAttr with the flags writes record, and a new one
// reads it back into read with those flags.
template <class Display>
void writesAndReads(const QByteArray &record, const AlarmFlags &flags, Display &read)
{
    // Two languages are used. The hex comparison shows exactly which bytes differ. read is
    // supplied by the caller so that it can check more fields afterwards.
    Display display;
    fillAttr(display.mAttr, 2, flags);
    QCOMPARE(savedRecord(display).toHex(), record.toHex());
    QVERIFY(loadsInStep(read, record));
    compareFlags(read.mAttr, flags);
}

QSimpleTextItem *childText(const QGraphicsItem &control, const QString &name)
{
    // Matches on the ItemNameKey data and returns the first match. It returns nullptr when no
    // child matches, and callers use the result without checking.
    for (QGraphicsItem *child : control.childItems()) {
        if (child->data(ItemNameKey).toString() == name)
            return dynamic_cast<QSimpleTextItem *>(child);
    }
    return nullptr;
}

QSimpleTextItem *addText(QItemGroup &control, const QString &name, const QRectF &rect = QRectF(0, 0, 40, 20),
                         const QPointF &pos = QPointF())
{
    // The text "old" lets a caption that was left alone show as "old" in the expectations.
    auto *item = new QSimpleTextItem(rect, QStringLiteral("old"));
    item->setName(name);
    item->setPos(pos);
    control.addToGroup(item);
    return item;
}

// A table 200 x 100 at (10, 20) with separators at the given left edges.
void shapeTable(QItemGroup &control, const QList<double> &separators)
{
    // The frame comes first, then one-wide full-height separators named VLine0, VLine1 and so on,
    // in the given order. {150, 70} therefore exercises unsorted separators.
    control.addToGroup(new TestShape(QRectF(10, 20, 200, 100)));
    for (int i = 0; i < separators.size(); ++i) {
        auto *line = new TestShape(QRectF(separators.at(i), 20, 1, 100));
        line->setData(ItemNameKey, QStringLiteral("VLine%1").arg(i));
        control.addToGroup(line);
    }
}

QByteArray compiledRecords(QItemGroup &control, int times)
{
    // The file is removed first because compile appends to it; hisAlarmDownloadRecord's two
    // compiles give two records. An unreadable file returns an empty array, so the size checks
    // then fail.
    QFile::remove(DownloadFileNames::ControlPara);
    for (int i = 0; i < times; ++i)
        control.compile(0, 0, 0);
    QFile table(DownloadFileNames::ControlPara);
    return table.open(QIODevice::ReadOnly) ? table.readAll() : QByteArray();
}

// Body bytes 160 to 245 of both alarm displays for the table of shapeTable,
// with fillAttr's values, time column shown and date column hidden.
LittleBytes alarmBodyHead(int rowsTop, int rowsHeight, int rowCount, const QByteArray &timeTitle)
{
    // 8 and 204 are the grown table's left edge and width. The two bytes 1 and 0 are the time
    // column shown and the date column hidden. Colours are packed with red in the lowest byte, so
    // (1, 2, 3) becomes 0x030201. fillAttr's second colour does not appear. Each title takes 10
    // bytes: "Msg" is padded with 7 zero bytes.
    return LittleBytes()
        .i32(8).i32(rowsTop).i32(204).i32(rowsHeight)
        .u8(1).u8(0).zeros(2)
        .u32(0x030201).i32(7).u32(0x090807).i32(rowCount).u32(0x0c0b0a).u32(0x0f0e0d)
        .zeros(12)
        .raw(timeTitle)
        .raw(QByteArray::fromHex("c8d5c6da000000000000")) // 日期
        .raw(QByteArray("Msg").append(QByteArray(7, '\0')));
}

} // namespace

class TestAlarmDisplays : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void alarmRecordAtVersion_data();
    void alarmRecordAtVersion();
    void oldAlarmTitles_data();
    void oldAlarmTitles();
    void hisAlarmRecordKeepsStep();
    void barRecord();
    void damagedCountsMarkCorrupt_data();
    void damagedCountsMarkCorrupt();
    void captions_data();
    void captions();
    void blankCaption_data();
    void blankCaption();
    void textTables();
    void setTableText();
    void alarmCaptionsInGroup_data();
    void alarmCaptionsInGroup();
    void barSampleInGroupOnly();
    void alarmDownloadRecord_data();
    void alarmDownloadRecord();
    void hisAlarmDownloadRecord();
    void barDownloadRecord_data();
    void barDownloadRecord();
    void zeroWidthTable();
};

void TestAlarmDisplays::initTestCase()
{
    registerTestKinds();
}

void TestAlarmDisplays::alarmRecordAtVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("flagSet");
    QTest::newRow("111") << 111 << 0;
    QTest::newRow("112") << 112 << 0;
    QTest::newRow("112, column flags differ") << 112 << 1;
}

void TestAlarmDisplays::alarmRecordAtVersion()
{
    QFETCH(int, version);
    QFETCH(int, flagSet);
    const AlarmFlags flags = FlagSets[flagSet];
    // Language 1 is passed at every version; at 111 alarmRecord leaves it out.
    const QByteArray record = alarmRecord(version, 2, newControlBase(), 1, flags);
    ConversionContext context;
    // The context version decides whether the language and option are written and read.
    context.mVersion = version;
    AlarmItem read;
    writesAndReads(record, flags, read);
    QCOMPARE(read.mAttr.mColumnTitles, QVector<AlarmColumnTitles>({titlesOf(0), titlesOf(1)}));
    QCOMPARE(read.mAttr.mTextList, QStringList({"a", "b"}));
    // At 111 the record holds neither value, so the reader leaves language 0 and option 1.
    QCOMPARE(read.mAttr.mCurrentLanguage, version > 111 ? 1 : 0);
    QCOMPARE(read.mAttr.mOption, version > 111 ? 3 : 1);
    // These are reset to fillAttr's values so that the re-save matches. At 111 they are not
    // written, so the reset changes nothing there.
    read.mAttr.mCurrentLanguage = 1;
    read.mAttr.mOption = 3;
    QCOMPARE(savedRecord(read).toHex(), record.toHex());
}

void TestAlarmDisplays::oldAlarmTitles_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("languageCount");
    QTest::addColumn<int>("sourceVersion");
    QTest::addColumn<int>("entries");
    QTest::newRow("6 of 6") << 6 << 6 << 111 << 6;
    // Two stored titles are padded to six entries whose texts are empty.
    QTest::newRow("2 of 6") << 2 << 6 << 111 << 6;
    // Three stored titles with one project language are cut to one entry.
    QTest::newRow("3 of 1") << 3 << 1 << 111 << 1;
    // A negative language count leaves no entries.
    QTest::newRow("negative language count") << 2 << -1 << 111 << 0;
    // The count is a stored short: the rebuild stops at the language limit.
    QTest::newRow("language count 32767") << 2 << 32767 << 111 << ProjectProperties::MaxLanguages;
    // A record above 111 keeps its titles as stored, with no rebuild.
    QTest::newRow("new record kept") << 2 << 6 << 112 << 2;
}

void TestAlarmDisplays::oldAlarmTitles()
{
    QFETCH(int, stored);
    QFETCH(int, languageCount);
    QFETCH(int, sourceVersion);
    QFETCH(int, entries);
    ProjectProperties properties;
    properties.mLanguageCount = qint16(languageCount);
    ConversionContext context;
    context.mVersion = sourceVersion;
    context.mSourceVersion = sourceVersion;
    context.mProjectProperties = &properties;
    AlarmItem alarm;
    QVERIFY(loadsInStep(alarm, alarmRecord(sourceVersion, stored)));

    const QVector<AlarmColumnTitles> &titles = alarm.mAttr.mColumnTitles;
    QCOMPARE(titles.size(), entries);
    if (sourceVersion > 111) {
        QCOMPARE(titles, QVector<AlarmColumnTitles>({titlesOf(0), titlesOf(1)}));
        return;
    }
    // Rebuilt entries take a fixed font size of 12 and a fixed family instead of the stored ones.
    // They keep only the time, date and message texts and leave the clear titles empty. The isNull
    // checks tell an empty text apart from a null one.
    for (int i = 0; i < entries; ++i) {
        const AlarmColumnTitles storedTitles = i < stored ? titlesOf(i) : AlarmColumnTitles();
        QCOMPARE(titles.at(i).fontSize, 12);
        QCOMPARE(titles.at(i).fontFamily, QString("宋体"));
        QCOMPARE(titles.at(i).timeTitle, i < stored ? storedTitles.timeTitle : QString(""));
        QCOMPARE(titles.at(i).dateTitle, i < stored ? storedTitles.dateTitle : QString(""));
        QCOMPARE(titles.at(i).messageTitle, i < stored ? storedTitles.messageTitle : QString(""));
        QVERIFY(!titles.at(i).timeTitle.isNull());
        QCOMPARE(titles.at(i).clearTimeTitle, QString(""));
        QCOMPARE(titles.at(i).clearDateTitle, QString(""));
        QVERIFY(!titles.at(i).clearDateTitle.isNull());
    }
}

// The history alarm display stores neither the text list nor the language,
// at any version; a bar behind it in the same group reads from its own place.
void TestAlarmDisplays::hisAlarmRecordKeepsStep()
{
    ConversionContext context;
    context.mVersion = 112;
    // Both flag sets are used, so a swap of any two flags fails at least once.
    for (const AlarmFlags &flags : FlagSets) {
        HisAlarmItem read;
        writesAndReads(hisAlarmRecord(2, newControlBase(), flags), flags, read);
    }

    QItemGroup group;
    // A bar (19) follows the history display (20). If the history reader took a text list or
    // language, the bar would start at the wrong byte, and its text list and mNumber6 checks would
    // fail.
    QVERIFY(readInStep(group, groupOf({{20, hisAlarmRecord(2)}, {19, barBytes({"next"})}}),
                       [](QDataStream *in, QItemGroup *g) { g->loadData(in); }));
    QCOMPARE(group.childItems().size(), 2);
    auto *read = dynamic_cast<HisAlarmItem *>(group.childItems().at(0));
    auto *bar = dynamic_cast<AlarmBar *>(group.childItems().at(1));
    QVERIFY(read && bar);
    compareFlags(read->mAttr, NeighboursDiffer);
    QCOMPARE(read->mAttr.mColumnTitles, QVector<AlarmColumnTitles>({titlesOf(0), titlesOf(1)}));
    QCOMPARE(read->mAttr.mColor5, QColor(13, 14, 15));
    // The record stores no language, so it stays at 0.
    QCOMPARE(read->currentLanguage(), 0);
    QCOMPARE(bar->mTextList, QStringList({"next"}));
    QCOMPARE(bar->mNumber6, -6);
}

// Stored in an order of its own; an empty text list ends the record with 0.
void TestAlarmDisplays::barRecord()
{
    AlarmBar bar;
    fillBar(bar);
    QCOMPARE(savedRecord(bar).toHex(), barBytes({}).toHex());
    // These four zero bytes are the count of the empty text list.
    QVERIFY(savedRecord(bar).endsWith(QByteArray(4, '\0')));
    // The second entry is non-ASCII.
    bar.mTextList = QStringList({"one", "二"});
    QCOMPARE(savedRecord(bar).toHex(), barBytes({"one", "二"}).toHex());

    // Without a text child a refresh changes nothing.
    AlarmBar read;
    QVERIFY(loadsInStep(read, barBytes({"one", "二"})));
    // The bar has no "mText" child here, so neither call has anything to change, and the re-save
    // equals the read record.
    read.refreshView(-1, -1);
    read.selectState(0, 0);
    QCOMPARE(savedRecord(read).toHex(), barBytes({"one", "二"}).toHex());
}

void TestAlarmDisplays::damagedCountsMarkCorrupt_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("kind");
    HandBytes huge = newControlBase();
    // Right after the control base sits a title count of 0x7fffffff with no titles behind it. The
    // same bytes serve the alarm display (18) and the history display (20).
    huge.i32(0x7fffffff);
    QTest::newRow("alarm titles") << huge.bytes() << 18;
    QTest::newRow("history titles") << huge.bytes() << 20;
    HandBytes negative = newControlBase();
    negative.i32(-1);
    QTest::newRow("negative titles") << negative.bytes() << 18;
    QByteArray texts = alarmRecord(111, 0);
    // alarmRecord(111, 0) ends with the text list. Stepping back over the two one-letter texts,
    // counted as 6 bytes each, and the list's count lands on that count, which is replaced by a
    // huge value.
    texts.replace(texts.size() - 4 - 2 * 6, 4, HandBytes().i32(0x10000000).bytes());
    QTest::newRow("alarm text list") << texts << 18;
    QByteArray barTexts = barBytes({});
    // The bar record ends with its empty list's count, so the last four bytes are replaced.
    barTexts.replace(barTexts.size() - 4, 4, HandBytes().i32(0x10000000).bytes());
    QTest::newRow("bar text list") << barTexts << 19;
}

void TestAlarmDisplays::damagedCountsMarkCorrupt()
{
    QFETCH(QByteArray, record);
    QFETCH(int, kind);
    ConversionContext context;
    context.mVersion = 111;
    context.mSourceVersion = 112;
    std::unique_ptr<QItemGroup> control;
    if (kind == 18)
        control.reset(new AlarmItem);
    else if (kind == 20)
        control.reset(new HisAlarmItem);
    else
        control.reset(new AlarmBar);
    ProjectStream in(record);
    // The stream is read directly rather than through loadsInStep, because the record is expected
    // to fail. The check is that the stream's status is ReadCorruptData.
    control->loadData(&in);
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
}

void TestAlarmDisplays::captions_data()
{
    QTest::addColumn<bool>("timeColumn");
    QTest::addColumn<bool>("dateColumn");
    QTest::addColumn<QStringList>("captions"); // of Text0, Text1, Text2
    // Captions fill Text0, Text1 and Text2 in order, with hidden columns skipped. Children left
    // over keep "old", e.g. only the message column puts "message1" in Text0.
    QTest::newRow("time and date") << true << true << QStringList({"time1", "date1", "message1"});
    QTest::newRow("date only") << false << true << QStringList({"date1", "message1", "old"});
    QTest::newRow("time only") << true << false << QStringList({"time1", "message1", "old"});
    QTest::newRow("message only") << false << false << QStringList({"message1", "old", "old"});
}

// Both displays show time, date and message captions alike; a language
// without titles changes nothing.
void TestAlarmDisplays::captions()
{
    QFETCH(bool, timeColumn);
    QFETCH(bool, dateColumn);
    QFETCH(QStringList, captions);
    AlarmItem alarm;
    HisAlarmItem history;
    const QList<QVisableItem *> controls = {&alarm, &history};
    for (AlarmDisplayAttr *attr : {&alarm.mAttr, &history.mAttr}) {
        *attr = AlarmDisplayAttr();
        attr->mColumnTitles = {titlesOf(0), titlesOf(1)};
        attr->mTimeColumn = timeColumn;
        attr->mDateColumn = dateColumn;
        attr->mCurrentLanguage = 0;
    }
    for (QVisableItem *control : controls) {
        for (const QString &name : {"Text0", "Text1", "Text2"})
            addText(*control, name);
        // Language 1 is applied first. Then -1 and 2 (only two title sets exist) must leave both
        // the language and the captions of language 1.
        control->applyLanguage(1);
        for (int language : {-1, 2})
            control->applyLanguage(language);
        QCOMPARE(control->currentLanguage(), 1);
        for (int i = 0; i < 3; ++i) {
            const QSimpleTextItem *text = childText(*control, QStringLiteral("Text%1").arg(i));
            QCOMPARE(text->text(), captions.at(i));
            if (captions.at(i) != "old") {
                // A changed caption takes language 1's font: size 11 and family "Font1".
                QCOMPARE(text->fontSize(), 11);
                QCOMPARE(text->fontFamily(), QString("Font1"));
            }
        }
    }
}

void TestAlarmDisplays::blankCaption_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("flagB");
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("captions"); // of Text0, Text1, Text2
    const QStringList first = {"", "old", "old"};
    const QStringList second = {"old", "", "old"};
    const QStringList none = {"old", "old", "old"};
    // The alarm display blanks Text0 whether flag B is set or not. The history display blanks
    // Text1 only when flag B is set. Language 2 and -1 have no titles and change nothing.
    QTest::newRow("alarm display") << 18 << false << 1 << first;
    QTest::newRow("alarm display, flag B set") << 18 << true << 1 << first;
    QTest::newRow("alarm display, language without titles") << 18 << false << 2 << none;
    QTest::newRow("alarm display, negative language") << 18 << false << -1 << none;
    QTest::newRow("history, flag B clear") << 20 << false << 1 << first;
    QTest::newRow("history, flag B set") << 20 << true << 1 << second;
    QTest::newRow("history, language without titles") << 20 << true << 2 << none;
    QTest::newRow("history, negative language") << 20 << false << -1 << none;
}

// One caption emptied in the caption font of the language; the shown
// language stays.
void TestAlarmDisplays::blankCaption()
{
    QFETCH(int, kind);
    QFETCH(bool, flagB);
    QFETCH(int, language);
    QFETCH(QStringList, captions);
    AlarmItem alarm;
    HisAlarmItem history;
    // kind picks the object that the shared checks run on; the other object is unused.
    AlarmDisplayBase &control = kind == 18 ? static_cast<AlarmDisplayBase &>(alarm) : history;
    control.mAttr.mColumnTitles = {titlesOf(0), titlesOf(1)};
    control.mAttr.mTimeColumn = true;
    control.mAttr.mDateColumn = true;
    control.mAttr.mFlagB = flagB;
    for (const QString &name : {"Text0", "Text1", "Text2"})
        addText(control, name)->setFontSize(30);
    if (kind == 18)
        alarm.blankFirstCaption(language);
    else
        history.blankCaption(language);

    // Blanking does not change the shown language, which stays 0.
    QCOMPARE(control.currentLanguage(), 0);
    for (int i = 0; i < 3; ++i) {
        const QSimpleTextItem *text = childText(control, QStringLiteral("Text%1").arg(i));
        QCOMPARE(text->text(), captions.at(i));
        if (captions.at(i) == "") {
            QVERIFY(!text->text().isNull());
            QCOMPARE(text->fontSize(), 11);
            QCOMPARE(text->fontFamily(), QString("Font1"));
        } else {
            QCOMPARE(text->fontSize(), 30);
        }
    }
}

void TestAlarmDisplays::textTables()
{
    AlarmItem alarm;
    alarm.mAttr.mColumnTitles = {titlesOf(0), titlesOf(1)};
    const LanguageTexts table = alarm.textTable();
    QCOMPARE(table.ownerName, QString("报警显示器"));
    // Rows are grouped by language: three fields per language for the alarm display, five for the
    // history display.
    QCOMPARE(table.languageIndexes, QVector<int>({0, 0, 0, 1, 1, 1}));
    QCOMPARE(table.fieldIndexes, QVector<int>({0, 1, 2, 0, 1, 2}));
    QCOMPARE(table.labels.mid(0, 3), QVector<QString>({"时间:", "日期:", "消息:"}));
    QCOMPARE(table.texts.mid(3), QVector<QString>({"time1", "date1", "message1"}));
    // textTable also stores its result in mLanguageTexts.
    QCOMPARE(alarm.mLanguageTexts.texts, table.texts);

    HisAlarmItem history;
    history.mAttr.mColumnTitles = {titlesOf(0), titlesOf(1)};
    const LanguageTexts historyTable = history.textTable();
    QCOMPARE(historyTable.ownerName, QString("历史报警显示器"));
    QCOMPARE(historyTable.languageIndexes, QVector<int>({0, 0, 0, 0, 0, 1, 1, 1, 1, 1}));
    QCOMPARE(historyTable.fieldIndexes, QVector<int>({0, 1, 2, 3, 4, 0, 1, 2, 3, 4}));
    QCOMPARE(historyTable.labels.mid(0, 5), QVector<QString>({"时间:", "日期:", "清除日期:", "清除时间:", "消息:"}));
    // Field 2 is the clear date and field 3 the clear time, the same indexes that setTableText
    // uses for the history display.
    QCOMPARE(historyTable.texts.mid(5),
             QVector<QString>({"time1", "date1", "clearDate1", "clearTime1", "message1"}));

    alarm.mAttr.mColumnTitles.clear();
    // Without titles the table is empty.
    QVERIFY(alarm.textTable().texts.isEmpty());
}

void TestAlarmDisplays::setTableText()
{
    AlarmItem alarm;
    alarm.mAttr.mColumnTitles = {titlesOf(0)};
    // Field 3 lies beyond the alarm display's three fields, language -1 is negative, language 1 is
    // absent, and field -1 is negative. Each of these calls is ignored.
    for (const auto &[language, field] : {std::pair{0, 3}, {-1, 0}, {1, 0}, {0, -1}})
        alarm.setTableText(language, field, "x");
    QCOMPARE(alarm.mAttr.mColumnTitles, QVector<AlarmColumnTitles>({titlesOf(0)}));
    // Field 2 of the alarm display is the message title.
    alarm.setTableText(0, 2, "x");
    QCOMPARE(alarm.mAttr.mColumnTitles.at(0).messageTitle, QString("x"));

    HisAlarmItem history;
    history.mAttr.mColumnTitles = {titlesOf(0), titlesOf(1)};
    // Field 5 lies beyond the history display's five fields, so the titles stay as they were.
    history.setTableText(1, 5, "x");
    QCOMPARE(history.mAttr.mColumnTitles.at(1), titlesOf(1));
    history.setTableText(1, 2, "x");
    QCOMPARE(history.mAttr.mColumnTitles.at(1).clearDateTitle, QString("x"));
    history.setTableText(1, 3, "y");
    QCOMPARE(history.mAttr.mColumnTitles.at(1).clearTimeTitle, QString("y"));
}

void TestAlarmDisplays::alarmCaptionsInGroup_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("inGroup");
    QTest::addColumn<QString>("caption");
    // "stored" is the text that controlBaseWithTexts gives each child. Only the first row, a valid
    // language inside a group, has its caption replaced.
    QTest::newRow("language 1 in a group") << 1 << true << "time1";
    QTest::newRow("language -1 in a group") << -1 << true << "stored";
    QTest::newRow("language 7 in a group") << 7 << true << "stored";
    QTest::newRow("language 1 on the screen") << 1 << false << "stored";
}

// Only a group refreshes an alarm display, with its stored language.
void TestAlarmDisplays::alarmCaptionsInGroup()
{
    QFETCH(int, language);
    QFETCH(bool, inGroup);
    QFETCH(QString, caption);
    ConversionContext context;
    context.mVersion = 112;
    context.mSourceVersion = 112;
    // The record is at version 112, so it carries the language under test.
    const QByteArray record = alarmRecord(112, 2, controlBaseWithTexts({"Text0", "Text1", "Text2"}), language);
    AlarmItem onScreen;
    QItemGroup group;
    AlarmItem *alarm = &onScreen;
    if (inGroup) {
        QVERIFY(loadGroupOnScreen(group, groupOf({{18, record}})));
        alarm = dynamic_cast<AlarmItem *>(group.childItems().value(0));
        QVERIFY(alarm);
    } else {
        QVERIFY(loadControlOnScreen(onScreen, record));
    }
    // The stored language is kept in every row, including -1 and 7.
    QCOMPARE(alarm->currentLanguage(), language);
    QCOMPARE(childText(*alarm, "Text0")->text(), caption);
}

void TestAlarmDisplays::barSampleInGroupOnly()
{
    const QByteArray record = barBytes({}, controlBaseWithTexts({"mText"}));
    AlarmBar onScreen;
    QVERIFY(loadControlOnScreen(onScreen, record));
    // Directly on a screen the bar keeps its stored text.
    QCOMPARE(childText(onScreen, "mText")->text(), QString("stored"));

    QItemGroup group;
    QVERIFY(loadGroupOnScreen(group, groupOf({{19, record}})));
    auto *bar = dynamic_cast<AlarmBar *>(group.childItems().value(0));
    QVERIFY(bar);
    // Inside a group the refresh puts the sample text into "mText", and selectState(0, 0) then
    // empties it.
    QCOMPARE(childText(*bar, "mText")->text(), QString("Sample Message"));
    bar->selectState(0, 0);
    QCOMPARE(childText(*bar, "mText")->text(), QString(""));
}

void TestAlarmDisplays::alarmDownloadRecord_data()
{
    QTest::addColumn<QList<double>>("separators");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("rowsTop");
    QTest::addColumn<int>("rowsHeight");
    QTest::addColumn<QByteArray>("boundaries");
    // The table grows to (8, 18) 204 x 104; with 3 rows the caption row is 26 high.
    QTest::newRow("no separator") << QList<double>() << 3 << 112 << 44 << 78
                                  << LittleBytes().f64(0.67).zeros(8).bytes();
    // Worked example: 70 - 8 = 62 and 150 - 8 = 142, each divided by the grown width of 204. The
    // boundaries come out sorted even though the separators were given unsorted.
    QTest::newRow("two separators") << QList<double>({150, 70}) << 3 << 112 << 44 << 78
                                    << LittleBytes().f64(62.0 / 204).f64(142.0 / 204).bytes();
    // For an out-of-range row count the rows take the whole table height: top 18 and height 104.
    QTest::newRow("row count -1") << QList<double>() << -1 << 112 << 18 << 104
                                  << LittleBytes().f64(0.67).zeros(8).bytes();
    QTest::newRow("row count INT_MAX") << QList<double>() << INT_MAX << 112 << 18 << 104
                                       << LittleBytes().f64(0.67).zeros(8).bytes();
    // At 111 there is one separator, and the language field is written as 0.
    QTest::newRow("version 111") << QList<double>({70}) << 3 << 111 << 44 << 78
                                 << LittleBytes().f64(62.0 / 204).zeros(8).bytes();
}

// A 14-byte title keeps its first 10 bytes; the language follows the titles
// above version 111 only.
void TestAlarmDisplays::alarmDownloadRecord()
{
    QFETCH(QList<double>, separators);
    QFETCH(int, rowCount);
    QFETCH(int, version);
    QFETCH(int, rowsTop);
    QFETCH(int, rowsHeight);
    QFETCH(QByteArray, boundaries);
    TemporaryCurrentFolder folder;
    // Each compile test works in a temporary current folder that contains a "compile" folder.
    QVERIFY(QDir().mkpath("compile"));
    ConversionContext context;
    context.mVersion = version;
    AlarmItem alarm;
    fillAttr(alarm.mAttr, 2);
    alarm.mAttr.mDateColumn = false;
    alarm.mAttr.mRowCount = rowCount;
    alarm.mAttr.mColumnTitles[0].timeTitle = "时间时间时间时";
    alarm.mAttr.mColumnTitles[0].dateTitle = "日期";
    alarm.mAttr.mColumnTitles[0].messageTitle = "Msg";
    shapeTable(alarm, separators);

    const QByteArray records = compiledRecords(alarm, 1);
    // Each download record is 640 bytes long, and its first byte is the kind, 18.
    QCOMPARE(records.size(), 640);
    QCOMPARE(int(records.at(0)), 18);
    const QByteArray body = alarmBodyHead(rowsTop, rowsHeight, rowCount,
                                          QByteArray::fromHex("cab1bce4cab1bce4cab1")) // 时间时间时
                                .zeros(2)
                                .i32(version > 111 ? 1 : 0)
                                .raw(boundaries)
                                .zeros(640 - 268);
    QCOMPARE(records.mid(160).toHex(), body.toHex());
}

// Appended like every record; a display without titles compiles none.
void TestAlarmDisplays::hisAlarmDownloadRecord()
{
    TemporaryCurrentFolder folder;
    QVERIFY(QDir().mkpath("compile"));
    ConversionContext context;
    HisAlarmItem history;
    fillAttr(history.mAttr, 1);
    history.mAttr.mDateColumn = false;
    history.mAttr.mRowCount = 3;
    history.mAttr.mColumnTitles[0].timeTitle = "Time";
    history.mAttr.mColumnTitles[0].dateTitle = "日期";
    history.mAttr.mColumnTitles[0].messageTitle = "Msg";
    shapeTable(history, {70, 150});

    const QByteArray records = compiledRecords(history, 2);
    QCOMPARE(records.size(), 2 * 640);
    // Two compiles append two identical records.
    QCOMPARE(records.mid(640), records.left(640));
    QCOMPARE(int(records.at(0)), 20);
    const QByteArray body = alarmBodyHead(44, 78, 3, QByteArray("Time").append(QByteArray(6, '\0')))
                                .zeros(2)
                                .f64(62.0 / 204)
                                .f64(142.0 / 204)
                                .zeros(640 - 264);
    QCOMPARE(records.mid(160, 480).toHex(), body.toHex());

    history.mAttr.mColumnTitles.clear();
    // Bytes 216 to 245 hold the three 10-byte titles. With no titles they stay zero.
    QCOMPARE(compiledRecords(history, 1).mid(216, 30), QByteArray(30, '\0'));
}

void TestAlarmDisplays::barDownloadRecord_data()
{
    QTest::addColumn<bool>("withText");
    QTest::addColumn<QByteArray>("geometry");
    // The text child at (10.5, 5.2), 100.4 x 20.6.
    QTest::newRow("text child") << true << LittleBytes().i32(11).i32(5).i32(100).i32(21).bytes();
    // A child with any name other than "mText" gives zero geometry.
    QTest::newRow("no text child") << false << QByteArray(16, '\0');
}

void TestAlarmDisplays::barDownloadRecord()
{
    QFETCH(bool, withText);
    QFETCH(QByteArray, geometry);
    TemporaryCurrentFolder folder;
    QVERIFY(QDir().mkpath("compile"));
    ConversionContext context;
    AlarmBar bar;
    fillBar(bar);
    addText(bar, withText ? "mText" : "other", QRectF(0, 0, 100.4, 20.6), QPointF(10.5, 5.2));

    const QByteArray records = compiledRecords(bar, 2);
    QCOMPARE(records.size(), 2 * 640);
    QCOMPARE(int(records.at(0)), 19);
    const QByteArray body = LittleBytes()
                                .raw(geometry)
                                .zeros(4)
                                .u32(0x0000ff).u32(0xff0000).u32(0x008000).u32(0x030201)
                                .i32(3).i32(-6).i32(7).i32(8)
                                .zeros(640 - 212);
    QCOMPARE(records.mid(160, 480).toHex(), body.toHex());
}

// A table without width puts its separators at 0, not at a division by zero.
void TestAlarmDisplays::zeroWidthTable()
{
    QItemGroup control;
    // The separator has a width of 0 at x 0.3, so the layout has a width of 0 to divide by.
    auto *line = new TestShape(QRectF(0.3, 0, 0, 50));
    line->setData(ItemNameKey, QStringLiteral("VLine"));
    control.addToGroup(line);
    const CaptionRowsLayout layout = captionRowsLayout(control, 1);
    QCOMPARE(layout.width, qint16(0));
    QCOMPARE(layout.boundaries, QVector<double>({0.0}));
}

QTEST_MAIN(TestAlarmDisplays)
#include "tst_alarmdisplays.moc"
