/*
 * Draws a filled ellipse or pie sector and streams it. Changes to the rect go through setRect,
 * which rebuilds the brush for the new rect through applyPattern. There, pattern 27 builds a ring
 * gradient and any other code asks FillPattern for a brush. Angles are kept in Qt's sixteenths
 * unless they overflow; then the value as set is remembered, so a record writes back what it read.
 * writeElipseRecord and readElipseRecord hold the one field order shared with the stand-alone
 * twin, which adds its block before the item id.
 */
#include "qelipseitem.h"

#include "project/qt4compat.h"
#include "project/streamio.h"
#include "shapes/fillpattern.h"
#include "shapes/shapeconventions.h"

#include "items/itemkeys.h"

#include <QPen>

#include <limits>

namespace SC = ShapeConventions;

QElipseItem::QElipseItem()
    : FilledShape<GraphicsEllipseItemVexExt>(QRectF(0, 0, 100, 100), nullptr)
{
    initialise();
}

QElipseItem::QElipseItem(const QRectF &rect)
    : FilledShape<GraphicsEllipseItemVexExt>(rect, nullptr)
{
    initialise();
}

// Both constructors run this, giving pattern and line type 1 and making the item draggable and
// selectable.
void QElipseItem::initialise()
{
    setPattern(1);
    setLineType(1);
    setFlag(ItemIsMovable, true);
    setFlag(ItemIsSelectable, true);
}

// Just the rect, with no pen width added; clone places a sector copy by its top-left.
QRectF QElipseItem::boundingRect() const
{
    return rect();
}

void QElipseItem::applyPattern()
{
    QBrush result;
    // Ring fill: the stops are transparent from the centre out to mRingRatio, then back colour
    // from 0.01 beyond it to the edge. With ratio 0.6, the inner 60% of the radius is clear and
    // 0.61 to 1 is filled.
    if (mPattern == RingPattern) {
        QRadialGradient ring = FillPattern::radialGradient(-1, rect(), mBackColor, mFrontColor);
        const QColor clear(255, 0, 0, 0);
        ring.setColorAt(0, clear);
        ring.setColorAt(mRingRatio, clear);
        ring.setColorAt(mRingRatio + 0.01, mBackColor);
        ring.setColorAt(1, mBackColor);
        setBrush(QBrush(ring));
        return;
    }
    // brushFor reports through its return value whether it made a brush; when it returns false the
    // current brush stays.
    if (FillPattern::brushFor(mPattern, rect(), mBackColor, mFrontColor, brush(), FillPattern::OutOfRange::KeepBrush,
                              FillPattern::OutOfRange::KeepBrush, &result))
        setBrush(result);
}

void QElipseItem::setName(const QString &name)
{
    SC::setName(this, name);
}

QString QElipseItem::name() const
{
    return shapeName(this);
}

void QElipseItem::setStringList(const QStringList &list)
{
    SC::setStringList(this, list);
}

QStringList QElipseItem::stringList() const
{
    return SC::stringList(this);
}

void QElipseItem::setRotation(double degrees)
{
    // rotation() answers from this member. The turn itself lives only in the transform, and
    // QGraphicsItem's own rotation property is left alone.
    mRotation = degrees;
    setTransform(SC::rotationAbout(rect(), degrees));
}

namespace {

// Qt's ellipse angles are in sixteenths of a degree.
constexpr int SixteenthsPerDegree = 16;

// True when degrees times 16 fits in an int; with a 32-bit int that is -134217728 to 134217727.
bool fitsInSixteenths(int degrees)
{
    return degrees >= std::numeric_limits<int>::min() / SixteenthsPerDegree
        && degrees <= std::numeric_limits<int>::max() / SixteenthsPerDegree;
}

} // namespace

void QElipseItem::setStartAngle(int degrees)
{
    const bool fits = fitsInSixteenths(degrees);
    // 200000000 does not fit, so it is kept here and drawn as 200000000 % 360 = 200, that is 3200
    // sixteenths, while startAngle() answers 200000000. 90 fits, is stored as 1440 and reads back
    // as 90.
    mUnshownStartAngle = fits ? std::nullopt : std::optional<int>(degrees);
    // A start angle repeats every full turn.
    QGraphicsEllipseItem::setStartAngle((fits ? degrees : degrees % 360) * SixteenthsPerDegree);
}

void QElipseItem::setSpanAngle(int degrees)
{
    const bool fits = fitsInSixteenths(degrees);
    // -200000000 does not fit and is drawn as -360, a full turn the other way.
    mUnshownSpanAngle = fits ? std::nullopt : std::optional<int>(degrees);
    // Any span beyond a full turn draws the whole ellipse.
    QGraphicsEllipseItem::setSpanAngle((fits ? degrees : qBound(-360, degrees, 360)) * SixteenthsPerDegree);
}

int QElipseItem::startAngle() const
{
    // With no remembered value the sixteenths are divided back; for angles set here the division
    // is exact.
    return mUnshownStartAngle.value_or(QGraphicsEllipseItem::startAngle() / SixteenthsPerDegree);
}

int QElipseItem::spanAngle() const
{
    return mUnshownSpanAngle.value_or(QGraphicsEllipseItem::spanAngle() / SixteenthsPerDegree);
}

void QElipseItem::setAuxInt(int value)
{
    setData(ItemAuxIntKey, value);
}

int QElipseItem::auxInt() const
{
    return data(ItemAuxIntKey).toInt();
}

void QElipseItem::setRingRatio(float ratio, int pattern)
{
    // Stores the ratio first, then sets the pattern again, so the pattern is set with the new
    // ratio in place.
    mRingRatio = ratio;
    setPattern(pattern);
}

void QElipseItem::setRect(const QRectF &rect)
{
    QGraphicsEllipseItem::setRect(rect);
    applyPattern();
}

void QElipseItem::setTop(double top)
{
    QRectF changed = rect();
    changed.setTop(top);
    // Goes straight to Qt's setRect, so unlike setWidth and setHeight this does not rebuild the
    // brush for the changed rect.
    QGraphicsEllipseItem::setRect(changed);
}

void QElipseItem::setLeft(double left)
{
    QRectF changed = rect();
    changed.setLeft(left);
    QGraphicsEllipseItem::setRect(changed);
}

void QElipseItem::setWidth(double width)
{
    QRectF changed = rect();
    changed.setWidth(width);
    // Goes through this class's setRect, so the brush is rebuilt for the new size.
    setRect(changed);
}

void QElipseItem::setHeight(double height)
{
    QRectF changed = rect();
    changed.setHeight(height);
    setRect(changed);
}

QGraphicsItem *QElipseItem::clone()
{
    QElipseItem *copy = nullptr;
    // A full ellipse is copied in scene coordinates at position zero. A sector keeps local
    // coordinates, copies its angles and is moved so that its rect's top-left lands on the
    // original's scene top-left.
    if (spanAngle() == 360) {
        copy = new QElipseItem(mapRectToScene(rect()));
    } else {
        copy = new QElipseItem(rect());
        copy->setSpanAngle(spanAngle());
        copy->setStartAngle(startAngle());
        copy->setPos(mapToScene(rect().topLeft()) - copy->boundingRect().topLeft());
    }
    copy->setPen(pen());
    copy->setBackColor(mBackColor);
    copy->setFrontColor(mFrontColor);
    copy->setPattern(mPattern);
    copy->setName(name());
    copy->setLineType(mLineType);
    // Sets the pattern once more, now with the ring ratio in place.
    copy->setRingRatio(mRingRatio, mPattern);
    copy->mItemId = mItemId;
    copy->setFlag(ItemIsSelectable, true);
    copy->setFlag(ItemIsMovable, true);
    return copy;
}

QDataStream *saveElipseItem(QDataStream *stream, QElipseItem *item)
{
    // Plain record: no step is passed, so nothing is written between the ring ratio and the item
    // id.
    return writeElipseRecord(stream, item, nullptr);
}

QDataStream *loadElipseItem(QDataStream *stream, QElipseItem *item)
{
    return readElipseRecord(stream, item, nullptr);
}

QDataStream *writeElipseRecord(QDataStream *stream, QElipseItem *item, const BeforeItemId &beforeItemId)
{
    // The field order is the file format, so reader and writer must change together. The string
    // list fills two fixed slots.
    QDataStream &out = *stream;
    const QRectF rect = item->rect();
    const QStringList list = item->stringList();
    out << item->pen().color();
    out << qint32(item->pen().width());
    out << rect.topLeft();
    // Stores the bottom-right corner, not the size: a rect at (10,20) of 30 by 40 writes (40,60).
    out << QPointF(rect.x() + rect.width(), rect.y() + rect.height());
    out << item->name();
    out << qint32(item->auxInt());
    out << qint32(item->mPattern);
    out << qint32(item->mLineType);
    out << double(item->rotation());
    out << item->mBackColor;
    out << item->mFrontColor;
    // Through the accessors, so an angle too large for sixteenths is written as it was set.
    out << qint32(item->spanAngle());
    out << qint32(item->startAngle());
    out << list;
    out << turnedShapePosition(item, SC::rotationAbout(rect, item->rotation()));
    out << item->isVisible();
    out << qint32(SC::tag(item));
    out << list;
    out << item->mRingRatio;
    runBeforeItemId(beforeItemId, out);
    out << qint32(item->mItemId);
    return stream;
}

QDataStream *readElipseRecord(QDataStream *stream, QElipseItem *item, const BeforeItemId &beforeItemId)
{
    // Every field is read into locals, and the item's colours into its members, before any setter
    // runs; the setters then run in an order where each sees what it needs.
    QDataStream &in = *stream;
    QColor penColor;
    qint32 penWidth = 0;
    QPointF topLeft;
    QPointF bottomRight;
    QString name;
    qint32 auxInt = 0;
    qint32 pattern = 0;
    qint32 lineType = 0;
    double rotation = 0;
    qint32 spanAngle = 0;
    qint32 startAngle = 0;
    QStringList firstList;
    QPointF position;
    bool visible = false;
    qint32 tag = 0;
    QStringList secondList;
    float ringRatio = 0;
    qint32 itemId = 0;

    in >> StreamIO::color(penColor);
    in >> penWidth;
    in >> topLeft;
    in >> bottomRight;
    in >> name;
    in >> auxInt;
    in >> pattern;
    in >> lineType;
    in >> rotation;
    in >> StreamIO::color(item->mBackColor);
    in >> StreamIO::color(item->mFrontColor);
    in >> spanAngle;
    in >> startAngle;
    StreamIO::readStringList(in, firstList);
    in >> position;
    in >> visible;
    in >> tag;
    StreamIO::readStringList(in, secondList);
    in >> ringRatio;
    runBeforeItemId(beforeItemId, in);
    in >> itemId;

    QPen pen = Qt4::pen(penColor);
    pen.setWidth(penWidth);
    // The rect comes first so the pattern and rotation are built for it; (10,20) and (40,60) give
    // 30 by 40 at (10,20).
    item->setRect(QRectF(topLeft.x(), topLeft.y(), bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
    item->setName(name);
    item->setAuxInt(auxInt);
    // The colours were read straight into the members, so the pattern is set with the read
    // colours.
    item->setPattern(pattern);
    item->setPen(pen);
    item->setLineType(lineType);
    // Rotation comes before position: setRotation replaces the transform and leaves pos alone.
    item->setRotation(rotation);
    item->setSpanAngle(spanAngle);
    item->setStartAngle(startAngle);
    item->setStringList(firstList);
    item->setPos(position);
    item->setVisible(visible);
    SC::setTag(item, tag);
    // The second list is applied last, so it wins over the first.
    item->setStringList(secondList);
    // The ring ratio comes last, so the pattern is set again with the read ratio.
    item->setRingRatio(ringRatio, item->mPattern);
    item->mItemId = itemId;
    return stream;
}
