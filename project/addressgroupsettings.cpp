/*
 * Writes and reads the address group settings with QDataStream: each group as four ints and then
 * its word and bit address, and the settings as three flags and then both groups. Each reader
 * follows its writer's field order exactly, so a change to one needs the same change to the other.
 */
#include "addressgroupsettings.h"

QDataStream &operator<<(QDataStream &stream, const AddressGroup &group)
{
    // Cast to qint32 so each value takes four bytes in the stream whatever size int has; the
    // reader reads them straight back into the int members.
    stream << qint32(group.mValue1);
    stream << qint32(group.mValue2);
    stream << qint32(group.mValue3);
    stream << qint32(group.mValue4);
    stream << group.mWordAddress;
    stream << group.mBitAddress;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, AddressGroup &group)
{
    stream >> group.mValue1;
    stream >> group.mValue2;
    stream >> group.mValue3;
    stream >> group.mValue4;
    stream >> group.mWordAddress;
    stream >> group.mBitAddress;
    return stream;
}

QDataStream &operator<<(QDataStream &stream, const AddressGroupSettings &settings)
{
    stream << settings.mEnabled;
    stream << settings.mFirstGroupFlag;
    stream << settings.mSecondGroupFlag;
    stream << settings.mFirstGroup;
    stream << settings.mSecondGroup;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, AddressGroupSettings &settings)
{
    stream >> settings.mEnabled;
    stream >> settings.mFirstGroupFlag;
    stream >> settings.mSecondGroupFlag;
    stream >> settings.mFirstGroup;
    stream >> settings.mSecondGroup;
    return stream;
}
