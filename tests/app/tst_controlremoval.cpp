/*
 * Tests the pass that drops controls the target cannot show. ControlRemoval::unsupportedControl
 * decides from the kind and, for switches, from switch kind, function and parameter.
 * TV2P7Dlg::removeUnsupportedControls walks every screen of the dialog, deletes the matching items
 * and adds one error row per removal to the message table. CountedControl bumps gDeletedControls
 * from its destructor, which init zeroes, so each test can tell how many items were really
 * deleted, children of removed parents included. addScreen and place build the screens straight on
 * the dialog, and rowsAfterStart reads the rows the pass added.
 */
#include "support/dialogtesting.h"
#include "support/testitems.h"

#include "app/controlremoval.h"
#include "app/tv2p7dlg.h"
#include "controls/alarm_trend/calibrationitem.h"
#include "controls/alarm_trend/qhistorydatashowattr.h"
#include "controls/alarm_trend/qtableitem.h"
#include "items/markeritems.h"
#include "items/switchfunctioninfo.h"
#include "screens/zeldrawscene.h"

#include <QtTest>
#include <QTableWidget>

namespace {

// Shared by every test; init resets it so counts never carry over from one test to the next.
int gDeletedControls = 0;

// A control that counts its deletion.
class CountedControl : public TestControl
{
public:
    explicit CountedControl(int kind) : TestControl(kind) {}
    // Counting in the destructor also catches a child deleted together with its removed parent,
    // which is what onlyRemovedControlsLeaveAnEmptyScreen relies on.
    ~CountedControl() override { ++gDeletedControls; }
};

// A switch as the removal pass sees it.
class TestSwitch : public CountedControl, public SwitchFunctionInfo
{
public:
    // Kind 10 is the switch kind in removedKinds_data; the three values are returned unchanged by
    // the overrides, so a test can hand the pass any exact combination the predicate checks.
    TestSwitch(int switchKind, int function, int param)
        : CountedControl(10), mSwitchKind(switchKind), mFunction(function), mParam(param) {}
    int switchKind() const override { return mSwitchKind; }
    int switchFunction() const override { return mFunction; }
    int switchFunctionParam() const override { return mParam; }
    int mSwitchKind, mFunction, mParam;
};

// The rows after the table's first row "开始转换...".
QStringList rowsAfterStart(TV2P7Dlg &dialog)
{
    // With only the start row present this gives an empty list, which the tests use to mean that
    // no control was reported.
    return messageTexts(dialog).mid(1);
}

ZelDrawScene *addScreen(TV2P7Dlg &dialog, int type, const QString &number, const QString &name)
{
    // Reset only when the first screen is added, so a second addScreen on the same dialog keeps
    // the table as it is.
    if (dialog.mScenes.isEmpty())
        dialog.resetMessages();
    auto *scene = new ZelDrawScene;
    // Type 0 shows in the rows as a screen (画面) and type 2 as a window (窗口), as
    // rowsNameScreenAndControl expects.
    scene->mScreenType = qint8(type);
    scene->mScreenNumber = number;
    scene->mScreenName = name;
    dialog.mScenes.append(scene);
    return scene;
}

template <class Item>
Item *place(ZelDrawScene *scene, Item *item)
{
    // The cast reaches the base one-argument addItem, which ZelDrawScene's addItem(item, z) would
    // otherwise hide; items keep the default z of 0, so among them the one placed last is on top.
    static_cast<QGraphicsScene *>(scene)->addItem(item);
    return item;
}

} // namespace

class TestControlRemoval : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerTestKinds(); }
    // Zeroes the counter before each test function and before each data row.
    void init() { gDeletedControls = 0; }

    void removedKinds_data();
    void removedKinds();
    void rowsNameScreenAndControl();
    void controlInsideGroupLeavesIt();
    void historyDataDisplayGoesScaleAndTableStay();
    void emptyTaggedGroupsGoSilently();
    void onlyRemovedControlsLeaveAnEmptyScreen();
    void removedControlTakesItsLockMark();
    void registerItemId();
    void passRegistersTopLevelIds();
};

// A removed row must name the control; the switch columns are -1 for kinds other than 10, where
// only the kind decides.
void TestControlRemoval::removedKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("switchKind");
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("param");
    QTest::addColumn<QString>("displayName"); // empty: the control stays

    QTest::newRow("data group") << 14 << -1 << -1 << -1 << "数据群组";
    QTest::newRow("history alarm display") << 20 << -1 << -1 << -1 << "历史报警显示器";
    QTest::newRow("history data display") << 32 << -1 << -1 << -1 << "历史数据显示器";
    QTest::newRow("27 stays") << 27 << -1 << -1 << -1 << "";
    QTest::newRow("drop-down list") << 39 << -1 << -1 << -1 << "下拉框";
    QTest::newRow("x-y curve") << 40 << -1 << -1 << -1 << "XY曲线";
    QTest::newRow("history trend") << 47 << -1 << -1 << -1 << "历史趋势图";
    QTest::newRow("trend stays") << 113 << -1 << -1 << -1 << "";
    QTest::newRow("plain group stays") << 100 << -1 << -1 << -1 << "";
    // Switch kind 3 with function 10, 11, 13, 14 or 16 is removed whatever the parameter, e.g.
    // recipe operation with parameter 7.
    QTest::newRow("history data operation") << 10 << 3 << 10 << 0 << "历史数据操作功能按钮";
    QTest::newRow("recipe operation") << 10 << 3 << 11 << 7 << "配方操作功能按钮";
    QTest::newRow("language switch") << 10 << 3 << 13 << 0 << "语言切换功能按钮";
    QTest::newRow("wireless settings") << 10 << 3 << 14 << 0 << "无线设置功能按钮";
    QTest::newRow("download mode") << 10 << 3 << 16 << 0 << "下载方式功能按钮";
    QTest::newRow("function 15 stays") << 10 << 3 << 15 << 0 << "";
    // For function 12 the parameter decides: 3 and 8 to 12 are removed, while 4, 5, 7 and 13 stay.
    QTest::newRow("clear history alarms") << 10 << 3 << 12 << 3 << "清除历史报警数据功能按钮";
    QTest::newRow("alarm operation 4 stays") << 10 << 3 << 12 << 4 << "";
    QTest::newRow("alarm operation 5 stays") << 10 << 3 << 12 << 5 << "";
    QTest::newRow("alarm operation 7 stays") << 10 << 3 << 12 << 7 << "";
    QTest::newRow("history alarm up") << 10 << 3 << 12 << 8 << "历史报警控件报警上移功能按钮";
    QTest::newRow("history alarm down") << 10 << 3 << 12 << 9 << "历史报警控件报警下移功能按钮";
    QTest::newRow("history alarm page up") << 10 << 3 << 12 << 10 << "历史报警控件报警上翻页功能按钮";
    QTest::newRow("history alarm page down") << 10 << 3 << 12 << 11 << "历史报警控件报警下翻页功能按钮";
    QTest::newRow("export history alarms") << 10 << 3 << 12 << 12 << "历史报警导出功能按钮";
    QTest::newRow("alarm operation 13 stays") << 10 << 3 << 12 << 13 << "";
    // Same function 10 as the removed row above, but switch kind 0: the function only counts for
    // switch kind 3.
    QTest::newRow("bit switch with function 10 stays") << 10 << 0 << 10 << 0 << "";
}

void TestControlRemoval::removedKinds()
{
    QFETCH(int, kind);
    QFETCH(int, switchKind);
    QFETCH(int, function);
    QFETCH(int, param);
    QFETCH(QString, displayName);

    UnsupportedControl control;
    // The returned flag is checked against displayName; the filled-in fields are only compared
    // when the control is removed.
    const bool removed = ControlRemoval::unsupportedControl(kind, switchKind, function, param, &control);
    QCOMPARE(removed, !displayName.isEmpty());
    if (removed) {
        QCOMPARE(control.displayName, displayName);
        // Only the frame of the prefix is fixed, because for switches the middle names the switch
        // path rather than displayName, as the row texts below show.
        QVERIFY(control.rowPrefix.startsWith("Lumetra 不支持"));
        QVERIFY(control.rowPrefix.endsWith("，删除第"));
    }
}

void TestControlRemoval::rowsNameScreenAndControl()
{
    TV2P7Dlg dialog;
    ZelDrawScene *screen = addScreen(dialog, 0, "1", "主画面");
    ZelDrawScene *window = addScreen(dialog, 2, "3", "W");
    place(screen, new CountedControl(20));
    place(screen, new TestSwitch(3, 12, 5));
    place(window, new TestSwitch(3, 12, 8));
    place(window, new CountedControl(39));

    // Items were placed in order, so on each screen the one placed last is met first: kind 39
    // before the switch on the window.
    dialog.removeUnsupportedControls();

    // Screens in order; on each, the items from the top-most down.
    QCOMPARE(rowsAfterStart(dialog),
             QStringList({"Lumetra 不支持历史报警显示器，删除第1画面：主画面历史报警显示器",
                          "Lumetra 不支持下拉框，删除第3窗口：W下拉框",
                          "Lumetra 不支持开关-功能按钮-报警操作-历史报警控件报警上移，删除第3窗口：W历史报警控件报警上移功能按钮"}));
    // Row 1 is the first removal row, right after the start row; removal rows are drawn in pure
    // red.
    auto *table = dialog.findChild<QTableWidget *>("Table_msgList");
    QCOMPARE(table->item(1, 0)->data(Qt::ForegroundRole), QVariant(QBrush(QColor(255, 0, 0))));

    // Only kind 20 went from the screen; both window items were removed.
    QCOMPARE(screen->items().size(), 1); // the switch with parameter 5 stays
    QCOMPARE(window->items().size(), 0);
    // One deletion per reported row: three rows, three destructor calls.
    QCOMPARE(gDeletedControls, 3);
}

void TestControlRemoval::controlInsideGroupLeavesIt()
{
    TV2P7Dlg dialog;
    ZelDrawScene *screen = addScreen(dialog, 0, "2", "S");
    auto *group = new QItemGroup;
    auto *historyAlarm = new CountedControl(20);
    auto *kept = new CountedControl(18);
    group->addToGroup(historyAlarm);
    group->addToGroup(kept);
    place(screen, group);

    dialog.removeUnsupportedControls();

    // The removed child leaves the group, while the group itself stays on the screen with its
    // other child and is not reported.
    QCOMPARE(group->childItems(), QList<QGraphicsItem *>({kept}));
    // The group is not taken out of the scene even though one of its children was deleted.
    QCOMPARE(group->scene(), static_cast<QGraphicsScene *>(screen));
    QCOMPARE(gDeletedControls, 1);
    QCOMPARE(rowsAfterStart(dialog).size(), 1);
}

// The controls themselves, not stand-ins: the removal goes by their kind.
void TestControlRemoval::historyDataDisplayGoesScaleAndTableStay()
{
    TV2P7Dlg dialog;
    ZelDrawScene *screen = addScreen(dialog, 0, "4", "S");
    place(screen, new QHistoryDataShowAttr);
    auto *scale = place(screen, new CalibrationItem);
    auto *table = place(screen, new QTableItem);

    dialog.removeUnsupportedControls();

    QCOMPARE(rowsAfterStart(dialog), QStringList("Lumetra 不支持历史数据显示器，删除第4画面：S历史数据显示器"));
    // Only the display, kind 32, is deleted; the scale and table items placed beside it stay.
    QCOMPARE(screen->items().size(), 2);
    QVERIFY(screen->items().contains(scale) && screen->items().contains(table));
}

void TestControlRemoval::emptyTaggedGroupsGoSilently()
{
    TV2P7Dlg dialog;
    ZelDrawScene *screen = addScreen(dialog, 0, "1", "S");
    // Tagged 100 with no children: deleted without a row.
    auto *empty = place(screen, new QItemGroup);
    empty->setData(ItemTagKey, 100);
    auto *tall = place(screen, new QItemGroup);
    tall->setData(ItemTagKey, 100);
    // A child of zero width is enough to keep a tagged group.
    tall->addToGroup(new TestShape(QRectF(0, 0, 0, 5)));
    // Without the tag even an empty group stays.
    auto *untagged = place(screen, new QItemGroup);

    dialog.removeUnsupportedControls();

    QVERIFY(!screen->items().contains(empty));
    QVERIFY(screen->items().contains(tall));
    QVERIFY(screen->items().contains(untagged));
    QCOMPARE(rowsAfterStart(dialog).size(), 0);
}

void TestControlRemoval::onlyRemovedControlsLeaveAnEmptyScreen()
{
    TV2P7Dlg dialog;
    ZelDrawScene *screen = addScreen(dialog, 0, "1", "S");
    // Kind 14 and kind 40 are both removable; the inner one is a child, so it goes with its
    // parent.
    auto *outer = place(screen, new CountedControl(14));
    auto *inner = new CountedControl(40);
    inner->setParentItem(outer);

    dialog.removeUnsupportedControls();

    QVERIFY(screen->items().isEmpty());
    // The emptied screen stays in the dialog's list.
    QCOMPARE(dialog.mScenes.size(), 1);
    QCOMPARE(gDeletedControls, 2); // the inner one went with its removed parent
    // Both controls get a row, though only the outer one is removed from the screen directly.
    QCOMPARE(rowsAfterStart(dialog).size(), 2);
}

void TestControlRemoval::removedControlTakesItsLockMark()
{
    TV2P7Dlg dialog;
    ZelDrawScene *screen = addScreen(dialog, 0, "1", "S");
    auto *control = place(screen, new CountedControl(39));
    // The mark is a separate item on the same screen; the pass must also take it away, or the
    // screen would not be empty.
    control->showLockMark(QPointF(1, 1), screen, true);
    QVERIFY(control->mLockMark);
    control->setZValue(control->mLockMark->zValue() + 1); // the walk meets the control before its mark

    dialog.removeUnsupportedControls();

    QVERIFY(screen->items().isEmpty());
    // The mark is not a CountedControl, so only the control is counted.
    QCOMPARE(gDeletedControls, 1);
    QCOMPARE(rowsAfterStart(dialog).size(), 1);
}

void TestControlRemoval::registerItemId()
{
    TV2P7Dlg dialog;
    // A new id returns true and is stored; the same id again returns false and is not stored
    // twice.
    QVERIFY(dialog.registerItemId(7, true));
    QVERIFY(!dialog.registerItemId(7, true));
    QCOMPARE(dialog.mItemIds, QList<int>({7}));
    // -1 is always accepted, yet it is stored only once.
    QVERIFY(dialog.registerItemId(-1, true));
    QVERIFY(dialog.registerItemId(-1, true));
    QCOMPARE(dialog.mItemIds, QList<int>({7, -1}));

    ZelDrawScene *screen = addScreen(dialog, 0, "1", "S");
    auto *shape = place(screen, new TestShape(QRectF(0, 0, 1, 1)));
    shape->mItemId = 9;
    // With false, mItemIds is rebuilt from the items on the screens, so 7 and -1 are dropped and 9
    // is already there.
    QVERIFY(!dialog.registerItemId(9, false)); // the rebuilt list holds 9
    QCOMPARE(dialog.mItemIds, QList<int>({9}));
}

void TestControlRemoval::passRegistersTopLevelIds()
{
    TV2P7Dlg dialog;
    ZelDrawScene *screen = addScreen(dialog, 0, "1", "S");
    // The group and the second top-level shape share id 4, and the child carries 5.
    auto *group = place(screen, new QItemGroup);
    group->mItemId = 4;
    auto *child = new TestShape(QRectF(0, 0, 2, 2));
    child->mItemId = 5;
    group->addToGroup(child);
    place(screen, new TestShape(QRectF(0, 0, 3, 3)))->mItemId = 4;

    dialog.removeUnsupportedControls();
    // Only top-level ids are registered: the child's 5 is skipped and the repeated 4 is kept once.
    QCOMPARE(dialog.mItemIds, QList<int>({4}));
}

QTEST_MAIN(TestControlRemoval)
#include "tst_controlremoval.moc"
