/*
 * Keeps the width, height, radii and origin as members and rebuilds mPath from them whenever one
 * changes, then reapplies the fill. The fill pattern spans a rect at mOrigin with size mWidth by
 * mHeight, which can differ from where the path lies. The record writes the path together with
 * these members. The loader sets the stored path as it is and rebuilds nothing, so the path and
 * the members can disagree until a setter runs.
 */
#include "qroundedrect.h"

#include "project/qt4compat.h"
#include "project/streamio.h"
#include "shapes/fillpattern.h"
#include "shapes/shapeconventions.h"

#include <QPen>

namespace SC = ShapeConventions;

namespace {

QPainterPath roundedRectPath(const QRectF &rect, double xRadius, double yRadius)
{
    QPainterPath path;
    // AbsoluteSize makes the radii item units rather than percentages of the rect.
    path.addRoundedRect(rect, xRadius, yRadius, Qt::AbsoluteSize);
    return path;
}

} // namespace

QRoundedRect::QRoundedRect()
{
    setPen(Qt4::defaultPen());
    // Starts as a 100 by 100 square with radius 10 in both directions.
    mPath = roundedRectPath(QRectF(0, 0, 100, 100), 10, 10);
    setPath(mPath);
    setFlag(ItemIsSelectable, true);
    setFlag(ItemIsMovable, true);
}

void QRoundedRect::rebuildPath(const QRectF &rect)
{
    mPath = roundedRectPath(rect, mXRadius, mYRadius);
    setPath(mPath);
    // The pattern is reapplied after the path changes so the brush follows the new shape.
    applyPattern();
}

void QRoundedRect::applyPattern()
{
    QBrush result;
    // The fill rect comes from mOrigin and the size members, not from the path's bounds.
    if (FillPattern::brushFor(mPattern, QRectF(mOrigin, QSizeF(mWidth, mHeight)), mBackColor, mFrontColor, brush(),
                              FillPattern::OutOfRange::FrontColorBrush, FillPattern::OutOfRange::UnadjustedLinear,
                              &result))
        setBrush(result);
}

void QRoundedRect::setName(const QString &name)
{
    SC::setName(this, name);
}

QString QRoundedRect::name() const
{
    return shapeName(this);
}

void QRoundedRect::setXRadius(double radius)
{
    mXRadius = radius;
    // The radius, width and height setters all rebuild the path at (0,0), whatever origin
    // setRectInsidePen stored.
    rebuildPath(QRectF(0, 0, mWidth, mHeight));
}

void QRoundedRect::setYRadius(double radius)
{
    mYRadius = radius;
    rebuildPath(QRectF(0, 0, mWidth, mHeight));
}

void QRoundedRect::setWidth(double width)
{
    mWidth = width;
    rebuildPath(QRectF(0, 0, mWidth, mHeight));
}

void QRoundedRect::setHeight(double height)
{
    mHeight = height;
    rebuildPath(QRectF(0, 0, mWidth, mHeight));
}

void QRoundedRect::setRectInsidePen(const QRectF &rect)
{
    QRectF inside = rect;
    const int penWidth = pen().width();
    // A pen narrower than 1 leaves the rect unchanged. With width 2, (0,0,50,30) becomes
    // (1,1,48,28) and mOrigin becomes (1,1).
    if (penWidth >= 1)
        inside = QRectF(rect.x() + penWidth / 2.0, rect.y() + penWidth / 2.0, rect.width() - penWidth,
                        rect.height() - penWidth);
    mWidth = inside.width();
    mHeight = inside.height();
    mOrigin = inside.topLeft();
    rebuildPath(inside);
}

QGraphicsItem *QRoundedRect::clone()
{
    auto *copy = new QRoundedRect;
    // This path is rebuilt by setXRadius on the next line.
    copy->mPath = mPath;
    copy->setXRadius(mXRadius);
    copy->setYRadius(mYRadius);
    copy->setBackColor(mBackColor);
    copy->setFrontColor(mFrontColor);
    copy->setPattern(mPattern);
    copy->setLineType(mLineType);
    copy->setFlag(ItemIsSelectable, true);
    copy->setFlag(ItemIsMovable, true);
    copy->setName(name());
    copy->setLineColor(lineColor());
    copy->setLineWidth(lineWidth());
    // The size setters rebuild the copy's path with the source's size.
    copy->setHeight(mHeight);
    copy->setWidth(mWidth);
    // Places the copy so its bounds start where the source's scene bounds start, allowing for the
    // copy's own local offset.
    copy->setPos(sceneBoundingRect().topLeft() - copy->boundingRect().topLeft());
    copy->setAlpha(copy->alpha());
    copy->mItemId = mItemId;
    return copy;
}

QDataStream *saveRoundedRect(QDataStream *stream, QRoundedRect *item)
{
    // nullptr means no step is written before the item id.
    return writeRoundedRectRecord(stream, item, nullptr);
}

QDataStream *loadRoundedRect(QDataStream *stream, QRoundedRect *item)
{
    return readRoundedRectRecord(stream, item, nullptr);
}

QDataStream *writeRoundedRectRecord(QDataStream *stream, QRoundedRect *item, const BeforeItemId &beforeItemId)
{
    QDataStream &out = *stream;
    // The path is written as it is, next to the size and radius members it was built from.
    out << item->path();
    out << item->mWidth;
    out << item->mHeight;
    out << item->mXRadius;
    out << item->mYRadius;
    out << item->pen().color();
    out << qint32(item->pen().width());
    out << item->mBackColor;
    out << item->mFrontColor;
    out << qint32(item->mPattern);
    out << item->scenePos();
    out << qint32(item->mLineType);
    out << item->name();
    out << item->isVisible();
    out << qint32(SC::tag(item));
    out << SC::stringList(item);
    runBeforeItemId(beforeItemId, out);
    out << qint32(item->mItemId);
    return stream;
}

QDataStream *readRoundedRectRecord(QDataStream *stream, QRoundedRect *item, const BeforeItemId &beforeItemId)
{
    QDataStream &in = *stream;
    QPainterPath path;
    QColor penColor;
    qint32 penWidth = 0;
    QPointF position;
    QString name;
    bool visible = false;
    qint32 tag = 0;
    QStringList list;
    qint32 itemId = 0;

    // A path holding a non-finite coordinate comes back empty: Qt 5 drops it
    // where the studio kept it, and the shape shows nothing until a size or
    // radius setter rebuilds it.
    StreamIO::readPainterPath(in, path);
    in >> item->mWidth;
    in >> item->mHeight;
    in >> item->mXRadius;
    in >> item->mYRadius;
    in >> StreamIO::color(penColor);
    in >> penWidth;
    in >> StreamIO::color(item->mBackColor);
    in >> StreamIO::color(item->mFrontColor);
    in >> item->mPattern;
    in >> position;
    in >> item->mLineType;
    in >> name;
    in >> visible;
    in >> tag;
    StreamIO::readStringList(in, list);
    runBeforeItemId(beforeItemId, in);
    in >> itemId;

    QPen pen = Qt4::pen(penColor);
    pen.setWidth(penWidth);
    // The path is used as read and is not rebuilt from the loaded size and radii.
    item->setPath(path);
    item->setPen(pen);
    // mOrigin is not in the record, so the fill uses whatever origin the item already holds.
    item->setPattern(item->mPattern);
    item->setPos(position);
    // Comes after setPen so the dash style for the loaded line type is applied to the rebuilt pen.
    item->setLineType(item->mLineType);
    item->setName(name);
    item->setVisible(visible);
    SC::setTag(item, tag);
    SC::setStringList(item, list);
    item->mItemId = itemId;
    return stream;
}
