#include "qtrendattr.h"

#include "project/conversioncontext.h"
#include "project/dataversion.h"
#include "project/streamio.h"

QTrendAttr::QTrendAttr(QGraphicsItem *parent)
    : QVisableItem(parent)
    , mTriggerAddress(defaultTrendAddress(true))
    , mReadAddress(defaultTrendAddress(false))
    , mDeleteAddress(defaultTrendAddress(true))
{
}

int QTrendAttr::kindId()
{
    return 113;
}

void QTrendAttr::saveData(QDataStream *stream)
{
    QVisableItem::saveData(stream);
    QDataStream &out = *stream;
    const bool target = DataVersion::current() > 113;
    out << mFlag1;
    if (target && mChannelCount > MaxTargetChannels) {
        mChannelCount = MaxTargetChannels;
        reportMessage(tr("Lumetra 曲线：通道总数最多支持2条，删除多余条数，只保留前2条"), MessageWarning);
    }
    out << mChannelCount << mDataType << mTriggerAddress << mReadAddress << mDeleteAddress << mValue1 << mValue3
        << mFlag2 << mFlag3 << mColor1 << mColor2 << mColor3;
    if (target) {
        mValue4 = 0;
        mValue2 = 1;
        out << mValue4 << mValue2;
        if (mChannels.size() > MaxTargetChannels)
            mChannels.resize(MaxTargetChannels);
    }
    writeChannels(out, mChannels, mChannelCount);
    mScale.write(out, TrendScaleAttr::ShortForm);
}

void QTrendAttr::loadData(QDataStream *stream)
{
    QVisableItem::loadData(stream);
    if (stream->status() != QDataStream::Ok)
        return;
    QDataStream &in = *stream;
    in >> mFlag1 >> mChannelCount >> mDataType >> mTriggerAddress >> mReadAddress >> mDeleteAddress >> mValue1
        >> mValue3 >> mFlag2 >> mFlag3 >> StreamIO::color(mColor1) >> StreamIO::color(mColor2)
        >> StreamIO::color(mColor3);
    readChannels(in, mChannels, mChannelCount);
    if (in.status() == QDataStream::Ok)
        mScale.read(in, TrendScaleAttr::ShortForm);
}

void QTrendAttr::selectState(int, int)
{
}

QString QTrendAttr::displayName()
{
    return gEnglishUi ? tr("Trend chart") : tr("趋势图");
}

void QTrendAttr::dataGroupHook()
{
}

QVector<AddressEntry> QTrendAttr::addressList()
{
    QVisableItem::addressList();
    mAddressList.append({&mTriggerAddress, gEnglishUi ? tr("trigger addr") : tr("触发地址"), 0});
    mAddressList.append({&mReadAddress, gEnglishUi ? tr("Read addr") : tr("读取地址"), 1});
    mAddressList.append({&mDeleteAddress, gEnglishUi ? tr("Delete addr") : tr("清除地址"), 0});
    return mAddressList;
}
