/*
 * Round-trip tests for the polygon, fold line, free line, arc and rounded-rect items, each
 * checking a default or hand-built record field by field against what the save function writes and
 * the load function reads. The namespace helpers build one record per shape through HandBytes and
 * pathBytes/pointBytes/rectBytes, with parameters for the fields a test varies, so one case can
 * read a record and then compare the written-back bytes with the same helper called on other
 * values. readInStep and written wrap the load and save functions, so each slot only states the
 * expected bytes and item state. Data-driven slots use OpenLineKind to run the same checks over
 * both open-line classes, and the last slots feed damaged counts and non-finite coordinates to
 * check that the stream reports corruption or stays aligned with the fields after the path.
 */
#include "shapebytes.h"

#include "items/arrowhead.h"
#include "items/itemkeys.h"
#include "project/streamio.h"
#include "shapes/qarcitem.h"
#include "shapes/qfoldlineitem.h"
#include "shapes/qfreelineitem.h"
#include "shapes/qpolygonitem.h"
#include "shapes/qroundedrect.h"

#include <QPen>
#include "support/recordtesting.h"

#include <QtTest>
#include <limits>
#include <memory>

namespace {


// Qt's own stream form of a path built here, for records whose path holds
// curves too long to write out by hand.
QByteArray qtPathBytes(const QPainterPath &path)
{
    // The buffer is filled through ProjectStream rather than a plain QDataStream, so the bytes use
    // the same stream settings as the records under test.
    QByteArray bytes;
    ProjectStream out(&bytes, QIODevice::WriteOnly);
    out << path;
    return bytes;
}

// backAlpha and lineColourAlpha go into the alpha of the back colour and of the first colour, and
// pattern is the fill code; the tests read this record with one back alpha and compare the output
// against the record built with another.
HandBytes polygonRecord(int backAlpha, int lineColourAlpha, int pattern)
{
    HandBytes bytes;
    // The name comes first, then the point count of 3 for the three corners that follow.
    bytes.text("mPoly").i32(3);
    pointBytes(bytes, 0, 0);
    pointBytes(bytes, 40, 0);
    pointBytes(bytes, 20, 30);
    bytes.i32(100).i32(2).i32(3).rgbColor(1, 2, 3, lineColourAlpha);
    bytes.rgbColor(10, 10, 10, backAlpha).rgbColor(20, 20, 20, 100).i32(pattern);
    pointBytes(bytes, 4, 5);
    // The flag is false, so the item read from this record is hidden; 4 is the tag and 77 the item
    // id that polygonRecordApplied checks.
    return bytes.flag(false).i32(4).texts({"p"}).i32(77);
}

// Every open-line test uses the same three-point path, (0,0) to (20,0) to (20,20), so an item with
// arrow heads can be compared with a reference built from that path.
HandBytes openLineRecord(int lineWidth, int lineType, int arrowType, int lineEndStyle)
{
    HandBytes bytes;
    pathBytes(bytes, {moveTo(0, 0), lineTo(20, 0), lineTo(20, 20)});
    bytes.i32(255).i32(lineWidth).rgbColor(0, 0, 255);
    pointBytes(bytes, 3, 4);
    bytes.flag(true).text("mLine").i32(lineType).i32(arrowType).i32(lineEndStyle);
    // 6 is the tag, the one-entry list {"s"} is the string list, and 21 the item id; damagedCounts
    // cuts these back off the end.
    return bytes.i32(6).texts({"s"}).i32(21);
}

// An arc record whose stored path and colours vary; rect (0, 0, 200, 100),
// by default start 0 and span 0, so the path it is shown with is its first
// radius.
HandBytes arcRecord(const QVector<PathElement> &path, int penWidth, int backAlpha, int pattern,
                    double startAngle = 0, double spanAngle = 0)
{
    HandBytes bytes;
    pathBytes(bytes, path);
    rectBytes(bytes, 0, 0, 200, 100);
    // The angles are written as doubles, so the extreme values in arcExtremeAnglesWrittenBack
    // reach the item without being narrowed first.
    bytes.f64(startAngle).f64(spanAngle).rgbColor(255, 0, 0).i32(penWidth);
    bytes.rgbColor(0, 255, 0, backAlpha).rgbColor(0, 0, 255).i32(pattern);
    pointBytes(bytes, 8, 9);
    return bytes.i32(3).i32(255).text("mArc").flag(true).i32(2).texts({"q"}).i32(31);
}

// frontColor is passed as raw stream bytes, so a test can put in a colour with a 16-bit alpha of
// its own choosing.
HandBytes roundedRectRecord(const QByteArray &frontColor = HandBytes().rgbColor(0, 0, 0))
{
    HandBytes bytes;
    // The stored path is a plain closed rectangle of five elements and does not match the 200 x 80
    // size and 12 x 6 radii that follow, so a test can tell whether the item keeps the path or
    // rebuilds it.
    pathBytes(bytes, {moveTo(0, 0), lineTo(50, 0), lineTo(50, 20), lineTo(0, 20), lineTo(0, 0)});
    bytes.f64(200).f64(80).f64(12).f64(6).rgbColor(9, 9, 9).i32(1);
    bytes.rgbColor(200, 200, 0).raw(frontColor).i32(4);
    pointBytes(bytes, 1, 1);
    return bytes.i32(2).text("mRound").flag(true).i32(0).texts({}).i32(13);
}

} // namespace

// Slots are grouped by item class; the slots ending in _data hold the rows that QtTest feeds to
// the slot of the same name without the suffix.
class TestPolyShapes : public QObject
{
    Q_OBJECT

private slots:
    void polygonDefaultRecord();
    void polygonRecordApplied();
    void polygonPatternOutsideTable_data();
    void polygonPatternOutsideTable();
    void polygonCopy();
    void polygonAlphaTakesTheStoredHighByte();

    void openLineDefaultRecord_data();
    void openLineDefaultRecord();
    void openLineRecordApplied_data();
    void openLineRecordApplied();
    void openLineEndStyleCode();
    void openLineCopy();

    void arcDefaultRecord();
    void arcRecordRebuildsPath();
    void arcExtremeAnglesWrittenBack_data();
    void arcExtremeAnglesWrittenBack();
    void arcHandles();
    void filledPatternOutsideTable_data();
    void filledPatternOutsideTable();

    void roundedRectDefaultRecord();
    void roundedRectKeepsStoredPath();
    void roundedRectCopyTakesTheStoredHighByte();

    void damagedCounts_data();
    void damagedCounts();
    void nonFinitePathStaysInStep();
};

void TestPolyShapes::polygonDefaultRecord()
{
    QPolygonItem polygon;
    HandBytes expected;
    // The one-pixel pen is written as width 1.
    expected.text("").i32(0).i32(255).i32(1).i32(1).rgbColor(0, 0, 0);
    expected.rgbColor(0, 0, 0).rgbColor(255, 255, 255).i32(1);
    pointBytes(expected, 0, 0);
    expected.flag(true).i32(0).texts({}).i32(0);
    // The default polygon has no points, so the point count is 0 right after the empty name.
    QCOMPARE(written(polygon, savePolygonItem), expected.bytes());
    QCOMPARE(polygon.brush().color(), QColor(0, 0, 0));
    // A plain constructed polygon is not movable; only the copy made by clone turns that flag on,
    // as polygonCopy shows.
    QVERIFY(!(polygon.flags() & QGraphicsItem::ItemIsMovable));

    QPolygonItem read;
    QVERIFY(readInStep(read, expected.bytes(), loadPolygonItem));
    // Reading the stored width 1 gives a pen of width 0, so writing and then reading the default
    // keeps a one-pixel pen.
    QCOMPARE(read.pen().width(), 0);
}

// The alpha field holds the high byte of the front colour's 16-bit alpha, as
// the studio's Qt read it: 76 for the 19661 that an alpha of 0.3 keeps.
void TestPolyShapes::polygonAlphaTakesTheStoredHighByte()
{
    QPolygonItem polygon;
    QColor front(255, 255, 255);
    front.setAlphaF(0.3);
    polygon.setFrontColor(front);
    HandBytes expected;
    expected.text("").i32(0).i32(76).i32(1).i32(1).rgbColor(0, 0, 0);
    // The front colour is checked as raw colour stream bytes so the full 16-bit alpha of 19661 can
    // be seen, while the alpha field earlier in the record holds only its high byte.
    expected.rgbColor(0, 0, 0).i8(1).u16(19661).u16(0xffff).u16(0xffff).u16(0xffff).u16(0).i32(1);
    pointBytes(expected, 0, 0);
    expected.flag(true).i32(0).texts({}).i32(0);
    QCOMPARE(written(polygon, savePolygonItem), expected.bytes());
}

void TestPolyShapes::polygonRecordApplied()
{
    QPolygonItem polygon;
    // The record's back colour has alpha 255, but reading gives it 100, the alpha of the front
    // colour, so the written record is compared with polygonRecord(100, 200, 6) rather than with
    // the one read.
    QVERIFY(readInStep(polygon, polygonRecord(255, 200, 6), loadPolygonItem));
    QCOMPARE(polygon.polygon(), QPolygonF({QPointF(0, 0), QPointF(40, 0), QPointF(20, 30)}));
    // The alpha written for the front colour reaches the back colour; the pen
    // keeps the alpha stored with its own colour.
    QCOMPARE(polygon.backColor(), QColor(10, 10, 10, 100));
    QCOMPARE(polygon.frontColor(), QColor(20, 20, 20, 100));
    QCOMPARE(polygon.pen().color(), QColor(1, 2, 3, 200));
    QCOMPARE(polygon.pen().width(), 3);
    // The stored line type 2 becomes Qt::DashLine, and pattern code 6 becomes a linear gradient
    // brush.
    QCOMPARE(polygon.pen().style(), Qt::DashLine);
    QCOMPARE(polygon.brush().style(), Qt::LinearGradientPattern);
    QCOMPARE(polygon.name(), QString("mPoly"));
    QCOMPARE(polygon.pos(), QPointF(4, 5));
    // The stored visibility flag is false, so the item is hidden after the read.
    QVERIFY(!polygon.isVisible());
    QCOMPARE(polygon.data(ItemTagKey).toInt(), 4);
    QCOMPARE(polygon.mItemId, 77);
    QCOMPARE(written(polygon, savePolygonItem), polygonRecord(100, 200, 6).bytes());
}

void TestPolyShapes::polygonPatternOutsideTable_data()
{
    // 14 lies just past the end of the pattern table and -1 just before its start.
    QTest::addColumn<int>("pattern");
    QTest::newRow("above") << 14;
    QTest::newRow("below") << -1;
}

void TestPolyShapes::polygonPatternOutsideTable()
{
    QFETCH(int, pattern);
    QPolygonItem polygon;
    QVERIFY(readInStep(polygon, polygonRecord(100, 255, pattern), loadPolygonItem));
    // The out-of-range code is kept as it was read, so the written record is byte for byte the
    // same as the input even though no brush was made from it.
    QCOMPARE(polygon.pattern(), pattern);
    // The brush of the constructor stays.
    QCOMPARE(polygon.brush().style(), Qt::SolidPattern);
    QCOMPARE(polygon.brush().color(), QColor(0, 0, 0));
    QCOMPARE(written(polygon, savePolygonItem), polygonRecord(100, 255, pattern).bytes());
}

void TestPolyShapes::polygonCopy()
{
    QPolygonItem polygon(QPolygonF({QPointF(0, 0), QPointF(10, 0), QPointF(5, 5)}));
    polygon.setPos(100, 50);
    polygon.setName("mPoly");
    polygon.setData(ItemTagKey, 9);
    polygon.setBackColor(Qt::red);
    polygon.mItemId = 2;
    // clone returns a new item that the caller owns; unique_ptr deletes it at the end of the test.
    std::unique_ptr<QPolygonItem> copy(static_cast<QPolygonItem *>(polygon.clone()));
    // The copy carries its points in scene coordinates and its position is reset to the origin:
    // (0,0)-(10,0)-(5,5) at position (100,50) become (100,50)-(110,50)-(105,55).
    QCOMPARE(copy->pos(), QPointF(0, 0));
    QCOMPARE(copy->polygon(), polygon.mapToScene(polygon.polygon()));
    QVERIFY(copy->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(copy->flags() & QGraphicsItem::ItemIsSelectable);
    // The tag set on the source is not carried over and reads as 0, while name, back colour and
    // item id are.
    QCOMPARE(copy->data(ItemTagKey).toInt(), 0);
    QCOMPARE(copy->name(), QString("mPoly"));
    QCOMPARE(copy->backColor(), QColor(Qt::red));
    QCOMPARE(copy->mItemId, 2);
}

// Both open lines share one record; each row runs it through one class.
struct OpenLineKind {
    // create allocates the concrete class; write and read cast the base pointer back to that
    // class, so they may only be handed items from the same kind's create.
    std::function<QOpenLineItem *()> create;
    std::function<QByteArray(QOpenLineItem *)> write;
    std::function<bool(QOpenLineItem *, const QByteArray &)> read;
};
Q_DECLARE_METATYPE(OpenLineKind)

static OpenLineKind foldLineKind()
{
    // The fold-line kind pairs QFoldLineItem with saveFoldLineItem and loadFoldLineItem.
    return {[] { return new QFoldLineItem; },
            [](QOpenLineItem *item) { return written(*static_cast<QFoldLineItem *>(item), saveFoldLineItem); },
            [](QOpenLineItem *item, const QByteArray &bytes) {
                return readInStep(*static_cast<QFoldLineItem *>(item), bytes, loadFoldLineItem);
            }};
}

static OpenLineKind freeLineKind()
{
    // The free-line kind differs from the fold-line kind only in the class and the save and load
    // functions.
    return {[] { return new QFreeLineItem; },
            [](QOpenLineItem *item) { return written(*static_cast<QFreeLineItem *>(item), saveFreeLineItem); },
            [](QOpenLineItem *item, const QByteArray &bytes) {
                return readInStep(*static_cast<QFreeLineItem *>(item), bytes, loadFreeLineItem);
            }};
}

void TestPolyShapes::openLineDefaultRecord_data()
{
    QTest::addColumn<OpenLineKind>("kind");
    QTest::newRow("polyline") << foldLineKind();
    QTest::newRow("freehand line") << freeLineKind();
}

void TestPolyShapes::openLineDefaultRecord()
{
    QFETCH(OpenLineKind, kind);
    std::unique_ptr<QOpenLineItem> line(kind.create());
    HandBytes expected;
    // A new open line has an empty path.
    pathBytes(expected, {});
    // Width 1 from the base; Qt's pen joins bevelled, read as style 2.
    expected.i32(255).i32(1).rgbColor(0, 0, 0);
    pointBytes(expected, 0, 0);
    // After the name come the line type 1 and arrow type 0, then end-style code 2 read from the
    // bevel join, then tag 0, an empty list and item id 0.
    expected.flag(true).text("").i32(1).i32(0).i32(2).i32(0).texts({}).i32(0);
    QCOMPARE(kind.write(line.get()), expected.bytes());
    // A freshly made open line is not selectable.
    QVERIFY(!(line->flags() & QGraphicsItem::ItemIsSelectable));

    line->setLineWidth(1);
    // The test expects the width field at offset 8 here: after setLineWidth(1) it is written as 0,
    // not the 1 of the default record.
    QCOMPARE(kind.write(line.get()).mid(8, 4), HandBytes().i32(0).bytes());
}

void TestPolyShapes::openLineRecordApplied_data()
{
    QTest::addColumn<OpenLineKind>("kind");
    QTest::addColumn<int>("lineType");
    QTest::addColumn<int>("lineEndStyle");
    QTest::addColumn<int>("penStyle");
    QTest::addColumn<int>("join");
    QTest::addColumn<int>("cap");
    // Each combination runs once for the fold line and once for the free line, so both classes
    // share the same mapping of codes.
    for (const auto &[name, kind] : {std::make_pair("polyline", foldLineKind()),
                                     std::make_pair("freehand", freeLineKind())}) {
        // Line type 2 gives a dashed pen and end style 2 gives bevel joins with square caps.
        QTest::newRow(qPrintable(QString("%1 bevel").arg(name)))
            << kind << 2 << 2 << int(Qt::DashLine) << int(Qt::BevelJoin) << int(Qt::SquareCap);
        // End style 1 gives round joins with round caps.
        QTest::newRow(qPrintable(QString("%1 round").arg(name)))
            << kind << 1 << 1 << int(Qt::SolidLine) << int(Qt::RoundJoin) << int(Qt::RoundCap);
        // End style 0 gives miter joins with flat caps, and a line type outside the known codes
        // leaves the pen solid while lineType still reports 9.
        QTest::newRow(qPrintable(QString("%1 miter, line type 9 keeps solid").arg(name)))
            << kind << 9 << 0 << int(Qt::SolidLine) << int(Qt::MiterJoin) << int(Qt::FlatCap);
    }
}

void TestPolyShapes::openLineRecordApplied()
{
    QFETCH(OpenLineKind, kind);
    QFETCH(int, lineType);
    QFETCH(int, lineEndStyle);
    QFETCH(int, penStyle);
    QFETCH(int, join);
    QFETCH(int, cap);
    std::unique_ptr<QOpenLineItem> line(kind.create());
    // The width field is 0 and arrow type 0, so the pen width and the path can be checked without
    // any arrow heads added.
    const QByteArray record = openLineRecord(0, lineType, 0, lineEndStyle);
    QVERIFY(kind.read(line.get(), record));
    QCOMPARE(line->pen().width(), 0);
    QCOMPARE(int(line->pen().style()), penStyle);
    QCOMPARE(int(line->pen().joinStyle()), join);
    QCOMPARE(int(line->pen().capStyle()), cap);
    QCOMPARE(line->lineType(), lineType);
    QCOMPARE(line->name(), QString("mLine"));
    QCOMPARE(line->pos(), QPointF(3, 4));
    QCOMPARE(line->mItemId, 21);
    // Every field of the record is written back as read, including the unknown line type 9.
    QCOMPARE(kind.write(line.get()), record);

    // A record with arrow type 3 gets the heads rebuilt on its first sub-path.
    std::unique_ptr<QOpenLineItem> reference(kind.create());
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(20, 0);
    path.lineTo(20, 20);
    reference->setPath(path);
    reference->setArrowType(ArrowHead::Barbed);
    std::unique_ptr<QOpenLineItem> headed(kind.create());
    // The record stores only the plain three-point path, so any heads in the path of the item that
    // was read were added while reading.
    QVERIFY(kind.read(headed.get(), openLineRecord(0, lineType, ArrowHead::Barbed, lineEndStyle)));
    QCOMPARE(headed->path(), reference->path());
}

void TestPolyShapes::openLineEndStyleCode()
{
    QFoldLineItem line;
    line.setLineEndStyle(5);
    // The code 5 is stored as given, while the pen falls back to miter joins and flat caps.
    QCOMPARE(line.mLineEndStyle, 5);
    QCOMPARE(line.pen().joinStyle(), Qt::MiterJoin);
    QCOMPARE(line.pen().capStyle(), Qt::FlatCap);
    const QByteArray record = written(line, saveFoldLineItem);
    // With an empty string list the last sixteen bytes are the end style, the tag, the list count
    // and the item id, so this slice is the end-style field: the code is written as 0, taken from
    // the pen's miter join, not as the stored 5.
    QCOMPARE(record.mid(record.size() - 16, 4), HandBytes().i32(0).bytes());
}

void TestPolyShapes::openLineCopy()
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(5, 5);
    QFoldLineItem fold(path, nullptr);
    QFreeLineItem free(path, nullptr);
    for (QOpenLineItem *line : {static_cast<QOpenLineItem *>(&fold), static_cast<QOpenLineItem *>(&free)}) {
        line->setPos(10, 20);
        line->setName("mLine");
        line->setArrowType(ArrowHead::Triangle);
        line->mItemId = 6;
    }
    // scenePoints adds the position (10,20) to each path point, so (0,0) and (5,5) become (10,20)
    // and (15,25).
    QCOMPARE(fold.scenePoints().mid(0, 2), QList<QPointF>({QPointF(10, 20), QPointF(15, 25)}));

    std::unique_ptr<QFoldLineItem> foldCopy(static_cast<QFoldLineItem *>(fold.clone()));
    std::unique_ptr<QFreeLineItem> freeCopy(static_cast<QFreeLineItem *>(free.clone()));
    QCOMPARE(foldCopy->name(), QString("mLine"));
    // The free-line copy does not carry the name over, while the fold-line copy does.
    QCOMPARE(freeCopy->name(), QString(""));
    for (QOpenLineItem *copy : {static_cast<QOpenLineItem *>(foldCopy.get()),
                                static_cast<QOpenLineItem *>(freeCopy.get())}) {
        QVERIFY(copy->flags() & QGraphicsItem::ItemIsSelectable);
        QVERIFY(copy->flags() & QGraphicsItem::ItemIsMovable);
        QCOMPARE(copy->arrowType(), int(ArrowHead::Triangle));
        QCOMPARE(copy->mItemId, 6);
        // Both copies hold the path mapped into scene coordinates through the fold line's
        // position; the two sources share path and position, so one expected value serves both.
        QCOMPARE(copy->path(), fold.mapToScene(fold.path()));
    }
}

void TestPolyShapes::arcDefaultRecord()
{
    QArcItem arc;
    // A default arc's path starts at (50,50), the centre of its 100 x 100 rect.
    QCOMPARE(arc.path().elementAt(0).x, 50.0);
    QCOMPARE(arc.path().elementAt(0).y, 50.0);
    // path() and the mPath member hold the same path.
    QCOMPARE(arc.path(), arc.mPath);

    arc.setStartAngle(0);
    arc.setSpanAngle(0);
    HandBytes expected;
    // A span of 0 leaves the radius to the start point alone.
    pathBytes(expected, {moveTo(50, 50), lineTo(100, 50)});
    rectBytes(expected, 0, 0, 100, 100);
    // Start and span are written as doubles, then the pen colour and a pen width of 0.
    expected.f64(0).f64(0).rgbColor(0, 0, 0).i32(0);
    expected.rgbColor(255, 255, 255).rgbColor(0, 0, 0).i32(1);
    pointBytes(expected, 0, 0);
    // The 1 before 255 is the field that arcRecord writes as 3, with 255 after it; the name is
    // empty and the item is visible.
    expected.i32(1).i32(255).text("").flag(true).i32(0).texts({}).i32(0);
    QCOMPARE(written(arc, saveArcItem), expected.bytes());
}

void TestPolyShapes::arcRecordRebuildsPath()
{
    QArcItem arc;
    QVERIFY(readInStep(arc, arcRecord({moveTo(0, 0), lineTo(1, 1)}, 1, 100, 2), loadArcItem));
    QCOMPARE(arc.rect(), QRectF(0, 0, 200, 100));
    QCOMPARE(arc.boundingRect(), QRectF(0, 0, 200, 100));
    // Shown with the path of rect and angles, not the stored one.
    QCOMPARE(arc.path().elementCount(), 2);
    // With rect (0,0,200,100) and start 0 the rebuilt path runs from the centre (100,50) to
    // (200,50) on the right edge, replacing the stored (0,0)-(1,1).
    QCOMPARE(QPointF(arc.path().elementAt(1)), QPointF(200, 50));
    // A stored width 1 goes through setLineWidth; the alpha field reaches
    // every colour.
    QCOMPARE(arc.pen().width(), 0);
    // The record stores the back colour with alpha 100, but it comes back as 255, the alpha field
    // of the record.
    QCOMPARE(arc.backColor(), QColor(0, 255, 0, 255));
    QCOMPARE(arc.pen().color(), QColor(255, 0, 0, 255));
    QCOMPARE(arc.pen().style(), Qt::DotLine);
    QCOMPARE(arc.brush().style(), Qt::LinearGradientPattern);
    QCOMPARE(arc.name(), QString("mArc"));
    QCOMPARE(arc.pos(), QPointF(8, 9));
    QCOMPARE(arc.mItemId, 31);
    // The expected output has the rebuilt path, pen width 0 and back alpha 255 in place of the
    // stored (0,0)-(1,1), width 1 and alpha 100; every other field is unchanged.
    QCOMPARE(written(arc, saveArcItem), arcRecord({moveTo(100, 50), lineTo(200, 50)}, 0, 255, 2).bytes());
}

void TestPolyShapes::arcExtremeAnglesWrittenBack_data()
{
    QTest::addColumn<double>("angle");
    QTest::newRow("0") << 0.0;
    QTest::newRow("360") << 360.0;
    QTest::newRow("-1") << -1.0;
    // The rows cover a full turn, a negative angle, large integers up to the qint32 minimum, and a
    // double far beyond any integer range.
    QTest::newRow("2^27") << double(1 << 27);
    QTest::newRow("-2^31") << double(std::numeric_limits<qint32>::min());
    QTest::newRow("1e300") << 1e300;
}

// The arc keeps its angles as read; only the path before them is rebuilt from
// rect and angles, so everything after the path is written back unchanged.
void TestPolyShapes::arcExtremeAnglesWrittenBack()
{
    QFETCH(double, angle);
    const QByteArray record = arcRecord({moveTo(0, 0), lineTo(1, 1)}, 2, 255, 2, angle, angle);
    QArcItem arc;
    QVERIFY(readInStep(arc, record, loadArcItem));
    // The angles come back exactly as read, with no wrapping into a single turn.
    QCOMPARE(arc.startAngle(), angle);
    QCOMPARE(arc.spanAngle(), angle);

    QByteArray shownPath;
    {
        ProjectStream out(&shownPath, QIODevice::WriteOnly);
        // The inner block closes the stream before shownPath is used, so the serialised path is
        // complete.
        out << arc.path();
    }
    HandBytes storedPath;
    pathBytes(storedPath, {moveTo(0, 0), lineTo(1, 1)});
    const QByteArray writtenRecord = written(arc, saveArcItem);
    QVERIFY(writtenRecord.startsWith(shownPath));
    // The tail of the output after the rebuilt path must equal the tail of the input after the
    // stored path, so the angles and the fields that follow round-trip unchanged.
    QCOMPARE(writtenRecord.mid(shownPath.size()), record.mid(storedPath.bytes().size()));
}

void TestPolyShapes::arcHandles()
{
    QArcItem arc;
    arc.setPos(10, 0);
    // The start point is 45 degrees up from the centre on the radius-50 circle: (50 + 35.36, 50 -
    // 35.36) = (85.36, 14.64).
    const QPointF start(50 + 50 * std::cos(M_PI / 4), 50 - 50 * std::sin(M_PI / 4));
    const QPointF handle = arc.handlePos(9, arc.boundingRect());
    // Handle 9 is expected halfway between the centre and the start point, (67.68, 32.32), moved
    // by the position (10,0) to (77.68, 32.32); the comparison uses a tolerance because of the
    // cosine and sine.
    const QPointF expected = (QPointF(50, 50) + start) / 2 + QPointF(10, 0);
    QVERIFY(qAbs(handle.x() - expected.x()) < 1e-6 && qAbs(handle.y() - expected.y()) < 1e-6);
    QCOMPARE(arc.handlePos(1, QRectF(0, 0, 100, 100)), QPointF(0, 0));
    QCOMPARE(arc.handleCount(), 10);
    // Resizing by a handle returns the given rect unchanged, whatever the target point.
    QCOMPARE(arc.resizeByHandle(5, QPointF(300, 300), QRectF(1, 2, 3, 4), false), QRectF(1, 2, 3, 4));

    arc.setPath(QPainterPath());
    QCOMPARE(arc.handlePos(9, arc.boundingRect()), QPointF(0, 0));
    // With an empty path, handles 9 and 10 both fall back to the origin.
    QCOMPARE(arc.handlePos(10, arc.boundingRect()), QPointF(0, 0));

    QCOMPARE(QArcItem::vectorAngle(0, 5), 90.0);
    QCOMPARE(QArcItem::vectorAngle(0, -5), 270.0);
    QCOMPARE(QArcItem::vectorAngle(-5, 0), 180.0);
    // Results are kept within [0, 360): (1,-1) gives 315, not -45.
    QCOMPARE(QArcItem::vectorAngle(1, -1), 315.0);
    QCOMPARE(QArcItem::vectorAngle(-1, -1), 225.0);
}

void TestPolyShapes::filledPatternOutsideTable_data()
{
    QTest::addColumn<bool>("arc");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("style");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("arc below") << true << -1 << int(Qt::SolidPattern) << QColor(0, 0, 0);
    QTest::newRow("arc above") << true << 14 << int(Qt::LinearGradientPattern) << QColor(0, 0, 0);
    QTest::newRow("rounded below") << false << -1 << int(Qt::SolidPattern) << QColor(0, 0, 0);
    QTest::newRow("rounded above") << false << 14 << int(Qt::LinearGradientPattern) << QColor(0, 0, 0);
}

void TestPolyShapes::filledPatternOutsideTable()
{
    QFETCH(bool, arc);
    QFETCH(int, code);
    QFETCH(int, style);
    QFETCH(QColor, colour);
    std::unique_ptr<QAbstractGraphicsShapeItem> item;
    if (arc) {
        auto *shape = new QArcItem;
        shape->setPattern(code);
        item.reset(shape);
    } else {
        auto *shape = new QRoundedRect;
        // Pattern 1 is set first because a new rounded rect has no brush, as
        // roundedRectDefaultRecord shows, so the row shows what an out-of-table code does to an
        // existing brush.
        shape->setPattern(1);
        shape->setPattern(code);
        item.reset(shape);
    }
    QCOMPARE(int(item->brush().style()), style);
    // Code -1 leaves a solid black brush, and code 14 gives a linear gradient.
    if (style == Qt::LinearGradientPattern) {
        // The plain diagonal over the fill rectangle, without stops of its own.
        const auto *gradient = static_cast<const QLinearGradient *>(item->brush().gradient());
        QCOMPARE(gradient->start(), QPointF(0, 0));
        QCOMPARE(gradient->finalStop(), QPointF(100, 100));
        QCOMPARE(gradient->stops(), QGradientStops({{0, QColor(Qt::black)}, {1, QColor(Qt::white)}}));
    } else
        QCOMPARE(item->brush().color(), colour);
}

void TestPolyShapes::roundedRectDefaultRecord()
{
    QRoundedRect rounded;
    QCOMPARE(rounded.brush().style(), Qt::NoBrush);
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, 100, 100), 10, 10, Qt::AbsoluteSize);
    HandBytes expected;
    // The default path is a rounded rect of 100 x 100 with radii 10 x 10, serialised by Qt, since
    // its curve elements are too many to write by hand.
    expected.raw(qtPathBytes(path));
    expected.f64(100).f64(100).f64(10).f64(10).rgbColor(0, 0, 0).i32(0);
    expected.rgbColor(255, 255, 255).rgbColor(0, 0, 0).i32(1);
    pointBytes(expected, 0, 0);
    // Unlike the arc, the rounded rect has no 255 field after the 1.
    expected.i32(1).text("").flag(true).i32(0).texts({}).i32(0);
    QCOMPARE(written(rounded, saveRoundedRect), expected.bytes());

    rounded.setWidth(100);
    // Setting the width makes a solid white brush where the default had none.
    QCOMPARE(rounded.brush().style(), Qt::SolidPattern);
    QCOMPARE(rounded.brush().color(), QColor(255, 255, 255));
}

void TestPolyShapes::roundedRectKeepsStoredPath()
{
    QRoundedRect rounded;
    QVERIFY(readInStep(rounded, roundedRectRecord(), loadRoundedRect));
    // The five stored elements are kept instead of the curved path that size and radii would give.
    QCOMPARE(rounded.path().elementCount(), 5);
    QCOMPARE(rounded.width(), 200.0);
    QCOMPARE(rounded.height(), 80.0);
    QCOMPARE(rounded.pen().width(), 1); // stored as held
    QCOMPARE(rounded.pen().style(), Qt::DashLine);
    QCOMPARE(rounded.brush().style(), Qt::LinearGradientPattern);
    QCOMPARE(rounded.name(), QString("mRound"));
    QCOMPARE(rounded.mItemId, 13);
    // Because the path is kept, the record written back matches the input byte for byte.
    QCOMPARE(written(rounded, saveRoundedRect), roundedRectRecord().bytes());

    // A radius setter rebuilds from the members.
    rounded.setXRadius(12);
    QPainterPath rebuilt;
    rebuilt.addRoundedRect(QRectF(0, 0, 200, 80), 12, 6, Qt::AbsoluteSize);
    // The rebuilt path uses the stored height 80 and y radius 6 together with the new x radius.
    QCOMPARE(rounded.path(), rebuilt);
}

// A copy takes the alpha of the front colour for all its colours: the high
// byte of the stored 16 bits, 76 for 19661, as the studio's Qt read it.
void TestPolyShapes::roundedRectCopyTakesTheStoredHighByte()
{
    QRoundedRect rounded;
    // The bytes are a colour with alpha 19661 in QColor stream form; only the alpha matters to the
    // test.
    const QByteArray front = HandBytes().i8(1).u16(19661).u16(0).u16(0).u16(0x5a5a).u16(0);
    QVERIFY(readInStep(rounded, roundedRectRecord(front), loadRoundedRect));
    std::unique_ptr<QRoundedRect> copy(static_cast<QRoundedRect *>(rounded.clone()));
    // 76 * 0x101 is 19532, the byte 76 widened to 16 bits, which differs from the stored 19661.
    QCOMPARE(copy->backColor().rgba64().alpha(), quint16(76 * 0x101));
    QCOMPARE(copy->frontColor().rgba64().alpha(), quint16(76 * 0x101));
    QCOMPARE(copy->lineColor().rgba64().alpha(), quint16(76 * 0x101));
}

void TestPolyShapes::damagedCounts_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("polygon");
    // A count of 0x7fffffff points claims far more data than follows the name.
    QTest::newRow("polygon point count past the end") << HandBytes().text("p").i32(0x7fffffff).bytes() << true;
    QTest::newRow("negative polygon point count") << HandBytes().text("p").i32(-3).bytes() << true;
    QTest::newRow("path element count past the end") << HandBytes().i32(0x10000000).bytes() << false;
    QByteArray shortList = openLineRecord(0, 1, 0, 0).bytes();
    shortList.chop(4 + 4 + 2 + 4); // item id, the one text, and its count
    // The appended count of 100000 strings has no string bytes after it.
    shortList.append(HandBytes().i32(100000).bytes());
    QTest::newRow("string list count past the end") << shortList << false;
}

void TestPolyShapes::damagedCounts()
{
    QFETCH(QByteArray, record);
    QFETCH(bool, polygon);
    ProjectStream in(record);
    if (polygon) {
        QPolygonItem item;
        // The load is called directly rather than through readInStep, since the stream is expected
        // to fail.
        loadPolygonItem(&in, &item);
        QVERIFY(item.polygon().isEmpty());
    } else {
        QFoldLineItem item;
        loadFoldLineItem(&in, &item);
        QVERIFY(item.data(ItemStringListKey).toStringList().isEmpty());
    }
    // Each damaged count must leave the stream marked ReadCorruptData instead of reading past the
    // end.
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
}

void TestPolyShapes::nonFinitePathStaysInStep()
{
    // Qt 5 reads the elements and then drops a path holding a non-finite
    // coordinate; the fields after it are read as usual.
    HandBytes record;
    pathBytes(record, {moveTo(0, 0), lineTo(qInf(), 0)});
    record.i32(255).i32(0).rgbColor(0, 0, 0);
    pointBytes(record, 3, 4);
    record.flag(true).text("mLine").i32(1).i32(0).i32(0).i32(0).texts({}).i32(5);
    QFreeLineItem line;
    // readInStep succeeds, so the name, id and other fields after the path were read at their
    // usual offsets.
    QVERIFY(readInStep(line, record, loadFreeLineItem));
    QVERIFY(line.path().isEmpty());
    QCOMPARE(line.name(), QString("mLine"));
    QCOMPARE(line.mItemId, 5);
}

QTEST_MAIN(TestPolyShapes)
#include "tst_polyshapes.moc"
