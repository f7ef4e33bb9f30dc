#ifndef CHARTBLOCKS_H
#define CHARTBLOCKS_H

#include "project/addressrecord.h"

#include <QColor>
#include <QPoint>
#include <QString>

#include <array>

// The settings of the chart's three types. Every chart holds all three; its
// record carries the block of its current type. Fields whose role the panel
// alone knows are named after their type and place.

// x, y, width and height as the download record holds them.
using ChartRect = std::array<qint16, 4>;

enum ChartRangeMode { ConstantRange = 0, AddressRange = 1 };

struct ChartBarBlock {
    qint32 barInt1 = 0;
    qint32 barInt2 = 0;
    QString barMonitorText = QStringLiteral("");
    AddressRecord barMonitorAddress;
    AddressRecord barSourceMaxAddress; // read, never written
    AddressRecord barSourceMinAddress; // read, never written
    qint16 barDataType = 0; // dataTypeWordCount gives its words
    qint16 barRangeMode = ConstantRange;
    qint32 barDirection = 0; // 3 left, 4 right, 6 down, any other up
    QString barColorText = QStringLiteral("");
    QString barText1 = QStringLiteral("");
    qint16 barShort1 = 0;
    bool barFlag1 = false;
    bool barFlag2 = false;
    qint32 barInt3 = 0;
    qint16 barShort2 = 0;
    QString barText2 = QStringLiteral("");
    qint32 barInt4 = 0;
    double barScaleLength = 0;
    qint16 barShort3 = 0;
    QString barSourceMinText = QStringLiteral("");
    QString barSourceMaxText = QStringLiteral("");
    bool barFlag3 = false;
    double barReal1 = 0;
    double barReal2 = 0;
    qint32 barStyle = 0; // 0 frame and scale, 3 histogram and scale, 1 and 2 a first circle
    bool barFlag4 = false;
    bool barFlag5 = false;
    qint16 barShort4 = 0;
    bool barFlag6 = false;
    qint16 barPattern = 0;
    QString barFrontColorText = QStringLiteral("");
    QString barText3 = QStringLiteral("");
    bool barFlag7 = false;
    qint16 barShort5 = 0;
    qint16 barShort6 = 0;
    QPoint barPoint1;
    QPoint barPoint2;
    qint32 barInt5 = 0;
    QString barText4 = QStringLiteral("");
    QString barText5 = QStringLiteral("");
    QString barText6 = QStringLiteral("");
    qint32 barInt6 = 0;
    qint32 barInt7 = 0;
    qint32 barInt8 = 0;
    qint32 barInt9 = 0;
    qint32 barInt10 = 0;
    qint32 barInt11 = 0;
    bool barFlag8 = false;
    qint32 barInt12 = 0;
    bool barFlag9 = false;
    qint16 barAlarmMode = 0; // 1: the limits come from the two alarm addresses
    QString barText7 = QStringLiteral("");
    QString barText8 = QStringLiteral("");
    QString barText9 = QStringLiteral("");
    QString barText10 = QStringLiteral("");
    AddressRecord barAlarmMinAddress;
    AddressRecord barAlarmMaxAddress;
    qint16 barShort7 = 0;
    qint16 barShort8 = 360;
    qint16 barShort9 = 255;
    bool barFlag10 = true;
    bool barFlag11 = false;
    QString barText11 = QStringLiteral("");
    double barReal3 = 0;

    // Measured when the chart compiles.
    ChartRect barChartRect{};
    ChartRect barFrameRect{};
    ChartRect barScaleRect{};
};

enum ChartPointerStyle { ThinLinePointer = 0, DiamondPointer = 2, TrianglePointer = 3 };

struct ChartMeterBlock {
    qint32 meterInt1 = 0;
    qint32 meterInt2 = 0;
    QString meterMonitorText = QStringLiteral("");
    qint16 meterDataType = 0;
    qint16 meterShort1 = 0;
    qint16 meterRangeMode = ConstantRange;
    QString meterText1 = QStringLiteral("");
    QString meterText2 = QStringLiteral("");
    bool meterFlag1 = false;
    double meterReal1 = 0;
    double meterReal2 = 0;
    bool meterFlag2 = false;
    QString meterColorText1 = QStringLiteral("");
    QString meterColorText2 = QStringLiteral("");
    QString meterColorText3 = QStringLiteral("");
    qint16 meterShort2 = 0;
    qint16 meterShort3 = 0;
    double meterScaleLength = 0;
    bool meterFlag3 = false;
    bool meterFlag4 = false;
    qint32 meterPointerStyle = ThinLinePointer;
    qint16 meterShort4 = 0;
    qint16 meterShort5 = 0;
    qint16 meterShort6 = 0;
    qint16 meterShort7 = 0;
    qint16 meterShort8 = 0;
    bool meterFlag5 = false;
    qint16 meterAlarmMode = 0; // 1: the limits come from the two alarm addresses
    QString meterText3 = QStringLiteral("");
    QString meterText4 = QStringLiteral("");
    QString meterText5 = QStringLiteral("");
    QString meterText6 = QStringLiteral("");
    AddressRecord meterAlarmMinAddress;
    AddressRecord meterAlarmMaxAddress;
    AddressRecord meterMonitorAddress;
    AddressRecord meterSourceMaxAddress;
    AddressRecord meterSourceMinAddress;
    bool meterFlag6 = false;
    qint32 meterInt3 = 0;

    // Measured when the chart compiles.
    ChartRect meterChartRect{};
    ChartRect meterCircleRect{};
};

struct ChartDonutBlock {
    qint32 donutInt1 = 0;
    QString donutMonitorText = QStringLiteral("");
    qint16 donutDataType = 0;
    qint32 donutAlpha = 0;
    qint32 donutLineType = 0;
    qint32 donutLineWidth = 0;
    qint32 donutInt2 = 0;
    qint32 donutSpanAngle = 0; // degrees
    qint32 donutStartAngle = 0; // degrees
    QColor donutLineColor;
    AddressRecord donutMonitorAddress;
    bool donutFullRing = false; // false: the ring from the start angle over the span
    double donutReal1 = 0;
    double donutReal2 = 0;
    qint32 donutInt3 = 0;

    // The ring's pattern colours; not stored.
    QColor donutFrontColor;
    QColor donutBackColor;
};

#endif // CHARTBLOCKS_H
