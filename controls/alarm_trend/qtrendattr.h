#ifndef QTRENDATTR_H
#define QTRENDATTR_H

#include "controls/alarm_trend/curveframeitem.h"

// The trend chart (kind 113): a frame in which the panel draws the curves of
// its channels. The target keeps at most two channels.
class QTrendAttr : public CurveFrameItem
{
    Q_DECLARE_TR_FUNCTIONS(QTrendAttr)
public:
    static constexpr int MaxTargetChannels = 2;

    explicit QTrendAttr(QGraphicsItem *parent = nullptr);

    int kindId() override;
    void saveData(QDataStream *stream) override;
    void selectState(int state, int language) override;
    QString displayName() override;
    void dataGroupHook() override;
    QVector<AddressEntry> addressList() override;

    qint32 mValue4 = 0; // written for the target only
    qint32 mValue2 = 0; // written for the target only
};

#endif // QTRENDATTR_H
