#include "shaperecord.h"

#include "shapes/shapeconventions.h"

QString shapeName(const QGraphicsItem *item)
{
    const QString name = ShapeConventions::name(item);
    return name.isNull() ? QString(QLatin1String("")) : name;
}

QPointF recordPosition(const QGraphicsItem *item)
{
    const QGraphicsItem *parent = item->parentItem();
    return parent ? parent->mapToScene(item->pos()) : item->pos();
}
