#ifndef SHAPEKINDS_H
#define SHAPEKINDS_H

class ChildItemRegistry;

// Registers every shape and stand-alone shape under its type id, with its
// record reader and writer. Groups and screens both create shapes through
// these entries.
void registerShapeKinds(ChildItemRegistry &registry);

#endif // SHAPEKINDS_H
