#ifndef PROJECTCOMPILER_H
#define PROJECTCOMPILER_H

#include <QString>
#include <QStringList>
#include <QVector>

class ConversionContext;
class MacroRecord;
class ProjectProperties;
class PortRecord;
class RecordWriter;
class sysProp;
struct CompileBuffer;

// Turns the project-wide settings into the fixed-layout download tables the
// panel loads. The tables are the context's compile buffer; addresses are
// compiled while the context is the current one, so the device addresses
// they use are recorded there. The screens are those the context names.
//
// The conversion carries the compiler but never runs it.
class ProjectCompiler
{
public:
    ProjectCompiler(ConversionContext &context, ProjectProperties &properties, const QVector<MacroRecord> &macros);

    // The counters the controls' compile steps use: 0, and the project's
    // language count.
    void resetCompileCounters();

    // The system parameters ("compile/SysPara.dat"). The general fields come
    // first and clear every table of an earlier compile.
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

    // The program's vocabulary of PLC brands, baud rates, and each brand's
    // protocols (by brand index; none for an index out of the list).
    static const QStringList &brandNames();
    static const QStringList &baudRates();
    static QStringList protocolNames(int brandIndex);

private:
    CompileBuffer &buffer();
    int screenIndex(const QString &name) const;
    int macroIndex(const QString &name) const;
    void writePortRecord(RecordWriter &record, const PortRecord &port);

    ConversionContext &mContext;
    ProjectProperties &mProperties;
    const QVector<MacroRecord> &mMacros;
};

#endif // PROJECTCOMPILER_H
