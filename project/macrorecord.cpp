/*
 * Compares, streams and edits macro records and their variables, and adapts macro sources read
 * from a stream to the target. Reading a record resets it, rewrites its include lines through
 * adaptMacroIncludes and reads the fixed fields. It then reads every stored variable, keeps only
 * the first MaxVariables, and reports one warning when it drops any. The writer's field order is
 * the order the reader expects.
 */
#include "macrorecord.h"

#include "project/conversioncontext.h"
#include "project/streamio.h"

namespace {

const QString MacroLibrary = QStringLiteral("macrolib.h");
const QString OtherLibrary = QStringLiteral("glib.h");

void reportDroppedVariables(const QString &macroName)
{
    // Shown as a warning, with the macro's name in brackets.
    reportMessage(QStringLiteral("Lumetra 宏指令编辑器每条宏指令最多支持10个变量，删除") + QStringLiteral("[")
                      + macroName + QStringLiteral("]") + QStringLiteral("多余变量，只保留前10个变量"),
                  MessageWarning);
}

} // namespace

bool operator==(const MacroVariable &a, const MacroVariable &b)
{
    return a.mName == b.mName && a.mAddress == b.mAddress && a.mParam1 == b.mParam1
        && a.mParam2 == b.mParam2 && a.mParam3 == b.mParam3;
}

QDataStream &operator<<(QDataStream &stream, const MacroVariable &variable)
{
    stream << variable.mAddress;
    stream << variable.mParam1;
    stream << variable.mParam2;
    stream << variable.mName;
    stream << variable.mParam3;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, MacroVariable &variable)
{
    // Starts from a new variable, so a failed read leaves defaults rather than older values in the
    // later fields.
    variable = MacroVariable();
    stream >> variable.mAddress;
    stream >> variable.mParam1;
    stream >> variable.mParam2;
    stream >> variable.mName;
    stream >> variable.mParam3;
    return stream;
}

MacroRecord::MacroRecord(const QString &code, const QString &name)
    : mName(name)
    , mCode(code)
{
}

bool MacroRecord::setCode(const QString &code)
{
    mCode = code;
    return true;
}

void MacroRecord::setCompiledCode(const QByteArray &compiled)
{
    mCompiled = compiled;
}

void MacroRecord::setCompiled(bool compiled)
{
    mIsCompiled = compiled;
    if (!compiled)
        mCompiled = QByteArray();
}

MacroRecord &MacroRecord::clearCompiled()
{
    mIsCompiled = false;
    return *this;
}

void MacroRecord::setVariables(const QVector<MacroVariable> &variables)
{
    mVariables = variables;
}

bool MacroRecord::addVariable(const MacroVariable &variable)
{
    for (const MacroVariable &existing : qAsConst(mVariables)) {
        if (existing.mName == variable.mName)
            return false;
    }
    mVariables.append(variable);
    return true;
}

bool operator==(const MacroRecord &a, const MacroRecord &b)
{
    // mCompiled is compared byte for byte, so records that differ only in their compiled output
    // are unequal.
    return a.mName == b.mName && a.mFlag == b.mFlag && a.mTextList == b.mTextList
        && a.mVariables == b.mVariables && a.mCode == b.mCode && a.mCompiled == b.mCompiled
        && a.mIsCompiled == b.mIsCompiled;
}

QString adaptMacroIncludes(const QString &code)
{
    // Returns early when neither library name occurs, so the line endings and all other text stay
    // unchanged.
    if (!code.contains(MacroLibrary) && !code.contains(OtherLibrary))
        return code;

    const QString standardInclude = QStringLiteral("#include \"macrolib.h\"");
    QStringList lines = code.split(QLatin1Char('\n'));
    int index = 0;
    while (index < lines.size()) {
        // A line that names both libraries is first replaced by the standard include line. That
        // line does not contain "glib.h", so it is kept.
        if (lines.at(index).contains(MacroLibrary))
            lines[index] = standardInclude;
        if (lines.at(index).contains(OtherLibrary))
            lines.removeAt(index); // the next line moved into its place
        else
            ++index;
    }
    // Joined with '\n', so a '\r' before a split point stays at the end of its line.
    return lines.join(QLatin1Char('\n'));
}

QDataStream &operator<<(QDataStream &stream, const MacroRecord &macro)
{
    stream << macro.mCode;
    stream << macro.mTextList;
    stream << macro.mIsCompiled;
    stream << macro.mName;
    stream << macro.mFlag;
    stream << macro.mCompiled;
    // A qint32 count followed by each variable, which matches the reader's readCount and loop.
    stream << qint32(macro.mVariables.size());
    for (const MacroVariable &variable : macro.mVariables)
        stream << variable;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, MacroRecord &macro)
{
    macro = MacroRecord();
    stream >> macro.mCode;
    macro.mCode = adaptMacroIncludes(macro.mCode);
    // When the text list fails, the record keeps only its code and the later fields stay default.
    if (!StreamIO::readStringList(stream, macro.mTextList))
        return stream;
    stream >> macro.mIsCompiled;
    stream >> macro.mName;
    stream >> macro.mFlag;
    stream >> macro.mCompiled;

    // Every stored variable is read so the stream stays in step; only the
    // first MaxVariables are kept.
    qint32 count = 0;
    if (!StreamIO::readCount(stream, count, MacroVariable::MinStreamBytes))
        return stream;
    // Stops early once the stream reports an error. Example: with 12 stored variables, all 12 are
    // read, the first 10 are kept, and one warning names the macro.
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        MacroVariable variable;
        stream >> variable;
        if (i < MacroRecord::MaxVariables)
            macro.mVariables.append(variable);
    }
    if (count > MacroRecord::MaxVariables)
        reportDroppedVariables(macro.mName);
    return stream;
}
