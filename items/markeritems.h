#ifndef MARKERITEMS_H
#define MARKERITEMS_H

#include "items/itemkeys.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>

class QAbstractGraphicsShapeItem;
class ZelDrawItemBase;

// Marker items the editor puts into a screen beside the real items. They are
// never written to a screen or group record. Each is made at position (0, 0),
// so the geometry given to it is in scene coordinates; only the lock mark is
// placed by its position.

// Tells the marker's owner, when it has one, that the marker is going.
void releaseMarker(ZelDrawItemBase *owner, QGraphicsItem *marker);

// A marker an item put into its screen for itself: the item deletes it when it
// leaves the screen or is deleted. When the screen deletes the marker first (a
// scene deletes its items in any order), the marker tells its owner, so
// neither frees the other twice. A marker without owner belongs to its scene.
template <class QtItem>
class OwnedMarker : public QtItem
{
public:
    using QtItem::QtItem;
    ~OwnedMarker() override { releaseMarker(mOwner, this); }

    void setOwner(ZelDrawItemBase *owner) { mOwner = owner; }

private:
    ZelDrawItemBase *mOwner = nullptr;
};

// Square selection handle: covers point.x - 3 .. point.x + 2 (likewise in y).
class ZelDrawTackerRect : public OwnedMarker<QGraphicsRectItem>
{
public:
    enum { Type = HandleType };
    ZelDrawTackerRect(QPointF point, QGraphicsItem *parent);
    int type() const override { return Type; }
};

// Round handle at a control point of a curve.
class ZelDrawLineTackerRect : public OwnedMarker<QGraphicsEllipseItem>
{
public:
    enum { Type = LineTrackerType };
    ZelDrawLineTackerRect(QPointF point, QGraphicsItem *parent);
    int type() const override { return Type; }
};

// Dotted guide line.
class ZelDrawLineEx : public OwnedMarker<QGraphicsLineItem>
{
public:
    enum { Type = GuideLineType };
    ZelDrawLineEx(QLineF line, QGraphicsItem *parent);
    int type() const override { return Type; }
};

// Lock picture shown at a locked item.
class ZelDrawLockRect : public OwnedMarker<QGraphicsPixmapItem>
{
public:
    enum { Type = LockMarkType };
    ZelDrawLockRect(QPointF pos, const QString &picturePath, QGraphicsItem *parent);
    int type() const override { return Type; }
};

// A new handle at the shape's scene position with the shape's brush; the
// caller owns it.
ZelDrawTackerRect *copyTracker(QAbstractGraphicsShapeItem *shape);

#endif // MARKERITEMS_H
