#ifndef COLLECTGROUP_H
#define COLLECTGROUP_H

#include "project/addressrecord.h"
#include "project/syspropsupport.h"

#include <QDataStream>
#include <QString>
#include <QVector>

// One channel of a data-collection group.
class CollectChannel
{
public:
    static constexpr qint64 MinStreamBytes = 4 * 4 + 1 + 3 * SysPropSupport::StringMinBytes;

    int mValue1 = 0;
    int mValue2 = 0;
    int mValue3 = 4;
    int mValue4 = 0;
    bool mFlag = false;
    QString mName; // shown by the history-data display
    QString mText2;
    QString mText3;
};

// One data-collection group and its channels.
class CollectGroup
{
public:
    static constexpr int ValueCount = 6;
    // The most groups the flag list of the system properties brings the list
    // to beyond the groups stored inline; one flag byte must not make a whole
    // group without bound. Further flags are read and dropped.
    static constexpr int MaxFlagGroups = 1024;
    // Four flags, the name, six ints, three addresses and the channel count.
    static constexpr qint64 MinInlineBytes = 4 + SysPropSupport::StringMinBytes + ValueCount * 4
                                             + 3 * SysPropSupport::AddressMinBytes + 4;

    // The form the system properties embed: without mLastFlag, which they
    // store with the flags of every group in their versioned tail.
    void writeInlineForm(QDataStream &stream) const;
    void readInlineForm(QDataStream &stream);

    bool mFlag1 = false;
    bool mFlag2 = false;
    bool mFlag3 = false;
    bool mFlag4 = false;
    QString mName;
    int mValues[ValueCount] = {1, 1, 0, 1, 1, 90};
    AddressRecord mFirstAddress = SysPropSupport::internalAddress(QStringLiteral("LB"));
    AddressRecord mSecondAddress = SysPropSupport::internalAddress(QStringLiteral("LW"));
    AddressRecord mThirdAddress = SysPropSupport::internalAddress(QStringLiteral("LB"));
    QVector<CollectChannel> mChannels;
    bool mLastFlag = false; // stored from data version 113 on
};

QDataStream &operator<<(QDataStream &stream, const CollectChannel &channel);
QDataStream &operator>>(QDataStream &stream, CollectChannel &channel);

// Stand-alone form: the inline form, then mLastFlag from data version 113 on.
QDataStream &operator<<(QDataStream &stream, const CollectGroup &group);
QDataStream &operator>>(QDataStream &stream, CollectGroup &group);

#endif // COLLECTGROUP_H
