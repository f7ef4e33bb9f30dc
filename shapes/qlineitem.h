#ifndef QLINEITEM_H
#define QLINEITEM_H

#include "items/graphicspathitemext.h"
#include "shapes/shaperecord.h"

#include <QStringList>

// The straight line of a screen: one segment, optional arrow heads, a pen
// with colour, width, dash style and cap style. It paints nothing itself.
class QLineItem : public GraphicsPathItemExt
{
public:
    enum { Type = QGraphicsItem::UserType + 17 }; // 65553

    QLineItem();
    QLineItem(const QPainterPath &path, QGraphicsItem *parent);

    int type() const override { return Type; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
    // Hit tests use a band 7 wide around the path.
    QPainterPath shape() const override;
    QGraphicsItem *clone() override;
    // Moves end index (1-based); with mSnap set the end snaps onto the
    // horizontal or vertical through the first end when it is within 30
    // degrees of it. An index outside the path changes nothing.
    QRectF moveVertex(int index, const QPointF &scenePos) override;

    void setLineColor(const QColor &color);
    QColor lineColor() const;
    void setLineWidth(int width);
    int lineWidth() const;
    void setLineType(int code);
    int lineType() const { return mLineType; }
    void setAlpha(int alpha);
    int alpha() const;
    void setName(const QString &name);
    QString name() const;
    void setArrowType(int type);
    int arrowType() const { return mArrowType; }
    // Cap style codes: 0 flat, 1 round, 2 square.
    void setLineEndStyle(int code);
    int lineEndStyle();
    virtual void compile(int, int, int) {}

    bool mSnap = false;
    int mLineType = 1;
    int mLineEndStyle = 0;

private:
    void initialise();
};

QDataStream *saveLineItem(QDataStream *stream, QLineItem *item);
QDataStream *loadLineItem(QDataStream *stream, QLineItem *item);

QDataStream *writeLineRecord(QDataStream *stream, QLineItem *item, const BeforeItemId &beforeItemId);
QDataStream *readLineRecord(QDataStream *stream, QLineItem *item, const BeforeItemId &beforeItemId);

#endif // QLINEITEM_H
