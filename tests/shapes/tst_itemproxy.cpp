/*
 * Tests ItemProxy, a wrapper around a QGraphicsItem that reads and writes its name, tag and a free
 * data value, and reaches its children by name. PropertyFixture builds a tree of named shapes, and
 * setProperty drives dotted paths into it, with probe reading back what changed. The static
 * helpers come next: placePicture, which computes where a picture sits inside an area;
 * buildComposite and rebuildWithPicture, which build or rebuild a composite of named children; and
 * setShapePicture, which applies a picture to a state figure. The later tests cover copies the
 * proxy makes and holds until taken, shared holding between copied proxies, parent-relative
 * position, and a proxy over no item.
 */
#include "shapes/itemproxy.h"

#include "controls/controlkinds.h"
#include "items/itemkeys.h"
#include "items/qitemgroup.h"
#include "shapes/qelipseitem.h"
#include "shapes/qlineitem.h"
#include "shapes/qpixmapitem.h"
#include "shapes/qpolygonitem.h"
#include "shapes/qrectbasicitem.h"
#include "shapes/qrectitem.h"
#include "shapes/qroundedrect.h"
#include "shapes/qsimpletextitem.h"

#include <QtTest>

#include <climits>

namespace {

// Returns the child with its own type, so callers keep typed pointers. Through setParentItem the
// parent comes to own the child, so the child is deleted with the parent.
template <class Shape>
Shape *namedChild(QGraphicsItem *parent, const QString &name, Shape *child)
{
    child->setParentItem(parent);
    child->setData(ItemNameKey, name);
    return child;
}

// Lists names in child order. A child with no name gives an empty string, which is how unnamed
// pictures show up in the expected lists below.
QStringList namesOf(const QList<QGraphicsItem *> &items)
{
    QStringList names;
    for (QGraphicsItem *item : items)
        names.append(item->data(ItemNameKey).toString());
    return names;
}

QPixmap filledPicture(int width, int height)
{
    QPixmap picture(width, height);
    picture.fill(Qt::red);
    return picture;
}

// A figure to set properties on: a picture and two rectangles named "rc2"
// (only the first rectangle takes properties), an ellipse, a rounded
// rectangle, a line, a polygon, and two state figures "Shape0", each holding
// a text box "txt" and a rounded rectangle "rr".
struct PropertyFixture {
    // Owns every shape below through the parent chain, so the whole tree is freed with the
    // fixture.
    QItemGroup root;
    QRectItem *rect = nullptr;
    QRectItem *laterRect = nullptr;
    QElipseItem *ellipse = nullptr;
    QRoundedRect *rounded = nullptr;
    QLineItem *line = nullptr;
    QPolygonItem *polygon = nullptr;
    QList<QSimpleTextItem *> stateTexts;
    QList<QRoundedRect *> stateRounded;

    // The picture named "rc2" comes first so that setProperty must pass over it. laterRect shows
    // that only the first rectangle of that name changes.
    PropertyFixture()
    {
        namedChild(&root, QStringLiteral("rc2"), new QPixmapItem);
        rect = namedChild(&root, QStringLiteral("rc2"), new QRectItem);
        laterRect = namedChild(&root, QStringLiteral("rc2"), new QRectItem);
        ellipse = namedChild(&root, QStringLiteral("el"), new QElipseItem);
        rounded = namedChild(&root, QStringLiteral("rr"), new QRoundedRect);
        line = namedChild(&root, QStringLiteral("ln"), new QLineItem);
        polygon = namedChild(&root, QStringLiteral("pg"), new QPolygonItem(QPolygonF({{0, 0}, {10, 0}, {0, 10}})));
        for (int figure = 0; figure < 2; ++figure) {
            auto *state = namedChild(&root, QStringLiteral("Shape0"), new QItemGroup);
            stateTexts.append(namedChild(state, QStringLiteral("txt"), new QSimpleTextItem));
            stateRounded.append(namedChild(state, QStringLiteral("rr"), new QRoundedRect));
        }
    }

    // An unknown probe name gives an invalid QVariant, which never equals an expected value, so a
    // mistyped probe fails its row.
    QVariant probe(const QString &what) const
    {
        if (what == QLatin1String("rc2 colours"))
            return QStringList{rect->backColor().name(), laterRect->backColor().name()};
        if (what == QLatin1String("rc2 left"))
            return rect->left();
        if (what == QLatin1String("ellipse line type"))
            return ellipse->lineType();
        if (what == QLatin1String("ellipse alpha"))
            return ellipse->alpha();
        if (what == QLatin1String("rounded height"))
            return rounded->height();
        if (what == QLatin1String("state rounded heights"))
            return QVariantList{stateRounded.at(0)->height(), stateRounded.at(1)->height()};
        if (what == QLatin1String("state texts"))
            return QStringList{stateTexts.at(0)->text(), stateTexts.at(1)->text()};
        if (what == QLatin1String("line colour"))
            return line->lineColor().name();
        if (what == QLatin1String("line visible"))
            return line->isVisible();
        if (what == QLatin1String("polygon"))
            return QStringList{polygon->backColor().name(), QString::number(polygon->pattern())};
        return QVariant();
    }
};

} // namespace

class TestItemProxy : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerChildItemKinds(); }
    void setProperty_data();
    void setProperty();
    void placePicture_data();
    void placePicture();
    void buildComposite();
    void rebuildWithPicture();
    void setShapePicture();
    void stateFigures();
    void setUnitPattern();
    void copies();
    void copyHeldUntilTaken();
    void freeValueIsOneOfTwoForms();
    void parentGeometry();
    void nullProxyDoesNothing();
};

// Colour values are written as "r+g+b" text. Rectangles that are not touched read back as white.
void TestItemProxy::setProperty_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("probe");
    QTest::addColumn<QVariant>("expected");

    const QString white = QStringLiteral("#ffffff");
    // A three-part path reaches the named child inside every group of the first name, here both
    // "Shape0" figures.
    QTest::newRow("three parts: every Shape0's txt")
        << "Shape0.txt.Text" << QVariant("Ein") << "state texts" << QVariant(QStringList{"Ein", "Ein"});
    QTest::newRow("first rectangle named rc2, a picture of that name passed over")
        << "rc2.BackColor" << QVariant("255+0+0") << "rc2 colours" << QVariant(QStringList{"#ff0000", white});
    QTest::newRow("lower-case spelling")
        << "rc2.backcolor" << QVariant("255+0+0") << "rc2 colours" << QVariant(QStringList{"#ff0000", white});
    // Only the exact spelling and the all-lower-case spelling match. All capitals changes nothing.
    QTest::newRow("capitals only: nothing")
        << "rc2.BACKCOLOR" << QVariant("255+0+0") << "rc2 colours" << QVariant(QStringList{white, white});
    QTest::newRow("empty parts dropped")
        << ".rc2..BackColor." << QVariant("0+0+255") << "rc2 colours" << QVariant(QStringList{"#0000ff", white});
    QTest::newRow("colour text of two parts: black")
        << "rc2.BackColor" << QVariant("255+0") << "rc2 colours" << QVariant(QStringList{"#000000", white});
    // Paths of more than three parts are ignored.
    QTest::newRow("four parts: nothing")
        << "x.rc2.BackColor.y" << QVariant("255+0+0") << "rc2 colours" << QVariant(QStringList{white, white});
    QTest::newRow("Left as a number") << "rc2.Left" << QVariant(7) << "rc2 left" << QVariant(7.0);
    // The ellipse accepts "lineTtype" and "LineType" but not "linetype", and its line type stays
    // at 1 when the path is not matched.
    QTest::newRow("ellipse lineTtype") << "el.lineTtype" << QVariant(3) << "ellipse line type" << QVariant(3);
    QTest::newRow("ellipse linetype: nothing") << "el.linetype" << QVariant(3) << "ellipse line type" << QVariant(1);
    QTest::newRow("ellipse LineType") << "el.LineType" << QVariant(4) << "ellipse line type" << QVariant(4);
    // An Alpha path has no effect on an ellipse, which keeps 255.
    QTest::newRow("ellipse has no Alpha") << "el.Alpha" << QVariant(9) << "ellipse alpha" << QVariant(255);
    QTest::newRow("rounded rectangle by two parts")
        << "rr.Height" << QVariant(40) << "rounded height" << QVariant(40.0);
    // A three-part path does not reach the rounded rectangles inside the figures, which keep their
    // height of 100.
    QTest::newRow("rounded rectangle by three parts: nothing")
        << "Shape0.rr.Height" << QVariant(40) << "state rounded heights" << QVariant(QVariantList{100.0, 100.0});
    QTest::newRow("line colour") << "ln.LineColor" << QVariant("0+128+0") << "line colour" << QVariant("#008000");
    QTest::newRow("line visible") << "ln.visible" << QVariant(false) << "line visible" << QVariant(false);
    QTest::newRow("polygon back colour")
        << "pg.BackColor" << QVariant("0+255+0") << "polygon" << QVariant(QStringList{"#00ff00", "1"});
    // A Pattern path has no effect on a polygon. It keeps its default black back colour and
    // pattern 1.
    QTest::newRow("polygon has no Pattern")
        << "pg.Pattern" << QVariant(3) << "polygon" << QVariant(QStringList{"#000000", "1"});
}

// A fresh fixture for each row keeps rows from seeing each other's changes.
void TestItemProxy::setProperty()
{
    QFETCH(QString, path);
    QFETCH(QVariant, value);
    QFETCH(QString, probe);
    QFETCH(QVariant, expected);
    PropertyFixture fixture;
    ItemProxy(&fixture.root).setProperty(path, value);
    QCOMPARE(fixture.probe(probe), expected);
}

void TestItemProxy::placePicture_data()
{
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<bool>("fill");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("position");
    QTest::addColumn<QRectF>("expected");
    // Area (10, 20, 81, 60): free width l = 41.
    const QRectF area(10, 20, 81, 60);
    // The picture is half the area's size (40.5 by 30). The far corner lies at 10 + 41 - 4 = 47
    // across and 20 + 41 - 4 = 57 down; the vertical offset also uses l, not the height.
    QTest::newRow("9: far, far") << area << false << 4 << 9 << QRectF(47, 57, 40.5, 30);
    // The middle offset is 41 / 2 = 20 on both axes, giving (30, 40).
    QTest::newRow("5: middle, middle") << area << false << 4 << 5 << QRectF(30, 40, 40.5, 30);
    QTest::newRow("1: near, near") << area << false << 4 << 1 << QRectF(14, 24, 40.5, 30);
    QTest::newRow("3: far, near") << area << false << 4 << 3 << QRectF(47, 24, 40.5, 30);
    QTest::newRow("7: near, far") << area << false << 4 << 7 << QRectF(14, 57, 40.5, 30);
    // Filling, and positions outside 1 to 9, return the area unchanged.
    QTest::newRow("fill") << area << true << 4 << 5 << area;
    QTest::newRow("position 0") << area << false << 4 << 0 << area;
    QTest::newRow("position 10") << area << false << 4 << 10 << area;
    // A margin of 50 exceeds l = 41, so the near offset stops at l: 10 + 41 = 51 and 20 + 41 = 61.
    QTest::newRow("margin over l: near clamped at l") << area << false << 50 << 1 << QRectF(51, 61, 40.5, 30);
    // The far offset is not clamped: 10 + 41 - 50 = 1, which lies left of and above the area.
    QTest::newRow("margin over l: far before the area") << area << false << 50 << 9 << QRectF(1, 11, 40.5, 30);
    // A width beyond any int counts as the largest int: l = 2^30.
    QTest::newRow("wider than any int") << QRectF(0, 0, 1e12, 60) << false << 4 << 5
                                        << QRectF(1 << 29, 1 << 29, 5e11, 30);
}

void TestItemProxy::placePicture()
{
    QFETCH(QRectF, area);
    QFETCH(bool, fill);
    QFETCH(int, margin);
    QFETCH(int, position);
    QFETCH(QRectF, expected);
    QCOMPARE(ItemProxy::placePicture(fill, margin, position, area), expected);
}

// Kind 1 gives an empty, unnamed group, whatever text and name are passed.
void TestItemProxy::buildComposite()
{
    const std::unique_ptr<QItemGroup> empty = ItemProxy::buildComposite(1, nullptr, QStringLiteral("t"),
                                                                        QStringLiteral("n"));
    QVERIFY(empty->childItems().isEmpty());
    QVERIFY(empty->data(ItemNameKey).toString().isEmpty());

    const QPixmap picture = filledPicture(8, 8);
    const std::unique_ptr<QItemGroup> composite = ItemProxy::buildComposite(0, &picture, QStringLiteral("Go"),
                                                                            QStringLiteral("button"));
    const QList<QGraphicsItem *> parts = composite->childItems();
    // With a picture, kind 0 gives these four children in this order. rc1 and the image are not
    // selectable, rc2 is green, the image is scaled to rc2's size, and the caption is centred on
    // rc2.
    QCOMPARE(namesOf(parts), (QStringList{"rc1", "rc2", "image", "txt"}));
    QCOMPARE(composite->data(ItemNameKey).toString(), QStringLiteral("button"));
    // The name is set on the composite but the tag is not.
    QVERIFY(!composite->data(ItemTagKey).isValid());
    QVERIFY(!(parts.at(0)->flags() & QGraphicsItem::ItemIsSelectable));
    QCOMPARE(static_cast<QRectItem *>(parts.at(1))->backColor(), QColor(0, 255, 0));
    const QRectF inner = parts.at(1)->boundingRect();
    auto *image = static_cast<QPixmapItem *>(parts.at(2));
    QCOMPARE(image->pixmap().size(), QSize(int(inner.width()), int(inner.height())));
    QVERIFY(!(image->flags() & QGraphicsItem::ItemIsSelectable));
    auto *caption = static_cast<QSimpleTextItem *>(parts.at(3));
    QCOMPARE(caption->text(), QStringLiteral("Go"));
    QCOMPARE(caption->sceneBoundingRect().center(), parts.at(1)->sceneBoundingRect().center());

    // Without a picture there is no "image" child.
    const std::unique_ptr<QItemGroup> withoutPicture = ItemProxy::buildComposite(0, nullptr, QString(), QString());
    QCOMPARE(namesOf(withoutPicture->childItems()), (QStringList{"rc1", "rc2", "txt"}));
}

// rebuildWithPicture returns a new group that takes the old children, name, tag and visibility.
// Any picture child it drops is left in the old composite.
void TestItemProxy::rebuildWithPicture()
{
    const QPixmap picture = filledPicture(8, 8);
    // Without a picture: the picture child is left out and stays behind.
    std::unique_ptr<QItemGroup> composite = ItemProxy::buildComposite(0, &picture, QString(), QString());
    composite->setData(ItemNameKey, QStringLiteral("c"));
    composite->setData(ItemTagKey, 7);
    composite->setVisible(false);
    std::unique_ptr<QItemGroup> rebuilt = ItemProxy::rebuildWithPicture(composite.get(), nullptr, false, 0, 5);
    QCOMPARE(namesOf(rebuilt->childItems()), (QStringList{"rc1", "rc2", "txt"}));
    QCOMPARE(namesOf(composite->childItems()), QStringList{"image"});
    QCOMPARE(rebuilt->data(ItemNameKey).toString(), QStringLiteral("c"));
    QCOMPARE(rebuilt->data(ItemTagKey).toInt(), 7);
    QVERIFY(!rebuilt->isVisible());

    // A new picture without an old one goes in before the last child, at
    // its place in "rc2".
    composite = ItemProxy::buildComposite(0, nullptr, QString(), QString());
    // The move checks that the new picture is placed by scene coordinates.
    composite->setPos(100, 200);
    const QRectF area = composite->childItems().at(1)->sceneBoundingRect();
    rebuilt = ItemProxy::rebuildWithPicture(composite.get(), &picture, false, 2, 9);
    QList<QGraphicsItem *> parts = rebuilt->childItems();
    // The new picture has no name.
    QCOMPARE(namesOf(parts), (QStringList{"rc1", "rc2", "", "txt"}));
    const QRectF place = ItemProxy::placePicture(false, 2, 9, area);
    QCOMPARE(parts.at(2)->type(), int(PictureShapeType));
    QCOMPARE(parts.at(2)->scenePos(), place.topLeft());
    QCOMPARE(static_cast<QPixmapItem *>(parts.at(2))->pixmap().size(),
             QSize(int(place.width()), int(place.height())));

    // A new picture takes the place of the old one; the old one stays.
    composite = ItemProxy::buildComposite(0, &picture, QString(), QString());
    // The old image stays in the old composite, and the rebuilt one gets an unnamed new picture in
    // its place.
    QGraphicsItem *oldImage = composite->childItems().at(2);
    rebuilt = ItemProxy::rebuildWithPicture(composite.get(), &picture, true, 0, 0);
    parts = rebuilt->childItems();
    QCOMPARE(namesOf(parts), (QStringList{"rc1", "rc2", "", "txt"}));
    QCOMPARE(composite->childItems(), QList<QGraphicsItem *>{oldImage});

    // A composite of one child: the picture goes first.
    QItemGroup single;
    namedChild(&single, QStringLiteral("txt"), new QSimpleTextItem);
    // With one child there is no earlier child to follow, so the picture goes first.
    rebuilt = ItemProxy::rebuildWithPicture(&single, &picture, false, 0, 1);
    QCOMPARE(namesOf(rebuilt->childItems()), (QStringList{"", "txt"}));

    // An "rc2" wider than any int: the picture is held to the shown sizes,
    // and a size that no picture is shown at leaves it unscaled.
    composite = ItemProxy::buildComposite(0, nullptr, QString(), QString());
    // The scale makes rc2's shown size exceed any int. The picture then keeps its own 8 by 8 size.
    composite->setScale(1e10);
    rebuilt = ItemProxy::rebuildWithPicture(composite.get(), &picture, true, 0, 0);
    parts = rebuilt->childItems();
    QCOMPARE(parts.at(2)->type(), int(PictureShapeType));
    QCOMPARE(static_cast<QPixmapItem *>(parts.at(2))->pixmap().size(), picture.size());
}

void TestItemProxy::setShapePicture()
{
    const QPixmap picture = filledPicture(8, 8);
    QItemGroup item;
    item.setData(ItemNameKey, QStringLiteral("switch"));
    QGraphicsItem *other = namedChild(&item, QStringLiteral("Shape0x"), new QRectItem);
    QItemGroup *figure = namedChild(&item, QStringLiteral("Shape1"), new QItemGroup);
    namedChild(figure, QStringLiteral("rc2"), new QRectItem);
    namedChild(figure, QStringLiteral("txt"), new QSimpleTextItem);

    // There is no "Shape2" child and no item, so both calls return nothing and the item keeps both
    // children.
    QVERIFY(!ItemProxy::setShapePicture(&item, &picture, 2, false, 0, 5));
    QVERIFY(!ItemProxy::setShapePicture(nullptr, &picture, 1, false, 0, 5));
    QCOMPARE(item.childItems().size(), 2);

    // The result keeps the item's name and its other child in place. The "Shape1" figure is
    // rebuilt with the picture between rc2 and txt.
    const std::unique_ptr<QItemGroup> result = ItemProxy::setShapePicture(&item, &picture, 1, false, 0, 5);
    QCOMPARE(result->data(ItemNameKey).toString(), QStringLiteral("switch"));
    const QList<QGraphicsItem *> parts = result->childItems();
    QCOMPARE(parts.size(), 2);
    QCOMPARE(parts.at(0), other);
    QCOMPARE(namesOf(parts.at(1)->childItems()), (QStringList{"rc2", "", "txt"}));
    // The item keeps only the figure that was replaced, now empty.
    QCOMPARE(item.childItems(), QList<QGraphicsItem *>{figure});
    QVERIFY(figure->childItems().isEmpty());
}

void TestItemProxy::stateFigures()
{
    QItemGroup item;
    QItemGroup *shape0 = namedChild(&item, QStringLiteral("Shape0"), new QItemGroup);
    namedChild(shape0, QStringLiteral("a"), new QRectItem);
    namedChild(shape0, QStringLiteral("t"), new QSimpleTextItem(QRectF(0, 0, 10, 10), QStringLiteral("off")));
    namedChild(shape0, QStringLiteral("p"), new QPixmapItem(filledPicture(4, 3), QSize(4, 3)));
    namedChild(&item, QStringLiteral("Shape1"), new QItemGroup);

    ItemProxy proxy(&item);
    // shape0Text and shape0Pixmap read the children of "Shape0". Shape1 has neither text nor
    // picture.
    QCOMPARE(proxy.shape0Text(), QStringLiteral("off"));
    QVERIFY(proxy.shape1Text().isEmpty());
    QCOMPARE(proxy.shape0Pixmap()->size(), QSize(4, 3));
    QVERIFY(!proxy.shape1Pixmap()); // the figure has no picture
    QVERIFY(!proxy.pixmap());       // none among the item's own children

    QItemGroup withoutFigures;
    namedChild(&withoutFigures, QStringLiteral("x"), new QRectItem);
    // With children but no figure, a null pixmap object is returned. With no children at all,
    // nothing is returned.
    const std::unique_ptr<QPixmap> empty = ItemProxy(&withoutFigures).shape0Pixmap();
    QVERIFY(empty && empty->isNull());
    QItemGroup childless;
    QVERIFY(!ItemProxy(&childless).shape0Pixmap());

    // setChildVisible hides only the child of that name. setChildrenVisible then hides every
    // child.
    proxy.setChildVisible(QStringLiteral("Shape1"), false);
    QCOMPARE(shape0->isVisible(), true);
    QCOMPARE(item.childItems().at(1)->isVisible(), false);
    proxy.setChildrenVisible(false);
    QCOMPARE(shape0->isVisible(), false);
}

void TestItemProxy::setUnitPattern()
{
    QItemGroup item;
    namedChild(&item, QStringLiteral("other"), new QRectItem);
    QItemGroup *unit = namedChild(&item, QStringLiteral("mUnit"), new QItemGroup);
    auto *rect = namedChild(unit, QString(), new QRectItem);
    auto *twin = namedChild(unit, QString(), new QRectBasicItem);
    auto *line = namedChild(unit, QString(), new QLineItem);
    auto *text = namedChild(unit, QString(), new QSimpleTextItem);
    // The pattern reaches every child of the "mUnit" group, and for the line it is applied as the
    // line type. The sibling outside the group keeps pattern 1.
    ItemProxy(&item).setUnitPattern(4);
    QCOMPARE(rect->pattern(), 4);
    QCOMPARE(twin->pattern(), 4);
    QCOMPARE(line->lineType(), 4);
    QCOMPARE(text->pattern(), 4);
    QCOMPARE(static_cast<QRectItem *>(item.childItems().first())->pattern(), 1);
}

void TestItemProxy::copies()
{
    QRectItem rect(QRectF(5, 6, 20, 10), nullptr);
    rect.setData(ItemNameKey, QStringLiteral("frame"));
    rect.setData(ItemTagKey, 12);
    rect.setData(ItemStringListKey, QStringList{"a"});
    ItemProxy proxy(nullptr);
    // The copy is made from the rectangle, not from the proxy's item. The proxy points at it and
    // holds it until takeCopy hands it over once.
    QVERIFY(proxy.copyFrom(&rect));
    const std::unique_ptr<QGraphicsItem> copy = proxy.takeCopy();
    QVERIFY(copy);
    QCOMPARE(proxy.item(), copy.get());
    QVERIFY(!proxy.takeCopy()); // taken once
    QCOMPARE(copy->type(), int(QRectItem::Type));
    // Copies are not selectable but keep the name, tag and string list data.
    QVERIFY(!(copy->flags() & QGraphicsItem::ItemIsSelectable));
    QCOMPARE(copy->data(ItemNameKey).toString(), QStringLiteral("frame"));
    QCOMPARE(copy->data(ItemTagKey).toInt(), 12);
    QCOMPARE(copy->data(ItemStringListKey).toStringList(), QStringList{"a"});

    QItemGroup group;
    group.addToGroup(new QRectItem);
    QVERIFY(proxy.copyFrom(&group));
    const std::unique_ptr<QGraphicsItem> groupCopy = proxy.takeCopy();
    QVERIFY(groupCopy && groupCopy->type() == GroupType);
    QCOMPARE(groupCopy->childItems().size(), 1);

    QPixmapItem picture(filledPicture(4, 4), QSize(4, 4));
    picture.setData(ItemNameKey, QStringLiteral("picture"));
    // This copy stays held by the proxy and goes with it.
    QVERIFY(proxy.copyFrom(&picture)); // not taken: the proxy holds it
    QCOMPARE(proxy.name(), QStringLiteral("picture"));
    QCOMPARE(proxy.item()->type(), int(PictureShapeType));

    // No copy: an empty group, a stand-alone shape (its copy is null, and
    // copyFrom does not take the kind), Qt's own item, no item at all.
    QItemGroup emptyGroup;
    QRectBasicItem twin;
    QGraphicsRectItem plain;
    for (QGraphicsItem *source : {static_cast<QGraphicsItem *>(&emptyGroup), static_cast<QGraphicsItem *>(&twin),
                                  static_cast<QGraphicsItem *>(&plain), static_cast<QGraphicsItem *>(nullptr)}) {
        // Each failing source also clears the item the proxy pointed at before.
        ItemProxy failing(&rect);
        QVERIFY(!failing.copyFrom(source));
        QVERIFY(!failing.item());
    }
    ItemProxy any(&rect);
    QVERIFY(!any.copyFromAny(&twin));
    QVERIFY(!any.item());
}

// A copy nobody took is held by the proxy that made it and by every proxy
// copied from that one, however the maker goes on; a failed copy drops a
// copy that only its proxy held (the sanitizer build's leak check sees one
// left behind).
void TestItemProxy::copyHeldUntilTaken()
{
    QRectItem rect(QRectF(0, 0, 4, 4), nullptr);
    rect.setData(ItemNameKey, QStringLiteral("frame"));
    ItemProxy kept(nullptr);
    {
        ItemProxy maker(nullptr);
        QVERIFY(maker.copyFrom(&rect));
        // The assignment shares the maker's hold on its copy.
        kept = maker;
        // The maker's new copy does not disturb the one kept now points at.
        QVERIFY(maker.copyFromAny(&rect)); // the maker moves on to another copy
        QVERIFY(maker.item() && maker.item() != kept.item());
    }
    // The copy kept points at outlives the maker.
    QCOMPARE(kept.name(), QStringLiteral("frame"));

    ItemProxy sharer = kept;
    // Taking through any proxy that shares the hold ends it for all of them.
    const std::unique_ptr<QGraphicsItem> taken = sharer.takeCopy();
    QVERIFY(taken);
    QCOMPARE(kept.item(), taken.get());
    QVERIFY(!kept.takeCopy()); // one hold for the proxies that share it
    kept.setName(QStringLiteral("renamed")); // it points at the copy the caller holds now
    QCOMPARE(taken->data(ItemNameKey).toString(), QStringLiteral("renamed"));

    QVERIFY(kept.copyFrom(&rect));
    // The failed copy drops the copy made just before, leaving nothing to point at or take.
    QVERIFY(!kept.copyFrom(nullptr));
    QVERIFY(!kept.item());
    QVERIFY(!kept.takeCopy());
}

void TestItemProxy::freeValueIsOneOfTwoForms()
{
    QRectItem rect;
    ItemProxy proxy(&rect);
    // ProxyDataKey holds either this string list or an int. The int read of a list is QVariant's
    // own conversion.
    proxy.setStringList({"x", "y"});
    QCOMPARE(proxy.stringList(), (QStringList{"x", "y"}));
    QCOMPARE(proxy.intValue(), QVariant(QStringList{"x", "y"}).toInt());
    // Setting the int replaces the list in the same slot.
    proxy.setIntValue(5);
    QCOMPARE(proxy.intValue(), 5);
    QCOMPARE(rect.data(ProxyDataKey).userType(), int(QMetaType::Int));
    QVERIFY(!proxy.stringList().contains(QStringLiteral("x")));
    proxy.setName(QStringLiteral("n"));
    QCOMPARE(proxy.name(), QStringLiteral("n"));
}

void TestItemProxy::parentGeometry()
{
    QGraphicsRectItem parent(0, 0, 20, 20);
    parent.setPen(Qt::NoPen);
    parent.setPos(30.7, 40.2);
    auto *child = new QRectItem(QRectF(0, 0, 5, 5), &parent);
    ItemProxy proxy(child);
    // Left and top come from the parent's position cut to int: 30.7 gives 30 and 40.2 gives 40.
    // Setting them moves the parent.
    QCOMPARE(proxy.left(), 30);
    QCOMPARE(proxy.top(), 40);
    proxy.setLeft(3);
    proxy.setTop(4);
    QCOMPARE(parent.pos(), QPointF(3, 4));

    QRectItem alone;
    alone.setPos(9, 9);
    ItemProxy orphan(&alone);
    // Without a parent, both read 0 and setting them leaves the item where it is.
    QCOMPARE(orphan.left(), 0);
    QCOMPARE(orphan.top(), 0);
    orphan.setLeft(1);
    QCOMPARE(alone.pos(), QPointF(9, 9));

    // A place beyond any int is the nearer end of the range.
    parent.setPos(1e12, -1e12);
    QCOMPARE(proxy.left(), INT_MAX);
    QCOMPARE(proxy.top(), INT_MIN);
}

void TestItemProxy::nullProxyDoesNothing()
{
    // Every setter does nothing and every getter returns empty, zero or no pixmap. The static
    // helpers also accept nulls.
    ItemProxy proxy(nullptr);
    proxy.setName(QStringLiteral("n"));
    proxy.setIntValue(1);
    proxy.setLeft(1);
    proxy.setChildrenVisible(false);
    proxy.setChildVisible(QStringLiteral("n"), false);
    proxy.setUnitPattern(1);
    proxy.setProperty(QStringLiteral("a.Text"), QStringLiteral("x"));
    QVERIFY(proxy.name().isEmpty());
    QCOMPARE(proxy.intValue(), 0);
    QVERIFY(proxy.stringList().isEmpty());
    QCOMPARE(proxy.left(), 0);
    QVERIFY(proxy.text().isEmpty());
    QVERIFY(!proxy.pixmap());
    QVERIFY(!proxy.shape0Pixmap());
    QVERIFY(proxy.shape1Text().isEmpty());
    QVERIFY(!ItemProxy::rebuildWithPicture(nullptr, nullptr, false, 0, 0));
    ItemProxy::setTextProperty(nullptr, QStringLiteral("Text"), QStringLiteral("x"));
}

QTEST_MAIN(TestItemProxy)
#include "tst_itemproxy.moc"
