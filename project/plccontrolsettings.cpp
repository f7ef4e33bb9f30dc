/*
 * Writes the four enable flags of a PLC-control record, then its four addresses, and reads them
 * back in exactly that order. The stream holds no field names, so both operators must keep the
 * same sequence; a swapped pair would load one field's value into another.
 */
#include "plccontrolsettings.h"

QDataStream &operator<<(QDataStream &stream, const PlcControlSettings &settings)
{
    stream << settings.mFirstEnabled;
    stream << settings.mChangeRecipeEnabled;
    stream << settings.mWriteRecipeEnabled;
    stream << settings.mFourthEnabled;
    stream << settings.mFirstAddress;
    stream << settings.mChangeRecipeAddress;
    stream << settings.mWriteRecipeAddress;
    stream << settings.mFourthAddress;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, PlcControlSettings &settings)
{
    stream >> settings.mFirstEnabled;
    stream >> settings.mChangeRecipeEnabled;
    stream >> settings.mWriteRecipeEnabled;
    stream >> settings.mFourthEnabled;
    stream >> settings.mFirstAddress;
    stream >> settings.mChangeRecipeAddress;
    stream >> settings.mWriteRecipeAddress;
    stream >> settings.mFourthAddress;
    return stream;
}
