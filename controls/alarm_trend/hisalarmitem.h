#ifndef HISALARMITEM_H
#define HISALARMITEM_H

#include "controls/alarm_trend/alarmdisplaybase.h"

// The history alarm display (kind 20): the alarm display's twin for logged
// alarms, with clear-date and clear-time columns besides time, date and
// message. Its record carries neither mOption, mTextList nor
// mCurrentLanguage. The target has no such control; the conversion reads it
// to stay in step and then removes it.
class HisAlarmItem : public AlarmDisplayBase
{
    Q_DECLARE_TR_FUNCTIONS(HisAlarmItem)
public:
    static constexpr int RecordLength = 264;

    HisAlarmItem();

    int kindId() override;
    void compile(int a, int b, int c) override;
    void saveData(QDataStream *stream) override;
    void loadData(QDataStream *stream) override;
    QList<AddressRecord> dataAddresses() override;
    void setDataAddresses(const QList<AddressRecord> &addresses) override;
    QString displayName() override;

    // Empties the caption "Text1" when mFlagB is set ("Text0" otherwise) and
    // gives it the caption font of language, without showing that language.
    void blankCaption(int language);

protected:
    const QVector<AlarmTitleField> &titleFields() const override;
};

#endif // HISALARMITEM_H
