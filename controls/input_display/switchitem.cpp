/*
 * Keeps a switch control's kind-specific settings in step across three forms: the stream that
 * saveData and loadData write and read, the 344-byte download record that compile builds, and the
 * copy that clone makes. Each of these branches on mSwitchKind, so only the block of the current
 * kind (bit, word, screen, function or multi-state) is copied, streamed or compiled; a
 * monitor-only switch has no block. Members from later data versions are streamed only when
 * DataVersion::current() is above the gate version, and saveData and loadData must keep one field
 * order. The project-dependent steps take their data from ConversionContext::current(), and each
 * has its own fallback when there is no context.
 */
#include "switchitem.h"

#include "items/itemkeys.h"
#include "project/addresscompiler.h"
#include "project/conversioncontext.h"
#include "project/dataversion.h"
#include "project/panelencoding.h"
#include "project/picturepaths.h"
#include "project/portrecord.h"
#include "project/projectproperties.h"
#include "project/streamio.h"

namespace {

// The stream size of one multi-state value (a double), passed to StreamIO::readCount with the
// value count before the values are read.
constexpr qint64 StateValueBytes = 8;

// The project's language count, as a function switch's language is checked
// against; none is known without a project.
bool languageOutOfRange(int language)
{
    // Without a context or project properties, no language counts as out of range, so the
    // parameter is kept as it is.
    const ConversionContext *context = ConversionContext::current();
    if (!context || !context->mProjectProperties)
        return false;
    // Example: with 3 project languages, language 3 is out of range and language 2 is not.
    return language >= context->mProjectProperties->mLanguageCount;
}

// The target studio numbers some functions differently.
void renumberForTarget(qint32 &function, qint32 &param)
{
    // Example: function 15 becomes 11 with parameter -1. Function 12 with parameter 5 becomes 10
    // with parameter 4. Function 12 with parameter 3 or 8 changes only the function.
    if (function == SwitchItem::TargetRenumbered) {
        function = SwitchItem::RecipeOperation;
        param = -1;
    } else if (function == SwitchItem::AlarmOperation) {
        function = SwitchItem::HistoryDataOperation;
        if (param >= 4 && param <= 7)
            --param;
    }
}

// NameBytes is the fixed width of the screen and function name fields: PanelEncoding::text encodes
// the name for it, and exactly 10 bytes are written at offset 170.
constexpr int RecordLength = 344;
constexpr int NameBytes = 10;

// An address of the record, compiled with the usage that stands for its width.
CompiledAddress compiledWithWidth(AddressRecord &address, int width)
{
    // Only the width differs between callers; the other compileAddress arguments are the same for
    // every address of this record.
    CompiledAddress compiled;
    compileAddress(address, &compiled, 1, 0, 0, 0, width);
    return compiled;
}

// The width the bit and word operations 0 to 2 compile their address with.
int operationWidth(int operation)
{
    // Example: operation 1 gives width 1, while operation 3 or -1 gives width 8.
    return operation >= 0 && operation <= 2 ? 1 : 8;
}

} // namespace

SwitchItem::SwitchItem()
{
    // A new switch starts with two states. A multi-state switch takes its count from
    // mStateValueCount instead; see stateCount.
    mMonitor.stateCount = 2;
}

int SwitchItem::kindId()
{
    return 10;
}

QGraphicsItem *SwitchItem::clone()
{
    // The children are copied first, so that backgroundItem and textItem can later be looked up on
    // the copy and point at its own children, not at the original's.
    auto *copy = new SwitchItem;
    copyChildrenTo(copy);
    copy->setData(ItemNameKey, data(ItemNameKey));
    copyKindBlockTo(*copy);
    copy->mMonitor = mMonitor;
    copy->mLookFlag = mLookFlag;
    copy->mStateTexts = mStateTexts;
    copy->mStateLooks = mStateLooks;
    copy->mOptionA = mOptionA;
    copy->mUseMacro = mUseMacro;
    copy->mMacroName = mMacroName;
    copy->mExtraText = mExtraText;
    copy->mOptionB = mOptionB;
    copy->mMacroName2 = mMacroName2;

    copy->mBackItem = copy->backgroundItem();
    copy->mText = copy->textItem();
    copy->mCurrentState = mCurrentState;
    copy->mItemId = mItemId;
    // Later-version members are copied only when the current data version carries them, using the
    // same gates as saveData.
    const int version = DataVersion::current();
    if (version > 111) {
        copy->mCurrentLanguage = mCurrentLanguage;
        copy->mLanguageParam = mLanguageParam;
    }
    if (version > 112)
        copy->mOptionC = mOptionC;
    return copy;
}

void SwitchItem::copyKindBlockTo(SwitchItem &copy) const
{
    // Only the members of the active kind are copied; the other blocks of the copy keep their
    // defaults, and a monitor-only switch copies no block.
    copy.mSwitchKind = mSwitchKind;
    switch (mSwitchKind) {
    case BitSwitch:
        copy.mBitAddress = mBitAddress;
        copy.mBitAction = mBitAction;
        copy.mBitOptionA = mBitOptionA;
        copy.mBitOptionB = mBitOptionB;
        copy.mBitParam = mBitParam;
        break;
    case WordSwitch:
        copy.mWordAddress = mWordAddress;
        copy.mWordAction = mWordAction;
        copy.mWordDataType = mWordDataType;
        copy.mWordValue = mWordValue;
        copy.mWordOption = mWordOption;
        copy.mWordValue2 = mWordValue2;
        copy.mWordValue3 = mWordValue3;
        copy.mWordParamA = mWordParamA;
        copy.mWordParamB = mWordParamB;
        copy.mHasExtraAddress = mHasExtraAddress;
        copy.mExtraAddress = mExtraAddress;
        break;
    case ScreenSwitch:
        copy.mScreenIndex = mScreenIndex;
        copy.mScreenName = mScreenName;
        copy.mScreenParamA = mScreenParamA;
        copy.mScreenOptionA = mScreenOptionA;
        copy.mScreenParamB = mScreenParamB;
        copy.mScreenOptionB = mScreenOptionB;
        copy.mScreenParamC = mScreenParamC;
        break;
    case FunctionSwitch:
        copy.mFunction = mFunction;
        copy.mFunctionParam = mFunctionParam;
        copy.mFunctionText = mFunctionText;
        copy.mFunctionOptionA = mFunctionOptionA;
        copy.mFunctionOptionB = mFunctionOptionB;
        break;
    case MultiStateSwitch:
        copy.mMultiParam = mMultiParam;
        copy.mSameAddress = mSameAddress;
        copy.mDataMonitorAddress = mDataMonitorAddress;
        copy.mDataWriteAddress = mDataWriteAddress;
        copy.mMultiDataType = mMultiDataType;
        copy.mStateValueCount = mStateValueCount;
        copy.mStateValues = mStateValues;
        copy.mMultiFlag = mMultiFlag;
        copy.mMonitor.stateCount = mStateValueCount;
        break;
    default:
        break;
    }
}

void SwitchItem::compile(int, int, int)
{
    // The header fills the start of the record from the kind, the scene rectangle and the
    // permissions. Everything after it is written at fixed offsets before the record is appended.
    ControlRecord record(RecordLength, compileHeader(kindId(), sceneBoundingRect(), mPermissions));
    RecordWriter &writer = record.writer();
    writer.u8(160, mOptionC ? 1 : 0);
    writer.u16(162, quint16(mSwitchKind));
    writer.u8(164, mLookFlag ? 1 : 0);
    // Only two look slots exist, at offsets 165 and 166. Example: 5 states with 5 looks writes 2;
    // 2 states with 1 look writes 1.
    const int shownLooks = qMin(2, qMin(stateCount(), mStateLooks.size()));
    for (int state = 0; state < shownLooks; ++state)
        writer.u8(165 + state, quint8(mStateLooks.at(state).lookParam));
    compileKindBlock(writer);
    compileMonitorBlock(writer);
    record.append();
}

void SwitchItem::compileKindBlock(RecordWriter &writer)
{
    switch (mSwitchKind) {
    case BitSwitch: {
        writer.u8(168, mBitOptionA ? 1 : 0);
        writer.u8(169, mBitOptionB ? 1 : 0);
        writer.i32(172, mBitParam);
        writer.i32(176, mBitAction);
        CompiledAddress bit = compiledWithWidth(mBitAddress, operationWidth(mBitAction));
        // Action 3 marks the bit address. Actions 0 to 2 compile it at width 1; every other action
        // compiles it at width 8.
        bit.mark = mBitAction == 3 ? 1 : 0;
        bit.write(writer, 180);
        break;
    }
    case WordSwitch: {
        // The address length is set from the data type's word count before compiling, and this
        // also changes the stored member.
        mWordAddress.mLength = dataTypeWordCount(mWordDataType);
        writer.u8(168, mWordOption ? 1 : 0);
        writer.u8(169, mHasExtraAddress ? 1 : 0);
        writer.i32(172, mWordParamA);
        writer.i32(176, mWordParamB);
        writer.i32(180, mWordAction);
        writer.i32(184, mWordDataType);
        writer.f64(188, mWordValue);
        writer.f64(196, mWordValue2);
        writer.f64(204, mWordValue3);
        const int width = operationWidth(mWordAction);
        CompiledAddress word = compiledWithWidth(mWordAddress, width);
        // Actions 3 to 6 leave the word address unmarked and every other action marks it. Example:
        // action 2 marks it, 4 does not, 7 marks it.
        word.mark = mWordAction < 3 || mWordAction > 6 ? 1 : 0;
        word.write(writer, 212);
        // The extra address is compiled at the word address's width and written at 248 whatever
        // mHasExtraAddress holds.
        compiledWithWidth(mExtraAddress, width).write(writer, 248);
        break;
    }
    case ScreenSwitch: {
        const ConversionContext *context = ConversionContext::current();
        // The index is looked up by name on every compile, and the result replaces the stored
        // index that saveData later writes. Without a context the index becomes -1.
        mScreenIndex = context ? context->screenIndexByName(mScreenName) : -1;
        writer.u8(168, mScreenOptionA ? 1 : 0);
        writer.u8(169, mScreenOptionB ? 1 : 0);
        writer.bytes(170, PanelEncoding::text(mScreenName, NameBytes), NameBytes);
        writer.i32(180, mScreenParamA);
        writer.i32(184, mScreenParamB);
        writer.i32(188, mScreenIndex);
        writer.i32(192, mScreenParamC);
        break;
    }
    case FunctionSwitch: {
        writer.u8(168, mFunctionOptionA ? 1 : 0);
        writer.u8(169, mFunctionOptionB ? 1 : 0);
        writer.bytes(170, PanelEncoding::text(mFunctionText, NameBytes), NameBytes);
        writer.i32(180, mFunction);
        // An out-of-range language target is written as 0 here while the member itself stays
        // unchanged; writeFunctionBlock, by contrast, clears the member.
        const bool clamped = mFunction == LanguageSwitch && languageOutOfRange(mFunctionParam);
        writer.i32(184, clamped ? 0 : mFunctionParam);
        break;
    }
    case MultiStateSwitch: {
        // Data type 1 takes two words and every other type takes one. The copy for a shared
        // address is made after both lengths are set, so the two addresses agree.
        const qint32 length = mMultiDataType == 1 ? 2 : 1;
        mDataMonitorAddress.mLength = length;
        mDataWriteAddress.mLength = length;
        if (mSameAddress)
            mDataWriteAddress = mDataMonitorAddress;
        writer.u8(168, mSameAddress ? 1 : 0);
        writer.i32(172, mStateValueCount);
        writer.i32(176, mMultiParam);
        writer.i32(180, mMultiDataType);
        // Both addresses compile at width 8. The monitor address goes at offset 184 and the write
        // address at 220.
        const CompiledAddress written = compiledWithWidth(mDataWriteAddress, 8);
        compiledWithWidth(mDataMonitorAddress, 8).write(writer, 184);
        written.write(writer, 220);
        break;
    }
    default:
        break;
    }
}

void SwitchItem::compileMonitorBlock(RecordWriter &writer)
{
    // Only bit, screen, monitor-only and multi-state switches write the monitor fields from offset
    // 284 on. For word and function switches those offsets are left unwritten.
    if (mSwitchKind != BitSwitch && mSwitchKind != ScreenSwitch && mSwitchKind != MonitorOnly
        && mSwitchKind != MultiStateSwitch)
        return;
    writer.u8(284, mMonitor.monitorOptionA ? 1 : 0);
    writer.u8(285, mMonitor.monitorsWriteAddress ? 1 : 0);
    writer.i32(288, mMonitor.monitorMode);
    writer.i32(292, mMonitor.monitorParamA);
    writer.i32(296, mMonitor.monitorParamB);
    writer.i32(300, mMonitor.stateCount);
    writer.i32(304, mMonitor.monitorParamC);
    compiledWithWidth(mMonitor.monitorAddress, 8).write(writer, 308);
}

void SwitchItem::saveData(QDataStream *stream)
{
    // The base item's data comes first. loadData reads in the same order, so the version gates
    // here must match the ones there.
    QVisableItem::saveData(stream);
    QDataStream &out = *stream;
    out << mSwitchKind;
    writeKindBlock(out);
    out << mOptionA << mUseMacro << mMacroName << mExtraText << mOptionB << mMacroName2;
    out << mMonitor << mCurrentState << mStateParam;
    writeStateTexts(out, mStateTexts);
    writeLooks(out);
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
    // If the base item failed to read, none of the switch's own members are read and they keep
    // their current values.
    if (stream->status() != QDataStream::Ok)
        return;
    QDataStream &in = *stream;
    in >> mSwitchKind;
    readKindBlock(in);
    in >> mOptionA >> mUseMacro >> mMacroName >> mExtraText >> mOptionB >> mMacroName2;
    in >> mMonitor >> mCurrentState >> mStateParam;
    readStateTexts(in, mStateTexts);
    readLooks(in);
    // The background and text items are found again among the children the base class just loaded.
    mBackItem = backgroundItem();
    mText = textItem();
    const int version = DataVersion::current();
    if (version > 102)
        in >> mLookFlag;
    if (version > 111)
        in >> mCurrentLanguage >> mLanguageParam;
    if (version > 112)
        in >> mOptionC;
    // A source of version 111 or earlier has no language members of its own, so whatever was read
    // for them is reset to language 0 and parameter 1.
    if (DataVersion::source() <= 111) {
        mCurrentLanguage = 0;
        mLanguageParam = 1;
    }
}

void SwitchItem::writeKindBlock(QDataStream &out)
{
    const int version = DataVersion::current();
    // Each kind writes its fields in the order readKindBlock reads them. In the word block the
    // data type comes before the action, the reverse of the compile order.
    switch (mSwitchKind) {
    case BitSwitch:
        out << mBitAddress << mBitAction << mBitOptionA << mBitOptionB << mBitParam;
        break;
    case WordSwitch:
        out << mWordAddress << mWordDataType << mWordAction << mWordValue << mWordOption << mWordValue2
            << mWordValue3 << mHasExtraAddress;
        // The extra address is in the stream only when the flag is set, and the reader checks the
        // same flag before reading it.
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
    // Unlike compile, this clears an out-of-range language target in the item itself, so later
    // compiles and saves see 0.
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
        // If the count is not accepted, no values are read. readKindBlock returns and loadData
        // goes on to the common members from that point in the stream.
        if (!StreamIO::readCount(in, mStateValueCount, StateValueBytes))
            return;
        // The loop stops at the first failed read rather than running on to the stated count.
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

void SwitchItem::buildDefaultLook()
{
    addDefaultLook(PicturePaths::SwitchOffPicture, QStringLiteral("OFF"));
}

void SwitchItem::setMonitorOnlyKind()
{
    mSwitchKind = MonitorOnly;
}

int SwitchItem::wordDataTypeFor(int portNumber, const QString &deviceName, const QString &registerName,
                                int dataType)
{
    // Ports are counted from 1, so port 1 is the first entry of mPorts. Port 0 or less, a port
    // past the list, or no project keeps the given data type.
    const ConversionContext *context = ConversionContext::current();
    if (portNumber <= 0 || !context || !context->mProjectProperties)
        return dataType;
    const QVector<PortRecord> &ports = context->mProjectProperties->mPorts;
    if (portNumber > ports.size())
        return dataType;
    for (const DeviceRecord &device : ports.at(portNumber - 1).mDevices) {
        if (device.mName != deviceName)
            continue;
        const bool doubleWord = device.mProtocol == QLatin1String("Siemens_S7_200")
            && registerName == QLatin1String("VD");
        // Only the first device with a matching name decides. Example: code 2 on a VD register of
        // that protocol gives 3; codes 1 and 6 stay as they are.
        return doubleWord && (dataType == 0 || dataType == 2 || dataType == 4) ? dataType + 1 : dataType;
    }
    return dataType;
}

int SwitchItem::stateCount() const
{
    return mSwitchKind == MultiStateSwitch ? mStateValueCount : mMonitor.stateCount;
}

QString SwitchItem::displayName()
{
    return gEnglishUi ? tr("switch") : tr("开关");
}

QStringList SwitchItem::stateNames()
{
    QStringList names;
    const QString prefix = gEnglishUi ? tr("State") : tr("状态");
    // Names are numbered from 0. Example: three states give the prefix followed by 0, 1 and 2.
    for (int state = 0; state < stateCount(); ++state)
        names << prefix + QString::number(state);
    return names;
}

QList<AddressRecord> SwitchItem::dataAddresses()
{
    switch (mSwitchKind) {
    case BitSwitch:
        // Only the kind's own addresses are listed. A multi-state switch gives the monitor address
        // first and the write address second, the order setDataAddresses reads them in.
        return {mBitAddress};
    case WordSwitch:
        return {mWordAddress};
    case MonitorOnly:
        return {mMonitor.monitorAddress};
    case MultiStateSwitch:
        return {mDataMonitorAddress, mDataWriteAddress};
    default:
        return {};
    }
}

void SwitchItem::setDataAddresses(const QList<AddressRecord> &addresses)
{
    if (addresses.isEmpty())
        return;
    // Only the first address is used, except for a multi-state switch with separate monitor and
    // write addresses.
    const AddressRecord &first = addresses.first();
    switch (mSwitchKind) {
    case BitSwitch:
        mBitAddress = first;
        // A monitor that watches the write address follows the new address only when its mode fits
        // the kind: mode 1 for a bit switch, mode 2 for a word switch.
        if (mMonitor.monitorsWriteAddress && mMonitor.monitorMode == 1)
            mMonitor.monitorAddress = first;
        break;
    case WordSwitch:
        mWordAddress = first;
        if (mMonitor.monitorsWriteAddress && mMonitor.monitorMode == 2)
            mMonitor.monitorAddress = first;
        break;
    case MonitorOnly:
        mMonitor.monitorAddress = first;
        break;
    case MultiStateSwitch:
        mDataMonitorAddress = first;
        // With a shared address any second entry is ignored. With a single entry and separate
        // addresses, the write address stays as it was.
        if (mSameAddress)
            mDataWriteAddress = first;
        else if (addresses.size() > 1)
            mDataWriteAddress = addresses.at(1);
        break;
    default:
        break;
    }
}

int SwitchItem::checkMacro(QString &macroName)
{
    // The macro name is always handed back. The result is 1 when no macro is used, -1 without a
    // context, and otherwise the context's state for both macro names.
    macroName = mMacroName;
    if (!mUseMacro)
        return 1;
    const ConversionContext *context = ConversionContext::current();
    return context ? context->macroState({mMacroName, mMacroName2}) : -1;
}

QVector<AddressEntry> SwitchItem::addressList()
{
    // The base call fills mAddressList with the common entries first. Each entry holds a pointer
    // to a member of this switch, so edits made through it change the switch itself.
    QVisableItem::addressList();
    auto label = [](const char *chinese, const char *english) { return gEnglishUi ? tr(english) : tr(chinese); };
    switch (mSwitchKind) {
    case BitSwitch:
        mAddressList.append({&mBitAddress, label("开关--位地址", "button--bit-addr"), 0});
        break;
    case WordSwitch:
        mAddressList.append({&mWordAddress, label("开关--字地址", "button--word-addr"), 1});
        break;
    case MultiStateSwitch:
        // Setting the monitor mode to 0 means no monitor entry is added below for a multi-state
        // switch, and the item keeps that mode.
        mMonitor.monitorMode = 0;
        mAddressList.append(
            {&mDataMonitorAddress, label("多态开关--数据监视地址", "MS_SWITCH--Data monitor addr"), 0});
        if (mSameAddress)
            mDataWriteAddress = mDataMonitorAddress;
        mAddressList.append({&mDataWriteAddress, label("多态开关--数据写入地址", "MS_SWITCH--Data write addr"), 1});
        break;
    default:
        break;
    }
    // Mode 2, or mode 1 on an address flagged as a word, lists the monitor address as a word
    // entry. Mode 1 on a bit address lists it as a bit entry; other modes add nothing.
    const bool wordMonitor =
        mMonitor.monitorMode == 2 || (mMonitor.monitorMode == 1 && mMonitor.monitorAddress.mIsWord != 0);
    if (wordMonitor)
        mAddressList.append(
            {&mMonitor.monitorAddress, label("开关--字监视地址", "button--Word monitoring address"), 1});
    else if (mMonitor.monitorMode == 1)
        mAddressList.append({&mMonitor.monitorAddress, label("开关--位监视地址", "button--Address of a monitor"), 0});
    return mAddressList;
}

LanguageTexts SwitchItem::textTable()
{
    const ConversionContext *context = ConversionContext::current();
    // Without a project there are no language slots. The state texts are grown to that many
    // languages before the table is filled from them.
    const int languages = context && context->mProjectProperties ? context->mProjectProperties->languageSlots() : 0;
    growStateTexts(mStateTexts.size(), languages);
    fillLanguageTexts(languages, gEnglishUi ? tr("State:") : tr("状态:"));
    return mLanguageTexts;
}
