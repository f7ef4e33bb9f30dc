#ifndef STATECONTROL_H
#define STATECONTROL_H

#include "controls/input_display/staterecords.h"
#include "items/controlpictures.h"
#include "items/qvisableitem.h"

#include <QVector>

// A control that shows one look and one caption per state, chosen by a
// monitored address: the switch and the multifunction button.
class StateControl : public QVisableItem, public ControlPictures
{
    Q_DECLARE_TR_FUNCTIONS(StateControl)
public:
    void applyLanguage(int language) override;
    void refreshView(int state, int language) override;
    void selectState(int state, int language) override;
    int currentState() override;
    int currentLanguage() override;
    // The font of every caption that has both a family and a text.
    QStringList usedFonts() override;
    // Sets the caption of that state and language when the tables hold it
    // and the state is below the monitor's state count.
    void setTableText(int language, int state, const QString &text) override;
    // Each look of kind 0 or 1.
    QVector<Field> pictureFields() override;

    // Appends default captions until each of the first states (those the
    // table holds) has languages entries.
    void growStateTexts(int states, int languages);

    StateMonitor mMonitor;
    qint32 mCurrentState = 0;
    qint32 mCurrentLanguage = 0;
    qint32 mLanguageParam = 1;
    bool mLookFlag = false;
    QVector<QVector<StateText>> mStateTexts;
    QVector<StateLook> mStateLooks;
    LanguageTexts mLanguageTexts;

protected:
    // The states selectState and applyLanguage accept: below this number.
    virtual int shownStateLimit() const = 0;

    // The look of a control that no record gave children: a grey frame
    // ("mFramRect"), the vector picture fitted to it, and the caption
    // ("mText") without frame, added in that order. A picture that does not
    // load leaves the picture item unscaled.
    void addDefaultLook(const QString &picture, const QString &caption);

    // Reads the looks and resolves their pictures.
    void readLooks(QDataStream &stream);
    void writeLooks(QDataStream &stream) const;
    // The caption of state and language, when both are in the tables.
    const StateText *stateText(int state, int language) const;
    // The captions as a language editor lists them, languages then states.
    void fillLanguageTexts(int languages, const QString &label);

private:
    void applyTextStyle(const StateText &text, const QString &shownText);
};

#endif // STATECONTROL_H
