/*
 * Holds the permission settings of the stand-alone shape twins and streams them through saveData
 * and loadData. blockWriter and blockReader wrap these in a step that the shape's record runs
 * before its item id; the step captures this.
 */
#include "qbasicgraphicsitem.h"

#include <QDataStream>

QBasicGraphicsItem::QBasicGraphicsItem()
{
    // Both modes start where a control's do; the flags and values at 0.
    mPermissions.touchMode = 2;
    mPermissions.showMode = 2;
}

QBasicGraphicsItem::~QBasicGraphicsItem() = default;

void QBasicGraphicsItem::compile(int, int, int)
{
}

void QBasicGraphicsItem::saveData(QDataStream *stream)
{
    mPermissions.write(*stream);
}

void QBasicGraphicsItem::loadData(QDataStream *stream)
{
    mPermissions.read(*stream);
}

BeforeItemId QBasicGraphicsItem::blockWriter()
{
    return [this](QDataStream &stream) { saveData(&stream); };
}

BeforeItemId QBasicGraphicsItem::blockReader()
{
    return [this](QDataStream &stream) { loadData(&stream); };
}
