#ifndef HISALARMITEM_H
#define HISALARMITEM_H

#include "alarmdisplayattr.h"

#include "items/qvisableitem.h"

// The history alarm display (kind 20): the alarm display's twin for logged
// alarms, with clear-date and clear-time columns besides time, date and
// message. The target has no such control; the conversion reads it to stay
// in step and then removes it.
class HisAlarmItem : public QVisableItem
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
    void applyLanguage(int language) override;
    void refreshView(int state, int language) override;
    int currentState() override;
    int currentLanguage() override;
    QString displayName() override;
    QStringList usedFonts() override;
    QVector<AddressEntry> addressList() override;
    LanguageTexts textTable() override;
    void setTableText(int language, int field, const QString &text) override;

    LanguageTexts mLanguageTexts;
    // mOption and mTextList are not stored; mCurrentLanguage is not either.
    AlarmDisplayAttr mAttr;
    QVector<AddressEntry> mControlAddressList;
};

#endif // HISALARMITEM_H
