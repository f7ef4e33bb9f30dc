#include "shapekinds.h"

#include "items/childitemregistry.h"

void registerShapeKinds(ChildItemRegistry &registry)
{
    Q_UNUSED(registry);
}
