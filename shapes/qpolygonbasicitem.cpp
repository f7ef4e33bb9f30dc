/*
 * Joins the polygon shape with the permission-settings base. compile runs both bases, polygon
 * first, and the record functions pass the permission block's writer or reader as the step that
 * runs just before the item id.
 */
#include "qpolygonbasicitem.h"

QPolygonBasicItem::QPolygonBasicItem() = default;

QPolygonBasicItem::QPolygonBasicItem(const QPolygonF &polygon)
    : QPolygonItem(polygon)
{
}

void QPolygonBasicItem::compile(int first, int second, int third)
{
    QPolygonItem::compile(first, second, third);
    QBasicGraphicsItem::compile(first, second, third);
}

QDataStream *savePolygonBasicItem(QDataStream *stream, QPolygonBasicItem *item)
{
    return writePolygonRecord(stream, item, item->blockWriter());
}

QDataStream *loadPolygonBasicItem(QDataStream *stream, QPolygonBasicItem *item)
{
    return readPolygonRecord(stream, item, item->blockReader());
}
