#ifndef QLINECIRCLEBASICITEM_H
#define QLINECIRCLEBASICITEM_H

#include "shapes/qlinecircleitem.h"
#include "shapes/qbasicgraphicsitem.h"

// The stand-alone QLineCircleItem with permission settings. Its record is the shape's
// with the permission block just before the item id. It has no copy.
class QLineCircleBasicItem : public QLineCircleItem, public QBasicGraphicsItem
{
public:
    enum { Type = QGraphicsItem::UserType + 42 }; // 65578

    QLineCircleBasicItem();
    QLineCircleBasicItem(const QPainterPath &path, QGraphicsItem *parent);
    int type() const override { return Type; }
    QGraphicsItem *clone() override { return nullptr; }
    void compile(int first, int second, int third) override;
};

QDataStream *saveLineCircleBasicItem(QDataStream *stream, QLineCircleBasicItem *item);
QDataStream *loadLineCircleBasicItem(QDataStream *stream, QLineCircleBasicItem *item);

#endif // QLINECIRCLEBASICITEM_H
