#ifndef QFREELINEITEM_H
#define QFREELINEITEM_H

#include "shapes/qopenlineitem.h"

// The freehand line of a screen. Its copy has no name.
class QFreeLineItem : public QOpenLineItem
{
public:
    enum { Type = QGraphicsItem::UserType + 20 }; // 65556

    QFreeLineItem();
    QFreeLineItem(const QPainterPath &path, QGraphicsItem *parent);

    int type() const override { return Type; }
    QGraphicsItem *clone() override;
};

QDataStream *saveFreeLineItem(QDataStream *stream, QFreeLineItem *item);
QDataStream *loadFreeLineItem(QDataStream *stream, QFreeLineItem *item);

#endif // QFREELINEITEM_H
