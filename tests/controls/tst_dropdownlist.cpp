// The drop-down list: its record against bytes written out by hand, its
// look entry and state counts as stored, its removal from a converted
// project, and its picture children.

#include "support/handbytes.h"
#include "support/recordtesting.h"
#include "support/testitems.h"

#include "app/conversionproject.h"
#include "controls/input_display/dropdownlistitem.h"
#include "project/conversioncontext.h"
#include "screens/zeldrawscene.h"

#include <QtTest>

#include <memory>

namespace {

// A record with the look entry count and the states given; each state's
// texts A, B, C ...
QByteArray listRecord(int stateCount, int lookCount, int states)
{
    // The stated count, the look entry count and the held states are written apart. A record can
    // claim more or fewer states than it holds, and exactly one look entry follows whatever
    // lookCount says.
    HandBytes bytes = newControlBase();
    bytes.i32(stateCount).i32(7).wordAddress("LW", "0").rgbColor(1, 2, 3).rgbColor(4, 5, 6);
    bytes.i16(-1).i32(8).flag(true).text("s").i32(lookCount);
    bytes.i16(4);
    bytes.i16(5).rgbColor(9, 9, 9).i32(states);
    for (int i = 0; i < states; ++i)
        bytes.i32(10 + i).text("v").text(QString(QChar('A' + i)));
    return bytes.bytes();
}

// The settings of listRecord(1, 1, 1), every member differing from its
// default, and what no record holds: a second text and a second look entry.
DropDownSettings listSettings()
{
    DropDownSettings s;
    s.mStateCount = 1;
    DropDownState state;
    state.value = 10;
    state.text = "v";
    state.texts = {"A", "English"};
    s.mStates = {state};
    s.mFirstInt = 7;
    s.mMonitorAddress.setDefault(true);
    s.mFirstColor = QColor(1, 2, 3);
    s.mSecondColor = QColor(4, 5, 6);
    s.mShort = -1;
    s.mSecondInt = 8;
    s.mFlag = true;
    s.mString = "s";
    s.mLookEntries = {{4, 5, QColor(9, 9, 9)}, {6, 7, QColor(8, 8, 8)}};
    return s;
}

} // namespace

class TestDropDownList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void lookEntryCounts_data();
    void lookEntryCounts();
    void stateCounts_data();
    void stateCounts();
    void hugeStateCountMarksCorrupt();
    void settingsReachRecordAndCopy();
    void removedFromAGroupOnAWindow();
    void pictureChildrenGoAtRefresh();
};

void TestDropDownList::initTestCase()
{
    registerTestKinds();
}

void TestDropDownList::lookEntryCounts_data()
{
    QTest::addColumn<int>("lookCount");
    for (int count : {-1, 0, 1, 4})
        QTest::addRow("%d", count) << count;
}

// For any stored count (-1, 0, 1 or 4) exactly one entry is read, and the next save writes a count
// of 1.
void TestDropDownList::lookEntryCounts()
{
    QFETCH(int, lookCount);
    DropDownListItem list;
    QVERIFY(loadsInStep(list, listRecord(3, lookCount, 3)));
    QCOMPARE(list.mSettings.mLookEntries.size(), 1);
    QCOMPARE(list.mSettings.mLookEntries.first().valueB, qint16(5));
    QCOMPARE(list.mSettings.mLookEntries.first().color, QColor(9, 9, 9));
    QCOMPARE(savedRecord(list).toHex(), listRecord(3, 1, 3).toHex());
}

void TestDropDownList::stateCounts_data()
{
    QTest::addColumn<int>("stateCount");
    QTest::addColumn<int>("states");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QVector<QString>>("texts");
    QTest::newRow("3, 3") << 3 << 3 << QStringList{"状态0", "状态1", "状态2"} << QVector<QString>{"A", "B", "C"};
    // A stored 5 over 3 held states still names only the 3 held. A stored -1 gives no names and no
    // texts, although 2 states follow it.
    QTest::newRow("5, 3") << 5 << 3 << QStringList{"状态0", "状态1", "状态2"} << QVector<QString>{"A", "B", "C"};
    QTest::newRow("-1, 2") << -1 << 2 << QStringList{} << QVector<QString>{};
}

void TestDropDownList::stateCounts()
{
    QFETCH(int, stateCount);
    QFETCH(int, states);
    QFETCH(QStringList, names);
    QFETCH(QVector<QString>, texts);
    DropDownListItem list;
    QVERIFY(loadsInStep(list, listRecord(stateCount, 1, states)));
    QCOMPARE(list.stateNames(), names);
    const LanguageTexts table = list.textTable();
    QCOMPARE(table.texts, texts);
    QCOMPARE(table.labels, QVector<QString>(names.begin(), names.end()));
    list.setStateText(4, "x"); // beyond the states held
    QCOMPARE(savedRecord(list), listRecord(stateCount, 1, states)); // the count stays as stored
}

void TestDropDownList::hugeStateCountMarksCorrupt()
{
    QByteArray bytes = listRecord(3, 1, 0);
    // With no states, the last 4 bytes are the held-state count, which is replaced by 0x7fffffff
    // with nothing after it.
    bytes.chop(4);
    bytes.append(HandBytes().i32(0x7fffffff).bytes());
    DropDownListItem list;
    ProjectStream in(bytes);
    list.loadData(&in);
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    // The failed read leaves no partial states behind.
    QVERIFY(list.mSettings.mStates.isEmpty());
}

// The record holds the first text of each state and one look entry; the
// copy holds them all.
void TestDropDownList::settingsReachRecordAndCopy()
{
    DropDownListItem list;
    list.assignSettings(listSettings());
    QCOMPARE(savedRecord(list).toHex(), listRecord(1, 1, 1).toHex());
    QCOMPARE(list.mSettings.mStates.first().texts, QVector<QString>({"A", "English"}));
    QCOMPARE(list.mSettings.mLookEntries.size(), 2);

    list.addToGroup(new TestShape(QRectF(0, 0, 5, 5)));
    std::unique_ptr<DropDownListItem> copy(static_cast<DropDownListItem *>(list.clone()));
    QVERIFY(copy);
    // Only the part after the control base is compared, because the copy's base part is not
    // checked here.
    const QByteArray settings = listRecord(1, 1, 1).mid(newControlBase().bytes().size());
    QCOMPARE(savedRecord(*copy).right(settings.size()).toHex(), settings.toHex());
    QCOMPARE(copy->mSettings.mStates.first().texts, QVector<QString>({"A", "English"}));
    QCOMPARE(copy->mSettings.mLookEntries.size(), 2);
    QCOMPARE(copy->mSettings.mLookEntries.last().color, QColor(8, 8, 8));
}

// A list inside a group on window 3 (screen type 2) is deleted with one error naming the window
// and its name. The group stays as the only top-level item and keeps its shape.
void TestDropDownList::removedFromAGroupOnAWindow()
{
    ConversionProject project;
    auto *window = new ZelDrawScene;
    window->mScreenType = 2;
    window->mScreenNumber = "3";
    window->mScreenName = "W";
    project.mScenes << window;
    auto *group = new QItemGroup;
    group->addToGroup(new TestShape(QRectF(0, 0, 5, 5)));
    auto *list = new DropDownListItem;
    QVERIFY(loadsInStep(*list, listRecord(1, 1, 1)));
    group->addToGroup(list);
    window->addItem(group, 1);

    project.removeUnsupportedControls();
    QCOMPARE(project.context().messages(),
             QList<MessageRow>({{"Lumetra 不支持下拉框，删除第3窗口：W下拉框", MessageError}}));
    QCOMPARE(window->topLevelItems().size(), 1);
    QCOMPARE(group->childItems().size(), 1);
}

// Cloning this list with no children returns null, while settingsReachRecordAndCopy clones after
// adding a shape. Refreshing then drops the picture child and keeps the shape.
void TestDropDownList::pictureChildrenGoAtRefresh()
{
    DropDownListItem list;
    QCOMPARE(list.clone(), nullptr);
    list.addToGroup(new TestPicture(QPixmap(4, 4)));
    list.addToGroup(new TestShape(QRectF(0, 0, 5, 5)));
    list.refreshView(0, 0);
    QCOMPARE(list.childItems().size(), 1);
    QCOMPARE(list.childItems().first()->type(), int(TestShape::Type));
}

QTEST_MAIN(TestDropDownList)
#include "tst_dropdownlist.moc"
