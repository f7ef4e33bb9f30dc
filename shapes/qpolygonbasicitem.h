#ifndef QPOLYGONBASICITEM_H
#define QPOLYGONBASICITEM_H

#include "shapes/qpolygonitem.h"
#include "shapes/qbasicgraphicsitem.h"

// The stand-alone QPolygonItem with permission settings. Its record is the shape's
// with the permission block just before the item id. It has no copy.
class QPolygonBasicItem : public QPolygonItem, public QBasicGraphicsItem
{
public:
    enum { Type = QGraphicsItem::UserType + 38 }; // 65574

    QPolygonBasicItem();
    explicit QPolygonBasicItem(const QPolygonF &polygon);
    int type() const override { return Type; }
    QGraphicsItem *clone() override { return nullptr; }
    void compile(int first, int second, int third) override;
};

QDataStream *savePolygonBasicItem(QDataStream *stream, QPolygonBasicItem *item);
QDataStream *loadPolygonBasicItem(QDataStream *stream, QPolygonBasicItem *item);

#endif // QPOLYGONBASICITEM_H
