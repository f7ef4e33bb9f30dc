#include "graphicsmultipathitem.h"

#include "items/arrowhead.h"
#include "project/qt4compat.h"

#include <QPen>
#include <cmath>

// Qt 4's default pen (width 0), as the curve line's record expects.
GraphicsMultiPathItem::GraphicsMultiPathItem(const QPainterPath &path, QGraphicsItem *parent)
    : QGraphicsPathItem(path, parent)
{
    setPen(Qt4::defaultPen());
}

GraphicsMultiPathItem::GraphicsMultiPathItem()
{
    setPen(Qt4::defaultPen());
}

// Guide items still shown belong to the scene.
GraphicsMultiPathItem::~GraphicsMultiPathItem() = default;

void GraphicsMultiPathItem::setArrowType(int type)
{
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
    if (ArrowHead::isHead(mArrowType))
        polygons.removeLast();
    if (polygons.isEmpty())
        return;

    QPainterPath rebuilt;
    for (const QPolygonF &polygon : qAsConst(polygons))
        rebuilt.addPolygon(polygon);

    if (type == ArrowHead::Current)
        type = mArrowType;
    if (ArrowHead::isHead(type)) {
        // The head follows the end tangent of the curve. Where the tangents
        // give no finite point, it follows the last segment instead.
        const QPolygonF &last = polygons.last();
        bool found = false;
        QPointF from = tangentIntersection(last.first(), last.last(), pathOf(last), &found);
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
    if (first == QPointF(0, 0) || last == QPointF(0, 0) || path.isEmpty())
        return QPointF(0, 0);
    const double k1 = path.slopeAtPercent(0.0);
    const double k2 = path.slopeAtPercent(1.0);
    // Parallel tangents (a straight segment) have no meeting point; slopes
    // that differ only by rounding would give an arbitrary one.
    if (qAbs(k1 - k2) <= 1e-9 * qMax(1.0, qMax(qAbs(k1), qAbs(k2))))
        return QPointF(0, 0);
    const double x = (k1 * first.x() + (last.y() - first.y()) - k2 * last.x()) / (k1 - k2);
    const double y = (first.y() - k1 * first.x()) + k1 * x;
    if (!std::isfinite(x) || !std::isfinite(y))
        return QPointF(0, 0);
    if (found)
        *found = true;
    return QPointF(x, y);
}

QList<QPolygonF> GraphicsMultiPathItem::subPathPolygons() const
{
    QList<QPolygonF> polygons = path().toSubpathPolygons();
    if (mArrowType != ArrowHead::None && mArrowType != ArrowHead::Current && !polygons.isEmpty())
        polygons.removeLast();
    QList<QPolygonF> controls;
    for (const QPolygonF &polygon : qAsConst(polygons)) {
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
        if (!found && first != QPointF(0, 0) && last != QPointF(0, 0)) {
            // Parallel end tangents: a point between the ends keeps the
            // segment with a finite control point.
            control = 0.5 * (first + last);
        } else if (control == QPointF(0, 0)) {
            continue;
        }
        controls.append(QPolygonF() << first << control << last);
    }
    return controls;
}
