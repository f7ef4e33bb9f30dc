/*
 * Streams the permission settings as thirteen untagged fields, so read must take them in exactly
 * the order that write puts them.
 */
#include "permissionsettings.h"

namespace {

void readRanged(QDataStream &stream, qint32 &field, qint32 lowest, qint32 highest)
{
    // The value is read even when it is out of range, so the stream stays at the next field. For
    // example, a stored mode of 5 for range 0-3 leaves the field as it was.
    qint32 stored = 0;
    stream >> stored;
    if (stored >= lowest && stored <= highest)
        field = stored;
}

} // namespace

void PermissionSettings::write(QDataStream &stream) const
{
    stream << touchEnabled;
    stream << touchMode;
    stream << touchAddress;
    stream << touchFlag;
    stream << touchValue;
    stream << notifyEnabled;
    stream << notifyMode;
    stream << notifyAddress;
    stream << showEnabled;
    stream << showMode;
    stream << showAddress;
    stream << showFlag;
    stream << showValue;
}

void PermissionSettings::read(QDataStream &stream)
{
    stream >> touchEnabled;
    readRanged(stream, touchMode, 0, 3);
    stream >> touchAddress;
    readRanged(stream, touchFlag, 0, 1);
    stream >> touchValue;
    stream >> notifyEnabled;
    readRanged(stream, notifyMode, 0, 1);
    stream >> notifyAddress;
    stream >> showEnabled;
    readRanged(stream, showMode, 0, 3);
    stream >> showAddress;
    readRanged(stream, showFlag, 0, 1);
    stream >> showValue;
}
