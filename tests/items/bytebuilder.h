#ifndef BYTEBUILDER_H
#define BYTEBUILDER_H

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <cstring>

// Record bytes written out by hand: big-endian ints, UTF-16BE strings with
// their 4-byte length, ff ff ff ff for a null string, 8-byte doubles.
class Bytes
{
public:
    Bytes &i8(qint8 value) { mBytes.append(char(value)); return *this; }
    Bytes &boolean(bool value) { return i8(value ? 1 : 0); }
    Bytes &i32(qint32 value)
    {
        char raw[4];
        qToBigEndian<qint32>(value, raw);
        mBytes.append(raw, 4);
        return *this;
    }
    Bytes &f64(double value)
    {
        quint64 bits;
        std::memcpy(&bits, &value, 8);
        char raw[8];
        qToBigEndian<quint64>(bits, raw);
        mBytes.append(raw, 8);
        return *this;
    }
    Bytes &str(const QString &text)
    {
        i32(text.size() * 2);
        for (QChar c : text) {
            mBytes.append(char(c.unicode() >> 8));
            mBytes.append(char(c.unicode() & 0xff));
        }
        return *this;
    }
    Bytes &nullStr() { return i32(-1); }
    Bytes &raw(const QByteArray &bytes) { mBytes.append(bytes); return *this; }

    // The default bit address LB0.
    Bytes &defaultAddress() { return address(QStringLiteral("LB0"), QStringLiteral("0"), QStringLiteral("LB")); }
    Bytes &address(const QString &text, const QString &number, const QString &reg)
    {
        str(text).i8(0).i8(0).i8(0).str(number).str(reg).i8(0).i32(1).str(QString(""));
        return *this;
    }

    operator QByteArray() const { return mBytes; }
    QByteArray bytes() const { return mBytes; }

private:
    QByteArray mBytes;
};

#endif // BYTEBUILDER_H
