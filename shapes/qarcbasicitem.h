#ifndef QARCBASICITEM_H
#define QARCBASICITEM_H

#include "shapes/qarcitem.h"
#include "shapes/qbasicgraphicsitem.h"

// The stand-alone QArcItem with permission settings. Its record is the shape's
// with the permission block just before the item id. It has no copy.
class QArcBasicItem : public QArcItem, public QBasicGraphicsItem
{
public:
    enum { Type = QGraphicsItem::UserType + 44 }; // 65580

    QArcBasicItem();
    int type() const override { return Type; }
    QGraphicsItem *clone() override { return nullptr; }
    void compile(int first, int second, int third) override;
};

QDataStream *saveArcBasicItem(QDataStream *stream, QArcBasicItem *item);
QDataStream *loadArcBasicItem(QDataStream *stream, QArcBasicItem *item);

#endif // QARCBASICITEM_H
