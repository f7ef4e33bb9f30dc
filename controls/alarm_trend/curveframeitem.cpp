/*
 * Base for the chart controls that draw channel curves in a frame. loadData reads the base item,
 * then readSettings, then readChannelsAndScale. Subclasses use the protected write and read pairs
 * to produce and consume the same field order.
 */
#include "curveframeitem.h"

#include "project/streamio.h"

// The trigger and delete addresses share one default and the read address takes the other.
CurveFrameItem::CurveFrameItem(QGraphicsItem *parent)
    : QVisableItem(parent)
    , mTriggerAddress(defaultTrendAddress(true))
    , mReadAddress(defaultTrendAddress(false))
    , mDeleteAddress(defaultTrendAddress(true))
{
}

void CurveFrameItem::loadData(QDataStream *stream)
{
    QVisableItem::loadData(stream);
    // A failed base read leaves the stream unusable, so no field of this class is read.
    if (stream->status() != QDataStream::Ok)
        return;
    readSettings(*stream);
    readChannelsAndScale(*stream);
}

void CurveFrameItem::writeSettings(QDataStream &out) const
{
    // The order must stay identical to readSettings, since the stream carries no field names.
    out << mFlag1 << mChannelCount << mDataType << mTriggerAddress << mReadAddress << mDeleteAddress << mValue1
        << mValue3 << mFlag2 << mFlag3 << mColor1 << mColor2 << mColor3;
}

void CurveFrameItem::readSettings(QDataStream &in)
{
    in >> mFlag1 >> mChannelCount >> mDataType >> mTriggerAddress >> mReadAddress >> mDeleteAddress >> mValue1
        >> mValue3 >> mFlag2 >> mFlag3 >> StreamIO::color(mColor1) >> StreamIO::color(mColor2)
        >> StreamIO::color(mColor3);
}

void CurveFrameItem::writeChannelsAndScale(QDataStream &out) const
{
    writeChannels(out, mChannels, mChannelCount);
    mScale.write(out, TrendScaleAttr::ShortForm);
}

void CurveFrameItem::readChannelsAndScale(QDataStream &in)
{
    readChannels(in, mChannels, mChannelCount);
    // The scale is read only when the channel list was read cleanly.
    if (in.status() == QDataStream::Ok)
        mScale.read(in, TrendScaleAttr::ShortForm);
}
