#ifndef PERMISSIONSETTINGS_H
#define PERMISSIONSETTINGS_H

#include "project/addressrecord.h"

#include <QDataStream>

// Touch permission, unlock notification and show permission of a control or
// of a stand-alone shape, each with its address. The stream form is the
// thirteen fields in declaration order.
struct PermissionSettings {
    bool touchEnabled = false;
    qint32 touchMode = 0;      // 0-3; 0: the permission follows touchAddress
    AddressRecord touchAddress;
    qint32 touchFlag = 0;      // 0 or 1
    qint32 touchValue = 0;
    bool notifyEnabled = false;
    qint32 notifyMode = 0;     // 0 or 1
    AddressRecord notifyAddress;
    bool showEnabled = false;
    qint32 showMode = 0;       // 0-3; 0: the visibility follows showAddress
    AddressRecord showAddress;
    qint32 showFlag = 0;       // 0 or 1
    qint32 showValue = 0;

    void write(QDataStream &stream) const;
    // Modes outside 0-3 and flags outside 0-1 are not taken: the field keeps
    // its value.
    void read(QDataStream &stream);
};

#endif // PERMISSIONSETTINGS_H
