/*
 * Sets up the rectangle's defaults, builds its brush from the fill pattern over rect(), edits
 * single edges, and writes and reads its record. The record stores the rect as two corner points
 * and the raw pen width. The loader rebuilds the pen from the colour and width, then applies the
 * line type and join style on top of it, so the order of those setters matters. The record
 * functions take an optional step that runs just before the item id.
 */
#include "qrectitem.h"

#include "project/qt4compat.h"
#include "project/streamio.h"
#include "shapes/fillpattern.h"
#include "shapes/shapeconventions.h"

#include <QPen>

QRectItem::QRectItem()
    : FilledShape<GraphicsRectItemVexExt>(QRectF(0, 0, 100, 100), nullptr)
{
    initialise();
}

QRectItem::QRectItem(const QRectF &rect, QGraphicsItem *parent)
    : FilledShape<GraphicsRectItemVexExt>(rect, parent)
{
    initialise();
}

void QRectItem::initialise()
{
    setLineType(1);
    setPattern(1);
    // Join code 0 is the starting join style.
    setJoinStyle(0);
    setFlag(ItemIsMovable, true);
    setFlag(ItemIsSelectable, true);
}

QGraphicsItem *QRectItem::clone()
{
    auto *copy = new QRectItem;
    // mapRectToScene returns the axis-aligned bounds of the mapped rect, so a rotated source
    // becomes an unrotated copy covering its bounds.
    copy->setRect(mapRectToScene(rect()));
    copy->setBackColor(mBackColor);
    copy->setFrontColor(mFrontColor);
    copy->setPattern(mPattern);
    copy->setLineType(mLineType);
    copy->setFlag(ItemIsSelectable, true);
    copy->setFlag(ItemIsMovable, true);
    copy->setName(name());
    copy->setLineColor(lineColor());
    copy->setLineWidth(lineWidth());
    copy->setJoinStyle(joinStyle());
    copy->mItemId = mItemId;
    return copy;
}

void QRectItem::applyPattern()
{
    QBrush fill;
    // The pattern spans rect(). An out-of-range code gives a front-colour brush or an unadjusted
    // linear gradient, depending on the case.
    if (FillPattern::brushFor(mPattern, rect(), mBackColor, mFrontColor, brush(), FillPattern::OutOfRange::FrontColorBrush,
                              FillPattern::OutOfRange::UnadjustedLinear, &fill))
        setBrush(fill);
}

void QRectItem::setName(const QString &name)
{
    ShapeConventions::setName(this, name);
}

QString QRectItem::name() const
{
    return ShapeConventions::name(this);
}

void QRectItem::setStringList(const QStringList &list)
{
    ShapeConventions::setStringList(this, list);
}

QStringList QRectItem::stringList() const
{
    return ShapeConventions::stringList(this);
}

void QRectItem::setRotation(double angle)
{
    mRotation = angle;
    // Stores the angle and replaces the item's whole transform with a rotation about the rect.
    setTransform(ShapeConventions::rotationAbout(rect(), angle));
}

void QRectItem::setJoinStyle(int code)
{
    QPen p = pen();
    p.setJoinStyle(ShapeConventions::joinStyleFromCode(code));
    setPen(p);
}

int QRectItem::joinStyle() const
{
    return ShapeConventions::joinStyleCode(pen().joinStyle());
}

void QRectItem::setTop(double top)
{
    // QRectF::setTop keeps the bottom edge. For example, with top 10 and height 50, setTop(20)
    // leaves height 40.
    QRectF r = rect();
    r.setTop(top);
    setRect(r);
}

void QRectItem::setLeft(double left)
{
    QRectF r = rect();
    r.setLeft(left);
    setRect(r);
}

void QRectItem::setWidth(double width)
{
    QRectF r = rect();
    r.setWidth(width);
    setRect(r);
    // setWidth keeps the left edge; the pattern is reapplied so the fill follows the new size.
    setPattern(mPattern);
}

void QRectItem::setHeight(double height)
{
    QRectF r = rect();
    r.setHeight(height);
    setRect(r);
    setPattern(mPattern);
}

void QRectItem::setRectInsidePen(const QRectF &rect)
{
    // The pen width is an int. A width of 0 leaves the rect as given. With width 4, (0,0,100,50)
    // becomes (2,2,96,46).
    const int penWidth = pen().width();
    if (penWidth > 0)
        setRect(rect.x() + penWidth / 2.0, rect.y() + penWidth / 2.0, rect.width() - penWidth,
                rect.height() - penWidth);
    else
        setRect(rect);
    setPattern(mPattern);
}

QDataStream *saveRectItem(QDataStream *stream, QRectItem *item)
{
    // An empty BeforeItemId writes nothing between the string list and the item id.
    return writeRectRecord(stream, item, BeforeItemId());
}

QDataStream *loadRectItem(QDataStream *stream, QRectItem *item)
{
    return readRectRecord(stream, item, BeforeItemId());
}

QDataStream *writeRectRecord(QDataStream *stream, QRectItem *item, const BeforeItemId &beforeItemId)
{
    QDataStream &out = *stream;
    const QRectF r = item->rect();
    // The rect is stored as its two corners, and the reader turns them back into a width and
    // height.
    out << QPointF(r.x(), r.y());
    out << QPointF(r.x() + r.width(), r.y() + r.height());
    out << item->pen().color();
    // Writes the raw pen width, unlike the polygon record, which writes lineWidth().
    out << qint32(item->pen().width());
    out << item->mBackColor;
    out << item->mFrontColor;
    out << qint32(item->mPattern);
    out << item->scenePos();
    out << qint32(item->mLineType);
    out << item->isVisible();
    out << item->name();
    out << qint32(item->joinStyle());
    out << qint32(ShapeConventions::tag(item));
    out << item->stringList();
    runBeforeItemId(beforeItemId, out);
    out << qint32(item->mItemId);
    return stream;
}

QDataStream *readRectRecord(QDataStream *stream, QRectItem *item, const BeforeItemId &beforeItemId)
{
    QDataStream &in = *stream;
    QPointF topLeft, bottomRight, position;
    QColor penColor;
    qint32 penWidth = 0, joinStyle = 0, tag = 0, itemId = 0;
    bool visible = true;
    QString name;
    QStringList strings;
    in >> topLeft >> bottomRight >> StreamIO::color(penColor) >> penWidth;
    in >> StreamIO::color(item->mBackColor) >> StreamIO::color(item->mFrontColor) >> item->mPattern;
    in >> position >> item->mLineType >> visible >> name >> joinStyle >> tag;
    StreamIO::readStringList(in, strings);
    runBeforeItemId(beforeItemId, in);
    in >> itemId;

    // The pen is rebuilt from the stored colour and width. The line type and join style are set
    // after it, because setPen replaces them.
    QPen pen = Qt4::pen(penColor);
    pen.setWidth(penWidth);
    item->setPen(pen);
    // For example, corners (10,20) and (110,70) give a rect at (10,20) of size 100 by 50.
    item->setRect(topLeft.x(), topLeft.y(), bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y());
    item->setPattern(item->mPattern);
    item->setPos(position);
    item->setLineType(item->mLineType);
    item->setName(name);
    item->setVisible(visible);
    item->setJoinStyle(joinStyle);
    ShapeConventions::setTag(item, tag);
    item->setStringList(strings);
    item->mItemId = itemId;
    return stream;
}
