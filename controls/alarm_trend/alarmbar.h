#ifndef ALARMBAR_H
#define ALARMBAR_H

#include "items/qvisableitem.h"

#include <QColor>
#include <QStringList>

class QSimpleTextItem;

// The dynamic alarm bar (kind 19): a one-line strip in which the panel runs
// the texts of the current alarms. Its text child "mText" shows a sample
// message in the editor. The colours, numbers and flag are kept and
// compiled, never interpreted.
class AlarmBar : public QVisableItem
{
    Q_DECLARE_TR_FUNCTIONS(AlarmBar)
public:
    static constexpr int RecordLength = 212;

    AlarmBar();

    int kindId() override;
    void compile(int a, int b, int c) override;
    void saveData(QDataStream *stream) override;
    void loadData(QDataStream *stream) override;
    void refreshView(int state, int language) override;
    void selectState(int state, int language) override;
    QString displayName() override;
    QVector<AddressEntry> addressList() override;

    qint32 mNumber1 = 0;
    QColor mColor1;
    QColor mColor2;
    QColor mColor3;
    QColor mColor4;
    qint32 mNumber2 = 0;
    qint32 mNumber3 = 0;
    bool mFlag = false;
    qint32 mNumber4 = 0;
    qint32 mNumber5 = 0;
    qint32 mNumber6 = 0;
    qint32 mNumber7 = 0;
    qint32 mNumber8 = 0;
    QStringList mTextList;
    QVector<AddressEntry> mControlAddressList;

private:
    // The first child named "mText"; null when there is none.
    QGraphicsItem *textChild() const;
    void showText(const QString &text);
};

#endif // ALARMBAR_H
