#ifndef ALARMITEM_H
#define ALARMITEM_H

#include "controls/alarm_trend/alarmdisplaybase.h"

// The alarm display (kind 18): a table whose caption row names the time, date
// and message columns, in every project language; the panel fills its rows
// with the current alarms.
class AlarmItem : public AlarmDisplayBase
{
    Q_DECLARE_TR_FUNCTIONS(AlarmItem)
public:
    static constexpr int RecordLength = 268;

    AlarmItem();

    int kindId() override;
    void compile(int a, int b, int c) override;
    void saveData(QDataStream *stream) override;
    void loadData(QDataStream *stream) override;
    QString displayName() override;

    // Empties the first caption ("Text0") and gives it the caption font of
    // language, without showing that language.
    void blankFirstCaption(int language);

protected:
    const QVector<AlarmTitleField> &titleFields() const override;
};

#endif // ALARMITEM_H
