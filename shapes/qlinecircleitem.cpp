/*
 * Holds a line of segments whose path ends in a decoration sub-path. Colour, width and style live
 * on the pen, while line type, arrow type and end value are members. Pen setters copy the pen,
 * change one property and set it back. The record writer and reader share one field order with the
 * stand-alone twin, which adds its block before the item id. The reader applies the pen and path
 * before anything built on them.
 */
#include "qlinecircleitem.h"

#include "project/qt4compat.h"
#include "project/streamio.h"
#include "shapes/shapeconventions.h"

#include <QPen>

namespace SC = ShapeConventions;

QLineCircleItem::QLineCircleItem()
{
    initialise();
}

QLineCircleItem::QLineCircleItem(const QPainterPath &path, QGraphicsItem *parent)
    : GraphicsMultiPathItem(path, parent)
{
    initialise();
}

// Both constructors run this, giving the pen the style of line type 1 and width 1; the end value
// starts at 0.
void QLineCircleItem::initialise()
{
    mLineType = 1;
    mEndValue = 0;
    setLineType(1);
    setLineWidth(1);
}

void QLineCircleItem::setLineType(int code)
{
    mLineType = code;
    // Works on a copy of the pen and sets it back, so the width and colour stay as they were.
    QPen changed = pen();
    SC::applyLineType(changed, code);
    setPen(changed);
}

void QLineCircleItem::setLineWidth(int width)
{
    QPen changed = pen();
    changed.setWidth(SC::storedPenWidth(width));
    setPen(changed);
}

int QLineCircleItem::lineWidth() const
{
    return SC::shownPenWidth(pen());
}

void QLineCircleItem::setLineColor(const QColor &color)
{
    QPen changed = pen();
    changed.setColor(color);
    setPen(changed);
}

QColor QLineCircleItem::lineColor() const
{
    return pen().color();
}

void QLineCircleItem::setAlpha(int alpha)
{
    // Only the alpha of the pen colour changes; the RGB stays.
    QColor color = lineColor();
    color.setAlpha(alpha);
    setLineColor(color);
}

int QLineCircleItem::alpha() const
{
    return Qt4::colorComponents(lineColor()).alpha;
}

void QLineCircleItem::setArrowType(int type)
{
    GraphicsMultiPathItem::setArrowType(type);
}

void QLineCircleItem::setName(const QString &name)
{
    SC::setName(this, name);
}

QString QLineCircleItem::name() const
{
    return shapeName(this);
}

QList<QPointF> QLineCircleItem::endPoints() const
{
    QList<QPointF> points;
    const QList<QPolygonF> polygons = subPathPolygons();
    // With no segments the list comes back empty before first() is reached.
    if (polygons.isEmpty())
        return points;
    // Two segments A to B and B to C give A, B, C.
    points.append(mapToScene(polygons.first().first()));
    for (const QPolygonF &polygon : polygons)
        points.append(mapToScene(polygon.last()));
    return points;
}

QGraphicsItem *QLineCircleItem::clone()
{
    // The path is mapped to scene, so the copy at position zero covers the same place.
    auto *copy = new QLineCircleItem(mapToScene(path()), nullptr);
    copy->setPen(pen());
    copy->setLineType(mLineType);
    // Assigned, not set: the copied path already holds the decoration, and setArrowType would
    // rebuild it.
    copy->mArrowType = mArrowType;
    copy->mItemId = mItemId;
    return copy;
}

QDataStream *saveLineCircleItem(QDataStream *stream, QLineCircleItem *item)
{
    return writeLineCircleRecord(stream, item, nullptr);
}

QDataStream *loadLineCircleItem(QDataStream *stream, QLineCircleItem *item)
{
    return readLineCircleRecord(stream, item, nullptr);
}

QDataStream *writeLineCircleRecord(QDataStream *stream, QLineCircleItem *item, const BeforeItemId &beforeItemId)
{
    // The field order is the file format, and the reader must match it. Alpha is written beside a
    // pen colour that also carries it.
    QDataStream &out = *stream;
    out << item->path();
    out << qint32(item->alpha());
    out << qint32(item->pen().width());
    out << item->pen().color();
    // Scene position, which the reader applies through setPos.
    out << item->scenePos();
    out << item->isVisible();
    out << item->name();
    out << qint32(item->mLineType);
    out << qint32(item->mArrowType);
    out << qint32(item->mEndValue);
    out << qint32(SC::tag(item));
    out << SC::stringList(item);
    runBeforeItemId(beforeItemId, out);
    out << qint32(item->mItemId);
    return stream;
}

QDataStream *readLineCircleRecord(QDataStream *stream, QLineCircleItem *item, const BeforeItemId &beforeItemId)
{
    QDataStream &in = *stream;
    QPainterPath path;
    qint32 alpha = 0;
    qint32 penWidth = 0;
    QColor penColor;
    QPointF position;
    bool visible = false;
    QString name;
    qint32 arrowType = 0;
    qint32 tag = 0;
    QStringList list;
    qint32 itemId = 0;

    // A path holding a non-finite coordinate comes back empty: Qt 5 drops it
    // where the studio kept it, and the line is lost with it.
    StreamIO::readPainterPath(in, path);
    in >> alpha;
    in >> penWidth;
    in >> StreamIO::color(penColor);
    in >> position;
    in >> visible;
    in >> name;
    in >> item->mLineType;
    in >> arrowType;
    // Kept, so that a read item is written back with its own end value.
    in >> item->mEndValue;
    in >> tag;
    StreamIO::readStringList(in, list);
    runBeforeItemId(beforeItemId, in);
    in >> itemId;

    // The pen is set first and alpha after it, so the separately stored alpha wins over the
    // colour's own.
    QPen pen = Qt4::pen(penColor);
    pen.setWidth(penWidth);
    item->setPath(path);
    item->setPen(pen);
    item->setAlpha(alpha);
    item->setPos(position);
    item->setVisible(visible);
    item->setName(name);
    // Runs after setPen, which replaces the whole pen, so the style of the read line type is put
    // back on it.
    item->setLineType(item->mLineType);
    // The stored path ends with the decoration of the stored type: with that
    // type current, the rebuild replaces the decoration instead of adding one.
    item->mArrowType = arrowType;
    item->setArrowType(arrowType);
    SC::setTag(item, tag);
    SC::setStringList(item, list);
    item->mItemId = itemId;
    return stream;
}
