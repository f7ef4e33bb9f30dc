/*
 * Turns a fill-pattern code and the back and front colours into a Qt brush on a shape's fill
 * rectangle. brushFor picks the case: codes outside the table go to outOfRangeBrush under the
 * caller's rule, 0 and 1 adjust the shape's current brush, 2-11 go through linearGradient and
 * 12-13 through radialGradient. Each gradient builder sets the geometry first and the colour stops
 * after.
 */
#include "fillpattern.h"

namespace FillPattern {

QLinearGradient linearGradient(int code, const QRectF &rect, const QColor &back, const QColor &front)
{
    const qreal left = rect.x();
    const qreal top = rect.y();
    const qreal right = rect.x() + rect.width();
    const qreal bottom = rect.y() + rect.height();

    QLinearGradient gradient(QPointF(left, top), QPointF(right, bottom));
    gradient.setSpread(QGradient::PadSpread);

    auto twoStops = [&gradient](const QColor &first, const QColor &last) {
        gradient.setColorAt(0, first);
        gradient.setColorAt(1, last);
    };
    auto threeStops = [&gradient, &back, &front] {
        gradient.setColorAt(0, front);
        gradient.setColorAt(0.5, back);
        gradient.setColorAt(1, front);
    };

    // Codes 2-3 run along the bottom edge from left to right, 4-5 down the right edge, 8-9 from
    // left-bottom to right-top and 10 from right-top to left-bottom.
    switch (code) {
    case 2:
    case 3:
        gradient.setStart(left, bottom);
        gradient.setFinalStop(right, bottom);
        break;
    case 4:
    case 5:
        gradient.setStart(right, top);
        gradient.setFinalStop(right, bottom);
        break;
    case 8:
    case 9:
        gradient.setStart(left, bottom);
        gradient.setFinalStop(right, top);
        break;
    case 10:
        gradient.setStart(right, top);
        gradient.setFinalStop(left, bottom);
        break;
    default: // 6, 7, 11 keep left-top to right-bottom
        break;
    }

    // Codes 2, 4 and 6 fade front to back, 3, 5, 7 and 9 go front, back, front, and 8, 10 and 11
    // go back to front; any other code gets no stops, which is how code -1 yields the bare
    // gradient of UnadjustedLinear.
    switch (code) {
    case 2:
    case 4:
    case 6:
        twoStops(front, back);
        break;
    case 3:
    case 5:
    case 7:
    case 9:
        threeStops();
        break;
    case 8:
    case 10:
    case 11:
        twoStops(back, front);
        break;
    default:
        break;
    }
    return gradient;
}

QRadialGradient radialGradient(int code, const QRectF &rect, const QColor &back, const QColor &front)
{
    const QPointF centre(rect.x() + rect.width() / 2, rect.y() + rect.height() / 2);
    QRadialGradient gradient(centre, rect.width() / 2, centre);
    // Code 13 moves the focus to the left edge at the centre height, so the back colour starts
    // there rather than in the middle.
    if (code == 12 || code == 13) {
        if (code == 13)
            gradient.setFocalPoint(rect.x(), centre.y());
        gradient.setColorAt(0, back);
        gradient.setColorAt(1, front);
    }
    return gradient;
}

static bool outOfRangeBrush(OutOfRange rule, const QRectF &rect, const QColor &back, const QColor &front,
                            const QBrush &current, QBrush *result)
{
    switch (rule) {
    case OutOfRange::KeepBrush:
        return false;
    case OutOfRange::FrontColorBrush: {
        QBrush brush = current;
        brush.setColor(front);
        *result = brush;
        return true;
    }
    case OutOfRange::UnadjustedLinear:
        *result = QBrush(linearGradient(-1, rect, back, front));
        return true;
    }
    // Reached only for a value outside the three listed rules, which then counts as keeping the
    // brush.
    return false;
}

bool brushFor(int code, const QRectF &rect, const QColor &back, const QColor &front, const QBrush &current,
              OutOfRange below, OutOfRange above, QBrush *result)
{
    if (code < FirstCode)
        return outOfRangeBrush(below, rect, back, front, current, result);
    if (code > LastCode)
        return outOfRangeBrush(above, rect, back, front, current, result);

    // Both keep the current brush's other settings: code 1 paints it solid in the back colour,
    // while code 0 sets no brush but still stores the front colour in it.
    if (code == 0 || code == 1) {
        QBrush brush = current;
        brush.setColor(code == 1 ? back : front);
        brush.setStyle(code == 1 ? Qt::SolidPattern : Qt::NoBrush);
        *result = brush;
    } else if (code <= 11) {
        *result = QBrush(linearGradient(code, rect, back, front));
    } else {
        *result = QBrush(radialGradient(code, rect, back, front));
    }
    return true;
}

} // namespace FillPattern
