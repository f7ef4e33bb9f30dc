#ifndef XYTREND_H
#define XYTREND_H

#include "controls/alarm_trend/trendrecords.h"
#include "items/qvisableitem.h"

#include <QVector>

// The X-Y curve (kind 40): a frame in which the panel plots pairs of values
// read from the PLC. The target has none: a conversion reads it in full and
// removes it.
class XYtrend : public QVisableItem
{
    Q_DECLARE_TR_FUNCTIONS(XYtrend)
public:
    static constexpr int RecordLength = 496;

    explicit XYtrend(QGraphicsItem *parent = nullptr);

    int kindId() override;
    void compile(int a, int b, int c) override;
    void saveData(QDataStream *stream) override;
    void loadData(QDataStream *stream) override;
    // Shows the pen lines ("PenLine" and a number) in every state but 0.
    void selectState(int state, int language) override;
    QString displayName() override;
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
    QVector<TrendChannel> mChannels;
    TrendScaleAttr mScale;
};

#endif // XYTREND_H
