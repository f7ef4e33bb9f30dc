/*
 * Lets tests drive the conversion dialog through its widgets' object names and read its message
 * table back; TemporaryCurrentFolder swaps the process's current folder for its own lifetime.
 */
#include "dialogtesting.h"

#include "app/tv2p7dlg.h"

#include <QBrush>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

QList<MessageRow> messageRows(TV2P7Dlg &dialog)
{
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("Table_msgList"));
    QList<MessageRow> rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem *item = table->item(row, 0);
        const QVariant colour = item->data(Qt::ForegroundRole);
        // No foreground colour means an information row, pure red (255, 0, 0) an error, and any
        // other colour that is set a warning.
        int level = MessageInfo;
        if (colour.isValid())
            level = colour.value<QBrush>().color() == QColor(255, 0, 0) ? MessageError : MessageWarning;
        rows << MessageRow(item->text(), level);
    }
    return rows;
}

QStringList messageTexts(TV2P7Dlg &dialog)
{
    QStringList texts;
    for (const MessageRow &row : messageRows(dialog))
        texts << row.first;
    return texts;
}

TemporaryCurrentFolder::TemporaryCurrentFolder()
    : mPreviousFolder(QDir::currentPath())
{
    QDir::setCurrent(mFolder.path());
}

TemporaryCurrentFolder::~TemporaryCurrentFolder()
{
    // This runs before mFolder is destroyed, so the temporary folder is no longer current when it
    // is removed.
    QDir::setCurrent(mPreviousFolder);
}

void startConversion(TV2P7Dlg &dialog, const QString &source, const QString &target)
{
    dialog.findChild<QLineEdit *>("lineEdit_SourceFilePath")->setText(source);
    dialog.findChild<QLineEdit *>("lineEdit_newFilePath")->setText(target);
    QTest::mouseClick(dialog.findChild<QPushButton *>("Btn_change"), Qt::LeftButton);
}
