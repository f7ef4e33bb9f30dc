/*
 * Forwards the shared alarm-display behaviour to mAttr: captions and language, fonts, and the
 * title table, whose fields come from the subclass's titleFields. The state is always 0, and the
 * address list is the base item's, cached in mControlAddressList.
 */
#include "alarmdisplaybase.h"

void AlarmDisplayBase::applyLanguage(int language)
{
    mAttr.applyLanguage(*this, language);
}

void AlarmDisplayBase::refreshView(int, int language)
{
    applyLanguage(language);
}

int AlarmDisplayBase::currentState()
{
    return 0;
}

int AlarmDisplayBase::currentLanguage()
{
    return mAttr.mCurrentLanguage;
}

QStringList AlarmDisplayBase::usedFonts()
{
    return mAttr.fontFamilies();
}

QVector<AddressEntry> AlarmDisplayBase::addressList()
{
    mControlAddressList = QVisableItem::addressList();
    return mControlAddressList;
}

LanguageTexts AlarmDisplayBase::textTable()
{
    mLanguageTexts = mAttr.titleTable(displayName(), titleFields());
    return mLanguageTexts;
}

void AlarmDisplayBase::setTableText(int language, int field, const QString &text)
{
    mAttr.setTitle(language, field, titleFields(), text);
}
