/*
 * Tests the twin shape kinds registered in ChildItemRegistry, whose ids are the keys of
 * TwinShapes. Each twin writes the record of its base shape with a permission block inserted just
 * before the trailing item id. The helpers reach the registry's create, read and write entries
 * through a type id, and readInStep appends a sentinel int so that a reader which stops anywhere
 * but the end of its record is rejected. configure gives every kind values away from its defaults,
 * and registerChildItemKinds must run in initTestCase before any kind is looked up. The tests
 * cover the block's layout and its out-of-range codes, alpha taken from the stored colour, and
 * write-read-write identity for single items, a QItemGroup and a whole ZelDrawScene, with each
 * record framed by sentinels.
 */
#include "shapebytes.h"

#include "controls/controlkinds.h"
#include "items/arrowhead.h"
#include "items/childitemregistry.h"
#include "items/itemkeys.h"
#include "items/qitemgroup.h"
#include "project/conversioncontext.h"
#include "project/streamio.h"
#include "screens/zeldrawscene.h"
#include "shapes/qarcbasicitem.h"
#include "shapes/qelipsebasicitem.h"
#include "shapes/qfoldlinebasicitem.h"
#include "shapes/qfreelinebasicitem.h"
#include "shapes/qlinebasicitem.h"
#include "shapes/qlinecirclebasicitem.h"
#include "shapes/qpixmapitem.h"
#include "shapes/qpolygonbasicitem.h"
#include "shapes/qrectbasicitem.h"
#include "shapes/qroundedrectbasic.h"
#include "shapes/qsimpletextitem.h"

#include <QPen>
#include <QtTest>
#include <memory>

namespace {

// An int placed after a record; reading it back unchanged shows that the reader stopped exactly at
// the record's end.
constexpr qint32 Sentinel = 0x5a5aa5a5;

// Every drawing shape id (the text box and the picture have tests of their
// own), and the shape each stand-alone twin is built on.
const QVector<int> ShapeIds = {65551, 65552, 65553, 65554, 65555, 65556, 65561, 65562, 65563};
// Maps each twin id to the base shape id whose record and flags the twin is checked against.
const QMap<int, int> TwinShapes = {{65571, 65551}, {65572, 65552}, {65573, 65553}, {65574, 65554}, {65575, 65555},
                                   {65576, 65556}, {65578, 65561}, {65579, 65562}, {65580, 65563}};

// Base shapes come first, then twins in ascending id order, since QMap keys are sorted, so groups
// and scenes built from this list have a fixed order.
QVector<int> allIds()
{
    return ShapeIds + TwinShapes.keys().toVector();
}

const ChildItemRegistry::ShapeKind &kindOf(int id)
{
    // Every id used must first be registered by registerChildItemKinds; Q_ASSERT checks that only
    // in debug builds.
    const ChildItemRegistry::ShapeKind *kind = ChildItemRegistry::instance().shapeKind(id);
    Q_ASSERT(kind);
    return *kind;
}

QByteArray written(QGraphicsItem *item)
{
    QByteArray bytes;
    ProjectStream out(&bytes, QIODevice::WriteOnly);
    // The writer is chosen by the item's own type, so a twin goes through the twin writer.
    kindOf(item->type()).write(&out, item);
    return bytes;
}

// A new item of the id read from the record; null when the reader did not
// consume the record exactly.
QGraphicsItem *readInStep(int id, const QByteArray &record)
{
    QByteArray bytes = record;
    bytes.append(HandBytes().i32(Sentinel).bytes());
    ProjectStream in(bytes);
    QGraphicsItem *item = kindOf(id).create();
    kindOf(id).read(&in, item);
    // The value read here is the sentinel only when the reader consumed exactly the record. A
    // short read, an over-read or a stream error leaves another value or a bad status, and the
    // item is then deleted.
    qint32 next = 0;
    in >> next;
    if (in.status() != QDataStream::Ok || next != Sentinel) {
        delete item;
        return nullptr;
    }
    return item;
}

QPainterPath twoSegments()
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(30, 0);
    // The second moveTo starts a new subpath at the end of the first, so the path is two separate
    // segments.
    path.moveTo(30, 0);
    path.lineTo(30, 40);
    return path;
}

// Gives an item of any kind values away from its defaults.
void configure(QGraphicsItem *item, bool turned)
{
    // The name, tag and string list data are set on every kind before the per-kind values.
    item->setPos(12, 34);
    item->setData(ItemNameKey, QString("shape%1").arg(item->type()));
    item->setData(ItemTagKey, 7);
    item->setData(ItemStringListKey, QStringList({"one", "two"}));
    // The dynamic_cast chain stops at the first class that matches. An item that matches none of
    // them keeps only the common values.
    if (auto *rectangle = dynamic_cast<QRectItem *>(item)) {
        rectangle->setRect(QRectF(2, 3, 70, 30));
        rectangle->setBackColor(QColor(200, 10, 30));
        rectangle->setPattern(6);
        rectangle->setJoinStyle(2);
    } else if (auto *ellipse = dynamic_cast<QElipseItem *>(item)) {
        ellipse->setRect(QRectF(5, 5, 80, 40));
        ellipse->setBackColor(QColor(10, 200, 30));
        ellipse->setPattern(5);
        ellipse->setSpanAngle(120);
        ellipse->setStartAngle(30);
        ellipse->setRingRatio(0.25f, 27);
        ellipse->setAuxInt(3);
        // Only the ellipse is rotated, and only when turned is true, so the group test builds
        // unrotated items.
        if (turned)
            ellipse->setRotation(15);
    } else if (auto *line = dynamic_cast<QLineItem *>(item)) {
        QPainterPath path;
        path.moveTo(0, 0);
        path.lineTo(60, 20);
        line->setPath(path);
        line->setLineWidth(3);
        line->setLineType(3);
        line->setArrowType(ArrowHead::Open);
        line->setLineEndStyle(1);
    } else if (auto *polygon = dynamic_cast<QPolygonItem *>(item)) {
        polygon->setPolygon(QPolygonF({QPointF(0, 0), QPointF(50, 0), QPointF(25, 30)}));
        polygon->setPattern(8);
        polygon->setAlpha(120);
        polygon->setLineWidth(2);
    } else if (auto *openLine = dynamic_cast<QOpenLineItem *>(item)) {
        QPainterPath path;
        path.moveTo(0, 0);
        path.lineTo(20, 0);
        path.lineTo(20, 30);
        openLine->setPath(path);
        openLine->setArrowType(ArrowHead::Diamond);
        openLine->setLineEndStyle(1);
        openLine->setLineColor(QColor(1, 2, 3));
    } else if (auto *curve = dynamic_cast<QLineCircleItem *>(item)) {
        curve->setPath(twoSegments());
        curve->setArrowType(ArrowHead::Circle);
        curve->setEndValue(3);
        curve->setLineType(2);
    } else if (auto *rounded = dynamic_cast<QRoundedRect *>(item)) {
        rounded->setWidth(150);
        rounded->setXRadius(8);
        rounded->setYRadius(4);
        rounded->setPattern(12);
        rounded->setFrontColor(QColor(0, 0, 90));
    } else if (auto *arc = dynamic_cast<QArcItem *>(item)) {
        arc->setRect(QRectF(0, 0, 120, 60));
        arc->setStartAngle(10);
        arc->setSpanAngle(200);
        arc->setPattern(13);
        arc->setLineWidth(2);
    }
    // Permission fields are set only on items that derive from QBasicGraphicsItem, which is what
    // every twin is checked to be.
    if (auto *twin = dynamic_cast<QBasicGraphicsItem *>(item)) {
        twin->mPermissions.touchEnabled = true;
        twin->mPermissions.touchMode = 0;
        twin->mPermissions.touchValue = 5;
        twin->mPermissions.notifyEnabled = true;
        twin->mPermissions.notifyMode = 1;
        twin->mPermissions.showMode = 3;
        twin->mPermissions.showFlag = 1;
    }
    // The item id is the type minus 65000, for example 65571 gives 571, so every kind writes a
    // distinct id. Each kind here must derive from ZelDrawItemBase.
    dynamic_cast<ZelDrawItemBase *>(item)->mItemId = item->type() - 65000;
}

// An ellipse twin record as a new ellipse writes it, with a permission
// block of its own and item id 42.
HandBytes ellipseTwinRecord(const HandBytes &block)
{
    // The bytes up to the block are a default ellipse record; the 360 in it is the span angle
    // checked after reading.
    HandBytes bytes;
    bytes.rgbColor(0, 0, 0).i32(0);
    pointBytes(bytes, 0, 0);
    pointBytes(bytes, 100, 100);
    bytes.text("").i32(0).i32(1).i32(1).f64(0);
    bytes.rgbColor(255, 255, 255).rgbColor(0, 0, 0);
    bytes.i32(360).i32(0).texts({});
    pointBytes(bytes, 0, 0);
    bytes.flag(true).i32(0).texts({}).f64(0);
    // The block goes between the ellipse fields and item id 42.
    return bytes.raw(block).i32(42);
}

// Gives the colour a shape's alpha is read from (the front colour of a filled
// shape or a text, the line colour of a line) and answers the shape's alpha;
// false when the item is no Shape.
template <class Shape, class Setter>
bool alphaThrough(QGraphicsItem *item, Setter setColor, const QColor &color, int *alpha)
{
    // Returns false for an item that is not a Shape, so the caller can chain the calls with ||
    // until one matches.
    auto *shape = dynamic_cast<Shape *>(item);
    if (!shape)
        return false;
    (shape->*setColor)(color);
    *alpha = shape->alpha();
    return true;
}

HandBytes permissionBlock(int touchMode, int touchFlag, int notifyMode, int showMode, int showFlag)
{
    HandBytes bytes;
    // Three sections, touch, notify and show, each opened by an enabled flag and a mode. The
    // trailing 3 of the touch section is read as touchValue, and the closing 9 of the show section
    // as showValue.
    bytes.flag(true).i32(touchMode).address("LW", "5", 0, 1).i32(touchFlag).i32(3);
    bytes.flag(true).i32(notifyMode).address("LB", "2");
    return bytes.flag(true).i32(showMode).defaultAddress().i32(showFlag).i32(9);
}

} // namespace

class TestStandaloneShapes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void twinRecordHoldsBlockBeforeItemId();
    void blockValuesOutOfRange_data();
    void blockValuesOutOfRange();
    void everyTwinAddsBlockToItsShapeRecord_data();
    void everyTwinAddsBlockToItsShapeRecord();
    void notificationKeptOverTwoSaves();

    void alphaTakesTheStoredHighByte_data();
    void alphaTakesTheStoredHighByte();
    void writeReadWrite_data();
    void writeReadWrite();
    void groupHoldingEveryShape();
    void screenHoldingEveryShape();
    void turnedEllipseInsideGroup();
};

void TestStandaloneShapes::initTestCase()
{
    // Runs once before the first test, so every id that kindOf uses is registered by then.
    registerChildItemKinds();
}

void TestStandaloneShapes::twinRecordHoldsBlockBeforeItemId()
{
    const QByteArray record = ellipseTwinRecord(permissionBlock(0, 1, 1, 2, 0));
    std::unique_ptr<QGraphicsItem> item(readInStep(QElipseBasicItem::Type, record));
    QVERIFY(item);
    auto *twin = static_cast<QElipseBasicItem *>(item.get());
    const PermissionSettings &block = twin->mPermissions;
    QVERIFY(block.touchEnabled);
    QCOMPARE(block.touchMode, 0);
    QCOMPARE(block.touchFlag, 1);
    QCOMPARE(block.touchValue, 3);
    QVERIFY(block.notifyEnabled);
    QCOMPARE(block.notifyMode, 1);
    QVERIFY(block.showEnabled);
    QCOMPARE(block.showMode, 2);
    QCOMPARE(block.showValue, 9);
    QCOMPARE(twin->mItemId, 42);
    QCOMPARE(twin->spanAngle(), 360);
    // The twin writes the same bytes it read, block included, so in-range block values are not
    // altered.
    QCOMPARE(written(twin), record);
}

void TestStandaloneShapes::blockValuesOutOfRange_data()
{
    QTest::addColumn<int>("touchMode");
    QTest::addColumn<int>("touchFlag");
    QTest::addColumn<int>("notifyMode");
    QTest::addColumn<int>("showMode");
    QTest::addColumn<int>("showFlag");
    QTest::addColumn<QVector<int>>("kept"); // touchMode, touchFlag, notifyMode, showMode, showFlag
    // A rejected code leaves the value the new twin started with: touch mode 5 or -1 gives 2,
    // touch flag -1 gives 0, notify mode 2 gives 0, show mode 4 gives 2 and show flag 2 gives 0.
    // In-range codes are taken as given.
    QTest::newRow("touch mode 5 keeps the start value") << 5 << 0 << 0 << 1 << 0 << QVector<int>{2, 0, 0, 1, 0};
    QTest::newRow("notify mode 2 is rejected, show mode 2 taken")
        << 1 << 1 << 2 << 2 << 1 << QVector<int>{1, 1, 0, 2, 1};
    QTest::newRow("negative flags and modes") << -1 << -1 << -1 << 4 << 2 << QVector<int>{2, 0, 0, 2, 0};
}

void TestStandaloneShapes::blockValuesOutOfRange()
{
    QFETCH(int, touchMode);
    QFETCH(int, touchFlag);
    QFETCH(int, notifyMode);
    QFETCH(int, showMode);
    QFETCH(int, showFlag);
    QFETCH(QVector<int>, kept);
    const QByteArray record = ellipseTwinRecord(permissionBlock(touchMode, touchFlag, notifyMode, showMode, showFlag));
    // The stream stays in step: the item id after the block is read as such.
    std::unique_ptr<QGraphicsItem> item(readInStep(QElipseBasicItem::Type, record));
    QVERIFY(item);
    const auto *twin = static_cast<QElipseBasicItem *>(item.get());
    const PermissionSettings &block = twin->mPermissions;
    QCOMPARE(QVector<int>({block.touchMode, block.touchFlag, block.notifyMode, block.showMode, block.showFlag}),
             kept);
    // touchValue and the item id after the block read correctly whatever the codes, so rejecting a
    // code never skips bytes or reads them twice.
    QCOMPARE(block.touchValue, 3);
    QCOMPARE(twin->mItemId, 42);
}

void TestStandaloneShapes::everyTwinAddsBlockToItsShapeRecord_data()
{
    QTest::addColumn<int>("twinId");
    for (auto it = TwinShapes.cbegin(); it != TwinShapes.cend(); ++it)
        QTest::newRow(qPrintable(QString::number(it.key()))) << it.key();
}

void TestStandaloneShapes::everyTwinAddsBlockToItsShapeRecord()
{
    QFETCH(int, twinId);
    std::unique_ptr<QGraphicsItem> twin(kindOf(twinId).create());
    std::unique_ptr<QGraphicsItem> shape(kindOf(TwinShapes.value(twinId)).create());
    QCOMPARE(twin->type(), twinId);
    QVERIFY(dynamic_cast<QBasicGraphicsItem *>(twin.get()));
    // Both items get the same item id, so the block is the only difference between their records.
    dynamic_cast<ZelDrawItemBase *>(twin.get())->mItemId = 77;
    dynamic_cast<ZelDrawItemBase *>(shape.get())->mItemId = 77;

    // A twin starts with its shape's defaults and flags.
    QCOMPARE(twin->flags(), shape->flags());
    const QByteArray shapeRecord = written(shape.get());
    HandBytes expected;
    // The shape record minus its last four bytes, the item id int, is followed by the default
    // block and then the id; this is the twin layout expected for every pair.
    expected.raw(shapeRecord.left(shapeRecord.size() - 4));
    defaultPermissionBytes(expected);
    expected.i32(77);
    QCOMPARE(written(twin.get()), expected.bytes());

    // Twins answer nullptr from clone.
    QCOMPARE(dynamic_cast<ZelDrawItemBase *>(twin.get())->clone(), nullptr);
}

void TestStandaloneShapes::notificationKeptOverTwoSaves()
{
    ConversionContext context;
    context.mVersion = 114;
    QLineBasicItem line;
    line.mPermissions.notifyEnabled = true;
    line.mPermissions.notifyMode = 1;
    const QByteArray first = written(&line);
    const QByteArray second = written(&line);
    // Two consecutive writes agree and notifyEnabled stays set, so writing does not clear the
    // notification.
    QCOMPARE(second, first);
    QVERIFY(line.mPermissions.notifyEnabled);
    std::unique_ptr<QGraphicsItem> read(readInStep(QLineBasicItem::Type, second));
    QVERIFY(read);
    QVERIFY(static_cast<QLineBasicItem *>(read.get())->mPermissions.notifyEnabled);
    // The context set up before the writes must hold no messages afterwards.
    QVERIFY(context.messages().isEmpty());
}

void TestStandaloneShapes::alphaTakesTheStoredHighByte_data()
{
    QTest::addColumn<int>("id");
    for (int id : ShapeIds + QVector<int>{QSimpleTextItem::Type})
        QTest::newRow(qPrintable(QString::number(id))) << id;
}

// An alpha of 0.3 is kept as 19661 of 65535, as a file may hold it too; the
// studio's Qt read its high byte, 76, into the records (Qt 5 rounds to 77).
void TestStandaloneShapes::alphaTakesTheStoredHighByte()
{
    QFETCH(int, id);
    std::unique_ptr<QGraphicsItem> item(kindOf(id).create());
    QColor color(10, 20, 30);
    color.setAlphaF(0.3);
    // 19661 is 0.3 * 65535 = 19660.5 rounded up.
    QCOMPARE(color.rgba64().alpha(), quint16(19661));
    int alpha = -1;
    // Each shape class is tried in turn; the QVERIFY fails if the item is none of them.
    QVERIFY(alphaThrough<QRectItem>(item.get(), &QRectItem::setFrontColor, color, &alpha)
            || alphaThrough<QElipseItem>(item.get(), &QElipseItem::setFrontColor, color, &alpha)
            || alphaThrough<QPolygonItem>(item.get(), &QPolygonItem::setFrontColor, color, &alpha)
            || alphaThrough<QArcItem>(item.get(), &QArcItem::setFrontColor, color, &alpha)
            || alphaThrough<QRoundedRect>(item.get(), &QRoundedRect::setFrontColor, color, &alpha)
            || alphaThrough<QSimpleTextItem>(item.get(), &QSimpleTextItem::setFrontColor, color, &alpha)
            || alphaThrough<QLineItem>(item.get(), &QLineItem::setLineColor, color, &alpha)
            || alphaThrough<QOpenLineItem>(item.get(), &QOpenLineItem::setLineColor, color, &alpha)
            || alphaThrough<QLineCircleItem>(item.get(), &QLineCircleItem::setLineColor, color, &alpha));
    // 19661 is 76 * 256 + 205, so its high byte is 76.
    QCOMPARE(alpha, 76);
}

void TestStandaloneShapes::writeReadWrite_data()
{
    QTest::addColumn<int>("id");
    for (int id : allIds())
        QTest::newRow(qPrintable(QString::number(id))) << id;
}

void TestStandaloneShapes::writeReadWrite()
{
    QFETCH(int, id);
    std::unique_ptr<QGraphicsItem> item(kindOf(id).create());
    // Passing turned as true also rotates the ellipse.
    configure(item.get(), true);
    const QByteArray first = written(item.get());
    std::unique_ptr<QGraphicsItem> read(readInStep(id, first));
    QVERIFY(read);
    QCOMPARE(read->type(), id);
    QCOMPARE(read->pos(), QPointF(12, 34));
    QCOMPARE(read->data(ItemStringListKey).toStringList(), QStringList({"one", "two"}));
    // The second write must equal the first, so every field that configure set survives the read.
    QCOMPARE(written(read.get()), first);
}

void TestStandaloneShapes::groupHoldingEveryShape()
{
    QItemGroup group(nullptr);
    QVector<int> ids;
    for (int id : allIds()) {
        QGraphicsItem *item = kindOf(id).create();
        configure(item, false);
        // addToGroup makes the group the item's parent, and the group deletes its children when it
        // is destroyed.
        group.addToGroup(item);
    }
    for (QGraphicsItem *child : group.childItems())
        ids.append(child->type());
    QCOMPARE(ids.size(), allIds().size());

    QByteArray record;
    {
        ProjectStream out(&record, QIODevice::WriteOnly);
        group.saveData(&out);
    }
    // The sentinels on both sides of the record show that loadData neither reads into the int
    // before it nor stops short of the int after it.
    QByteArray bytes = HandBytes().i32(Sentinel).bytes() + record + HandBytes().i32(Sentinel).bytes();
    ProjectStream in(bytes);
    qint32 before = 0;
    qint32 after = 0;
    in >> before;
    QItemGroup read(nullptr);
    read.loadData(&in);
    in >> after;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(before, Sentinel);
    QCOMPARE(after, Sentinel);

    QVector<int> readIds;
    for (QGraphicsItem *child : read.childItems())
        readIds.append(child->type());
    // The children come back in the order in which they were saved.
    QCOMPARE(readIds, ids);

    QByteArray again;
    {
        ProjectStream out(&again, QIODevice::WriteOnly);
        read.saveData(&out);
    }
    // The group read back writes the same bytes as the original.
    QCOMPARE(again, record);
}

void TestStandaloneShapes::screenHoldingEveryShape()
{
    // Every shape id of the screen writer, the text box and the picture too,
    // each at its own z so the stacking order is known.
    const QVector<int> ids = allIds() + QVector<int>{QSimpleTextItem::Type, QPixmapItem::Type};
    ZelDrawScene screen;
    screen.setSceneRect(0, 0, 800, 480);
    for (int i = 0; i < ids.size(); ++i) {
        QGraphicsItem *item = kindOf(ids.at(i)).create();
        if (auto *mixin = dynamic_cast<ZelDrawItemBase *>(item))
            mixin->mItemId = i + 1;
        screen.addItem(item, i + 1);
    }

    QByteArray record;
    {
        ProjectStream out(&record, QIODevice::WriteOnly);
        saveScene(&out, &screen);
    }
    QByteArray bytes = HandBytes().i32(Sentinel).bytes() + record + HandBytes().i32(Sentinel).bytes();
    ProjectStream in(bytes);
    qint32 before = 0;
    qint32 after = 0;
    in >> before;
    ZelDrawScene read;
    loadScene(&in, &read);
    in >> after;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(before, Sentinel);
    QCOMPARE(after, Sentinel);

    QVector<int> readIds;
    for (QGraphicsItem *item : read.topLevelItems())
        readIds.prepend(item->type()); // top-most first
    // The items must come back with their ids in their original order, so loadScene restores the
    // stacking.
    QCOMPARE(readIds, ids);

    QByteArray again;
    {
        ProjectStream out(&again, QIODevice::WriteOnly);
        saveScene(&out, &read);
    }
    // The scene read back writes the same bytes as the original.
    QCOMPARE(again, record);
}

void TestStandaloneShapes::turnedEllipseInsideGroup()
{
    // A group that takes in a turned ellipse moves part of the turn into the
    // ellipse's position; the record still holds the position it was read
    // with, so the ellipse stays where it was.
    auto *ellipse = new QElipseItem(QRectF(0, 0, 80, 40));
    ellipse->setPos(20, 10);
    ellipse->setRotation(30);
    const QRectF placed = ellipse->sceneBoundingRect();
    QItemGroup group(nullptr);
    group.addToGroup(ellipse);
    // Joining the group leaves the ellipse's scene bounding rect where it was.
    QCOMPARE(ellipse->sceneBoundingRect(), placed);

    std::unique_ptr<QGraphicsItem> read(readInStep(QElipseItem::Type, written(ellipse)));
    QVERIFY(read);
    // Positions are compared within 1e-9 because the turn is computed in floating point.
    QVERIFY(qAbs(read->pos().x() - 20) < 1e-9 && qAbs(read->pos().y() - 10) < 1e-9);
    const QRectF shown = read->sceneBoundingRect();
    // The ellipse read back with the stored position and the 30 degree turn has its scene box at
    // the same corner as before.
    QVERIFY(qAbs(shown.x() - placed.x()) < 1e-9 && qAbs(shown.y() - placed.y()) < 1e-9);
    QCOMPARE(static_cast<QElipseItem *>(read.get())->rotation(), 30.0);
}

QTEST_MAIN(TestStandaloneShapes)
#include "tst_standaloneshapes.moc"
