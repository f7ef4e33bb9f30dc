#ifndef ZELDRAWITEMBASE_H
#define ZELDRAWITEMBASE_H

#include <QGraphicsItem>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QVariant>
#include <QVector>

class QGraphicsScene;
class ZelDrawLockRect;
class ZelDrawTackerRect;

// The drawing mixin: editor state that every shape, group and control carries
// beside its Qt item class (always the second base, after the Qt class). It
// holds the selection handles, the line-end arrow type of path lines, the lock
// mark, and the item id that shape and group records end with.
//
// The markers an item puts into a scene for itself (handle squares, lock
// mark, a curve's guides) are its own: they leave with it, deleted, however
// it leaves its scene or is deleted (see ZelDrawItem).
//
// Items are created and deleted through their Qt base, so the destructor is
// protected and not virtual.
class ZelDrawItemBase
{
public:
    ZelDrawItemBase() = default;
    ZelDrawItemBase(const ZelDrawItemBase &) = delete;
    ZelDrawItemBase &operator=(const ZelDrawItemBase &) = delete;

    // Rectangle handles are numbered 1 (top-left) clockwise to 8 (left-middle);
    // 0 means no handle.
    virtual int handleCount() const;
    virtual QPointF handlePos(int index, const QRectF &rect) const;
    virtual int hitTest(const QPointF &point, const QRectF &rect, bool useHandles) const;
    virtual QRectF resizeByHandle(int index, const QPointF &point, const QRectF &rect, bool keepSquare) const;
    // A new copy of the item, without parent; the caller owns it. Null means
    // the item has no copy.
    virtual QGraphicsItem *clone() = 0;
    virtual qreal aspectRatio();

    QRectF handleRect(int index, const QRectF &rect) const;
    // Makes width and height non-negative; bit 0 set when the width was
    // negative, bit 4 when the height was.
    static int normalizeRect(QRectF &rect);

    void setLockMarkEnabled(bool enabled);
    // Shows the lock mark at pos (creating it in the scene) or drops it.
    void showLockMark(const QPointF &pos, QGraphicsScene *scene, bool show);

    void createHandles(int mode, QGraphicsScene *scene, const QRectF &rect);
    void updateHandles(const QRectF &rect, QGraphicsScene *scene);
    // The square of a handle at point p, in the coordinates of p.
    static QRectF handleSquare(const QPointF &p);
    // A new handle square at a scene point, added to the scene and to mHandles.
    void addHandle(const QPointF &scenePoint, QGraphicsScene *scene);
    // Takes a handle square the item put into a scene into mHandles.
    void keepHandle(ZelDrawTackerRect *handle);
    // Empties mHandles; the squares stay with their scene, which owns them
    // from then on.
    void releaseHandles();
    // Deletes every marker the item put into a scene for itself.
    virtual void dropMarkers();
    // Gives a vertex handle its square (scene coordinates) and its colours:
    // green with a black outline, or black with a white one under mDarkHandles.
    void placeVertexHandle(QGraphicsItem *handle, const QRectF &sceneSquare) const;
    // One handle per vertex of the item (item coordinates): created, or
    // handle i moved to vertex i for as many as both have.
    void addVertexHandles(const QGraphicsItem *item, const QPolygonF &vertices, QGraphicsScene *scene);
    void placeVertexHandles(const QGraphicsItem *item, const QPolygonF &vertices) const;
    void moveHandles(const QPointF &offset);
    void setHandlesVisible(bool visible);

    // The handle items shown for the item (owned by it, see dropMarkers).
    QVector<QGraphicsItem *> mHandles;
    int mArrowType = 0;
    ZelDrawLockRect *mLockMark = nullptr;
    bool mHandlesEnabled = true;
    bool mDarkHandles = false;
    bool mLockMarkEnabled = true;
    int mItemId = 0;

protected:
    ~ZelDrawItemBase();
    // A marker of the item's is being deleted (by its scene, or by the item):
    // the item lets go of it.
    virtual void forgetMarker(QGraphicsItem *marker);

private:
    friend void releaseMarker(ZelDrawItemBase *owner, QGraphicsItem *marker);
};

// A Qt item class joined with the drawing mixin (the mixin second). Whenever
// the item's scene changes (taken out, also through a QGraphicsScene pointer;
// added to another scene) its markers go; the mixin's destructor drops them
// when the item is deleted.
template <class QtItem>
class ZelDrawItem : public QtItem, public ZelDrawItemBase
{
public:
    using QtItem::QtItem;

protected:
    QVariant itemChange(QGraphicsItem::GraphicsItemChange change, const QVariant &value) override
    {
        if (change == QGraphicsItem::ItemSceneChange)
            dropMarkers();
        return QtItem::itemChange(change, value);
    }
};

#endif // ZELDRAWITEMBASE_H
