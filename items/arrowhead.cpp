/*
 * Builds line-end heads as QPainterPath sub-paths. segmentSlope sorts the last segment into flat,
 * vertical or sloped and records which way it runs toward the tip. arrowHeadPoints then places the
 * base, wing and notch points behind the tip for that case. headPath joins those points into the
 * outline of the requested type, while a circle needs only the tip and the pen width.
 */
#include "arrowhead.h"

#include <QPolygonF>
#include <QtMath>

namespace ArrowHead {

namespace {
// The head reaches HeadLength back from the tip and HalfWidth to each side; coordinate differences
// within Threshold count as zero.
constexpr double HeadLength = 12.0;
constexpr double HalfWidth = 6.0;
constexpr double Threshold = 0.5;
constexpr double FlatSlope = 0.01;
constexpr double CircleRadius = 6.0;
}

Slope segmentSlope(const QPointF &a, const QPointF &b)
{
    Slope result;
    // The signs point from a toward b, and an equal coordinate counts as +1.
    result.signX = b.x() < a.x() ? -1 : 1;
    result.signY = b.y() < a.y() ? -1 : 1;
    const double dx = a.x() - b.x();
    // Returns early with intercept 0, e.g. a=(10,0), b=(10.3,50) gives dx=-0.3 and so
    // VerticalSlope.
    if (dx >= -Threshold && dx <= Threshold) {
        result.slope = VerticalSlope;
        return result;
    }
    // Intercept at x=0 of the line through a and b: a=(2,1), b=(4,5) gives (2*5-4*1)/-2 = -3, and
    // then a slope of (1+3)/2 = 2.
    result.intercept = (a.x() * b.y() - b.x() * a.y()) / dx;
    const double dy = a.y() - b.y();
    if (dy >= -Threshold && dy <= Threshold) {
        result.slope = 0;
        return result;
    }
    // A start point near the axis x = 0 leaves the slope at 0 (drawn flat).
    if (a.x() > Threshold || a.x() < -Threshold)
        result.slope = (a.y() - result.intercept) / a.x();
    return result;
}

Points arrowHeadPoints(double slope, const QPointF &tip, int signX, int signY)
{
    Points p;
    const double bx = tip.x();
    const double by = tip.y();
    // Slopes under 0.01 are drawn flat: tip (100,50) with signX 1 gives base (88,50), wings
    // (88,44) and (88,56), and notch (91,50), three quarters of the way back.
    if (slope == 0 || qAbs(slope) < FlatSlope) {
        p.base = QPointF(bx - HeadLength * signX, by);
        p.wing1 = QPointF(p.base.x(), by - HalfWidth);
        p.wing2 = QPointF(p.base.x(), by + HalfWidth);
        p.notch = QPointF(0.5 * (0.5 * (bx + p.base.x()) + p.base.x()), by);
    } else if (slope < VerticalSlope) {
        const double angle = qAtan(slope);
        p.base = QPointF(bx - HeadLength * signX * qCos(angle), by - HeadLength * signY * qAbs(qSin(angle)));
        const double across = qAtan(-1.0 / slope);
        const QPointF unit(qCos(across), qSin(across));
        p.wing1 = p.base - HalfWidth * unit;
        p.wing2 = p.base + HalfWidth * unit;
        const QPointF middle = 0.5 * (tip + p.base);
        p.notch = 0.5 * (middle + p.base);
    } else {
        p.base = QPointF(bx, by - HeadLength * signY);
        p.wing1 = QPointF(bx + HalfWidth, p.base.y());
        p.wing2 = QPointF(bx - HalfWidth, p.base.y());
        p.notch = QPointF(bx, 0.5 * (0.5 * (by + p.base.y()) + p.base.y()));
    }
    return p;
}

QPainterPath headPath(int type, const QPointF &from, const QPointF &tip, int penWidth)
{
    QPainterPath head;
    if (!isHead(type))
        return head;
    // The radius grows with the pen: pen width 2 gives r = 7 around the tip.
    if (type == Circle) {
        const double r = 0.5 * penWidth + CircleRadius;
        head.addEllipse(QRectF(tip.x() - r, tip.y() - r, 2 * r, 2 * r));
        return head;
    }
    const Slope s = segmentSlope(from, tip);
    const Points p = arrowHeadPoints(s.slope, tip, s.signX, s.signY);
    QPolygonF outline;
    switch (type) {
    case Triangle:
        // The Open outline runs out and back along each wing, so it strokes two lines and encloses
        // no area.
        outline << tip << p.wing1 << p.wing2 << tip;
        break;
    case Open:
        outline << tip << p.wing1 << tip << p.wing2 << tip;
        break;
    case Barbed:
        outline << p.wing1 << tip << p.wing2 << p.notch << p.wing1;
        break;
    case Diamond:
        // The wings are symmetric about the base, so wing1+wing2-tip equals 2*base-tip, which
        // mirrors the tip behind the base.
        outline << tip << p.wing1 << (p.wing1 + p.wing2 - tip) << p.wing2 << tip;
        break;
    default:
        break;
    }
    head.addPolygon(outline);
    return head;
}

} // namespace ArrowHead
