/*
 * Compares and streams device records. The stream order is a fixed shuffle of the members rather
 * than their declared order, with no version test. Only values 0 to 5, the first register list and
 * mText2 travel with the parameters and texts. mText1, the other six lists and values 6 to 11 are
 * never written, yet equality still compares them.
 */
#include "devicerecord.h"

#include "project/streamio.h"

bool operator==(const RegisterNameLists &a, const RegisterNameLists &b)
{
    return a.mText1 == b.mText1 && a.mText2 == b.mText2 && a.mLists == b.mLists;
}

bool operator==(const DeviceRecord &a, const DeviceRecord &b)
{
    return a.mName == b.mName && a.mBrand == b.mBrand && a.mProtocol == b.mProtocol
        && a.mParams == b.mParams && a.mRegisters == b.mRegisters && a.mValues == b.mValues
        && a.mExtraText == b.mExtraText && a.mExtraValue == b.mExtraValue
        && a.mExtraFlag == b.mExtraFlag && a.mExtraValue2 == b.mExtraValue2
        && a.mExtraText2 == b.mExtraText2;
}

QDataStream &operator<<(QDataStream &stream, const DeviceRecord &device)
{
    // This order is the file format. The reader below mirrors it line for line, so reordering
    // either side breaks existing files.
    stream << device.mValues[4];
    stream << device.mValues[2];
    stream << device.mValues[0];
    stream << device.mValues[1];
    stream << device.mValues[3];
    stream << device.mRegisters.mLists[0];
    stream << device.mRegisters.mText2;
    stream << device.mValues[5];
    stream << device.mExtraValue2;
    stream << device.mExtraText2;
    stream << device.mParams[4];
    stream << device.mParams[2];
    stream << device.mParams[0];
    stream << device.mParams[1];
    stream << device.mParams[3];
    stream << device.mBrand;
    stream << device.mName;
    stream << device.mProtocol;
    stream << device.mParams[5];
    stream << device.mExtraText;
    stream << device.mExtraValue;
    stream << device.mExtraFlag;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, DeviceRecord &device)
{
    // Resetting first means that a read which stops early leaves defaults in the later members,
    // not the old contents.
    device = DeviceRecord();
    stream >> device.mValues[4];
    stream >> device.mValues[2];
    stream >> device.mValues[0];
    stream >> device.mValues[1];
    stream >> device.mValues[3];
    // When the register list can't be read, everything after it is skipped and keeps its defaults.
    if (!StreamIO::readStringList(stream, device.mRegisters.mLists[0]))
        return stream;
    stream >> device.mRegisters.mText2;
    stream >> device.mValues[5];
    stream >> device.mExtraValue2;
    stream >> device.mExtraText2;
    stream >> device.mParams[4];
    stream >> device.mParams[2];
    stream >> device.mParams[0];
    stream >> device.mParams[1];
    stream >> device.mParams[3];
    stream >> device.mBrand;
    stream >> device.mName;
    stream >> device.mProtocol;
    stream >> device.mParams[5];
    stream >> device.mExtraText;
    stream >> device.mExtraValue;
    stream >> device.mExtraFlag;
    return stream;
}
