/*
 * Holds, streams and compiles the data group control. saveData and loadData move the settings,
 * then as many channels as mChannelCount, then the scale in its address-carrying form, in one
 * mirrored order; loadData stops early once the stream fails. compile sizes the sample and y-scale
 * addresses from the data type and compiles the addresses. It then writes a record of RecordLength
 * bytes at fixed offsets and appends it.
 */
#include "qtrenddatagroupattr.h"

#include "controls/alarm_trend/curvecontrols.h"
#include "items/controlrecord.h"
#include "project/conversioncontext.h"
#include "project/panelencoding.h"
#include "project/streamio.h"

QTrendDataGroupAttr::QTrendDataGroupAttr(QGraphicsItem *parent)
    : QVisableItem(parent)
    , mTriggerAddress(defaultTrendAddress(true))
    , mReadAddress(defaultTrendAddress(false))
    , mSampleAddress(defaultTrendAddress(false))
{
}

int QTrendDataGroupAttr::kindId()
{
    return 14;
}

void QTrendDataGroupAttr::saveData(QDataStream *stream)
{
    QVisableItem::saveData(stream);
    QDataStream &out = *stream;
    out << mFlag1 << mValue1 << mChannelCount << mDataType << mTriggerAddress << mReadAddress << mSampleAddress
        << mValue3 << mFlag2 << mFlag3 << mColor1 << mColor2 << mColor3;
    // mChannelCount, streamed just above, decides how many channels follow, so writer and reader
    // agree even when mChannels holds fewer or more.
    writeChannels(out, mChannels, mChannelCount);
    mScale.write(out, TrendScaleAttr::FormWithAddress);
}

void QTrendDataGroupAttr::loadData(QDataStream *stream)
{
    QVisableItem::loadData(stream);
    if (stream->status() != QDataStream::Ok)
        return;
    QDataStream &in = *stream;
    in >> mFlag1 >> mValue1 >> mChannelCount >> mDataType >> mTriggerAddress >> mReadAddress >> mSampleAddress
        >> mValue3 >> mFlag2 >> mFlag3 >> StreamIO::color(mColor1) >> StreamIO::color(mColor2)
        >> StreamIO::color(mColor3);
    readChannels(in, mChannels, mChannelCount);
    // The scale is read only if the channels arrived whole. A count too large for the stream marks
    // it corrupt, and the scale then keeps its previous values.
    if (in.status() == QDataStream::Ok)
        mScale.read(in, TrendScaleAttr::FormWithAddress);
}

void QTrendDataGroupAttr::compile(int, int, int)
{
    const QRectF sceneRect = sceneBoundingRect();
    const qint32 words = dataTypeWordCount(mDataType);
    // Both lengths follow the data type's word count and are set before compileControlAddress is
    // given these addresses, so the compiled addresses carry them.
    mSampleAddress.mLength = words;
    mScale.yAddress.mLength = words;
    const CompiledAddress read = compileControlAddress(mReadAddress);
    const CompiledAddress sample = compileControlAddress(mSampleAddress);
    const CompiledAddress scale = compileControlAddress(mScale.yAddress);
    ControlRecord record(RecordLength, compileHeader(kindId(), sceneRect, mPermissions));
    const CompiledAddress trigger = compileControlAddress(mTriggerAddress);
    RecordWriter &writer = record.writer();
    CurveControls::writePlotArea(writer, 160, sceneRect);
    writer.u8(176, quint8(mDataType & 0xff));
    writer.i32(184, mValue3);
    writer.i32(188, CurveControls::recordedChannelCount(mChannelCount));
    writer.i32(192, mFlag1 ? 1 : 0);
    writer.i32(196, mValue1);
    writer.i16(200, mScale.xDecimals);
    writer.f64(204, mScale.yMin);
    writer.f64(212, mScale.yMax);
    writer.i16(230, mScale.yLabelFontSize);
    writer.i16(232, mScale.yShowScale ? 1 : 0);
    writer.i16(234, mScale.yMainDivisions);
    // The panel reads the division count here through a colour conversion:
    // the count sign-extended, taken as an RGB value, in the panel's order.
    const QColor divisionsAsColor(QRgb(qint32(mScale.yMainDivisions)));
    // For example, a count of 4 becomes the colour with red 0, green 0 and blue 4, and a count of
    // -1 sign-extends to 0xFFFFFFFF and becomes white. Only the low 16 bits of the panel value are
    // stored.
    writer.u16(236, quint16(PanelEncoding::toPanelColor(divisionsAsColor) & 0xffff));
    read.write(writer, 264);
    trigger.write(writer, 300);
    sample.write(writer, 336);
    scale.write(writer, 372);
    writer.i16(408, mScale.yExtraValue);
    // The entries start at offset 412, after the fixed fields. writeChannelEntries is given both
    // the list and mChannelCount.
    CurveControls::writeChannelEntries(writer, 412, mChannels, mChannelCount);
    record.append();
}

void QTrendDataGroupAttr::selectState(int, int)
{
}

QString QTrendDataGroupAttr::displayName()
{
    return gEnglishUi ? tr("Data Group") : tr("数据群组");
}

void QTrendDataGroupAttr::dataGroupHook()
{
}

QVector<AddressEntry> QTrendDataGroupAttr::addressList()
{
    QVisableItem::addressList();
    mAddressList.append({&mTriggerAddress, gEnglishUi ? tr("trigger addr") : tr("触发地址"), 0});
    mAddressList.append({&mReadAddress, gEnglishUi ? tr("Read addr") : tr("读取地址"), 1});
    mAddressList.append({&mSampleAddress, gEnglishUi ? tr("Sample addr") : tr("采样地址"), 1});
    return mAddressList;
}
