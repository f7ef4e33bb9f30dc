/*
 * Tests the handle geometry, hit testing, handle-driven resizing, handle creation and lock-mark
 * lifetime shared by the drawable item bases. The abstract bases are made concrete by small local
 * subclasses and then driven through their base methods, mostly against the fixed rectangle Box.
 * Geometry tests need no scene. Handle and lock-mark tests add a QGraphicsScene, because
 * updateHandles and showLockMark put their marker items into the scene passed to them. The
 * lock-mark tests delete either the mark or its owner first, so both ends of that shared pointer
 * are checked.
 */
#include "items/graphicsmultipathitem.h"
#include "items/graphicspathitemext.h"
#include "items/markeritems.h"
#include "items/shapebases.h"
#include "items/zeldrawitembase.h"

#include <QGraphicsScene>
#include <QtTest>

namespace {

// Each of these subclasses inherits its base's constructors and overrides clone to return nullptr,
// only so that the base can be instantiated; no test here calls clone.
class RectShape : public GraphicsRectItemVexExt
{
public:
    using GraphicsRectItemVexExt::GraphicsRectItemVexExt;
    QGraphicsItem *clone() override { return nullptr; }
};

class LineShape : public GraphicsLineItemVexExt
{
public:
    using GraphicsLineItemVexExt::GraphicsLineItemVexExt;
    QGraphicsItem *clone() override { return nullptr; }
};

class PolygonShape : public GraphicsPolygonItemVexExt
{
public:
    using GraphicsPolygonItemVexExt::GraphicsPolygonItemVexExt;
    QGraphicsItem *clone() override { return nullptr; }
};

class CurveShape : public GraphicsMultiPathItem
{
public:
    using GraphicsMultiPathItem::GraphicsMultiPathItem;
    QGraphicsItem *clone() override { return nullptr; }
};

class PathShape : public GraphicsPathItemExt
{
public:
    using GraphicsPathItemExt::GraphicsPathItemExt;
    QGraphicsItem *clone() override { return nullptr; }
};

// Box has left 10, top 20, width 100 and height 40, so its right edge is 110, its bottom 60 and
// its centre (60, 40); most expected points and rectangles below are worked from these numbers.
const QRectF Box(10, 20, 100, 40);

// Counts the scene's items whose type() equals ZelDrawLockRect::Type, so a test can tell whether a
// lock mark is in the scene and how many there are.
int lockMarksIn(QGraphicsScene &scene)
{
    int marks = 0;
    for (QGraphicsItem *item : scene.items())
        marks += item->type() == ZelDrawLockRect::Type ? 1 : 0;
    return marks;
}

} // namespace

class TestZelDrawItemBase : public QObject
{
    Q_OBJECT
private slots:
    void handlePos_data();
    void handlePos();
    void handleRectIsOffsetSquare();
    void hitTest_data();
    void hitTest();
    void hitTestAnswersNothingWithHandlesDisabled();
    void resizeByHandle_data();
    void resizeByHandle();
    void normalizeRectReportsFlippedExtents();
    void updateHandlesCreatesThenColours();
    void lockMarkIsCreatedOnceMovedAndDropped();
    void lockMarkNotShownWhenDisabled();
    void sceneDeletingMarkFirstLeavesOwnerClean();
    void ownerDeletingMarkRemovesItFromScene();
    void lineBaseHandles();
    void polygonBaseVertices();
    void pathBaseVertices();
    void basesStartWithQt4Pens();
};

// Handles are numbered clockwise from 1 at the top-left to 8 at the left-middle, so handle 4 is
// (right, centre y) = (110, 40); any index outside 1..8, such as 0 or 9, gives the point (0, 0).
void TestZelDrawItemBase::handlePos_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QPointF>("expected");
    QTest::newRow("1 top-left") << 1 << QPointF(10, 20);
    QTest::newRow("2 top-middle") << 2 << QPointF(60, 20);
    QTest::newRow("3 top-right") << 3 << QPointF(110, 20);
    QTest::newRow("4 right-middle") << 4 << QPointF(110, 40);
    QTest::newRow("5 bottom-right") << 5 << QPointF(110, 60);
    QTest::newRow("6 bottom-middle") << 6 << QPointF(60, 60);
    QTest::newRow("7 bottom-left") << 7 << QPointF(10, 60);
    QTest::newRow("8 left-middle") << 8 << QPointF(10, 40);
    QTest::newRow("0 none") << 0 << QPointF(0, 0);
    QTest::newRow("9 none") << 9 << QPointF(0, 0);
}

void TestZelDrawItemBase::handlePos()
{
    QFETCH(int, index);
    QFETCH(QPointF, expected);
    RectShape shape;
    QCOMPARE(shape.handlePos(index, Box), expected);
}

// The handle square is 5 by 5 and starts 3 units left of and above the handle point, so the point
// sits 2 units from its right and bottom edges.
void TestZelDrawItemBase::handleRectIsOffsetSquare()
{
    RectShape shape;
    // Handle 1 at (10, 20) gives (10-3, 20-3) = (7, 17); the unknown index 9 falls back to (0, 0)
    // and so gives (-3, -3).
    QCOMPARE(shape.handleRect(1, Box), QRectF(7, 17, 5, 5));
    QCOMPARE(shape.handleRect(9, Box), QRectF(-3, -3, 5, 5));
}

// With useHandles set, a point inside a handle square returns that handle's number. The square for
// handle 1 spans x 7..12 and y 17..22 and includes its far edges, so (12, 22) still gives 1 while
// x 12.5 gives 0. Without handles, a point inside Box returns 1; the left edge counts, but the
// right edge (x 110) and the bottom edge (y 60) do not.
void TestZelDrawItemBase::hitTest_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("useHandles");
    QTest::addColumn<int>("expected");
    QTest::newRow("inside top-left square") << QPointF(12, 21) << true << 1;
    QTest::newRow("top-middle handle point") << QPointF(60, 20) << true << 2;
    QTest::newRow("square's far edge is closed") << QPointF(12, 22) << true << 1;
    QTest::newRow("just past the square") << QPointF(12.5, 21) << true << 0;
    QTest::newRow("middle without handles") << QPointF(50, 30) << false << 1;
    QTest::newRow("left edge inside") << QPointF(10, 30) << false << 1;
    QTest::newRow("right edge outside") << QPointF(110, 30) << false << 0;
    QTest::newRow("bottom edge outside") << QPointF(50, 60) << false << 0;
}

void TestZelDrawItemBase::hitTest()
{
    QFETCH(QPointF, point);
    QFETCH(bool, useHandles);
    QFETCH(int, expected);
    RectShape shape;
    QCOMPARE(shape.hitTest(point, Box, useHandles), expected);
}

// Clearing mHandlesEnabled makes hitTest return 0 in both modes, even for points that the rows
// above report as hits.
void TestZelDrawItemBase::hitTestAnswersNothingWithHandlesDisabled()
{
    RectShape shape;
    shape.mHandlesEnabled = false;
    QCOMPARE(shape.hitTest(QPointF(12, 21), Box, true), 0);
    QCOMPARE(shape.hitTest(QPointF(50, 30), Box, false), 0);
}

// resizeByHandle moves the dragged side or corner to the point and keeps the opposite one fixed.
// With keepSquare, a corner handle takes the larger of the new width and height as the side. An
// edge handle instead takes the dimension it changes. Index 9 leaves Box as it is.
void TestZelDrawItemBase::resizeByHandle_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("keepSquare");
    QTest::addColumn<QRectF>("expected");
    // Handle 5 at (150, 70) with top-left (10, 20) fixed gives width 150-10 = 140 and height 70-20
    // = 50.
    QTest::newRow("5 plain") << 5 << QPointF(150, 70) << false << QRectF(10, 20, 140, 50);
    // Width 140 beats height 50, so the square side is 140; with (50, 120) the height of 100 beats
    // the width of 40, giving 100.
    QTest::newRow("5 square grows height") << 5 << QPointF(150, 70) << true << QRectF(10, 20, 140, 140);
    QTest::newRow("5 square grows width") << 5 << QPointF(50, 120) << true << QRectF(10, 20, 100, 100);
    // Dragging past the fixed corner leaves negative extents; the rectangle is not normalised
    // here.
    QTest::newRow("5 negative not normalised") << 5 << QPointF(0, 0) << false << QRectF(10, 20, -10, -20);
    QTest::newRow("1 plain") << 1 << QPointF(30, 40) << false << QRectF(30, 40, 80, 20);
    // Handle 1 at (30, 40) gives width 80 and height 20, so the side is 80. The fixed bottom-right
    // (110, 60) then puts the top at 60-80 = -20.
    QTest::newRow("1 square keeps bottom-right") << 1 << QPointF(30, 40) << true << QRectF(30, -20, 80, 80);
    QTest::newRow("1 square taller") << 1 << QPointF(90, 0) << true << QRectF(50, 0, 60, 60);
    // Handle 2 only moves the top edge to 0, so the height is 60; with keepSquare the width
    // becomes 60 too and stays anchored at the left, x 10.
    QTest::newRow("2 top edge") << 2 << QPointF(0, 0) << false << QRectF(10, 0, 100, 60);
    QTest::newRow("2 square") << 2 << QPointF(0, 0) << true << QRectF(10, 0, 60, 60);
    QTest::newRow("3 square keeps bottom-left") << 3 << QPointF(50, 40) << true << QRectF(10, 20, 40, 40);
    QTest::newRow("3 square taller") << 3 << QPointF(30, 0) << true << QRectF(10, 0, 60, 60);
    // Handle 4 moves the right edge to 60, giving width 50, so the square is 50 by 50 from the
    // top-left (10, 20). Handles 6 and 8 follow the same rule with the height and the left edge.
    QTest::newRow("4 square") << 4 << QPointF(60, 0) << true << QRectF(10, 20, 50, 50);
    QTest::newRow("6 square") << 6 << QPointF(0, 100) << true << QRectF(10, 20, 80, 80);
    // Handle 7 at (0, 50) gives width 110 and height 30. The side is 110, and the top-right (110,
    // 20) stays fixed, so the rectangle grows downward to y 130.
    QTest::newRow("7 square keeps top-right") << 7 << QPointF(0, 50) << true << QRectF(0, 20, 110, 110);
    QTest::newRow("7 square taller") << 7 << QPointF(90, 100) << true << QRectF(30, 20, 80, 80);
    QTest::newRow("8 square") << 8 << QPointF(50, 0) << true << QRectF(50, 20, 60, 60);
    QTest::newRow("9 unchanged") << 9 << QPointF(0, 0) << true << Box;
}

void TestZelDrawItemBase::resizeByHandle()
{
    QFETCH(int, index);
    QFETCH(QPointF, point);
    QFETCH(bool, keepSquare);
    QFETCH(QRectF, expected);
    RectShape shape;
    QCOMPARE(shape.resizeByHandle(index, point, Box, keepSquare), expected);
}

// normalizeRect rewrites the rectangle in place so that both extents are positive. It returns a
// non-zero value (17 here) when it had to flip, and 0 when the rectangle was already positive.
void TestZelDrawItemBase::normalizeRectReportsFlippedExtents()
{
    QRectF flipped(10, 20, -10, -20);
    QCOMPARE(ZelDrawItemBase::normalizeRect(flipped), 17);
    QCOMPARE(flipped, QRectF(0, 0, 10, 20));
    QRectF plain = Box;
    QCOMPARE(ZelDrawItemBase::normalizeRect(plain), 0);
    QCOMPARE(plain, Box);
}

// The first updateHandles call creates the eight ZelDrawTackerRect handles with a white brush and
// z 9999, and places them by handleRect. The second call reuses the same items, since the pointer
// taken as first is still checked, and only then applies the dark colours.
void TestZelDrawItemBase::updateHandlesCreatesThenColours()
{
    QGraphicsScene scene;
    RectShape shape;
    shape.mDarkHandles = true;
    shape.updateHandles(Box, &scene);
    QCOMPARE(shape.mHandles.size(), 8);
    auto *first = qgraphicsitem_cast<ZelDrawTackerRect *>(shape.mHandles.first());
    QVERIFY(first);
    QCOMPARE(first->rect(), QRectF(7, 17, 5, 5));
    QCOMPARE(first->brush().color(), QColor(Qt::white)); // created, not yet coloured
    QCOMPARE(first->zValue(), 9999.0);

    // Moving to (0, 0, 50, 50) puts handle 1 at (0, 0) and its square at (-3, -3).
    shape.updateHandles(QRectF(0, 0, 50, 50), &scene);
    QCOMPARE(shape.mHandles.size(), 8);
    QCOMPARE(first->rect(), QRectF(-3, -3, 5, 5));
    // With mDarkHandles set, handles get a solid black brush and a white pen.
    QCOMPARE(first->brush().color(), QColor(Qt::black));
    QCOMPARE(first->pen().color(), QColor(Qt::white));
    QCOMPARE(first->brush().style(), Qt::SolidPattern);
}

// The first showLockMark call with true creates a ZelDrawLockRect in the scene. Later calls only
// move that same mark, so the count stays 1 and the mark sits at the last position given. Its z of
// 10000 is above the handles' 9999.
void TestZelDrawItemBase::lockMarkIsCreatedOnceMovedAndDropped()
{
    QGraphicsScene scene;
    auto *shape = new RectShape(QRectF(0, 0, 10, 10), nullptr);
    scene.addItem(shape);
    shape->showLockMark(QPointF(5, 6), &scene, true);
    shape->showLockMark(QPointF(7, 8), &scene, true);
    QCOMPARE(lockMarksIn(scene), 1);
    QVERIFY(shape->mLockMark);
    QCOMPARE(shape->mLockMark->pos(), QPointF(7, 8));
    QCOMPARE(shape->mLockMark->zValue(), 10000.0);

    // Passing false takes the mark out of the scene and clears mLockMark; the position argument is
    // not used in that case.
    shape->showLockMark(QPointF(), &scene, false);
    QCOMPARE(lockMarksIn(scene), 0);
    QVERIFY(!shape->mLockMark);
}

// No mark is created while the lock mark is disabled, nor while mHandlesEnabled is false, even
// after re-enabling the lock mark.
void TestZelDrawItemBase::lockMarkNotShownWhenDisabled()
{
    QGraphicsScene scene;
    RectShape shape;
    shape.setLockMarkEnabled(false);
    shape.showLockMark(QPointF(5, 6), &scene, true);
    QVERIFY(!shape.mLockMark);
    shape.setLockMarkEnabled(true);
    shape.mHandlesEnabled = false;
    shape.showLockMark(QPointF(5, 6), &scene, true);
    QVERIFY(!shape.mLockMark);
    QCOMPARE(lockMarksIn(scene), 0);
}

// Deleting the mark directly clears the owner's mLockMark, which is what keeps the owner's
// destructor from freeing it a second time.
void TestZelDrawItemBase::sceneDeletingMarkFirstLeavesOwnerClean()
{
    QGraphicsScene scene;
    RectShape shape; // outlives the mark, which the scene deletes
    scene.addItem(&shape);
    shape.showLockMark(QPointF(1, 1), &scene, true);
    ZelDrawLockRect *mark = shape.mLockMark;
    QVERIFY(mark);
    delete mark;
    QVERIFY(!shape.mLockMark);
    // The shape lives on the stack, so it is removed before the scene is destroyed, which would
    // otherwise delete it.
    scene.removeItem(&shape);
    // shape's destructor must not free the mark again (checked by sanitizers
    // and by the crash it would otherwise cause).
}

// Deleting the owner also removes its mark from the scene. Then scene.clear deletes an owner and
// its mark together, and the scene must end with no items whatever order it deletes them in.
void TestZelDrawItemBase::ownerDeletingMarkRemovesItFromScene()
{
    QGraphicsScene scene;
    auto *shape = new RectShape(QRectF(0, 0, 10, 10), nullptr);
    scene.addItem(shape);
    shape->showLockMark(QPointF(1, 1), &scene, true);
    delete shape;
    QCOMPARE(lockMarksIn(scene), 0);

    // And a scene clearing both, in whatever order it holds them.
    auto *second = new RectShape(QRectF(0, 0, 10, 10), nullptr);
    scene.addItem(second);
    second->showLockMark(QPointF(1, 1), &scene, true);
    scene.clear();
    QCOMPARE(scene.items().size(), 0);
}

// The line base has two handles, at the line's start and end mapped through the item position (10,
// 10). The start is at (10, 10), and (8, 9) lies in its square 7..12 by 7..12, so it returns 1.
// The end is at (110, 60) and returns 2 even without useHandles. The midpoint returns 0.
void TestZelDrawItemBase::lineBaseHandles()
{
    LineShape line(0, 0, 100, 50, nullptr);
    line.setPos(10, 10);
    QCOMPARE(line.handleCount(), 2);
    QCOMPARE(line.hitTest(QPointF(8, 9), QRectF(), true), 1);
    QCOMPARE(line.hitTest(QPointF(110, 60), QRectF(), false), 2);
    QCOMPARE(line.hitTest(QPointF(60, 35), QRectF(), true), 0);
    // handlePos still follows the rectangle numbering, so index 2 gives the rect's bottom-right
    // and index 3 its top-right.
    QCOMPARE(line.handlePos(2, QRectF(0, 0, 100, 50)), QPointF(100, 50));
    QCOMPARE(line.handlePos(3, QRectF(0, 0, 100, 50)), QPointF(100, 0));
    // resizeByCorner ignores edge indices such as 2 and returns Box unchanged.
    QCOMPARE(line.resizeByCorner(2, QPointF(5, 80), Box), Box);
    // Corner 7 at (5, 80) moves the left edge to 5 and the bottom to 80 while the top-right (110,
    // 20) stays fixed: (5, 20, 105, 60). Corner 3 at (50, 0) gives (10, 0, 40, 60) in the same
    // way.
    QCOMPARE(line.resizeByCorner(7, QPointF(5, 80), Box), QRectF(5, 20, 105, 60));
    QCOMPARE(line.resizeByCorner(3, QPointF(50, 0), Box), QRectF(10, 0, 40, 60));
}

// A polygon has one handle per vertex. Handle positions are the vertices mapped through the item
// position, so vertex 4 (0, 10) plus (5, 5) gives (5, 15), and index 5 falls back to (0, 0).
void TestZelDrawItemBase::polygonBaseVertices()
{
    PolygonShape polygon(QPolygonF() << QPointF(0, 0) << QPointF(10, 0) << QPointF(10, 10) << QPointF(0, 10),
                         nullptr);
    polygon.setPos(5, 5);
    QCOMPARE(polygon.handleCount(), 4);
    QCOMPARE(polygon.handlePos(4, QRectF()), QPointF(5, 15));
    QCOMPARE(polygon.handlePos(5, QRectF()), QPointF(0, 0));
    // moveVertex takes a scene point and maps it back into item coordinates: (2-5, 3-5) = (-3,
    // -2). It returns an empty rectangle.
    QCOMPARE(polygon.moveVertex(1, QPointF(2, 3)), QRectF(0, 0, 0, 0));
    QCOMPARE(polygon.polygon().first(), QPointF(-3, -2));
    // An index past the last vertex leaves the polygon unchanged at four points.
    polygon.moveVertex(9, QPointF(2, 3));
    QCOMPARE(polygon.polygon().size(), 4);
}

// Unlike the other bases, the path base starts with pen width 1 and an arrow type of 0. Its handle
// count equals the number of points in the path's fill polygon.
void TestZelDrawItemBase::pathBaseVertices()
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(100, 0);
    PathShape line(path, nullptr);
    QCOMPARE(line.pen().width(), 1);
    QCOMPARE(line.mArrowType, 0);
    QCOMPARE(line.handleCount(), path.toFillPolygon().size());
    // Handle numbers start at 1, so handle 2 moves path element 1. That element keeps its LineTo
    // type and takes the new point.
    line.moveVertex(2, QPointF(50, 50));
    QCOMPARE(line.path().elementAt(1).type, QPainterPath::LineToElement);
    QCOMPARE(QPointF(line.path().elementAt(1)), QPointF(50, 50));
    // Handle 3 has no matching element, so the path keeps its two elements.
    line.moveVertex(3, QPointF(1, 1));
    QCOMPARE(line.path().elementCount(), 2);
}

// The rect, line, polygon and multi-path bases start with pen width 0, and the path base with
// width 1. The curve also starts with no drag segment or drag point (-1) and no guide lines or
// guide handle.
void TestZelDrawItemBase::basesStartWithQt4Pens()
{
    // Records write the pen; Qt 4 items started with width 0.
    QCOMPARE(RectShape().pen().widthF(), 0.0);
    QCOMPARE(LineShape().pen().widthF(), 0.0);
    QCOMPARE(PolygonShape().pen().widthF(), 0.0);
    CurveShape curve;
    QCOMPARE(curve.pen().widthF(), 0.0);
    QCOMPARE(curve.mDragSegment, -1);
    QCOMPARE(curve.mDragPoint, -1);
    QVERIFY(!curve.mGuideLine1 && !curve.mGuideLine2 && !curve.mGuideHandle);
    QCOMPARE(PathShape().pen().widthF(), 1.0);
}

// QTEST_MAIN supplies main and creates the application object before the tests run, which the
// scene and item classes need.
QTEST_MAIN(TestZelDrawItemBase)
#include "tst_zeldrawitembase.moc"
