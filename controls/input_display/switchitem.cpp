#include "switchitem.h"

#include "items/shapebases.h"
#include "project/conversioncontext.h"
#include "project/dataversion.h"
#include "project/picturepaths.h"
#include "project/projectproperties.h"
#include "project/streamio.h"

namespace {

constexpr qint64 StateValueBytes = 8;

// The project's language count, as a function switch's language is checked
// against; none is known without a project.
bool languageOutOfRange(int language)
{
    const ConversionContext *context = ConversionContext::current();
    if (!context || !context->mProjectProperties)
        return false;
    return language >= context->mProjectProperties->mLanguageCount;
}

// The target studio numbers some functions differently.
void renumberForTarget(qint32 &function, qint32 &param)
{
    if (function == SwitchItem::TargetRenumbered) {
        function = SwitchItem::RecipeOperation;
        param = -1;
    } else if (function == SwitchItem::AlarmOperation) {
        function = SwitchItem::HistoryDataOperation;
        if (param >= 4 && param <= 7)
            --param;
    }
}

} // namespace

SwitchItem::SwitchItem()
{
    mMonitor.stateCount = 2;
}

int SwitchItem::kindId()
{
    return 10;
}

void SwitchItem::saveData(QDataStream *stream)
{
    QVisableItem::saveData(stream);
    QDataStream &out = *stream;
    out << mSwitchKind;
    writeKindBlock(out);
    out << mOptionA << mUseMacro << mMacroName << mExtraText << mOptionB << mMacroName2;
    out << mMonitor << mCurrentState << mStateParam;
    writeStateTexts(out, mStateTexts);
    out << qint32(mStateLooks.size());
    for (const StateLook &look : qAsConst(mStateLooks))
        out << look;
    const int version = DataVersion::current();
    if (version > 102)
        out << mLookFlag;
    if (version > 111)
        out << mCurrentLanguage << mLanguageParam;
    if (version > 112)
        out << mOptionC;
}

void SwitchItem::loadData(QDataStream *stream)
{
    QVisableItem::loadData(stream);
    if (stream->status() != QDataStream::Ok)
        return;
    QDataStream &in = *stream;
    in >> mSwitchKind;
    readKindBlock(in);
    in >> mOptionA >> mUseMacro >> mMacroName >> mExtraText >> mOptionB >> mMacroName2;
    in >> mMonitor >> mCurrentState >> mStateParam;
    readStateTexts(in, mStateTexts);
    StreamIO::readList(in, mStateLooks, StateLook::MinStreamBytes);
    for (StateLook &look : mStateLooks)
        look.picturePath = resolvePicturePath(look.picturePath, look.lookKind);
    mBackItem = backgroundItem();
    mText = textItem();
    const int version = DataVersion::current();
    if (version > 102)
        in >> mLookFlag;
    if (version > 111)
        in >> mCurrentLanguage >> mLanguageParam;
    if (version > 112)
        in >> mOptionC;
    if (DataVersion::source() <= 111) {
        mCurrentLanguage = 0;
        mLanguageParam = 1;
    }
}

void SwitchItem::writeKindBlock(QDataStream &out)
{
    const int version = DataVersion::current();
    switch (mSwitchKind) {
    case BitSwitch:
        out << mBitAddress << mBitAction << mBitOptionA << mBitOptionB << mBitParam;
        break;
    case WordSwitch:
        out << mWordAddress << mWordDataType << mWordAction << mWordValue << mWordOption << mWordValue2
            << mWordValue3 << mHasExtraAddress;
        if (mHasExtraAddress)
            out << mExtraAddress;
        if (version > 100)
            out << mWordParamA << mWordParamB;
        break;
    case ScreenSwitch:
        out << mScreenIndex << mScreenName << mScreenParamA << mScreenOptionA << mScreenParamB;
        if (version > 106)
            out << mScreenOptionB << mScreenParamC;
        break;
    case FunctionSwitch:
        writeFunctionBlock(out);
        break;
    case MultiStateSwitch:
        out << mMultiParam << mSameAddress << mDataMonitorAddress << mDataWriteAddress << mMultiDataType
            << mStateValueCount;
        // Exactly the stated number of values; one the list lacks is written as 0.
        for (int i = 0; i < mStateValueCount; ++i)
            out << (i < mStateValues.size() ? mStateValues.at(i) : 0.0);
        break;
    default:
        break;
    }
}

void SwitchItem::writeFunctionBlock(QDataStream &out)
{
    if (mFunction == LanguageSwitch && languageOutOfRange(mFunctionParam))
        mFunctionParam = 0;
    out << mFunction << mFunctionParam;
    // Renumbered after writing, so the first save of a conversion keeps the
    // source numbering and the second writes the target's.
    if (DataVersion::current() > 113)
        renumberForTarget(mFunction, mFunctionParam);
    out << mFunctionText << mFunctionOptionA << mFunctionOptionB;
}

void SwitchItem::readKindBlock(QDataStream &in)
{
    const int version = DataVersion::current();
    switch (mSwitchKind) {
    case BitSwitch:
        in >> mBitAddress >> mBitAction >> mBitOptionA >> mBitOptionB >> mBitParam;
        break;
    case WordSwitch:
        in >> mWordAddress >> mWordDataType >> mWordAction >> mWordValue >> mWordOption >> mWordValue2
            >> mWordValue3 >> mHasExtraAddress;
        if (mHasExtraAddress)
            in >> mExtraAddress;
        if (version > 100)
            in >> mWordParamA >> mWordParamB;
        break;
    case ScreenSwitch:
        in >> mScreenIndex >> mScreenName >> mScreenParamA >> mScreenOptionA >> mScreenParamB;
        if (version > 106)
            in >> mScreenOptionB >> mScreenParamC;
        break;
    case FunctionSwitch:
        in >> mFunction >> mFunctionParam >> mFunctionText >> mFunctionOptionA >> mFunctionOptionB;
        break;
    case MultiStateSwitch: {
        in >> mMultiParam >> mSameAddress >> mDataMonitorAddress >> mDataWriteAddress >> mMultiDataType;
        if (!StreamIO::readCount(in, mStateValueCount, StateValueBytes))
            return;
        for (qint32 i = 0; i < mStateValueCount && in.status() == QDataStream::Ok; ++i) {
            double value = 0;
            in >> value;
            mStateValues.append(value);
        }
        break;
    }
    default:
        break;
    }
}

int SwitchItem::stateCount() const
{
    return mSwitchKind == MultiStateSwitch ? mStateValueCount : mMonitor.stateCount;
}

const StateText *SwitchItem::stateText(int state, int language) const
{
    if (state < 0 || state >= mStateTexts.size() || language < 0 || language >= mStateTexts.at(state).size())
        return nullptr;
    return &mStateTexts.at(state).at(language);
}

void SwitchItem::applyTextStyle(const StateText &text, const QString &shownText)
{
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

void SwitchItem::selectState(int state, int language)
{
    if (state < 0 || state >= stateCount() || !mBackItem || language < 0 || state >= mStateLooks.size())
        return;
    const StateText *text = stateText(state, language);
    if (!text)
        return;
    mCurrentState = state;
    const StateLook &look = mStateLooks.at(state);
    setBackground(look.picturePath, look.lookKind, look.alpha, look.color);
    applyTextStyle(*text, QStringLiteral(""));
}

void SwitchItem::applyLanguage(int language)
{
    if (language < 0 || mCurrentState < 0 || mCurrentState >= stateCount())
        return;
    if (const StateText *text = stateText(mCurrentState, language))
        applyTextStyle(*text, text->text);
}

void SwitchItem::refreshView(int state, int language)
{
    selectState(state, language);
    applyLanguage(language);
}

int SwitchItem::currentState()
{
    return mMonitor.monitorMode != 0 ? mCurrentState : 0;
}

int SwitchItem::currentLanguage()
{
    return mCurrentLanguage;
}

QString SwitchItem::displayName()
{
    return gEnglishUi ? tr("switch") : tr("开关");
}

QStringList SwitchItem::stateNames()
{
    QStringList names;
    const QString prefix = gEnglishUi ? tr("State") : tr("状态");
    for (int state = 0; state < stateCount(); ++state)
        names << prefix + QString::number(state);
    return names;
}

QVector<ControlPictures::Field> SwitchItem::pictureFields()
{
    QVector<Field> fields;
    for (StateLook &look : mStateLooks) {
        if (look.lookKind == LookKind::BitmapPicture || look.lookKind == LookKind::VectorPicture)
            fields.append({&look.picturePath, true, true});
    }
    return fields;
}
