#ifndef GRAPHICSPATHITEMEXT_H
#define GRAPHICSPATHITEMEXT_H

#include "items/zeldrawitembase.h"

#include <QCursor>
#include <QGraphicsPathItem>

// Base of the straight line, the polyline and the freehand line: a path whose
// first sub-path is the line and whose second, when present, is the arrow head
// of mArrowType.
class GraphicsPathItemExt : public ZelDrawItem<QGraphicsPathItem>
{
public:
    GraphicsPathItemExt(const QPainterPath &path, QGraphicsItem *parent);
    GraphicsPathItemExt();

    int handleCount() const override;
    QPointF handlePos(int index, const QRectF &rect) const override;
    virtual QCursor handleCursor() const;
    virtual QRectF moveVertex(int index, const QPointF &scenePos);

    // One handle square per vertex of the first sub-path, added to the scene.
    void createHandles(QGraphicsScene *scene);
    // Creates the squares when there are none; otherwise moves them to the
    // vertices while there are exactly as many of both.
    void updateHandles(QGraphicsScene *scene);

    void setArrowType(int type);
    // Rebuilds the path from its first sub-path and the head of mArrowType.
    void updateArrowPath();
    // The head alone.
    QPainterPath arrowPath() const;

private:
    void initialise();
};

#endif // GRAPHICSPATHITEMEXT_H
