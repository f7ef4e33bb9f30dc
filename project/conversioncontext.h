#ifndef CONVERSIONCONTEXT_H
#define CONVERSIONCONTEXT_H

#include "project/compilestate.h"
#include "project/dataversion.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVector>
#include <QStringList>

#include <functional>

class MacroRecord;
class ProjectProperties;
class sysProp;

// Level of a message row.
enum MessageLevel {
    MessageInfo = 0,
    MessageWarning = 1, // a value limited or adjusted
    MessageError = 2    // a feature removed, or the conversion failed
};

// A message row: its text and its MessageLevel.
using MessageRow = QPair<QString, int>;

// Where the rows of a conversion go (the dialog's message table).
class MessageSink
{
public:
    virtual void addMessage(const QString &text, int level) = 0;

protected:
    ~MessageSink() = default;
};

// What records, items and screens ask of the conversion they are read or
// written in: the data version, the message rows, and the parts of the
// project they consult.
//
// The context made last is the current one, until it is destroyed; records
// reach it through current(). A project makes its own context current while
// it reads or writes itself (Scope), whichever was made last. The conversion
// dialog owns one; code without a dialog (record tests, fuzzers) makes its
// own, which keeps its rows.
class ConversionContext
{
public:
    // Makes a context the current one for as long as it lives.
    class Scope
    {
    public:
        explicit Scope(ConversionContext &context);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        ConversionContext *mPrevious;
    };

    ConversionContext();
    ~ConversionContext();
    ConversionContext(const ConversionContext &) = delete;
    ConversionContext &operator=(const ConversionContext &) = delete;

    // The current context, or null when nothing is being converted.
    static ConversionContext *current();

    // Rows go to the sink when one is set, otherwise into messages().
    void setMessageSink(MessageSink *sink) { mSink = sink; }
    void addMessage(const QString &text, int level);
    const QList<MessageRow> &messages() const { return mMessages; }
    void clearMessages() { mMessages.clear(); }

    // The data version the records follow, and the version the project was
    // read at (for upgrades of old data).
    int mVersion = DataVersion::Saved;
    int mSourceVersion = DataVersion::Saved;

    // The project being converted; null until its owner sets them.
    const ProjectProperties *mProjectProperties = nullptr;
    const sysProp *mSysProp = nullptr;
    const QVector<MacroRecord> *mMacros = nullptr;

    // Names that stand for addresses; address texts equal to one are kept as
    // they are when an address is recomposed. Nothing fills it yet.
    QMap<QString, QString> mAddressNames;
    // Whether text is one of those names, compared without regard to case.
    bool isAddressName(const QString &text) const;

    // Whether the project's first macro named one of names is compiled: 1
    // when it is, 0 when not, -1 when no macro has any of the names.
    int macroState(const QStringList &names) const;

    // The names of the project's screens, in their order; set by the
    // project's owner.
    std::function<QStringList()> mScreenNames;
    // The index of the first screen of that name, compared without regard
    // to case; -1 when none has it.
    int screenIndexByName(const QString &name) const;

    // What compiling the project for the panel has collected.
    CompileState mCompileState;

private:
    MessageSink *mSink = nullptr;
    QList<MessageRow> mMessages;
    ConversionContext *mPrevious = nullptr;
};

// Adds a row to the current context; without one the row goes nowhere.
void reportMessage(const QString &text, int level);

// The interface language of the texts items show and add: false Chinese,
// true English. The conversion dialog clears it; nothing sets it.
extern bool gEnglishUi;

#endif // CONVERSIONCONTEXT_H
