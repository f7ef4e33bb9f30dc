/*
 * Pairs the freehand line with the permission block. compile runs the line's step, then the
 * block's. Saving or loading uses the open-line record with the block's writer or reader before
 * the item id.
 */
#include "qfreelinebasicitem.h"

QFreeLineBasicItem::QFreeLineBasicItem() = default;

QFreeLineBasicItem::QFreeLineBasicItem(const QPainterPath &path, QGraphicsItem *parent)
    : QFreeLineItem(path, parent)
{
}

void QFreeLineBasicItem::compile(int first, int second, int third)
{
    QFreeLineItem::compile(first, second, third);
    QBasicGraphicsItem::compile(first, second, third);
}

QDataStream *saveFreeLineBasicItem(QDataStream *stream, QFreeLineBasicItem *item)
{
    return writeOpenLineRecord(stream, item, item->blockWriter());
}

QDataStream *loadFreeLineBasicItem(QDataStream *stream, QFreeLineBasicItem *item)
{
    return readOpenLineRecord(stream, item, item->blockReader());
}
