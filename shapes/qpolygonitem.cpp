/*
 * Sets up the polygon's colours, fill and line type, builds its brush from the fill pattern over
 * its bounding rect, makes scene-coordinate copies, and writes and reads its record. The write and
 * read functions mirror each other field for field, with an optional step just before the item id.
 * Plain save and load pass nullptr, so no step runs. The loader reads every field first and then
 * applies them through the setters.
 */
#include "qpolygonitem.h"

#include "project/streamio.h"
#include "shapes/fillpattern.h"
#include "shapes/shapeconventions.h"

#include <QPen>

namespace SC = ShapeConventions;

QPolygonItem::QPolygonItem()
{
    initialise();
}

QPolygonItem::QPolygonItem(const QPolygonF &polygon)
    : FilledShape<GraphicsPolygonItemVexExt>(polygon, nullptr)
{
    initialise();
}

void QPolygonItem::initialise()
{
    // The polygon's colours start the other way round.
    mBackColor = QColor(0, 0, 0, 255);
    mFrontColor = QColor(255, 255, 255, 255);
    // The colours are assigned directly before the pattern and line type are set.
    setPattern(1);
    setLineType(1);
}

void QPolygonItem::applyPattern()
{
    QBrush result;
    // The pattern spans the bounding rect. An out-of-range code keeps the current brush in both
    // out-of-range cases, and the brush changes only when brushFor returns true.
    if (FillPattern::brushFor(mPattern, boundingRect(), mBackColor, mFrontColor, brush(),
                              FillPattern::OutOfRange::KeepBrush, FillPattern::OutOfRange::KeepBrush, &result))
        setBrush(result);
}

void QPolygonItem::setName(const QString &name)
{
    SC::setName(this, name);
}

QString QPolygonItem::name() const
{
    return shapeName(this);
}

QGraphicsItem *QPolygonItem::clone()
{
    auto *copy = new QPolygonItem;
    copy->setName(name());
    // The polygon is mapped to the scene, so the copy's points carry the source's position and
    // transform.
    copy->setPolygon(mapToScene(polygon()));
    copy->setPen(pen());
    // Comes after setPen so the dash style for mLineType is applied to the copied pen.
    copy->setLineType(mLineType);
    copy->setBackColor(mBackColor);
    copy->setFrontColor(mFrontColor);
    copy->setPattern(mPattern);
    copy->setFlag(ItemIsSelectable, true);
    copy->setFlag(ItemIsMovable, true);
    copy->mItemId = mItemId;
    return copy;
}

QDataStream *savePolygonItem(QDataStream *stream, QPolygonItem *item)
{
    // nullptr means nothing is written between the string list and the item id.
    return writePolygonRecord(stream, item, nullptr);
}

QDataStream *loadPolygonItem(QDataStream *stream, QPolygonItem *item)
{
    return readPolygonRecord(stream, item, nullptr);
}

QDataStream *writePolygonRecord(QDataStream *stream, QPolygonItem *item, const BeforeItemId &beforeItemId)
{
    QDataStream &out = *stream;
    out << item->name();
    out << item->polygon();
    out << qint32(item->alpha());
    out << qint32(item->mLineType);
    // Writes lineWidth() as it reports it, not the raw pen width that the rectangle's record
    // stores.
    out << qint32(item->lineWidth());
    out << item->lineColor();
    out << item->mBackColor;
    out << item->mFrontColor;
    out << qint32(item->mPattern);
    out << item->scenePos();
    out << item->isVisible();
    out << qint32(SC::tag(item));
    out << SC::stringList(item);
    // The basic polygon's permission block goes here, so readers expecting the plain record must
    // pass no step.
    runBeforeItemId(beforeItemId, out);
    out << qint32(item->mItemId);
    return stream;
}

QDataStream *readPolygonRecord(QDataStream *stream, QPolygonItem *item, const BeforeItemId &beforeItemId)
{
    QDataStream &in = *stream;
    QString name;
    QPolygonF polygon;
    qint32 alpha = 0;
    qint32 lineType = 0;
    qint32 lineWidth = 0;
    QColor lineColor;
    QPointF position;
    bool visible = false;
    qint32 tag = 0;
    QStringList list;
    qint32 itemId = 0;

    in >> name;
    StreamIO::readPolygonF(in, polygon);
    in >> alpha;
    in >> lineType;
    in >> lineWidth;
    in >> StreamIO::color(lineColor);
    in >> StreamIO::color(item->mBackColor);
    in >> StreamIO::color(item->mFrontColor);
    in >> item->mPattern;
    in >> position;
    in >> visible;
    in >> tag;
    StreamIO::readStringList(in, list);
    runBeforeItemId(beforeItemId, in);
    in >> itemId;

    item->setName(name);
    item->setPolygon(polygon);
    item->setAlpha(alpha);
    item->setLineType(lineType);
    item->setLineWidth(lineWidth);
    item->setLineColor(lineColor);
    // Calls setPattern with the value already in mPattern so the fill takes the loaded colours and
    // polygon.
    item->setPattern(item->mPattern);
    item->setPos(position);
    item->setVisible(visible);
    SC::setTag(item, tag);
    SC::setStringList(item, list);
    item->mItemId = itemId;
    return stream;
}
