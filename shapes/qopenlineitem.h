#ifndef QOPENLINEITEM_H
#define QOPENLINEITEM_H

#include "items/graphicspathitemext.h"
#include "shapes/shaperecord.h"

#include <QStringList>

// What the polyline and the freehand line share: an open path with a pen,
// line type, line-end style and arrow heads, and one record. They differ
// only in type() and in whether their copy keeps the name.
class QOpenLineItem : public GraphicsPathItemExt
{
public:
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

    void setLineColor(const QColor &color);
    QColor lineColor() const;
    void setLineWidth(int width);
    int lineWidth() const;
    void setLineType(int code);
    int lineType() const { return mLineType; }
    void setAlpha(int alpha);
    int alpha() const;
    // 1 round joins and caps, 2 bevel joins and square caps, any other code
    // miter joins and flat caps. The code read back follows the join style.
    void setLineEndStyle(int code);
    int lineEndStyle();
    void setArrowType(int type);
    int arrowType() const { return mArrowType; }
    void setName(const QString &name);
    QString name() const;
    // The points of the first sub-path in scene coordinates.
    QList<QPointF> scenePoints() const;
    void compile(int, int, int) {}

    int mLineType = 1;
    int mLineEndStyle = 0;

protected:
    QOpenLineItem();
    QOpenLineItem(const QPainterPath &path, QGraphicsItem *parent);
    // Fills a new item of the same class the way both copies do.
    void copyInto(QOpenLineItem *copy, bool withName) const;

private:
    void initialise();
};

QDataStream *writeOpenLineRecord(QDataStream *stream, QOpenLineItem *item, const BeforeItemId &beforeItemId);
QDataStream *readOpenLineRecord(QDataStream *stream, QOpenLineItem *item, const BeforeItemId &beforeItemId);

#endif // QOPENLINEITEM_H
