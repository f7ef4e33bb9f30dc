#ifndef MODALANSWERER_H
#define MODALANSWERER_H

#include <QList>
#include <QObject>
#include <QQueue>
#include <QString>
#include <QTimer>

#include <functional>

class QWidget;

// Answers the modal dialogs a test provokes. Each modal widget that appears
// takes the next queued answer: a button pressed by its text, or an action run
// on the widget. Every box is recorded with its title and text. A modal widget
// with no answer left is rejected (and recorded as unanswered), so a test that
// did not expect a box fails instead of hanging.
class ModalAnswerer : public QObject
{
    Q_OBJECT
public:
    struct Box {
        QString title;
        QString text;
        QString pressed; // empty when unanswered
    };

    explicit ModalAnswerer(QObject *parent = nullptr);

    void pressButton(const QString &buttonText);
    void runOnDialog(std::function<void(QWidget *)> action);

    const QList<Box> &boxes() const { return mBoxes; }
    int pendingAnswers() const { return mAnswers.size(); }

private:
    struct Answer {
        QString buttonText;
        std::function<void(QWidget *)> action;
    };

    void poll();
    void answer(QWidget *modal);

    QTimer mTimer;
    QQueue<Answer> mAnswers;
    QList<Box> mBoxes;
};

#endif // MODALANSWERER_H
