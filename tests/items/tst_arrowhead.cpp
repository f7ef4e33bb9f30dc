/*
 * Checks the arrow head geometry and how the two line items attach a head to their paths. The
 * static helpers are tested first: segmentSlope gives a segment's slope and its x and y signs, and
 * arrowHeadPoints turns these and the tip into base, wings and notch. The item tests then set an
 * arrow type on a straight path item or on a multi-path curve item and read back path(), where the
 * head is one extra subpath after the line's own ones. Changing the type must replace that subpath
 * rather than add another, and None removes it.
 */
#include "items/arrowhead.h"
#include "items/graphicsmultipathitem.h"
#include "items/graphicspathitemext.h"

#include <QPen>
#include <QtTest>
#include <cmath>

namespace {

// Makes the path item concrete so a test can construct one from a path; no test here clones, so
// clone just returns null.
class PathLine : public GraphicsPathItemExt
{
public:
    using GraphicsPathItemExt::GraphicsPathItemExt;
    QGraphicsItem *clone() override { return nullptr; }
};

// The same for the multi-path curve item, whose head direction the curve tests below check.
class CurveLine : public GraphicsMultiPathItem
{
public:
    using GraphicsMultiPathItem::GraphicsMultiPathItem;
    QGraphicsItem *clone() override { return nullptr; }
};

// One open subpath: addPolygon starts with a moveTo at the first point and joins the rest by
// lines, so toSubpathPolygons gives the points back unchanged.
QPainterPath polyline(const QPolygonF &points)
{
    QPainterPath path;
    path.addPolygon(points);
    return path;
}

// True only when every element, curve control points included, has finite coordinates; a NaN or
// infinite value from a vertical or parallel tangent would show up here.
bool isFinite(const QPainterPath &path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (!std::isfinite(e.x) || !std::isfinite(e.y))
            return false;
    }
    return true;
}

// Per-axis tolerance of 1e-6 for points computed through a tangent intersection, where exact
// comparison could fail on rounding.
bool near(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) < 1e-6 && qAbs(a.y() - b.y()) < 1e-6;
}

} // namespace

class TestArrowHead : public QObject
{
    Q_OBJECT
private slots:
    void headPoints_data();
    void headPoints();
    void triangleHeadFollowsPointOrder();
    void circleGrowsWithPenWidth();
    void pathLineRebuildsHeadFromFirstSubpath();
    void pathLineWithoutHeadKeepsCurves();
    void pathLineHeadSurvivesSaveAndRead();
    void curveHeadFollowsEndTangent();
    void curveHeadStaysFiniteOnStraightOrVerticalEnd_data();
    void curveHeadStaysFiniteOnStraightOrVerticalEnd();
    void curveReplacesPreviousHead();
    void curveTypeSixKeepsSubpaths();
};

// Expected points lie 12 back along the segment for the base, 6 either side of the base across the
// line for the wings, and 9 back for the notch. For slope 1 each offset is split over both axes by
// √2: 12/√2 = 8.485281, so the base is 110 - 8.485281 = 101.514719, and the wings sit 6/√2 =
// 4.242641 off it.
void TestArrowHead::headPoints_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("tip");
    QTest::addColumn<QPointF>("base");
    QTest::addColumn<QPointF>("wing1");
    QTest::addColumn<QPointF>("wing2");
    QTest::addColumn<QPointF>("notch");
    QTest::newRow("horizontal") << QPointF(0, 0) << QPointF(100, 0) << QPointF(88, 0) << QPointF(88, -6)
                                << QPointF(88, 6) << QPointF(91, 0);
    QTest::newRow("vertical") << QPointF(0, 0) << QPointF(0, 100) << QPointF(0, 88) << QPointF(6, 88)
                              << QPointF(-6, 88) << QPointF(0, 91);
    QTest::newRow("slope 1") << QPointF(10, 10) << QPointF(110, 110) << QPointF(101.514719, 101.514719)
                             << QPointF(97.272078, 105.757359) << QPointF(105.757359, 97.272078)
                             << QPointF(103.636039, 103.636039);
    // Although this segment runs at 45 degrees, the expected points are the horizontal head moved
    // to the tip (100, 100).
    QTest::newRow("start on the axis is drawn flat") << QPointF(0, 0) << QPointF(100, 100) << QPointF(88, 100)
                                                     << QPointF(88, 94) << QPointF(88, 106) << QPointF(91, 100);
}

void TestArrowHead::headPoints()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, tip);
    QFETCH(QPointF, base);
    QFETCH(QPointF, wing1);
    QFETCH(QPointF, wing2);
    QFETCH(QPointF, notch);
    const ArrowHead::Slope s = ArrowHead::segmentSlope(from, tip);
    const ArrowHead::Points p = ArrowHead::arrowHeadPoints(s.slope, tip, s.signX, s.signY);
    // The table gives six decimals, so half a unit in the last place is the tolerance.
    const double eps = 5e-7;
    QVERIFY2(qAbs(p.base.x() - base.x()) < eps && qAbs(p.base.y() - base.y()) < eps, "base");
    QVERIFY2(qAbs(p.wing1.x() - wing1.x()) < eps && qAbs(p.wing1.y() - wing1.y()) < eps, "wing1");
    QVERIFY2(qAbs(p.wing2.x() - wing2.x()) < eps && qAbs(p.wing2.y() - wing2.y()) < eps, "wing2");
    QVERIFY2(qAbs(p.notch.x() - notch.x()) < eps && qAbs(p.notch.y() - notch.y()) < eps, "notch");
}

void TestArrowHead::triangleHeadFollowsPointOrder()
{
    // From (10, 110) to (110, 10) x grows and y falls, so slope -1 with signs +1 and -1; the base
    // then lies 8.485281 back on each axis, at (101.514719, 18.485281).
    const ArrowHead::Slope s = ArrowHead::segmentSlope(QPointF(10, 110), QPointF(110, 10));
    QCOMPARE(s.slope, -1.0);
    QCOMPARE(s.signX, 1);
    QCOMPARE(s.signY, -1);
    const ArrowHead::Points p = ArrowHead::arrowHeadPoints(s.slope, QPointF(110, 10), s.signX, s.signY);
    QVERIFY(qAbs(p.base.x() - 101.514719) < 5e-7 && qAbs(p.base.y() - 18.485281) < 5e-7);

    // On an item the triangle becomes a second, closed subpath: tip, upper wing, lower wing, tip
    // again.
    PathLine line(polyline(QPolygonF() << QPointF(0, 0) << QPointF(100, 0)), nullptr);
    line.setArrowType(ArrowHead::Triangle);
    const QList<QPolygonF> polygons = line.path().toSubpathPolygons();
    QCOMPARE(polygons.size(), 2);
    QCOMPARE(polygons.at(1), QPolygonF() << QPointF(100, 0) << QPointF(88, -6) << QPointF(88, 6)
                                         << QPointF(100, 0));
}

void TestArrowHead::circleGrowsWithPenWidth()
{
    // Pen width 3 is in place before setArrowType builds the head; the circle comes out centered
    // on the tip (100, 0) with radius 7.5.
    PathLine line(polyline(QPolygonF() << QPointF(0, 0) << QPointF(100, 0)), nullptr);
    QPen pen = line.pen();
    pen.setWidth(3);
    line.setPen(pen);
    line.setArrowType(ArrowHead::Circle);
    QCOMPARE(line.arrowPath().boundingRect(), QRectF(92.5, -7.5, 15, 15));
}

void TestArrowHead::pathLineRebuildsHeadFromFirstSubpath()
{
    const QPolygonF points = QPolygonF() << QPointF(0, 0) << QPointF(50, 20) << QPointF(100, 20);
    PathLine line(polyline(points), nullptr);
    // Open adds the head subpath; None must strip it and leave exactly the three original points,
    // and 42 also leaves only the line.
    line.setArrowType(ArrowHead::Open);
    QCOMPARE(line.path().toSubpathPolygons().size(), 2);
    line.setArrowType(ArrowHead::None);
    const QList<QPolygonF> polygons = line.path().toSubpathPolygons();
    QCOMPARE(polygons.size(), 1);
    QCOMPARE(polygons.first(), points);
    line.setArrowType(42);
    QCOMPARE(line.path().toSubpathPolygons().size(), 1);
}

void TestArrowHead::pathLineWithoutHeadKeepsCurves()
{
    QPainterPath curve;
    curve.moveTo(0, 0);
    curve.cubicTo(10, 40, 60, 40, 100, 0);
    PathLine line(curve, nullptr);
    // Compared as whole paths, so a rebuild that passed the line through polygons would lose the
    // cubic and fail here.
    line.setArrowType(ArrowHead::None);
    QCOMPARE(line.path(), curve);
}

void TestArrowHead::pathLineHeadSurvivesSaveAndRead()
{
    PathLine saved(polyline(QPolygonF() << QPointF(5, 5) << QPointF(40, 70) << QPointF(90, 30)), nullptr);
    saved.setArrowType(ArrowHead::Barbed);
    // This item starts from a path that already holds a head; setting the type again must give the
    // same path, so the old head is dropped and the new one built from the first subpath.
    PathLine read(saved.path(), nullptr);
    read.setArrowType(ArrowHead::Barbed);
    QCOMPARE(read.path(), saved.path());
}

void TestArrowHead::curveHeadFollowsEndTangent()
{
    const QPolygonF segment = QPolygonF() << QPointF(10, 10) << QPointF(60, 35) << QPointF(110, 10);
    CurveLine curve(polyline(segment), nullptr);
    curve.setArrowType(ArrowHead::Triangle);
    QCOMPARE(curve.mArrowType, 1);
    // Start slope 0.5 and end slope -0.5 meet at (60, 35).
    const QPointF meeting = GraphicsMultiPathItem::tangentIntersection(segment.first(), segment.last(),
                                                                       polyline(segment));
    QVERIFY(near(meeting, QPointF(60, 35)));
    // The expected head runs from the tangent meeting point to the last point and uses the item's
    // pen width.
    QPainterPath expected = polyline(segment);
    expected.addPath(ArrowHead::headPath(ArrowHead::Triangle, meeting, segment.last(), curve.pen().width()));
    QCOMPARE(curve.path(), expected);
}

void TestArrowHead::curveHeadStaysFiniteOnStraightOrVerticalEnd_data()
{
    QTest::addColumn<QPolygonF>("segment");
    // Parallel tangents (both slope 0.5) and vertical segments (no finite slope) leave no usable
    // intersection.
    QTest::newRow("straight, parallel tangents") << QPolygonF(QVector<QPointF>{{10, 10}, {50, 30}, {90, 50}});
    QTest::newRow("vertical last segment") << QPolygonF(QVector<QPointF>{{10, 10}, {10, 40}, {10, 90}});
    QTest::newRow("vertical end after a flat start") << QPolygonF(QVector<QPointF>{{10, 10}, {50, 10}, {50, 90}});
}

void TestArrowHead::curveHeadStaysFiniteOnStraightOrVerticalEnd()
{
    QFETCH(QPolygonF, segment);
    bool found = true;
    // found starts true so the test sees the call clear it.
    GraphicsMultiPathItem::tangentIntersection(segment.first(), segment.last(), polyline(segment), &found);
    QVERIFY(!found);

    CurveLine curve(polyline(segment), nullptr);
    curve.setArrowType(ArrowHead::Diamond);
    // Without an intersection the head must not be built from NaN or infinite points.
    QVERIFY(isFinite(curve.path()));
    // The head follows the last segment.
    QPainterPath expected = polyline(segment);
    expected.addPath(ArrowHead::headPath(ArrowHead::Diamond, segment.at(segment.size() - 2), segment.last(),
                                         curve.pen().width()));
    QCOMPARE(curve.path(), expected);

    // The control polygons taken from the curve must be finite too.
    const QList<QPolygonF> controls = curve.subPathPolygons();
    QCOMPARE(controls.size(), 1);
    for (const QPointF &point : controls.first())
        QVERIFY(std::isfinite(point.x()) && std::isfinite(point.y()));
}

void TestArrowHead::curveReplacesPreviousHead()
{
    const QPolygonF first = QPolygonF() << QPointF(10, 10) << QPointF(50, 10);
    const QPolygonF second = QPolygonF() << QPointF(50, 10) << QPointF(80, 60);
    QPainterPath path = polyline(first);
    path.addPolygon(second);
    CurveLine curve(path, nullptr);
    // Two line subpaths plus the head.
    curve.setArrowType(ArrowHead::Triangle);
    QCOMPARE(curve.path().toSubpathPolygons().size(), 3);
    // Switching type rebuilds the head in place: still three subpaths, the first two untouched.
    curve.setArrowType(ArrowHead::Open);
    const QList<QPolygonF> polygons = curve.path().toSubpathPolygons();
    QCOMPARE(polygons.size(), 3);
    QCOMPARE(polygons.at(0), first);
    QCOMPARE(polygons.at(1), second);
    QCOMPARE(polygons.at(2).size(), 5); // the open head's five points
    curve.setArrowType(ArrowHead::None);
    // None drops the head and leaves the two line subpaths.
    QCOMPARE(curve.path().toSubpathPolygons().size(), 2);
}

void TestArrowHead::curveTypeSixKeepsSubpaths()
{
    QPainterPath path = polyline(QPolygonF() << QPointF(10, 10) << QPointF(50, 10));
    path.addPolygon(QPolygonF() << QPointF(50, 10) << QPointF(80, 60));
    CurveLine curve(path, nullptr);
    // With 6 already stored, setting the same type must leave both subpaths and the stored value
    // as they are.
    curve.mArrowType = ArrowHead::Current; // as the curve line's reader stores it
    curve.setArrowType(ArrowHead::Current);
    QCOMPARE(curve.path(), path);
    QCOMPARE(curve.mArrowType, 6);
}

QTEST_MAIN(TestArrowHead)
#include "tst_arrowhead.moc"
