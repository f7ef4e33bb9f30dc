#ifndef ALARMITEM_H
#define ALARMITEM_H

#include "alarmdisplayattr.h"

#include "items/qvisableitem.h"

// The alarm display (kind 18): a table whose caption row names the time, date
// and message columns, in every project language; the panel fills its rows
// with the current alarms.
class AlarmItem : public QVisableItem
{
    Q_DECLARE_TR_FUNCTIONS(AlarmItem)
public:
    static constexpr int RecordLength = 268;

    AlarmItem();

    int kindId() override;
    void compile(int a, int b, int c) override;
    void saveData(QDataStream *stream) override;
    void loadData(QDataStream *stream) override;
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
    AlarmDisplayAttr mAttr;
    QVector<AddressEntry> mControlAddressList;
};

#endif // ALARMITEM_H
