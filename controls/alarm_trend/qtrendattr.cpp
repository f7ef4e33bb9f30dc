/*
 * Gives the trend chart its kind, its name and three listed addresses, and saves it through the
 * curve frame's writers. When the current data version is above 113, the save also cuts the chart
 * to MaxTargetChannels and adds two fixed values.
 */
#include "qtrendattr.h"

#include "project/conversioncontext.h"
#include "project/dataversion.h"

QTrendAttr::QTrendAttr(QGraphicsItem *parent)
    : CurveFrameItem(parent)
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
    // The clamp changes the item itself, so the count stays at 2 after the save. For example, 5
    // channels become 2 and a warning is reported.
    if (target && mChannelCount > MaxTargetChannels) {
        mChannelCount = MaxTargetChannels;
        reportMessage(tr("Lumetra 曲线：通道总数最多支持2条，删除多余条数，只保留前2条"), MessageWarning);
    }
    writeSettings(out);
    // For the target, two fixed values go between the settings and the channels. The channel list
    // is cut to match the clamped count, so the list and the count written agree.
    if (target) {
        mValue4 = 0;
        mValue2 = 1;
        out << mValue4 << mValue2;
        if (mChannels.size() > MaxTargetChannels)
            mChannels.resize(MaxTargetChannels);
    }
    writeChannelsAndScale(out);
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
