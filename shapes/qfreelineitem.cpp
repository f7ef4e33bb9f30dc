/*
 * Builds the freehand line. clone makes a fresh item and has the open-line base fill it with
 * false, where the polyline passes true. Save and load use the open-line record with no extra
 * step.
 */
#include "qfreelineitem.h"

QFreeLineItem::QFreeLineItem() = default;

QFreeLineItem::QFreeLineItem(const QPainterPath &path, QGraphicsItem *parent)
    : QOpenLineItem(path, parent)
{
}

QGraphicsItem *QFreeLineItem::clone()
{
    auto *copy = new QFreeLineItem;
    copyInto(copy, false);
    return copy;
}

QDataStream *saveFreeLineItem(QDataStream *stream, QFreeLineItem *item)
{
    return writeOpenLineRecord(stream, item, nullptr);
}

QDataStream *loadFreeLineItem(QDataStream *stream, QFreeLineItem *item)
{
    return readOpenLineRecord(stream, item, nullptr);
}
