#ifndef PROPERTYENTRIES_H
#define PROPERTYENTRIES_H

#include "project/addressrecord.h"

#include <QDataStream>
#include <QString>
#include <QStringList>

#include <array>

// The list entries of the project properties. The system stores and
// reproduces their settings without interpreting them.

// One user of the panel's eight-user table.
class UserEntry
{
public:
    bool mFlag = false;
    QString mName;
    QString mPassword;
    std::array<bool, 8> mLevels{};
};

// One option entry; the property block stores at most five.
class AuxEntry
{
public:
    std::array<qint8, 12> mBytes{};
    std::array<qint16, 5> mShorts{};
    qint32 mValue = 0;
    std::array<QString, 7> mTexts;
    std::array<QStringList, 2> mLists;
};

// A macro run at start-up, named after a macro of the project's macro list.
class InitMacroEntry
{
public:
    QString mMacroName;
    QString mText;
};

// A macro run globally, named after a macro of the project's macro list.
class GlobalMacroEntry
{
public:
    QString mMacroName;
    QString mText;
    qint32 mMode = 0;
    bool mFlag = false;
    qint32 mValue1 = 0;
    AddressRecord mAddress;
    qint32 mValue2 = 0;
    qint32 mValue3 = 0;
};

// A named address.
class AddressTag
{
public:
    QString mName;
    qint32 mParam = 0;
    AddressRecord mAddress;
};

bool operator==(const UserEntry &a, const UserEntry &b);
bool operator==(const AuxEntry &a, const AuxEntry &b);
bool operator==(const InitMacroEntry &a, const InitMacroEntry &b);
bool operator==(const GlobalMacroEntry &a, const GlobalMacroEntry &b);
bool operator==(const AddressTag &a, const AddressTag &b);

// The entries' forms inside the property block. Each reader starts from a new
// entry.
QDataStream &operator<<(QDataStream &stream, const UserEntry &user);
QDataStream &operator>>(QDataStream &stream, UserEntry &user);
QDataStream &operator<<(QDataStream &stream, const AuxEntry &entry);
QDataStream &operator>>(QDataStream &stream, AuxEntry &entry);
QDataStream &operator<<(QDataStream &stream, const InitMacroEntry &entry);
QDataStream &operator>>(QDataStream &stream, InitMacroEntry &entry);
QDataStream &operator<<(QDataStream &stream, const GlobalMacroEntry &entry);
QDataStream &operator>>(QDataStream &stream, GlobalMacroEntry &entry);
// The property block stores a tag as name, address, number.
QDataStream &operator<<(QDataStream &stream, const AddressTag &tag);
QDataStream &operator>>(QDataStream &stream, AddressTag &tag);

#endif // PROPERTYENTRIES_H
