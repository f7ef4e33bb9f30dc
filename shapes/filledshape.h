#ifndef FILLEDSHAPE_H
#define FILLEDSHAPE_H

#include "project/qt4compat.h"
#include "shapes/shapeconventions.h"

#include <QColor>
#include <QPen>

// What every filled shape (rectangle, ellipse, polygon, arc, rounded
// rectangle) holds beside its Qt item: the back and front colours, the fill
// pattern and the line type, with the pen and fill accessors that use them
// the same way in each. The shape builds its brush in applyPattern, from its
// own fill rectangle.
template <class ShapeBase>
class FilledShape : public ShapeBase
{
public:
    using ShapeBase::ShapeBase;

    void setLineColor(const QColor &color)
    {
        QPen changed = this->pen();
        changed.setColor(color);
        this->setPen(changed);
    }
    QColor lineColor() const { return this->pen().color(); }

    void setLineWidth(int width)
    {
        QPen changed = this->pen();
        changed.setWidth(ShapeConventions::storedPenWidth(width));
        this->setPen(changed);
    }
    int lineWidth() const { return ShapeConventions::shownPenWidth(this->pen()); }

    void setLineType(int code)
    {
        mLineType = code;
        QPen changed = this->pen();
        ShapeConventions::applyLineType(changed, code);
        this->setPen(changed);
    }
    int lineType() const { return mLineType; }

    void setBackColor(const QColor &color)
    {
        mBackColor = color;
        applyPattern();
    }
    QColor backColor() const { return mBackColor; }

    void setFrontColor(const QColor &color)
    {
        mFrontColor = color;
        applyPattern();
    }
    QColor frontColor() const { return mFrontColor; }

    void setPattern(int code)
    {
        mPattern = code;
        applyPattern();
    }
    int pattern() const { return mPattern; }

    // The alpha of both fill colours and of the pen.
    void setAlpha(int alpha)
    {
        mBackColor.setAlpha(alpha);
        mFrontColor.setAlpha(alpha);
        QColor penColor = lineColor();
        penColor.setAlpha(alpha);
        setLineColor(penColor);
        applyPattern();
    }
    int alpha() const { return Qt4::colorComponents(mFrontColor).alpha; }

    QColor mBackColor = QColor(255, 255, 255, 255);
    QColor mFrontColor = QColor(0, 0, 0, 255);
    int mPattern = 1;
    int mLineType = 1;

protected:
    // Gives the item the brush of mPattern.
    virtual void applyPattern() = 0;
};

#endif // FILLEDSHAPE_H
