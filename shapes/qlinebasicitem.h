#ifndef QLINEBASICITEM_H
#define QLINEBASICITEM_H

#include "shapes/qlineitem.h"
#include "shapes/qbasicgraphicsitem.h"

// The stand-alone QLineItem with permission settings. Its record is the shape's
// with the permission block just before the item id. It has no copy.
class QLineBasicItem : public QLineItem, public QBasicGraphicsItem
{
public:
    enum { Type = QGraphicsItem::UserType + 37 }; // 65573

    QLineBasicItem();
    QLineBasicItem(const QPainterPath &path, QGraphicsItem *parent);
    int type() const override { return Type; }
    QGraphicsItem *clone() override { return nullptr; }
    void compile(int first, int second, int third) override;
};

QDataStream *saveLineBasicItem(QDataStream *stream, QLineBasicItem *item);
QDataStream *loadLineBasicItem(QDataStream *stream, QLineBasicItem *item);

#endif // QLINEBASICITEM_H
