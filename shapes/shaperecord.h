#ifndef SHAPERECORD_H
#define SHAPERECORD_H

#include <QDataStream>
#include <QGraphicsItem>
#include <QString>
#include <QTransform>
#include <functional>

// A shape record ends with the item id. A stand-alone shape writes and reads
// its permission block just before that id; the shape's record functions take
// the step to run there, so the field list of each record stays in one place.
using BeforeItemId = std::function<void(QDataStream &)>;

inline void runBeforeItemId(const BeforeItemId &step, QDataStream &stream)
{
    if (step)
        step(stream);
}

// The name a shape answers and writes: an empty text when none was set, as
// in the group record.
QString shapeName(const QGraphicsItem *item);

// The position a record holds for a shape turned by its own transform
// (rotation about its centre): the point that, set as the position of the
// item with only that transform, gives the item its present place in the
// scene. scenePos() would include the turn and move the shape further on
// every save; inside a group it also follows what the group did to the item.
QPointF turnedShapePosition(const QGraphicsItem *item, const QTransform &ownTransform);

#endif // SHAPERECORD_H
