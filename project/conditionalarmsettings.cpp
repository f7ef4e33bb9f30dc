/*
 * Reads and writes the condition alarm settings with QDataStream. A head shared by every data
 * version comes first, then fields that the current conversion's data version admits. Each alarm
 * is streamed as its four terms back to back, with no count of its own.
 */
#include "project/dataversion.h"
#include "conditionalarmsettings.h"

#include "project/streamio.h"

void ConditionAlarmSettings::writeHead(QDataStream &stream) const
{
    stream << mAddress;
    // The qint32 casts fix each value at four bytes whatever the width of int.
    stream << qint32(mValue1);
    stream << qint32(mValue2);
    stream << mAlarms;
}

void ConditionAlarmSettings::readHead(QDataStream &stream)
{
    stream >> mAddress;
    stream >> mValue1;
    stream >> mValue2;
    // Alarms come back through StreamIO::readList, given one alarm's minimum stream size of four
    // terms.
    StreamIO::readList(stream, mAlarms, ConditionAlarm::MinStreamBytes);
}

QDataStream &operator<<(QDataStream &stream, const ConditionTerm &term)
{
    stream << qint32(term.mValue);
    stream << term.mFlag;
    stream << term.mText1;
    stream << term.mText2;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, ConditionTerm &term)
{
    stream >> term.mValue;
    stream >> term.mFlag;
    stream >> term.mText1;
    stream >> term.mText2;
    return stream;
}

QDataStream &operator<<(QDataStream &stream, const ConditionAlarm &alarm)
{
    for (const ConditionTerm &term : alarm.mTerms)
        stream << term;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, ConditionAlarm &alarm)
{
    for (ConditionTerm &term : alarm.mTerms)
        stream >> term;
    return stream;
}

QDataStream &operator<<(QDataStream &stream, const ConditionAlarmSettings &settings)
{
    const int version = DataVersion::current();
    settings.writeHead(stream);
    // Version 112 and later add mValue3 and mValue4, and 113 and later add mFlag. The reader
    // applies the same tests, so both sides must run under the same conversion version or the
    // stream falls out of step.
    if (version > 111) {
        stream << qint32(settings.mValue3);
        stream << qint32(settings.mValue4);
    }
    if (version > 112)
        stream << settings.mFlag;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, ConditionAlarmSettings &settings)
{
    const int version = DataVersion::current();
    settings.readHead(stream);
    if (version > 111) {
        stream >> settings.mValue3;
        stream >> settings.mValue4;
    }
    if (version > 112)
        stream >> settings.mFlag;
    return stream;
}
