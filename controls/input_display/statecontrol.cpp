/*
 * Gives the switch and multifunction button their shared behaviour: building a default set of
 * children, streaming looks, and showing the look and caption of one state in one language. Looks
 * are indexed by state, and captions by state and then language. selectState applies the look with
 * an empty caption, and applyLanguage then puts in the text, which is why refreshView calls them
 * in that order. Each index is checked against shownStateLimit, the look count or the caption
 * tables before it is used.
 */
#include "statecontrol.h"

#include "items/shapebases.h"
#include "items/vectorpicture.h"
#include "project/picturepaths.h"
#include "project/streamio.h"
#include "shapes/qrectitem.h"
#include "shapes/qsimpletextitem.h"

#include <QGraphicsSvgItem>

void StateControl::addDefaultLook(const QString &picture, const QString &caption)
{
    // The frame, the picture and the caption share this 100 by 100 area.
    const QRectF area(0, 0, 100, 100);
    auto *frame = new QRectItem(area, nullptr);
    frame->setBackColor(QColor(192, 192, 192));
    frame->setLineType(0);
    frame->setAlpha(0);
    frame->setName(QStringLiteral("mFramRect"));

    QGraphicsSvgItem *vector = VectorPicture::create(picture, 0, area, area.topLeft());
    // The path is recorded even when the picture does not load.
    setSvgPath(picture);

    auto *text = new QSimpleTextItem(area, caption);
    text->setFrameVisible(false);
    text->setName(QStringLiteral("mText"));

    // Siblings with equal Z are drawn in insertion order, so the caption is drawn over the picture
    // and the picture over the frame. Children are not selectable, so a click selects the group
    // rather than one part.
    for (QGraphicsItem *child : QList<QGraphicsItem *>{frame, vector, text}) {
        addToGroup(child);
        child->setFlag(QGraphicsItem::ItemIsSelectable, false);
    }
    mFramRect = frame;
    mBackItem = vector;
    mText = text;
}

void StateControl::readLooks(QDataStream &stream)
{
    // Each look's smallest stored size is passed along; paths are resolved only after the whole
    // list is read, each according to its own look kind.
    StreamIO::readList(stream, mStateLooks, StateLook::MinStreamBytes);
    for (StateLook &look : mStateLooks)
        look.picturePath = resolvePicturePath(look.picturePath, look.lookKind);
}

void StateControl::writeLooks(QDataStream &stream) const
{
    // The count goes first as a qint32, the list layout readLooks expects.
    stream << qint32(mStateLooks.size());
    for (const StateLook &look : mStateLooks)
        stream << look;
}

const StateText *StateControl::stateText(int state, int language) const
{
    // Rows may differ in length: with state 0 holding three captions and state 1 none,
    // stateText(0, 2) gives a caption and stateText(1, 0) gives null.
    if (state < 0 || state >= mStateTexts.size() || language < 0 || language >= mStateTexts.at(state).size())
        return nullptr;
    return &mStateTexts.at(state).at(language);
}

void StateControl::applyTextStyle(const StateText &text, const QString &shownText)
{
    // Only a caption of this text type can be styled; any other child leaves the view unchanged.
    auto *caption = dynamic_cast<GraphicsSimpleTextItemVexExt *>(mText);
    if (!caption)
        return;
    caption->setText(shownText);
    caption->setFontColor(text.color);
    caption->setFontSize(text.fontSize);
    caption->setFontFamily(text.fontFamily);
    caption->setFontBold(text.styleBits & StyleBold);
    caption->setUnderLine(text.styleBits & StyleUnderline);
    caption->setFontItalic(text.styleBits & StyleItalic);
}

void StateControl::selectState(int state, int language)
{
    // The state must be below both the limit and the look count; the language is only checked for
    // being non-negative here, and its upper bound is checked through stateText.
    if (state < 0 || state >= shownStateLimit() || !mBackItem || language < 0 || state >= mStateLooks.size())
        return;
    const StateText *text = stateText(state, language);
    if (!text)
        return;
    // mCurrentState changes only when both a look and a caption exist for the request.
    mCurrentState = state;
    const StateLook &look = mStateLooks.at(state);
    setBackground(look.picturePath, look.lookKind, look.alpha, look.color);
    // The caption text is cleared; applyLanguage fills it in afterwards.
    applyTextStyle(*text, QStringLiteral(""));
}

void StateControl::applyLanguage(int language)
{
    // Uses the stored state, so a language change keeps the state selectState last accepted.
    if (language < 0 || mCurrentState < 0 || mCurrentState >= shownStateLimit())
        return;
    if (const StateText *text = stateText(mCurrentState, language))
        applyTextStyle(*text, text->text);
}

void StateControl::refreshView(int state, int language)
{
    selectState(state, language);
    applyLanguage(language);
}

int StateControl::currentState()
{
    // With monitor mode 0 the control always reports state 0, whatever it shows.
    return mMonitor.monitorMode != 0 ? mCurrentState : 0;
}

int StateControl::currentLanguage()
{
    return mCurrentLanguage;
}

QStringList StateControl::usedFonts()
{
    QStringList fonts;
    for (const QVector<StateText> &languages : qAsConst(mStateTexts)) {
        for (const StateText &text : languages) {
            // A family is added once for each caption that uses it, so the list can hold
            // duplicates.
            if (!text.fontFamily.isEmpty() && !text.text.isEmpty())
                fonts << text.fontFamily;
        }
    }
    return fonts;
}

void StateControl::setTableText(int language, int state, const QString &text)
{
    // A state at or above the monitor's state count is ignored even when the table holds a caption
    // for it.
    if (state >= mMonitor.stateCount || !stateText(state, language))
        return;
    mStateTexts[state][language].text = text;
}

void StateControl::growStateTexts(int states, int languages)
{
    // Only states already in the table grow: asked for 5 states when the table has 3, only those 3
    // get entries. No state is added and no caption is removed.
    const int grown = qMin(states, mStateTexts.size());
    for (int state = 0; state < grown; ++state) {
        while (mStateTexts[state].size() < languages)
            mStateTexts[state].append(StateText());
    }
}

QVector<ControlPictures::Field> StateControl::pictureFields()
{
    QVector<Field> fields;
    for (StateLook &look : mStateLooks) {
        // Only look kinds that name a picture are offered for conversion.
        if (LookKind::namesPicture(look.lookKind))
            fields.append({&look.picturePath, true, true});
    }
    return fields;
}

void StateControl::fillLanguageTexts(int languages, const QString &label)
{
    mLanguageTexts = LanguageTexts();
    mLanguageTexts.ownerName = displayName();
    // Languages are the outer loop: 2 languages and 3 states give 6 entries labelled label0,
    // label1, label2 twice. A missing caption gives an empty text, so each row still lines up.
    for (int language = 0; language < languages; ++language) {
        for (int state = 0; state < mStateTexts.size(); ++state) {
            const StateText *text = stateText(state, language);
            mLanguageTexts.languageIndexes.append(language);
            mLanguageTexts.fieldIndexes.append(state);
            mLanguageTexts.labels.append(label + QString::number(state));
            mLanguageTexts.texts.append(text ? text->text : QString());
        }
    }
}
