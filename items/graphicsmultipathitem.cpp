/*
 * Edits a curve line made of segment sub-paths, optionally followed by one head sub-path.
 * updateArrowPath strips the old head and appends a new one that ArrowHead builds from the end
 * tangent. subPathPolygons reduces each segment to its ends plus a control point where its end
 * tangents meet, and the picking, handle and drag code works on those polygons. A drag runs
 * beginDrag, then dragMove, then endDrag, and moveControlPoint rebuilds the path from a snapshot
 * taken on the first move. Handle squares and guides go into the scene only when it is an
 * EditorItemHost, and three pointers track the guides until deleteGuides or forgetMarker resets
 * them.
 */
#include "graphicsmultipathitem.h"

#include "items/arrowhead.h"
#include "items/editoritemhost.h"
#include "items/markeritems.h"
#include "items/shapebases.h"
#include "project/qt4compat.h"

#include <QGraphicsView>
#include <QPen>
#include <cmath>

// Qt 4's default pen (width 0), as the curve line's record expects.
GraphicsMultiPathItem::GraphicsMultiPathItem(const QPainterPath &path, QGraphicsItem *parent)
    : ZelDrawItem<QGraphicsPathItem>(path, parent)
{
    setPen(Qt4::defaultPen());
}

GraphicsMultiPathItem::GraphicsMultiPathItem()
{
    setPen(Qt4::defaultPen());
}

// The mixin's destructor drops the other markers; the guides are the
// curve's own.
GraphicsMultiPathItem::~GraphicsMultiPathItem()
{
    deleteGuides();
}

void GraphicsMultiPathItem::setArrowType(int type)
{
    // This must run before mArrowType changes, because it uses the old type to find and drop the
    // old head.
    updateArrowPath(type);
    mArrowType = type;
}

static QPainterPath pathOf(const QPolygonF &polygon)
{
    QPainterPath result;
    result.addPolygon(polygon);
    return result;
}

void GraphicsMultiPathItem::updateArrowPath(int type)
{
    QList<QPolygonF> polygons = path().toSubpathPolygons();
    if (polygons.isEmpty())
        return;
    // Only a stored head type drops the last sub-path; under None the last polygon is kept as a
    // segment.
    if (ArrowHead::isHead(mArrowType))
        polygons.removeLast();
    // A path holding nothing but the head is left unchanged.
    if (polygons.isEmpty())
        return;

    QPainterPath rebuilt;
    // The segments are re-added as polygons, so their curves become the flattened points.
    for (const QPolygonF &polygon : qAsConst(polygons))
        rebuilt.addPolygon(polygon);

    // Current redraws the stored type, e.g. after the segments have moved.
    if (type == ArrowHead::Current)
        type = mArrowType;
    if (ArrowHead::isHead(type)) {
        // The head follows the end tangent of the curve. Where the tangents
        // give no finite point, it follows the last segment instead.
        const QPolygonF &last = polygons.last();
        bool found = false;
        QPointF from = tangentIntersection(last.first(), last.last(), pathOf(last), &found);
        // tangentIntersection also answers the origin when an end lies there; that origin is kept
        // as from rather than replaced.
        const bool originCase = from == QPointF(0, 0)
            && (last.first() == QPointF(0, 0) || last.last() == QPointF(0, 0));
        if (!found && !originCase)
            from = last.size() >= 2 ? last.at(last.size() - 2) : QPointF(0, 0);
        rebuilt.addPath(ArrowHead::headPath(type, from, last.last(), pen().width()));
    }
    setPath(rebuilt);
}

QPointF GraphicsMultiPathItem::tangentIntersection(QPointF first, QPointF last, const QPainterPath &path,
                                                   bool *found)
{
    if (found)
        *found = false;
    // An end at the origin counts as no point, so the origin comes back with found false.
    if (first == QPointF(0, 0) || last == QPointF(0, 0) || path.isEmpty())
        return QPointF(0, 0);
    const double k1 = path.slopeAtPercent(0.0);
    const double k2 = path.slopeAtPercent(1.0);
    // Parallel tangents (a straight segment) have no meeting point; slopes
    // that differ only by rounding would give an arbitrary one.
    if (qAbs(k1 - k2) <= 1e-9 * qMax(1.0, qMax(qAbs(k1), qAbs(k2))))
        return QPointF(0, 0);
    // This solves y1 + k1(x - x1) = y2 + k2(x - x2): first (1,1) with k1=1 and last (3,1) with
    // k2=-1 meet at (2,2).
    const double x = (k1 * first.x() + (last.y() - first.y()) - k2 * last.x()) / (k1 - k2);
    const double y = (first.y() - k1 * first.x()) + k1 * x;
    // Vertical tangents give infinite slopes, and a non-finite result is treated as no meeting
    // point.
    if (!std::isfinite(x) || !std::isfinite(y))
        return QPointF(0, 0);
    if (found)
        *found = true;
    return QPointF(x, y);
}

bool GraphicsMultiPathItem::leavesOutLastSubPath() const
{
    // True for every stored value other than None and Current.
    return mArrowType != ArrowHead::None && mArrowType != ArrowHead::Current;
}

QList<QPolygonF> GraphicsMultiPathItem::subPathPolygons() const
{
    QList<QPolygonF> polygons = path().toSubpathPolygons();
    if (leavesOutLastSubPath() && !polygons.isEmpty())
        polygons.removeLast();
    QList<QPolygonF> controls;
    for (const QPolygonF &polygon : qAsConst(polygons)) {
        // Polygons of fewer than two points are skipped, so controls may hold fewer entries than
        // the path has segments.
        if (polygon.size() < 2)
            continue;
        const QPointF first = polygon.first();
        const QPointF last = polygon.last();
        if (polygon.size() == 2) {
            controls.append(QPolygonF() << first << last);
            continue;
        }
        bool found = false;
        QPointF control = tangentIntersection(first, last, pathOf(polygon), &found);
        // For ends (2,2) and (6,4) the control point becomes (4,3).
        if (!found && first != QPointF(0, 0) && last != QPointF(0, 0)) {
            // Parallel end tangents: a point between the ends keeps the
            // segment with a finite control point.
            control = 0.5 * (first + last);
        } else if (control == QPointF(0, 0)) {
            // Reached when an end lies at the origin or the tangents meet exactly there; the
            // segment is left out, so later indices shift.
            continue;
        }
        controls.append(QPolygonF() << first << control << last);
    }
    return controls;
}

namespace {

constexpr qreal PickDistance = 3.0;

bool withinPickDistance(const QPointF &point, const QPointF &pos)
{
    // The bounds are strict, so a point is picked only inside an open square 6 units wide centred
    // on it.
    return point.x() - PickDistance < pos.x() && pos.x() < point.x() + PickDistance
        && point.y() - PickDistance < pos.y() && pos.y() < point.y() + PickDistance;
}

int pointIndexAt(const QPolygonF &points, const QPointF &pos)
{
    // The first point in polygon order wins when several are near; -1 means none.
    for (int index = 0; index < points.size(); ++index) {
        if (withinPickDistance(points.at(index), pos))
            return index;
    }
    return -1;
}

// The start of every segment, then the end of the last one.
QPolygonF jointsOf(const QList<QPolygonF> &controls)
{
    QPolygonF joints;
    for (const QPolygonF &control : controls)
        joints.append(control.first());
    if (!controls.isEmpty())
        joints.append(controls.last().last());
    return joints;
}

// The screen a handle or guide may go into; null for other scenes.
EditorItemHost *screenOf(QGraphicsScene *scene)
{
    // A cross cast: the scene must also inherit EditorItemHost.
    return dynamic_cast<EditorItemHost *>(scene);
}

} // namespace

void GraphicsMultiPathItem::createHandles(int mode, QGraphicsScene *scene)
{
    // Squares outside a screen would belong to nobody.
    if (!screenOf(scene) || (mode != 1 && mode != 2))
        return;
    // The squares are added in joint order, so square 0 is the start and square n is the end of
    // segment n.
    auto addSquare = [this, scene](const QPointF &scenePoint) {
        // The square has no parent; the screen takes it through addOnTop.
        auto *handle = new ZelDrawTackerRect(scenePoint, nullptr);
        addEditorItem(handle, scene);
        keepHandle(handle);
    };
    const QList<QPolygonF> controls = subPathPolygons();
    for (int index = 0; index < controls.size(); ++index) {
        const QPolygonF segment = mapToScene(controls.at(index));
        if (index == 0)
            addSquare(segment.first());
        addSquare(segment.last());
    }
}

void GraphicsMultiPathItem::addEditorItem(QGraphicsItem *item, QGraphicsScene *scene)
{
    EditorItemHost *screen = screenOf(scene);
    if (!item || !screen)
        return;
    screen->addOnTop(item);
    // The scene can neither select nor drag editor items; only the curve moves them.
    item->setFlag(QGraphicsItem::ItemIsSelectable, false);
    item->setFlag(QGraphicsItem::ItemIsMovable, false);
}

void GraphicsMultiPathItem::updateHandles(QGraphicsScene *scene)
{
    const QList<QPolygonF> controls = subPathPolygons();
    if (controls.isEmpty())
        return;
    // When no handles exist yet, they are created in mode 1 instead of moved.
    if (mHandles.isEmpty()) {
        createHandles(1, scene);
        return;
    }
    placeVertexHandles(this, jointsOf(controls));
}

void GraphicsMultiPathItem::moveHandle(int index, const QPointF &point)
{
    if (index < 0 || index >= mHandles.size())
        return;
    if (auto *handle = qgraphicsitem_cast<ZelDrawTackerRect *>(mHandles.at(index)))
        handle->setRect(handleSquare(point));
}

QList<QPolygonF> GraphicsMultiPathItem::segmentPolygons() const
{
    QList<QPolygonF> polygons = path().toSubpathPolygons();
    // Unlike subPathPolygons, this drops the last sub-path for every type except None, and keeps
    // every point and short polygon.
    if (mArrowType != ArrowHead::None && !polygons.isEmpty())
        polygons.removeLast();
    return polygons;
}

// Answers a 1-based segment number, or 0 when nothing is hit. The control point is tried first,
// then every flattened point.
int GraphicsMultiPathItem::subPathAt(const QPointF &scenePos) const
{
    const QList<QPolygonF> polygons = segmentPolygons();
    for (int index = 0; index < polygons.size(); ++index) {
        const QPolygonF segment = mapToScene(polygons.at(index));
        if (segment.size() >= 3) {
            // A segment without tangent meeting point has no control point
            // to pick (tangentIntersection answers the origin then).
            bool found = false;
            const QPointF control = tangentIntersection(segment.first(), segment.last(), pathOf(segment), &found);
            if (found && withinPickDistance(control, scenePos))
                return index + 1;
        }
        if (pointIndexAt(segment, scenePos) >= 0)
            return index + 1;
    }
    return 0;
}

int GraphicsMultiPathItem::controlPointAt(const QPointF &scenePos) const
{
    const int segment = subPathAt(scenePos) - 1;
    const QList<QPolygonF> controls = subPathPolygons();
    // subPathAt counts segmentPolygons, which may outnumber the control polygons. The answer is 0
    // for the start, 1 for the control point (or the end of a straight segment), 2 for the end,
    // and -1 for none.
    if (segment < 0 || segment >= controls.size())
        return -1;
    return pointIndexAt(mapToScene(controls.at(segment)), scenePos);
}

QCursor GraphicsMultiPathItem::cursorAt(const QPointF &scenePos) const
{
    const QList<QPolygonF> controls = subPathPolygons();
    const int segment = subPathAt(scenePos) - 1;
    if (segment < 0 || segment >= controls.size() || controls.at(segment).isEmpty())
        return QCursor(Qt::ArrowCursor);
    // Near any point of the segment, the cursor becomes the vertex cursor; elsewhere on the
    // segment it becomes the move cursor.
    if (pointIndexAt(mapToScene(controls.at(segment)), scenePos) >= 0)
        return vertexCursor();
    return QCursor(Qt::SizeAllCursor);
}

int GraphicsMultiPathItem::beginDrag(const QPointF &scenePos)
{
    mControlPolygons.clear();
    mDragSegment = subPathAt(scenePos);
    if (mDragSegment == 1 && !mHandles.isEmpty() && mHandles.first()) {
        // A press on the start handle moves the whole line, not a segment.
        const QRectF start = mHandles.first()->sceneBoundingRect();
        // Only the 5×5 area at the top-left of the start square counts.
        if (start.x() <= scenePos.x() && scenePos.x() <= start.x() + 5.0 && start.y() <= scenePos.y()
            && scenePos.y() <= start.y() + 5.0) {
            // 0 means no segment is dragged.
            mDragSegment = 0;
            return 0;
        }
    }
    if (mDragSegment > 0) {
        mDragPoint = controlPointAt(scenePos);
        return mDragSegment;
    }
    return 0;
}

void GraphicsMultiPathItem::dragMove(QGraphicsScene *scene, const QPointF &scenePos)
{
    if (!scene)
        return;
    const QList<QGraphicsView *> views = scene->views();
    if (!views.isEmpty())
        views.first()->setCursor(mDragSegment < 1 ? cursorAt(scenePos) : vertexCursor());
    // Only a control point or an end is dragged; a start point or empty spot falls through to
    // showing guides.
    if (mDragSegment > 0 && (mDragPoint == 1 || mDragPoint == 2)) {
        moveControlPoint(mDragSegment, scenePos, scene, mDragPoint);
        // The square at the end of segment n is handle n, so the segment number doubles as the
        // handle index.
        moveHandle(mDragSegment, mapFromScene(scenePos));
        updateArrowPath(ArrowHead::Current);
        return;
    }
    if (scene->itemAt(scenePos, QTransform()))
        showControlGuides(subPathAt(scenePos), scene);
}

void GraphicsMultiPathItem::endDrag()
{
    mDragSegment = 0;
    // Clearing the snapshot makes the next drag take a fresh one from the current path.
    mControlPolygons.clear();
}

void GraphicsMultiPathItem::moveControlPoint(int segment, const QPointF &scenePos, QGraphicsScene *scene, int which)
{
    // The first move takes a snapshot; later moves edit it, so the points carry over between moves
    // instead of being re-derived from the flattened path.
    if (mControlPolygons.isEmpty())
        mControlPolygons = subPathPolygons();
    const int index = segment - 1;
    if (index < 0 || index >= mControlPolygons.size())
        return;

    const QPolygonF shown = mapToScene(mControlPolygons.at(index));
    clearGuides(scene);
    // Only curved segments get guides: two lines from the ends to the control point and a square
    // on it, following the dragged point.
    if (shown.size() > 2) {
        switch (which) {
        case 0: showGuides(QLineF(scenePos, shown[1]), QLineF(shown[2], shown[1]), shown[1], scene); break;
        case 1: showGuides(QLineF(shown[0], scenePos), QLineF(shown[2], scenePos), scenePos, scene); break;
        case 2: showGuides(QLineF(shown[0], shown[1]), QLineF(shown[1], scenePos), shown[1], scene); break;
        default: break;
        }
    }

    // A joint moves with both segments that meet at it.
    const QPointF moved = mapFromScene(scenePos);
    const bool hasNext = index + 1 < mControlPolygons.size();
    switch (which) {
    case 0:
        // The previous segment's end moves along, so the joint stays shared.
        if (index > 0)
            mControlPolygons[index - 1].last() = moved;
        mControlPolygons[index][0] = moved;
        break;
    case 1:
        mControlPolygons[index][1] = moved;
        // In a straight segment index 1 is its end, which is also a joint.
        if (mControlPolygons.at(index).size() == 2 && hasNext)
            mControlPolygons[index + 1][0] = moved;
        break;
    case 2:
        mControlPolygons[index].last() = moved;
        if (hasNext)
            mControlPolygons[index + 1][0] = moved;
        break;
    default:
        break;
    }

    QPainterPath rebuilt;
    for (const QPolygonF &polygon : qAsConst(mControlPolygons)) {
        if (polygon.size() == 2) {
            rebuilt.moveTo(polygon[0]);
            rebuilt.lineTo(polygon[1]);
        } else if (polygon.size() == 3) {
            rebuilt.moveTo(polygon[0]);
            // The first cubic control point equals the start, so the curve bends toward polygon[1]
            // only through the second.
            rebuilt.cubicTo(polygon[0], polygon[1], polygon[2]);
        }
    }
    // The sub-path subPathPolygons left out goes back as it was: the head,
    // or under a type without head the last segment.
    const QList<QPolygonF> current = path().toSubpathPolygons();
    if (leavesOutLastSubPath() && !current.isEmpty())
        rebuilt.addPolygon(current.last());
    setPath(rebuilt);
    // The re-added head is dropped and rebuilt here for the new end tangent.
    updateArrowPath(ArrowHead::Current);
}

void GraphicsMultiPathItem::showControlGuides(int segment, QGraphicsScene *scene)
{
    if (!scene || segment < 1)
        return;
    const QList<QPolygonF> controls = subPathPolygons();
    // Straight segments have no control point to show.
    if (segment > controls.size() || controls.at(segment - 1).size() <= 2)
        return;
    const QPolygonF shown = mapToScene(controls.at(segment - 1));
    clearGuides(scene);
    showGuides(QLineF(shown[0], shown[1]), QLineF(shown[1], shown[2]), shown[1], scene);
}

void GraphicsMultiPathItem::showGuides(const QLineF &first, const QLineF &second, const QPointF &control,
                                       QGraphicsScene *scene)
{
    if (!screenOf(scene))
        return; // guides outside a screen would belong to nobody
    // The old pointers are overwritten, so callers clear the guides first, as moveControlPoint and
    // showControlGuides do.
    mGuideLine1 = new ZelDrawLineEx(first, nullptr);
    mGuideLine2 = new ZelDrawLineEx(second, nullptr);
    mGuideHandle = new ZelDrawLineTackerRect(control, nullptr);
    mGuideLine1->setOwner(this);
    mGuideLine2->setOwner(this);
    mGuideHandle->setOwner(this);
    addEditorItem(mGuideLine1, scene);
    addEditorItem(mGuideLine2, scene);
    addEditorItem(mGuideHandle, scene);
}

void GraphicsMultiPathItem::clearGuides(QGraphicsScene *scene)
{
    // With a null scene the guides stay.
    if (scene)
        deleteGuides();
}

void GraphicsMultiPathItem::deleteGuides()
{
    // Deleting an item takes it out of its scene.
    delete mGuideLine1;
    delete mGuideLine2;
    delete mGuideHandle;
    // The reset keeps a second call or a later forgetMarker away from deleted items; deleting null
    // does nothing.
    mGuideLine1 = nullptr;
    mGuideLine2 = nullptr;
    mGuideHandle = nullptr;
}

void GraphicsMultiPathItem::dropMarkers()
{
    // The guides go first, then the markers of the base class.
    deleteGuides();
    ZelDrawItemBase::dropMarkers();
}

void GraphicsMultiPathItem::forgetMarker(QGraphicsItem *marker)
{
    // A guide deleted elsewhere is forgotten here, so deleteGuides does not delete it again.
    if (marker == mGuideLine1)
        mGuideLine1 = nullptr;
    if (marker == mGuideLine2)
        mGuideLine2 = nullptr;
    if (marker == mGuideHandle)
        mGuideHandle = nullptr;
    ZelDrawItemBase::forgetMarker(marker);
}
