#ifndef HMIPROTECTSETTINGS_H
#define HMIPROTECTSETTINGS_H

#include <QDataStream>
#include <QDate>
#include <QString>
#include <QTime>
#include <QVector>

// One protection level of the panel: from its date and time on, the panel
// asks for its password and shows its screen.
class ProtectEntry
{
public:
    // Two texts, a date and a time.
    static constexpr qint64 MinStreamBytes = 4 + 4 + 4 + 4;

    QString mPassword; // decimal digits
    QString mScreenName = QStringLiteral("");
    QDate mDate = QDate(2019, 1, 1);
    QTime mTime = QTime(12, 0, 0, 0);
};

// The panel protection: its levels in order.
class HmiProtectSettings
{
public:
    bool mEnabled = false;
    QVector<ProtectEntry> vProtectData = QVector<ProtectEntry>(1);
};

QDataStream &operator<<(QDataStream &stream, const ProtectEntry &entry);
QDataStream &operator>>(QDataStream &stream, ProtectEntry &entry);
QDataStream &operator<<(QDataStream &stream, const HmiProtectSettings &settings);
QDataStream &operator>>(QDataStream &stream, HmiProtectSettings &settings);

#endif // HMIPROTECTSETTINGS_H
