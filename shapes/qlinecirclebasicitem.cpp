/*
 * Pairs the decorated line with the permission block. compile runs the line's step first, then the
 * block's. Saving or loading uses the line-circle record with the block's writer or reader run
 * before the item id.
 */
#include "qlinecirclebasicitem.h"

QLineCircleBasicItem::QLineCircleBasicItem() = default;

QLineCircleBasicItem::QLineCircleBasicItem(const QPainterPath &path, QGraphicsItem *parent)
    : QLineCircleItem(path, parent)
{
}

void QLineCircleBasicItem::compile(int first, int second, int third)
{
    QLineCircleItem::compile(first, second, third);
    QBasicGraphicsItem::compile(first, second, third);
}

QDataStream *saveLineCircleBasicItem(QDataStream *stream, QLineCircleBasicItem *item)
{
    return writeLineCircleRecord(stream, item, item->blockWriter());
}

QDataStream *loadLineCircleBasicItem(QDataStream *stream, QLineCircleBasicItem *item)
{
    return readLineCircleRecord(stream, item, item->blockReader());
}
