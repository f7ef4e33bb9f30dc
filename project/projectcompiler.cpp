#include "projectcompiler.h"

#include "project/conversioncontext.h"
#include "project/macrorecord.h"
#include "project/projectproperties.h"

ProjectCompiler::ProjectCompiler(ConversionContext &context, ProjectProperties &properties,
                                 const QVector<MacroRecord> &macros)
    : mContext(context)
    , mProperties(properties)
    , mMacros(macros)
{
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
