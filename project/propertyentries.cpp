/*
 * Compares, writes and reads the list entries of the project properties. Each writer and its
 * reader walk the fields in one fixed order, which is the entry's layout inside the property
 * block, so the two must always change together. All reads are plain QDataStream reads except the
 * option entry's two string lists, whose counts are checked against the remaining bytes first.
 */
#include "propertyentries.h"

#include "project/streamio.h"

bool operator==(const UserEntry &a, const UserEntry &b)
{
    return a.mFlag == b.mFlag && a.mName == b.mName && a.mPassword == b.mPassword
        && a.mLevels == b.mLevels;
}

bool operator==(const AuxEntry &a, const AuxEntry &b)
{
    return a.mBytes == b.mBytes && a.mShorts == b.mShorts && a.mValue == b.mValue
        && a.mTexts == b.mTexts && a.mLists == b.mLists;
}

bool operator==(const InitMacroEntry &a, const InitMacroEntry &b)
{
    return a.mMacroName == b.mMacroName && a.mText == b.mText;
}

bool operator==(const GlobalMacroEntry &a, const GlobalMacroEntry &b)
{
    return a.mMacroName == b.mMacroName && a.mText == b.mText && a.mMode == b.mMode
        && a.mFlag == b.mFlag && a.mValue1 == b.mValue1 && a.mAddress == b.mAddress
        && a.mValue2 == b.mValue2 && a.mValue3 == b.mValue3;
}

// Compares the same three fields the stream holds; the order of the comparison differs from the
// stored name, address, number, which does not change the result.
bool operator==(const AddressTag &a, const AddressTag &b)
{
    return a.mName == b.mName && a.mParam == b.mParam && a.mAddress == b.mAddress;
}

// The flag, the two strings, then the eight level flags as one bool each in array order, so the
// levels always add eight bytes.
QDataStream &operator<<(QDataStream &stream, const UserEntry &user)
{
    stream << user.mFlag;
    stream << user.mName;
    stream << user.mPassword;
    for (bool level : user.mLevels)
        stream << level;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, UserEntry &user)
{
    user = UserEntry();
    stream >> user.mFlag;
    stream >> user.mName;
    stream >> user.mPassword;
    for (bool &level : user.mLevels)
        stream >> level;
    return stream;
}

// The stored order does not follow the array indices: bytes, the value and the shorts are
// interleaved (mBytes[9] comes second, mShorts[2] fifth), and the texts go 0, 2, 1, 5, 6, 3, 4.
// The reader repeats this sequence line for line; moving one line in either function without the
// other shifts every later field.
QDataStream &operator<<(QDataStream &stream, const AuxEntry &entry)
{
    stream << entry.mBytes[0];
    stream << entry.mBytes[9];
    stream << entry.mValue;
    stream << entry.mBytes[6];
    stream << entry.mShorts[2];
    stream << entry.mBytes[1];
    stream << entry.mBytes[3];
    stream << entry.mBytes[2];
    stream << entry.mBytes[5];
    stream << entry.mBytes[10];
    stream << entry.mBytes[11];
    stream << entry.mShorts[1];
    stream << entry.mBytes[4];
    stream << entry.mBytes[8];
    stream << entry.mBytes[7];
    stream << entry.mShorts[0];
    stream << entry.mShorts[3];
    stream << entry.mShorts[4];
    stream << entry.mTexts[0];
    stream << entry.mTexts[2];
    stream << entry.mTexts[1];
    stream << entry.mTexts[5];
    stream << entry.mTexts[6];
    stream << entry.mTexts[3];
    stream << entry.mTexts[4];
    // Each list goes out in Qt's own form: a qint32 count, then each string.
    stream << entry.mLists[0];
    stream << entry.mLists[1];
    return stream;
}

QDataStream &operator>>(QDataStream &stream, AuxEntry &entry)
{
    entry = AuxEntry();
    stream >> entry.mBytes[0];
    stream >> entry.mBytes[9];
    stream >> entry.mValue;
    stream >> entry.mBytes[6];
    stream >> entry.mShorts[2];
    stream >> entry.mBytes[1];
    stream >> entry.mBytes[3];
    stream >> entry.mBytes[2];
    stream >> entry.mBytes[5];
    stream >> entry.mBytes[10];
    stream >> entry.mBytes[11];
    stream >> entry.mShorts[1];
    stream >> entry.mBytes[4];
    stream >> entry.mBytes[8];
    stream >> entry.mBytes[7];
    stream >> entry.mShorts[0];
    stream >> entry.mShorts[3];
    stream >> entry.mShorts[4];
    stream >> entry.mTexts[0];
    stream >> entry.mTexts[2];
    stream >> entry.mTexts[1];
    stream >> entry.mTexts[5];
    stream >> entry.mTexts[6];
    stream >> entry.mTexts[3];
    stream >> entry.mTexts[4];
    // Each count is checked at four bytes per string. The second list is read only if the first
    // succeeded, so after a bad first count it stays empty, as the reset left it.
    if (StreamIO::readStringList(stream, entry.mLists[0]))
        StreamIO::readStringList(stream, entry.mLists[1]);
    return stream;
}

QDataStream &operator<<(QDataStream &stream, const InitMacroEntry &entry)
{
    stream << entry.mMacroName;
    stream << entry.mText;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, InitMacroEntry &entry)
{
    entry = InitMacroEntry();
    stream >> entry.mMacroName;
    stream >> entry.mText;
    return stream;
}

QDataStream &operator<<(QDataStream &stream, const GlobalMacroEntry &entry)
{
    stream << entry.mMacroName;
    stream << entry.mText;
    stream << entry.mMode;
    stream << entry.mFlag;
    stream << entry.mValue1;
    stream << entry.mAddress;
    stream << entry.mValue2;
    stream << entry.mValue3;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, GlobalMacroEntry &entry)
{
    entry = GlobalMacroEntry();
    stream >> entry.mMacroName;
    stream >> entry.mText;
    stream >> entry.mMode;
    stream >> entry.mFlag;
    stream >> entry.mValue1;
    stream >> entry.mAddress;
    stream >> entry.mValue2;
    stream >> entry.mValue3;
    return stream;
}

// The number follows the address here, unlike the member order; the reader follows the stream
// order.
QDataStream &operator<<(QDataStream &stream, const AddressTag &tag)
{
    stream << tag.mName;
    stream << tag.mAddress;
    stream << tag.mParam;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, AddressTag &tag)
{
    tag = AddressTag();
    stream >> tag.mName;
    stream >> tag.mAddress;
    stream >> tag.mParam;
    return stream;
}
