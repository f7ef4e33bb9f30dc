/*
 * Keeps a chain of conversion contexts, with its newest member reached through a file-level
 * pointer as the current one. Building a context pushes it onto the chain, and destroying it pops
 * it or unlinks it. A Scope makes an existing context current for a while and puts the earlier
 * pointer back when it ends. Records send message rows to the current context and ask it about
 * macros and screens.
 */
#include "conversioncontext.h"

#include "project/macrorecord.h"

namespace {

// The newest context; each one links to the one made before it.
ConversionContext *gCurrent = nullptr;

} // namespace

bool gEnglishUi = false;

ConversionContext::ConversionContext()
    : mPrevious(gCurrent)
{
    gCurrent = this;
}

ConversionContext::~ConversionContext()
{
    // This is the usual order: the newest context goes first, so the one before it becomes current
    // again.
    if (gCurrent == this) {
        gCurrent = mPrevious;
        return;
    }
    // Destroyed before a context made after it: unlink it from the chain.
    for (ConversionContext *later = gCurrent; later; later = later->mPrevious) {
        if (later->mPrevious == this) {
            later->mPrevious = mPrevious;
            return;
        }
    }
}

ConversionContext::Scope::Scope(ConversionContext &context)
    : mPrevious(gCurrent)
{
    gCurrent = &context;
}

ConversionContext::Scope::~Scope()
{
    // This restores what was current when the Scope began, without looking at the chain, so Scopes
    // must end in the reverse order of their start.
    gCurrent = mPrevious;
}

ConversionContext *ConversionContext::current()
{
    return gCurrent;
}

void ConversionContext::addMessage(const QString &text, int level)
{
    if (mSink)
        mSink->addMessage(text, level);
    else
        mMessages.append(MessageRow(text, level));
}

bool ConversionContext::isAddressName(const QString &text) const
{
    for (auto it = mAddressNames.constBegin(); it != mAddressNames.constEnd(); ++it) {
        if (it.key().compare(text, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

int ConversionContext::macroState(const QStringList &names) const
{
    // With no macro list set, every name counts as absent.
    if (!mMacros)
        return -1;
    for (const MacroRecord &macro : *mMacros) {
        if (names.contains(macro.mName))
            return macro.isCompiled() ? 1 : 0;
    }
    return -1;
}

int ConversionContext::screenIndexByName(const QString &name) const
{
    const QStringList names = mScreenNames ? mScreenNames() : QStringList();
    for (int index = 0; index < names.size(); ++index) {
        if (names.at(index).compare(name, Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

void reportMessage(const QString &text, int level)
{
    if (ConversionContext *context = ConversionContext::current())
        context->addMessage(text, level);
}
