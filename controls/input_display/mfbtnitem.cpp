/*
 * Stores, copies and converts a multifunction button built on StateControl. It holds macro
 * settings, per-state texts and looks, a list of operations, the monitor and the current state.
 * Newer fields are read and written only when DataVersion::current() is high enough, and both
 * directions use the same thresholds. The operations supply the data addresses and address-list
 * entries, and addressesMoved() runs after the list is read, cut or re-addressed. On load the list
 * is capped at 16; on save above version 113 it is cut to the first 2 with a warning.
 */
#include "mfbtnitem.h"

#include "items/itemkeys.h"
#include "project/conversioncontext.h"
#include "project/dataversion.h"
#include "project/picturepaths.h"
#include "project/streamio.h"

#include <limits>

MfBtnItem::MfBtnItem() = default;

int MfBtnItem::kindId()
{
    return 38;
}

int MfBtnItem::shownStateLimit() const
{
    // The button shows any state its tables hold.
    return std::numeric_limits<int>::max();
}

void MfBtnItem::saveData(QDataStream *stream)
{
    QVisableItem::saveData(stream);
    QDataStream &out = *stream;
    out << mUseMacro << mMacroName << mExtraText << mButtonParam;
    writeStateTexts(out, mStateTexts);
    writeLooks(out);
    writeOperations(out);
    out << mMonitor << mCurrentState;
    // Example: at version 110 mLookFlag is written but the language fields are not; at 112 all
    // three are written.
    const int version = DataVersion::current();
    if (version > 102)
        out << mLookFlag;
    if (version > 111)
        out << mCurrentLanguage << mLanguageParam;
}

void MfBtnItem::writeOperations(QDataStream &out)
{
    // Saving changes the item itself: above version 113, four operations become the first two in
    // mOperations, the addresses are refreshed and a warning is reported, all before the count is
    // written, so the count written is 2.
    if (DataVersion::current() > 113 && mOperations.size() > MaxTargetOperations) {
        mOperations.resize(MaxTargetOperations);
        addressesMoved();
        reportMessage(tr("Lumetra 多功能按钮最多支持2个操作，删除多余操作，只保留前2个操作"), MessageWarning);
    }
    out << qint32(mOperations.size());
    for (const ButtonOperation &operation : qAsConst(mOperations))
        MultiFunctionForm::write(out, operation);
}

void MfBtnItem::loadData(QDataStream *stream)
{
    QVisableItem::loadData(stream);
    if (stream->status() != QDataStream::Ok)
        return;
    QDataStream &in = *stream;
    in >> mUseMacro >> mMacroName >> mExtraText >> mButtonParam;
    readStateTexts(in, mStateTexts);
    readLooks(in);
    readOperations(in);
    addressesMoved();
    mBackItem = backgroundItem();
    mText = textItem();
    in >> mMonitor >> mCurrentState;
    const int version = DataVersion::current();
    if (version > 102)
        in >> mLookFlag;
    if (version > 111)
        in >> mCurrentLanguage >> mLanguageParam;
}

void MfBtnItem::readOperations(QDataStream &in)
{
    // Every stored operation is read so the record stays in step; the
    // first 16 are kept.
    qint32 count = 0;
    // If the count check fails, the function returns with no operations read; loadData still calls
    // addressesMoved and reads the fields that follow.
    if (!StreamIO::readCount(in, count, MultiFunctionForm::MinStreamBytes))
        return;
    // The loop stops before the next read once the stream is no longer Ok.
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        ButtonOperation operation;
        MultiFunctionForm::read(in, operation);
        if (mOperations.size() < MaxStoredOperations)
            mOperations.append(operation);
    }
}

QGraphicsItem *MfBtnItem::clone()
{
    auto *copy = new MfBtnItem;
    copyChildrenTo(copy);
    copy->setData(ItemNameKey, data(ItemNameKey));
    copy->mLookFlag = mLookFlag;
    copy->mUseMacro = mUseMacro;
    copy->mMacroName = mMacroName;
    copy->mExtraText = mExtraText;
    copy->mOperations = ownCopy(mOperations);
    copy->mStateTexts = mStateTexts;
    copy->mStateLooks = mStateLooks;
    copy->mButtonParam = mButtonParam;
    copy->mCurrentState = mCurrentState;
    // The background and text pointers come from the copy's own children, which copyChildrenTo has
    // just created.
    copy->mBackItem = copy->backgroundItem();
    copy->mText = copy->textItem();
    copy->mMonitor = mMonitor;
    copy->mItemId = mItemId;
    // Language fields are copied only above version 111, the same threshold used for streaming
    // them; at lower versions the copy keeps its defaults.
    if (DataVersion::current() > 111) {
        copy->mCurrentLanguage = mCurrentLanguage;
        copy->mLanguageParam = mLanguageParam;
    }
    // A copy without children is deleted, so callers must check for null.
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    return copy;
}

QList<AddressRecord> MfBtnItem::dataAddresses()
{
    return operationAddresses(mOperations);
}

void MfBtnItem::setDataAddresses(const QList<AddressRecord> &addresses)
{
    setOperationAddresses(mOperations, addresses);
    addressesMoved();
}

int MfBtnItem::checkMacro(QString &macroName)
{
    macroName = mMacroName;
    // Without a macro the result is 1, and macroName still receives the stored name.
    if (!mUseMacro)
        return 1;
    const ConversionContext *context = ConversionContext::current();
    // With no current conversion context the result is -1; otherwise it is the context's state for
    // this single macro.
    return context ? context->macroState({mMacroName}) : -1;
}

QString MfBtnItem::displayName()
{
    return gEnglishUi ? tr("Multifunction button") : tr("多功能按钮");
}

QStringList MfBtnItem::stateNames()
{
    QStringList names;
    // One name per monitor state, built as the state label followed by its number. A count of 3
    // gives numbers 0, 1 and 2; a count of 0 or less gives no names.
    for (int state = 0; state < mMonitor.stateCount; ++state)
        names << tr("状态") + QString::number(state);
    return names;
}

QVector<AddressEntry> MfBtnItem::addressList()
{
    const QString permissionLabel = gEnglishUi ? tr("Mult-button--premission switch") : tr("多功能按钮--权限地址");
    const QVector<AddressEntry> permissions = permissionEntries(permissionLabel);
    // Each call rebuilds mAddressList with the operation entries first and the permission entries
    // appended after them.
    mAddressList = operationEntries(mOperations,
                                    gEnglishUi ? tr("Mult-button--bit switch") : tr("多功能按钮--位开关"),
                                    gEnglishUi ? tr("Mult-button--word switch") : tr("多功能按钮--字开关"));
    mAddressList += permissions;
    return mAddressList;
}

void MfBtnItem::buildDefaultLook()
{
    addDefaultLook(PicturePaths::SwitchOnPicture, QStringLiteral(""));
}

LanguageTexts MfBtnItem::textTable()
{
    // Example: a first state holding 3 texts gives 3 languages, and no states gives 0.
    const int languages = mStateTexts.isEmpty() ? 0 : mStateTexts.first().size();
    fillLanguageTexts(languages, tr("状态:"));
    return mLanguageTexts;
}
