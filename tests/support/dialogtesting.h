#ifndef DIALOGTESTING_H
#define DIALOGTESTING_H

#include "project/conversioncontext.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TV2P7Dlg;

// The message rows of the conversion dialog, their levels told by the rows'
// colours.
QList<MessageRow> messageRows(TV2P7Dlg &dialog);
QStringList messageTexts(TV2P7Dlg &dialog);

// Names the source and the target in the dialog and presses its start
// button, as a user does.
void startConversion(TV2P7Dlg &dialog, const QString &source, const QString &target);

// The converter works relative to the current folder: for as long as it
// lives, this makes a new temporary folder the current one.
class TemporaryCurrentFolder
{
public:
    TemporaryCurrentFolder();
    ~TemporaryCurrentFolder();
    TemporaryCurrentFolder(const TemporaryCurrentFolder &) = delete;
    TemporaryCurrentFolder &operator=(const TemporaryCurrentFolder &) = delete;

    QString path() const { return mFolder.path(); }
    QString filePath(const QString &name) const { return mFolder.filePath(name); }

private:
    QString mPreviousFolder;
    QTemporaryDir mFolder;
};

#endif // DIALOGTESTING_H
