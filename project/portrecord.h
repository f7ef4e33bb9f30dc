#ifndef PORTRECORD_H
#define PORTRECORD_H

#include "project/devicerecord.h"

#include <QDataStream>
#include <QString>
#include <QVector>

#include <array>

// One communication port with the devices on it; position 0 of the project's
// port list is COM1, position 1 COM2.
class PortRecord
{
public:
    qint32 mMode = 0; // non-zero: addresses of this port's devices are of kind 2
    QString mText1 = QStringLiteral("");
    qint32 mValue = 0;
    bool mFlag = false;
    std::array<qint32, 10> mParams{};
    QString mText2 = QStringLiteral("");
    qint32 mValue2 = 0;
    QVector<DeviceRecord> mDevices;
};

bool operator==(const PortRecord &a, const PortRecord &b);
inline bool operator!=(const PortRecord &a, const PortRecord &b) { return !(a == b); }

QDataStream &operator<<(QDataStream &stream, const PortRecord &port);
// Starts from a new record; the device count goes through the bounded reader.
QDataStream &operator>>(QDataStream &stream, PortRecord &port);

// The port list of the project-property block: a count, then each port.
void writePortList(QDataStream &stream, const QVector<PortRecord> &ports);
bool readPortList(QDataStream &stream, QVector<PortRecord> &ports);

#endif // PORTRECORD_H
