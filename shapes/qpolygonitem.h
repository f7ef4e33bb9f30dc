#ifndef QPOLYGONITEM_H
#define QPOLYGONITEM_H

#include "items/shapebases.h"
#include "shapes/shaperecord.h"

#include <QStringList>

// The filled polygon of a screen. Unlike the other filled shapes it starts
// with a black back colour and a white front colour, and its record holds the
// line width as lineWidth() gives it (a one-pixel pen as 1).
class QPolygonItem : public GraphicsPolygonItemVexExt
{
public:
    enum { Type = QGraphicsItem::UserType + 18 }; // 65554

    QPolygonItem();
    explicit QPolygonItem(const QPolygonF &polygon);

    int type() const override { return Type; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
    QGraphicsItem *clone() override;

    void setLineType(int code);
    int lineType() const { return mLineType; }
    void setLineWidth(int width);
    int lineWidth() const;
    void setLineColor(const QColor &color);
    QColor lineColor() const;
    void setBackColor(const QColor &color);
    QColor backColor() const { return mBackColor; }
    void setFrontColor(const QColor &color);
    QColor frontColor() const { return mFrontColor; }
    // Codes outside 0-13 are kept and leave the brush as it was.
    void setPattern(int code);
    int pattern() const { return mPattern; }
    void setAlpha(int alpha);
    int alpha() const;
    void setName(const QString &name);
    QString name() const;
    void compile(int, int, int) {}

    int mLineType = 1;
    QColor mBackColor = QColor(0, 0, 0, 255);
    QColor mFrontColor = QColor(255, 255, 255, 255);
    int mPattern = 1;

private:
    void initialise();
};

QDataStream *savePolygonItem(QDataStream *stream, QPolygonItem *item);
QDataStream *loadPolygonItem(QDataStream *stream, QPolygonItem *item);

QDataStream *writePolygonRecord(QDataStream *stream, QPolygonItem *item, const BeforeItemId &beforeItemId);
QDataStream *readPolygonRecord(QDataStream *stream, QPolygonItem *item, const BeforeItemId &beforeItemId);

#endif // QPOLYGONITEM_H
