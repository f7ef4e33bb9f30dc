#ifndef SYSPROPBYTES_H
#define SYSPROPBYTES_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// Builds the bytes of a stored record by hand, field by field: big-endian
// ints, one byte per bool, texts as their UTF-16BE byte length and units
// (ff ff ff ff for a null text).
class HandBytes
{
public:
    HandBytes &i32(qint32 value)
    {
        const quint32 bits = quint32(value);
        for (int shift = 24; shift >= 0; shift -= 8)
            mBytes.append(char((bits >> shift) & 0xff));
        return *this;
    }
    HandBytes &u16(quint16 value)
    {
        mBytes.append(char(value >> 8));
        mBytes.append(char(value & 0xff));
        return *this;
    }
    HandBytes &i8(qint8 value)
    {
        mBytes.append(char(value));
        return *this;
    }
    HandBytes &flag(bool value) { return i8(value ? 1 : 0); }
    HandBytes &null() { return i32(-1); }
    HandBytes &text(const QString &value)
    {
        i32(value.size() * 2);
        for (QChar unit : value)
            u16(unit.unicode());
        return *this;
    }
    HandBytes &texts(const QStringList &values)
    {
        i32(values.size());
        for (const QString &value : values)
            text(value);
        return *this;
    }
    // An internal address such as LW0: text, three flag bytes, number,
    // register, word flag, length, empty station.
    HandBytes &address(const QString &registerName, const QString &number = QStringLiteral("0"),
                       qint8 dataType = 0, qint8 word = 0)
    {
        text(registerName + number).i8(0).i8(dataType).i8(0).text(number).text(registerName);
        return i8(word).i32(1).text(QString());
    }
    HandBytes &raw(const QByteArray &bytes)
    {
        mBytes.append(bytes);
        return *this;
    }

    QByteArray bytes() const { return mBytes; }

private:
    QByteArray mBytes;
};

#endif // SYSPROPBYTES_H
