/*
 * Builds records by appending to one byte array, most significant byte first. Every field writer
 * ends in i8 except raw, and address and colour records are fixed chains of those writers.
 */
#include "handbytes.h"

#include <cstring>

HandBytes &HandBytes::i8(int value)
{
    // Only the low eight bits are kept, so i8(-1) and i8(255) both append ff.
    mBytes.append(char(value & 0xff));
    return *this;
}

HandBytes &HandBytes::u16(quint16 value)
{
    i8(value >> 8);
    return i8(value);
}

// Negative values wrap through the unsigned cast: i32(-1) writes ff ff ff ff, the same bytes null
// writes.
HandBytes &HandBytes::i32(qint64 value)
{
    return u32(quint32(value));
}

HandBytes &HandBytes::u32(quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        i8(int(value >> shift));
    return *this;
}

HandBytes &HandBytes::f64(double value)
{
    quint64 bits = 0;
    // The double's IEEE bits are copied unchanged and written high word first, so 1.0 gives 3f f0
    // 00 00 00 00 00 00.
    std::memcpy(&bits, &value, sizeof bits);
    u32(quint32(bits >> 32));
    return u32(quint32(bits));
}

HandBytes &HandBytes::text(const QString &value)
{
    // The length counts bytes, two per UTF-16 unit: "AB" gives 00 00 00 04 00 41 00 42. A null
    // QString also gets length 0, so null() is the only way to write ff ff ff ff.
    u32(quint32(value.size() * 2));
    for (QChar c : value)
        u16(c.unicode());
    return *this;
}

HandBytes &HandBytes::null()
{
    return u32(0xffffffffu);
}

HandBytes &HandBytes::texts(const QStringList &values)
{
    i32(values.size());
    for (const QString &value : values)
        text(value);
    return *this;
}

HandBytes &HandBytes::address(const QString &registerName, const QString &number, int dataType, int word)
{
    text(registerName + number).i8(0).i8(dataType).i8(0).text(number).text(registerName);
    return i8(word).i32(1).text(QString());
}

HandBytes &HandBytes::raw(const QByteArray &bytes)
{
    mBytes.append(bytes);
    return *this;
}

HandBytes &HandBytes::byteArray(const QByteArray &value)
{
    if (value.isNull())
        return u32(0xffffffffu);
    u32(quint32(value.size()));
    return raw(value);
}

HandBytes &HandBytes::rgbColor(int red, int green, int blue, int alpha)
{
    i8(1);
    // Multiplying by 0x101 spreads 0-255 over 16 bits: 255 becomes ffff, 128 becomes 8080.
    for (int component : {alpha, red, green, blue})
        u16(quint16(component * 0x101));
    return u16(0);
}

HandBytes &HandBytes::invalidColor()
{
    i8(0);
    u16(0xffff);
    return u16(0).u16(0).u16(0).u16(0);
}

HandBytes &HandBytes::defaultAddress()
{
    return text("LB0").i8(0).i8(0).i8(0).text("0").text("LB").i8(0).i32(1).text("");
}

HandBytes &HandBytes::wordAddress(const QString &registerName, const QString &number)
{
    // Writes the same bytes as address(registerName, number, 1, 1).
    return text(registerName + number).i8(0).i8(1).i8(0).text(number).text(registerName).i8(1).i32(1).text("");
}
