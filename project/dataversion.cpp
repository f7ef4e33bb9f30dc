/*
 * Takes both data versions from the current conversion context, or Saved (114) when no context
 * exists.
 */
#include "dataversion.h"

#include "project/conversioncontext.h"

namespace DataVersion {

int current()
{
    const ConversionContext *context = ConversionContext::current();
    return context ? context->mVersion : Saved;
}

int source()
{
    const ConversionContext *context = ConversionContext::current();
    return context ? context->mSourceVersion : Saved;
}

} // namespace DataVersion
