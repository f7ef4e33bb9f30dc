#ifndef GRAPHICSMULTIPATHITEM_H
#define GRAPHICSMULTIPATHITEM_H

#include "items/zeldrawitembase.h"

#include <QCursor>
#include <QGraphicsPathItem>
#include <QList>
#include <QPolygonF>

class ZelDrawLineEx;
class ZelDrawLineTackerRect;

// Base of the curve line: a path of one or more segments (sub-paths), followed
// by the arrow head of mArrowType as its last sub-path.
class GraphicsMultiPathItem : public ZelDrawItem<QGraphicsPathItem>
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

    // Handles sit on the joints of the segments. They, and the guides of the
    // curve editor, are shown only in a screen (an EditorItemHost).
    // Mode 1 or 2 adds a square at the start of the first segment and at the
    // end of each segment.
    void createHandles(int mode, QGraphicsScene *scene);
    // Creates the squares when there are none; otherwise moves as many as
    // there are joints to them.
    void updateHandles(QGraphicsScene *scene);
    // Handle index (from 0) to the square around point, taken as it is.
    void moveHandle(int index, const QPointF &point);

    // The segment (from 1) with a point or control point within 3 of the
    // scene point; 0 for none. The head is never a segment.
    int subPathAt(const QPointF &scenePos) const;
    // The index of the point of that segment's control polygon within 3 of
    // the scene point; -1 for none.
    int controlPointAt(const QPointF &scenePos) const;
    QCursor cursorAt(const QPointF &scenePos) const;

    // The editor's mouse press, move and release. beginDrag answers the
    // segment grabbed, 0 for none (also for a press on the start handle).
    int beginDrag(const QPointF &scenePos);
    void dragMove(QGraphicsScene *scene, const QPointF &scenePos);
    void endDrag();
    // Moves point which (0 start, 1 control, 2 end) of a segment to the scene
    // point; a joint moves with both its segments.
    void moveControlPoint(int segment, const QPointF &scenePos, QGraphicsScene *scene, int which);
    // Shows the control polygon of a curved segment as guides.
    void showControlGuides(int segment, QGraphicsScene *scene);
    void clearGuides(QGraphicsScene *scene);
    // Adds a handle or guide to a screen, on top, neither selectable nor
    // movable; other scenes get nothing.
    void addEditorItem(QGraphicsItem *item, QGraphicsScene *scene);

    // Curve editor state.
    QList<QPolygonF> mControlPolygons;
    int mDragSegment = -1;
    int mDragPoint = -1;
    ZelDrawLineEx *mGuideLine1 = nullptr;
    ZelDrawLineEx *mGuideLine2 = nullptr;
    ZelDrawLineTackerRect *mGuideHandle = nullptr;

    // The guides go with the handle squares and the lock mark.
    void dropMarkers() override;

protected:
    void forgetMarker(QGraphicsItem *marker) override;

private:
    void deleteGuides();
    // Whether the control polygons leave out the last sub-path: every arrow
    // type but 0 and 6, also one without head (a stored 7 or -1).
    bool leavesOutLastSubPath() const;
    // The sub-paths of the line without its head (any arrow type but 0).
    QList<QPolygonF> segmentPolygons() const;
    void showGuides(const QLineF &first, const QLineF &second, const QPointF &control, QGraphicsScene *scene);
};

#endif // GRAPHICSMULTIPATHITEM_H
