#ifndef PLCCONTROLSETTINGS_H
#define PLCCONTROLSETTINGS_H

#include "project/addressrecord.h"
#include "project/syspropsupport.h"

#include <QDataStream>

// Addresses through which the PLC controls the panel; each flag enables the
// address of the same position.
class PlcControlSettings
{
public:
    bool mFirstEnabled = false;
    bool mChangeRecipeEnabled = false; // the PLC changes the recipe
    bool mWriteRecipeEnabled = false;  // the PLC writes a recipe
    bool mFourthEnabled = false;
    AddressRecord mFirstAddress = SysPropSupport::internalAddress(QStringLiteral("LW"));
    AddressRecord mChangeRecipeAddress = SysPropSupport::internalAddress(QStringLiteral("LW"));
    AddressRecord mWriteRecipeAddress = SysPropSupport::internalAddress(QStringLiteral("LW"));
    AddressRecord mFourthAddress = SysPropSupport::internalAddress(QStringLiteral("LW"));
};

QDataStream &operator<<(QDataStream &stream, const PlcControlSettings &settings);
QDataStream &operator>>(QDataStream &stream, PlcControlSettings &settings);

#endif // PLCCONTROLSETTINGS_H
