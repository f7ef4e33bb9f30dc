#ifndef TRENDRECORDS_H
#define TRENDRECORDS_H

#include "project/addressrecord.h"

#include <QColor>
#include <QDataStream>
#include <QString>
#include <QVector>

class QWidget;

// The value records the curve controls share.

// One curve. Stream form: colour, line width, maximum, minimum.
struct TrendChannel {
    static constexpr qint64 MinStreamBytes = 11 + 4 + 8 + 8;

    QColor color = QColor(255, 0, 0);
    qint32 lineWidth = 1;
    double maxValue = 1000.0;
    double minValue = 0.0;
};

// One named curve. Stream form: colour, line width, maximum, minimum, name
// (the name last although it is held third).
struct HistoryTrendChannel {
    static constexpr qint64 MinStreamBytes = TrendChannel::MinStreamBytes + 4;

    QColor color = QColor(255, 0, 0);
    qint32 lineWidth = 1;
    QString name = QStringLiteral("");
    double maxValue = 1000.0;
    double minValue = 0.0;
};

bool operator==(const TrendChannel &a, const TrendChannel &b);
bool operator==(const HistoryTrendChannel &a, const HistoryTrendChannel &b);
QDataStream &operator<<(QDataStream &stream, const TrendChannel &channel);
QDataStream &operator>>(QDataStream &stream, TrendChannel &channel);
QDataStream &operator<<(QDataStream &stream, const HistoryTrendChannel &channel);
QDataStream &operator>>(QDataStream &stream, HistoryTrendChannel &channel);

// The channels of a curve control's record: as many as its stored count.
// Channels the list lacks are written with the defaults, so the record holds
// the count it states; a count below 1 writes none.
void writeChannels(QDataStream &stream, const QVector<TrendChannel> &channels, qint32 count);
void writeChannels(QDataStream &stream, const QVector<HistoryTrendChannel> &channels, qint32 count);
// Replaces channels by the count read from the stream; a count below 1 reads
// none. A count the remaining bytes cannot hold marks the stream corrupt and
// reads nothing.
void readChannels(QDataStream &stream, QVector<TrendChannel> &channels, qint32 count);
void readChannels(QDataStream &stream, QVector<HistoryTrendChannel> &channels, qint32 count);

// The axes and scales of a curve control: the x axis, five further values,
// the y axis.
struct TrendScaleAttr {
    // Which fields a control streams: the short form; with the y extra value
    // and address after the y label size; or full, with the five further
    // values after the x decimals.
    enum Form { ShortForm, FormWithAddress, FullForm };

    bool xShowScale = true;
    bool xShowGrid = true;
    QColor xScaleColor = QColor(0, 0, 0);
    QColor xGridColor = QColor(0, 128, 0);
    qint16 xMainDivisions = 4;
    qint16 xSubDivisions = 2;
    bool xShowLabels = true;
    qint16 xLabelFontSize = 16;
    double xMin = 0.0;
    double xMax = 1000.0;
    qint16 xIntegerDigits = 4;
    qint16 xDecimals = 0;
    bool extraFlag = true;
    qint16 extraValue1 = 0;
    qint16 extraValue2 = 1;
    qint16 extraValue3 = 0;
    qint16 extraValue4 = 0;
    bool yShowScale = true;
    bool yShowGrid = true;
    QColor yScaleColor = QColor(0, 0, 0);
    QColor yGridColor = QColor(0, 128, 0);
    qint16 yMainDivisions = 4;
    qint16 ySubDivisions = 2;
    bool yShowLabels = true;
    qint16 yLabelFontSize = 16;
    qint16 yExtraValue = 0;
    AddressRecord yAddress;
    double yMin = 0.0;
    double yMax = 1000.0;
    qint16 yIntegerDigits = 4;
    qint16 yDecimals = 0;

    // The fields the form carries; the others keep their values.
    void write(QDataStream &stream, Form form) const;
    void read(QDataStream &stream, Form form);
};

// A modal warning box titled "MorvaneStudio" with the text and one button
// "确定"; returns when it is closed.
void showWarningBox(const QString &text, QWidget *parent);

#endif // TRENDRECORDS_H
