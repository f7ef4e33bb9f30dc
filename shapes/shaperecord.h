#ifndef SHAPERECORD_H
#define SHAPERECORD_H

#include <QDataStream>
#include <QGraphicsItem>
#include <QString>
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

// The position a record holds: the item's origin in scene coordinates,
// before its own transform. scenePos() would include a rotation and move a
// turned shape further on every save.
QPointF recordPosition(const QGraphicsItem *item);

#endif // SHAPERECORD_H
