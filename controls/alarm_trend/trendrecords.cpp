#include "trendrecords.h"

#include "project/streamio.h"

bool operator==(const TrendChannel &a, const TrendChannel &b)
{
    return a.color == b.color && a.lineWidth == b.lineWidth && a.maxValue == b.maxValue && a.minValue == b.minValue;
}

bool operator==(const HistoryTrendChannel &a, const HistoryTrendChannel &b)
{
    return a.color == b.color && a.lineWidth == b.lineWidth && a.name == b.name && a.maxValue == b.maxValue
        && a.minValue == b.minValue;
}

QDataStream &operator<<(QDataStream &stream, const TrendChannel &channel)
{
    return stream << channel.color << channel.lineWidth << channel.maxValue << channel.minValue;
}

QDataStream &operator>>(QDataStream &stream, TrendChannel &channel)
{
    return stream >> StreamIO::color(channel.color) >> channel.lineWidth >> channel.maxValue >> channel.minValue;
}

QDataStream &operator<<(QDataStream &stream, const HistoryTrendChannel &channel)
{
    return stream << channel.color << channel.lineWidth << channel.maxValue << channel.minValue << channel.name;
}

QDataStream &operator>>(QDataStream &stream, HistoryTrendChannel &channel)
{
    return stream >> StreamIO::color(channel.color) >> channel.lineWidth >> channel.maxValue >> channel.minValue
                  >> channel.name;
}

void TrendScaleAttr::write(QDataStream &out, Form form) const
{
    out << xShowScale << xShowGrid << xScaleColor << xGridColor << xMainDivisions << xSubDivisions << xShowLabels
        << xLabelFontSize << xMin << xMax << xIntegerDigits << xDecimals;
    if (form == FullForm)
        out << extraFlag << extraValue1 << extraValue2 << extraValue3 << extraValue4;
    out << yShowScale << yShowGrid << yScaleColor << yGridColor << yMainDivisions << ySubDivisions << yShowLabels
        << yLabelFontSize;
    if (form == FormWithAddress)
        out << yExtraValue << yAddress;
    out << yMin << yMax << yIntegerDigits << yDecimals;
}

void TrendScaleAttr::read(QDataStream &in, Form form)
{
    in >> xShowScale >> xShowGrid >> StreamIO::color(xScaleColor) >> StreamIO::color(xGridColor) >> xMainDivisions
        >> xSubDivisions >> xShowLabels >> xLabelFontSize >> xMin >> xMax >> xIntegerDigits >> xDecimals;
    if (form == FullForm)
        in >> extraFlag >> extraValue1 >> extraValue2 >> extraValue3 >> extraValue4;
    in >> yShowScale >> yShowGrid >> StreamIO::color(yScaleColor) >> StreamIO::color(yGridColor) >> yMainDivisions
        >> ySubDivisions >> yShowLabels >> yLabelFontSize;
    if (form == FormWithAddress)
        in >> yExtraValue >> yAddress;
    in >> yMin >> yMax >> yIntegerDigits >> yDecimals;
}
