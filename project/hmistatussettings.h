#ifndef HMISTATUSSETTINGS_H
#define HMISTATUSSETTINGS_H

#include "project/addressrecord.h"
#include "project/syspropsupport.h"

#include <QDataStream>

// Addresses to which the panel reports its status; each flag enables the
// address of the same position.
class HmiStatusSettings
{
public:
    bool mFirstEnabled = false;
    bool mRecipeNumberEnabled = false; // the panel reports its current recipe number
    bool mThirdEnabled = false;
    AddressRecord mFirstAddress = SysPropSupport::internalAddress(QStringLiteral("LW"));
    AddressRecord mRecipeNumberAddress = SysPropSupport::internalAddress(QStringLiteral("LW"));
    AddressRecord mThirdAddress = SysPropSupport::internalAddress(QStringLiteral("LW"));
};

QDataStream &operator<<(QDataStream &stream, const HmiStatusSettings &settings);
QDataStream &operator>>(QDataStream &stream, HmiStatusSettings &settings);

#endif // HMISTATUSSETTINGS_H
