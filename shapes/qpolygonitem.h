#ifndef QPOLYGONITEM_H
#define QPOLYGONITEM_H

#include "items/shapebases.h"
#include "shapes/filledshape.h"
#include "shapes/shaperecord.h"

#include <QStringList>

// The filled polygon of a screen. Unlike the other filled shapes it starts
// with a black back colour and a white front colour, and its record holds the
// line width as lineWidth() gives it (a one-pixel pen as 1).
class QPolygonItem : public FilledShape<GraphicsPolygonItemVexExt>
{
public:
    enum { Type = QGraphicsItem::UserType + 18 }; // 65554

    QPolygonItem();
    explicit QPolygonItem(const QPolygonF &polygon);

    int type() const override { return Type; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
    QGraphicsItem *clone() override;

    // Codes outside 0-13 are kept and leave the brush as it was.
    void setName(const QString &name);
    QString name() const;
    void compile(int, int, int) {}


private:
    void applyPattern() override;
    void initialise();
};

QDataStream *savePolygonItem(QDataStream *stream, QPolygonItem *item);
QDataStream *loadPolygonItem(QDataStream *stream, QPolygonItem *item);

QDataStream *writePolygonRecord(QDataStream *stream, QPolygonItem *item, const BeforeItemId &beforeItemId);
QDataStream *readPolygonRecord(QDataStream *stream, QPolygonItem *item, const BeforeItemId &beforeItemId);

#endif // QPOLYGONITEM_H
