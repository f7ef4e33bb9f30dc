#ifndef QFREELINEBASICITEM_H
#define QFREELINEBASICITEM_H

#include "shapes/qfreelineitem.h"
#include "shapes/qbasicgraphicsitem.h"

// The stand-alone QFreeLineItem with permission settings. Its record is the shape's
// with the permission block just before the item id. It has no copy.
class QFreeLineBasicItem : public QFreeLineItem, public QBasicGraphicsItem
{
public:
    enum { Type = QGraphicsItem::UserType + 40 }; // 65576

    QFreeLineBasicItem();
    QFreeLineBasicItem(const QPainterPath &path, QGraphicsItem *parent);
    int type() const override { return Type; }
    QGraphicsItem *clone() override { return nullptr; }
    void compile(int first, int second, int third) override;
};

QDataStream *saveFreeLineBasicItem(QDataStream *stream, QFreeLineBasicItem *item);
QDataStream *loadFreeLineBasicItem(QDataStream *stream, QFreeLineBasicItem *item);

#endif // QFREELINEBASICITEM_H
