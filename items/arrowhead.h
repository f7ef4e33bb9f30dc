#ifndef ARROWHEAD_H
#define ARROWHEAD_H

#include <QPainterPath>
#include <QPointF>

// Line-end arrows. A head is one more sub-path of the line's own path, built
// from the last segment of the line (from a point towards the tip).
namespace ArrowHead {

enum Type {
    None = 0,
    Triangle = 1,
    Open = 2,
    Barbed = 3,
    Diamond = 4,
    Circle = 5,
    Current = 6 // only as argument of GraphicsMultiPathItem::updateArrowPath
};

inline bool isHead(int type) { return type >= Triangle && type <= Circle; }

// Slope and intercept of the segment from a to the tip b, with the direction
// signs of the tip; 99999 marks a vertical segment.
struct Slope {
    double slope = 0;
    double intercept = 0;
    int signX = 1;
    int signY = 1;
};
constexpr double VerticalSlope = 99999.0;

Slope segmentSlope(const QPointF &a, const QPointF &b);

// The base point on the line, the two wing points and the notch point of a
// head at the tip.
struct Points {
    QPointF base;
    QPointF wing1;
    QPointF wing2;
    QPointF notch;
};

Points arrowHeadPoints(double slope, const QPointF &tip, int signX, int signY);

// The head of a type for the segment from -> tip; empty for a type without
// head. penWidth sizes the circle.
QPainterPath headPath(int type, const QPointF &from, const QPointF &tip, int penWidth);

} // namespace ArrowHead

#endif // ARROWHEAD_H
