/*
 * Builds and keeps a pie sector: every change to the rect or the angles goes through rebuildPath,
 * which redraws the path from the rect's centre along the arc and then refits the fill brush to
 * the rect. Handles past the base's first nine are read off that path. clone builds a copy through
 * the same setters. writeArcRecord and readArcRecord store and restore the fields in one fixed
 * order, with an optional block just before the item id.
 */
#include "qarcitem.h"

#include "project/qt4compat.h"
#include "project/streamio.h"
#include "shapes/fillpattern.h"
#include "shapes/shapeconventions.h"

#include <QPen>
#include <cmath>

namespace SC = ShapeConventions;

QArcItem::QArcItem()
{
    setPen(Qt4::defaultPen());
    // The path is built from the default rect and angles: a quarter sector starting at 45 degrees.
    rebuildPath();
    setFlag(ItemIsSelectable, true);
    setFlag(ItemIsMovable, true);
}

void QArcItem::rebuildPath()
{
    QPainterPath sector;
    // Starting at the centre makes the path's first point the centre and its second the arc's
    // start, which handlePos relies on; filling closes the shape back to the centre.
    sector.moveTo(mArcRect.center());
    sector.arcTo(mArcRect, mStartAngle, mSpanAngle);
    mPath = sector;
    setPath(sector);
    // The brush depends on mArcRect, so it is refitted after every rebuild.
    applyPattern();
}

void QArcItem::applyPattern()
{
    QBrush result;
    // When brushFor answers false the item keeps the brush it had.
    if (FillPattern::brushFor(mPattern, mArcRect, mBackColor, mFrontColor, brush(),
                              FillPattern::OutOfRange::FrontColorBrush, FillPattern::OutOfRange::UnadjustedLinear,
                              &result))
        setBrush(result);
}

QPointF QArcItem::handlePos(int index, const QRectF &rect) const
{
    if (index < 9)
        return ZelDrawItemBase::handlePos(index, rect);
    const QList<QPolygonF> polygons = path().toSubpathPolygons();
    // Without exactly one subpath of at least two points, the handle goes to the point (0, 0),
    // which is not mapped to the scene.
    if (polygons.size() != 1 || polygons.first().size() < 2)
        return QPointF(0, 0);
    const QPolygonF &points = polygons.first();
    // Handle 9 is the middle of the radius to the arc's start and handle 10 the middle of the
    // radius to its end; any other index gets the item's origin in scene coordinates.
    if (index == 9)
        return mapToScene((points.first() + points.at(1)) / 2);
    if (index == 10)
        return mapToScene((points.first() + points.last()) / 2);
    return mapToScene(QPointF(0, 0));
}

QRectF QArcItem::resizeByHandle(int, const QPointF &, const QRectF &rect, bool) const
{
    return rect;
}

void QArcItem::setName(const QString &name)
{
    SC::setName(this, name);
}

QString QArcItem::name() const
{
    return shapeName(this);
}

void QArcItem::setStartAngle(double degrees)
{
    mStartAngle = degrees;
    rebuildPath();
}

void QArcItem::setSpanAngle(double degrees)
{
    mSpanAngle = degrees;
    rebuildPath();
}

void QArcItem::setRect(const QRectF &rect)
{
    // boundingRect answers mArcRect directly, so the scene must be told before the rect changes.
    prepareGeometryChange();
    mArcRect = rect;
    rebuildPath();
}

void QArcItem::setWidth(double width)
{
    QRectF changed = mArcRect;
    changed.setWidth(width);
    setRect(changed);
}

void QArcItem::setHeight(double height)
{
    QRectF changed = mArcRect;
    changed.setHeight(height);
    setRect(changed);
}

double QArcItem::vectorAngle(double dx, double dy)
{
    constexpr double Near = 0.01;
    constexpr double DegreesPerRadian = 57.29577951308232;
    // Components within 0.01 of zero snap to an axis, which also keeps atan away from a near-zero
    // division; when both are near zero the answer is 0.
    if (dx > -Near && dx < Near) {
        if (dy > 0)
            return 90;
        return dy < 0 ? 270 : 0;
    }
    if (dy > -Near && dy < Near)
        return dx < 0 ? 180 : 0;
    // atan gives -90 up to 90. For example, (1, 1) gives 45, (-1, 1) gives -45 + 180 = 135, and
    // (1, -1) gives -45 + 360 = 315.
    const double a = std::atan(dy / dx) * DegreesPerRadian;
    if (dx < 0)
        return a + 180;
    return dy >= 0 ? a : a + 360;
}

QGraphicsItem *QArcItem::clone()
{
    auto *copy = new QArcItem;
    copy->setRect(mArcRect);
    copy->setStartAngle(mStartAngle);
    copy->setSpanAngle(mSpanAngle);
    copy->setBackColor(mBackColor);
    copy->setFrontColor(mFrontColor);
    copy->setPattern(mPattern);
    copy->setLineType(mLineType);
    copy->setFlag(ItemIsSelectable, true);
    copy->setFlag(ItemIsMovable, true);
    copy->setName(name());
    copy->setLineColor(lineColor());
    copy->setLineWidth(lineWidth());
    // The copy's bounding rect is mArcRect, so subtracting its top left puts the copy's rect on
    // the scene point where the original's top left is.
    copy->setPos(mapToScene(mArcRect.topLeft()) - copy->boundingRect().topLeft());
    copy->setAlpha(alpha());
    copy->mItemId = mItemId;
    return copy;
}

QDataStream *saveArcItem(QDataStream *stream, QArcItem *item)
{
    // A null block means the record goes straight from the string list to the item id.
    return writeArcRecord(stream, item, nullptr);
}

QDataStream *loadArcItem(QDataStream *stream, QArcItem *item)
{
    return readArcRecord(stream, item, nullptr);
}

QDataStream *writeArcRecord(QDataStream *stream, QArcItem *item, const BeforeItemId &beforeItemId)
{
    // readArcRecord must read these fields in exactly this order.
    QDataStream &out = *stream;
    out << item->path();
    out << item->mArcRect;
    out << item->mStartAngle;
    out << item->mSpanAngle;
    out << item->pen().color();
    out << qint32(item->pen().width());
    out << item->mBackColor;
    out << item->mFrontColor;
    out << qint32(item->mPattern);
    out << item->scenePos();
    out << qint32(item->mLineType);
    out << qint32(item->alpha());
    out << item->name();
    out << item->isVisible();
    out << qint32(SC::tag(item));
    out << SC::stringList(item);
    runBeforeItemId(beforeItemId, out);
    out << qint32(item->mItemId);
    return stream;
}

QDataStream *readArcRecord(QDataStream *stream, QArcItem *item, const BeforeItemId &beforeItemId)
{
    QDataStream &in = *stream;
    QPainterPath path;
    QRectF arcRect;
    double startAngle = 0;
    double spanAngle = 0;
    QColor penColor;
    qint32 penWidth = 0;
    qint32 pattern = 0;
    QPointF position;
    qint32 alpha = 0;
    QString name;
    bool visible = false;
    qint32 tag = 0;
    QStringList list;
    qint32 itemId = 0;

    // The stored path is only a placeholder until the angles rebuild it, so a
    // path that Qt 5 drops for a non-finite coordinate loses nothing here.
    StreamIO::readPainterPath(in, path);
    in >> arcRect;
    in >> startAngle;
    in >> spanAngle;
    in >> StreamIO::color(penColor);
    in >> penWidth;
    in >> StreamIO::color(item->mBackColor);
    in >> StreamIO::color(item->mFrontColor);
    in >> pattern;
    in >> position;
    in >> item->mLineType;
    in >> alpha;
    in >> name;
    in >> visible;
    in >> tag;
    StreamIO::readStringList(in, list);
    runBeforeItemId(beforeItemId, in);
    in >> itemId;

    // setRect comes first so that the angle setters rebuild the path on the loaded rect; the
    // colours are already in the members, so each rebuild fits the brush to them.
    item->setRect(arcRect);
    item->setPath(path);
    item->setSpanAngle(spanAngle);
    item->setStartAngle(startAngle);
    item->setLineColor(penColor);
    item->setLineWidth(penWidth);
    // The line type was read straight into the member; passing it through the setter applies it.
    item->setLineType(item->mLineType);
    item->setAlpha(alpha);
    item->setPos(position);
    item->setName(name);
    item->setVisible(visible);
    item->setPattern(pattern);
    SC::setTag(item, tag);
    SC::setStringList(item, list);
    item->mItemId = itemId;
    return stream;
}
