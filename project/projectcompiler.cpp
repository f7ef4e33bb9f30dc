/*
 * Holds the context, properties and macro list the project compile works on, by reference, so they
 * must outlive the compiler, and runs the compile steps in a fixed order. A step scope points the
 * context's project properties at the compiler's own for its lifetime and puts the previous
 * pointer back when it ends.
 */
#include "projectcompiler.h"

#include "project/conversioncontext.h"
#include "project/downloadfilenames.h"
#include "project/macrorecord.h"
#include "project/projectproperties.h"

#include <QDir>
#include <QFileInfo>

ProjectCompiler::ProjectCompiler(ConversionContext &context, ProjectProperties &properties,
                                 const QVector<MacroRecord> &macros)
    : mContext(context)
    , mProperties(properties)
    , mMacros(macros)
{
}

ProjectCompiler::StepScope::StepScope(ProjectCompiler &compiler)
    : mContext(compiler.mContext)
    , mPreviousProperties(compiler.mContext.mProjectProperties)
    , mCurrent(compiler.mContext)
{
    mContext.mProjectProperties = &compiler.mProperties;
}

ProjectCompiler::StepScope::~StepScope()
{
    mContext.mProjectProperties = mPreviousProperties;
}

void ProjectCompiler::resetCompileCounters()
{
    mContext.mCompileState.mCompileCounter = 0;
    mContext.mCompileState.mCompileLanguageCount = mProperties.mLanguageCount;
}

CompileBuffer &ProjectCompiler::buffer()
{
    return mContext.mCompileState.mCompileBuffer;
}

int ProjectCompiler::screenIndex(const QString &name) const
{
    return mContext.screenIndexByName(name);
}

// The first macro of that name, compared exactly; -1 when none has it.
int ProjectCompiler::macroIndex(const QString &name) const
{
    for (int i = 0; i < mMacros.size(); ++i) {
        if (mMacros.at(i).mName == name)
            return i;
    }
    return -1;
}

bool ProjectCompiler::compileProject(sysProp &system, int, int)
{
    const QString folder = QFileInfo(DownloadFileNames::SysPara).path();
    // The folder is the directory part of the SysPara path; failing to make it marks the compile
    // as unwritten but does not stop it.
    bool written = QDir().mkpath(folder);
    buffer().clearSystemTables();
    compileSystemParameters(system);
    resetCompileCounters();
    compileUploadSettings(system);
    compileProtectEntries(system);
    compileCommunication();
    // The step is called before "&& written" so it runs even after an earlier failure; swapping
    // the operands would skip it.
    written = compileAlarms(system) && written;
    compileGlobalMacros();
    compileInitMacros();
    compileAddressGroups(system);
    compileDevices(system);
    written = writeSystemParameterFile() && written;
    return written;
}
