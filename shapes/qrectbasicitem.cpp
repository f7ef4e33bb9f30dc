/*
 * Joins the rectangle shape with the permission-settings base. compile runs both bases, rectangle
 * first, and the record functions pass the permission block as the step just before the item id.
 */
#include "qrectbasicitem.h"

QRectBasicItem::QRectBasicItem() = default;

QRectBasicItem::QRectBasicItem(const QRectF &rect, QGraphicsItem *parent)
    : QRectItem(rect, parent)
{
}

void QRectBasicItem::compile(int first, int second, int third)
{
    // QRectItem::compile takes no arguments, so only the permission base receives them.
    QRectItem::compile();
    QBasicGraphicsItem::compile(first, second, third);
}

QDataStream *saveRectBasicItem(QDataStream *stream, QRectBasicItem *item)
{
    return writeRectRecord(stream, item, item->blockWriter());
}

QDataStream *loadRectBasicItem(QDataStream *stream, QRectBasicItem *item)
{
    return readRectRecord(stream, item, item->blockReader());
}
