#ifndef QHISTRENDATTR_H
#define QHISTRENDATTR_H

#include "controls/alarm_trend/trendrecords.h"
#include "items/qvisableitem.h"

#include <QVector>

class QSimpleTextItem;

// The historical trend chart (kind 47): logged values as named curves
// against a time axis. The target has none: a conversion reads it in full
// and removes it. It has no download record.
class QHistrendAttr : public QVisableItem
{
    Q_DECLARE_TR_FUNCTIONS(QHistrendAttr)
public:
    explicit QHistrendAttr(QGraphicsItem *parent = nullptr);

    int kindId() override;
    void compile(int a, int b, int c) override;
    void saveData(QDataStream *stream) override;
    void loadData(QDataStream *stream) override;
    // Shows the pen lines ("PenLine" and a number) and the horizontal scale
    // texts ("HTxt" and a number) in every state but 0.
    void selectState(int state, int language) override;
    QString displayName() override;
    QVector<AddressEntry> addressList() override;

    // Sizes, places and names scale text number: "HTxt" below the point
    // (x, y) on the horizontal axis, "VTxt" left of it on the vertical one.
    static QSimpleTextItem *placeScaleText(QSimpleTextItem *item, int number, double x, double y,
                                           const QString &text, int pixelSize, const QColor &color, bool vertical);
    // The label at index of a scale from a to b in divisions steps, on axis
    // 3 only: kind 0 a time of day (a 0: hours and minutes, a 1: with
    // seconds), kind 1 a value with decimals.
    static QString scaleLabelText(double a, double b, int divisions, int decimals, int kind, int index, int axis);

    QColor mColor1 = QColor(240, 240, 240);
    QColor mColor2 = QColor(192, 192, 192);
    QString mText = QStringLiteral("");
    qint32 mValue1 = 1;
    qint32 mChannelCount = 1;
    QVector<HistoryTrendChannel> mChannels;
    TrendScaleAttr mScale;
};

#endif // QHISTRENDATTR_H
