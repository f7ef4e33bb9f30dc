#ifndef COMPILETABLES_H
#define COMPILETABLES_H

#include "project/addresscompiler.h"

#include <QString>

// What the project's table compilers share.
namespace CompileTables {

// A number the project keeps as text: 0 when the text is not a decimal integer.
inline qint32 decimalNumber(const QString &text)
{
    bool ok = false;
    const qint32 number = text.toInt(&ok, 10);
    return ok ? number : 0;
}

// An 8-bit field that holds a number takes its low byte.
inline quint8 lowByte(int value)
{
    return quint8(value & 0xff);
}

inline CompiledAddress compiled(AddressRecord &address, int category, int usage)
{
    CompiledAddress result;
    compileAddress(address, &result, category, 0, 0, 0, usage);
    return result;
}

} // namespace CompileTables

#endif // COMPILETABLES_H
