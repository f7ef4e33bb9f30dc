#ifndef QROUNDEDRECTBASIC_H
#define QROUNDEDRECTBASIC_H

#include "shapes/qroundedrect.h"
#include "shapes/qbasicgraphicsitem.h"

// The stand-alone QRoundedRect with permission settings. Its record is the shape's
// with the permission block just before the item id. It has no copy.
class QRoundedRectBasic : public QRoundedRect, public QBasicGraphicsItem
{
public:
    enum { Type = QGraphicsItem::UserType + 43 }; // 65579

    QRoundedRectBasic();
    int type() const override { return Type; }
    QGraphicsItem *clone() override { return nullptr; }
    void compile(int first, int second, int third) override;
};

QDataStream *saveRoundedRectBasic(QDataStream *stream, QRoundedRectBasic *item);
QDataStream *loadRoundedRectBasic(QDataStream *stream, QRoundedRectBasic *item);

#endif // QROUNDEDRECTBASIC_H
