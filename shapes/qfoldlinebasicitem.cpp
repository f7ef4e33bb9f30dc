/*
 * Pairs the polyline with the permission block. compile runs the polyline's step, then the
 * block's. Saving or loading uses the open-line record with the block's writer or reader before
 * the item id.
 */
#include "qfoldlinebasicitem.h"

QFoldLineBasicItem::QFoldLineBasicItem() = default;

QFoldLineBasicItem::QFoldLineBasicItem(const QPainterPath &path, QGraphicsItem *parent)
    : QFoldLineItem(path, parent)
{
}

void QFoldLineBasicItem::compile(int first, int second, int third)
{
    QFoldLineItem::compile(first, second, third);
    QBasicGraphicsItem::compile(first, second, third);
}

QDataStream *saveFoldLineBasicItem(QDataStream *stream, QFoldLineBasicItem *item)
{
    return writeOpenLineRecord(stream, item, item->blockWriter());
}

QDataStream *loadFoldLineBasicItem(QDataStream *stream, QFoldLineBasicItem *item)
{
    return readOpenLineRecord(stream, item, item->blockReader());
}
