/*
 * Builds the marker items: each constructor takes its geometry in scene coordinates and sets the
 * marker's look. Handles and the lock mark are neither selectable nor movable and sit above
 * ordinary items, with the lock mark (z 10000) above the handles (z 9999).
 */
#include "markeritems.h"

#include "items/zeldrawitembase.h"

#include <QBrush>
#include <QPen>
#include <QPixmap>

ZelDrawTackerRect::ZelDrawTackerRect(QPointF point, QGraphicsItem *parent)
    : OwnedMarker<QGraphicsRectItem>(point.x() - 3.0, point.y() - 3.0, 5.0, 5.0, parent)
{
    setBrush(QBrush(Qt::white, Qt::SolidPattern));
    setFlag(QGraphicsItem::ItemIsSelectable, false);
    setFlag(QGraphicsItem::ItemIsMovable, false);
    setZValue(9999);
}

ZelDrawLineTackerRect::ZelDrawLineTackerRect(QPointF point, QGraphicsItem *parent)
    : OwnedMarker<QGraphicsEllipseItem>(point.x() - 3.0, point.y() - 3.0, 5.0, 5.0, parent)
{
    setBrush(QBrush(Qt::darkGreen, Qt::SolidPattern));
}

ZelDrawLineEx::ZelDrawLineEx(QLineF line, QGraphicsItem *parent)
    : OwnedMarker<QGraphicsLineItem>(line, parent)
{
    setPen(QPen(Qt::DotLine));
}

ZelDrawLockRect::ZelDrawLockRect(QPointF pos, const QString &picturePath, QGraphicsItem *parent)
    : OwnedMarker<QGraphicsPixmapItem>(QPixmap(picturePath), parent)
{
    setPos(pos);
    setFlag(QGraphicsItem::ItemIsSelectable, false);
    setFlag(QGraphicsItem::ItemIsMovable, false);
    setZValue(10000);
}

// Every OwnedMarker destructor calls this. A marker without an owner belongs to its scene and
// tells nobody.
void releaseMarker(ZelDrawItemBase *owner, QGraphicsItem *marker)
{
    if (owner)
        owner->forgetMarker(marker);
}

ZelDrawTackerRect *copyTracker(QAbstractGraphicsShapeItem *shape)
{
    // Made without a parent and without an owner, so no item deletes it when it leaves its screen.
    auto *tracker = new ZelDrawTackerRect(shape->scenePos(), nullptr);
    tracker->setBrush(shape->brush());
    tracker->setFlag(QGraphicsItem::ItemIsSelectable, false);
    tracker->setFlag(QGraphicsItem::ItemIsMovable, false);
    return tracker;
}
