#ifndef CHARTITEM_H
#define CHARTITEM_H

#include "controls/alarm_trend/chartblocks.h"
#include "items/qvisableitem.h"

#include <QVector>

class RecordWriter;

// The chart (kind 11): a bar chart, a meter or a donut chart showing the
// value of one monitored address. The target draws only thin line pointers,
// has no address mode for the bar's source range and only transparent and
// solid bars when they run left or right; the chart is adapted on reading
// and on writing.
class ChartItem : public QVisableItem
{
    Q_DECLARE_TR_FUNCTIONS(ChartItem)
public:
    static constexpr int RecordLength = 304;

    enum ChartType { BarChart = 0, Meter = 2, DonutChart = 3 };

    ChartItem();

    int kindId() override;
    QGraphicsItem *clone() override;
    void compile(int a, int b, int c) override;
    void saveData(QDataStream *stream) override;
    void loadData(QDataStream *stream) override;
    QList<AddressRecord> dataAddresses() override;
    void setDataAddresses(const QList<AddressRecord> &addresses) override;
    // A bar chart rebuilds its preview; a meter shows its pointers in
    // state 1 and hides them in state 0.
    void refreshView(int state, int language) override;
    void selectState(int state, int language) override;
    QString displayName() override;
    QVector<AddressEntry> addressList() override;

    // Adds the donut's ring, rect grown by inset on every side.
    void addDonutRing(const QRectF &rect, int inset);
    void setBarBlock(const ChartBarBlock &block) { mBar = block; }
    void setMeterBlock(const ChartMeterBlock &block) { mMeter = block; }
    void setDonutBlock(const ChartDonutBlock &block) { mDonut = block; }

    qint32 mChartType = BarChart;
    ChartBarBlock mBar;
    ChartMeterBlock mMeter;
    ChartDonutBlock mDonut;

protected:
    // The bar block as read: the fields before the two source range
    // addresses, the addresses, the fields after them.
    void readBar(QDataStream &in);
    void readBarHead(QDataStream &in);
    void readBarTail(QDataStream &in);
    void readMeter(QDataStream &in);
    void readDonut(QDataStream &in);

private:
    void writeBar(QDataStream &out);
    void writeMeter(QDataStream &out);
    void writeDonut(QDataStream &out);
    void convertPointerStyle();

    void rebuildBarPreview();
    void addBarPreview(const QRectF &rect);
    void removeBarPreview();
    void showPointers(int state);

    void measure();
    void measureMeter();
    void measureBar();
    void writeBarBody(RecordWriter &writer);
    void writeMeterBody(RecordWriter &writer);
    void writeDonutBody(RecordWriter &writer);
    QRectF circleOf(const QString &nameFragment) const;
};

#endif // CHARTITEM_H
