/*
 * An arc with permission settings: compile passes the three values to both bases, and the record
 * is the arc's with the permission block before the item id.
 */
#include "qarcbasicitem.h"

QArcBasicItem::QArcBasicItem() = default;

void QArcBasicItem::compile(int first, int second, int third)
{
    QArcItem::compile(first, second, third);
    QBasicGraphicsItem::compile(first, second, third);
}

QDataStream *saveArcBasicItem(QDataStream *stream, QArcBasicItem *item)
{
    return writeArcRecord(stream, item, item->blockWriter());
}

QDataStream *loadArcBasicItem(QDataStream *stream, QArcBasicItem *item)
{
    return readArcRecord(stream, item, item->blockReader());
}
