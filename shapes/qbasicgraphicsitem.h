#ifndef QBASICGRAPHICSITEM_H
#define QBASICGRAPHICSITEM_H

#include "items/permissionsettings.h"
#include "shapes/shaperecord.h"

class QDataStream;

// The permission settings a stand-alone shape carries beside its shape: touch
// permission, unlock notification and show permission, each with an address.
// Every twin derives from its shape first and from this class second.
class QBasicGraphicsItem
{
public:
    QBasicGraphicsItem();
    virtual ~QBasicGraphicsItem();

    virtual void compile(int, int, int);
    // The permission block, written as held whatever the data version: the
    // target's rule on unlock notifications applies to controls only.
    virtual void saveData(QDataStream *stream);
    // Modes and flags out of range keep their previous value.
    virtual void loadData(QDataStream *stream);

    // The step a twin's record functions run before the item id.
    BeforeItemId blockWriter();
    BeforeItemId blockReader();

    PermissionSettings mPermissions;
};

#endif // QBASICGRAPHICSITEM_H
