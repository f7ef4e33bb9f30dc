/*
 * Streams data-collection channels and groups with QDataStream. A group's inline form holds four
 * flags, the name, six values, three addresses and its channels, and the system properties embed
 * that form. The stand-alone operators add mLastFlag after the inline form when the data version
 * is above 112. Readers mirror the writers' field order.
 */
#include "project/dataversion.h"
#include "collectgroup.h"

#include "project/streamio.h"

QDataStream &operator<<(QDataStream &stream, const CollectChannel &channel)
{
    stream << qint32(channel.mValue1);
    stream << qint32(channel.mValue2);
    stream << qint32(channel.mValue3);
    stream << qint32(channel.mValue4);
    stream << channel.mFlag;
    stream << channel.mName;
    stream << channel.mText2;
    stream << channel.mText3;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, CollectChannel &channel)
{
    stream >> channel.mValue1;
    stream >> channel.mValue2;
    stream >> channel.mValue3;
    stream >> channel.mValue4;
    stream >> channel.mFlag;
    stream >> channel.mName;
    stream >> channel.mText2;
    stream >> channel.mText3;
    return stream;
}

void CollectGroup::writeInlineForm(QDataStream &stream) const
{
    stream << mFlag1;
    stream << mFlag2;
    stream << mFlag3;
    stream << mFlag4;
    stream << mName;
    // Each of the six values is written as qint32 and read back into int.
    for (int value : mValues)
        stream << qint32(value);
    stream << mFirstAddress;
    stream << mSecondAddress;
    stream << mThirdAddress;
    stream << mChannels;
}

void CollectGroup::readInlineForm(QDataStream &stream)
{
    stream >> mFlag1;
    stream >> mFlag2;
    stream >> mFlag3;
    stream >> mFlag4;
    stream >> mName;
    for (int &value : mValues)
        stream >> value;
    stream >> mFirstAddress;
    stream >> mSecondAddress;
    stream >> mThirdAddress;
    // The channels are read through StreamIO::readList, which is given each channel's smallest
    // stream size, instead of through the QVector operator the writer uses.
    StreamIO::readList(stream, mChannels, CollectChannel::MinStreamBytes);
}

QDataStream &operator<<(QDataStream &stream, const CollectGroup &group)
{
    group.writeInlineForm(stream);
    // Reader and writer test the same version, so a stream from version 112 or earlier carries no
    // mLastFlag and the member keeps its default.
    if (DataVersion::current() > 112)
        stream << group.mLastFlag;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, CollectGroup &group)
{
    group.readInlineForm(stream);
    if (DataVersion::current() > 112)
        stream >> group.mLastFlag;
    return stream;
}
