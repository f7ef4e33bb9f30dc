/*
 * Implements the pen-based settings, scene-point access, copying and record I/O shared by the
 * open-line shapes. Every style setter copies the current pen, changes one property and sets it
 * back, so colour, width, dash and end style all build up on the same QPen. The line-end code is
 * written into both the join and the cap style, but it is read back from the join style alone.
 * copyInto bakes the item's position into a scene-coordinate path for the new item. The record
 * functions pass the whole item to the path-line record code unchanged.
 */
#include "qopenlineitem.h"

#include "shapes/pathlinerecord.h"

#include "project/qt4compat.h"
#include "project/streamio.h"
#include "shapes/shapeconventions.h"

#include <QPen>

namespace SC = ShapeConventions;

QOpenLineItem::QOpenLineItem()
{
    initialise();
}

QOpenLineItem::QOpenLineItem(const QPainterPath &path, QGraphicsItem *parent)
    : GraphicsPathItemExt(path, parent)
{
    initialise();
}

void QOpenLineItem::initialise()
{
    mLineEndStyle = 0;
    // Goes through setLineType rather than a plain assignment, so the pen's dash style matches
    // code 1 from the start.
    setLineType(1);
}

void QOpenLineItem::setLineColor(const QColor &color)
{
    QPen changed = pen();
    changed.setColor(color);
    setPen(changed);
}

QColor QOpenLineItem::lineColor() const
{
    return pen().color();
}

void QOpenLineItem::setLineWidth(int width)
{
    QPen changed = pen();
    // The width is stored through storedPenWidth and shown through shownPenWidth, so the pen's own
    // width can differ from the value lineWidth() reports.
    changed.setWidth(SC::storedPenWidth(width));
    setPen(changed);
}

int QOpenLineItem::lineWidth() const
{
    return SC::shownPenWidth(pen());
}

void QOpenLineItem::setLineType(int code)
{
    mLineType = code;
    QPen changed = pen();
    SC::applyLineType(changed, code);
    setPen(changed);
}

void QOpenLineItem::setAlpha(int alpha)
{
    // Alpha lives only in the pen colour, so this keeps the RGB values and replaces just the
    // alpha.
    QColor color = lineColor();
    color.setAlpha(alpha);
    setLineColor(color);
}

int QOpenLineItem::alpha() const
{
    return Qt4::colorComponents(lineColor()).alpha;
}

void QOpenLineItem::setLineEndStyle(int code)
{
    mLineEndStyle = code;
    QPen changed = pen();
    switch (code) {
    case 1:
        changed.setJoinStyle(Qt::RoundJoin);
        changed.setCapStyle(Qt::RoundCap);
        break;
    case 2:
        changed.setJoinStyle(Qt::BevelJoin);
        changed.setCapStyle(Qt::SquareCap);
        break;
    default:
        changed.setJoinStyle(Qt::MiterJoin);
        changed.setCapStyle(Qt::FlatCap);
        break;
    }
    setPen(changed);
}

// Not const because it recomputes mLineEndStyle from the pen on every call, so a pen set directly
// (as copyInto does) is reflected. For example, a pen with BevelJoin yields 2, whatever code was
// stored before.
int QOpenLineItem::lineEndStyle()
{
    switch (pen().joinStyle()) {
    case Qt::RoundJoin:
        mLineEndStyle = 1;
        break;
    case Qt::BevelJoin:
        mLineEndStyle = 2;
        break;
    default:
        mLineEndStyle = 0;
        break;
    }
    return mLineEndStyle;
}

void QOpenLineItem::setArrowType(int type)
{
    GraphicsPathItemExt::setArrowType(type);
}

void QOpenLineItem::setName(const QString &name)
{
    SC::setName(this, name);
}

QString QOpenLineItem::name() const
{
    return shapeName(this);
}

QList<QPointF> QOpenLineItem::scenePoints() const
{
    QList<QPointF> points;
    // Only the first sub-path is used; an empty path gives an empty list.
    const QList<QPolygonF> polygons = path().toSubpathPolygons();
    if (polygons.isEmpty())
        return points;
    for (const QPointF &point : polygons.first())
        points.append(mapToScene(point));
    return points;
}

void QOpenLineItem::copyInto(QOpenLineItem *copy, bool withName) const
{
    // The path is mapped to the scene, so the copy keeps its position in the coordinates
    // themselves rather than in pos().
    const QPainterPath scenePath = mapToScene(path());
    if (withName)
        copy->setName(name());
    copy->setPath(scenePath);
    copy->setPen(pen());
    // Comes after setPen so the dash style for mLineType is applied again on top of the copied
    // pen.
    copy->setLineType(mLineType);
    copy->setFlag(ItemIsSelectable, true);
    copy->setFlag(ItemIsMovable, true);
    // The copied path already carries the heads.
    copy->mArrowType = mArrowType;
    // The copy shares the source's item id.
    copy->mItemId = mItemId;
}

QDataStream *writeOpenLineRecord(QDataStream *stream, QOpenLineItem *item, const BeforeItemId &beforeItemId)
{
    // The open line's record is exactly the path-line record, including the step before the item
    // id.
    return writePathLineRecord(stream, item, beforeItemId);
}

QDataStream *readOpenLineRecord(QDataStream *stream, QOpenLineItem *item, const BeforeItemId &beforeItemId)
{
    return readPathLineRecord(stream, item, beforeItemId);
}
