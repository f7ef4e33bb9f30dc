/*
 * Exercises ZelDrawScene's editing commands on small hand-built scenes: z order, align,
 * distribute, group and ungroup, selection markers, rescaling to the project's model, hiding
 * controls, and the signals that mouse presses and releases report. The helpers build pen-less
 * rectangles, shapes of each kind with their first point at the item origin, and mouse events
 * whose screen position lies (100, 100) off their scene position. Data-driven tests hand scene
 * commands over as Command rows, pointers to ZelDrawScene member functions, so those types are
 * declared as metatypes. Moves are checked through QSignalSpy on itemsMoved, whose second argument
 * lists the items and third their old positions, paired by index; itemResize and polygonDrag are
 * read the same way.
 */
#include "screens/zeldrawscene.h"

#include "items/markeritems.h"
#include "project/conversioncontext.h"
#include "project/projectproperties.h"
#include "shapes/qarcitem.h"
#include "shapes/qfoldlineitem.h"
#include "shapes/qlinecircleitem.h"
#include "shapes/qpixmapitem.h"
#include "shapes/qpolygonitem.h"
#include "shapes/qrectbasicitem.h"
#include "shapes/qrectitem.h"
#include "support/testitems.h"

#include <QGraphicsSceneMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include <climits>
#include <functional>

// Lets a ZelDrawScene pointer be held in a QVariant, as QSignalSpy stores each signal argument;
// initTestCase registers it.
Q_DECLARE_METATYPE(ZelDrawScene *)

namespace {

// A rectangle without pen, so its bounding rectangle is its rect.
QRectItem *addRect(ZelDrawScene &scene, const QRectF &rect, const QPointF &pos, qreal z = 0)
{
    auto *item = new QRectItem(rect, nullptr);
    item->setPen(Qt::NoPen);
    item->setPos(pos);
    // The screen's own two-argument addItem, which takes the z value the z-order and grouping
    // tests compare against.
    scene.addItem(item, z);
    return item;
}

// Counts only visible handle items, so after a deselection the tests expect 0 whether the squares
// were removed or merely hidden.
int handlesIn(const ZelDrawScene &scene)
{
    int count = 0;
    for (QGraphicsItem *item : scene.items())
        count += item->type() == HandleType && item->isVisible() ? 1 : 0;
    return count;
}

// The scene points the item's handle squares stand for, in order.
QList<QPointF> handlePoints(const ZelDrawItemBase &item)
{
    QList<QPointF> points;
    // Assumes every entry of mHandles is a ZelDrawTackerRect; each square's top-left lies 3 in
    // from its point on both axes, so adding (3, 3) gives the point back.
    for (QGraphicsItem *handle : item.mHandles) {
        const QRectF square = static_cast<ZelDrawTackerRect *>(handle)->rect();
        points.append(square.topLeft() + QPointF(3, 3));
    }
    return points;
}

// The shape kinds whose handles, lock marks and, for a curve, guides the marker tests check.
enum class MarkedShape { Polyline, Polygon, Curve, Arc, Rectangle, Control };

// A new shape of the kind, its first point at the item origin.
QGraphicsItem *markedShape(MarkedShape kind)
{
    // Each case returns a new item with no scene and no owner; the caller adds it to a screen,
    // which then frees it with the rest.
    switch (kind) {
    case MarkedShape::Rectangle:
        return new QRectItem(QRectF(0, 0, 30, 20), nullptr);
    case MarkedShape::Control: {
        // A control with one rectangle as child, so the item leaving a screen takes a child along.
        auto *control = new TestControl(10);
        control->addToGroup(new QRectItem(QRectF(0, 0, 30, 20), nullptr));
        return control;
    }
    case MarkedShape::Polyline: {
        QPainterPath path;
        // Vertices (0, 0), (20, 0), (20, 20), (40, 20); at position (10, 20) they become the
        // expected handles (10, 20) to (50, 40).
        path.addPolygon(QPolygonF(QVector<QPointF>{{0, 0}, {20, 0}, {20, 20}, {40, 20}}));
        return new QFoldLineItem(path, nullptr);
    }
    case MarkedShape::Polygon:
        return new QPolygonItem(QPolygonF(QVector<QPointF>{{0, 0}, {40, 0}, {20, 30}}));
    case MarkedShape::Curve: {
        // A straight segment, then a curve drawn as the editor draws it.
        QPainterPath path;
        path.moveTo(0, 0);
        path.lineTo(50, 0);
        // The repeated moveTo opens a second subpath, and the first control point equals its
        // start, so the joints are 0, 50 and 100 on the x axis.
        path.moveTo(50, 0);
        path.cubicTo(QPointF(50, 0), QPointF(75, 40), QPointF(100, 0));
        return new QLineCircleItem(path, nullptr);
    }
    case MarkedShape::Arc: {
        auto *arc = new QArcItem;
        // A 60 x 40 rectangle, so at (10, 20) its corner handles span (10, 20) to (70, 60).
        arc->setRect(QRectF(0, 0, 60, 40));
        return arc;
    }
    }
    // Reached only by a value outside the enum.
    return nullptr;
}

using Command = void (ZelDrawScene::*)();

// The ways an item leaves the screen it was selected in.
enum class Leaving { Removed, RemovedThroughQt, AddedElsewhere, Deleted, ScreenDeleted, MarkersDeletedFirst };

// Wraps a scene mouse event that the tests hand straight to beginMouseInteraction and
// endMouseInteraction, without a view.
struct Mouse {
    explicit Mouse(QEvent::Type type, const QPointF &scenePos, Qt::MouseButton button = Qt::LeftButton)
        : event(type)
    {
        event.setScenePos(scenePos);
        // Screen position is the scene position plus (100, 100), so a press at (15, 15) records
        // screen (115, 115) and the two stored positions can be told apart.
        event.setScreenPos(scenePos.toPoint() + QPoint(100, 100));
        event.setButton(button);
    }
    QGraphicsSceneMouseEvent event;
};

} // namespace

// Lets a Command, a pointer to a ZelDrawScene member function, sit in a QTest data column and be
// fetched with QFETCH.
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(MarkedShape)
Q_DECLARE_METATYPE(Leaving)

class TestEditorCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void zOrder_data();
    void zOrder();
    void alignWithLockedItem_data();
    void alignWithLockedItem();
    void distribute_data();
    void distribute();
    void distributePlacesOnlyTheFirst200();
    void groupAndUngroup();
    void ungroupUnderAZBeyondInt();
    void selectionMarkers();
    void selectionMarkersOfVertexShapes_data();
    void selectionMarkersOfVertexShapes();
    void markersAfterDeletingAnUnselectedItem();
    void markersLeaveWithTheirItem_data();
    void markersLeaveWithTheirItem();
    void rescaleToModel_data();
    void rescaleToModel();
    void hideAndShowControls();
    void mouseReportsMove();
    void mouseReportsResizeAndPolygonDrag();
};

// Registers the types the spied signals carry, so QSignalSpy can record their arguments and
// value<T>() can read them back.
void TestEditorCommands::initTestCase()
{
    qRegisterMetaType<QGraphicsItem *>();
    qRegisterMetaType<ZelDrawScene *>();
    qRegisterMetaType<QList<QGraphicsItem *>>();
    qRegisterMetaType<QList<QPointF>>();
    registerTestKinds();
}

// Three rectangles stacked at z 30, 20 and 10; each row names a command, which one is selected and
// the z each ends with.
void TestEditorCommands::zOrder_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<int>("selected"); // 0 top, 1 middle, 2 bottom, -1 none
    QTest::addColumn<QList<qreal>>("z"); // of top, middle, bottom as they were
    const QList<qreal> unchanged{30, 20, 10};
    // When the selected item cannot move any further, the z values stay 30, 20, 10 and are not
    // renumbered.
    QTest::newRow("forward on the top-most") << &ZelDrawScene::bringForward << 0 << unchanged;
    QTest::newRow("backward on the bottom-most") << &ZelDrawScene::sendBackward << 2 << unchanged;
    // A real move renumbers all three 1 to 3 in stacking order: the bottom one goes to 3, while
    // the old top and middle keep their order as 2 and 1.
    QTest::newRow("front") << &ZelDrawScene::bringToFront << 2 << QList<qreal>{2, 1, 3};
    QTest::newRow("back") << &ZelDrawScene::sendToBack << 0 << QList<qreal>{1, 3, 2};
    // The middle one swaps with the one above it: middle 3, top 2, bottom 1.
    QTest::newRow("forward") << &ZelDrawScene::bringForward << 1 << QList<qreal>{2, 3, 1};
    QTest::newRow("backward") << &ZelDrawScene::sendBackward << 0 << QList<qreal>{2, 3, 1};
    // Even with no change of order bringToFront renumbers 30, 20, 10 to 3, 2, 1, unlike
    // bringForward on the top-most.
    QTest::newRow("front of the top-most renumbers") << &ZelDrawScene::bringToFront << 0 << QList<qreal>{3, 2, 1};
    QTest::newRow("nothing selected") << &ZelDrawScene::bringToFront << -1 << unchanged;
}

void TestEditorCommands::zOrder()
{
    QFETCH(Command, command);
    QFETCH(int, selected);
    QFETCH(QList<qreal>, z);
    ZelDrawScene scene;
    const QList<QRectItem *> items{addRect(scene, QRectF(0, 0, 10, 10), QPointF(0, 0), 30),
                                   addRect(scene, QRectF(0, 0, 10, 10), QPointF(20, 0), 20),
                                   addRect(scene, QRectF(0, 0, 10, 10), QPointF(40, 0), 10)};
    // A negative index leaves the selection empty, which must leave every z unchanged.
    if (selected >= 0)
        items.at(selected)->setSelected(true);
    (scene.*command)();
    QCOMPARE((QList<qreal>{items[0]->zValue(), items[1]->zValue(), items[2]->zValue()}), z);
}

void TestEditorCommands::alignWithLockedItem_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QPointF>("position");
    // Locked: scene frame (10, 5)-(110, 15). Movable: bounding rect
    // (-5, -4, 40, 30) at (55, 24), scene frame (50, 20)-(90, 50).
    QTest::newRow("left") << &ZelDrawScene::alignLeft << QPointF(15, 24);
    // Right edges go to the largest, the locked 110; the movable right edge moves from 90 by 20,
    // so x 75.
    QTest::newRow("right") << &ZelDrawScene::alignRight << QPointF(75, 24);
    // Top edges go to the locked 5; the movable top moves from 20 by -15, so y 9.
    QTest::newRow("top") << &ZelDrawScene::alignTop << QPointF(55, 9);
    // Bottom edges go to the largest, the movable's own 50, so it stays where it was.
    QTest::newRow("bottom") << &ZelDrawScene::alignBottom << QPointF(55, 24);
    // Centres go to the centre of the joint frame (10, 5)-(110, 50): x 60, while the movable
    // centre is 70, so x 55 - 10 = 45.
    QTest::newRow("horizontal centres") << &ZelDrawScene::alignHorizontalCenters << QPointF(45, 24);
    // The joint frame's centre y is 27.5 and the movable centre is 35, so y 24 - 7.5 = 16.5.
    QTest::newRow("vertical centres") << &ZelDrawScene::alignVerticalCenters << QPointF(55, 16.5);
}

void TestEditorCommands::alignWithLockedItem()
{
    QFETCH(Command, command);
    QFETCH(QPointF, position);
    ZelDrawScene scene;
    QRectItem *locked = addRect(scene, QRectF(0, 0, 100, 10), QPointF(10, 5));
    // Not movable, so aligning leaves it in place and moves only the other item towards it.
    locked->setFlag(QGraphicsItem::ItemIsMovable, false);
    QRectItem *movable = addRect(scene, QRectF(-5, -4, 40, 30), QPointF(55, 24));
    QSignalSpy moved(&scene, &ZelDrawScene::itemsMoved);

    locked->setSelected(true);
    (scene.*command)();
    QCOMPARE(moved.count(), 0); // one item is not enough

    movable->setSelected(true);
    (scene.*command)();
    QCOMPARE(movable->pos(), position);
    QCOMPARE(locked->pos(), QPointF(10, 5));
    QCOMPARE(moved.count(), 1);
    // Argument 1 holds the moved items and argument 2 their old positions, matched by index rather
    // than by selection order.
    const QList<QGraphicsItem *> items = moved.at(0).at(1).value<QList<QGraphicsItem *>>();
    const QList<QPointF> old = moved.at(0).at(2).value<QList<QPointF>>();
    QCOMPARE(old.at(items.indexOf(movable)), QPointF(55, 24));
    // The lock mark exists only once the non-movable item was selected and its markers were made.
    QVERIFY(locked->mLockMark); // markers were updated
}

void TestEditorCommands::distribute_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::newRow("vertically") << false;
    QTest::newRow("horizontally") << true;
}

void TestEditorCommands::distribute()
{
    QFETCH(bool, horizontal);
    ZelDrawScene scene;
    auto place = [horizontal](qreal start, qreal length) {
        return horizontal ? QRectF(start, 0, length, 5) : QRectF(0, start, 5, length);
    };
    // Starts 0, 50, 60, 100 and lengths 10, 15, 15, 10: gap 20. Bounding
    // rects start 2 in, so positions are 2 less than the scene starts.
    const QList<QPair<qreal, qreal>> layout{{60, 15}, {0, 10}, {100, 10}, {50, 15}};
    QList<QRectItem *> items;
    for (const auto &entry : layout) {
        const QRectF frame = place(entry.first, entry.second);
        // The rect starts at (2, 2) inside the item, so its scene frame lands exactly on the
        // planned start.
        items.append(addRect(scene, QRectF(QPointF(2, 2), frame.size()), frame.topLeft() - QPointF(2, 2)));
        items.last()->setSelected(true);
    }
    QSignalSpy moved(&scene, &ZelDrawScene::itemsMoved);
    horizontal ? scene.distributeHorizontally() : scene.distributeVertically();

    auto startOf = [horizontal](const QGraphicsItem *item) {
        const QRectF frame = item->sceneBoundingRect();
        return horizontal ? frame.left() : frame.top();
    };
    // The outer two stay put; the span 0 to 110 minus lengths of 50 leaves 60 for three gaps of
    // 20, so the inner ones start 10 + 20 = 30 and 45 + 20 = 65.
    QCOMPARE(startOf(items[1]), 0.0);
    QCOMPARE(startOf(items[3]), 30.0);
    QCOMPARE(startOf(items[0]), 65.0);
    QCOMPARE(startOf(items[2]), 100.0);
    QCOMPARE(moved.count(), 1);
    // Every selected item is reported, including the two outer ones that did not move.
    QCOMPARE(moved.at(0).at(2).value<QList<QPointF>>().size(), 4);

    // Two items are not enough.
    items[0]->setSelected(false);
    items[1]->setSelected(false);
    horizontal ? scene.distributeHorizontally() : scene.distributeVertically();
    // With only two selected, nothing is emitted and the count stays at the one from before.
    QCOMPARE(moved.count(), 1);
}

void TestEditorCommands::distributePlacesOnlyTheFirst200()
{
    ZelDrawScene scene;
    for (int index = 0; index < 250; ++index) {
        // Uneven spacing, so every distributed item in the middle moves.
        addRect(scene, QRectF(0, 0, 5, 5), QPointF(index * 10 + (index % 3) * 2, 0))->setSelected(true);
    }
    QSignalSpy moved(&scene, &ZelDrawScene::itemsMoved);
    scene.distributeHorizontally();
    QCOMPARE(moved.count(), 1);
    const QList<QGraphicsItem *> items = moved.at(0).at(1).value<QList<QGraphicsItem *>>();
    const QList<QPointF> old = moved.at(0).at(2).value<QList<QPointF>>();
    // All 250 selected items are reported, even those the command leaves where they were.
    QCOMPARE(items.size(), 250);
    QCOMPARE(old.size(), 250);
    // Items from MaxDistributed on keep their old positions.
    for (int index = ZelDrawScene::MaxDistributed; index < items.size(); ++index)
        QCOMPARE(items.at(index)->pos(), old.at(index));

    QList<qreal> lefts;
    // Only the first MaxDistributed reported items are spaced; their rects start at 0, so x is
    // their left edge and the sorted gaps must all be equal.
    for (QGraphicsItem *item : items.mid(0, ZelDrawScene::MaxDistributed))
        lefts.append(item->x());
    std::sort(lefts.begin(), lefts.end());
    const qreal step = lefts.at(1) - lefts.at(0);
    for (int index = 2; index < lefts.size(); ++index)
        QVERIFY(qAbs(lefts.at(index) - lefts.at(index - 1) - step) < 1e-6);
}

// A z value read from a file may lie beyond any int: the top z the children
// are raised by is then the largest int, and they still end above it.
void TestEditorCommands::ungroupUnderAZBeyondInt()
{
    ZelDrawScene scene;
    const double far = 1e12;
    // Stays outside the group, so the top z when ungrouping is 1e12, far above any int.
    addRect(scene, QRectF(0, 0, 5, 5), QPointF(200, 200), far);
    QRectItem *low = addRect(scene, QRectF(0, 0, 10, 10), QPointF(10, 10), 1);
    QRectItem *high = addRect(scene, QRectF(0, 0, 10, 10), QPointF(50, 60), 2);
    low->setSelected(true);
    high->setSelected(true);
    // Grouping the two and ungrouping again puts each child back at the top of the stack.
    scene.groupSelected();
    scene.ungroupSelected();

    // Each put on top (+1), then raised by INT_MAX + 1.
    QCOMPARE(low->zValue(), far + 1 + double(INT_MAX) + 1);
    QCOMPARE(high->zValue(), low->zValue() + 1 + double(INT_MAX) + 1);
}

void TestEditorCommands::groupAndUngroup()
{
    ZelDrawScene scene;
    QRectItem *other = addRect(scene, QRectF(0, 0, 5, 5), QPointF(200, 200), 5);
    QRectItem *low = addRect(scene, QRectF(1, 2, 10, 10), QPointF(10, 10), 1);
    QRectItem *high = addRect(scene, QRectF(0, 0, 20, 20), QPointF(50, 60), 2);
    const QRectF lowFrame = low->sceneBoundingRect();
    const QRectF highFrame = high->sceneBoundingRect();

    low->setSelected(true);
    // A single selected item is not grouped: it keeps no parent.
    scene.groupSelected(); // one is not enough
    QVERIFY(!low->parentItem());

    high->setSelected(true);
    scene.groupSelected();
    auto *group = dynamic_cast<QItemGroup *>(scene.selectedItem());
    QVERIFY(group);
    // The new group carries tag 199 under ItemTagKey.
    QCOMPARE(group->data(ItemTagKey).toInt(), 199);
    // One above the highest z in the scene, the outside item's 5.
    QCOMPARE(group->zValue(), 6.0);
    QVERIFY(group->flags() & QGraphicsItem::ItemIsMovable);
    QCOMPARE(low->parentItem(), group);
    QCOMPARE(high->parentItem(), group);
    // The children can no longer be selected on their own; only the group takes handles, eight
    // around its frame.
    QVERIFY(!(low->flags() & QGraphicsItem::ItemIsSelectable));
    QCOMPARE(group->mHandles.size(), 8);
    QCOMPARE(scene.topLevelItems(), (QList<QGraphicsItem *>{group, other}));

    // The move is made on the group only, so ungrouping must carry it into each child's own
    // position.
    group->moveBy(5, 7);
    scene.ungroupSelected();
    QCOMPARE(scene.topLevelItems().size(), 3);
    QVERIFY(!low->parentItem() && !high->parentItem());
    // The low frame (11, 12, 10, 10) ends up at (16, 19, 10, 10): each child keeps its scene place
    // plus the group's move.
    QCOMPARE(low->sceneBoundingRect(), lowFrame.translated(5, 7));
    QCOMPARE(high->sceneBoundingRect(), highFrame.translated(5, 7));
    for (QRectItem *item : {low, high}) {
        QVERIFY(item->isSelected());
        QVERIFY(item->flags() & QGraphicsItem::ItemIsSelectable);
        QVERIFY(item->flags() & QGraphicsItem::ItemIsMovable);
    }
    // Each put on top, then raised by the top z after the group left (5) + 1.
    QCOMPARE(low->zValue(), 6.0 + 6.0);
    QCOMPARE(high->zValue(), 13.0 + 6.0);
}

void TestEditorCommands::selectionMarkers()
{
    ZelDrawScene scene;
    QRectItem *bounds = addRect(scene, QRectF(0, 0, 10, 10), QPointF(0, 0));
    // An item named BOUNDRECT gets neither handles nor a lock mark, although it is selected and
    // not movable.
    bounds->setData(ItemNameKey, QStringLiteral("BOUNDRECT"));
    bounds->setFlag(QGraphicsItem::ItemIsMovable, false);
    QRectItem *locked = addRect(scene, QRectF(0, 0, 10, 10), QPointF(30, 30));
    locked->setFlag(QGraphicsItem::ItemIsMovable, false);
    // A picture with no image, selected too; the visible handle count stays at the locked item's
    // eight.
    auto *picture = new QPixmapItem;
    scene.addItem(picture, 0);

    bounds->setSelected(true);
    locked->setSelected(true);
    picture->setSelected(true);
    QVERIFY(bounds->mHandles.isEmpty());
    QVERIFY(!bounds->mLockMark);
    QCOMPARE(locked->mHandles.size(), 8);
    QVERIFY(locked->mLockMark);
    // The lock mark sits at the item's position, (30, 30).
    QCOMPARE(locked->mLockMark->pos(), QPointF(30, 30));
    QCOMPARE(handlesIn(scene), 8);

    // Set by hand to check that a deselection resets it.
    locked->mDarkHandles = true;
    locked->setSelected(false);
    QCOMPARE(handlesIn(scene), 0);
    QVERIFY(!locked->mDarkHandles);
    QVERIFY(locked->mLockMark); // an unselected item keeps its mark
}

void TestEditorCommands::selectionMarkersOfVertexShapes_data()
{
    QTest::addColumn<MarkedShape>("kind");
    QTest::addColumn<QList<QPointF>>("points"); // of the handles, the shape at (10, 20)
    QTest::newRow("polyline: its vertices") << MarkedShape::Polyline
                                            << QList<QPointF>{{10, 20}, {30, 20}, {30, 40}, {50, 40}};
    QTest::newRow("polygon: its vertices") << MarkedShape::Polygon << QList<QPointF>{{10, 20}, {50, 20}, {30, 50}};
    // Joints at x 0, 50 and 100 from the curve built in markedShape, moved by (10, 20).
    QTest::newRow("curve: its joints") << MarkedShape::Curve << QList<QPointF>{{10, 20}, {60, 20}, {110, 20}};
    // Eight squares around the arc's rectangle, then one on each radius.
    QTest::newRow("arc: its rectangle") << MarkedShape::Arc
                                        << QList<QPointF>{{10, 20}, {40, 20}, {70, 20}, {70, 40},
                                                          {70, 60}, {40, 60}, {10, 60}, {10, 40}};
}

void TestEditorCommands::selectionMarkersOfVertexShapes()
{
    QFETCH(MarkedShape, kind);
    QFETCH(QList<QPointF>, points);
    ZelDrawScene scene;
    QGraphicsItem *shape = markedShape(kind);
    shape->setPos(10, 20);
    shape->setFlag(QGraphicsItem::ItemIsSelectable, true);
    scene.addItem(shape, 0);
    // The ZelDrawItemBase side of the shape, which holds its handles.
    ZelDrawItemBase *mixin = ZelDrawScene::drawingMixin(shape);
    QVERIFY(mixin);

    shape->setSelected(true); // selItemsChanged through the scene's signal
    // Only the first points.size() handles are compared, which leaves out the arc's handles on its
    // radii.
    QCOMPARE(handlePoints(*mixin).mid(0, points.size()), points);
    QCOMPARE(handlesIn(scene), mixin->mHandles.size());

    // Moved, the squares follow: the same handles, not new ones.
    shape->moveBy(5, 0);
    // Moves the existing squares: the count below matches the same handle list, so no extra
    // squares were added.
    scene.moveSelectionMarkers();
    QList<QPointF> moved;
    for (const QPointF &point : qAsConst(points))
        moved.append(point + QPointF(5, 0));
    QCOMPARE(handlePoints(*mixin).mid(0, points.size()), moved);
    QCOMPARE(handlesIn(scene), mixin->mHandles.size());

    shape->setSelected(false);
    QCOMPARE(handlesIn(scene), 0);
}

void TestEditorCommands::markersAfterDeletingAnUnselectedItem()
{
    ZelDrawScene scene;
    QRectItem *kept = addRect(scene, QRectF(0, 0, 10, 10), QPointF(0, 0));
    QRectItem *deleted = addRect(scene, QRectF(0, 0, 10, 10), QPointF(20, 0));
    kept->setSelected(true);
    // Both rectangles are in the screen's item list before the deletion.
    QCOMPARE(scene.mAllItems.size(), 2);
    delete deleted; // no selection change
    kept->moveBy(5, 0);
    scene.moveSelectionMarkers();
    // The deleted rectangle has left the list, so moving markers touches no freed item.
    QCOMPARE(scene.mAllItems.size(), 1);
    // Moved from 0 to 5, the first handle's square now starts at 5 - 3 = 2.
    QCOMPARE(qgraphicsitem_cast<ZelDrawTackerRect *>(kept->mHandles.first())->rect().x(), 2.0);
}

void TestEditorCommands::markersLeaveWithTheirItem_data()
{
    QTest::addColumn<MarkedShape>("kind");
    QTest::addColumn<Leaving>("leaving");
    const QList<QPair<const char *, MarkedShape>> kinds = {
        {"curve", MarkedShape::Curve},   {"polyline", MarkedShape::Polyline},   {"polygon", MarkedShape::Polygon},
        {"arc", MarkedShape::Arc},       {"rectangle", MarkedShape::Rectangle}, {"control", MarkedShape::Control},
    };
    const QList<QPair<const char *, Leaving>> ways = {
        {"removed by the screen", Leaving::Removed},
        {"removed through QGraphicsScene", Leaving::RemovedThroughQt},
        {"added to another screen", Leaving::AddedElsewhere},
        {"deleted", Leaving::Deleted},
        {"deleted with its screen", Leaving::ScreenDeleted},
        {"deleted after its markers", Leaving::MarkersDeletedFirst},
    };
    // Six shape kinds times six ways of leaving make thirty-six rows.
    for (const auto &kind : kinds) {
        for (const auto &way : ways)
            QTest::addRow("%s %s", kind.first, way.first) << kind.second << way.second;
    }
}

// A locked item, selected, shows its handle squares and its lock mark; a
// curve also its guides. Whichever way it leaves, they leave with it; in its
// next screen it is selected afresh (sanitizers see any square left behind
// on freed memory).
void TestEditorCommands::markersLeaveWithTheirItem()
{
    QFETCH(MarkedShape, kind);
    QFETCH(Leaving, leaving);
    // On the stack as the item's next home; the first screen is on the heap so some rows can
    // delete it early.
    ZelDrawScene next;
    auto *first = new ZelDrawScene;
    QGraphicsItem *item = markedShape(kind);
    item->setPos(10, 20);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    // Not movable, so selecting it also makes its lock mark.
    item->setFlag(QGraphicsItem::ItemIsMovable, false);
    first->addItem(item, 1);
    item->setSelected(true);
    ZelDrawItemBase *mixin = ZelDrawScene::drawingMixin(item);
    QVERIFY(mixin);
    QVERIFY(!mixin->mHandles.isEmpty());
    QVERIFY(mixin->mLockMark);
    // Only the curve kind is a QLineCircleItem, so the cast is made just for it.
    auto *curve = kind == MarkedShape::Curve ? static_cast<QLineCircleItem *>(item) : nullptr;
    if (curve) {
        curve->showControlGuides(2, first);
        QVERIFY(curve->mGuideLine1);
    }
    // The item and its children, such as the control's rectangle.
    const int ownItems = item->childItems().size() + 1;
    // Anything beyond those is a marker of the item, so the checks below are not vacuous.
    QVERIFY(first->items().size() > ownItems);

    switch (leaving) {
    case Leaving::Removed:
        first->removeItem(item);
        break;
    case Leaving::RemovedThroughQt:
        // Calls QGraphicsScene::removeItem directly, skipping the screen's own removeItem, so the
        // markers must leave without its help.
        static_cast<QGraphicsScene *>(first)->removeItem(item);
        break;
    case Leaving::AddedElsewhere:
        // Adding to another scene first removes the item from the one it is in.
        next.addItem(item, 1);
        break;
    case Leaving::Deleted:
        delete item;
        // Deleting the item must take its markers with it, leaving the first screen empty.
        QVERIFY(first->items().isEmpty());
        delete first;
        return;
    case Leaving::ScreenDeleted:
        delete first; // the item and its markers, in the scene's order
        return;
    case Leaving::MarkersDeletedFirst: {
        // The order a screen may take as well: the item must not free them
        // again.
        const QList<QGraphicsItem *> all = first->items();
        // Deletes every marker but leaves the item and its children, so the item must drop its
        // pointers instead of freeing them again.
        for (QGraphicsItem *other : all) {
            if (other != item && other->parentItem() != item)
                delete other;
        }
        QVERIFY(mixin->mHandles.isEmpty());
        QVERIFY(!mixin->mLockMark);
        if (curve)
            QVERIFY(!curve->mGuideLine1 && !curve->mGuideLine2 && !curve->mGuideHandle);
        delete first;
        return;
    }
    }
    // The first screen keeps nothing of the item, markers included.
    QVERIFY(first->items().isEmpty());
    // Whatever markers the item holds now are in its own screen, if any.
    for (QGraphicsItem *handle : qAsConst(mixin->mHandles))
        QCOMPARE(handle->scene(), item->scene());
    if (mixin->mLockMark)
        QCOMPARE(mixin->mLockMark->scene(), item->scene());
    if (curve)
        QVERIFY(!curve->mGuideLine1 && !curve->mGuideLine2 && !curve->mGuideHandle);
    delete first;

    // Removed items have no scene any more; an item added to the other screen is already there.
    if (!item->scene())
        next.addItem(item, 1);
    // Deselecting and selecting again builds the markers afresh in the next screen.
    item->setSelected(false);
    item->setSelected(true);
    QVERIFY(!mixin->mHandles.isEmpty());
    QCOMPARE(handlesIn(next), mixin->mHandles.size());
    QVERIFY(mixin->mLockMark);
    QCOMPARE(mixin->mLockMark->scene(), &next);
    item->moveBy(5, 0);
    // Moving and redrawing the markers touches every square; one left behind on freed memory would
    // show here.
    next.moveSelectionMarkers();
    if (curve)
        curve->showControlGuides(2, &next);
}

void TestEditorCommands::rescaleToModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QSizeF>("screen");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QPointF>("position");
    // An item at (100, 48) whose bounding rect starts at (0, 0).
    QTest::newRow("035: 400 x 240 to 260 x 180") << "TP035" << QSizeF(400, 240) << QSizeF(260, 180) << QPointF(65, 36);
    // Both sides halve, so (100, 48) becomes (50, 24).
    QTest::newRow("7.0 to 320 x 230") << "HMI7.0" << QSizeF(640, 460) << QSizeF(320, 230) << QPointF(50, 24);
    // A model the command does not know leaves the screen size and the item unchanged.
    QTest::newRow("an unknown model: nothing") << "TP100" << QSizeF(400, 240) << QSizeF(400, 240) << QPointF(100, 48);
    // The same target size and result as TP035.
    QTest::newRow("4.3 to 260 x 180") << "x4.3" << QSizeF(400, 240) << QSizeF(260, 180) << QPointF(65, 36);
    QTest::newRow("a screen under a pixel: nothing")
        << "TP035" << QSizeF(0.5, 240) << QSizeF(0.5, 240) << QPointF(100, 48);
    // A width beyond any int counts as the largest int.
    QTest::newRow("a screen wider than any int")
        << "TP035" << QSizeF(1e12, 240) << QSizeF(260, 180) << QPointF(100 / (double(INT_MAX) / 260), 36);
}

void TestEditorCommands::rescaleToModel()
{
    QFETCH(QString, model);
    QFETCH(QSizeF, screen);
    QFETCH(QSizeF, size);
    QFETCH(QPointF, position);
    ConversionContext context;
    ProjectProperties properties;
    properties.mModel = model;
    // The context points at properties, which lives as long as it in this function.
    context.mProjectProperties = &properties;

    ZelDrawScene scene;
    scene.setSceneRect(0, 0, screen.width(), screen.height());
    auto *group = new QItemGroup;
    auto *picture = new QPixmapItem(QPixmap(4, 4), QSize(4, 4));
    group->addToGroup(picture);
    group->addToGroup(new QRectItem(QRectF(0, 0, 40, 20), nullptr));
    scene.addItem(group, 1);
    group->setPos(100, 48);
    group->setSelected(true);
    scene.rescaleToModel();

    // Both the screen's own rect field and QGraphicsScene's scene rect take the new size.
    QCOMPARE(scene.mSceneRect.size(), size);
    QCOMPARE(scene.sceneRect().size(), size);
    QCOMPARE(group->pos(), position);
    // Only when the size changed: the group is deselected and the picture's stored rect matches
    // where it now is.
    if (size != screen) {
        QVERIFY(!group->isSelected());
        QCOMPARE(picture->mSceneRect, picture->sceneBoundingRect());
    }
}

void TestEditorCommands::hideAndShowControls()
{
    ZelDrawScene scene;
    auto *button = new TestControl(38);
    auto *table = new TestControl(36);
    auto *twin = new QRectBasicItem;
    for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(button), static_cast<QGraphicsItem *>(table),
                                static_cast<QGraphicsItem *>(twin)}) {
        scene.addItem(item, 1);
        item->setFlag(QGraphicsItem::ItemIsMovable, false);
        // Every control gets a lock mark, so hiding and showing can be checked on each mark.
        dynamic_cast<ZelDrawItemBase *>(item)->showLockMark(QPointF(0, 0), &scene, true);
    }
    button->setSelected(true);

    // Only the button hides and loses its selection; the table stays visible, but every lock mark
    // hides.
    scene.hideControls();
    QVERIFY(!button->isSelected());
    QVERIFY(!button->isVisible());
    QVERIFY(table->isVisible());
    QVERIFY(!button->mLockMark->isVisible());
    QVERIFY(!table->mLockMark->isVisible());
    QVERIFY(!twin->mLockMark->isVisible());

    scene.showControls();
    QVERIFY(button->isVisible());
    QVERIFY(button->mLockMark->isVisible());
    QVERIFY(twin->mLockMark->isVisible());
    // Showing again does not restore the selection the hiding cleared.
    QVERIFY(!button->isSelected());

    // Shown alone: the others hide, its own mark follows hideControlLockMark.
    scene.showOnly(button, true);
    QVERIFY(button->isVisible());
    QVERIFY(!button->mLockMark->isVisible());
    scene.showOnly(button, false);
    QVERIFY(button->mLockMark->isVisible());
}

void TestEditorCommands::mouseReportsMove()
{
    ZelDrawScene scene;
    QRectItem *item = addRect(scene, QRectF(0, 0, 20, 20), QPointF(10, 10), 1);
    QSignalSpy moved(&scene, &ZelDrawScene::itemsMoved);

    Mouse press(QEvent::GraphicsSceneMousePress, QPointF(15, 15));
    // The press records the item under the point, the screen position and the items that may move.
    scene.beginMouseInteraction(&press.event);
    QCOMPARE(scene.mPressedItem, item);
    QCOMPARE(scene.mPressScreenPos, QPointF(115, 115));
    QCOMPARE(scene.mMoveItems, QList<QGraphicsItem *>{item});
    item->moveBy(7, 0);
    Mouse release(QEvent::GraphicsSceneMouseRelease, QPointF(22, 15));
    // The release compares positions and emits itemsMoved once with the old position (10, 10),
    // then clears both lists.
    scene.endMouseInteraction(&scene, &release.event);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(2).value<QList<QPointF>>(), QList<QPointF>{QPointF(10, 10)});
    QVERIFY(scene.mMoveItems.isEmpty() && scene.mOldPositions.isEmpty());

    // A right button reports nothing; nor does a blocked press.
    Mouse rightPress(QEvent::GraphicsSceneMousePress, QPointF(20, 15), Qt::RightButton);
    // A right-button press and release report nothing, although the item moved.
    scene.beginMouseInteraction(&rightPress.event);
    item->moveBy(7, 0);
    Mouse rightRelease(QEvent::GraphicsSceneMouseRelease, QPointF(20, 15), Qt::RightButton);
    scene.endMouseInteraction(&scene, &rightRelease.event);
    // A blocked press is ignored: the recorded scene position stays at the right press's (20, 15).
    scene.mBlockPress = 1;
    Mouse blocked(QEvent::GraphicsSceneMousePress, QPointF(200, 200));
    scene.beginMouseInteraction(&blocked.event);
    QCOMPARE(scene.mPressScenePos, QPointF(20, 15));
    QCOMPARE(moved.count(), 1);
}

void TestEditorCommands::mouseReportsResizeAndPolygonDrag()
{
    ZelDrawScene scene;
    // A left press at a point, what the mouse changed, and the release there.
    auto interaction = [&scene](const QPointF &at, const std::function<void()> &change) {
        Mouse press(QEvent::GraphicsSceneMousePress, at);
        scene.beginMouseInteraction(&press.event);
        const int moveItems = scene.mMoveItems.size();
        change();
        Mouse release(QEvent::GraphicsSceneMouseRelease, at);
        scene.endMouseInteraction(&scene, &release.event);
        return moveItems;
    };
    QRectItem *rect = addRect(scene, QRectF(0, 0, 20, 20), QPointF(0, 0), 1);
    QSignalSpy resized(&scene, &ZelDrawScene::itemResize);
    // Resized from 20 x 20 to 30 x 20; the third argument of itemResize holds the old size.
    interaction(QPointF(5, 5), [rect] { rect->setRect(0, 0, 30, 20); });
    QCOMPARE(resized.count(), 1);
    QCOMPARE(resized.at(0).at(2).toSizeF(), QSizeF(20, 20));

    // A selected polygon pressed on: two entries, the polygon's points are
    // compared.
    auto *polygon = new QPolygonItem(QPolygonF(QVector<QPointF>{{100, 100}, {140, 100}, {100, 140}}));
    scene.addItem(polygon, 2);
    polygon->setFlag(QGraphicsItem::ItemIsSelectable, true);
    polygon->setSelected(true);
    QSignalSpy dragged(&scene, &ZelDrawScene::polygonDrag);
    const int moveItems = interaction(QPointF(105, 105), [polygon] {
        polygon->setPolygon(QPolygonF(QVector<QPointF>{{100, 100}, {150, 100}, {100, 140}}));
    });
    QCOMPARE(moveItems, 2);
    QCOMPARE(dragged.count(), 1);
    // The fourth argument holds the polygon as it is after the drag.
    QCOMPARE(dragged.at(0).at(3).value<QPolygonF>().at(1), QPointF(150, 100));
    // The polygon's drag adds no resize report.
    QCOMPARE(resized.count(), 1);
}

// Creates the application object and runs every private slot in order.
QTEST_MAIN(TestEditorCommands)
#include "tst_editorcommands.moc"
