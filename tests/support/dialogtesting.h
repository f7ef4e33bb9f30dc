#ifndef DIALOGTESTING_H
#define DIALOGTESTING_H

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TV2P7Dlg;

// A message row of the conversion dialog: its text and its MessageLevel, as
// told by the row's colours.
using MessageRow = QPair<QString, int>;

QList<MessageRow> messageRows(TV2P7Dlg &dialog);
QStringList messageTexts(TV2P7Dlg &dialog);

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
