/*
 * Gives ColorSizeRecord a QDataStream form: a text, the colour, four ints as qint32, four flag
 * bytes and a second text. The reader reads in the same order.
 */
#include "colorsizerecord.h"

#include "project/streamio.h"

QDataStream &operator<<(QDataStream &stream, const ColorSizeRecord &record)
{
    stream << record.mText1;
    stream << record.mColor;
    stream << qint32(record.mWidth);
    stream << qint32(record.mHeight);
    stream << qint32(record.mValue1);
    stream << qint32(record.mValue2);
    for (bool flag : record.mFlags)
        stream << flag;
    stream << record.mText2;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, ColorSizeRecord &record)
{
    stream >> record.mText1;
    // The colour is read through StreamIO::color but written with QColor's own operator.
    stream >> StreamIO::color(record.mColor);
    stream >> record.mWidth;
    stream >> record.mHeight;
    stream >> record.mValue1;
    stream >> record.mValue2;
    for (bool &flag : record.mFlags)
        stream >> flag;
    stream >> record.mText2;
    return stream;
}
