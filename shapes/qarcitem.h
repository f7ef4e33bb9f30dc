#ifndef QARCITEM_H
#define QARCITEM_H

#include "items/zeldrawitembase.h"
#include "shapes/filledshape.h"
#include "shapes/shaperecord.h"

#include <QGraphicsPathItem>
#include <QStringList>

// The pie sector of a screen: the part of the ellipse in mArcRect between
// two radii. Its path is rebuilt from rect and angles whenever one changes.
// Handles 9 and 10 sit in the middle of the two radii.
class QArcItem : public ZelDrawItem<FilledShape<QGraphicsPathItem>>
{
public:
    enum { Type = QGraphicsItem::UserType + 27 }; // 65563

    QArcItem();

    int type() const override { return Type; }
    QRectF boundingRect() const override { return mArcRect; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
    QGraphicsItem *clone() override;
    int handleCount() const override { return 10; }
    QPointF handlePos(int index, const QRectF &rect) const override;
    // Dragging a handle does not resize an arc.
    QRectF resizeByHandle(int index, const QPointF &point, const QRectF &rect, bool keepSquare) const override;

    void setName(const QString &name);
    QString name() const;
    void compile(int, int, int) {}

    void setStartAngle(double degrees);
    double startAngle() const { return mStartAngle; }
    void setSpanAngle(double degrees);
    double spanAngle() const { return mSpanAngle; }
    void setRect(const QRectF &rect);
    QRectF rect() const { return mArcRect; }
    void setWidth(double width);
    void setHeight(double height);
    double width() const { return mArcRect.width(); }
    double height() const { return mArcRect.height(); }
    void setExtraValue(int value) { mExtraValue = value; }
    int extraValue() const { return mExtraValue; }

    // Direction of (dx, dy) in degrees, 0 up to 360.
    static double vectorAngle(double dx, double dy);

    QPainterPath mPath;
    double mStartAngle = 45.0;
    double mSpanAngle = 90.0;
    QRectF mArcRect = QRectF(0, 0, 100, 100);
    int mExtraValue = 0;

private:
    void rebuildPath();
    void applyPattern() override;
};

QDataStream *saveArcItem(QDataStream *stream, QArcItem *item);
QDataStream *loadArcItem(QDataStream *stream, QArcItem *item);

QDataStream *writeArcRecord(QDataStream *stream, QArcItem *item, const BeforeItemId &beforeItemId);
QDataStream *readArcRecord(QDataStream *stream, QArcItem *item, const BeforeItemId &beforeItemId);

#endif // QARCITEM_H
