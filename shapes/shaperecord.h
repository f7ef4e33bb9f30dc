#ifndef SHAPERECORD_H
#define SHAPERECORD_H

#include <QDataStream>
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

#endif // SHAPERECORD_H
