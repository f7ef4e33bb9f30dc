#include "qopenlineitem.h"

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
    QColor color = lineColor();
    color.setAlpha(alpha);
    setLineColor(color);
}

int QOpenLineItem::alpha() const
{
    return lineColor().alpha();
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
    const QList<QPolygonF> polygons = path().toSubpathPolygons();
    if (polygons.isEmpty())
        return points;
    for (const QPointF &point : polygons.first())
        points.append(mapToScene(point));
    return points;
}

void QOpenLineItem::copyInto(QOpenLineItem *copy, bool withName) const
{
    const QPainterPath scenePath = mapToScene(path());
    if (withName)
        copy->setName(name());
    copy->setPath(scenePath);
    copy->setPen(pen());
    copy->setLineType(mLineType);
    copy->setFlag(ItemIsSelectable, true);
    copy->setFlag(ItemIsMovable, true);
    // The copied path already carries the heads.
    copy->mArrowType = mArrowType;
    copy->mItemId = mItemId;
}

QDataStream *writeOpenLineRecord(QDataStream *stream, QOpenLineItem *item, const BeforeItemId &beforeItemId)
{
    QDataStream &out = *stream;
    out << item->path();
    out << qint32(item->alpha());
    out << qint32(item->pen().width());
    out << item->pen().color();
    out << item->scenePos();
    out << item->isVisible();
    out << item->name();
    out << qint32(item->mLineType);
    out << qint32(item->mArrowType);
    out << qint32(item->lineEndStyle());
    out << qint32(SC::tag(item));
    out << SC::stringList(item);
    runBeforeItemId(beforeItemId, out);
    out << qint32(item->mItemId);
    return stream;
}

QDataStream *readOpenLineRecord(QDataStream *stream, QOpenLineItem *item, const BeforeItemId &beforeItemId)
{
    QDataStream &in = *stream;
    QPainterPath path;
    qint32 alpha = 0;
    qint32 penWidth = 0;
    QColor penColor;
    QPointF position;
    bool visible = false;
    QString name;
    qint32 lineType = 0;
    qint32 arrowType = 0;
    qint32 lineEndStyle = 0;
    qint32 tag = 0;
    QStringList list;
    qint32 itemId = 0;

    // A path holding a non-finite coordinate comes back empty: Qt 5 drops it
    // where the studio kept it, and the line is lost with it.
    StreamIO::readPainterPath(in, path);
    in >> alpha;
    in >> penWidth;
    in >> penColor;
    in >> position;
    in >> visible;
    in >> name;
    in >> lineType;
    in >> arrowType;
    in >> lineEndStyle;
    in >> tag;
    StreamIO::readStringList(in, list);
    runBeforeItemId(beforeItemId, in);
    in >> itemId;

    QPen pen = Qt4::pen(penColor);
    pen.setWidth(penWidth);
    item->setPath(path);
    item->setPen(pen);
    item->setAlpha(alpha);
    item->setPos(position);
    item->setVisible(visible);
    item->setName(name);
    item->setLineType(lineType);
    item->setArrowType(arrowType);
    item->setLineEndStyle(lineEndStyle);
    SC::setTag(item, tag);
    SC::setStringList(item, list);
    item->mItemId = itemId;
    return stream;
}
