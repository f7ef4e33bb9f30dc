/*
 * Edits and streams a selectable line drawn as a painter path. The pen carries colour, width,
 * style and cap, and line type, arrow type and end style are also kept as members. moveVertex
 * edits one path element and can snap it to the horizontal or vertical of the first point. Records
 * go through the shared path-line record, with the stand-alone twin's block before the item id.
 */
#include "qlineitem.h"

#include "shapes/pathlinerecord.h"

#include "project/qt4compat.h"
#include "project/streamio.h"
#include "shapes/shapeconventions.h"

#include <QPainterPathStroker>
#include <QPen>
#include <cmath>

namespace SC = ShapeConventions;

QLineItem::QLineItem()
{
    initialise();
}

QLineItem::QLineItem(const QPainterPath &path, QGraphicsItem *parent)
    : GraphicsPathItemExt(path, parent)
{
    initialise();
}

void QLineItem::initialise()
{
    setLineType(1);
    setLineWidth(1);
    mLineEndStyle = 0;
    setFlag(ItemIsMovable, true);
    setFlag(ItemIsSelectable, true);
}

QPainterPath QLineItem::shape() const
{
    // A 7-wide stroke of the path serves as the hit and selection shape, 3.5 either side of the
    // line.
    QPainterPathStroker stroker;
    stroker.setWidth(7.0);
    return stroker.createStroke(path());
}

QRectF QLineItem::moveVertex(int index, const QPointF &scenePos)
{
    QPainterPath changed = path();
    // index is 1-based; 0 or anything beyond the element count leaves the path unchanged. The
    // result is an empty rect in every case.
    if (index < 1 || index > changed.elementCount())
        return QRectF();
    QPointF point = mapFromScene(scenePos);
    if (mSnap) {
        const QPointF first = changed.elementAt(0);
        // The direction in twelfths of a turn: 1 is 30 degrees.
        const double a = std::atan2(point.y() - first.y(), point.x() - first.x()) * 6 / 3.14159265;
        // Within 30 degrees of the first point's horizontal the y is pinned, and between 60 and
        // 120 degrees up or down the x is. In between, the point moves freely. A point at (10,2)
        // from (0,0) gives a = 0.377 and ends at (10,0).
        if ((a > -1 && a < 1) || (a > 5 && a < 6) || (a > -6 && a < -5))
            point.setY(first.y());
        else if ((a > 2 && a < 4) || (a > -4 && a < -2))
            point.setX(first.x());
    }
    // The 1-based index becomes element index - 1, and the path is set anew so the item updates.
    changed.setElementPositionAt(index - 1, point.x(), point.y());
    setPath(changed);
    return QRectF();
}

void QLineItem::setLineColor(const QColor &color)
{
    QPen changed = pen();
    changed.setColor(color);
    setPen(changed);
}

QColor QLineItem::lineColor() const
{
    return pen().color();
}

void QLineItem::setLineWidth(int width)
{
    QPen changed = pen();
    changed.setWidth(SC::storedPenWidth(width));
    setPen(changed);
}

int QLineItem::lineWidth() const
{
    return SC::shownPenWidth(pen());
}

void QLineItem::setLineType(int code)
{
    mLineType = code;
    QPen changed = pen();
    SC::applyLineType(changed, code);
    setPen(changed);
}

void QLineItem::setAlpha(int alpha)
{
    QColor color = lineColor();
    color.setAlpha(alpha);
    setLineColor(color);
}

int QLineItem::alpha() const
{
    return Qt4::colorComponents(lineColor()).alpha;
}

void QLineItem::setName(const QString &name)
{
    SC::setName(this, name);
}

QString QLineItem::name() const
{
    return shapeName(this);
}

void QLineItem::setArrowType(int type)
{
    GraphicsPathItemExt::setArrowType(type);
}

void QLineItem::setLineEndStyle(int code)
{
    mLineEndStyle = code;
    // The code is turned into a Qt cap style on the pen and also kept in mLineEndStyle.
    QPen changed = pen();
    changed.setCapStyle(SC::capStyleFromCode(code));
    setPen(changed);
}

int QLineItem::lineEndStyle()
{
    // Re-reads the cap from the pen and refreshes the member, so the answer follows a pen set
    // elsewhere.
    mLineEndStyle = SC::capStyleCode(pen().capStyle());
    return mLineEndStyle;
}

QGraphicsItem *QLineItem::clone()
{
    auto *copy = new QLineItem;
    // The path is in scene coordinates, so the copy's geometry does not depend on the original's
    // position.
    copy->setPath(mapToScene(path()));
    copy->setPen(pen());
    copy->setLineType(mLineType);
    copy->setLineWidth(lineWidth());
    copy->setName(name());
    copy->setPos(mapFromScene(scenePos()));
    copy->setFlag(ItemIsSelectable, true);
    copy->setFlag(ItemIsMovable, true);
    copy->setVisible(isVisible());
    // The copied path already carries the heads.
    copy->mArrowType = mArrowType;
    copy->mItemId = mItemId;
    return copy;
}

QDataStream *saveLineItem(QDataStream *stream, QLineItem *item)
{
    return writeLineRecord(stream, item, nullptr);
}

QDataStream *loadLineItem(QDataStream *stream, QLineItem *item)
{
    return readLineRecord(stream, item, nullptr);
}

QDataStream *writeLineRecord(QDataStream *stream, QLineItem *item, const BeforeItemId &beforeItemId)
{
    // The line's record layout is the shared path-line one, so any change there also changes this
    // format.
    return writePathLineRecord(stream, item, beforeItemId);
}

QDataStream *readLineRecord(QDataStream *stream, QLineItem *item, const BeforeItemId &beforeItemId)
{
    return readPathLineRecord(stream, item, beforeItemId);
}
