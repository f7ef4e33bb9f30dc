#include "shaperecord.h"

#include "shapes/shapeconventions.h"

QString shapeName(const QGraphicsItem *item)
{
    const QString name = ShapeConventions::name(item);
    return name.isNull() ? QString(QLatin1String("")) : name;
}

QPointF turnedShapePosition(const QGraphicsItem *item, const QTransform &ownTransform)
{
    const QGraphicsItem *parent = item->parentItem();
    if (item->transform() == ownTransform)
        return parent ? parent->mapToScene(item->pos()) : item->pos();
    // A group that took the item in moved part of the turn into its position.
    return (ownTransform.inverted() * item->sceneTransform()).map(QPointF(0, 0));
}
