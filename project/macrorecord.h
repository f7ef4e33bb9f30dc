#ifndef MACRORECORD_H
#define MACRORECORD_H

#include "project/addressrecord.h"

#include <QByteArray>
#include <QDataStream>
#include <QString>
#include <QStringList>
#include <QVector>

// A macro variable bound to an address; the same record serves a macro's own
// variables and the project-wide variable list.
class MacroVariable
{
public:
    // Address, three ints and an empty name.
    static constexpr qint64 MinStreamBytes = AddressRecord::MinStreamBytes + 3 * 4 + 4;

    QString mName;
    AddressRecord mAddress;
    qint32 mParam1 = 0;
    qint32 mParam2 = 0;
    qint32 mParam3 = 0;
};

bool operator==(const MacroVariable &a, const MacroVariable &b);
inline bool operator!=(const MacroVariable &a, const MacroVariable &b) { return !(a == b); }

QDataStream &operator<<(QDataStream &stream, const MacroVariable &variable);
QDataStream &operator>>(QDataStream &stream, MacroVariable &variable);

// One macro of the project: its source, compiled bytes and variables. Reading
// adapts it to the lite target (include lines, at most 10 variables).
class MacroRecord
{
public:
    // The target's macro editor keeps at most this many variables per macro.
    static constexpr int MaxVariables = 10;
    // Code, text list, flag, name, flag, compiled bytes and variable count,
    // all empty.
    static constexpr qint64 MinStreamBytes = 4 + 4 + 1 + 4 + 1 + 4 + 4;

    MacroRecord() = default;
    MacroRecord(const QString &code, const QString &name);

    QString code() const { return mCode; }
    bool setCode(const QString &code);
    QByteArray compiledCode() const { return mCompiled; }
    void setCompiledCode(const QByteArray &compiled);
    bool isCompiled() const { return mIsCompiled; }
    // Marking a macro not compiled also drops its compiled bytes.
    void setCompiled(bool compiled);
    // Marks the macro not compiled and keeps its bytes.
    MacroRecord &clearCompiled();
    QVector<MacroVariable> variables() const { return mVariables; }
    void setVariables(const QVector<MacroVariable> &variables);
    // Appends the variable unless one of the same name (case-sensitive) exists.
    bool addVariable(const MacroVariable &variable);

    QString mName;
    bool mFlag = false;
    QStringList mTextList;
    QVector<MacroVariable> mVariables;
    QString mCode;
    QByteArray mCompiled;
    bool mIsCompiled = false;
};

bool operator==(const MacroRecord &a, const MacroRecord &b);
inline bool operator!=(const MacroRecord &a, const MacroRecord &b) { return !(a == b); }

QDataStream &operator<<(QDataStream &stream, const MacroRecord &macro);
// Starts from a new record; rewrites the include lines for the target and keeps
// at most MaxVariables variables (one warning row when it drops any).
QDataStream &operator>>(QDataStream &stream, MacroRecord &macro);

// The include lines of a macro source as the target expects them: a line that
// names "macrolib.h" becomes the standard include line, a line that names
// "glib.h" is dropped. A text without such lines comes back unchanged.
QString adaptMacroIncludes(const QString &code);

#endif // MACRORECORD_H
