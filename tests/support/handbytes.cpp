#include "handbytes.h"

#include <QStringList>

HandBytes &HandBytes::i8(int value)
{
    mData.append(char(value & 0xff));
    return *this;
}

HandBytes &HandBytes::flag(bool value)
{
    return i8(value ? 1 : 0);
}

HandBytes &HandBytes::i16(int value)
{
    mData.append(char((value >> 8) & 0xff));
    mData.append(char(value & 0xff));
    return *this;
}

HandBytes &HandBytes::i32(qint64 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        mData.append(char((value >> shift) & 0xff));
    return *this;
}

HandBytes &HandBytes::text(const QString &value)
{
    if (value.isNull())
        return nullText();
    i32(value.size() * 2);
    for (QChar unit : value)
        i16(unit.unicode());
    return *this;
}

HandBytes &HandBytes::nullText()
{
    return i32(0xffffffffLL);
}

HandBytes &HandBytes::bytes(const QByteArray &value)
{
    if (value.isNull())
        return i32(0xffffffffLL);
    i32(value.size());
    mData.append(value);
    return *this;
}

HandBytes &HandBytes::raw(const QByteArray &value)
{
    mData.append(value);
    return *this;
}

HandBytes &HandBytes::texts(const QStringList &values)
{
    i32(values.size());
    for (const QString &value : values)
        text(value);
    return *this;
}

HandBytes &HandBytes::rgbColor(int red, int green, int blue, int alpha)
{
    i8(1);
    i16(alpha * 0x101);
    i16(red * 0x101);
    i16(green * 0x101);
    i16(blue * 0x101);
    return i16(0);
}

HandBytes &HandBytes::invalidColor()
{
    i8(0);
    i16(0xffff);
    return i16(0).i16(0).i16(0).i16(0);
}

HandBytes &HandBytes::defaultAddress()
{
    // text, device flag, data type, station number, number, register, word
    // flag, length, station
    return text(QStringLiteral("LB0")).i8(0).i8(0).i8(0).text(QStringLiteral("0")).text(QStringLiteral("LB"))
        .i8(0).i32(1).text(QStringLiteral(""));
}

HandBytes &HandBytes::wordAddress(const QString &registerName, const QString &number)
{
    return text(registerName + number).i8(0).i8(1).i8(0).text(number).text(registerName).i8(1).i32(1)
        .text(QStringLiteral(""));
}
