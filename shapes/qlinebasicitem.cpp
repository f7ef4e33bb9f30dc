/*
 * Pairs the line with the permission block. compile runs the line's step, then the block's. Saving
 * or loading uses the line record with the block's writer or reader run before the item id.
 */
#include "qlinebasicitem.h"

QLineBasicItem::QLineBasicItem() = default;

QLineBasicItem::QLineBasicItem(const QPainterPath &path, QGraphicsItem *parent)
    : QLineItem(path, parent)
{
}

void QLineBasicItem::compile(int first, int second, int third)
{
    QLineItem::compile(first, second, third);
    QBasicGraphicsItem::compile(first, second, third);
}

QDataStream *saveLineBasicItem(QDataStream *stream, QLineBasicItem *item)
{
    return writeLineRecord(stream, item, item->blockWriter());
}

QDataStream *loadLineBasicItem(QDataStream *stream, QLineBasicItem *item)
{
    return readLineRecord(stream, item, item->blockReader());
}
