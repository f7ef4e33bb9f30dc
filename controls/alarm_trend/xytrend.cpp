/*
 * Gives the X-Y curve its kind, its name, pen-line visibility and three listed addresses, and
 * saves it through the curve frame's writers. compile turns it into a record of RecordLength
 * bytes, with fixed offsets for the plot area, the counts, the decimals, the x and y ranges, the
 * trigger and delete addresses and the channel entries.
 */
#include "xytrend.h"

#include "controls/alarm_trend/curvecontrols.h"
#include "items/controlrecord.h"
#include "project/conversioncontext.h"

XYtrend::XYtrend(QGraphicsItem *parent)
    : CurveFrameItem(parent)
{
}

int XYtrend::kindId()
{
    return 40;
}

void XYtrend::saveData(QDataStream *stream)
{
    // Calls QVisableItem's saveData, then writes the frame settings and then the channels with the
    // scale. This is the trend chart's sequence without its target values.
    QVisableItem::saveData(stream);
    writeSettings(*stream);
    writeChannelsAndScale(*stream);
}

// The read address goes into no field: compiling it records it, with its
// length, among the addresses the project uses.
void XYtrend::compile(int, int, int)
{
    const QRectF sceneRect = sceneBoundingRect();
    // Set before compiling, so the address recorded as used carries the word count of the data
    // type.
    mReadAddress.mLength = dataTypeWordCount(mDataType);
    compileControlAddress(mReadAddress);
    ControlRecord record(RecordLength, compileHeader(kindId(), sceneRect, mPermissions));
    const CompiledAddress trigger = compileControlAddress(mTriggerAddress);
    const CompiledAddress erase = compileControlAddress(mDeleteAddress);
    RecordWriter &writer = record.writer();
    CurveControls::writePlotArea(writer, 160, sceneRect);
    writer.i32(176, mValue1);
    writer.i32(180, mValue3);
    writer.i32(184, CurveControls::recordedChannelCount(mChannelCount));
    writer.i16(188, mScale.xDecimals);
    writer.i16(190, mScale.yDecimals);
    writer.f64(192, mScale.xMin);
    writer.f64(200, mScale.xMax);
    writer.f64(208, mScale.yMin);
    writer.f64(216, mScale.yMax);
    trigger.write(writer, 232);
    erase.write(writer, 268);
    // The entries start at 304, after the delete address written at 268, and their number follows
    // mChannelCount.
    CurveControls::writeChannelEntries(writer, 304, mChannels, mChannelCount);
    record.append();
}

void XYtrend::selectState(int state, int)
{
    CurveControls::showNumberedChildren(this, {QStringLiteral("PenLine")}, state);
}

QString XYtrend::displayName()
{
    return gEnglishUi ? tr("X-Y Curve") : tr("X-Y曲线");
}

QVector<AddressEntry> XYtrend::addressList()
{
    QVisableItem::addressList();
    mAddressList.append({&mTriggerAddress, gEnglishUi ? tr("Trigger addr") : tr("触发地址"), 0});
    mAddressList.append({&mReadAddress, gEnglishUi ? tr("Read addr") : tr("读取地址"), 1});
    mAddressList.append({&mDeleteAddress, gEnglishUi ? tr("Delete addr") : tr("清除地址"), 0});
    return mAddressList;
}
