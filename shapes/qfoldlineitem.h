#ifndef QFOLDLINEITEM_H
#define QFOLDLINEITEM_H

#include "shapes/qopenlineitem.h"

// The polyline of a screen: a line through several vertices.
class QFoldLineItem : public QOpenLineItem
{
public:
    enum { Type = QGraphicsItem::UserType + 19 }; // 65555

    QFoldLineItem();
    QFoldLineItem(const QPainterPath &path, QGraphicsItem *parent);

    int type() const override { return Type; }
    QGraphicsItem *clone() override;
};

QDataStream *saveFoldLineItem(QDataStream *stream, QFoldLineItem *item);
QDataStream *loadFoldLineItem(QDataStream *stream, QFoldLineItem *item);

#endif // QFOLDLINEITEM_H
