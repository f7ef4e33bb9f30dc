#ifndef LITTLEBYTES_H
#define LITTLEBYTES_H

#include <QByteArray>
#include <QtGlobal>

#include <cstring>

// Writes the bytes a download record should have, field by field and
// little-endian, without the program's record writer: tests compare the
// records the program builds against these.
class LittleBytes
{
public:
    LittleBytes &u8(int value) { return put(quint64(value), 1); }
    LittleBytes &i16(int value) { return put(quint64(qint64(value)), 2); }
    LittleBytes &i32(qint64 value) { return put(quint64(value), 4); }
    LittleBytes &u32(quint32 value) { return put(value, 4); }
    LittleBytes &f64(double value)
    {
        quint64 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return put(bits, 8);
    }
    LittleBytes &zeros(int count)
    {
        mBytes.append(QByteArray(count, '\0'));
        return *this;
    }
    LittleBytes &raw(const QByteArray &bytes)
    {
        mBytes.append(bytes);
        return *this;
    }
    // A compiled address: kind, register code, station, two zeros, mark, two
    // zeros, the int32 number, 24 zeros.
    LittleBytes &compiledAddress(int kind, int code, int station, qint32 number, int mark = 0)
    {
        return u8(kind).u8(code).u8(station).zeros(2).u8(mark).zeros(2).i32(number).zeros(24);
    }

    const QByteArray &bytes() const { return mBytes; }
    operator QByteArray() const { return mBytes; }

private:
    LittleBytes &put(quint64 value, int width)
    {
        for (int i = 0; i < width; ++i)
            mBytes.append(char((value >> (8 * i)) & 0xff));
        return *this;
    }

    QByteArray mBytes;
};

#endif // LITTLEBYTES_H
