#ifndef INTCONVERSION_H
#define INTCONVERSION_H

#include <QtGlobal>

#include <climits>
#include <cmath>

// int(value) for a double that outside input sets (a position, a size, a z
// value read from a file): beyond the int range the conversion itself is
// undefined, so such a value gives the nearer end of the range and a value
// that is no number gives 0. Within the range it is int(value), cut towards
// zero.
inline int truncatedInt(double value)
{
    if (std::isnan(value))
        return 0;
    return int(qBound(double(INT_MIN), value, double(INT_MAX)));
}

#endif // INTCONVERSION_H
