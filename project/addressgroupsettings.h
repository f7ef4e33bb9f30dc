#ifndef ADDRESSGROUPSETTINGS_H
#define ADDRESSGROUPSETTINGS_H

#include "project/addressrecord.h"
#include "project/syspropsupport.h"

#include <QDataStream>

// One group of a word and a bit address with its numbers.
class AddressGroup
{
public:
    int mValue1 = 0;
    int mValue2 = 0;
    int mValue3 = 0;
    int mValue4 = 60;
    AddressRecord mWordAddress = SysPropSupport::internalAddress(QStringLiteral("LW"));
    AddressRecord mBitAddress = SysPropSupport::internalAddress(QStringLiteral("LB"));
};

// The two address groups the panel's system table carries; each group's
// flag decides how its addresses are compiled.
class AddressGroupSettings
{
public:
    bool mEnabled = false;
    bool mFirstGroupFlag = false;
    bool mSecondGroupFlag = false;
    AddressGroup mFirstGroup;
    AddressGroup mSecondGroup;
};

QDataStream &operator<<(QDataStream &stream, const AddressGroup &group);
QDataStream &operator>>(QDataStream &stream, AddressGroup &group);
QDataStream &operator<<(QDataStream &stream, const AddressGroupSettings &settings);
QDataStream &operator>>(QDataStream &stream, AddressGroupSettings &settings);

#endif // ADDRESSGROUPSETTINGS_H
