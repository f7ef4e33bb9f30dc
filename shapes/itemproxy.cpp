/*
 * Wraps one graphics item, which may be null, and reads or changes it through the names stored
 * under ItemNameKey on its children. Name lookups, text and pixmap reads and the per-kind property
 * tables all work on the item's child list, and setProperty routes a dotted path to a table
 * through kindSetter. copyFromKinds swaps the wrapped item for an owned copy that takeCopy hands
 * out. buildComposite, rebuildWithPicture and setShapePicture change no item in place: they return
 * new groups holding the parts and leave replacing the old item to the caller.
 */
#include "itemproxy.h"

#include "items/childitemregistry.h"
#include "items/itemkeys.h"
#include "items/qitemgroup.h"
#include "project/colortext.h"
#include "project/intconversion.h"
#include "shapes/qarcbasicitem.h"
#include "shapes/qelipsebasicitem.h"
#include "shapes/qfoldlinebasicitem.h"
#include "shapes/qlinebasicitem.h"
#include "shapes/qpixmapitem.h"
#include "shapes/qpolygonbasicitem.h"
#include "shapes/qrectbasicitem.h"
#include "shapes/qroundedrectbasic.h"
#include "shapes/qsimpletextitem.h"

#include <algorithm>

namespace {

// Shapes, pictures, groups and controls; then the stand-alone shapes.
constexpr int FirstShapeType = QRectItem::Type;
constexpr int LastShapeType = QArcItem::Type;
// copyFromKinds accepts a source only by comparing its type id against these bounds, so each
// copyable kind needs its id inside one of the two ranges.
constexpr int FirstStandAloneType = QRectBasicItem::Type;
constexpr int LastStandAloneType = QArcBasicItem::Type;

// Reads the name stored under ItemNameKey; an item without one gives an empty string.
QString nameOf(const QGraphicsItem *item)
{
    return item->data(ItemNameKey).toString();
}

// Searches only direct children in childItems order and returns the first match, so of two
// children with the same name the later one is never found here; null when none matches.
QGraphicsItem *firstChildNamed(const QGraphicsItem *parent, const QString &name)
{
    const QList<QGraphicsItem *> children = parent->childItems();
    for (QGraphicsItem *child : children) {
        if (nameOf(child) == name)
            return child;
    }
    return nullptr;
}

// Matches on type() alone, so a subclass that reports its own type id is not found under its
// base's id.
QGraphicsItem *firstChildOfType(const QGraphicsItem *parent, int type)
{
    const QList<QGraphicsItem *> children = parent->childItems();
    for (QGraphicsItem *child : children) {
        if (child->type() == type)
            return child;
    }
    return nullptr;
}

// A new group holding the items (which keep their scene places), with the
// name, tag and visibility of the item it replaces.
std::unique_ptr<QItemGroup> groupInPlaceOf(const QGraphicsItem *original, const QList<QGraphicsItem *> &items)
{
    auto group = std::make_unique<QItemGroup>();
    for (QGraphicsItem *item : items)
        group->addToGroup(item);
    // Only the name and tag carry over, not the string list stored under ItemStringListKey.
    group->setData(ItemNameKey, original->data(ItemNameKey));
    group->setData(ItemTagKey, original->data(ItemTagKey));
    group->setVisible(original->isVisible());
    return group;
}

// Property tables: a name, the other spelling accepted, and the setter.
template <class Shape>
struct PropertyRow {
    const char *name;
    const char *alternative;
    void (*apply)(Shape *shape, const QVariant &value);
};

template <class Shape, size_t Count>
void applyProperty(QGraphicsItem *item, const PropertyRow<Shape> (&rows)[Count], const QString &property,
                   const QVariant &value)
{
    // An item of another class makes the call a silent no-op, as does a property name found in no
    // row.
    auto *shape = dynamic_cast<Shape *>(item);
    if (!shape)
        return;
    for (const PropertyRow<Shape> &row : rows) {
        // Names compare exactly, case included: for the ellipse "LineType" and "lineTtype" both
        // work, but "linetype" matches nothing.
        if (property == QLatin1String(row.name) || property == QLatin1String(row.alternative)) {
            row.apply(shape, value);
            return;
        }
    }
}

QColor colourOf(const QVariant &value)
{
    return colorFromText(value.toString());
}

// Setters shared by the tables (s the shape, v the value).
template <class Shape> void setBackColour(Shape *s, const QVariant &v) { s->setBackColor(colourOf(v)); }
template <class Shape> void setFrontColour(Shape *s, const QVariant &v) { s->setFrontColor(colourOf(v)); }
template <class Shape> void setLineColour(Shape *s, const QVariant &v) { s->setLineColor(colourOf(v)); }
// Values pass through toInt before becoming doubles, so the geometry setters only ever receive
// whole numbers.
template <class Shape> void setHeight(Shape *s, const QVariant &v) { s->setHeight(double(v.toInt())); }
template <class Shape> void setWidth(Shape *s, const QVariant &v) { s->setWidth(double(v.toInt())); }
template <class Shape> void setLeft(Shape *s, const QVariant &v) { s->setLeft(double(v.toInt())); }
template <class Shape> void setTop(Shape *s, const QVariant &v) { s->setTop(double(v.toInt())); }
template <class Shape> void setPattern(Shape *s, const QVariant &v) { s->setPattern(v.toInt()); }
template <class Shape> void setLineType(Shape *s, const QVariant &v) { s->setLineType(v.toInt()); }
template <class Shape> void setAlpha(Shape *s, const QVariant &v) { s->setAlpha(v.toInt()); }
template <class Shape> void setVisible(Shape *s, const QVariant &v) { s->setVisible(v.toBool()); }

// Text boxes take font and layout settings plus Pattern, Alpha and Visible, but no geometry and no
// colour other than the font colour.
const PropertyRow<QSimpleTextItem> TextRows[] = {
    {"Text", "text", [](QSimpleTextItem *s, const QVariant &v) { s->setText(v.toString()); }},
    {"FontSize", "fontsize", [](QSimpleTextItem *s, const QVariant &v) { s->setFontSize(v.toInt()); }},
    {"Font", "font", [](QSimpleTextItem *s, const QVariant &v) { s->setFontFamily(v.toString()); }},
    {"FontColor", "fontcolor", [](QSimpleTextItem *s, const QVariant &v) { s->setFontColor(colourOf(v)); }},
    {"FontBold", "fontbold", [](QSimpleTextItem *s, const QVariant &v) { s->setFontBold(v.toBool()); }},
    {"FontItalic", "fontitalic", [](QSimpleTextItem *s, const QVariant &v) { s->setFontItalic(v.toBool()); }},
    {"WordInterval", "wordinterval", [](QSimpleTextItem *s, const QVariant &v) { s->setWordInterval(v.toInt()); }},
    {"UnderLine", "underline", [](QSimpleTextItem *s, const QVariant &v) { s->setUnderLine(v.toBool()); }},
    {"Alignment", "alignment", [](QSimpleTextItem *s, const QVariant &v) { s->setAlignment(v.toInt()); }},
    {"Pattern", "pattern", setPattern<QSimpleTextItem>},
    {"LineInterval", "lineinterval", [](QSimpleTextItem *s, const QVariant &v) { s->setLineInterval(v.toInt()); }},
    {"Alpha", "alpha", setAlpha<QSimpleTextItem>},
    {"BFitSize", "bFitSize", [](QSimpleTextItem *s, const QVariant &v) { s->setBFitSize(v.toBool()); }},
    {"Visible", "visible", setVisible<QSimpleTextItem>},
};

// Lines take only colour, visibility and line type.
const PropertyRow<QLineItem> LineRows[] = {
    {"LineColor", "linecolor", setLineColour<QLineItem>},
    {"Visible", "visible", setVisible<QLineItem>},
    {"LineType", "linetype", setLineType<QLineItem>},
};

const PropertyRow<QRectItem> RectRows[] = {
    {"BackColor", "backcolor", setBackColour<QRectItem>},
    {"FrontColor", "frontcolor", setFrontColour<QRectItem>},
    {"LineColor", "linecolor", setLineColour<QRectItem>},
    {"Height", "height", setHeight<QRectItem>},
    {"Width", "width", setWidth<QRectItem>},
    {"Left", "left", setLeft<QRectItem>},
    {"Top", "top", setTop<QRectItem>},
    {"Pattern", "pattern", setPattern<QRectItem>},
    {"LineType", "linetype", setLineType<QRectItem>},
    {"Alpha", "alpha", setAlpha<QRectItem>},
};

// The ellipse has no "Alpha", and its line type's other spelling is
// "lineTtype" (stored scripts use it).
const PropertyRow<QElipseItem> EllipseRows[] = {
    {"BackColor", "backcolor", setBackColour<QElipseItem>},
    {"FrontColor", "frontcolor", setFrontColour<QElipseItem>},
    {"LineColor", "linecolor", setLineColour<QElipseItem>},
    {"Height", "height", setHeight<QElipseItem>},
    {"Width", "width", setWidth<QElipseItem>},
    {"Left", "left", setLeft<QElipseItem>},
    {"Top", "top", setTop<QElipseItem>},
    {"Pattern", "pattern", setPattern<QElipseItem>},
    {"SpanAngle", "spanangle", [](QElipseItem *s, const QVariant &v) { s->setSpanAngle(v.toInt()); }},
    {"StartAngle", "startangle", [](QElipseItem *s, const QVariant &v) { s->setStartAngle(v.toInt()); }},
    {"LineType", "lineTtype", setLineType<QElipseItem>},
};

// Unlike the rectangle table there is no Left or Top here, so a rounded rectangle cannot be moved
// by name.
const PropertyRow<QRoundedRect> RoundedRectRows[] = {
    {"BackColor", "backcolor", setBackColour<QRoundedRect>},
    {"FrontColor", "frontcolor", setFrontColour<QRoundedRect>},
    {"LineColor", "linecolor", setLineColour<QRoundedRect>},
    {"Height", "height", setHeight<QRoundedRect>},
    {"Width", "width", setWidth<QRoundedRect>},
    {"Pattern", "pattern", setPattern<QRoundedRect>},
    {"LineType", "linetype", setLineType<QRoundedRect>},
    {"Alpha", "alpha", setAlpha<QRoundedRect>},
};

// Polygons accept only a back colour by name.
const PropertyRow<QPolygonItem> PolygonRows[] = {
    {"BackColor", "backcolor", setBackColour<QPolygonItem>},
};

using KindSetter = void (*)(QGraphicsItem *, const QString &, const QVariant &);

// The setter of a child kind that takes properties by name; rounded
// rectangles only where the path names them directly.
KindSetter kindSetter(int type, bool withRoundedRect)
{
    // A null answer means the child takes no properties by name; in a two-part path setProperty
    // then keeps looking among the other children.
    switch (type) {
    case QRectItem::Type: return ItemProxy::setRectProperty;
    case QElipseItem::Type: return ItemProxy::setEllipseProperty;
    case QSimpleTextItem::Type: return ItemProxy::setTextProperty;
    case QLineItem::Type: return ItemProxy::setLineProperty;
    case QPolygonItem::Type: return ItemProxy::setPolygonProperty;
    case QRoundedRect::Type: return withRoundedRect ? ItemProxy::setRoundedRectProperty : nullptr;
    default: return nullptr;
    }
}

// Both helpers do nothing when the item is not of the named class, so the cast decides which items
// setUnitPattern really changes.
template <class Shape>
void setPatternOf(QGraphicsItem *item, int value)
{
    if (auto *shape = dynamic_cast<Shape *>(item))
        shape->setPattern(value);
}

template <class Shape>
void setLineTypeOf(QGraphicsItem *item, int value)
{
    if (auto *shape = dynamic_cast<Shape *>(item))
        shape->setLineType(value);
}

} // namespace

// The item may be null; each member that reads mItem then does nothing or answers an empty value.
ItemProxy::ItemProxy(QGraphicsItem *item)
    : mItem(item)
{
}

QString ItemProxy::name() const
{
    return mItem ? nameOf(mItem) : QString();
}

void ItemProxy::setName(const QString &name)
{
    if (mItem)
        mItem->setData(ItemNameKey, name);
}

QStringList ItemProxy::stringList() const
{
    return mItem ? mItem->data(ProxyDataKey).toStringList() : QStringList();
}

void ItemProxy::setStringList(const QStringList &list)
{
    if (mItem)
        mItem->setData(ProxyDataKey, list);
}

// stringList and intValue share the ProxyDataKey slot, so setting one replaces the other.
int ItemProxy::intValue() const
{
    return mItem ? mItem->data(ProxyDataKey).toInt() : 0;
}

void ItemProxy::setIntValue(int value)
{
    if (mItem)
        mItem->setData(ProxyDataKey, value);
}

// The position is that of the parent item, read from its scene bounding rectangle and cut to an
// int by truncatedInt; 0 without a parent.
int ItemProxy::left() const
{
    const QGraphicsItem *parent = mItem ? mItem->parentItem() : nullptr;
    return parent ? truncatedInt(parent->sceneBoundingRect().x()) : 0;
}

int ItemProxy::top() const
{
    const QGraphicsItem *parent = mItem ? mItem->parentItem() : nullptr;
    return parent ? truncatedInt(parent->sceneBoundingRect().y()) : 0;
}

// Moves the parent, not the wrapped item, and does nothing when there is no parent.
void ItemProxy::setLeft(int x)
{
    if (QGraphicsItem *parent = mItem ? mItem->parentItem() : nullptr)
        parent->setX(x);
}

void ItemProxy::setTop(int y)
{
    if (QGraphicsItem *parent = mItem ? mItem->parentItem() : nullptr)
        parent->setY(y);
}

void ItemProxy::setChildrenVisible(bool visible)
{
    if (!mItem)
        return;
    const QList<QGraphicsItem *> children = mItem->childItems();
    for (QGraphicsItem *child : children)
        child->setVisible(visible);
}

// Unlike firstChild, this changes every direct child carrying the name, not just the first.
void ItemProxy::setChildVisible(const QString &name, bool visible)
{
    if (!mItem)
        return;
    const QList<QGraphicsItem *> children = mItem->childItems();
    for (QGraphicsItem *child : children) {
        if (nameOf(child) == name)
            child->setVisible(visible);
    }
}

QGraphicsItem *ItemProxy::firstChild(const QString &name) const
{
    return mItem ? firstChildNamed(mItem, name) : nullptr;
}

QString ItemProxy::text() const
{
    // The text comes from the first direct child of the text-box type, whatever its name.
    auto *textBox = mItem ? dynamic_cast<QSimpleTextItem *>(firstChildOfType(mItem, QSimpleTextItem::Type)) : nullptr;
    return textBox ? textBox->text() : QString();
}

std::unique_ptr<QPixmap> ItemProxy::pixmap() const
{
    // The registry's function for the picture kind yields the picture; the result is null when
    // there is no picture child or the kind or that function is not registered, and otherwise a
    // new pixmap owned by the caller.
    QGraphicsItem *picture = mItem ? firstChildOfType(mItem, PictureShapeType) : nullptr;
    const ChildItemRegistry::ShapeKind *kind = ChildItemRegistry::instance().shapeKind(PictureShapeType);
    if (!picture || !kind || !kind->originalPicture)
        return nullptr;
    return std::make_unique<QPixmap>(kind->originalPicture(picture));
}

QString ItemProxy::stateText(const QString &figure) const
{
    // Finds the state figure by name and reads the first text box among its children, one level
    // below the wrapped item.
    QGraphicsItem *child = firstChild(figure);
    return child ? ItemProxy(child).text() : QString();
}

QString ItemProxy::shape0Text() const
{
    return stateText(QStringLiteral("Shape0"));
}

QString ItemProxy::shape1Text() const
{
    return stateText(QStringLiteral("Shape1"));
}

std::unique_ptr<QPixmap> ItemProxy::statePixmap(const QString &figure) const
{
    // Three outcomes: null when there are no children at all, an empty pixmap when children exist
    // but none has the figure's name, and otherwise whatever the figure's own pixmap() answers,
    // which can again be null.
    if (!mItem || mItem->childItems().isEmpty())
        return nullptr;
    QGraphicsItem *child = firstChild(figure);
    return child ? ItemProxy(child).pixmap() : std::make_unique<QPixmap>();
}

std::unique_ptr<QPixmap> ItemProxy::shape0Pixmap() const
{
    return statePixmap(QStringLiteral("Shape0"));
}

std::unique_ptr<QPixmap> ItemProxy::shape1Pixmap() const
{
    return statePixmap(QStringLiteral("Shape1"));
}

void ItemProxy::setUnitPattern(int value)
{
    // Only the direct children of the child named "mUnit" change: fill kinds take value as their
    // pattern, the two line kinds take the same number as their line type. Each basic type is cast
    // to the class listed with it, so it changes only if it derives from that class.
    QGraphicsItem *unit = firstChild(QStringLiteral("mUnit"));
    if (!unit)
        return;
    const QList<QGraphicsItem *> parts = unit->childItems();
    for (QGraphicsItem *part : parts) {
        switch (part->type()) {
        case QRectItem::Type: case QRectBasicItem::Type: setPatternOf<QRectItem>(part, value); break;
        case QElipseItem::Type: case QElipseBasicItem::Type: setPatternOf<QElipseItem>(part, value); break;
        case QPolygonItem::Type: case QPolygonBasicItem::Type: setPatternOf<QPolygonItem>(part, value); break;
        case QSimpleTextItem::Type: setPatternOf<QSimpleTextItem>(part, value); break;
        case QRoundedRect::Type: case QRoundedRectBasic::Type: setPatternOf<QRoundedRect>(part, value); break;
        case QLineItem::Type: case QLineBasicItem::Type: setLineTypeOf<QLineItem>(part, value); break;
        case QFoldLineItem::Type: case QFoldLineBasicItem::Type: setLineTypeOf<QFoldLineItem>(part, value); break;
        default: break;
        }
    }
}

bool ItemProxy::copyFrom(QGraphicsItem *source)
{
    return copyFromKinds(source, false);
}

bool ItemProxy::copyFromAny(QGraphicsItem *source)
{
    return copyFromKinds(source, true);
}

std::unique_ptr<QGraphicsItem> ItemProxy::takeCopy()
{
    // Moves the copy out of its slot, so a second call answers null; mItem keeps pointing at the
    // object, which the caller now owns.
    return mHeldCopy ? std::move(*mHeldCopy) : nullptr;
}

bool ItemProxy::copyFromKinds(QGraphicsItem *source, bool withStandAloneShapes)
{
    // Both are cleared before any check, so a failed copy leaves the proxy wrapping nothing rather
    // than the previous item.
    mItem = nullptr;
    mHeldCopy.reset();
    if (!source)
        return false;
    const int type = source->type();
    const bool shapeOrGroup = type >= FirstShapeType && type <= LastShapeType;
    // Stand-alone shapes count only for copyFromAny.
    const bool standAlone = withStandAloneShapes && type >= FirstStandAloneType && type <= LastStandAloneType;
    if (!shapeOrGroup && !standAlone)
        return false;

    std::unique_ptr<QGraphicsItem> copy;
    // Groups copy themselves through clone and every other kind goes through the registry; a null
    // answer from either makes the copy fail.
    if (type == GroupType) {
        if (auto *group = dynamic_cast<QItemGroup *>(source))
            copy.reset(group->clone());
    } else {
        copy.reset(ChildItemRegistry::instance().copyShape(source));
    }
    if (!copy)
        return false;
    // The copy is never selectable and takes over the source's string list, tag and name data.
    copy->setFlag(QGraphicsItem::ItemIsSelectable, false);
    for (int key : {ItemStringListKey, ItemTagKey, ItemNameKey})
        copy->setData(key, source->data(key));
    mItem = copy.get();
    // mHeldCopy owns the copy until takeCopy; mItem only points at it.
    mHeldCopy = std::make_shared<std::unique_ptr<QGraphicsItem>>(std::move(copy));
    return true;
}

std::unique_ptr<QItemGroup> ItemProxy::buildComposite(int mode, const QPixmap *picture, const QString &text,
                                                      const QString &name)
{
    auto group = std::make_unique<QItemGroup>();
    // Mode 1 gives an empty group. Any other mode adds an outer rectangle rc1, an inner one rc2,
    // an optional picture and the caption txt, in that order; rebuildWithPicture relies on the
    // caption coming last.
    if (mode == 1)
        return group;
    const QColor green(0, 255, 0);

    auto *outer = new QRectItem(QRectF(0, 0, 80, 82), nullptr);
    outer->setBackColor(green);
    outer->setName(QStringLiteral("rc1"));
    outer->setFlag(QGraphicsItem::ItemIsSelectable, false);
    group->addToGroup(outer);

    auto *inner = new QRectItem(QRectF(0, 0, 78, 80), nullptr);
    inner->setBackColor(green);
    inner->setName(QStringLiteral("rc2"));
    group->addToGroup(inner);
    const QRectF innerBounds = inner->boundingRect();

    if (picture) {
        // The picture is sized from the inner rectangle's bounding size through cutShownSize and
        // placed at the inner rectangle's position.
        auto *image = new QPixmapItem(*picture, QPixmapItem::cutShownSize(innerBounds.size()));
        image->setPos(inner->pos());
        image->setName(QStringLiteral("image"));
        image->setSelected(false);
        image->setFlag(QGraphicsItem::ItemIsSelectable, false);
        group->addToGroup(image);
    }

    auto *caption = new QSimpleTextItem(innerBounds, text);
    caption->setName(QStringLiteral("txt"));
    const QRectF captionBounds = caption->boundingRect();
    // Centres the caption on the inner rectangle: with bounds 78 wide and a caption 30 wide, x =
    // (78 - 30) * 0.5 + inner x = 24 + inner x.
    caption->setX((innerBounds.width() - captionBounds.width()) * 0.5 + inner->x());
    caption->setY((innerBounds.height() - captionBounds.height()) * 0.5 + inner->y());
    group->addToGroup(caption);

    for (QGraphicsItem *part : QList<QGraphicsItem *>{outer, inner, caption})
        part->setSelected(false);
    // The name goes on the group itself, so name lookups such as firstChild find the whole
    // composite.
    group->setData(ItemNameKey, name);
    return group;
}

QRectF ItemProxy::placePicture(bool fill, int margin, int position, const QRectF &area)
{
    // A fill request or a position outside 1-9 gives the whole area; positions 1-9 pick a
    // half-size rectangle on a 3 by 3 grid numbered row by row from the top-left.
    if (fill || position < 1 || position > 9)
        return area;
    // Both offsets are measured in the free width, also the vertical one.
    const int width = truncatedInt(area.width());
    // free is the width left beside a half-width picture, rounded up for odd widths: 79 gives 79 -
    // 39 = 40.
    const int free = width - width / 2;
    const int offsets[3] = {margin, free / 2, free - margin}; // near, middle, far
    const int column = (position - 1) % 3;
    const int row = (position - 1) / 3;
    // Example: width 78, margin 4, position 6 give free 39 and offsets 4, 19, 35; column 2 and row
    // 1 put the picture at x + 35, y + 19, 39 wide. Each offset is capped at free, so a large
    // margin still keeps the edge at most free in.
    return QRectF(area.x() + qMin(offsets[column], free), area.y() + qMin(offsets[row], free),
                  area.width() * 0.5, area.height() * 0.5);
}

std::unique_ptr<QItemGroup> ItemProxy::rebuildWithPicture(QGraphicsItem *composite, const QPixmap *picture,
                                                          bool fill, int margin, int position)
{
    if (!composite)
        return nullptr;
    QList<QGraphicsItem *> parts = composite->childItems();
    QRectF area;
    // The inner rectangle rc2 gives the area in scene coordinates; the last part with that name
    // wins, and without one the area stays an empty rectangle at the origin.
    for (QGraphicsItem *part : qAsConst(parts)) {
        if (nameOf(part) == QLatin1String("rc2"))
            area = part->sceneBoundingRect();
    }

    if (!picture) {
        // With no picture every picture part is dropped from the list.
        parts.erase(std::remove_if(parts.begin(), parts.end(),
                                   [](QGraphicsItem *part) { return part->type() == PictureShapeType; }),
                    parts.end());
    } else {
        const QRectF place = placePicture(fill, margin, position, area);
        auto *image = new QPixmapItem(*picture, QPixmapItem::cutShownSize(place.size()));
        image->setPos(place.topLeft());
        // Only the first old picture is swapped for the new one; any later ones stay.
        const int oldPicture = int(std::find_if(parts.begin(), parts.end(),
                                                [](QGraphicsItem *part) { return part->type() == PictureShapeType; })
                                   - parts.begin());
        if (oldPicture < parts.size())
            parts[oldPicture] = image;
        else
            parts.insert(parts.size() <= 1 ? 0 : parts.size() - 1, image); // before the caption
    }
    return groupInPlaceOf(composite, parts);
}

std::unique_ptr<QItemGroup> ItemProxy::setShapePicture(QGraphicsItem *item, const QPixmap *picture, int state,
                                                       bool fill, int margin, int position)
{
    // Only states 0 and 1 exist, mapping to the children named Shape0 and Shape1.
    if (!item || item->childItems().isEmpty() || (state != 0 && state != 1))
        return nullptr;
    QList<QGraphicsItem *> parts = item->childItems();
    const QString figure = state == 0 ? QStringLiteral("Shape0") : QStringLiteral("Shape1");
    for (QGraphicsItem *&part : parts) {
        if (nameOf(part) == figure) {
            // Only the first child with the figure's name is rebuilt; the new group is released
            // into the part list, so the group built below takes it over.
            part = rebuildWithPicture(part, picture, fill, margin, position).release();
            break;
        }
    }
    return groupInPlaceOf(item, parts);
}

void ItemProxy::setProperty(const QString &path, const QVariant &value)
{
    if (!mItem)
        return;
    // Empty segments are skipped, so "Shape0..Text" splits into two parts; paths of any length
    // other than 2 or 3 are ignored.
    const QStringList parts = path.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    const QList<QGraphicsItem *> children = mItem->childItems();
    // Two parts name a direct child and its property; the first child with that name whose kind
    // takes properties gets it, and the search stops.
    if (parts.size() == 2) {
        for (QGraphicsItem *child : children) {
            if (nameOf(child) != parts.at(0))
                continue;
            if (KindSetter set = kindSetter(child->type(), true)) {
                set(child, parts.at(1), value);
                return;
            }
        }
    } else if (parts.size() == 3) {
        for (QGraphicsItem *child : children) {
            if (nameOf(child) != parts.at(0))
                continue;
            QGraphicsItem *part = firstChildNamed(child, parts.at(1));
            if (KindSetter set = part ? kindSetter(part->type(), false) : nullptr)
                set(part, parts.at(2), value);
        }
    }
}

// These static setters need no proxy; kindSetter hands them to setProperty by child kind.
void ItemProxy::setTextProperty(QGraphicsItem *item, const QString &property, const QVariant &value)
{
    applyProperty(item, TextRows, property, value);
}

void ItemProxy::setLineProperty(QGraphicsItem *item, const QString &property, const QVariant &value)
{
    applyProperty(item, LineRows, property, value);
}

void ItemProxy::setRectProperty(QGraphicsItem *item, const QString &property, const QVariant &value)
{
    applyProperty(item, RectRows, property, value);
}

void ItemProxy::setEllipseProperty(QGraphicsItem *item, const QString &property, const QVariant &value)
{
    applyProperty(item, EllipseRows, property, value);
}

void ItemProxy::setRoundedRectProperty(QGraphicsItem *item, const QString &property, const QVariant &value)
{
    applyProperty(item, RoundedRectRows, property, value);
}

void ItemProxy::setPolygonProperty(QGraphicsItem *item, const QString &property, const QVariant &value)
{
    applyProperty(item, PolygonRows, property, value);
}
