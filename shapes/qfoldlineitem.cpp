/*
 * Builds the polyline. clone makes a fresh item and has the open-line base fill it with true,
 * where the freehand line passes false. Save and load use the open-line record with no extra step.
 */
#include "qfoldlineitem.h"

QFoldLineItem::QFoldLineItem() = default;

QFoldLineItem::QFoldLineItem(const QPainterPath &path, QGraphicsItem *parent)
    : QOpenLineItem(path, parent)
{
}

QGraphicsItem *QFoldLineItem::clone()
{
    auto *copy = new QFoldLineItem;
    copyInto(copy, true);
    return copy;
}

QDataStream *saveFoldLineItem(QDataStream *stream, QFoldLineItem *item)
{
    return writeOpenLineRecord(stream, item, nullptr);
}

QDataStream *loadFoldLineItem(QDataStream *stream, QFoldLineItem *item)
{
    return readOpenLineRecord(stream, item, nullptr);
}
