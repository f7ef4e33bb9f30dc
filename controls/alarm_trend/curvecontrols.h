#ifndef CURVECONTROLS_H
#define CURVECONTROLS_H

#include "controls/alarm_trend/trendrecords.h"

#include <QRectF>
#include <QStringList>
#include <QVector>

class QGraphicsItem;
class RecordWriter;

// What the curve controls share in their look and their download records.
namespace CurveControls {

// The download record holds at most this many channel entries.
constexpr int MaxChannelEntries = 8;
constexpr int ChannelEntrySize = 24;

// Shows (state not 0) or hides (state 0) the children whose name is one of
// prefixes followed by a number, in any case; the others are left alone.
void showNumberedChildren(QGraphicsItem *parent, const QStringList &prefixes, int state);

// The plot area within the control's scene rect, as four uint32 at offset:
// x + 0.15 w, y + 0.08 h, 0.775 w, 0.76 h, each rounded, low 16 bits.
void writePlotArea(RecordWriter &writer, int offset, const QRectF &sceneRect);

// The channel count as the record holds it: at most MaxChannelEntries, so the
// panel never reads an entry past the record; a count below 1 as it is.
qint32 recordedChannelCount(qint32 count);

// One 24-byte entry per recorded channel from offset: panel colour, line
// width (low byte), three zero bytes, maximum, minimum. A channel the list
// lacks is entered with the defaults.
void writeChannelEntries(RecordWriter &writer, int offset, const QVector<TrendChannel> &channels, qint32 count);

} // namespace CurveControls

#endif // CURVECONTROLS_H
