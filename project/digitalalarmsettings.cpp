/*
 * Streams the digital alarm settings. A head shared by all data versions comes first, then values
 * and two screen lists from version 112 and a flag from 113, gated by the current conversion
 * version. upgradeOldVersion sets the version-112 fields for data whose source version is 111 or
 * older.
 */
#include "project/dataversion.h"
#include "digitalalarmsettings.h"

#include "project/streamio.h"

// Both screen lists start with a single entry, the unused-screen text.
DigitalAlarmSettings::DigitalAlarmSettings()
    : mFirstScreens(1, unusedScreen())
    , mSecondScreens(1, unusedScreen())
{
}

QString DigitalAlarmSettings::unusedScreen()
{
    return tr("未使用");
}

void DigitalAlarmSettings::writeHead(QDataStream &stream) const
{
    stream << mAddress;
    stream << qint32(mCount);
    stream << qint32(mValue);
    stream << mAlarms;
}

void DigitalAlarmSettings::readHead(QDataStream &stream)
{
    stream >> mAddress;
    stream >> mCount;
    stream >> mValue;
    StreamIO::readList(stream, mAlarms, DigitalAlarm::MinStreamBytes);
}

void DigitalAlarmSettings::upgradeOldVersion()
{
    // Only data from source version 111 or earlier lacks these fields; newer data keeps what was
    // read.
    if (DataVersion::source() > 111)
        return;
    // The count is a stored number: alarms beyond the texts held have no
    // screens to name, so the lists stop with the texts.
    const int screenCount = qBound(0, mCount, mAlarms.size());
    // For example, mCount 5 with 3 alarms gives lists of 3 unused entries, and mCount -2 gives
    // empty lists.
    mValue2 = 0;
    mTextsPerAlarm = 1;
    mSecondScreens = QVector<QString>(screenCount, unusedScreen());
    mFirstScreens = QVector<QString>(screenCount, unusedScreen());
}

QDataStream &operator<<(QDataStream &stream, const DigitalAlarm &alarm)
{
    stream << alarm.mEnabled;
    stream << alarm.mText;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, DigitalAlarm &alarm)
{
    stream >> alarm.mEnabled;
    stream >> alarm.mText;
    return stream;
}

QDataStream &operator<<(QDataStream &stream, const DigitalAlarmSettings &settings)
{
    const int version = DataVersion::current();
    settings.writeHead(stream);
    if (version > 111) {
        stream << qint32(settings.mValue2);
        stream << qint32(settings.mTextsPerAlarm);
        stream << settings.mSecondScreens;
        stream << settings.mFirstScreens;
    }
    if (version > 112)
        stream << settings.mFlag;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, DigitalAlarmSettings &settings)
{
    const int version = DataVersion::current();
    settings.readHead(stream);
    if (version > 111) {
        stream >> settings.mValue2;
        stream >> settings.mTextsPerAlarm;
        // The screen lists are read through readList with a string's minimum size, as the alarms
        // are with theirs.
        StreamIO::readList(stream, settings.mSecondScreens, SysPropSupport::StringMinBytes);
        StreamIO::readList(stream, settings.mFirstScreens, SysPropSupport::StringMinBytes);
    }
    if (version > 112)
        stream >> settings.mFlag;
    return stream;
}
