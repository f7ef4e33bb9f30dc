/*
 * Exercises the editing handles that shapes place in a ZelDrawScene: small ZelDrawTackerRect
 * squares at the vertices of fold lines, polygons and lines, and at the segment joints of
 * QLineCircleItem curves. For curves it also checks several things. One is how subPathPolygons
 * recovers a control polygon per segment from the drawn path. Another is how moveControlPoint,
 * beginDrag, dragMove and endDrag change the path while keeping neighbouring segments joined. A
 * third is how guide lines and a guide square are shown, replaced and removed, including when the
 * curve leaves its scene. Helper functions turn handle squares back into the points they mark and
 * count scene items by type, so tests can check both positions and leftovers.
 */
#include "items/arrowhead.h"
#include "items/graphicsmultipathitem.h"
#include "items/markeritems.h"
#include "items/shapebases.h"
#include "screens/zeldrawscene.h"
#include "shapes/qfoldlineitem.h"
#include "shapes/qlinecircleitem.h"
#include "shapes/qpolygonitem.h"

#include <QGraphicsView>
#include <QtTest>

namespace {

// Gives the line base a clone so it can be created here; no test copies it.
class LineShape : public GraphicsLineItemVexExt
{
public:
    using GraphicsLineItemVexExt::GraphicsLineItemVexExt;
    QGraphicsItem *clone() override { return nullptr; }
};

// The rectangle a handle square gets for point p: top-left at p minus 3 on each axis, 5 wide and 5
// high. For p = (85, 70) that is (82, 67, 5, 5).
QRectF squareAt(const QPointF &p)
{
    return QRectF(p.x() - 3.0, p.y() - 3.0, 5.0, 5.0);
}

ZelDrawTackerRect *handleAt(const ZelDrawItemBase &item, int index)
{
    return qgraphicsitem_cast<ZelDrawTackerRect *>(item.mHandles.at(index));
}

// Undoes squareAt: the point a square marks is its rect's top-left plus 3 on each axis, in scene
// coordinates, because the squares' rects hold scene positions. Every entry in mHandles is taken
// to be a ZelDrawTackerRect.
QList<QPointF> handleCentres(const ZelDrawItemBase &item)
{
    QList<QPointF> centres;
    for (QGraphicsItem *handle : item.mHandles) {
        const QRectF rect = static_cast<ZelDrawTackerRect *>(handle)->rect();
        centres.append(QPointF(rect.x() + 3.0, rect.y() + 3.0));
    }
    return centres;
}

int countOfType(const QGraphicsScene &scene, int type)
{
    int count = 0;
    // Counts every item in the scene, so squares or guides that an item left behind still count.
    for (QGraphicsItem *item : scene.items())
        count += item->type() == type ? 1 : 0;
    return count;
}

QPainterPath polylinePath(const QList<QPointF> &points)
{
    QPainterPath path;
    // One open sub-path through the points, whose points become the fold line's vertices with one
    // square each.
    path.addPolygon(QPolygonF(points.toVector()));
    return path;
}

// A straight segment (10,10)-(60,10), then a curve (60,10)-(110,10) drawn
// the way the editor draws it, with its control point at (85,50).
QPainterPath straightThenCurve()
{
    QPainterPath path;
    path.moveTo(10, 10);
    path.lineTo(60, 10);
    path.moveTo(60, 10);
    path.cubicTo(QPointF(60, 10), QPointF(85, 50), QPointF(110, 10));
    return path;
}

// Two curves meeting at (50,10), control points (30,40) and (75,40).
QPainterPath twoCurves()
{
    QPainterPath path;
    path.moveTo(10, 10);
    path.cubicTo(QPointF(10, 10), QPointF(30, 40), QPointF(50, 10));
    path.moveTo(50, 10);
    path.cubicTo(QPointF(50, 10), QPointF(75, 40), QPointF(100, 10));
    return path;
}

// The greatest y the drawn line reaches.
qreal lowestPoint(const QGraphicsPathItem &line)
{
    return line.path().toFillPolygon().boundingRect().bottom();
}

// Compares each axis separately within the given distance.
bool near(const QPointF &a, const QPointF &b, qreal within)
{
    return qAbs(a.x() - b.x()) <= within && qAbs(a.y() - b.y()) <= within;
}

} // namespace

class TestVertexHandles : public QObject
{
    Q_OBJECT
private slots:
    void polylineHandles_data();
    void polylineHandles();
    void polylineWithNewVertexKeepsHandles();
    void polygonWithFewerPointsUpdatesFirstHandles();
    void lineEndHandles();
    void curveControlPolygonsAndJoints();
    void curveHandlesOnlyInAScreen();
    void headIsNoSegment();
    void moveControlPointKeepsJointsTogether();
    void moveControlPointOfStraightSegment();
    void moveControlPointKeepsTheLastSubPath_data();
    void moveControlPointKeepsTheLastSubPath();
    void moveStartPointOfASegment();
    void guidesLeaveWithTheirCurve_data();
    void guidesLeaveWithTheirCurve();
    void pressOnStartHandleStartsNoDrag();
    void dragMovesControlPoint();
    void guidesOfACurvedSegment();
    void cursorOverSegment();
};

void TestVertexHandles::polylineHandles_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("outline");
    QTest::newRow("light") << false << QColor(Qt::green) << QColor(Qt::black);
    QTest::newRow("dark") << true << QColor(Qt::black) << QColor(Qt::white);
}

void TestVertexHandles::polylineHandles()
{
    QFETCH(bool, dark);
    QFETCH(QColor, fill);
    QFETCH(QColor, outline);
    ZelDrawScene scene;
    auto *line = new QFoldLineItem(polylinePath({{0, 0}, {20, 0}, {20, 20}, {40, 20}}), nullptr);
    line->setPos(10, 10);
    scene.addItem(line, 1);
    line->mDarkHandles = dark;
    const QList<QPointF> expected{{10, 10}, {30, 10}, {30, 30}, {50, 30}};

    // Squares are placed at the item's position plus each vertex, e.g. (10, 10) + (20, 20) gives
    // (30, 30); a square is white when first created and is coloured only by a later update.
    line->updateHandles(&scene);
    QCOMPARE(line->mHandles.size(), 4);
    QCOMPARE(handleCentres(*line), expected);
    QCOMPARE(handleAt(*line, 0)->scene(), &scene);
    QCOMPARE(handleAt(*line, 0)->brush().color(), QColor(Qt::white)); // created, not yet coloured

    // Moving away and back and disturbing square 2 checks that the second update puts every square
    // back and reuses them: the scene still holds exactly 4, now coloured according to
    // mDarkHandles.
    line->setPos(0, 0);
    line->setPos(10, 10);
    handleAt(*line, 2)->setRect(0, 0, 1, 1);
    line->updateHandles(&scene);
    QCOMPARE(line->mHandles.size(), 4);
    QCOMPARE(handleCentres(*line), expected);
    for (int index = 0; index < 4; ++index) {
        QCOMPARE(handleAt(*line, index)->brush().color(), fill);
        QCOMPARE(handleAt(*line, index)->pen().color(), outline);
    }
    QCOMPARE(countOfType(scene, HandleType), 4);
}

void TestVertexHandles::polylineWithNewVertexKeepsHandles()
{
    ZelDrawScene scene;
    auto *line = new QFoldLineItem(polylinePath({{0, 0}, {20, 0}, {20, 20}}), nullptr);
    scene.addItem(line, 1);
    line->updateHandles(&scene);
    // The point count no longer matches the squares, so the update leaves all three where they
    // were, even the one for the first vertex, which moved.
    line->setPath(polylinePath({{5, 5}, {20, 0}, {20, 20}, {40, 20}}));
    line->updateHandles(&scene);
    QCOMPARE(handleCentres(*line), (QList<QPointF>{{0, 0}, {20, 0}, {20, 20}}));
}

void TestVertexHandles::polygonWithFewerPointsUpdatesFirstHandles()
{
    ZelDrawScene scene;
    auto *polygon = new QPolygonItem(QPolygonF({{0, 0}, {20, 0}, {20, 20}, {0, 20}}));
    scene.addItem(polygon, 1);
    polygon->updateHandles(&scene);
    QCOMPARE(polygon->mHandles.size(), 4);
    // With fewer points than squares, the first three follow the new points and turn green, while
    // the fourth keeps its old place and white fill.
    polygon->setPolygon(QPolygonF({{1, 1}, {21, 1}, {21, 21}}));
    polygon->updateHandles(&scene);
    QCOMPARE(handleCentres(*polygon), (QList<QPointF>{{1, 1}, {21, 1}, {21, 21}, {0, 20}}));
    QCOMPARE(handleAt(*polygon, 2)->brush().color(), QColor(Qt::green));
    QCOMPARE(handleAt(*polygon, 3)->brush().color(), QColor(Qt::white));

    // More points than squares: nothing moves.
    polygon->setPolygon(QPolygonF({{2, 2}, {22, 2}, {22, 22}, {2, 22}, {9, 9}}));
    polygon->updateHandles(&scene);
    QCOMPARE(handleCentres(*polygon).first(), QPointF(1, 1));
}

void TestVertexHandles::lineEndHandles()
{
    ZelDrawScene scene;
    auto *line = new LineShape(0, 0, 100, 50, nullptr);
    line->setPos(10, 10);
    scene.addItem(line, 1);

    // Mode 1 creates one square per end, at the scene position of each end point.
    line->createHandles(1, nullptr); // no scene: nothing, no crash
    QVERIFY(line->mHandles.isEmpty());
    line->createHandles(1, &scene);
    QCOMPARE(handleCentres(*line), (QList<QPointF>{{10, 10}, {110, 60}}));
    QVERIFY(!(handleAt(*line, 0)->flags() & QGraphicsItem::ItemIsSelectable));

    line->setPos(20, 20);
    // Without a scene argument the squares are moved but not coloured.
    line->updateHandles();
    QCOMPARE(handleCentres(*line), (QList<QPointF>{{20, 20}, {120, 70}}));
    QCOMPARE(handleAt(*line, 0)->brush().color(), QColor(Qt::white)); // never coloured

    // End index 2 sets p2 and 1 sets p1, each taking a scene point and storing it relative to the
    // item's position (20, 20), so (40, 50) becomes (20, 30). Any other index changes nothing.
    line->moveEndPoint(2, QPointF(40, 50));
    QCOMPARE(line->line(), QLineF(0, 0, 20, 30));
    line->moveEndPoint(1, QPointF(20, 25));
    QCOMPARE(line->line(), QLineF(0, 5, 20, 30));
    line->moveEndPoint(3, QPointF(0, 0));
    QCOMPARE(line->line(), QLineF(0, 5, 20, 30));

    // Another mode empties the list; the squares stay in the scene.
    line->createHandles(2, &scene);
    QVERIFY(line->mHandles.isEmpty());
    QCOMPARE(countOfType(scene, HandleType), 2);
}

void TestVertexHandles::curveControlPolygonsAndJoints()
{
    ZelDrawScene scene;
    auto *curve = new QLineCircleItem(straightThenCurve(), nullptr);
    scene.addItem(curve, 1);
    // The straight segment keeps its two points; the curve's polygon holds start, control and end,
    // with the control recovered from the flattened curve.
    const QList<QPolygonF> controls = curve->subPathPolygons();
    QCOMPARE(controls.size(), 2);
    QCOMPARE(controls.at(0), QPolygonF(QVector<QPointF>{{10, 10}, {60, 10}}));
    QCOMPARE(controls.at(1).size(), 3);
    // Found again from the flattened curve: close to (85, 50), not on it.
    QVERIFY(near(controls.at(1).at(1), QPointF(85, 50), 8.0));

    curve->createHandles(1, &scene);
    // Mode 1 puts a square at the first start and at each segment's end, so two segments give
    // three squares, drawn above the shapes and not movable.
    QCOMPARE(handleCentres(*curve), (QList<QPointF>{{10, 10}, {60, 10}, {110, 10}}));
    QCOMPARE(handleAt(*curve, 0)->zValue(), 9999.0);
    QVERIFY(!(handleAt(*curve, 0)->flags() & QGraphicsItem::ItemIsMovable));

    curve->setPos(5, 0);
    curve->updateHandles(&scene);
    QCOMPARE(handleCentres(*curve), (QList<QPointF>{{15, 10}, {65, 10}, {115, 10}}));
    QCOMPARE(handleAt(*curve, 1)->brush().color(), QColor(Qt::green));

    curve->createHandles(3, &scene); // no such mode
    // The squares from mode 1 stay in the list.
    QCOMPARE(curve->mHandles.size(), 3);
}

// Given a plain QGraphicsScene instead of a ZelDrawScene, none of these calls creates handles or
// guides, and calls with no scene return without failing.
void TestVertexHandles::curveHandlesOnlyInAScreen()
{
    QGraphicsScene plain;
    auto *curve = new QLineCircleItem(straightThenCurve(), nullptr);
    plain.addItem(curve);
    curve->updateHandles(&plain);
    curve->moveControlPoint(2, QPointF(80, 40), &plain, 1);
    curve->showControlGuides(2, &plain);
    QVERIFY(curve->mHandles.isEmpty());
    QVERIFY(!curve->mGuideLine1 && !curve->mGuideLine2 && !curve->mGuideHandle);
    QCOMPARE(plain.items().size(), 1);
    curve->updateHandles(nullptr);
    curve->dragMove(nullptr, QPointF(10, 10));
}

void TestVertexHandles::headIsNoSegment()
{
    ZelDrawScene scene;
    auto *curve = new QLineCircleItem(straightThenCurve(), nullptr);
    scene.addItem(curve, 1);
    // The triangle head is drawn as a third sub-path, but subPathPolygons leaves it out and no
    // square is made for it.
    curve->setArrowType(ArrowHead::Triangle);
    QCOMPARE(curve->path().toSubpathPolygons().size(), 3);
    QCOMPARE(curve->subPathPolygons().size(), 2);
    curve->updateHandles(&scene);
    QCOMPARE(curve->mHandles.size(), 3);
    // subPathAt counts segments from 1 and answers 0 for none; the joint (60, 10) goes to the
    // first segment.
    QCOMPARE(curve->subPathAt(QPointF(60, 10)), 1);

    // Type 6 keeps the last sub-path as a control polygon, but it is no
    // segment under the mouse.
    QPainterPath path = straightThenCurve();
    path.moveTo(200, 10);
    path.lineTo(300, 10);
    auto *marked = new QLineCircleItem(path, nullptr);
    scene.addItem(marked, 1);
    marked->mArrowType = ArrowHead::Current;
    QCOMPARE(marked->subPathPolygons().size(), 3);
    // (300, 10) lies on the kept last sub-path yet answers 0; (111, 11), one unit from the curve's
    // end, gives 2, and a far point gives 0.
    QCOMPARE(marked->subPathAt(QPointF(300, 10)), 0);
    QCOMPARE(marked->subPathAt(QPointF(111, 11)), 2);
    QCOMPARE(marked->subPathAt(QPointF(150, 150)), 0);
}

void TestVertexHandles::moveControlPointKeepsJointsTogether()
{
    ZelDrawScene scene;
    auto *curve = new QLineCircleItem(twoCurves(), nullptr);
    scene.addItem(curve, 1);
    const QPointF control = curve->subPathPolygons().at(0).at(1);

    // The arguments are the segment counted from 1, the new point, the scene, and which point of
    // the segment to move (here 2, its end). The next segment's start follows so the path stays
    // joined, while that segment's own end stays put.
    curve->moveControlPoint(1, QPointF(60, 20), &scene, 2);
    const QList<QPolygonF> moved = curve->subPathPolygons();
    QCOMPARE(moved.size(), 2);
    QVERIFY(near(moved.at(0).last(), QPointF(60, 20), 1e-9));
    QVERIFY(near(moved.at(1).first(), QPointF(60, 20), 1e-9));
    QVERIFY(near(moved.at(1).last(), QPointF(100, 10), 1e-9));

    // Guides of which 2: start to control, control to the new end.
    QVERIFY(curve->mGuideLine1 && curve->mGuideLine2 && curve->mGuideHandle);
    // The guides use the control that was recovered before the move.
    QCOMPARE(curve->mGuideLine1->line(), QLineF(QPointF(10, 10), control));
    QCOMPARE(curve->mGuideLine2->line(), QLineF(control, QPointF(60, 20)));
    QCOMPARE(curve->mGuideLine1->scene(), &scene);
    // Two guide lines and one LineTracker square are in the scene.
    QCOMPARE(countOfType(scene, GuideLineType), 2);
    QCOMPARE(countOfType(scene, LineTrackerType), 1);

    // Out of range: nothing.
    const QPainterPath before = curve->path();
    // Segment 3 does not exist and segments count from 1, so both calls leave the path alone.
    curve->moveControlPoint(3, QPointF(0, 0), &scene, 2);
    curve->moveControlPoint(0, QPointF(0, 0), &scene, 2);
    QCOMPARE(curve->path(), before);
}

void TestVertexHandles::moveControlPointOfStraightSegment()
{
    ZelDrawScene scene;
    auto *curve = new QLineCircleItem(straightThenCurve(), nullptr);
    scene.addItem(curve, 1);
    // On a two-point segment, which 1 moves its second point, and the curve after it starts there
    // too.
    curve->moveControlPoint(1, QPointF(70, 20), &scene, 1);
    const QList<QPolygonF> moved = curve->subPathPolygons();
    QCOMPARE(moved.at(0), QPolygonF(QVector<QPointF>{{10, 10}, {70, 20}}));
    QVERIFY(near(moved.at(1).first(), QPointF(70, 20), 1e-9));
    QVERIFY(!curve->mGuideLine1); // a straight segment shows no guides
}

void TestVertexHandles::moveControlPointKeepsTheLastSubPath_data()
{
    QTest::addColumn<int>("arrowType");
    QTest::addColumn<int>("subPaths"); // of the path, before and after
    // A type without head leaves the last segment out of the control
    // polygons; the move must put it back, as it puts back a head.
    QTest::newRow("stored type 7") << 7 << 2;
    QTest::newRow("stored type -1") << -1 << 2;
    QTest::newRow("triangle head") << int(ArrowHead::Triangle) << 3;
    QTest::newRow("no head") << int(ArrowHead::None) << 2;
}

void TestVertexHandles::moveControlPointKeepsTheLastSubPath()
{
    QFETCH(int, arrowType);
    QFETCH(int, subPaths);
    ZelDrawScene scene;
    auto *curve = new QLineCircleItem(twoCurves(), nullptr);
    scene.addItem(curve, 1);
    // setArrowType also takes the stored values 7 and -1, which are no head.
    curve->setArrowType(arrowType); // as the curve's reader does
    const QList<QPolygonF> before = curve->path().toSubpathPolygons();
    QCOMPARE(before.size(), subPaths);
    const qreal lowest = lowestPoint(*curve);

    // which 1 moves the first curve's control down to (30, 50), so its flattened line reaches
    // lower.
    curve->moveControlPoint(1, QPointF(30, 50), &scene, 1);
    const QList<QPolygonF> after = curve->path().toSubpathPolygons();
    QCOMPARE(after.size(), subPaths);
    QVERIFY(lowestPoint(*curve) > lowest + 3); // the first curve bends further down
    // For the stored types 7 and -1, the last sub-path left out of the control polygons must come
    // back unchanged.
    if (arrowType != ArrowHead::None && !ArrowHead::isHead(arrowType))
        QCOMPARE(after.last(), before.last()); // the segment left out, untouched
}

void TestVertexHandles::moveStartPointOfASegment()
{
    ZelDrawScene scene;
    auto *curve = new QLineCircleItem(twoCurves(), nullptr);
    scene.addItem(curve, 1);
    const QPolygonF second = curve->subPathPolygons().at(1);

    // The start of the second segment is the end of the first: both move.
    curve->moveControlPoint(2, QPointF(55, 20), &scene, 0);
    const QList<QPolygonF> moved = curve->subPathPolygons();
    QCOMPARE(moved.size(), 2);
    QVERIFY(near(moved.at(0).first(), QPointF(10, 10), 1e-9));
    QVERIFY(near(moved.at(0).last(), QPointF(55, 20), 1e-9));
    QVERIFY(near(moved.at(1).first(), QPointF(55, 20), 1e-9));
    QVERIFY(near(moved.at(1).last(), QPointF(100, 10), 1e-9));

    // Guides of which 0: the new start to the control, the end to the control.
    QVERIFY(curve->mGuideLine1 && curve->mGuideLine2 && curve->mGuideHandle);
    // Guides for which 0 run from the new start and from the segment's end to its control, and the
    // guide square sits on the control, placed as squareAt places it.
    QCOMPARE(curve->mGuideLine1->line(), QLineF(QPointF(55, 20), second.at(1)));
    QCOMPARE(curve->mGuideLine2->line(), QLineF(second.at(2), second.at(1)));
    QCOMPARE(curve->mGuideHandle->rect(), squareAt(second.at(1)));

    // The first segment has no segment before it: only its start moves.
    curve->moveControlPoint(1, QPointF(0, 20), &scene, 0);
    const QList<QPolygonF> first = curve->subPathPolygons();
    QVERIFY(near(first.at(0).first(), QPointF(0, 20), 1e-9));
    QVERIFY(near(first.at(1).first(), QPointF(55, 20), 1e-9));
}

void TestVertexHandles::guidesLeaveWithTheirCurve_data()
{
    QTest::addColumn<bool>("removed"); // taken out with removeItem, or moved on directly
    QTest::newRow("removed from its screen") << true;
    QTest::newRow("added to another screen") << false;
}

void TestVertexHandles::guidesLeaveWithTheirCurve()
{
    QFETCH(bool, removed);
    ZelDrawScene next;
    auto *first = new ZelDrawScene;
    auto *curve = new QLineCircleItem(straightThenCurve(), nullptr);
    first->addItem(curve, 1);
    // Guides for the curved segment 2.
    curve->showControlGuides(2, first);
    QVERIFY(curve->mGuideLine1 && curve->mGuideLine2 && curve->mGuideHandle);

    // Either way the curve leaves the first screen, and its guides must go with it: no guide lines
    // or tracker squares are left behind and the curve's pointers are null.
    if (removed)
        first->removeItem(curve);
    else
        next.addItem(curve, 1);
    QVERIFY(!curve->mGuideLine1 && !curve->mGuideLine2 && !curve->mGuideHandle);
    QCOMPARE(countOfType(*first, GuideLineType), 0);
    QCOMPARE(countOfType(*first, LineTrackerType), 0);

    // The screen it left goes; the curve edits on in the next one.
    delete first;
    if (removed)
        next.addItem(curve, 1);
    curve->clearGuides(&next);
    curve->showControlGuides(2, &next);
    QCOMPARE(countOfType(next, GuideLineType), 2);
    curve->clearGuides(&next);
    QCOMPARE(countOfType(next, GuideLineType), 0);
}

void TestVertexHandles::pressOnStartHandleStartsNoDrag()
{
    ZelDrawScene scene;
    auto *curve = new QLineCircleItem(straightThenCurve(), nullptr);
    scene.addItem(curve, 1);
    curve->updateHandles(&scene);
    // In scene coordinates the first square is (7, 7, 5, 5), marking (10, 10).
    const QRectF start = curve->mHandles.first()->sceneBoundingRect();

    // beginDrag answers the segment grabbed, counted from 1, or 0 for none; a press inside the
    // start square grabs nothing.
    QCOMPARE(curve->beginDrag(start.topLeft() + QPointF(1, 1)), 0);
    QCOMPARE(curve->mDragSegment, 0);

    // Beside the square, still within reach of the first point.
    const QPointF beside(start.x() + 5.5, 10);
    // (12.5, 10) is outside the square yet near the first point, so segment 1 is grabbed at point
    // 0, its start.
    QCOMPARE(curve->beginDrag(beside), 1);
    QCOMPARE(curve->mDragPoint, 0);
    QCOMPARE(curve->beginDrag(QPointF(300, 300)), 0);
}

void TestVertexHandles::dragMovesControlPoint()
{
    ZelDrawScene scene;
    QGraphicsView view(&scene);
    auto *curve = new QLineCircleItem(straightThenCurve(), nullptr);
    scene.addItem(curve, 1);
    curve->updateHandles(&scene);
    const QPointF control = curve->subPathPolygons().at(1).at(1);

    const qreal lowest = lowestPoint(*curve);

    // Pressing on the recovered control grabs segment 2 at point 1.
    QCOMPARE(curve->beginDrag(control), 2);
    QCOMPARE(curve->mDragPoint, 1);
    // dragMove stores the mouse point exactly in mControlPolygons and redraws from it: the curve
    // bends lower, the straight segment is kept, and the guide square follows to (85, 70).
    curve->dragMove(&scene, QPointF(85, 70));
    QCOMPARE(curve->mControlPolygons.at(1).at(1), QPointF(85, 70));
    QVERIFY(lowestPoint(*curve) > lowest + 5);
    QCOMPARE(curve->subPathPolygons().at(0), QPolygonF(QVector<QPointF>{{10, 10}, {60, 10}}));
    QVERIFY(curve->mGuideHandle);
    QCOMPARE(curve->mGuideHandle->rect(), squareAt(QPointF(85, 70)));
    // endDrag resets the grabbed segment and drops the stored polygons.
    curve->endDrag();
    QCOMPARE(curve->mDragSegment, 0);
    QVERIFY(curve->mControlPolygons.isEmpty());
}

void TestVertexHandles::guidesOfACurvedSegment()
{
    ZelDrawScene scene;
    auto *curve = new QLineCircleItem(straightThenCurve(), nullptr);
    scene.addItem(curve, 1);
    // A two-point segment has no control, so no guides appear.
    curve->showControlGuides(1, &scene); // straight: none
    QVERIFY(!curve->mGuideLine1);
    curve->showControlGuides(2, &scene);
    QVERIFY(curve->mGuideLine1 && curve->mGuideHandle);
    // The first guide starts at the segment's start (60, 10), and the guide square cannot be
    // selected.
    QCOMPARE(curve->mGuideLine1->line().p1(), QPointF(60, 10));
    QVERIFY(!(curve->mGuideHandle->flags() & QGraphicsItem::ItemIsSelectable));
    curve->showControlGuides(2, &scene); // replaced, not added
    QCOMPARE(countOfType(scene, GuideLineType), 2);
    curve->clearGuides(&scene);
    QVERIFY(!curve->mGuideLine1 && !curve->mGuideLine2 && !curve->mGuideHandle);
    QCOMPARE(countOfType(scene, GuideLineType), 0);
}

void TestVertexHandles::cursorOverSegment()
{
    ZelDrawScene scene;
    auto *curve = new QLineCircleItem(straightThenCurve(), nullptr);
    scene.addItem(curve, 1);
    // Away from the curve the cursor stays an arrow; a point on the flattened curve gives the move
    // cursor.
    QCOMPARE(curve->cursorAt(QPointF(300, 300)).shape(), Qt::ArrowCursor);
    const QPolygonF flattened = curve->path().toSubpathPolygons().at(1);
    QVERIFY(flattened.size() > 4);
    QCOMPARE(curve->cursorAt(flattened.at(flattened.size() / 2)).shape(), Qt::SizeAllCursor);
    // (110, 10), the curve's end, gives 2, and a point far off gives -1.
    QCOMPARE(curve->controlPointAt(QPointF(110, 10)), 2);
    QCOMPARE(curve->controlPointAt(QPointF(300, 300)), -1);
}

QTEST_MAIN(TestVertexHandles)
#include "tst_vertexhandles.moc"
