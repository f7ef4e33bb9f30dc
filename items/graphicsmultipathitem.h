#ifndef GRAPHICSMULTIPATHITEM_H
#define GRAPHICSMULTIPATHITEM_H

#include "items/zeldrawitembase.h"

#include <QGraphicsPathItem>
#include <QList>
#include <QPolygonF>

class ZelDrawLineEx;
class ZelDrawLineTackerRect;

// Base of the curve line: a path of one or more segments (sub-paths), followed
// by the arrow head of mArrowType as its last sub-path.
class GraphicsMultiPathItem : public QGraphicsPathItem, public ZelDrawItemBase
{
public:
    GraphicsMultiPathItem(const QPainterPath &path, QGraphicsItem *parent);
    GraphicsMultiPathItem();
    ~GraphicsMultiPathItem();

    // Drops the head of the current mArrowType, builds the head of type, then
    // stores type.
    void setArrowType(int type);
    // Rebuilds the path with the head of type (6: the current mArrowType)
    // without storing type.
    void updateArrowPath(int type);

    // Meeting point of the line through first with the path's start slope and
    // the line through last with its end slope; (0, 0) when first or last is
    // (0, 0) or the path is empty. found (when given) is false when there is
    // no finite meeting point (parallel or vertical tangents); the answer is
    // then (0, 0) too.
    static QPointF tangentIntersection(QPointF first, QPointF last, const QPainterPath &path,
                                       bool *found = nullptr);

    // One control polygon per segment, without the head: [start, end] for a
    // straight segment, [start, control, end] for a curve.
    QList<QPolygonF> subPathPolygons() const;

    // Curve editor state.
    QList<QPolygonF> mControlPolygons;
    int mDragSegment = -1;
    int mDragPoint = -1;
    ZelDrawLineEx *mGuideLine1 = nullptr;
    ZelDrawLineEx *mGuideLine2 = nullptr;
    ZelDrawLineTackerRect *mGuideHandle = nullptr;
};

#endif // GRAPHICSMULTIPATHITEM_H
