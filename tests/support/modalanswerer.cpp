/*
 * Polls every 10 ms for the active modal widget and answers each widget once, taking answers in
 * order from a queue filled before the test provokes the dialogs. Each handled widget adds one
 * Box, whether a button was pressed, an action was run or nothing was queued.
 */
#include "modalanswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>

ModalAnswerer::ModalAnswerer(QObject *parent)
    : QObject(parent)
{
    mTimer.setInterval(10);
    connect(&mTimer, &QTimer::timeout, this, &ModalAnswerer::poll);
    mTimer.start();
}

void ModalAnswerer::pressButton(const QString &buttonText)
{
    mAnswers.enqueue({buttonText, nullptr});
}

void ModalAnswerer::runOnDialog(std::function<void(QWidget *)> action)
{
    mAnswers.enqueue({QString(), std::move(action)});
}

void ModalAnswerer::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    // The property marks a widget as already handled: it stays the active modal until it really
    // closes, and later polls would otherwise answer it again.
    if (!modal || !modal->isVisible() || modal->property("answeredByTest").toBool())
        return;
    modal->setProperty("answeredByTest", true);
    answer(modal);
}

static QString withoutMnemonic(QString text)
{
    return text.remove(QLatin1Char('&'));
}

void ModalAnswerer::answer(QWidget *modal)
{
    Box box;
    box.title = modal->windowTitle();
    if (auto *messageBox = qobject_cast<QMessageBox *>(modal))
        box.text = messageBox->text();

    QPointer<QWidget> guard(modal);
    if (mAnswers.isEmpty()) {
        mBoxes.append(box);
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        return;
    }

    const Answer next = mAnswers.dequeue();
    if (next.action) {
        // The box is appended before the action or click runs, so any modal these open in turn is
        // recorded after it.
        box.pressed = QStringLiteral("<action>");
        mBoxes.append(box);
        next.action(modal);
        return;
    }
    const auto buttons = modal->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (withoutMnemonic(button->text()) == next.buttonText) {
            box.pressed = next.buttonText;
            mBoxes.append(box);
            button->click();
            return;
        }
    }
    // A queued text that matches no button is still used up. The box keeps an empty pressed text,
    // and a dialog is rejected only if it still exists.
    mBoxes.append(box);
    if (guard) {
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    }
}
