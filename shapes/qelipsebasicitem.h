#ifndef QELIPSEBASICITEM_H
#define QELIPSEBASICITEM_H

#include "shapes/qelipseitem.h"
#include "shapes/qbasicgraphicsitem.h"

// The stand-alone QElipseItem with permission settings. Its record is the shape's
// with the permission block just before the item id. It has no copy.
class QElipseBasicItem : public QElipseItem, public QBasicGraphicsItem
{
public:
    enum { Type = QGraphicsItem::UserType + 36 }; // 65572

    QElipseBasicItem();
    explicit QElipseBasicItem(const QRectF &rect);
    int type() const override { return Type; }
    QGraphicsItem *clone() override { return nullptr; }
    void compile(int first, int second, int third) override;
};

QDataStream *saveElipseBasicItem(QDataStream *stream, QElipseBasicItem *item);
QDataStream *loadElipseBasicItem(QDataStream *stream, QElipseBasicItem *item);

#endif // QELIPSEBASICITEM_H
