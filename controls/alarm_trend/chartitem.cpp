/*
 * Streams the chart as its base item data, then its type, then only the block of that type, and
 * lists the addresses it monitors. saveData and loadData keep the same order, and both carry the
 * donut block only when the data version is above 111. The bar writer and the meter reader adapt
 * fields the target cannot show, and each adaptation reports a warning. The bar reader expects two
 * source range addresses after the monitor address, which the bar writer does not put there.
 */
#include "chartitem.h"

#include "project/conversioncontext.h"
#include "project/dataversion.h"
#include "project/streamio.h"

ChartItem::ChartItem() = default;

int ChartItem::kindId()
{
    return 11;
}

QGraphicsItem *ChartItem::clone()
{
    return nullptr;
}

void ChartItem::saveData(QDataStream *stream)
{
    QVisableItem::saveData(stream);
    QDataStream &out = *stream;
    // The type comes first so loadData can tell which block follows. A type other than the three,
    // or a donut at version 111 or below, writes no block at all.
    out << mChartType;
    if (mChartType == BarChart)
        writeBar(out);
    else if (mChartType == Meter)
        writeMeter(out);
    else if (mChartType == DonutChart && DataVersion::current() > 111)
        writeDonut(out);
}

void ChartItem::loadData(QDataStream *stream)
{
    QVisableItem::loadData(stream);
    // A failed base read leaves mChartType and all three blocks as they were.
    if (stream->status() != QDataStream::Ok)
        return;
    QDataStream &in = *stream;
    in >> mChartType;
    // An unknown type read here stops reading after the type.
    if (mChartType == BarChart)
        readBar(in);
    else if (mChartType == Meter)
        readMeter(in);
    else if (mChartType == DonutChart && DataVersion::current() > 111)
        readDonut(in);
}

// The target has no address mode for the source range and draws bars that
// run left or right only transparent or solid. Each rule changes its field
// after the field is written: the first save of a conversion still writes
// the source's values and reports, the second writes the changed ones.
void ChartItem::writeBar(QDataStream &out)
{
    // At version 113 or below no adaptation applies, and the bar block is written exactly as held.
    const bool target = DataVersion::current() > 113;
    ChartBarBlock &b = mBar;
    out << b.barInt1 << b.barInt2 << b.barMonitorText << b.barMonitorAddress;
    out << b.barDataType << b.barRangeMode;
    // Any mode other than ConstantRange counts as converted, not only AddressRange.
    const bool rangeConverted = target && b.barRangeMode != ConstantRange;
    if (rangeConverted)
        b.barRangeMode = ConstantRange;
    out << b.barDirection << b.barColorText << b.barText1 << b.barShort1 << b.barFlag1 << b.barFlag2 << b.barInt3
        << b.barShort2 << b.barText2 << b.barInt4 << b.barScaleLength << b.barShort3;
    out << b.barSourceMinText;
    if (rangeConverted)
        b.barSourceMinText = QStringLiteral("0");
    out << b.barSourceMaxText;
    // The warning is given once, after both range texts have been replaced.
    if (rangeConverted) {
        b.barSourceMaxText = QStringLiteral("100");
        reportMessage(tr("Lumetra 图表-柱状图：源范围类型没有地址模式，源范围最小值调整为0，最大值调整为100"),
                      MessageWarning);
    }
    out << b.barFlag3 << b.barReal1 << b.barReal2 << b.barStyle << b.barFlag4 << b.barFlag5 << b.barShort4
        << b.barFlag6 << b.barPattern;
    // Directions 3 and 4 are left and right, as in rebuildBarPreview. Patterns 0 and 1 are kept,
    // and any higher one becomes 1. The pattern has already been written, so this save still
    // carries the old value.
    if (target && (b.barDirection == 3 || b.barDirection == 4) && b.barPattern > 1) {
        reportMessage(tr("Lumetra 图表-柱状图：向左、向右方向只有透明、纯色两种图案，图案调整为纯色"),
                      MessageWarning);
        b.barPattern = 1;
    }
    // barSourceMaxAddress and barSourceMinAddress never reach the stream here.
    out << b.barFrontColorText << b.barText3 << b.barFlag7 << b.barShort5 << b.barShort6 << b.barPoint1
        << b.barPoint2 << b.barInt5 << b.barText4 << b.barText5 << b.barText6 << b.barInt6 << b.barInt7
        << b.barInt8 << b.barInt9 << b.barInt10 << b.barInt11 << b.barFlag8 << b.barInt12 << b.barFlag9
        << b.barAlarmMode << b.barText7 << b.barText8 << b.barText9 << b.barText10 << b.barAlarmMinAddress
        << b.barAlarmMaxAddress << b.barShort7 << b.barShort8 << b.barShort9 << b.barFlag10 << b.barFlag11
        << b.barText11 << b.barReal3;
}

// Reads the two source range addresses the writer leaves out.
void ChartItem::readBar(QDataStream &in)
{
    // Reading order: the head up to the monitor address, then the maximum address before the
    // minimum, then the tail, which starts at barDataType.
    readBarHead(in);
    in >> mBar.barSourceMaxAddress >> mBar.barSourceMinAddress;
    readBarTail(in);
}

void ChartItem::readBarHead(QDataStream &in)
{
    ChartBarBlock &b = mBar;
    in >> b.barInt1 >> b.barInt2 >> b.barMonitorText >> b.barMonitorAddress;
}

void ChartItem::readBarTail(QDataStream &in)
{
    ChartBarBlock &b = mBar;
    in >> b.barDataType >> b.barRangeMode;
    in >> b.barDirection >> b.barColorText >> b.barText1 >> b.barShort1 >> b.barFlag1 >> b.barFlag2 >> b.barInt3
        >> b.barShort2 >> b.barText2 >> b.barInt4 >> b.barScaleLength >> b.barShort3;
    in >> b.barSourceMinText;
    in >> b.barSourceMaxText;
    in >> b.barFlag3 >> b.barReal1 >> b.barReal2 >> b.barStyle >> b.barFlag4 >> b.barFlag5 >> b.barShort4
        >> b.barFlag6 >> b.barPattern;
    in >> b.barFrontColorText >> b.barText3 >> b.barFlag7 >> b.barShort5 >> b.barShort6 >> b.barPoint1
        >> b.barPoint2 >> b.barInt5 >> b.barText4 >> b.barText5 >> b.barText6 >> b.barInt6 >> b.barInt7
        >> b.barInt8 >> b.barInt9 >> b.barInt10 >> b.barInt11 >> b.barFlag8 >> b.barInt12 >> b.barFlag9
        >> b.barAlarmMode >> b.barText7 >> b.barText8 >> b.barText9 >> b.barText10 >> b.barAlarmMinAddress
        >> b.barAlarmMaxAddress >> b.barShort7 >> b.barShort8 >> b.barShort9 >> b.barFlag10 >> b.barFlag11
        >> b.barText11 >> b.barReal3;
}

void ChartItem::writeMeter(QDataStream &out)
{
    // Written unchanged. The meter's only adaptation happens in readMeter.
    const ChartMeterBlock &m = mMeter;
    out << m.meterInt1 << m.meterInt2 << m.meterMonitorText << m.meterDataType << m.meterShort1
        << m.meterRangeMode << m.meterText1 << m.meterText2 << m.meterFlag1 << m.meterReal1 << m.meterReal2
        << m.meterFlag2 << m.meterColorText1 << m.meterColorText2 << m.meterColorText3 << m.meterShort2
        << m.meterShort3 << m.meterScaleLength << m.meterFlag3 << m.meterFlag4 << m.meterPointerStyle;
    out << m.meterShort4 << m.meterShort5 << m.meterShort6 << m.meterShort7 << m.meterShort8 << m.meterFlag5
        << m.meterAlarmMode << m.meterText3 << m.meterText4 << m.meterText5 << m.meterText6
        << m.meterAlarmMinAddress << m.meterAlarmMaxAddress << m.meterMonitorAddress << m.meterSourceMaxAddress
        << m.meterSourceMinAddress << m.meterFlag6 << m.meterInt3;
}

void ChartItem::readMeter(QDataStream &in)
{
    ChartMeterBlock &m = mMeter;
    in >> m.meterInt1 >> m.meterInt2 >> m.meterMonitorText >> m.meterDataType >> m.meterShort1
        >> m.meterRangeMode >> m.meterText1 >> m.meterText2 >> m.meterFlag1 >> m.meterReal1 >> m.meterReal2
        >> m.meterFlag2 >> m.meterColorText1 >> m.meterColorText2 >> m.meterColorText3 >> m.meterShort2
        >> m.meterShort3 >> m.meterScaleLength >> m.meterFlag3 >> m.meterFlag4 >> m.meterPointerStyle;
    // The style is converted as soon as it is read, before the rest of the block. The loaded item
    // therefore holds ThinLinePointer, and the next save writes that value.
    convertPointerStyle();
    in >> m.meterShort4 >> m.meterShort5 >> m.meterShort6 >> m.meterShort7 >> m.meterShort8 >> m.meterFlag5
        >> m.meterAlarmMode >> m.meterText3 >> m.meterText4 >> m.meterText5 >> m.meterText6
        >> m.meterAlarmMinAddress >> m.meterAlarmMaxAddress >> m.meterMonitorAddress >> m.meterSourceMaxAddress
        >> m.meterSourceMinAddress >> m.meterFlag6 >> m.meterInt3;
}

// The target draws only thin line pointers.
void ChartItem::convertPointerStyle()
{
    qint32 &style = mMeter.meterPointerStyle;
    // Any style of 1 or less is kept, negative values included.
    if (style <= 1)
        return;
    QString shape;
    // A style above 1 other than 2 or 3 still becomes ThinLinePointer, and its warning carries an
    // empty shape name.
    if (style == DiamondPointer)
        shape = tr("菱形");
    else if (style == TrianglePointer)
        shape = tr("三角形");
    reportMessage(tr("Lumetra 图表-仪表：") + shape + tr("指针，转换为细直线指针"), MessageWarning);
    style = ThinLinePointer;
}

void ChartItem::writeDonut(QDataStream &out)
{
    const ChartDonutBlock &d = mDonut;
    // The line colour is written with QColor's stream operator but read back through
    // StreamIO::color.
    out << d.donutInt1 << d.donutMonitorText << d.donutDataType << d.donutAlpha << d.donutLineType
        << d.donutLineWidth << d.donutInt2 << d.donutSpanAngle << d.donutStartAngle << d.donutLineColor
        << d.donutMonitorAddress << d.donutFullRing << d.donutReal1 << d.donutReal2 << d.donutInt3;
}

void ChartItem::readDonut(QDataStream &in)
{
    ChartDonutBlock &d = mDonut;
    in >> d.donutInt1 >> d.donutMonitorText >> d.donutDataType >> d.donutAlpha >> d.donutLineType
        >> d.donutLineWidth >> d.donutInt2 >> d.donutSpanAngle >> d.donutStartAngle
        >> StreamIO::color(d.donutLineColor) >> d.donutMonitorAddress >> d.donutFullRing >> d.donutReal1
        >> d.donutReal2 >> d.donutInt3;
}

QList<AddressRecord> ChartItem::dataAddresses()
{
    // Each known type gives its one monitor address. The donut is returned here at any data
    // version, unlike in addressList.
    if (mChartType == BarChart)
        return {mBar.barMonitorAddress};
    if (mChartType == Meter)
        return {mMeter.meterMonitorAddress};
    if (mChartType == DonutChart)
        return {mDonut.donutMonitorAddress};
    return {};
}

void ChartItem::setDataAddresses(const QList<AddressRecord> &addresses)
{
    // An empty list leaves the chart unchanged. Only the first address is used, and the rest are
    // ignored.
    if (addresses.isEmpty())
        return;
    const AddressRecord &address = addresses.first();
    if (mChartType == BarChart) {
        mBar.barMonitorAddress = address;
        // The text is kept in step with the address, so the next save writes a matching monitor
        // text.
        mBar.barMonitorText = address.mAddressText;
    } else if (mChartType == Meter) {
        mMeter.meterMonitorAddress = address;
        mMeter.meterMonitorText = address.mAddressText;
    } else if (mChartType == DonutChart) {
        mDonut.donutMonitorAddress = address;
        mDonut.donutMonitorText = address.mAddressText;
    }
}

QString ChartItem::displayName()
{
    return gEnglishUi ? tr("Chart") : tr("图表");
}

QVector<AddressEntry> ChartItem::addressList()
{
    // Every label is chosen by gEnglishUi, in English or in Chinese.
    const QString monitor = gEnglishUi ? tr("Chart monitoring word address") : tr("图表监控字地址");
    const QString sourceMin = gEnglishUi ? tr("The chart source range minimum address") : tr("图表源范围最小值地址");
    const QString alarmMin = gEnglishUi ? tr("Chart alarm the minimum address") : tr("图表报警最小值地址");
    const QString alarmMax = gEnglishUi ? tr("Chart alarm the Max address") : tr("图表报警最大值地址");
    QVector<AddressEntry> entries;
    if (mChartType == BarChart) {
        entries.append({&mBar.barMonitorAddress, monitor, 1});
        // The source range addresses are listed only in address mode. A bar whose range writeBar
        // has converted no longer shows them.
        if (mBar.barRangeMode == AddressRange) {
            entries.append({&mBar.barSourceMinAddress, sourceMin, 1});
            entries.append({&mBar.barSourceMaxAddress,
                            gEnglishUi ? tr("chart source range max address") : tr("图表源范围最大值地址"), 1});
        }
        // The alarm addresses are listed only when the alarm mode is exactly 1.
        if (mBar.barAlarmMode == 1) {
            entries.append({&mBar.barAlarmMinAddress, alarmMin, 1});
            entries.append({&mBar.barAlarmMaxAddress, alarmMax, 1});
        }
    } else if (mChartType == Meter) {
        entries.append({&mMeter.meterMonitorAddress, monitor, 1});
        if (mMeter.meterRangeMode == AddressRange) {
            entries.append({&mMeter.meterSourceMinAddress, sourceMin, 1});
            entries.append({&mMeter.meterSourceMaxAddress,
                            gEnglishUi ? tr("The chart source range Max address") : tr("图表源范围最大值地址"), 1});
        }
        if (mMeter.meterAlarmMode == 1) {
            entries.append({&mMeter.meterAlarmMinAddress, alarmMin, 1});
            entries.append({&mMeter.meterAlarmMaxAddress, alarmMax, 1});
        }
    } else if (mChartType == DonutChart && DataVersion::current() > 111) {
        entries.append({&mDonut.donutMonitorAddress, monitor, 1});
    }
    // The chart's own entries come before the base item's. Each entry points into mBar, mMeter or
    // mDonut, so the cached mAddressList is only valid while this item exists.
    entries += QVisableItem::addressList();
    mAddressList = entries;
    return mAddressList;
}
