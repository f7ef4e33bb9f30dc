#ifndef HANDBYTES_H
#define HANDBYTES_H

#include <QByteArray>
#include <QString>

// Writes the bytes a record should have, field by field, without QDataStream:
// big-endian integers, UTF-16BE texts behind their byte length (ff ff ff ff for
// a null text), 8-byte doubles. Tests compare our writers against these and
// feed them to our readers.
class HandBytes
{
public:
    HandBytes &i8(int value);
    HandBytes &i16(int value);
    HandBytes &i32(qint64 value);
    HandBytes &u32(quint32 value);
    HandBytes &f64(double value);
    HandBytes &boolean(bool value) { return i8(value ? 1 : 0); }
    HandBytes &text(const QString &value); // empty but not null: 00 00 00 00
    HandBytes &nullText();                 // ff ff ff ff
    HandBytes &raw(const QByteArray &bytes);

    const QByteArray &bytes() const { return mBytes; }
    operator QByteArray() const { return mBytes; }

private:
    QByteArray mBytes;
};

#endif // HANDBYTES_H
