// The chart's look (the bar preview, the meter's pointers, the donut's ring
// and visibility) and its download record, which takes part of its geometry
// from the children of the chart's group record.

#include "chartitem.h"

#include "items/controlrecord.h"
#include "project/colortext.h"
#include "project/dataversion.h"
#include "project/panelencoding.h"
#include "shapes/qelipseitem.h"
#include "shapes/qlineitem.h"
#include "shapes/qrectitem.h"

#include <QtMath>

namespace {

// removeBarPreview finds the preview rect by this exact name.
const QString PreviewName = QStringLiteral("mShowRect");

QString nameOf(const QGraphicsItem *item)
{
    return item->data(ItemNameKey).toString();
}

// Returns the first direct child whose name matches exactly, or null when none does.
QGraphicsItem *firstChildNamed(const QGraphicsItem *parent, const QString &name)
{
    for (QGraphicsItem *child : parent->childItems()) {
        if (nameOf(child) == name)
            return child;
    }
    return nullptr;
}

// Like firstChildNamed, but matches on a substring of the name.
QGraphicsItem *firstChildNaming(const QGraphicsItem *parent, const QString &nameFragment)
{
    for (QGraphicsItem *child : parent->childItems()) {
        if (nameOf(child).contains(nameFragment))
            return child;
    }
    return nullptr;
}

// The children of the chart's direct children that are groups or controls.
QList<QGraphicsItem *> nestedChildren(const QGraphicsItem *parent)
{
    QList<QGraphicsItem *> nested;
    for (QGraphicsItem *child : parent->childItems()) {
        // Only one level is searched: groups nested inside a group are not expanded.
        if (child->type() == GroupType)
            nested += child->childItems();
    }
    return nested;
}

bool isScaleLine(const QGraphicsItem *item)
{
    return item->type() == QLineItem::Type && nameOf(item).contains(QLatin1String("MainLineScal"));
}

double diagonal(const QRectF &rect)
{
    // A scale line's length is the diagonal of its bounding rect: a 3 by 4 rect gives 5.
    return qSqrt(rect.width() * rect.width() + rect.height() * rect.height());
}

ChartRect roundedRect(const QRectF &rect)
{
    // Unlike chartRect, the width and height here may be 0.
    return {PanelEncoding::coordinate(rect.x()), PanelEncoding::coordinate(rect.y()),
            PanelEncoding::coordinate(rect.width()), PanelEncoding::coordinate(rect.height())};
}

// The chart's own rect: its width and height are at least 1.
ChartRect chartRect(const QRectF &rect)
{
    return {PanelEncoding::coordinate(rect.x()), PanelEncoding::coordinate(rect.y()),
            PanelEncoding::length(rect.width()), PanelEncoding::length(rect.height())};
}

quint32 panelColor(const QString &colorText)
{
    return PanelEncoding::toPanelColor(colorFromText(colorText));
}

// Radius, centre x and centre y of the circle drawn in rect.
void writeCircle(RecordWriter &writer, int offset, const QRectF &rect)
{
    // The radius comes from the width alone, and the height is used only for the centre. A rect at
    // (10, 20) that is 40 wide and 40 high gives 20, 30 and 40.
    writer.f64(offset, rect.width() * 0.5);
    writer.f64(offset + 8, rect.x() + rect.width() * 0.5);
    writer.f64(offset + 16, rect.y() + rect.height() * 0.5);
}

} // namespace

void ChartItem::refreshView(int state, int)
{
    // A donut is not refreshed here, and the language is ignored.
    if (mChartType == BarChart)
        rebuildBarPreview();
    else if (mChartType == Meter)
        showPointers(state);
}

void ChartItem::selectState(int state, int)
{
    if (mChartType == BarChart) {
        // State 0 removes the preview, state 1 adds one covering the whole bounds, and any other
        // state changes nothing.
        if (state == 0)
            removeBarPreview();
        else if (state == 1)
            addBarPreview(sceneBoundingRect());
    } else if (mChartType == Meter) {
        showPointers(state);
    } else if (mChartType == DonutChart && !mDonut.donutFullRing) {
        // A full ring stays visible in every state, while a partial ring is hidden in state 0.
        setVisible(state != 0);
    }
}

// The preview shows a half-full bar, growing in the bar's direction.
void ChartItem::rebuildBarPreview()
{
    // The current preview is removed first. removeBarPreview deletes only the first child with the
    // preview name.
    removeBarPreview();
    const QRectF bounds = sceneBoundingRect();
    const double x = bounds.x();
    const double y = bounds.y();
    const double w = bounds.width();
    const double h = bounds.height();
    switch (mBar.barDirection) {
    // Example for left: with bounds at (0, 0), 100 wide and 40 high, the preview is the right
    // half, (50, 0, 50, 40), so the bar starts at the right edge. For up, it is the lower half,
    // (0, 20, 100, 20).
    case 3: // left
        addBarPreview(QRectF(x + w / 2, y, w / 2, h));
        break;
    case 4: // right
        addBarPreview(QRectF(x, y, w / 2, h));
        break;
    case 6: // down
        addBarPreview(QRectF(x, y, w, h / 2));
        break;
    default: // up
        addBarPreview(QRectF(x, y + h / 2, w, h / 2));
        break;
    }
}

void ChartItem::addBarPreview(const QRectF &rect)
{
    // The preview is created without a parent and then joined to the group. It cannot be selected
    // or moved, so it cannot be dragged apart from the chart.
    auto *preview = new QRectItem(rect, nullptr);
    preview->setBackColor(colorFromText(mBar.barColorText));
    preview->setLineType(0);
    preview->setZValue(2);
    preview->setName(PreviewName);
    preview->setPattern(mBar.barPattern);
    preview->setFrontColor(colorFromText(mBar.barFrontColorText));
    preview->setFlag(QGraphicsItem::ItemIsSelectable, false);
    preview->setFlag(QGraphicsItem::ItemIsMovable, false);
    addToGroup(preview);
}

void ChartItem::removeBarPreview()
{
    // Deleting null does nothing, so this is harmless when no preview exists.
    delete firstChildNamed(this, PreviewName);
}

void ChartItem::showPointers(int state)
{
    // Any other state leaves the pointers as they are.
    if (state != 0 && state != 1)
        return;
    // Only pointers inside the chart's groups are found, not direct children of the chart.
    for (QGraphicsItem *child : nestedChildren(this)) {
        if (nameOf(child).contains(QLatin1String("Pointer")))
            child->setVisible(state == 1);
    }
}

void ChartItem::addDonutRing(const QRectF &rect, int inset)
{
    auto *ring = new QElipseItem(rect);
    // The rect passed to the constructor is replaced by one grown by inset on every side. A
    // negative inset shrinks it.
    ring->setRect(rect.adjusted(-inset, -inset, inset, inset));
    ring->setName(QStringLiteral("mDonut"));
    ring->setAlpha(mDonut.donutAlpha);
    ring->setPattern(0);
    // A full ring keeps the ellipse's own start and span angles.
    if (!mDonut.donutFullRing) {
        ring->setStartAngle(mDonut.donutStartAngle);
        ring->setSpanAngle(mDonut.donutSpanAngle);
    }
    ring->setLineWidth(mDonut.donutLineWidth);
    ring->setLineType(mDonut.donutLineType);
    ring->setFrontColor(mDonut.donutFrontColor);
    ring->setBackColor(mDonut.donutBackColor);
    ring->setZValue(1);
    ring->setLineColor(mDonut.donutLineColor);
    addToGroup(ring);
}

void ChartItem::compile(int, int, int)
{
    // measure runs first so the measured block fields are current before the record is filled.
    measure();
    ControlRecord record(RecordLength, compileHeader(kindId(), sceneBoundingRect(), mPermissions));
    RecordWriter &writer = record.writer();
    // The type goes at offset 160, and each body starts at 164.
    writer.i32(160, mChartType);
    if (mChartType == BarChart)
        writeBarBody(writer);
    else if (mChartType == Meter)
        writeMeterBody(writer);
    else if (mChartType == DonutChart && DataVersion::current() > 110)
        writeDonutBody(writer);
    record.append();
}

// The geometry the panel takes from the chart's children.
void ChartItem::measure()
{
    // Every type other than the meter, the donut included, is measured as a bar.
    if (mChartType == Meter)
        measureMeter();
    else
        measureBar();
}

void ChartItem::measureMeter()
{
    mMeter.meterChartRect = chartRect(sceneBoundingRect());
    for (QGraphicsItem *child : childItems()) {
        // The loop overwrites on each match, so the last ellipse child gives the circle rect.
        if (child->type() == QElipseItem::Type)
            mMeter.meterCircleRect = roundedRect(child->sceneBoundingRect());
    }
    for (QGraphicsItem *child : nestedChildren(this)) {
        // The last scale line found inside a group wins.
        if (isScaleLine(child))
            mMeter.meterScaleLength = diagonal(child->boundingRect());
    }
}

void ChartItem::measureBar()
{
    ChartBarBlock &b = mBar;
    b.barChartRect = chartRect(sceneBoundingRect());
    const QList<QGraphicsItem *> children = childItems();
    if (b.barStyle == 0 || b.barStyle == 3) {
        // Only the x values are cleared. With no matching child, the other three values of each
        // rect stay as they were.
        b.barFrameRect[0] = 0;
        b.barScaleRect[0] = 0;
        const QString frameName = b.barStyle == 0 ? QStringLiteral("FrameItem") : QStringLiteral("HistogramItem");
        for (QGraphicsItem *child : children) {
            if (nameOf(child) == QLatin1String("ScaleItem"))
                b.barScaleRect = roundedRect(child->sceneBoundingRect());
            else if (nameOf(child) == frameName)
                b.barFrameRect = roundedRect(child->sceneBoundingRect());
        }
        // A histogram with any child at all overwrites barInt4 with 4, whatever was read.
        if (b.barStyle == 3 && !children.isEmpty())
            b.barInt4 = 4;
    } else if (b.barStyle == 1 || b.barStyle == 2) {
        for (QGraphicsItem *child : children) {
            if (child->type() == QElipseItem::Type && nameOf(child) == QLatin1String("mFirstCircle"))
                b.barFrameRect = roundedRect(child->sceneBoundingRect());
        }
    }
    // A scale line among the direct children wins over one inside a group.
    QGraphicsItem *scaleLine = nullptr;
    // The direct children are searched before the nested ones, and the first scale line found is
    // kept.
    for (const QList<QGraphicsItem *> &candidates : {children, nestedChildren(this)}) {
        for (QGraphicsItem *child : candidates) {
            if (!scaleLine && isScaleLine(child))
                scaleLine = child;
        }
    }
    // With no scale line, barScaleLength keeps its earlier value.
    if (scaleLine)
        b.barScaleLength = diagonal(scaleLine->boundingRect());
}

void ChartItem::writeBarBody(RecordWriter &writer)
{
    ChartBarBlock &b = mBar;
    // Each address gets the word count of the data type before it is compiled. The source range
    // addresses are sized only in address mode, but all three are compiled and written.
    const qint32 words = dataTypeWordCount(b.barDataType);
    b.barMonitorAddress.mLength = words;
    if (b.barRangeMode == AddressRange) {
        b.barSourceMaxAddress.mLength = words;
        b.barSourceMinAddress.mLength = words;
    }
    const CompiledAddress monitor = compileControlAddress(b.barMonitorAddress);
    const CompiledAddress sourceMax = compileControlAddress(b.barSourceMaxAddress);
    const CompiledAddress sourceMin = compileControlAddress(b.barSourceMinAddress);
    writer.u8(164, b.barFlag11 ? 1 : 0);
    writer.i16(166, b.barDataType);
    writer.i16(168, b.barRangeMode);
    // Only the low 16 bits of the direction fit its field.
    writer.i16(170, qint16(b.barDirection & 0xffff));
    writer.f64(172, b.barReal3);
    writer.f64(180, b.barReal1);
    writer.f64(188, b.barReal2);
    // The compiled addresses sit 36 bytes apart, at 196, 232 and 268, and 268 + 36 fills the
    // record's 304 bytes.
    monitor.write(writer, 196);
    sourceMax.write(writer, 232);
    sourceMin.write(writer, 268);
}

void ChartItem::writeMeterBody(RecordWriter &writer)
{
    ChartMeterBlock &m = mMeter;
    m.meterMonitorAddress.mLength = dataTypeWordCount(m.meterDataType);
    const CompiledAddress monitor = compileControlAddress(m.meterMonitorAddress);
    writer.i16(164, m.meterDataType);
    writer.i32(168, m.meterInt2);
    // The meter's colours are parsed from their texts, while the donut's line colour is encoded
    // directly from its QColor.
    writer.u32(172, panelColor(m.meterColorText1));
    writer.u32(176, panelColor(m.meterColorText2));
    writer.u32(180, panelColor(m.meterColorText3));
    writer.i32(184, m.meterPointerStyle);
    writer.i32(188, m.meterInt3);
    writer.f64(192, m.meterReal1);
    writer.f64(200, m.meterReal2);
    // The circle takes the 24 bytes from 208 to 231, just before the monitor address.
    writeCircle(writer, 208, circleOf(QStringLiteral("mMeterCircle")));
    monitor.write(writer, 232);
}

void ChartItem::writeDonutBody(RecordWriter &writer)
{
    ChartDonutBlock &d = mDonut;
    d.donutMonitorAddress.mLength = dataTypeWordCount(d.donutDataType);
    const CompiledAddress monitor = compileControlAddress(d.donutMonitorAddress);
    writer.i16(164, d.donutDataType);
    writer.u32(168, PanelEncoding::toPanelColor(d.donutLineColor));
    writer.i32(176, d.donutLineWidth);
    writer.i32(180, d.donutInt3);
    writer.i32(184, d.donutSpanAngle);
    writer.i32(188, d.donutAlpha);
    writer.i32(192, d.donutStartAngle);
    writer.i32(196, d.donutFullRing ? 1 : 0);
    writer.f64(200, d.donutReal1);
    writer.f64(208, d.donutReal2);
    // The circle fills 216 to 239, and the monitor address follows at 240.
    writeCircle(writer, 216, circleOf(QStringLiteral("mDonut")));
    monitor.write(writer, 240);
}

// The scene rect of the first child named with the fragment, or the chart's.
QRectF ChartItem::circleOf(const QString &nameFragment) const
{
    // When no child's name contains the fragment, the whole chart's rect is used.
    const QGraphicsItem *circle = firstChildNaming(this, nameFragment);
    return circle ? circle->sceneBoundingRect() : sceneBoundingRect();
}
