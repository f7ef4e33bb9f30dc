/*
 * Maps between the codes shapes store and Qt pen settings, and reads and writes each shape's name,
 * tag and string list in the item's data slots, so every shape uses one encoding.
 */
#include "shapeconventions.h"

#include "items/itemkeys.h"

#include <QVariant>

namespace ShapeConventions {

int storedPenWidth(int width)
{
    // Only width 1 changes, becoming 0, a cosmetic pen; 0 and 2 pass through, so a stored 0 reads
    // back as 1.
    return width == 1 ? 0 : width;
}

int shownPenWidth(const QPen &pen)
{
    return pen.width() == 0 ? 1 : pen.width();
}

void applyLineType(QPen &pen, int code)
{
    // The range is Qt::NoPen (0) to Qt::CustomDashLine (6); e.g. code 3 gives DotLine, and code 9
    // leaves the style untouched.
    if (code >= Qt::NoPen && code <= Qt::CustomDashLine)
        pen.setStyle(Qt::PenStyle(code));
}

Qt::PenJoinStyle joinStyleFromCode(int code)
{
    switch (code) {
    case 1:
        return Qt::BevelJoin;
    case 2:
        return Qt::RoundJoin;
    default:
        return Qt::MiterJoin;
    }
}

int joinStyleCode(Qt::PenJoinStyle style)
{
    switch (style) {
    case Qt::BevelJoin:
        return 1;
    case Qt::RoundJoin:
        return 2;
    default:
        return 0;
    }
}

Qt::PenCapStyle capStyleFromCode(int code)
{
    switch (code) {
    case 1:
        return Qt::RoundCap;
    case 2:
        return Qt::SquareCap;
    default:
        return Qt::FlatCap;
    }
}

int capStyleCode(Qt::PenCapStyle style)
{
    switch (style) {
    case Qt::RoundCap:
        return 1;
    case Qt::SquareCap:
        return 2;
    default:
        return 0;
    }
}

QTransform rotationAbout(const QRectF &rect, double angle)
{
    const QPointF centre = rect.center();
    // Translating to the centre, rotating, then translating back turns points about the centre;
    // for rect (0,0,100,50) the point (50,25) stays fixed at any angle.
    return QTransform().translate(centre.x(), centre.y()).rotate(angle, Qt::ZAxis).translate(-centre.x(), -centre.y());
}

QString name(const QGraphicsItem *item)
{
    return item->data(ItemNameKey).toString();
}

void setName(QGraphicsItem *item, const QString &name)
{
    item->setData(ItemNameKey, name);
}

int tag(const QGraphicsItem *item)
{
    return item->data(ItemTagKey).toInt();
}

void setTag(QGraphicsItem *item, int tag)
{
    item->setData(ItemTagKey, tag);
}

QStringList stringList(const QGraphicsItem *item)
{
    return item->data(ItemStringListKey).toStringList();
}

void setStringList(QGraphicsItem *item, const QStringList &list)
{
    item->setData(ItemStringListKey, list);
}

} // namespace ShapeConventions
