/*
 * Tests for the ellipse, line and line-circle shape items, checking their stream records byte for
 * byte. Expected records are built by hand with HandBytes and the point, rectangle and path
 * helpers. readInStep feeds a record to a load function, and the test then checks what reached the
 * item. written runs the matching save function, so a test can compare the round trip with the
 * hand-built bytes. Further tests cover brush pattern codes, degree-to-sixteenths angle handling,
 * vertex snapping, and what clone carries over.
 */
#include "shapebytes.h"

#include "items/arrowhead.h"
#include "items/itemkeys.h"
#include "project/streamio.h"
#include "shapes/qelipseitem.h"
#include "shapes/qlinecircleitem.h"
#include "shapes/qlineitem.h"

#include <QGraphicsScene>
#include "support/recordtesting.h"

#include <QtTest>
#include <cmath>
#include <limits>

namespace {


// An ellipse record; the two string lists, the ring ratio and the angles vary.
HandBytes ellipseRecord(const QStringList &firstList, const QStringList &secondList, double ringRatio,
                        qint32 spanAngle = 90, qint32 startAngle = 45)
{
    // Field order as ellipseRecordApplied shows it: pen colour and width 3, two corner points
    // giving the rect, name, aux value 7, pattern 27 (the ring), pen style 2 (dash), rotation 30,
    // back colour, a second colour, span, start, first list, position, visibility, tag 12, second
    // list, ring ratio, item id.
    HandBytes bytes;
    bytes.rgbColor(10, 20, 30).i32(3);
    pointBytes(bytes, 10, 10);
    pointBytes(bytes, 110, 60);
    bytes.text("mFace").i32(7).i32(27).i32(2).f64(30);
    bytes.rgbColor(200, 0, 0).rgbColor(0, 0, 200);
    bytes.i32(spanAngle).i32(startAngle).texts(firstList);
    pointBytes(bytes, 5, 6);
    bytes.flag(false).i32(12).texts(secondList).f64(ringRatio).i32(42);
    return bytes;
}

// The 100 after the path is an alpha that is applied over the colour's own alpha. Pen width 4 and
// pen style 3 (dot) follow. The lineEndStyle slot sets the cap: 1 round, 2 square.
HandBytes lineRecord(int colourAlpha, int lineEndStyle)
{
    HandBytes bytes;
    pathBytes(bytes, {moveTo(0, 0), lineTo(100, 0)});
    bytes.i32(100).i32(4).rgbColor(10, 20, 30, colourAlpha);
    pointBytes(bytes, 7, 8);
    bytes.flag(true).text("mLine").i32(3).i32(0).i32(lineEndStyle).i32(5).texts({"x"}).i32(9);
    return bytes;
}

// Two sub-paths. The current start of 2 is the index of the second moveTo. The slot that holds the
// cap for a plain line holds the end value here, and pen style 4 is dash-dot.
HandBytes lineCircleRecord(qint32 endValue)
{
    HandBytes bytes;
    pathBytes(bytes, {moveTo(0, 0), lineTo(10, 0), moveTo(10, 0), lineTo(10, 10)}, 2);
    bytes.i32(255).i32(2).rgbColor(0, 128, 0);
    pointBytes(bytes, 1, 2);
    bytes.flag(true).text("mCurve").i32(4).i32(0).i32(endValue).i32(0).texts({}).i32(11);
    return bytes;
}

} // namespace

// Each slot builds its own items, so no state passes from one test to the next.
class TestEllipseLine : public QObject
{
    Q_OBJECT

private slots:
    void ellipseDefaultRecord();
    void ellipseRecordApplied();
    void ellipsePattern_data();
    void ellipsePattern();
    void ellipseAngles();
    void ellipseExtremeAnglesWrittenBack_data();
    void ellipseExtremeAnglesWrittenBack();
    void ellipseCopy();

    void lineDefaultRecord();
    void lineRecordApplied();
    void lineHeadsNotDoubled();
    void lineSnap_data();
    void lineSnap();
    void lineCopy();

    void lineCircleDefaultRecord();
    void lineCircleKeepsEndValue();
    void lineCircleDecorationNotDoubled();
    void lineCircleCopyAndEndPoints();
};

void TestEllipseLine::ellipseDefaultRecord()
{
    QElipseItem ellipse;
    HandBytes expected;
    // The default writes a black pen, width 0 and a 0,0 to 100,100 rect. It writes aux value 0,
    // pattern code 1, pen style 1 and rotation 0. Back and second colours are white and black,
    // span 360 and start 0. Visibility is true.
    expected.rgbColor(0, 0, 0).i32(0);
    pointBytes(expected, 0, 0);
    pointBytes(expected, 100, 100);
    expected.text("").i32(0).i32(1).i32(1).f64(0);
    expected.rgbColor(255, 255, 255).rgbColor(0, 0, 0);
    expected.i32(360).i32(0).texts({});
    pointBytes(expected, 0, 0);
    expected.flag(true).i32(0).texts({}).f64(0).i32(0);
    QCOMPARE(written(ellipse, saveElipseItem), expected.bytes());
}

void TestEllipseLine::ellipseRecordApplied()
{
    QElipseItem ellipse;
    QVERIFY(readInStep(ellipse, ellipseRecord({"a"}, {"b", "c"}, 0.5), loadElipseItem));

    // The corners (10,10) and (110,60) give width 100 and height 50.
    QCOMPARE(ellipse.rect(), QRectF(10, 10, 100, 50));
    QCOMPARE(ellipse.pen().color(), QColor(10, 20, 30));
    QCOMPARE(ellipse.pen().width(), 3);
    QCOMPARE(ellipse.pen().style(), Qt::DashLine);
    QCOMPARE(ellipse.name(), QString("mFace"));
    QCOMPARE(ellipse.auxInt(), 7);
    QCOMPARE(ellipse.spanAngle(), 90);
    QCOMPARE(ellipse.startAngle(), 45);
    QCOMPARE(ellipse.pos(), QPointF(5, 6));
    QVERIFY(!ellipse.isVisible());
    QCOMPARE(ellipse.data(ItemTagKey).toInt(), 12);
    QCOMPARE(ellipse.stringList(), QStringList({"b", "c"})); // the second copy wins
    QCOMPARE(ellipse.mItemId, 42);

    // Turned by 30 degrees about the centre of its rect.
    QCOMPARE(ellipse.rotation(), 30.0);
    // (60,35) is the rect's centre, so rotation leaves it fixed, while (110,35) on the right edge
    // moves.
    QCOMPARE(ellipse.transform().map(QPointF(60, 35)), QPointF(60, 35));
    QVERIFY(ellipse.transform().map(QPointF(110, 35)) != QPointF(110, 35));

    // The ring: transparent inside half the radius, the back colour outside.
    QCOMPARE(ellipse.brush().style(), Qt::RadialGradientPattern);
    // The stops are transparent from 0 to the ring ratio 0.5, then switch to the back colour at
    // 0.51. The radius is 50 for this 100 by 50 rect.
    const QGradientStops stops = ellipse.brush().gradient()->stops();
    QCOMPARE(stops.size(), 4);
    QCOMPARE(stops.at(0).second.alpha(), 0);
    QCOMPARE(stops.at(1).first, 0.5);
    QCOMPARE(stops.at(1).second.alpha(), 0);
    QCOMPARE(stops.at(2).first, 0.51);
    QCOMPARE(stops.at(2).second, QColor(200, 0, 0));
    QCOMPARE(static_cast<const QRadialGradient *>(ellipse.brush().gradient())->radius(), 50.0);

    // Both lists fill the same string list, and reading keeps the second, so the item writes that
    // list into both slots.
    QCOMPARE(written(ellipse, saveElipseItem), ellipseRecord({"b", "c"}, {"b", "c"}, 0.5).bytes());
}

void TestEllipseLine::ellipsePattern_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("style");
    // Codes 0, 12 and 27 set known brushes. Codes outside the table (-1, 14) leave the default
    // solid brush, yet pattern() still reports the code.
    QTest::newRow("none") << 0 << int(Qt::NoBrush);
    QTest::newRow("radial") << 12 << int(Qt::RadialGradientPattern);
    QTest::newRow("below the table keeps the brush") << -1 << int(Qt::SolidPattern);
    QTest::newRow("above the table keeps the brush") << 14 << int(Qt::SolidPattern);
    QTest::newRow("ring") << 27 << int(Qt::RadialGradientPattern);
}

void TestEllipseLine::ellipsePattern()
{
    QFETCH(int, code);
    QFETCH(int, style);
    QElipseItem ellipse;
    ellipse.setPattern(code);
    QCOMPARE(int(ellipse.brush().style()), style);
    QCOMPARE(ellipse.pattern(), code);

    // Any stored code is written and read back as it was.
    QElipseItem read;
    QVERIFY(readInStep(read, written(ellipse, saveElipseItem), loadElipseItem));
    QCOMPARE(read.pattern(), code);
    QCOMPARE(int(read.brush().style()), style);
}

void TestEllipseLine::ellipseAngles()
{
    QElipseItem ellipse;
    ellipse.setStartAngle(45);
    // The item takes degrees, while Qt's base class stores sixteenths: 45 * 16 = 720.
    QCOMPARE(ellipse.QGraphicsEllipseItem::startAngle(), 720);
    // Set directly in sixteenths, -8 is half a negative degree, and reading it in whole degrees
    // gives 0.
    ellipse.QGraphicsEllipseItem::setStartAngle(-8);
    QCOMPARE(ellipse.startAngle(), 0);
}

void TestEllipseLine::ellipseExtremeAnglesWrittenBack_data()
{
    // An angle whose times-16 product exceeds int range is shown as angle % 360 * 16, and the span
    // is clamped to ±360 * 16. Because C++'s % keeps the sign, negative angles stay negative.
    // (2^27 - 1) * 16 = 2^31 - 16 still fits, but 2^27 * 16 does not.
    QTest::addColumn<qint32>("angle");
    QTest::addColumn<int>("shownStart"); // Qt's sixteenths
    QTest::addColumn<int>("shownSpan");
    QTest::newRow("0") << 0 << 0 << 0;
    QTest::newRow("360") << 360 << 360 * 16 << 360 * 16;
    QTest::newRow("-1") << -1 << -16 << -16;
    QTest::newRow("largest that fits") << (1 << 27) - 1 << ((1 << 27) - 1) * 16 << ((1 << 27) - 1) * 16;
    QTest::newRow("2^27") << (1 << 27) << (1 << 27) % 360 * 16 << 360 * 16;
    QTest::newRow("-2^27 - 1") << -(1 << 27) - 1 << (-(1 << 27) - 1) % 360 * 16 << -360 * 16;
    QTest::newRow("-2^31") << std::numeric_limits<qint32>::min() << std::numeric_limits<qint32>::min() % 360 * 16
                           << -360 * 16;
    QTest::newRow("2^31 - 1") << std::numeric_limits<qint32>::max() << std::numeric_limits<qint32>::max() % 360 * 16
                              << 360 * 16;
}

// Both angles hold the value; an angle Qt cannot hold in sixteenths is shown
// as an equal-looking one and still written back as read.
void TestEllipseLine::ellipseExtremeAnglesWrittenBack()
{
    QFETCH(qint32, angle);
    QFETCH(int, shownStart);
    QFETCH(int, shownSpan);
    // Passing the same angle as span and start lets one row check both.
    const QByteArray record = ellipseRecord({"a"}, {"b"}, 0.5, angle, angle);
    QElipseItem ellipse;
    QVERIFY(readInStep(ellipse, record, loadElipseItem));
    QCOMPARE(ellipse.startAngle(), int(angle));
    QCOMPARE(ellipse.spanAngle(), int(angle));
    QCOMPARE(ellipse.QGraphicsEllipseItem::startAngle(), shownStart);
    QCOMPARE(ellipse.QGraphicsEllipseItem::spanAngle(), shownSpan);
    // The record written back holds the angle as read, not the shown equivalent.
    QCOMPARE(written(ellipse, saveElipseItem), ellipseRecord({"b"}, {"b"}, 0.5, angle, angle).bytes());

    // A later angle that fits replaces the kept one.
    ellipse.setStartAngle(30);
    // 30 * 16 = 480 in Qt's units.
    QCOMPARE(ellipse.startAngle(), 30);
    QCOMPARE(ellipse.QGraphicsEllipseItem::startAngle(), 480);
}

void TestEllipseLine::ellipseCopy()
{
    QElipseItem sector(QRectF(10, 10, 80, 40));
    sector.setPos(100, 100);
    sector.setSpanAngle(90);
    sector.setName("mSector");
    sector.setBackColor(Qt::red);
    sector.mItemId = 5;
    // The sector keeps its rect and position, so its scene rect matches the source.
    std::unique_ptr<QElipseItem> copy(static_cast<QElipseItem *>(sector.clone()));
    QCOMPARE(copy->rect(), QRectF(10, 10, 80, 40));
    QCOMPARE(copy->spanAngle(), 90);
    QCOMPARE(copy->mapRectToScene(copy->rect()), sector.mapRectToScene(sector.rect()));
    QCOMPARE(copy->name(), QString("mSector"));
    QCOMPARE(copy->backColor(), QColor(Qt::red));
    QCOMPARE(copy->mItemId, 5);

    QElipseItem full(QRectF(10, 10, 80, 40));
    full.setPos(100, 100);
    std::unique_ptr<QElipseItem> fullCopy(static_cast<QElipseItem *>(full.clone()));
    // A full ellipse, with the default span of 360, is cloned with its position folded into the
    // rect: 10 + 100 = 110, and position 0.
    QCOMPARE(fullCopy->rect(), QRectF(110, 110, 80, 40));
    QCOMPARE(fullCopy->pos(), QPointF(0, 0));
    QVERIFY(fullCopy->flags() & QGraphicsItem::ItemIsMovable);
}

void TestEllipseLine::lineDefaultRecord()
{
    QLineItem line;
    HandBytes expected;
    // An empty path writes only its count of 0.
    pathBytes(expected, {});
    expected.i32(255).i32(0).rgbColor(0, 0, 0);
    pointBytes(expected, 0, 0);
    // Never given a line-end style, the pen keeps Qt's square cap.
    expected.flag(true).text("").i32(1).i32(0).i32(2).i32(0).texts({}).i32(0);
    QCOMPARE(written(line, saveLineItem), expected.bytes());
}

void TestEllipseLine::lineRecordApplied()
{
    QLineItem line;
    QVERIFY(readInStep(line, lineRecord(255, 1), loadLineItem));
    // The alpha of field 2 is applied after the colour.
    QCOMPARE(line.pen().color(), QColor(10, 20, 30, 100));
    QCOMPARE(line.pen().width(), 4);
    QCOMPARE(line.pen().style(), Qt::DotLine);
    QCOMPARE(line.pen().capStyle(), Qt::RoundCap);
    QCOMPARE(line.pos(), QPointF(7, 8));
    QCOMPARE(line.name(), QString("mLine"));
    QCOMPARE(line.data(ItemTagKey).toInt(), 5);
    QCOMPARE(line.data(ItemStringListKey).toStringList(), QStringList({"x"}));
    QCOMPARE(line.mItemId, 9);
    // The colour is written back with the alpha of 100, so the expected record is rebuilt with
    // alpha 100.
    QCOMPARE(written(line, saveLineItem), lineRecord(100, 1).bytes());

    QLineItem square;
    // End style 2 gives a square cap and round-trips unchanged.
    QVERIFY(readInStep(square, lineRecord(100, 2), loadLineItem));
    QCOMPARE(square.pen().capStyle(), Qt::SquareCap);
    QCOMPARE(written(square, saveLineItem), lineRecord(100, 2).bytes());
}

void TestEllipseLine::lineHeadsNotDoubled()
{
    QPainterPath plain;
    plain.moveTo(0, 0);
    plain.lineTo(100, 0);
    QLineItem reference(plain, nullptr);
    reference.setArrowType(ArrowHead::Barbed);
    // The barbed head adds sub-paths to the path, so the saved record already holds them. Loading
    // with the arrow type set must not add them again.
    QVERIFY(reference.path().toSubpathPolygons().size() > 1);

    // A record whose path already carries the heads of its arrow type.
    QLineItem line;
    QVERIFY(readInStep(line, written(reference, saveLineItem), loadLineItem));
    QCOMPARE(line.arrowType(), int(ArrowHead::Barbed));
    QCOMPARE(line.path(), reference.path());
}

void TestEllipseLine::lineSnap_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<bool>("snap");
    QTest::addColumn<QPointF>("expected");
    const double length = 100;
    // Builds a point 100 from the origin at the given angle. y is negated because scene y grows
    // downward.
    auto at = [length](double degrees) {
        const double radians = degrees * M_PI / 180;
        return QPointF(length * std::cos(radians), -length * std::sin(radians));
    };
    // At 20 degrees the snapped end keeps x and drops y; at 80 it keeps y and drops x. 45 is left
    // as is.
    QTest::newRow("20 degrees goes onto the horizontal") << 20.0 << true << QPointF(at(20).x(), 0);
    QTest::newRow("45 degrees stays") << 45.0 << true << at(45);
    QTest::newRow("80 degrees goes onto the vertical") << 80.0 << true << QPointF(0, at(80).y());
    QTest::newRow("without snap nothing moves it") << 20.0 << false << at(20);
}

void TestEllipseLine::lineSnap()
{
    QFETCH(double, degrees);
    QFETCH(bool, snap);
    QFETCH(QPointF, expected);
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(50, 50);
    QLineItem line(path, nullptr);
    line.setPos(10, 10);
    line.mSnap = snap;
    const double radians = degrees * M_PI / 180;
    // The target is given in scene terms, offset by the position (10,10), while expected is local
    // to the path start. Index 2 moves element 1, the line's end.
    line.moveVertex(2, QPointF(10 + 100 * std::cos(radians), 10 - 100 * std::sin(radians)));
    const QPointF moved = line.path().elementAt(1);
    QVERIFY2(qAbs(moved.x() - expected.x()) < 1e-9 && qAbs(moved.y() - expected.y()) < 1e-9,
             qPrintable(QString("%1,%2").arg(moved.x()).arg(moved.y())));

    // An index beyond the path changes nothing.
    const QPainterPath before = line.path();
    // The path has two elements, so index 3 matches none.
    line.moveVertex(3, QPointF(0, 0));
    QCOMPARE(line.path(), before);
}

void TestEllipseLine::lineCopy()
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(30, 40);
    QLineItem line(path, nullptr);
    line.setPos(5, 5);
    line.setName("mLine");
    line.setArrowType(ArrowHead::Triangle);
    line.mItemId = 3;
    std::unique_ptr<QLineItem> copy(static_cast<QLineItem *>(line.clone()));
    // The copy's path is in scene coordinates, and its sub-path count equals the source's, so the
    // heads are not added a second time.
    QCOMPARE(copy->path(), line.mapToScene(line.path()));
    QCOMPARE(copy->arrowType(), int(ArrowHead::Triangle));
    QCOMPARE(copy->path().toSubpathPolygons().size(), line.path().toSubpathPolygons().size());
    QCOMPARE(copy->name(), QString("mLine"));
    QCOMPARE(copy->mItemId, 3);
}

void TestEllipseLine::lineCircleDefaultRecord()
{
    QLineCircleItem curve;
    HandBytes expected;
    pathBytes(expected, {});
    expected.i32(255).i32(0).rgbColor(0, 0, 0);
    pointBytes(expected, 0, 0);
    // Same layout as the line default, except that the cap slot holds the end value 0. A new curve
    // is not movable.
    expected.flag(true).text("").i32(1).i32(0).i32(0).i32(0).texts({}).i32(0);
    QCOMPARE(written(curve, saveLineCircleItem), expected.bytes());
    QVERIFY(!(curve.flags() & QGraphicsItem::ItemIsMovable));
}

void TestEllipseLine::lineCircleKeepsEndValue()
{
    QLineCircleItem curve;
    QVERIFY(readInStep(curve, lineCircleRecord(7), loadLineCircleItem));
    QCOMPARE(curve.endValue(), 7);
    QCOMPARE(curve.name(), QString("mCurve"));
    QCOMPARE(curve.pen().style(), Qt::DashDotLine);
    QCOMPARE(curve.mItemId, 11);
    // The end value 7 is kept from reading through to writing.
    QCOMPARE(written(curve, saveLineCircleItem), lineCircleRecord(7).bytes());
}

void TestEllipseLine::lineCircleDecorationNotDoubled()
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(10, 0);
    path.moveTo(10, 0);
    path.lineTo(10, 10);
    QLineCircleItem reference(path, nullptr);
    reference.setArrowType(ArrowHead::Open);
    // The open head adds one sub-path: two sub-paths become three polygons.
    QCOMPARE(reference.path().toSubpathPolygons().size(), 3);

    QLineCircleItem curve;
    QVERIFY(readInStep(curve, written(reference, saveLineCircleItem), loadLineCircleItem));
    QCOMPARE(curve.arrowType(), int(ArrowHead::Open));
    QCOMPARE(curve.path(), reference.path());
}

void TestEllipseLine::lineCircleCopyAndEndPoints()
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(10, 0);
    path.moveTo(10, 0);
    path.lineTo(10, 10);
    QLineCircleItem curve(path, nullptr);
    // (10,0) ends the first sub-path and starts the second, but is listed once, giving three
    // points.
    QCOMPARE(curve.endPoints(), QList<QPointF>({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)}));

    curve.setName("mCurve");
    curve.setLineType(3);
    curve.setArrowType(ArrowHead::Circle);
    curve.setEndValue(4);
    curve.mItemId = 8;
    curve.setFlag(QGraphicsItem::ItemIsSelectable, true);
    std::unique_ptr<QLineCircleItem> copy(static_cast<QLineCircleItem *>(curve.clone()));
    // The clone copies pen, line type, arrow type and item id. It does not copy the name, the
    // selectable flag or the end value.
    QCOMPARE(copy->name(), QString(""));
    QVERIFY(!(copy->flags() & QGraphicsItem::ItemIsSelectable));
    QVERIFY(!(copy->flags() & QGraphicsItem::ItemIsMovable));
    QCOMPARE(copy->pen(), curve.pen());
    QCOMPARE(copy->lineType(), 3);
    QCOMPARE(copy->arrowType(), int(ArrowHead::Circle));
    QCOMPARE(copy->mItemId, 8);
    QCOMPARE(copy->endValue(), 0);
}

// QTEST_MAIN creates the application and runs the slots. The moc include is needed because the
// Q_OBJECT class is defined in this file.
QTEST_MAIN(TestEllipseLine)
#include "tst_ellipseline.moc"
