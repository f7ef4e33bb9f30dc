#ifndef HANDBYTES_H
#define HANDBYTES_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// Writes the bytes a record should have, field by field, without QDataStream:
// big-endian integers, UTF-16BE texts behind their byte length (ff ff ff ff for
// a null text), 8-byte doubles. Tests compare our writers against these and
// feed them to our readers.
class HandBytes
{
public:
    HandBytes &i8(int value);
    HandBytes &u16(quint16 value);
    HandBytes &i16(int value) { return u16(quint16(qint16(value))); }
    HandBytes &i32(qint64 value);
    HandBytes &u32(quint32 value);
    HandBytes &f64(double value);
    HandBytes &flag(bool value) { return i8(value ? 1 : 0); }
    HandBytes &text(const QString &value); // empty but not null: 00 00 00 00
    HandBytes &null();                     // a null text: ff ff ff ff
    HandBytes &texts(const QStringList &values); // count, then each text
    // An internal address such as LW0: text, three flag bytes, number,
    // register, word flag, length 1, empty station.
    HandBytes &address(const QString &registerName, const QString &number = QStringLiteral("0"),
                       int dataType = 0, int word = 0);
    HandBytes &raw(const QByteArray &bytes);
    HandBytes &byteArray(const QByteArray &value); // length, then the bytes; a null array is ff ff ff ff
    // QColor's form: colour kind byte, then alpha, red, green, blue and a pad as
    // 16-bit values; components are given 0-255. Kind 1 is RGB, 0 invalid.
    HandBytes &rgbColor(int red, int green, int blue, int alpha = 255);
    HandBytes &invalidColor();
    // The address record a default constructor makes ("LB0").
    HandBytes &defaultAddress();
    // An internal word address such as LW12, as the word default sets it.
    HandBytes &wordAddress(const QString &registerName, const QString &number);

    const QByteArray &bytes() const { return mBytes; }
    operator QByteArray() const { return mBytes; }

private:
    QByteArray mBytes;
};

#endif // HANDBYTES_H
