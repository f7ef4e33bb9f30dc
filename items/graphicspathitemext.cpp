/*
 * Gives the line items their vertex handles and arrow head. Handle counts and positions come from
 * the path flattened into one polygon, the squares from the first sub-path only, and a vertex drag
 * moves one path element. setArrowType stores the type and rebuilds the path, and arrowPath builds
 * the head from the current first sub-path, so the rebuild reads that sub-path before setPath
 * replaces it.
 */
#include "graphicspathitemext.h"

#include "items/arrowhead.h"
#include "items/shapebases.h"
#include "project/qt4compat.h"

#include <QPen>

GraphicsPathItemExt::GraphicsPathItemExt(const QPainterPath &path, QGraphicsItem *parent)
    : ZelDrawItem<QGraphicsPathItem>(path, parent)
{
    initialise();
}

GraphicsPathItemExt::GraphicsPathItemExt()
{
    initialise();
}

void GraphicsPathItemExt::initialise()
{
    // A new line starts without a head and with a pen of width 1, the width arrowPath passes on
    // for the head.
    mArrowType = ArrowHead::None;
    QPen linePen = Qt4::defaultPen();
    linePen.setWidth(1);
    setPen(linePen);
}

int GraphicsPathItemExt::handleCount() const
{
    return path().toFillPolygon().size();
}

QPointF GraphicsPathItemExt::handlePos(int index, const QRectF &) const
{
    // Handle indexes count from 1, so index 1 is point 0. Outside 1..size the answer is (0, 0),
    // not mapped to the scene.
    const QPolygonF points = path().toFillPolygon();
    if (index < 1 || index > points.size())
        return QPointF(0, 0);
    return mapToScene(points.at(index - 1));
}

QCursor GraphicsPathItemExt::handleCursor() const
{
    return vertexCursor();
}

QRectF GraphicsPathItemExt::moveVertex(int index, const QPointF &scenePos)
{
    QPainterPath changed = path();
    // Here the index counts path elements from 1, so on a curve its control points count too. An
    // index outside them leaves the path as it is, and the answer is always an empty rectangle.
    if (index >= 1 && index <= changed.elementCount()) {
        const QPointF local = mapFromScene(scenePos);
        changed.setElementPositionAt(index - 1, local.x(), local.y());
        setPath(changed);
    }
    return QRectF(0, 0, 0, 0);
}

static QPolygonF firstSubPath(const QPainterPath &path)
{
    const QList<QPolygonF> polygons = path.toSubpathPolygons();
    return polygons.isEmpty() ? QPolygonF() : polygons.first();
}

void GraphicsPathItemExt::createHandles(QGraphicsScene *scene)
{
    addVertexHandles(this, firstSubPath(path()), scene);
}

void GraphicsPathItemExt::updateHandles(QGraphicsScene *scene)
{
    if (path().toSubpathPolygons().isEmpty())
        return;
    if (mHandles.isEmpty()) {
        createHandles(scene);
        return;
    }
    // A line that gained or lost a vertex keeps its squares where they are.
    const QPolygonF vertices = firstSubPath(path());
    if (vertices.size() == mHandles.size())
        placeVertexHandles(this, vertices);
}

void GraphicsPathItemExt::setArrowType(int type)
{
    mArrowType = type;
    updateArrowPath();
}

void GraphicsPathItemExt::updateArrowPath()
{
    const QList<QPolygonF> polygons = path().toSubpathPolygons();
    if (polygons.isEmpty())
        return;
    const QPolygonF line = polygons.first();
    if (line.size() < 2)
        return;
    if (mArrowType == ArrowHead::None && polygons.size() == 1)
        return; // a line without head keeps its own curve elements
    // Building a head flattens the line's curves and drops any previous head.
    QPainterPath rebuilt;
    rebuilt.addPolygon(line);
    // For None, or any type isHead rejects, the path keeps only the flattened line and loses a
    // previous head.
    if (ArrowHead::isHead(mArrowType))
        rebuilt.addPath(arrowPath());
    setPath(rebuilt);
}

QPainterPath GraphicsPathItemExt::arrowPath() const
{
    const QList<QPolygonF> polygons = path().toSubpathPolygons();
    if (polygons.isEmpty() || polygons.first().size() < 2)
        return QPainterPath();
    const QPolygonF &line = polygons.first();
    // The head is built from the second-to-last and the last point of the line, with the pen
    // width.
    return ArrowHead::headPath(mArrowType, line.at(line.size() - 2), line.last(), pen().width());
}
