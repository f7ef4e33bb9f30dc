/*
 * Checks reading and writing of MacroRecord against byte blocks built by hand with HandBytes.
 * macroBytes lays a macro out in stored order: code, a text list, the compiled flag, the name, a
 * second flag, the compiled bytes, a variable count and each variable. wordVariable and
 * expectedVariable give the bytes and the record for one variable bound to an LW address. Other
 * tests cover how reading rewrites include lines, caps variables at ten with a warning in the
 * current ConversionContext, rejects bad counts and clears the record first, and how variables and
 * compiled state change in memory.
 */
#include "project/conversioncontext.h"
#include "project/macrorecord.h"
#include "project/streamio.h"

#include "support/handbytes.h"

#include <QtTest>

namespace {

QByteArray written(const MacroRecord &macro)
{
    QByteArray bytes;
    ProjectStream stream(&bytes, QIODevice::WriteOnly);
    stream << macro;
    return bytes;
}

// A variable bound to LW<number>, in the stored order: address, settings 1
// and 2, name, setting 3.
HandBytes &wordVariable(HandBytes &bytes, const QString &name, int number)
{
    // Setting 1 follows the number so that variables differ. Number 4, for example, stores LW4,
    // then 4, -1, the name and 7.
    return bytes.wordAddress("LW", QString::number(number)).i32(number).i32(-1).text(name).i32(7);
}

MacroVariable expectedVariable(const QString &name, int number)
{
    MacroVariable variable;
    variable.mName = name;
    variable.mAddress.setDefault(true);
    variable.mAddress.mNumber = QString::number(number);
    variable.mAddress.mAddressText = "LW" + QString::number(number);
    variable.mParam1 = number;
    variable.mParam2 = -1;
    variable.mParam3 = 7;
    return variable;
}

// A macro with the given code and variable count, in the stored order.
HandBytes macroBytes(const QString &code, const QString &name, int variableCount)
{
    HandBytes bytes;
    // A null code is written as a null text, so a test can tell it apart from an empty text.
    if (code.isNull())
        bytes.null();
    else
        bytes.text(code);
    bytes.texts({"note"}).flag(true).text(name).flag(false).byteArray(QByteArray("\x01\x02", 2));
    bytes.i32(variableCount);
    for (int i = 0; i < variableCount; ++i)
        wordVariable(bytes, "v" + QString::number(i), i);
    return bytes;
}

} // namespace

class TestMacroRecord : public QObject
{
    Q_OBJECT
private slots:
    void defaultMacroMatchesHandBytes();
    void filledMacroMatchesHandBytes();
    void includeLinesAreAdapted_data();
    void includeLinesAreAdapted();
    void nullCodeStaysNull();
    void variablesAreCappedAtTen_data();
    void variablesAreCappedAtTen();
    void hostileVariableCountMarksCorrupt_data();
    void hostileVariableCountMarksCorrupt();
    void readStartsFromNewRecord();
    void addVariableKeepsNamesUnique();
    void compiledState();
};

void TestMacroRecord::defaultMacroMatchesHandBytes()
{
    // A default macro writes null code, a zero list count, a false flag, a null name, another
    // false flag, an empty byte array and zero variables.
    const QByteArray block = HandBytes().null().i32(0).flag(false).null().flag(false).byteArray(QByteArray()).i32(0);
    const MacroRecord fresh;
    QCOMPARE(written(fresh), block);

    MacroRecord read;
    ProjectStream stream(block);
    stream >> read;
    QCOMPARE(stream.status(), QDataStream::Ok);
    QVERIFY(stream.atEnd());
    // Nulls must survive the round trip rather than turn into empty values.
    QVERIFY(read == fresh);
    QVERIFY(read.mCode.isNull());
    QVERIFY(read.mName.isNull());
    QVERIFY(read.mCompiled.isNull());
}

void TestMacroRecord::filledMacroMatchesHandBytes()
{
    const QByteArray block = macroBytes("int a = 1;\nreturn a;", "宏1", 2);
    MacroRecord read;
    ProjectStream stream(block);
    stream >> read;
    QCOMPARE(stream.status(), QDataStream::Ok);
    QVERIFY(stream.atEnd());
    QCOMPARE(read.mCode, QString("int a = 1;\nreturn a;"));
    QCOMPARE(read.mTextList, QStringList{"note"});
    QCOMPARE(read.mIsCompiled, true);
    QCOMPARE(read.mName, QString("宏1"));
    QCOMPARE(read.mFlag, false);
    QCOMPARE(read.mCompiled, QByteArray("\x01\x02", 2));
    QCOMPARE(read.mVariables.size(), 2);
    QVERIFY(read.mVariables[0] == expectedVariable("v0", 0));
    QVERIFY(read.mVariables[1] == expectedVariable("v1", 1));

    // Writing what was read gives back the same block byte for byte.
    QCOMPARE(written(read), block);
}

void TestMacroRecord::includeLinesAreAdapted_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    const QString standard = "#include \"macrolib.h\"";

    // A macrolib include in angle or quote form, with leading blanks or a trailing comment, is
    // replaced by the standard quoted line.
    QTest::newRow("angle brackets") << "#include <macrolib.h>\nx;" << standard + "\nx;";
    QTest::newRow("blanks and comment") << "  #include   \"macrolib.h\" // lib" << standard;
    // A glib include line is dropped together with its line end. On the last line the line end
    // before it goes instead, so "a\n#include \"glib.h\"" becomes "a".
    QTest::newRow("two glib lines") << "a\n#include \"glib.h\"\n#include <glib.h>\nb" << "a\nb";
    QTest::newRow("glib on the last line") << "a\n#include \"glib.h\"" << "a";
    // A line naming both headers counts as the macrolib include and is replaced, not dropped.
    QTest::newRow("both names on one line") << "#include \"macrolib.h\" /* glib.h */" << standard;
    // The replaced line's "\r\n" becomes "\n", and the dropped glib line takes its "\r\n" with it.
    // Every other line keeps its "\r\n".
    QTest::newRow("windows line ends") << "#include <macrolib.h>\r\nint a;\r\n#include \"glib.h\"\r\nb\r\n"
                                        << standard + "\nint a;\r\nb\r\n";
    QTest::newRow("empty lines kept") << "a\n\n#include <glib.h>\n\nb" << "a\n\n\nb";
    QTest::newRow("no include lines") << "int a;\n\nreturn 0;\n" << "int a;\n\nreturn 0;\n";
    // Matching is case-sensitive, so upper-case header names are left as they are.
    QTest::newRow("case differs") << "#include <MACROLIB.H>\n#include <GLIB.H>"
                                  << "#include <MACROLIB.H>\n#include <GLIB.H>";
}

void TestMacroRecord::includeLinesAreAdapted()
{
    QFETCH(QString, code);
    QFETCH(QString, expected);
    MacroRecord read;
    ProjectStream stream(macroBytes(code, "m", 0).bytes());
    stream >> read;
    QCOMPARE(stream.status(), QDataStream::Ok);
    QCOMPARE(read.mCode, expected);
    QCOMPARE(read.mName, QString("m"));
}

void TestMacroRecord::nullCodeStaysNull()
{
    MacroRecord read;
    ProjectStream stream(macroBytes(QString(), "m", 0).bytes());
    stream >> read;
    // Null code read back stays null, so adapting include lines never turns it into empty text.
    QVERIFY(read.mCode.isNull());
}

void TestMacroRecord::variablesAreCappedAtTen_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("kept");
    QTest::addColumn<bool>("warned");
    QTest::newRow("none") << 0 << 0 << false;
    QTest::newRow("ten") << 10 << 10 << false;
    // Eleven or more stored variables keep the first ten and add exactly one warning row.
    QTest::newRow("eleven") << 11 << 10 << true;
    QTest::newRow("twelve") << 12 << 10 << true;
}

void TestMacroRecord::variablesAreCappedAtTen()
{
    QFETCH(int, stored);
    QFETCH(int, kept);
    QFETCH(bool, warned);
    // The context must exist, or the warning row would be dropped and the check against
    // expectedRows would prove nothing.
    ConversionContext context;

    HandBytes bytes = macroBytes("a", "Mix", stored);
    // A second macro follows in the same stream. Reading it correctly shows the variables past ten
    // were consumed, not left behind.
    bytes.raw(macroBytes("b", "Next", 1).bytes());
    MacroRecord first;
    MacroRecord second;
    ProjectStream stream(bytes.bytes());
    stream >> first >> second;
    QCOMPARE(stream.status(), QDataStream::Ok);
    QVERIFY(stream.atEnd());

    QCOMPARE(first.mVariables.size(), kept);
    if (kept > 0)
        QVERIFY(first.mVariables.last() == expectedVariable("v" + QString::number(kept - 1), kept - 1));
    QCOMPARE(second.mName, QString("Next"));
    QCOMPARE(second.mVariables.size(), 1);

    QList<MessageRow> expectedRows;
    if (warned)
        expectedRows << MessageRow("Lumetra 宏指令编辑器每条宏指令最多支持10个变量，删除[Mix]多余变量，只保留前10个变量",
                                   MessageWarning);
    QCOMPARE(context.messages(), expectedRows);
}

void TestMacroRecord::hostileVariableCountMarksCorrupt_data()
{
    QTest::addColumn<qint64>("count");
    // The counts are -1, a count far larger than the bytes can hold, and 3 with only two variables
    // behind it. Each must leave the stream in a status other than Ok.
    QTest::newRow("negative") << qint64(-1);
    QTest::newRow("more than the bytes hold") << qint64(0x7fffffff);
    QTest::newRow("one more than stored") << qint64(3);
}

void TestMacroRecord::hostileVariableCountMarksCorrupt()
{
    QFETCH(qint64, count);
    HandBytes bytes;
    bytes.text("a").i32(0).flag(false).text("m").flag(false).byteArray(QByteArray()).i32(count);
    wordVariable(bytes, "x", 1);
    wordVariable(bytes, "y", 2);
    MacroRecord read;
    ProjectStream stream(bytes.bytes());
    stream >> read;
    QVERIFY(stream.status() != QDataStream::Ok);
    // Whatever was read before the failure, no more than the two stored variables end up in the
    // record.
    QVERIFY(read.mVariables.size() <= 2);
}

void TestMacroRecord::readStartsFromNewRecord()
{
    MacroRecord previous("old code", "old");
    previous.mTextList = QStringList{"kept?"};
    previous.mVariables.append(expectedVariable("old", 1));

    // Only the code text is present, so every field after it fails to read.
    const QByteArray cut = HandBytes().text("new code");
    ProjectStream stream(cut);
    stream >> previous;
    QCOMPARE(previous.mCode, QString("new code"));
    // The earlier text list, name and variables are gone, so reading clears the record before
    // filling it.
    QVERIFY(previous.mTextList.isEmpty());
    QVERIFY(previous.mName.isEmpty());
    QVERIFY(previous.mVariables.isEmpty());
}

void TestMacroRecord::addVariableKeepsNamesUnique()
{
    MacroRecord macro;
    QVERIFY(macro.addVariable(expectedVariable("speed", 1)));
    // A second variable with the same exact name is refused and the first one is kept. "Speed" is
    // accepted, so names that differ only in case count as different.
    QVERIFY(!macro.addVariable(expectedVariable("speed", 2)));
    QCOMPARE(macro.variables().size(), 1);
    QCOMPARE(macro.variables().first().mParam1, 1);
    QVERIFY(macro.addVariable(expectedVariable("Speed", 3)));
    QCOMPARE(macro.variables().size(), 2);
}

void TestMacroRecord::compiledState()
{
    MacroRecord macro("x", "m");
    macro.setCompiledCode("bin");
    macro.setCompiled(true);
    QVERIFY(macro.isCompiled());

    // clearCompiled drops only the flag and keeps the compiled bytes. setCompiled(false) below
    // drops the bytes as well.
    macro.clearCompiled();
    QVERIFY(!macro.isCompiled());
    QCOMPARE(macro.compiledCode(), QByteArray("bin"));

    macro.setCompiled(false);
    QVERIFY(macro.compiledCode().isNull());
}

QTEST_MAIN(TestMacroRecord)
#include "tst_macrorecord.moc"
