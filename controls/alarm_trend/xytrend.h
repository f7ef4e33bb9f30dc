#ifndef XYTREND_H
#define XYTREND_H

#include "controls/alarm_trend/curveframeitem.h"

// The X-Y curve (kind 40): a frame in which the panel plots pairs of values
// read from the PLC. The target has none: a conversion reads it in full and
// removes it.
class XYtrend : public CurveFrameItem
{
    Q_DECLARE_TR_FUNCTIONS(XYtrend)
public:
    static constexpr int RecordLength = 496;

    explicit XYtrend(QGraphicsItem *parent = nullptr);

    int kindId() override;
    void compile(int a, int b, int c) override;
    void saveData(QDataStream *stream) override;
    // Shows the pen lines ("PenLine" and a number) in every state but 0.
    void selectState(int state, int language) override;
    QString displayName() override;
    QVector<AddressEntry> addressList() override;

};

#endif // XYTREND_H
