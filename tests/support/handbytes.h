#ifndef HANDBYTES_H
#define HANDBYTES_H

#include <QByteArray>
#include <QString>

// Record bytes written out by hand, field by field, the way a Qt 4.6 data
// stream lays them down: big-endian integers, a flag as one byte, a text as
// its byte length and UTF-16BE code units (ff ff ff ff for a null text), a byte
// array as its length and bytes. It never uses QDataStream, so a test built on
// it does not share a mistake with the reader or writer under test.
class HandBytes
{
public:
    HandBytes &i8(int value);
    HandBytes &flag(bool value);
    HandBytes &i16(int value);
    HandBytes &i32(qint64 value);
    HandBytes &text(const QString &value);   // a null QString gives the null text
    HandBytes &nullText();
    HandBytes &bytes(const QByteArray &value); // a null array gives ff ff ff ff
    HandBytes &raw(const QByteArray &value);
    // A text list: its count, then the texts.
    HandBytes &texts(const QStringList &values);
    // QColor's form: spec byte, then alpha, red, green, blue and a pad as
    // 16-bit values; components are given 0-255. spec 1 is RGB, 0 invalid.
    HandBytes &rgbColor(int red, int green, int blue, int alpha = 255);
    HandBytes &invalidColor();
    // An address record as built by its default constructor ("LB0").
    HandBytes &defaultAddress();
    // An internal word address such as LW12.
    HandBytes &wordAddress(const QString &registerName, const QString &number);

    const QByteArray &data() const { return mData; }
    operator QByteArray() const { return mData; }

private:
    QByteArray mData;
};

#endif // HANDBYTES_H
