#ifndef ALARMDISPLAYBASE_H
#define ALARMDISPLAYBASE_H

#include "controls/alarm_trend/alarmdisplayattr.h"
#include "items/qvisableitem.h"

// What the alarm display and the history alarm display share: their
// settings, their captions in the current language, their title texts per
// language and their addresses (the permission addresses only).
class AlarmDisplayBase : public QVisableItem
{
public:
    void applyLanguage(int language) override;
    void refreshView(int state, int language) override;
    int currentState() override;
    int currentLanguage() override;
    QStringList usedFonts() override;
    QVector<AddressEntry> addressList() override;
    LanguageTexts textTable() override;
    void setTableText(int language, int field, const QString &text) override;

    LanguageTexts mLanguageTexts;
    AlarmDisplayAttr mAttr;
    QVector<AddressEntry> mControlAddressList;

protected:
    // The title fields of one language, in the language editor's order.
    virtual const QVector<AlarmTitleField> &titleFields() const = 0;
};

#endif // ALARMDISPLAYBASE_H
