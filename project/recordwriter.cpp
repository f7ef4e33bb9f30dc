/*
 * Puts little-endian fields into a caller's buffer one byte at a time through put, which drops
 * each byte outside 0 to the length. The writer keeps only a pointer and a length, so the buffer
 * must outlive it and keep its size.
 */
#include "recordwriter.h"

#include <cstring>

RecordWriter::RecordWriter(QByteArray &record)
    : mData(record.data())
    , mLength(record.size())
{
}

RecordWriter::RecordWriter(char *data, int length)
    : mData(data)
    , mLength(data ? qMax(0, length) : 0)
{
}

void RecordWriter::put(qint64 offset, quint8 value)
{
    if (offset >= 0 && offset < mLength)
        mData[offset] = char(value);
}

void RecordWriter::little(int offset, quint64 value, int width)
{
    // Widening to qint64 keeps offset + i from overflowing an int.
    for (int i = 0; i < width; ++i)
        put(qint64(offset) + i, quint8(value >> (8 * i)));
}

void RecordWriter::u8(int offset, quint8 value)
{
    put(offset, value);
}

void RecordWriter::i16(int offset, qint16 value)
{
    little(offset, quint16(value), 2);
}

void RecordWriter::u16(int offset, quint16 value)
{
    little(offset, value, 2);
}

void RecordWriter::i32(int offset, qint32 value)
{
    little(offset, quint32(value), 4);
}

void RecordWriter::u32(int offset, quint32 value)
{
    little(offset, value, 4);
}

void RecordWriter::f64(int offset, double value)
{
    quint64 bits = 0;
    static_assert(sizeof bits == sizeof value, "a double is 8 bytes");
    std::memcpy(&bits, &value, sizeof bits);
    little(offset, bits, 8);
}

void RecordWriter::bytes(int offset, const QByteArray &value, int width)
{
    // Bytes past the value's end, up to width, are left unchanged.
    const int count = qMin(qMax(0, width), value.size());
    for (int i = 0; i < count; ++i)
        put(qint64(offset) + i, quint8(value.at(i)));
}

void RecordWriter::zeros(int offset, int width)
{
    for (int i = 0; i < width; ++i)
        put(qint64(offset) + i, 0);
}
