#ifndef QTRENDATTR_H
#define QTRENDATTR_H

#include "controls/alarm_trend/trendrecords.h"
#include "items/qvisableitem.h"

#include <QVector>

// The trend chart (kind 113): a frame in which the panel draws the curves of
// its channels. The target keeps at most two channels.
class QTrendAttr : public QVisableItem
{
    Q_DECLARE_TR_FUNCTIONS(QTrendAttr)
public:
    static constexpr int MaxTargetChannels = 2;

    explicit QTrendAttr(QGraphicsItem *parent = nullptr);

    int kindId() override;
    void saveData(QDataStream *stream) override;
    void loadData(QDataStream *stream) override;
    void selectState(int state, int language) override;
    QString displayName() override;
    void dataGroupHook() override;
    QVector<AddressEntry> addressList() override;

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
    qint32 mValue4 = 0; // written for the target only
    qint32 mValue2 = 0; // written for the target only
    QVector<TrendChannel> mChannels;
    TrendScaleAttr mScale;
};

#endif // QTRENDATTR_H
