#ifndef QTRENDDATAGROUPATTR_H
#define QTRENDDATAGROUPATTR_H

#include "controls/alarm_trend/trendrecords.h"
#include "items/qvisableitem.h"

#include <QVector>

// The data group (kind 14): a curve frame fed by sampled data. The target
// has none: a conversion reads it in full and removes it.
class QTrendDataGroupAttr : public QVisableItem
{
    Q_DECLARE_TR_FUNCTIONS(QTrendDataGroupAttr)
public:
    static constexpr int RecordLength = 604;

    explicit QTrendDataGroupAttr(QGraphicsItem *parent = nullptr);

    int kindId() override;
    void compile(int a, int b, int c) override;
    void saveData(QDataStream *stream) override;
    void loadData(QDataStream *stream) override;
    void selectState(int state, int language) override;
    QString displayName() override;
    void dataGroupHook() override;
    QVector<AddressEntry> addressList() override;

    bool mFlag1 = false;
    qint32 mValue1 = 0;
    qint32 mChannelCount = 1;
    qint32 mDataType = 2;
    AddressRecord mTriggerAddress;
    AddressRecord mReadAddress;
    AddressRecord mSampleAddress;
    qint32 mValue3 = 60;
    bool mFlag2 = true;
    bool mFlag3 = true;
    QColor mColor1 = QColor(240, 240, 240);
    QColor mColor2 = QColor(0, 0, 255);
    QColor mColor3 = QColor(0, 0, 255);
    QVector<TrendChannel> mChannels;
    TrendScaleAttr mScale;
};

#endif // QTRENDDATAGROUPATTR_H
