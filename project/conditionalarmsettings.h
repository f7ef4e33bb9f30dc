#ifndef CONDITIONALARMSETTINGS_H
#define CONDITIONALARMSETTINGS_H

#include "project/addressrecord.h"
#include "project/syspropsupport.h"

#include <QDataStream>
#include <QString>
#include <QVector>

// One part of a condition alarm.
class ConditionTerm
{
public:
    static constexpr qint64 MinStreamBytes = 4 + 1 + 2 * SysPropSupport::StringMinBytes;

    bool mFlag = true;
    int mValue = 0;
    QString mText1 = QStringLiteral("");
    QString mText2 = QStringLiteral("0");
};

// One condition alarm: always four terms.
class ConditionAlarm
{
public:
    static constexpr int TermCount = 4;
    static constexpr qint64 MinStreamBytes = TermCount * ConditionTerm::MinStreamBytes;

    ConditionTerm mTerms[TermCount];
};

// The condition alarms.
class ConditionAlarmSettings
{
public:
    // The fields every data version stores together: address, two values and
    // the alarms. The later ones follow separately.
    void writeHead(QDataStream &stream) const;
    void readHead(QDataStream &stream);

    AddressRecord mAddress = SysPropSupport::internalAddress(QStringLiteral("LW"));
    int mValue1 = 0;
    int mValue2 = 1;
    int mValue3 = 0;    // stored from data version 112 on
    int mValue4 = 0;    // stored from data version 112 on
    bool mFlag = false; // stored from data version 113 on
    QVector<ConditionAlarm> mAlarms;
};

QDataStream &operator<<(QDataStream &stream, const ConditionTerm &term);
QDataStream &operator>>(QDataStream &stream, ConditionTerm &term);
QDataStream &operator<<(QDataStream &stream, const ConditionAlarm &alarm);
QDataStream &operator>>(QDataStream &stream, ConditionAlarm &alarm);

// Stand-alone form: mValue3 and mValue4 from data version 112 on, mFlag from
// 113 on.
QDataStream &operator<<(QDataStream &stream, const ConditionAlarmSettings &settings);
QDataStream &operator>>(QDataStream &stream, ConditionAlarmSettings &settings);

#endif // CONDITIONALARMSETTINGS_H
