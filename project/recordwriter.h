#ifndef RECORDWRITER_H
#define RECORDWRITER_H

#include <QByteArray>
#include <QtGlobal>

// Writes the fields of a fixed-size download record in little-endian order,
// at the offsets its table gives. The record has a length L: a byte that would
// land at L or beyond (or before 0) is not written, so a field that does not
// fit is cut, never written past the record. Doubles go byte by byte, at any
// offset.
class RecordWriter
{
public:
    // Writes into record, whose size is the record's length.
    explicit RecordWriter(QByteArray &record);
    // Writes into length bytes at data.
    RecordWriter(char *data, int length);

    int length() const { return mLength; }

    void u8(int offset, quint8 value);
    void i16(int offset, qint16 value);
    void u16(int offset, quint16 value);
    void i32(int offset, qint32 value);
    void u32(int offset, quint32 value);
    void f64(int offset, double value);
    // The bytes of value, at most width of them.
    void bytes(int offset, const QByteArray &value, int width);
    void zeros(int offset, int width);

private:
    void put(qint64 offset, quint8 value);
    void little(int offset, quint64 value, int width);

    char *mData;
    int mLength;
};

#endif // RECORDWRITER_H
