#ifndef DEVICERECORD_H
#define DEVICERECORD_H

#include <QDataStream>
#include <QString>
#include <QStringList>

#include <array>

// Register names of a device's protocol. Only the first list and the second
// text are stored in the project file.
class RegisterNameLists
{
public:
    QString mText1 = QStringLiteral("");
    QString mText2 = QStringLiteral("");
    std::array<QStringList, 7> mLists;
};

bool operator==(const RegisterNameLists &a, const RegisterNameLists &b);
inline bool operator!=(const RegisterNameLists &a, const RegisterNameLists &b) { return !(a == b); }

// One device (PLC or other station) on a communication port. Device addresses
// name it by mName, compared without regard to case.
class DeviceRecord
{
public:
    QString mName = QStringLiteral("");
    QString mBrand = QStringLiteral("");
    QString mProtocol = QStringLiteral("");
    std::array<qint32, 6> mParams{};
    RegisterNameLists mRegisters;
    std::array<qint32, 12> mValues{}; // only positions 0 to 5 are stored
    QString mExtraText = QStringLiteral("");
    qint32 mExtraValue = 0;
    bool mExtraFlag = false;
    qint32 mExtraValue2 = 0;
    QString mExtraText2 = QStringLiteral("");
};

bool operator==(const DeviceRecord &a, const DeviceRecord &b);
inline bool operator!=(const DeviceRecord &a, const DeviceRecord &b) { return !(a == b); }

QDataStream &operator<<(QDataStream &stream, const DeviceRecord &device);
// Starts from a new record: members the file does not carry come back empty.
QDataStream &operator>>(QDataStream &stream, DeviceRecord &device);

#endif // DEVICERECORD_H
