/*
 * Pairs the ellipse with the permission block. compile runs the ellipse's step, then the block's.
 * Saving or loading runs the ellipse record with the block's writer or reader before the item id.
 */
#include "qelipsebasicitem.h"

QElipseBasicItem::QElipseBasicItem() = default;

QElipseBasicItem::QElipseBasicItem(const QRectF &rect)
    : QElipseItem(rect)
{
}

void QElipseBasicItem::compile(int first, int second, int third)
{
    QElipseItem::compile(first, second, third);
    QBasicGraphicsItem::compile(first, second, third);
}

QDataStream *saveElipseBasicItem(QDataStream *stream, QElipseBasicItem *item)
{
    return writeElipseRecord(stream, item, item->blockWriter());
}

QDataStream *loadElipseBasicItem(QDataStream *stream, QElipseBasicItem *item)
{
    return readElipseRecord(stream, item, item->blockReader());
}
