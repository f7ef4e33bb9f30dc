/*
 * Checks QRectItem's defaults, the byte record it exchanges through a ProjectStream, and its
 * geometry, colour, line and clone behaviour. The written and read helpers wrap saveRectItem and
 * loadRectItem around an in-memory buffer, and read fails unless loading consumed every byte.
 * Expected records are built by hand with HandBytes, pointF and rectRecord, so the tests fix the
 * order of the fields as well as their values. Round trips write, read and write again, then
 * compare hex dumps so that a mismatch shows the byte that differs.
 */
#include "screens/screenbytes.h"
#include "shapes/qrectitem.h"

#include "items/itemkeys.h"

#include "project/streamio.h"

#include <QGraphicsScene>
#include <QLinearGradient>
#include <QtTest>

namespace {

// Returns exactly the bytes saveRectItem produces for item, with nothing before or after them.
QByteArray written(QRectItem &item)
{
    QByteArray bytes;
    ProjectStream stream(&bytes, QIODevice::WriteOnly);
    saveRectItem(&stream, &item);
    return bytes;
}

// expected defaults to Ok; the atEnd check fails whenever loadRectItem leaves bytes unread.
void read(const QByteArray &bytes, QRectItem &item, QDataStream::Status expected = QDataStream::Ok)
{
    ProjectStream stream(bytes);
    loadRectItem(&stream, &item);
    QCOMPARE(stream.status(), expected);
    QVERIFY(stream.atEnd());
}

} // namespace

class TestQRectItem : public QObject
{
    Q_OBJECT
private slots:
    void newRectangleDefaults();
    void writesFieldTable();
    void readsFieldTable();
    void readsColoursBeforePattern();
    void writeReadWriteIdentity_data();
    void writeReadWriteIdentity();
    void geometrySetters();
    void alphaAndLineAccessors();
    void cloneTakesSceneRect();
};

void TestQRectItem::newRectangleDefaults()
{
    QRectItem item;
    QCOMPARE(item.type(), 65551);
    QCOMPARE(item.rect(), QRectF(0, 0, 100, 100));
    QCOMPARE(item.pen().width(), 0);
    QCOMPARE(item.pen().style(), Qt::SolidLine);
    QCOMPARE(item.pen().joinStyle(), Qt::MiterJoin);
    QCOMPARE(item.brush().style(), Qt::SolidPattern);
    QCOMPARE(item.brush().color(), QColor(255, 255, 255));
    QVERIFY(item.flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(item.flags() & QGraphicsItem::ItemIsSelectable);
}

void TestQRectItem::writesFieldTable()
{
    QGraphicsScene scene;
    QRectItem item(QRectF(1.5, 2, 30, 40), nullptr);
    scene.addItem(&item);
    item.setPos(7, 8);
    item.setLineWidth(1); // kept as 0
    item.setName(QStringLiteral("框"));
    item.setData(ItemTagKey, 12);
    item.setStringList({QStringLiteral("a"), QStringLiteral("b")});
    item.mItemId = 33;
    item.setJoinStyle(2);
    item.setPattern(4);

    // The expected record holds the two corners as points (1.5 + 30 = 31.5 and 2 + 40 = 42), then
    // colours and codes, then position, the stored line width 1, visibility, name, join style,
    // tag, string list and item id.
    HandBytes bytes;
    pointF(bytes, 1.5, 2);
    pointF(bytes, 31.5, 42);
    bytes.rgbColor(0, 0, 0).i32(0);
    bytes.rgbColor(255, 255, 255).rgbColor(0, 0, 0).i32(4);
    pointF(bytes, 7, 8);
    bytes.i32(1).flag(true).text(QStringLiteral("框")).i32(2).i32(12);
    bytes.texts({QStringLiteral("a"), QStringLiteral("b")}).i32(33);
    // Hex strings are compared so that a failure prints the offset where the bytes part.
    QCOMPARE(written(item).toHex(), bytes.bytes().toHex());
    // QGraphicsScene deletes the items it still holds when it is destroyed, and item lives on the
    // stack, so it must leave the scene first.
    scene.removeItem(&item);
}

void TestQRectItem::readsFieldTable()
{
    QRectItem item;
    // Second corner left of and above the first: kept as read.
    read(rectRecord(50, 60, 20, 10, QStringLiteral("r"), 9, 1, 1, 3, 4, 77, {QStringLiteral("x")}), item);
    // The corners (50, 60) and (20, 10) give a width of 20 - 50 = -30 and a height of 10 - 60 =
    // -50, and the rect is not normalised.
    QCOMPARE(item.rect(), QRectF(50, 60, -30, -50));
    QCOMPARE(item.pen().width(), 1); // only setLineWidth turns 1 into 0
    QCOMPARE(item.pos(), QPointF(3, 4));
    QCOMPARE(item.name(), QStringLiteral("r"));
    QCOMPARE(item.data(ItemTagKey).toInt(), 77);
    QCOMPARE(item.stringList(), QStringList{QStringLiteral("x")});
    QCOMPARE(item.mItemId, 9);
    // The record written back equals the one read, so the negative size survives a round trip.
    QCOMPARE(written(item).toHex(),
             rectRecord(50, 60, 20, 10, QStringLiteral("r"), 9, 1, 1, 3, 4, 77, {QStringLiteral("x")}).toHex());
}

void TestQRectItem::readsColoursBeforePattern()
{
    // The back colour (10, 20, 30) and the front colour (40, 50, 60) come before pattern code 2,
    // and the gradient built from that code must already use both of them.
    HandBytes bytes;
    pointF(bytes, 0, 0);
    pointF(bytes, 100, 50);
    bytes.rgbColor(1, 2, 3).i32(2);
    bytes.rgbColor(10, 20, 30).rgbColor(40, 50, 60).i32(2);
    pointF(bytes, 0, 0);
    // null() stores a null name, and it has to read back as a null QString rather than an empty
    // one.
    bytes.i32(3).flag(false).null().i32(1).i32(0).texts({}).i32(0);
    QRectItem item;
    read(bytes, item);
    QCOMPARE(item.brush().style(), Qt::LinearGradientPattern);
    const QGradientStops stops = item.brush().gradient()->stops();
    QCOMPARE(stops.size(), 2);
    QCOMPARE(stops.at(0).second, QColor(40, 50, 60));
    QCOMPARE(stops.at(1).second, QColor(10, 20, 30));
    QCOMPARE(item.pen().style(), Qt::DotLine);
    QCOMPARE(item.pen().joinStyle(), Qt::BevelJoin);
    QCOMPARE(item.pen().color(), QColor(1, 2, 3));
    QVERIFY(!item.isVisible());
    QVERIFY(item.name().isNull());
}

void TestQRectItem::writeReadWriteIdentity_data()
{
    // Rows include a pattern of 14, a pattern of -2 and a line type of 7, so codes with no known
    // meaning have to be stored and written back exactly as given.
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("lineType");
    QTest::addColumn<int>("lineWidth");
    QTest::addColumn<bool>("visible");
    QTest::newRow("solid") << 1 << 1 << 1 << true;
    QTest::newRow("radial, dashed, wide") << 13 << 2 << 5 << true;
    QTest::newRow("code out of range, unknown line type, hidden") << 14 << 7 << 3 << false;
    QTest::newRow("negative code") << -2 << 0 << 0 << true;
}

void TestQRectItem::writeReadWriteIdentity()
{
    QFETCH(int, pattern);
    QFETCH(int, lineType);
    QFETCH(int, lineWidth);
    QFETCH(bool, visible);
    QRectItem source(QRectF(-5, 6.25, 80, 20), nullptr);
    source.setBackColor(QColor(1, 2, 3, 4));
    source.setFrontColor(QColor(9, 8, 7));
    source.setPattern(pattern);
    source.setLineType(lineType);
    source.setLineWidth(lineWidth);
    source.setVisible(visible);
    source.setPos(11, 12);
    source.setName(QStringLiteral("n"));
    const QByteArray first = written(source);

    QRectItem copy;
    read(first, copy);
    QCOMPARE(copy.mPattern, pattern);
    QCOMPARE(copy.mLineType, lineType);
    // The second write must match the first byte for byte, so every field read lands back in its
    // own place.
    QCOMPARE(written(copy).toHex(), first.toHex());
}

void TestQRectItem::geometrySetters()
{
    QRectItem item(QRectF(0, 0, 100, 40), nullptr);
    item.setPattern(4);
    item.setTop(10); // keeps the bottom, the fill stays where it was
    QCOMPARE(item.rect(), QRectF(0, 10, 100, 30));
    auto start = [&item] { return static_cast<const QLinearGradient *>(item.brush().gradient())->start(); };
    // The start point still comes from the original 100x40 rect.
    QCOMPARE(start(), QPointF(100, 0));
    // A top of 60 lies below the bottom edge at 40, so the height becomes 40 - 60 = -20.
    item.setTop(60);
    QCOMPARE(item.height(), -20.0);
    // The right edge stays at 100, so the width becomes 100 - 30 = 70.
    item.setLeft(30);
    QCOMPARE(item.rect(), QRectF(30, 60, 70, -20));

    item.setPattern(6);
    item.setWidth(200); // the gradient follows the new right edge
    auto finalStop = [&item] { return static_cast<const QLinearGradient *>(item.brush().gradient())->finalStop(); };
    // The rect starts at x = 30, so a width of 200 puts the right edge at 230, and the final stop
    // is (230, 40).
    QCOMPARE(finalStop(), QPointF(230, 40));

    item.setLineWidth(4);
    // A pen 4 wide shrinks the rect by half the pen on every side: x and y become 0 + 2, and the
    // size becomes 50 - 4 = 46.
    item.setRectInsidePen(QRectF(0, 0, 50, 50));
    QCOMPARE(item.rect(), QRectF(2, 2, 46, 46));
    item.setLineWidth(1);
    // A line width of 1 is kept as a pen width of 0, so nothing is trimmed.
    item.setRectInsidePen(QRectF(0, 0, 50, 50));
    QCOMPARE(item.rect(), QRectF(0, 0, 50, 50));
}

void TestQRectItem::alphaAndLineAccessors()
{
    QRectItem item;
    // setAlpha applies to the back colour, the front colour and the pen colour together.
    item.setAlpha(128);
    QCOMPARE(item.mBackColor.alpha(), 128);
    QCOMPARE(item.mFrontColor.alpha(), 128);
    QCOMPARE(item.pen().color().alpha(), 128);
    QCOMPARE(item.alpha(), 128);

    item.setLineWidth(1);
    // lineWidth() answers the stored 1 while the pen draws with width 0.
    QCOMPARE(item.pen().width(), 0);
    QCOMPARE(item.lineWidth(), 1);
    item.setLineType(3);
    // Code 7 is stored as the line type, but the pen keeps the DotLine that code 3 set.
    item.setLineType(7);
    QCOMPARE(item.lineType(), 7);
    QCOMPARE(item.pen().style(), Qt::DotLine);

    item.setRect(0, 0, 100, 50);
    // The turn is about the rect centre (50, 25). The point (0, 0) lies at (-50, -25) from it, and
    // a 90 degree turn moves it to (25, -50), which is (75, -25) in the scene.
    item.setRotation(90);
    QCOMPARE(item.rotation(), 90.0);
    QCOMPARE(item.mapToScene(QPointF(50, 25)), QPointF(50, 25));
    QCOMPARE(item.mapToScene(QPointF(0, 0)), QPointF(75, -25));
}

void TestQRectItem::cloneTakesSceneRect()
{
    QRectItem source(QRectF(1, 2, 30, 40), nullptr);
    source.setPos(100, 200);
    source.setBackColor(Qt::green);
    source.setPattern(0);
    source.setLineType(2);
    source.setLineWidth(6);
    source.setJoinStyle(1);
    source.setName(QStringLiteral("s"));
    source.setData(ItemTagKey, 5);
    source.setZValue(8);
    source.mItemId = 41;
    source.setFlag(QGraphicsItem::ItemIsMovable, false);

    // clone folds the position into the rect, (1, 2) + (100, 200) = (101, 202), and leaves the
    // copy at (0, 0).
    QScopedPointer<QGraphicsItem> made(source.clone());
    auto *copy = dynamic_cast<QRectItem *>(made.data());
    QVERIFY(copy);
    QCOMPARE(copy->rect(), QRectF(101, 202, 30, 40));
    QCOMPARE(copy->pos(), QPointF(0, 0));
    QCOMPARE(copy->mBackColor, QColor(Qt::green));
    QCOMPARE(copy->mPattern, 0);
    QCOMPARE(copy->lineType(), 2);
    QCOMPARE(copy->pen().width(), 6);
    QCOMPARE(copy->joinStyle(), 1);
    QCOMPARE(copy->name(), QStringLiteral("s"));
    QCOMPARE(copy->mItemId, 41);
    // The copy is movable again, loses its tag data and has z reset to 0, while the name and the
    // item id carry over.
    QVERIFY(copy->flags() & QGraphicsItem::ItemIsMovable);
    QCOMPARE(copy->data(ItemTagKey).isValid(), false);
    QCOMPARE(copy->zValue(), 0.0);
}

QTEST_MAIN(TestQRectItem)
#include "tst_qrectitem.moc"
