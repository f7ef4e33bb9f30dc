/*
 * Reads QItemGroup records built by hand with HandBytes and compares them with what the group
 * writes back. A record holds the child count, each child as its stored id followed by that
 * child's own data, then the tag, the name, four bound ints for tags 100 and 101, and the item id.
 * readRecord appends a sentinel so a test can see the reader stopped exactly at the record's end.
 * Later tests cover the stored id registry, corrupt or too deep input, and the group's caption,
 * background, aspect ratio and clone.
 */
#include "support/handbytes.h"
#include "support/testitems.h"

#include "items/childitemregistry.h"
#include "items/qitemgroup.h"
#include "project/streamio.h"

#include <QBuffer>
#include <QGraphicsSvgItem>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

namespace {

// Appended after each record by readRecord; reading it back intact shows the group consumed
// neither more nor less than its record.
constexpr qint32 Sentinel = 0x5a5aa5a5;

// Group record of a group with no children.
HandBytes emptyGroup(qint32 tag = 0, qint32 itemId = 0)
{
    // Count 0, then the trailer every group record ends with: tag, name and item id.
    return HandBytes().i32(0).i32(tag).text("").i32(itemId);
}

// Control record of a test control: empty group, default permission block of
// the control base, then its own int.
HandBytes testControl(qint32 ownValue)
{
    // The control base's record starts with an ordinary group record, so the empty group comes
    // first.
    HandBytes bytes = emptyGroup();
    bytes.flag(false).i32(2).defaultAddress().i32(0).i32(0);
    bytes.flag(false).i32(0).defaultAddress();
    bytes.flag(false).i32(2).defaultAddress().i32(0).i32(0);
    return bytes.i32(ownValue);
}

// The layout the test shape reads and writes: x, y, width and height as doubles, then its item id.
HandBytes testShape(double x, double y, double w, double h, qint32 itemId)
{
    return HandBytes().f64(x).f64(y).f64(w).f64(h).i32(itemId);
}

QByteArray written(QItemGroup &group)
{
    QByteArray bytes;
    ProjectStream out(&bytes, QIODevice::WriteOnly);
    group.saveData(&out);
    return bytes;
}

// Reads one group record followed by the sentinel; answers the stream status
// and whether the sentinel came next.
QDataStream::Status readRecord(QItemGroup &group, const QByteArray &record, bool *inStep = nullptr)
{
    // Works on a copy so the caller's record keeps its exact bytes for comparison.
    QByteArray bytes = record;
    bytes.append(HandBytes().i32(Sentinel).bytes());
    ProjectStream in(bytes);
    group.loadData(&in);
    // Taken before the sentinel read, which could itself set ReadPastEnd and hide the group's own
    // result.
    const QDataStream::Status status = in.status();
    if (inStep) {
        qint32 next = 0;
        in >> next;
        *inStep = in.status() == QDataStream::Ok && next == Sentinel;
    }
    return status;
}

HandBytes nestedGroups(int levels)
{
    // Each extra level wraps the rest as the single child of a plain group whose item id is its
    // level; nestedGroups(2) is count 1, the plain group kind, an empty group, tag 0, empty name
    // and id 2. So levels counts group records, outermost included.
    if (levels == 1)
        return emptyGroup();
    return HandBytes().i32(1).i32(PlainGroupKind).raw(nestedGroups(levels - 1)).i32(0).text("").i32(levels);
}

QString writeSvg(const QTemporaryDir &dir, const QString &name)
{
    // A 10 by 10 SVG that loads, for the vector picture tests.
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
               "<rect width=\"10\" height=\"10\" fill=\"red\"/></svg>");
    return path;
}

HandBytes vectorPictureEntry(const QString &file, double z, const QRectF &rect, const QPointF &pos, qint32 tag)
{
    // The order a vector picture child is read in: type, file, z, rectangle, position, a flag,
    // tag, and a string list as count then items.
    return HandBytes()
        .i32(VectorPictureType)
        .text(file)
        .f64(z)
        .f64(rect.x()).f64(rect.y()).f64(rect.width()).f64(rect.height())
        .f64(pos.x()).f64(pos.y())
        .flag(true)
        .i32(tag)
        .i32(2).text("a").text("b");
}

} // namespace

// Lets the data table columns hold GroupChildClass values.
Q_DECLARE_METATYPE(GroupChildClass)

class TestQItemGroup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void emptyGroupRecord();
    void nestedGroupsByBothIds();
    void boundsOfTaggedGroups_data();
    void boundsOfTaggedGroups();
    void vectorPictureChild();
    void vectorPicturesShareTheGroupFile();
    void unusableVectorPictureStaysFinite();

    void storedIdTable_data();
    void storedIdTable();
    void controlChildrenByStoredId_data();
    void controlChildrenByStoredId();
    void unknownIdStopsReading_data();
    void unknownIdStopsReading();
    void nestingDepthIsLimited();
    void truncatedChildList();
    void negativeChildCount();

    void backgroundItemLookup();
    void textSettersReachTheCaption();
    void refreshViewUsesChildrensOwnState();
    void aspectRatioOfBackgroundPicture();
    void cloneCopiesChildrenAndLeavesOutControls();
};

void TestQItemGroup::initTestCase()
{
    // Registers the test item kinds before any record is read, so the reader can build the test
    // children from their ids.
    registerTestKinds();
}

void TestQItemGroup::emptyGroupRecord()
{
    QItemGroup group;
    group.mItemId = 7;
    QCOMPARE(written(group), emptyGroup(0, 7).bytes());
    // A group with no children has nothing to copy, so clone gives null.
    QVERIFY(!group.clone());

    // A stored null name stays null, an empty one empty.
    for (const HandBytes &stored : {HandBytes().i32(0).i32(0).null().i32(7), HandBytes().i32(0).i32(0).text("").i32(7)}) {
        // The round trip compares bytes, so a null name read back as empty, or the reverse, would
        // change the output.
        QItemGroup read;
        bool inStep = false;
        QCOMPARE(readRecord(read, stored, &inStep), QDataStream::Ok);
        QVERIFY(inStep);
        QCOMPARE(read.mItemId, 7);
        QCOMPARE(written(read), stored.bytes());
    }
}

void TestQItemGroup::nestedGroupsByBothIds()
{
    // Tag 199 is followed directly by the item id, with no bounds.
    const HandBytes inner = HandBytes().i32(1).i32(TestShape::Type).raw(testShape(1, 2, 3, 4, 11)).i32(199).text("inner").i32(3);
    // The same kind of group is stored once under PlainGroupKind and once under GroupType; both
    // read as a group.
    const HandBytes stored = HandBytes().i32(2).i32(PlainGroupKind).raw(inner).i32(GroupType).raw(emptyGroup(0, 4))
                             .i32(0).text("outer").i32(9);
    QItemGroup group;
    bool inStep = false;
    QCOMPARE(readRecord(group, stored, &inStep), QDataStream::Ok);
    QVERIFY(inStep);
    QCOMPARE(group.childItems().size(), 2);
    // Children read from a record are fixed in place: neither movable nor selectable.
    for (QGraphicsItem *child : group.childItems()) {
        QCOMPARE(child->type(), int(GroupType));
        QVERIFY(!(child->flags() & QGraphicsItem::ItemIsMovable));
        QVERIFY(!(child->flags() & QGraphicsItem::ItemIsSelectable));
    }
    auto *first = static_cast<QItemGroup *>(group.childItems().at(0));
    QCOMPARE(first->data(ItemTagKey).toInt(), 199);
    QCOMPARE(first->data(ItemNameKey).toString(), QString("inner"));
    QCOMPARE(first->childItems().size(), 1);
    QCOMPARE(static_cast<TestShape *>(first->childItems().first())->mItemId, 11);
    QCOMPARE(group.mItemId, 9);

    // A plain group is always written back under 100.
    const HandBytes expected = HandBytes().i32(2).i32(PlainGroupKind).raw(inner).i32(PlainGroupKind).raw(emptyGroup(0, 4))
                               .i32(0).text("outer").i32(9);
    QCOMPARE(written(group), expected.bytes());
}

void TestQItemGroup::boundsOfTaggedGroups_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("hasBounds");
    // Tags 100 and 101 carry four bound ints after the name; 199 does not.
    QTest::newRow("100") << 100 << true;
    QTest::newRow("101") << 101 << true;
    QTest::newRow("199") << 199 << false;
}

void TestQItemGroup::boundsOfTaggedGroups()
{
    QFETCH(int, tag);
    QFETCH(bool, hasBounds);
    // The round trip only passes if the written bounds equal the hand-written ints exactly.
    const HandBytes child = HandBytes().i32(TestShape::Type).raw(testShape(10.4, 20.6, 30.5, 40.4, 0));
    HandBytes stored = HandBytes().i32(1).raw(child).i32(tag).text("G");
    if (hasBounds) // QRect (10.4, 20.6, 30.5, 40.4) rounded: left 10, top 21, right 40, bottom 60
        stored.i32(10).i32(21).i32(40).i32(60);
    stored.i32(5);

    QItemGroup group;
    bool inStep = false;
    QCOMPARE(readRecord(group, stored, &inStep), QDataStream::Ok);
    QVERIFY(inStep);
    QCOMPARE(group.mItemId, 5);
    QCOMPARE(written(group), stored.bytes());
}

void TestQItemGroup::vectorPictureChild()
{
    QTemporaryDir dir;
    const QString file = writeSvg(dir, "star.svg");
    const HandBytes stored = HandBytes().i32(1).raw(vectorPictureEntry(file, 2.5, QRectF(5, 6, 20, 40), QPointF(5, 6), 7))
                             .i32(0).text("").i32(1);
    QItemGroup group;
    bool inStep = false;
    QCOMPARE(readRecord(group, stored, &inStep), QDataStream::Ok);
    QVERIFY(inStep);
    QCOMPARE(group.svgPath(), file);
    QCOMPARE(group.childItems().size(), 1);
    QGraphicsItem *picture = group.childItems().first();
    QCOMPARE(picture->type(), int(VectorPictureType));
    // The picture is placed and scaled to the stored rectangle.
    QCOMPARE(picture->sceneBoundingRect(), QRectF(5, 6, 20, 40));
    QCOMPARE(picture->zValue(), 2.5);
    QCOMPARE(picture->data(ItemTagKey).toInt(), 7);
    QCOMPARE(picture->data(ItemStringListKey).toStringList(), QStringList({"a", "b"}));
    QCOMPARE(group.backgroundItem(), picture);
    QCOMPARE(group.aspectRatio(), 1.0);
    QCOMPARE(written(group), stored.bytes());
}

void TestQItemGroup::vectorPicturesShareTheGroupFile()
{
    QTemporaryDir dir;
    const QString first = writeSvg(dir, "a.svg");
    const QString second = writeSvg(dir, "b.svg");
    const QRectF rect(0, 0, 10, 10);
    // Two pictures naming different files.
    const HandBytes stored = HandBytes().i32(2)
                             .raw(vectorPictureEntry(first, 1, rect, QPointF(0, 0), 0))
                             .raw(vectorPictureEntry(second, 1, rect, QPointF(0, 0), 0))
                             .i32(0).text("").i32(0);
    QItemGroup group;
    QCOMPARE(readRecord(group, stored), QDataStream::Ok);
    // The group keeps one file path, the last one read, and writes it for every picture, so the
    // first entry now names b.svg.
    QCOMPARE(group.svgPath(), second);
    const HandBytes expected = HandBytes().i32(2)
                               .raw(vectorPictureEntry(second, 1, rect, QPointF(0, 0), 0))
                               .raw(vectorPictureEntry(second, 1, rect, QPointF(0, 0), 0))
                               .i32(0).text("").i32(0);
    QCOMPARE(written(group), expected.bytes());
}

void TestQItemGroup::unusableVectorPictureStaysFinite()
{
    // A file that does not load keeps its stored rectangle through a save.
    const HandBytes missing = HandBytes().i32(1)
                              .raw(vectorPictureEntry("/nowhere/gone.svg", 0, QRectF(30, 40, 20, 10), QPointF(30, 40), 0))
                              .i32(0).text("").i32(0);
    QItemGroup group;
    QCOMPARE(readRecord(group, missing), QDataStream::Ok);
    QCOMPARE(written(group), missing.bytes());

    // A picture without extent cannot be fitted; it is left unscaled rather
    // than scaled to infinity.
    QTemporaryDir dir;
    const QString empty = dir.filePath("empty.svg");
    QFile file(empty);
    file.open(QIODevice::WriteOnly);
    file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" height=\"0\"></svg>");
    // Closed so the contents are on disk before the reader opens the file.
    file.close();
    QItemGroup flat;
    QCOMPARE(readRecord(flat, HandBytes().i32(1).raw(vectorPictureEntry(empty, 0, QRectF(30, 40, 20, 10),
                                                                     QPointF(30, 40), 0))
                                  .i32(0).text("").i32(0)), QDataStream::Ok);
    const QRectF rect = flat.childItems().first()->sceneBoundingRect();
    QVERIFY(std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width())
            && std::isfinite(rect.height()));
}

void TestQItemGroup::storedIdTable_data()
{
    QTest::addColumn<GroupChildClass>("groupClass");
    QTest::addColumn<QVector<int>>("ids");
    // Each class lists its stored ids in this order; a class may own several.
    QTest::newRow("switch") << GroupChildClass::Switch << QVector<int>{10};
    QTest::newRow("data display") << GroupChildClass::DataDisplay << QVector<int>{12, 16, 17, 43};
    QTest::newRow("history data display") << GroupChildClass::HistoryDataDisplay << QVector<int>{27, 32};
    QTest::newRow("spin button") << GroupChildClass::SpinButton << QVector<int>{33, 44};
    QTest::newRow("plain group") << GroupChildClass::PlainGroup << QVector<int>{100, 65559};
    QTest::newRow("trend") << GroupChildClass::Trend << QVector<int>{113};
    QTest::newRow("qr code") << GroupChildClass::QrCode << QVector<int>{52};
}

void TestQItemGroup::storedIdTable()
{
    QFETCH(GroupChildClass, groupClass);
    QFETCH(QVector<int>, ids);
    QCOMPARE(ChildItemRegistry::storedIds(groupClass), ids);
    // Every listed id must map back to its own class.
    for (int id : ids) {
        GroupChildClass found;
        QVERIFY(ChildItemRegistry::classForStoredId(id, &found));
        QVERIFY(found == groupClass);
    }
    // The keyboard's kind has no row, and neither has the control base's 0.
    QVERIFY(!ChildItemRegistry::classForStoredId(23, nullptr));
    QVERIFY(!ChildItemRegistry::classForStoredId(0, nullptr));
}

void TestQItemGroup::controlChildrenByStoredId_data()
{
    // 16 and 43 read as a data display and are written as 12; 27 is written as 32 and 33 as 44, so
    // the id a class writes is not always the first in its list.
    QTest::addColumn<int>("storedId");
    QTest::addColumn<int>("writtenId");
    QTest::newRow("12") << 12 << 12;
    QTest::newRow("16") << 16 << 12;
    QTest::newRow("43 as data display") << 43 << 12;
    QTest::newRow("27 as history data display") << 27 << 32;
    QTest::newRow("32") << 32 << 32;
    QTest::newRow("33 as spin button") << 33 << 44;
}

void TestQItemGroup::controlChildrenByStoredId()
{
    QFETCH(int, storedId);
    QFETCH(int, writtenId);
    // Only the child's stored id differs between the read and the expected record, so the byte
    // comparison checks which id the class writes under.
    const auto record = [](int id) {
        return HandBytes().i32(1).i32(id).raw(testControl(77)).i32(0).text("").i32(0);
    };
    QItemGroup group;
    bool inStep = false;
    QCOMPARE(readRecord(group, record(storedId), &inStep), QDataStream::Ok);
    QVERIFY(inStep);
    auto *control = dynamic_cast<TestControl *>(group.childItems().value(0));
    QVERIFY(control);
    QCOMPARE(control->mOwnValue, 77);
    QCOMPARE(written(group), record(writtenId).bytes());
}

void TestQItemGroup::unknownIdStopsReading_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("keyboard 23") << 23;
    QTest::newRow("control base 0") << 0;
    QTest::newRow("no such id") << 999;
    QTest::newRow("shape type nobody registered") << 65557;
    QTest::newRow("picture kind without reader") << int(PictureShapeType);
}

void TestQItemGroup::unknownIdStopsReading()
{
    QFETCH(int, id);
    // Three children are announced; the first is a readable test shape, the second carries an id
    // the registry rejects.
    const QByteArray head = HandBytes().i32(3).i32(TestShape::Type).raw(testShape(0, 0, 1, 1, 0)).i32(id);
    // The trailer after the rejected id must never be reached.
    const QByteArray bytes = HandBytes().raw(head).i32(0).i32(0).text("tail").i32(1);
    ProjectStream in(bytes);
    QItemGroup group;
    group.loadData(&in);
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    // The shape read before the rejected id stays in the group, and the name is never set.
    QCOMPARE(in.device()->pos(), qint64(head.size())); // nothing read past the id
    QCOMPARE(group.childItems().size(), 1);
    QVERIFY(!group.data(ItemNameKey).isValid());
}

void TestQItemGroup::nestingDepthIsLimited()
{
    QItemGroup deepest;
    bool inStep = false;
    // Exactly MaxNesting levels are still read in full and stay in step.
    QCOMPARE(readRecord(deepest, nestedGroups(QItemGroup::MaxNesting), &inStep), QDataStream::Ok);
    QVERIFY(inStep);

    QItemGroup tooDeep;
    // One level more is rejected as corrupt data.
    QCOMPARE(readRecord(tooDeep, nestedGroups(QItemGroup::MaxNesting + 1)), QDataStream::ReadCorruptData);

    // A hostile file nesting far deeper ends the same way, without exhausting the stack.
    QByteArray hostile;
    // Each pair opens one more plain group with one child and never closes it, 100000 deep; the
    // depth check must end reading long before.
    for (int i = 0; i < 100000; ++i)
        hostile.append(HandBytes().i32(1).i32(PlainGroupKind).bytes());
    QItemGroup attacked;
    QCOMPARE(readRecord(attacked, hostile), QDataStream::ReadCorruptData);

    // The limit resets after each record.
    QItemGroup after;
    QCOMPARE(readRecord(after, nestedGroups(3)), QDataStream::Ok);
}

void TestQItemGroup::truncatedChildList()
{
    // Three children announced but only one present, so reading runs off the end.
    const QByteArray bytes = HandBytes().i32(3).i32(TestShape::Type).raw(testShape(0, 0, 1, 1, 4));
    ProjectStream in(bytes);
    QItemGroup group;
    group.loadData(&in);
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    // The child read before the end is kept, and the item id stays 0 because the trailer is never
    // reached.
    QCOMPARE(group.childItems().size(), 1);
    QCOMPARE(group.mItemId, 0);
}

void TestQItemGroup::negativeChildCount()
{
    QItemGroup group;
    // A negative count and 0x7fffffff are both reported as corrupt data.
    QCOMPARE(readRecord(group, HandBytes().i32(-1).i32(0).text("").i32(0)), QDataStream::ReadCorruptData);
    QItemGroup huge;
    QCOMPARE(readRecord(huge, HandBytes().i32(0x7fffffff).i32(0).text("").i32(0)), QDataStream::ReadCorruptData);
}

void TestQItemGroup::backgroundItemLookup()
{
    QItemGroup group;
    auto *otherGroup = new QItemGroup;
    // Named 1000, but as a group only its tag counts, so it is passed over.
    otherGroup->setData(ItemNameKey, QStringLiteral("1000")); // a group counts by its tag only
    group.addToGroup(otherGroup);
    auto *named = new TestShape(QRectF(0, 0, 1, 1));
    named->setData(ItemNameKey, QStringLiteral("1000"));
    auto *tagged = new QItemGroup;
    tagged->setData(ItemTagKey, 198);
    group.addToGroup(tagged);
    group.addToGroup(named);
    // The group tagged 198, added before the shape named 1000, is the one returned.
    QCOMPARE(group.backgroundItem(), tagged);

    QItemGroup second;
    // An untagged, unnamed shape is skipped and the shape named 1000 is returned; a group with no
    // children returns null.
    second.addToGroup(new TestShape(QRectF(0, 0, 1, 1)));
    auto *thousand = new TestShape(QRectF(0, 0, 1, 1));
    thousand->setData(ItemNameKey, QStringLiteral("1000"));
    second.addToGroup(thousand);
    QCOMPARE(second.backgroundItem(), thousand);
    QVERIFY(!QItemGroup().backgroundItem());
}

void TestQItemGroup::textSettersReachTheCaption()
{
    QItemGroup group;
    group.setText("ignored without a caption"); // mText null: nothing happens
    auto *caption = new TestTextBox;
    group.addToGroup(new TestShape(QRectF(0, 0, 1, 1)));
    group.addToGroup(caption);
    // textItem finds the text box among the children, but the setters act only through mText,
    // which is assigned here by hand.
    QCOMPARE(group.textItem(), caption);
    group.mText = group.textItem();
    group.setText("Run");
    group.setFontPixelSize(18);
    group.setFontFamily("宋体");
    group.setFontBold(true);
    group.setTextColor(Qt::red);
    QCOMPARE(caption->mText, QString("Run"));
    QCOMPARE(caption->mFontSize, 18);
    QCOMPARE(caption->mFamily, QString("宋体"));
    QVERIFY(caption->mBold);
    QCOMPARE(caption->mColor, QColor(Qt::red));

    // The alignment number is stored as given while the flags derive from it: 6 and 7 both give
    // 134, 4 gives 129.
    group.setTextAlign(6);
    QCOMPARE(caption->mAlignment, 6);
    QCOMPARE(caption->mAlignFlags, 134);
    group.setTextAlign(7);
    QCOMPARE(caption->mAlignment, 7);
    QCOMPARE(caption->mAlignFlags, 134);
    group.setTextAlign(4);
    QCOMPARE(caption->mAlignFlags, 129);

    // With mText on an item that is not a text box, setText leaves the caption alone.
    group.mText = group.childItems().first(); // not a text box
    group.setText("other");
    QCOMPARE(caption->mText, QString("Run"));
}

void TestQItemGroup::refreshViewUsesChildrensOwnState()
{
    QItemGroup group;
    auto *control = new TestDataDisplay;
    group.addToGroup(control);
    // The child is refreshed with (5, 6), not the (3, 2) passed to the group.
    group.refreshView(3, 2);
    QCOMPARE(control->mRefreshed, qMakePair(5, 6));

    // The control base itself passes nothing on.
    TestDataDisplay outer;
    auto *inner = new TestDataDisplay;
    outer.addToGroup(inner);
    // Calling the control base's version directly leaves the inner child at (-100, -100).
    outer.QVisableItem::refreshView(3, 2);
    QCOMPARE(inner->mRefreshed, qMakePair(-100, -100));
}

void TestQItemGroup::aspectRatioOfBackgroundPicture()
{
    QItemGroup group;
    // Without a background picture the ratio is 1.
    QCOMPARE(group.aspectRatio(), 1.0);
    // A 40 by 20 pixmap gives width over height, 2.
    group.addToGroup(new TestPicture(QPixmap(40, 20)));
    QCOMPARE(group.aspectRatio(), 2.0);

    QItemGroup flat;
    // A null pixmap has zero height; the ratio stays 1.
    flat.addToGroup(new TestPicture(QPixmap()));
    QCOMPARE(flat.aspectRatio(), 1.0);
}

void TestQItemGroup::cloneCopiesChildrenAndLeavesOutControls()
{
    QItemGroup group;
    auto *shape = new TestShape(QRectF(1, 2, 3, 4));
    shape->mItemId = 8;
    group.addToGroup(shape);
    auto *nested = new QItemGroup;
    nested->addToGroup(new TestShape(QRectF(5, 5, 5, 5)));
    group.addToGroup(nested);
    group.addToGroup(new TestDataDisplay); // no copy of its own
    group.setData(ItemNameKey, QStringLiteral("G"));
    group.setData(ItemTagKey, 199);
    group.mItemId = 12;

    QScopedPointer<QGraphicsItem> copyItem(group.clone());
    auto *copy = dynamic_cast<QItemGroup *>(copyItem.data());
    QVERIFY(copy);
    // The test shape and the nested group are copied and the data display left out, so two
    // children.
    QCOMPARE(copy->childItems().size(), 2);
    QCOMPARE(copy->data(ItemNameKey).toString(), QString("G"));
    QCOMPARE(copy->data(ItemTagKey).toInt(), 199);
    QCOMPARE(copy->mItemId, 12);
    for (QGraphicsItem *child : copy->childItems())
        QVERIFY(!(child->flags() & QGraphicsItem::ItemIsSelectable));
    // The nested copy keeps its own defaults: tag 0, empty name, id 0, and its shape's id 0.
    const HandBytes nestedCopy = HandBytes().i32(1).i32(TestShape::Type).raw(testShape(5, 5, 5, 5, 0)).i32(0).text("").i32(0);
    const HandBytes expected = HandBytes().i32(2).i32(TestShape::Type).raw(testShape(1, 2, 3, 4, 8))
                               .i32(PlainGroupKind).raw(nestedCopy).i32(199).text("G").i32(12);
    QCOMPARE(written(*copy), expected.bytes());
    auto *shapeCopy = dynamic_cast<TestShape *>(copy->childItems().first());
    QVERIFY(shapeCopy);
    QCOMPARE(shapeCopy->mItemId, 8);

    QItemGroup onlyControl;
    onlyControl.addToGroup(new TestDataDisplay);
    // Its only child is left out of a copy, so clone gives null, as for an empty group.
    QVERIFY(!onlyControl.clone());
}

QTEST_MAIN(TestQItemGroup)
#include "tst_qitemgroup.moc"
