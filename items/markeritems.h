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

// Square selection handle: covers point.x - 3 .. point.x + 2 (likewise in y).
class ZelDrawTackerRect : public QGraphicsRectItem
{
public:
    enum { Type = HandleType };
    ZelDrawTackerRect(QPointF point, QGraphicsItem *parent);
    int type() const override { return Type; }
};

// Round handle at a control point of a curve.
class ZelDrawLineTackerRect : public QGraphicsEllipseItem
{
public:
    enum { Type = LineTrackerType };
    ZelDrawLineTackerRect(QPointF point, QGraphicsItem *parent);
    int type() const override { return Type; }
};

// Dotted guide line.
class ZelDrawLineEx : public QGraphicsLineItem
{
public:
    enum { Type = GuideLineType };
    ZelDrawLineEx(QLineF line, QGraphicsItem *parent);
    int type() const override { return Type; }
};

// Lock picture shown at a locked item. The item that shows it owns it; when a
// scene deletes the mark first, the mark tells its owner, so neither frees the
// other twice.
class ZelDrawLockRect : public QGraphicsPixmapItem
{
public:
    enum { Type = LockMarkType };
    ZelDrawLockRect(QPointF pos, const QString &picturePath, QGraphicsItem *parent);
    ~ZelDrawLockRect() override;
    int type() const override { return Type; }

    void setOwner(ZelDrawItemBase *owner) { mOwner = owner; }

private:
    ZelDrawItemBase *mOwner = nullptr;
};

// A new handle at the shape's scene position with the shape's brush; the
// caller owns it.
ZelDrawTackerRect *copyTracker(QAbstractGraphicsShapeItem *shape);

#endif // MARKERITEMS_H
