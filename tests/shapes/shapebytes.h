#ifndef SHAPEBYTES_H
#define SHAPEBYTES_H

// Hand-written pieces of shape records: points, rectangles and painter paths
// as Qt's stream lays them out, built on HandBytes.

#include "support/handbytes.h"

#include <QPainterPath>
#include <QVector>

inline HandBytes &pointBytes(HandBytes &bytes, double x, double y)
{
    return bytes.f64(x).f64(y);
}

inline HandBytes &rectBytes(HandBytes &bytes, double x, double y, double w, double h)
{
    return bytes.f64(x).f64(y).f64(w).f64(h);
}

struct PathElement {
    int type; // QPainterPath::ElementType
    double x;
    double y;
};

// Count, each element as type and two doubles, the start of the current
// sub-path and the fill rule (0 odd-even); an empty path is the count alone.
inline HandBytes &pathBytes(HandBytes &bytes, const QVector<PathElement> &elements, int currentStart = 0,
                            int fillRule = 0)
{
    bytes.i32(elements.size());
    if (elements.isEmpty())
        return bytes;
    for (const PathElement &element : elements)
        bytes.i32(element.type).f64(element.x).f64(element.y);
    return bytes.i32(currentStart).i32(fillRule);
}

inline PathElement moveTo(double x, double y)
{
    return {QPainterPath::MoveToElement, x, y};
}

inline PathElement lineTo(double x, double y)
{
    return {QPainterPath::LineToElement, x, y};
}

// The permission block of a stand-alone shape as a new one holds it: both
// modes 2, every flag and value 0, the default addresses.
inline HandBytes &defaultPermissionBytes(HandBytes &bytes)
{
    bytes.flag(false).i32(2).defaultAddress().i32(0).i32(0);
    bytes.flag(false).i32(0).defaultAddress();
    return bytes.flag(false).i32(2).defaultAddress().i32(0).i32(0);
}

#endif // SHAPEBYTES_H
