#ifndef CURVEFRAMEITEM_H
#define CURVEFRAMEITEM_H

#include "controls/alarm_trend/trendrecords.h"
#include "items/qvisableitem.h"

#include <QColor>
#include <QVector>

// What the trend chart and the X-Y curve share: a frame in which the panel
// draws the curves of its channels, with its settings, its three addresses
// and its axes, stored in one record layout.
class CurveFrameItem : public QVisableItem
{
public:
    explicit CurveFrameItem(QGraphicsItem *parent = nullptr);

    // The settings, the channels and the short form of the scale.
    void loadData(QDataStream *stream) override;

    bool mFlag1 = false;
    qint32 mChannelCount = 1;
    qint32 mDataType = 0;
    AddressRecord mTriggerAddress;
    AddressRecord mReadAddress;
    AddressRecord mDeleteAddress;
    qint32 mValue1 = 0;
    qint32 mValue3 = 60;
    bool mFlag2 = true;
    bool mFlag3 = true;
    QColor mColor1 = QColor(240, 240, 240);
    QColor mColor2 = QColor(192, 192, 192);
    QColor mColor3 = QColor(255, 255, 0);
    QVector<TrendChannel> mChannels;
    TrendScaleAttr mScale;

protected:
    // The record's fields before the channels, and from the channels on.
    void writeSettings(QDataStream &out) const;
    void readSettings(QDataStream &in);
    void writeChannelsAndScale(QDataStream &out) const;
    void readChannelsAndScale(QDataStream &in);
};

#endif // CURVEFRAMEITEM_H
