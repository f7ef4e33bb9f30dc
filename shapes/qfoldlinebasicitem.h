#ifndef QFOLDLINEBASICITEM_H
#define QFOLDLINEBASICITEM_H

#include "shapes/qfoldlineitem.h"
#include "shapes/qbasicgraphicsitem.h"

// The stand-alone QFoldLineItem with permission settings. Its record is the shape's
// with the permission block just before the item id. It has no copy.
class QFoldLineBasicItem : public QFoldLineItem, public QBasicGraphicsItem
{
public:
    enum { Type = QGraphicsItem::UserType + 39 }; // 65575

    QFoldLineBasicItem();
    QFoldLineBasicItem(const QPainterPath &path, QGraphicsItem *parent);
    int type() const override { return Type; }
    QGraphicsItem *clone() override { return nullptr; }
    void compile(int first, int second, int third) override;
};

QDataStream *saveFoldLineBasicItem(QDataStream *stream, QFoldLineBasicItem *item);
QDataStream *loadFoldLineBasicItem(QDataStream *stream, QFoldLineBasicItem *item);

#endif // QFOLDLINEBASICITEM_H
