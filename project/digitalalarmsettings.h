#ifndef DIGITALALARMSETTINGS_H
#define DIGITALALARMSETTINGS_H

#include "project/addressrecord.h"
#include "project/syspropsupport.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QString>
#include <QVector>

// One text of one digital alarm.
class DigitalAlarm
{
public:
    static constexpr qint64 MinStreamBytes = 1 + SysPropSupport::StringMinBytes;

    bool mEnabled = true;
    QString mText;
};

// The digital alarms: mCount alarms on the bits from mAddress on, each with
// mTextsPerAlarm texts in mAlarms (text k of alarm a at a * mTextsPerAlarm + k)
// and one screen name in each screen list.
class DigitalAlarmSettings
{
    Q_DECLARE_TR_FUNCTIONS(DigitalAlarmSettings)
public:
    DigitalAlarmSettings();

    // The screen name that stands for no screen.
    static QString unusedScreen();

    // The fields every data version stores together: address, count, value
    // and the texts. The later ones follow separately.
    void writeHead(QDataStream &stream) const;
    void readHead(QDataStream &stream);

    // Brings settings read from a source older than data version 112 to the
    // current layout: one text per alarm and no screens, one "未使用" per
    // alarm in each screen list. An alarm count beyond the stored texts is
    // kept, but the screen lists stop at the texts (the count is not backed
    // by the file); the alarm compiler compiles no alarm without its text.
    void upgradeOldVersion();

    int mOption = 0; // stored from data version 107 on
    AddressRecord mAddress = SysPropSupport::internalAddress(QStringLiteral("LB"));
    int mCount = 0;
    int mValue = 1;
    int mValue2 = 0;        // stored from data version 112 on
    int mTextsPerAlarm = 1; // stored from data version 112 on
    bool mFlag = false;     // stored from data version 113 on
    QVector<QString> mFirstScreens;
    QVector<QString> mSecondScreens;
    QVector<DigitalAlarm> mAlarms;
};

QDataStream &operator<<(QDataStream &stream, const DigitalAlarm &alarm);
QDataStream &operator>>(QDataStream &stream, DigitalAlarm &alarm);

// Stand-alone form: without mOption; the screens, mValue2 and mTextsPerAlarm
// from data version 112 on, mFlag from 113 on. Reading upgrades nothing.
QDataStream &operator<<(QDataStream &stream, const DigitalAlarmSettings &settings);
QDataStream &operator>>(QDataStream &stream, DigitalAlarmSettings &settings);

#endif // DIGITALALARMSETTINGS_H
