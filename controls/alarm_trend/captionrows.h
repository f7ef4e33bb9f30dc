#ifndef CAPTIONROWS_H
#define CAPTIONROWS_H

#include <QRectF>
#include <QVector>
#include <QtGlobal>

class QGraphicsItem;
class RecordWriter;

// Where the panel draws the rows of a table control whose first row is a
// caption row (alarm displays, history data display): the rect of the rows
// below the caption row and the column boundaries, as the control's download
// record gives them.
struct CaptionRowsLayout {
    // The rows below the caption row; coordinates and lengths plus 0.5,
    // truncated, low 16 bits.
    qint16 x = 0;
    qint16 rowsTop = 0;
    qint16 width = 0;
    qint16 rowsHeight = 0;
    // The left edges of the children named "...VLine...", ascending, as
    // fractions of the width (0 when the width is 0).
    QVector<double> boundaries;

    // The four values as int32 at offset, offset + 4, + 8 and + 12.
    void writeRows(RecordWriter &writer, int offset) const;
};

// The table of control: its scene bounding rect (grown by 2 on every side when
// its left and top are both at least 2), split into a caption row and
// rowCount rows below it, and the boundaries of its "VLine" children.
CaptionRowsLayout captionRowsLayout(const QGraphicsItem &control, int rowCount);

// The same for a table at sceneRect, without its separators.
CaptionRowsLayout captionRowsLayout(const QRectF &sceneRect, int rowCount);

// The height of the caption row of a table height high with rowCount rows
// below it: height / (rowCount + 1), an integer division in 64 bits. A row
// count of -1 gives 0, and so does one too large for a 16-bit height.
qint64 captionRowHeight(qint16 height, int rowCount);

// The left edges in scene coordinates of the children of control whose name
// contains "VLine", ascending.
QVector<double> separatorEdges(const QGraphicsItem &control);

#endif // CAPTIONROWS_H
