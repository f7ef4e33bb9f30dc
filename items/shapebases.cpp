/*
 * Drawing bases for Qt's rectangle, ellipse, group, text, line and polygon items. Every
 * constructor except the group and text ones starts with the Qt 4 default pen. The line item uses
 * two squares at its end points instead of the rectangle handles: createHandles puts them in the
 * scene, updateHandles moves them, hitTest finds them and moveEndPoint moves an end to a scene
 * point. The polygon item numbers its handles from 1, one per vertex, and places them with the
 * mixin's vertex helpers.
 */
#include "shapebases.h"

#include "items/markeritems.h"
#include "project/qt4compat.h"

#include <QPixmap>

// The Qt items start with Qt 4's default pen (width 0), as the records expect.

GraphicsRectItemVexExt::GraphicsRectItemVexExt()
{
    setPen(Qt4::defaultPen());
}

GraphicsRectItemVexExt::GraphicsRectItemVexExt(const QRectF &rect, QGraphicsItem *parent)
    : ZelDrawItem<QGraphicsRectItem>(rect, parent)
{
    setPen(Qt4::defaultPen());
}

GraphicsEllipseItemVexExt::GraphicsEllipseItemVexExt()
{
    setPen(Qt4::defaultPen());
}

GraphicsEllipseItemVexExt::GraphicsEllipseItemVexExt(const QRectF &rect, QGraphicsItem *parent)
    : ZelDrawItem<QGraphicsEllipseItem>(rect, parent)
{
    setPen(Qt4::defaultPen());
}

GraphicsItemGroupVexExt::GraphicsItemGroupVexExt(QGraphicsItem *parent)
    : ZelDrawItem<QGraphicsItemGroup>(parent)
{
}

GraphicsItemGroupVexExt::GraphicsItemGroupVexExt() = default;

GraphicsSimpleTextItemVexExt::GraphicsSimpleTextItemVexExt(QGraphicsItem *parent)
    : ZelDrawItem<QGraphicsItem>(parent)
{
}

GraphicsLineItemVexExt::GraphicsLineItemVexExt()
{
    setPen(Qt4::defaultPen());
}

GraphicsLineItemVexExt::GraphicsLineItemVexExt(qreal x1, qreal y1, qreal x2, qreal y2, QGraphicsItem *parent)
    : ZelDrawItem<QGraphicsLineItem>(x1, y1, x2, y2, parent)
{
    setPen(Qt4::defaultPen());
}

QPointF GraphicsLineItemVexExt::handlePos(int index, const QRectF &rect) const
{
    // Handle 2 is the bottom-right corner of the line's rectangle.
    return ZelDrawItemBase::handlePos(index == 2 ? 5 : index, rect);
}

int GraphicsLineItemVexExt::handleCount() const
{
    return 2;
}

static bool inHandleSquare(const QPointF &point, const QPointF &centre)
{
    // The square spans the centre minus 3 to plus 2, both ends included, which matches
    // handleSquare's offset 3 and size 5. With centre (10,10), point (7,12) hits and (13,10)
    // misses.
    return centre.x() - 3.0 <= point.x() && point.x() <= centre.x() + 2.0
        && centre.y() - 3.0 <= point.y() && point.y() <= centre.y() + 2.0;
}

int GraphicsLineItemVexExt::hitTest(const QPointF &point, const QRectF &, bool) const
{
    // The first end is tested first, so where the two squares overlap, handle 1 wins.
    if (inHandleSquare(point, mapToScene(line().p1())))
        return 1;
    if (inHandleSquare(point, mapToScene(line().p2())))
        return 2;
    return 0;
}

QRectF GraphicsLineItemVexExt::resizeByCorner(int index, const QPointF &point, const QRectF &rect) const
{
    QRectF r = rect;
    // The rectangle is not normalized, so its extents may turn negative. Any other index returns
    // rect unchanged.
    switch (index) {
    case 1: r.setLeft(point.x()); r.setTop(point.y()); break;
    case 3: r.setRight(point.x()); r.setTop(point.y()); break;
    case 5: r.setRight(point.x()); r.setBottom(point.y()); break;
    case 7: r.setLeft(point.x()); r.setBottom(point.y()); break;
    default: break;
    }
    return r;
}

void GraphicsLineItemVexExt::createHandles(int mode, QGraphicsScene *scene)
{
    if (!scene)
        return;
    // The old squares are released before the mode is checked, so any mode other than 1 leaves the
    // line with no handles.
    releaseHandles();
    if (mode != 1)
        return;
    addHandle(mapToScene(line().p1()), scene);
    addHandle(mapToScene(line().p2()), scene);
}

void GraphicsLineItemVexExt::updateHandles()
{
    // With fewer than two squares nothing moves, and squares after the second are left untouched.
    if (mHandles.size() < 2)
        return;
    const QPointF ends[] = {line().p1(), line().p2()};
    for (int index = 0; index < 2; ++index) {
        if (auto *handle = qgraphicsitem_cast<ZelDrawTackerRect *>(mHandles.at(index)))
            handle->setRect(mapRectToScene(handleSquare(ends[index])));
    }
}

void GraphicsLineItemVexExt::moveEndPoint(int end, const QPointF &scenePos)
{
    const QPointF moved = mapFromScene(scenePos);
    QLineF changed = line();
    // For an end other than 1 or 2 the line is set again unchanged.
    if (end == 1)
        changed.setP1(moved);
    else if (end == 2)
        changed.setP2(moved);
    setLine(changed);
}

GraphicsPolygonItemVexExt::GraphicsPolygonItemVexExt()
{
    setPen(Qt4::defaultPen());
}

GraphicsPolygonItemVexExt::GraphicsPolygonItemVexExt(const QPolygonF &polygon, QGraphicsItem *parent)
    : ZelDrawItem<QGraphicsPolygonItem>(polygon, parent)
{
    setPen(Qt4::defaultPen());
}

int GraphicsPolygonItemVexExt::handleCount() const
{
    // An empty polygon has no handles.
    return polygon().size();
}

QPointF GraphicsPolygonItemVexExt::handlePos(int index, const QRectF &) const
{
    const QPolygonF points = polygon();
    // Handle indices are 1-based. With three points, index 4 or 0 gives the origin.
    if (index < 1 || index > points.size())
        return QPointF(0, 0);
    return mapToScene(points.at(index - 1));
}

QCursor GraphicsPolygonItemVexExt::handleCursor() const
{
    return vertexCursor();
}

QRectF GraphicsPolygonItemVexExt::moveVertex(int index, const QPointF &scenePos)
{
    QPolygonF points = polygon();
    if (index >= 1 && index <= points.size()) {
        points[index - 1] = mapFromScene(scenePos);
        setPolygon(points);
    }
    // The empty rectangle is returned whether or not a vertex moved.
    return QRectF(0, 0, 0, 0);
}

void GraphicsPolygonItemVexExt::createHandles(QGraphicsScene *scene)
{
    addVertexHandles(this, polygon(), scene);
}

void GraphicsPolygonItemVexExt::updateHandles(QGraphicsScene *scene)
{
    const QPolygonF vertices = polygon();
    // An empty polygon keeps its squares as they are.
    if (vertices.isEmpty())
        return;
    if (mHandles.isEmpty()) {
        createHandles(scene);
        return;
    }
    // Squares beyond the points stay where they are.
    if (vertices.size() <= mHandles.size())
        placeVertexHandles(this, vertices);
}

QCursor vertexCursor()
{
    // The hot spot (-1, -1) puts it at the picture's centre.
    return QCursor(QPixmap(QStringLiteral(":cursor/images/cursor/sizeall.ico")), -1, -1);
}
