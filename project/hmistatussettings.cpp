/*
 * Streams the status settings as the three enabled flags followed by the three addresses, in the
 * same order both ways. The stream holds no field tags, so a change to one operator must be
 * matched in the other.
 */
#include "hmistatussettings.h"

QDataStream &operator<<(QDataStream &stream, const HmiStatusSettings &settings)
{
    stream << settings.mFirstEnabled;
    stream << settings.mRecipeNumberEnabled;
    stream << settings.mThirdEnabled;
    stream << settings.mFirstAddress;
    stream << settings.mRecipeNumberAddress;
    stream << settings.mThirdAddress;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, HmiStatusSettings &settings)
{
    stream >> settings.mFirstEnabled;
    stream >> settings.mRecipeNumberEnabled;
    stream >> settings.mThirdEnabled;
    stream >> settings.mFirstAddress;
    stream >> settings.mRecipeNumberAddress;
    stream >> settings.mThirdAddress;
    return stream;
}
