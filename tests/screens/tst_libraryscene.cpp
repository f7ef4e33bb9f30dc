/*
 * Tests LibRaryScene's static group loader and its double-click handling against hand-built byte
 * records. loadGroups reads a signed count and then, for each entry, a type id that must be
 * GroupType followed by a group record. The rows fix how short, oversized, negative or damaged
 * input ends the read, which stream status it leaves, and that groups read before a failure are
 * kept. The scene tests show that a double click on any child of a group emits the top-level
 * group, and that destroying the scene detaches its items rather than deleting them.
 */
#include "screens/libraryscene.h"

#include "items/qitemgroup.h"
#include "project/streamio.h"
#include "support/handbytes.h"
#include "support/testitems.h"

#include <QGraphicsSceneMouseEvent>
#include <QSignalSpy>
#include <QtTest>

// QTest::addColumn and QFETCH need QDataStream::Status registered as a metatype so each row can
// carry the expected stream status.
Q_DECLARE_METATYPE(QDataStream::Status)

namespace {

// Written after a complete library; reading it back as the next int proves loadGroups consumed
// exactly the group records and nothing beyond them.
constexpr qint32 Sentinel = 0x5a5a5a5a;

// A group record holding one test shape (rect and item id), then the tag, the
// name and the group's item id.
HandBytes groupWithShape(const QString &name, double x, qint32 itemId)
{
    // With itemId 9 the group's own id becomes 109, which lets loadGroupsReadsTheRecords tell the
    // group's id from the shape's; the shape rect is (x, 2, 30, 40).
    return HandBytes()
        .i32(1)
        .i32(TestShape::Type).f64(x).f64(2).f64(30).f64(40).i32(itemId)
        .i32(0).text(name).i32(itemId + 100);
}

HandBytes emptyGroup(const QString &name)
{
    // Zero children, tag 0, the name and item id 0: the smallest record that still carries a name
    // to compare.
    return HandBytes().i32(0).i32(0).text(name).i32(0);
}

} // namespace

class TestLibraryScene : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerTestKinds(); }
    void loadGroups_data();
    void loadGroups();
    void loadGroupsReadsTheRecords();
    void doubleClickEmitsTheGroup();
    void itemsOutliveTheScene();
};

void TestLibraryScene::loadGroups_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QDataStream::Status>("status");

    const HandBytes first = groupWithShape(QStringLiteral("g1"), 1, 7);
    QTest::newRow("no entries") << QByteArray(HandBytes().i32(0)) << QStringList() << QDataStream::Ok;
    QTest::newRow("two groups")
        << QByteArray(HandBytes().i32(2).i32(GroupType).raw(first).i32(GroupType).raw(emptyGroup("g2")))
        << QStringList{"g1", "g2"} << QDataStream::Ok;
    // A count the bytes cannot hold is a short library: what is there is read.
    QTest::newRow("ends after the count") << QByteArray(HandBytes().i32(2)) << QStringList() << QDataStream::Ok;
    // Five promised, two present: the read ends cleanly where the bytes end, so the status stays
    // Ok, unlike a record cut in the middle.
    QTest::newRow("a count above the groups held")
        << QByteArray(HandBytes().i32(5).i32(GroupType).raw(first).i32(GroupType).raw(emptyGroup("g2")))
        << QStringList{"g1", "g2"} << QDataStream::Ok;
    // Even the largest qint32 count only reads what is present, one group here, and leaves the
    // status Ok.
    QTest::newRow("the largest count") << QByteArray(HandBytes().i32(2147483647).i32(GroupType).raw(first))
                                       << QStringList{"g1"} << QDataStream::Ok;
    QTest::newRow("negative count") << QByteArray(HandBytes().i32(-1)) << QStringList()
                                    << QDataStream::ReadCorruptData;
    // The third entry's type is not GroupType, so reading stops there with ReadCorruptData; the
    // first group is kept and "g2" after it is never read.
    QTest::newRow("a type other than a group stops")
        << QByteArray(HandBytes().i32(3).i32(GroupType).raw(first).i32(65551).raw(emptyGroup("g2")))
        << QStringList{"g1"} << QDataStream::ReadCorruptData;
    // The second group promises one child of type 12345, which no registered kind reads; that
    // whole group is discarded and the stream is marked corrupt.
    QTest::newRow("a group that fails is dropped")
        << QByteArray(HandBytes().i32(2).i32(GroupType).raw(first).i32(GroupType).i32(1).i32(12345))
        << QStringList{"g1"} << QDataStream::ReadCorruptData;
    // The second group has its child count and tag, but the bytes end before its name, so the
    // stream reports ReadPastEnd rather than corrupt data.
    QTest::newRow("ends inside the second group")
        << QByteArray(HandBytes().i32(2).i32(GroupType).raw(first).i32(GroupType).i32(0).i32(0))
        << QStringList{"g1"} << QDataStream::ReadPastEnd;
}

void TestLibraryScene::loadGroups()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    QFETCH(QDataStream::Status, status);
    ProjectStream in(bytes);
    // The caller owns the returned groups, and none of them is in a scene.
    const std::vector<std::unique_ptr<QItemGroup>> groups = LibRaryScene::loadGroups(&in);
    QStringList read;
    for (const auto &group : groups)
        read.append(group->data(ItemNameKey).toString());
    QCOMPARE(read, names);
    QCOMPARE(in.status(), status);
}

void TestLibraryScene::loadGroupsReadsTheRecords()
{
    QByteArray bytes = HandBytes().i32(1).i32(GroupType).raw(groupWithShape(QStringLiteral("lib"), 5, 9));
    bytes.append(HandBytes().i32(Sentinel).bytes());
    ProjectStream in(bytes);
    const std::vector<std::unique_ptr<QItemGroup>> groups = LibRaryScene::loadGroups(&in);
    qint32 next = 0;
    in >> next;
    QCOMPARE(next, Sentinel);

    QCOMPARE(groups.size(), size_t(1));
    QItemGroup *group = groups.front().get();
    QVERIFY(group->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(group->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(!group->scene());
    QCOMPARE(group->mItemId, 109);
    QCOMPARE(group->childItems().size(), 1);
    auto *shape = static_cast<TestShape *>(group->childItems().first());
    QCOMPARE(shape->rect(), QRectF(5, 2, 30, 40));
    QCOMPARE(shape->mItemId, 9);
    // A null stream yields an empty vector instead of a read.
    QVERIFY(!LibRaryScene::loadGroups(nullptr).size());
}

void TestLibraryScene::doubleClickEmitsTheGroup()
{
    // Declared before the scene, so it is destroyed after it, once the scene has let go of it.
    auto group = std::make_unique<QItemGroup>(); // the scene does not own it
    group->addToGroup(new TestShape(QRectF(0, 0, 10, 10)));
    group->addToGroup(new TestShape(QRectF(50, 50, 10, 10)));
    LibRaryScene scene;
    scene.addItem(group.get());
    QSignalSpy picked(&scene, &LibRaryScene::DoubleClickItem);

    auto doubleClick = [&scene](const QPointF &scenePos) {
        QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseDoubleClick);
        event.setScenePos(scenePos);
        event.setButton(Qt::LeftButton);
        // Starting unaccepted lets the return value show that the scene itself accepted the event.
        event.setAccepted(false);
        QCoreApplication::sendEvent(&scene, &event);
        return event.isAccepted();
    };
    // (55, 55) hits only the second shape, yet the signal carries the group, that shape's
    // top-level ancestor.
    QVERIFY(doubleClick(QPointF(55, 55)));
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.at(0).at(0).value<QGraphicsItem *>(), static_cast<QGraphicsItem *>(group.get()));

    // A click on empty space is still accepted but emits nothing, so the count stays at 1.
    QVERIFY(doubleClick(QPointF(300, 300)));
    QCOMPARE(picked.count(), 1);
    QVERIFY(!LibRaryScene::topLevelAncestor(nullptr));
}

void TestLibraryScene::itemsOutliveTheScene()
{
    auto scene = std::make_unique<LibRaryScene>();
    std::unique_ptr<QItemGroup> group = std::make_unique<QItemGroup>();
    group->addToGroup(new TestShape(QRectF(0, 0, 10, 10)));
    group->addToGroup(new TestShape(QRectF(20, 0, 10, 10)));
    auto loose = std::make_unique<TestShape>(QRectF(0, 0, 5, 5));
    scene->addItem(group.get());
    scene->addItem(loose.get());
    // Destroying the scene while its items are alive must leave the group, its two children and
    // the loose item undeleted and in no scene.
    scene.reset();
    QVERIFY(!group->scene());
    QVERIFY(!loose->scene());
    QCOMPARE(group->childItems().size(), 2);
    QVERIFY(!group->childItems().first()->scene());
}

QTEST_MAIN(TestLibraryScene)
#include "tst_libraryscene.moc"
