/*
 * Shared helpers for the curve controls. showNumberedChildren shows or hides a control's numbered
 * child items by name. The other three write the plot area and the channel entries into a download
 * record through a RecordWriter, each at an offset the caller chooses.
 */
#include "curvecontrols.h"

#include "items/itemkeys.h"
#include "project/panelencoding.h"
#include "project/recordwriter.h"

#include <QGraphicsItem>
#include <QRegularExpression>

namespace CurveControls {

void showNumberedChildren(QGraphicsItem *parent, const QStringList &prefixes, int state)
{
    // Prefixes are joined as alternatives and must be followed by at least one digit, so with
    // "PenLine" the name "penline3" matches but "PenLine" alone does not.
    const QRegularExpression numbered(QStringLiteral("^(%1)([0-9]*[0-9][0-9]*)$").arg(prefixes.join(QLatin1Char('|'))),
                                      QRegularExpression::CaseInsensitiveOption);
    for (QGraphicsItem *child : parent->childItems()) {
        if (numbered.match(child->data(ItemNameKey).toString()).hasMatch())
            child->setVisible(state != 0);
    }
}

void writePlotArea(RecordWriter &writer, int offset, const QRectF &sceneRect)
{
    const double x = sceneRect.x();
    const double y = sceneRect.y();
    const double w = sceneRect.width();
    const double h = sceneRect.height();
    // Example: for a scene rect (100, 50, 200, 100) this writes 130, 58, 155 and 76.
    writer.u32(offset, quint16(PanelEncoding::coordinate(x + 0.15 * w)));
    writer.u32(offset + 4, quint16(PanelEncoding::coordinate(y + 0.08 * h)));
    writer.u32(offset + 8, quint16(PanelEncoding::coordinate(0.775 * w)));
    writer.u32(offset + 12, quint16(PanelEncoding::coordinate(0.76 * h)));
}

qint32 recordedChannelCount(qint32 count)
{
    return qMin(count, qint32(MaxChannelEntries));
}

void writeChannelEntries(RecordWriter &writer, int offset, const QVector<TrendChannel> &channels, qint32 count)
{
    // The bound is recomputed on each pass. A count of 0 or less writes no entry.
    for (qint32 i = 0; i < recordedChannelCount(count); ++i) {
        // A count larger than the list still yields entries, filled with the TrendChannel
        // defaults.
        const TrendChannel channel = i < channels.size() ? channels.at(i) : TrendChannel();
        // Each entry starts ChannelEntrySize bytes after the last, so channel 2 starts at offset +
        // 48.
        const int entry = offset + i * ChannelEntrySize;
        writer.u32(entry, PanelEncoding::toPanelColor(channel.color));
        writer.u8(entry + 4, quint8(channel.lineWidth & 0xff));
        writer.f64(entry + 8, channel.maxValue);
        writer.f64(entry + 16, channel.minValue);
    }
}

} // namespace CurveControls
