#ifndef FILLPATTERN_H
#define FILLPATTERN_H

#include <QBrush>
#include <QColor>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QRectF>

// The fill-pattern codes every filled shape, the text box and the screen
// background share: 0 none, 1 solid back colour, 2-11 linear gradients,
// 12-13 radial gradients, with the front colour as the gradient partner.
namespace FillPattern {

constexpr int FirstCode = 0;
constexpr int LastCode = 13;

// What a builder does with a stored code outside 0-13.
enum class OutOfRange {
    KeepBrush,         // the brush stays as it was
    FrontColorBrush,   // the current brush in the front colour
    UnadjustedLinear   // the plain left-top to right-bottom gradient, no stops
};

// The gradients of the table for a code, built on the fill rectangle: the
// linear one (codes 2-11 adjusted; any other code left as made) and the radial
// one (codes 12-13 adjusted; centre, radius half the width, focus centre).
QLinearGradient linearGradient(int code, const QRectF &rect, const QColor &back, const QColor &front);
QRadialGradient radialGradient(int code, const QRectF &rect, const QColor &back, const QColor &front);

// The brush a code gives a shape whose brush is currently `current`.
// Answers false (and leaves *result alone) when the brush stays as it was.
bool brushFor(int code, const QRectF &rect, const QColor &back, const QColor &front, const QBrush &current,
              OutOfRange below, OutOfRange above, QBrush *result);

} // namespace FillPattern

#endif // FILLPATTERN_H
