/*
 * Streams the panel protection. Each entry goes as password, screen name, date and time. The
 * settings go as the enabled flag followed by the entry list. Reader and writer must keep the same
 * field order.
 */
#include "hmiprotectsettings.h"

#include "project/streamio.h"

QDataStream &operator<<(QDataStream &stream, const ProtectEntry &entry)
{
    stream << entry.mPassword;
    stream << entry.mScreenName;
    stream << entry.mDate;
    stream << entry.mTime;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, ProtectEntry &entry)
{
    stream >> entry.mPassword;
    stream >> entry.mScreenName;
    stream >> entry.mDate;
    stream >> entry.mTime;
    return stream;
}

QDataStream &operator<<(QDataStream &stream, const HmiProtectSettings &settings)
{
    stream << settings.mEnabled;
    stream << settings.vProtectData;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, HmiProtectSettings &settings)
{
    stream >> settings.mEnabled;
    // Read through StreamIO::readList, with ProtectEntry::MinStreamBytes as the smallest size of
    // one entry.
    StreamIO::readList(stream, settings.vProtectData, ProtectEntry::MinStreamBytes);
    return stream;
}
