#ifndef QROUNDEDRECT_H
#define QROUNDEDRECT_H

#include "items/zeldrawitembase.h"
#include "shapes/filledshape.h"
#include "shapes/shaperecord.h"

#include <QGraphicsPathItem>
#include <QStringList>

// The rectangle with rounded corners of a screen; the corner radii are
// absolute. A new one has no fill until its first colour, size or pattern
// change; a read one shows the path as stored until a setter rebuilds it.
class QRoundedRect : public ZelDrawItem<FilledShape<QGraphicsPathItem>>
{
public:
    enum { Type = QGraphicsItem::UserType + 26 }; // 65562

    QRoundedRect();

    int type() const override { return Type; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
    QGraphicsItem *clone() override;

    void setName(const QString &name);
    QString name() const;

    void setXRadius(double radius);
    void setYRadius(double radius);
    void setWidth(double width);
    void setHeight(double height);
    double xRadius() const { return mXRadius; }
    double yRadius() const { return mYRadius; }
    double width() const { return mWidth; }
    double height() const { return mHeight; }
    // The rect shrunk by half the pen width on each side (pens of width 1 or
    // more); the path is built on it where it lies.
    void setRectInsidePen(const QRectF &rect);

    QPainterPath mPath;
    double mXRadius = 10.0;
    double mYRadius = 10.0;
    double mWidth = 100.0;
    double mHeight = 100.0;
    QPointF mOrigin = QPointF(0, 0);

private:
    void rebuildPath(const QRectF &rect);
    void applyPattern() override;
};

QDataStream *saveRoundedRect(QDataStream *stream, QRoundedRect *item);
QDataStream *loadRoundedRect(QDataStream *stream, QRoundedRect *item);

QDataStream *writeRoundedRectRecord(QDataStream *stream, QRoundedRect *item, const BeforeItemId &beforeItemId);
QDataStream *readRoundedRectRecord(QDataStream *stream, QRoundedRect *item, const BeforeItemId &beforeItemId);

#endif // QROUNDEDRECT_H
