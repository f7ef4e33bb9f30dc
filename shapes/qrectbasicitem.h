#ifndef QRECTBASICITEM_H
#define QRECTBASICITEM_H

#include "shapes/qbasicgraphicsitem.h"
#include "shapes/qrectitem.h"

// The stand-alone QRectItem with permission settings. Its record is the
// shape's with the permission block just before the item id. It has no copy.
class QRectBasicItem : public QRectItem, public QBasicGraphicsItem
{
public:
    enum { Type = QGraphicsItem::UserType + 35 }; // 65571

    QRectBasicItem();
    QRectBasicItem(const QRectF &rect, QGraphicsItem *parent);
    int type() const override { return Type; }
    QGraphicsItem *clone() override { return nullptr; }
    void compile(int first, int second, int third) override;
};

QDataStream *saveRectBasicItem(QDataStream *stream, QRectBasicItem *item);
QDataStream *loadRectBasicItem(QDataStream *stream, QRectBasicItem *item);

#endif // QRECTBASICITEM_H
