/*
 * Turns a table control's scene rect into the rect of the rows below its caption row, plus the
 * positions of its column separators as fractions of the table width. writeRows then puts the four
 * row values into a download record. The item overload measures the rect first and then adds one
 * boundary for each "VLine" child, in ascending edge order.
 */
#include "captionrows.h"

#include "items/itemkeys.h"
#include "project/panelencoding.h"
#include "project/recordwriter.h"

#include <QGraphicsItem>

#include <algorithm>

void CaptionRowsLayout::writeRows(RecordWriter &writer, int offset) const
{
    writer.i32(offset, x);
    writer.i32(offset + 4, rowsTop);
    writer.i32(offset + 8, width);
    writer.i32(offset + 12, rowsHeight);
}

qint64 captionRowHeight(qint16 height, int rowCount)
{
    // Widening to 64 bits before adding keeps a rowCount of INT_MAX from overflowing, and the zero
    // test guards the division.
    const qint64 rows = qint64(rowCount) + 1;
    return rows == 0 ? 0 : height / rows;
}

QVector<double> separatorEdges(const QGraphicsItem &control)
{
    QVector<double> edges;
    for (const QGraphicsItem *child : control.childItems()) {
        if (child->data(ItemNameKey).toString().contains(QLatin1String("VLine")))
            edges.append(child->scenePos().x() + child->boundingRect().left());
    }
    std::sort(edges.begin(), edges.end());
    return edges;
}

CaptionRowsLayout captionRowsLayout(const QRectF &sceneRect, int rowCount)
{
    QRectF rect = sceneRect;
    // The rect grows only when both left and top are at least 2, so a table at the scene edge
    // never gets a negative corner.
    if (rect.left() >= 2 && rect.top() >= 2)
        rect.adjust(-2, -2, 2, 2);

    CaptionRowsLayout layout;
    layout.x = PanelEncoding::coordinate(rect.left());
    layout.width = PanelEncoding::coordinate(rect.width());
    const qint64 captionHeight = captionRowHeight(PanelEncoding::coordinate(rect.height()), rowCount);
    // With a top of 10, a height of 100 and four rows, the caption is 100 / 5 = 20 high, so
    // rowsTop is 10 + 0.5 + 20, truncated to 30, and rowsHeight is 100.5 - 20, truncated to 80.
    layout.rowsTop = PanelEncoding::truncatedCoordinate(rect.top() + 0.5 + captionHeight);
    layout.rowsHeight = PanelEncoding::truncatedCoordinate(rect.height() + 0.5 - captionHeight);
    return layout;
}

CaptionRowsLayout captionRowsLayout(const QGraphicsItem &control, int rowCount)
{
    CaptionRowsLayout layout = captionRowsLayout(control.sceneBoundingRect(), rowCount);
    for (double edge : separatorEdges(control))
        layout.boundaries.append(layout.width == 0 ? 0.0 : (edge - layout.x) / layout.width);
    return layout;
}
