/*
 * Editor support of the drawing mixin: the geometry of the eight rectangle handles, hit testing
 * and resizing by handle, and the handle squares and lock mark placed in a scene. Squares are
 * parentless ZelDrawTackerRect items added to the scene and listed in mHandles with this item as
 * owner. releaseHandles disowns and forgets them, while dropMarkers deletes them along with the
 * lock mark. forgetMarker drops a marker from mHandles and mLockMark, so dropMarkers does not
 * delete it again.
 */
#include "zeldrawitembase.h"

#include "items/markeritems.h"

#include <QBrush>
#include <QGraphicsScene>
#include <QPen>

#include <utility>

namespace {
// A handle square spans the point minus 3 to plus 2 on each axis.
constexpr qreal HandleOffset = 3.0;
constexpr qreal HandleSize = 5.0;
const char LockPicturePath[] = ":/btn/images/lock.png";
}

// Keeps the handle's brush and pen, with new colours.
static void colourHandle(ZelDrawTackerRect *handle, const QColor &fill, const QColor &outline)
{
    // The brush and pen are copied, so their style and width are kept and only the colours change.
    QBrush brush = handle->brush();
    brush.setColor(fill);
    handle->setBrush(brush);
    QPen pen = handle->pen();
    pen.setColor(outline);
    handle->setPen(pen);
}

ZelDrawItemBase::~ZelDrawItemBase()
{
    // Markers the scene deleted first are no longer held (forgetMarker).
    ZelDrawItemBase::dropMarkers();
}

void ZelDrawItemBase::dropMarkers()
{
    // Taken out first: each marker going calls forgetMarker.
    qDeleteAll(std::exchange(mHandles, {}));
    delete std::exchange(mLockMark, nullptr);
}

void ZelDrawItemBase::forgetMarker(QGraphicsItem *marker)
{
    mHandles.removeAll(marker);
    if (marker == mLockMark)
        mLockMark = nullptr;
}

int ZelDrawItemBase::handleCount() const
{
    // The base gives eight rectangle handles, and subclasses return their own count.
    return 8;
}

QPointF ZelDrawItemBase::handlePos(int index, const QRectF &rect) const
{
    const qreal x = rect.x();
    const qreal y = rect.y();
    const qreal w = rect.width();
    const qreal h = rect.height();
    switch (index) {
    case 1: return QPointF(x, y);
    case 2: return QPointF(x + 0.5 * w, y);
    case 3: return QPointF(x + w, y);
    case 4: return QPointF(x + w, y + 0.5 * h);
    case 5: return QPointF(x + w, y + h);
    case 6: return QPointF(x + 0.5 * w, y + h);
    case 7: return QPointF(x, y + h);
    case 8: return QPointF(x, y + 0.5 * h);
    default: return QPointF(0, 0);
    }
}

QRectF ZelDrawItemBase::handleRect(int index, const QRectF &rect) const
{
    return handleSquare(handlePos(index, rect)).normalized();
}

QRectF ZelDrawItemBase::handleSquare(const QPointF &p)
{
    return QRectF(p.x() - HandleOffset, p.y() - HandleOffset, HandleSize, HandleSize);
}

int ZelDrawItemBase::hitTest(const QPointF &point, const QRectF &rect, bool useHandles) const
{
    // With handles disabled nothing is hit, not even inside the rectangle.
    if (!mHandlesEnabled)
        return 0;
    if (!useHandles) {
        // The test is half-open, so the right and bottom edges are outside. For rect (0,0,10,10),
        // x = 10 misses.
        const bool insideX = rect.left() <= point.x() && point.x() < rect.left() + rect.width();
        const bool insideY = rect.top() <= point.y() && point.y() < rect.top() + rect.height();
        return insideX && insideY ? 1 : 0;
    }
    // Squares are tested from 1 upward with edges included, and the first one containing the point
    // wins. For rect (0,0,10,10), point (9,9) falls in square (7,7,5,5) and returns 5.
    for (int index = 1; index <= handleCount(); ++index) {
        const QRectF square = handleRect(index, rect);
        if (square.left() <= point.x() && point.x() <= square.left() + square.width()
            && square.top() <= point.y() && point.y() <= square.top() + square.height())
            return index;
    }
    return 0;
}

QRectF ZelDrawItemBase::resizeByHandle(int index, const QPointF &point, const QRectF &rect, bool keepSquare) const
{
    // setLeft/setTop keep the opposite edge; setRight/setBottom keep left/top.
    // Extents may turn negative and are compared as signed values.
    QRectF r = rect;
    // Example for handle 1 with keepSquare: rect (0,0,10,10) and point (4,2) give a 6x8 rectangle.
    // Width is below height, so left becomes 10-8 = 2, which gives (2,2,8,8).
    switch (index) {
    case 1:
        r.setLeft(point.x());
        r.setTop(point.y());
        if (keepSquare) {
            if (r.width() < r.height())
                r.setLeft(r.right() - r.height());
            else if (r.width() > r.height())
                r.setTop(r.bottom() - r.width());
        }
        break;
    case 2:
        r.setTop(point.y());
        // For an edge handle, the other extent is set equal to the one dragged and grows from the
        // kept left or top.
        if (keepSquare)
            r.setWidth(r.height());
        break;
    case 3:
        r.setRight(point.x());
        r.setTop(point.y());
        if (keepSquare) {
            if (r.height() > r.width())
                r.setWidth(r.height());
            else if (r.width() > r.height())
                r.setTop(r.bottom() - r.width());
        }
        break;
    case 4:
        r.setRight(point.x());
        if (keepSquare)
            r.setHeight(r.width());
        break;
    case 5:
        r.setRight(point.x());
        r.setBottom(point.y());
        // At the bottom-right corner the larger extent wins. A 6x9 rectangle becomes 9x9.
        if (keepSquare) {
            if (r.width() < r.height())
                r.setWidth(r.height());
            else if (r.height() < r.width())
                r.setHeight(r.width());
        }
        break;
    case 6:
        r.setBottom(point.y());
        if (keepSquare)
            r.setWidth(r.height());
        break;
    case 7:
        r.setLeft(point.x());
        r.setBottom(point.y());
        if (keepSquare) {
            if (r.width() < r.height())
                r.setLeft(r.right() - r.height());
            else if (r.width() > r.height())
                r.setHeight(r.width());
        }
        break;
    case 8:
        r.setLeft(point.x());
        if (keepSquare)
            r.setHeight(r.width());
        break;
    default:
        break;
    }
    return r;
}

qreal ZelDrawItemBase::aspectRatio()
{
    return 1.0;
}

int ZelDrawItemBase::normalizeRect(QRectF &rect)
{
    int flags = 0;
    if (rect.width() < 0) {
        // Example: (10,0,-4,5) becomes (6,0,4,5) with flags 1. If the height is also negative, the
        // flags are 17.
        rect = QRectF(rect.left() + rect.width(), rect.top(), -rect.width(), rect.height());
        flags |= 1;
    }
    if (rect.height() < 0) {
        rect = QRectF(rect.left(), rect.top() + rect.height(), rect.width(), -rect.height());
        flags |= 16;
    }
    return flags;
}

void ZelDrawItemBase::setLockMarkEnabled(bool enabled)
{
    mLockMarkEnabled = enabled;
}

void ZelDrawItemBase::showLockMark(const QPointF &pos, QGraphicsScene *scene, bool show)
{
    // While either flag is off, the call is ignored and an existing mark stays as it is.
    if (!mHandlesEnabled || !mLockMarkEnabled)
        return;
    if (!show) {
        delete std::exchange(mLockMark, nullptr); // leaves the scene with it
        return;
    }
    if (mLockMark) {
        // An existing mark is only moved, and needs no scene for that.
        mLockMark->setPos(pos);
        return;
    }
    if (!scene)
        return;
    // The mark has no parent and enters the scene directly. Setting the owner ties it to this
    // item.
    mLockMark = new ZelDrawLockRect(pos, QString::fromLatin1(LockPicturePath), nullptr);
    mLockMark->setOwner(this);
    scene->addItem(mLockMark);
}

void ZelDrawItemBase::createHandles(int mode, QGraphicsScene *scene, const QRectF &rect)
{
    if (!scene || !mHandlesEnabled)
        return;
    // Earlier squares are released, staying in their scene, before the mode is checked. Any mode
    // other than 1 or 2 leaves no handles.
    releaseHandles();
    if (mode != 1 && mode != 2)
        return;
    for (int index = 1; index <= handleCount(); ++index)
        addHandle(handlePos(index, rect), scene);
}

void ZelDrawItemBase::addHandle(const QPointF &scenePoint, QGraphicsScene *scene)
{
    auto *handle = new ZelDrawTackerRect(scenePoint, nullptr);
    scene->addItem(handle);
    keepHandle(handle);
}

void ZelDrawItemBase::keepHandle(ZelDrawTackerRect *handle)
{
    // With its owner set, the square counts as the item's marker, which dropMarkers deletes.
    handle->setOwner(this);
    mHandles.append(handle);
}

void ZelDrawItemBase::releaseHandles()
{
    for (QGraphicsItem *handle : qAsConst(mHandles)) {
        if (auto *square = qgraphicsitem_cast<ZelDrawTackerRect *>(handle))
            square->setOwner(nullptr);
    }
    mHandles.clear();
}

void ZelDrawItemBase::addVertexHandles(const QGraphicsItem *item, const QPolygonF &vertices, QGraphicsScene *scene)
{
    if (!scene)
        return;
    for (const QPointF &vertex : vertices)
        addHandle(item->mapToScene(vertex), scene);
}

void ZelDrawItemBase::placeVertexHandles(const QGraphicsItem *item, const QPolygonF &vertices) const
{
    // Only as many squares move as there are both vertices and squares.
    const int count = qMin(vertices.size(), mHandles.size());
    for (int index = 0; index < count; ++index)
        placeVertexHandle(mHandles.at(index), item->mapRectToScene(handleSquare(vertices.at(index))));
}

void ZelDrawItemBase::updateHandles(const QRectF &rect, QGraphicsScene *scene)
{
    if (!mHandlesEnabled)
        return;
    if (mHandles.isEmpty()) {
        // With no squares yet they are created in mode 1 instead of moved.
        createHandles(1, scene, rect);
        return;
    }
    // Squares beyond handleCount are not moved, and items that are not tracker squares are
    // skipped.
    const int count = qMin(handleCount(), mHandles.size());
    for (int index = 1; index <= count; ++index) {
        auto *handle = qgraphicsitem_cast<ZelDrawTackerRect *>(mHandles.at(index - 1));
        if (!handle)
            continue;
        handle->setRect(handleSquare(handlePos(index, rect)));
        // The fill is white with a black outline, or the reverse under mDarkHandles, and it is
        // reapplied on every update.
        colourHandle(handle, mDarkHandles ? Qt::black : Qt::white, mDarkHandles ? Qt::white : Qt::black);
    }
}

void ZelDrawItemBase::placeVertexHandle(QGraphicsItem *handle, const QRectF &sceneSquare) const
{
    auto *square = qgraphicsitem_cast<ZelDrawTackerRect *>(handle);
    if (!square)
        return;
    square->setRect(sceneSquare);
    colourHandle(square, mDarkHandles ? Qt::black : Qt::green, mDarkHandles ? Qt::white : Qt::black);
}

void ZelDrawItemBase::moveHandles(const QPointF &offset)
{
    for (QGraphicsItem *handle : qAsConst(mHandles)) {
        if (handle)
            handle->setPos(handle->scenePos() + offset);
    }
}

void ZelDrawItemBase::setHandlesVisible(bool visible)
{
    for (QGraphicsItem *handle : qAsConst(mHandles)) {
        if (handle)
            handle->setVisible(visible);
    }
}
