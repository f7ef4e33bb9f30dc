#ifndef PROJECTCOMPILER_H
#define PROJECTCOMPILER_H

#include "project/conversioncontext.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

class MacroRecord;
class ProjectProperties;
class PortRecord;
class RecordWriter;
class sysProp;
struct CompileBuffer;

// Turns the project-wide settings into the fixed-layout download tables the
// panel loads. The tables are the context's compile buffer; addresses are
// compiled while the context is the current one and reads the compiler's
// properties, so they find their devices in the ports the port tables are
// made from, and the device addresses they use are recorded there. The
// screens are those the context names.
//
// The conversion carries the compiler but never runs it.
class ProjectCompiler
{
    Q_DECLARE_TR_FUNCTIONS(ProjectCompiler)
public:
    ProjectCompiler(ConversionContext &context, ProjectProperties &properties, const QVector<MacroRecord> &macros);

    // The counters the controls' compile steps use: 0, and the project's
    // language count.
    void resetCompileCounters();

    // The system parameters ("compile/SysPara.dat"): the general fields. The
    // tables other steps set stay as they are, so compiling these again after
    // a whole compile keeps them.
    void compileSystemParameters(sysProp &system);
    void compileUploadSettings(const sysProp &system);
    void compileProtectEntries(const sysProp &system);
    // Writes what compileProtectEntries writes but the times and passwords;
    // false at the first entry whose screen is not in the project.
    bool checkProtectEntries(const sysProp &system);
    void compileGlobalMacros();
    void compileInitMacros();
    // Sets the word address of both groups to length 7 in the project.
    void compileAddressGroups(sysProp &system);
    // False when the file could not be written whole.
    bool writeSystemParameterFile();
    bool compileAndWriteSystemParameters(sysProp &system);

    // The communication tables: one record per port naming brand, protocol
    // and baud rate by their list index, and each port's device table.
    void compileCommunication();
    void compileDevices(const sysProp &system);

    // The digital alarms ("compile/AlarmMuti.dat", "compile/AlarmPara.dat");
    // sets whether their texts fit the panel's 4 KB. False when a file could
    // not be written whole.
    bool compileAlarms(sysProp &system);

    // The first recipe group ("compile/Recipe.dat"), the first data-collection
    // group ("compile/Collect.dat") and the data-transfer table (kept in the
    // compile buffer). An empty list compiles nothing. The project compile
    // runs none of them.
    bool compileRecipes(const sysProp &system);
    bool compileDataCollection(const sysProp &system);
    void compileAddressTable(const sysProp &system);

    // Compiles the system download tables in their order, making "compile"
    // when missing; every step runs. It starts from cleared tables, so no
    // byte of an earlier compile remains and bytes no step sets are 0. True
    // when every file was written. The two numbers are not used.
    bool compileProject(sysProp &system, int, int);

    // The program's vocabulary of PLC brands, baud rates, and each brand's
    // protocols (by brand index; none for an index out of the list).
    static const QStringList &brandNames();
    static const QStringList &baudRates();
    static QStringList protocolNames(int brandIndex);

private:
    // For as long as a step runs: the context is the current one and its
    // project properties are the compiler's.
    class StepScope
    {
    public:
        explicit StepScope(ProjectCompiler &compiler);
        ~StepScope();
        StepScope(const StepScope &) = delete;
        StepScope &operator=(const StepScope &) = delete;

    private:
        ConversionContext &mContext;
        const ProjectProperties *mPreviousProperties;
        ConversionContext::Scope mCurrent;
    };

    CompileBuffer &buffer();
    int screenIndex(const QString &name) const;
    int macroIndex(const QString &name) const;
    void writePortRecord(RecordWriter &record, const PortRecord &port);

    ConversionContext &mContext;
    ProjectProperties &mProperties;
    const QVector<MacroRecord> &mMacros;
};

#endif // PROJECTCOMPILER_H
