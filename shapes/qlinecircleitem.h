#ifndef QLINECIRCLEITEM_H
#define QLINECIRCLEITEM_H

#include "items/graphicsmultipathitem.h"
#include "shapes/shaperecord.h"

#include <QStringList>

// A line of one or more segments with the end decoration (arrow head or
// circle) its base builds as the last sub-path. It paints nothing itself.
class QLineCircleItem : public GraphicsMultiPathItem
{
public:
    enum { Type = QGraphicsItem::UserType + 25 }; // 65561

    QLineCircleItem();
    QLineCircleItem(const QPainterPath &path, QGraphicsItem *parent);

    int type() const override { return Type; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
    // A copy without name and without the selectable and movable flags.
    QGraphicsItem *clone() override;

    void setLineType(int code);
    int lineType() const { return mLineType; }
    void setLineWidth(int width);
    int lineWidth() const;
    void setLineColor(const QColor &color);
    QColor lineColor() const;
    void setAlpha(int alpha);
    int alpha() const;
    void setArrowType(int type);
    int arrowType() const { return mArrowType; }
    void setEndValue(int value) { mEndValue = value; }
    int endValue() const { return mEndValue; }
    void setName(const QString &name);
    QString name() const;
    // The first point of the first segment, then the last point of every
    // segment, in scene coordinates.
    QList<QPointF> endPoints() const;
    void compile(int, int, int) {}

    int mLineType = 1;
    int mEndValue = 0;

private:
    void initialise();
};

QDataStream *saveLineCircleItem(QDataStream *stream, QLineCircleItem *item);
QDataStream *loadLineCircleItem(QDataStream *stream, QLineCircleItem *item);

QDataStream *writeLineCircleRecord(QDataStream *stream, QLineCircleItem *item, const BeforeItemId &beforeItemId);
QDataStream *readLineCircleRecord(QDataStream *stream, QLineCircleItem *item, const BeforeItemId &beforeItemId);

#endif // QLINECIRCLEITEM_H
