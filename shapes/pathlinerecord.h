#ifndef PATHLINERECORD_H
#define PATHLINERECORD_H

#include "project/qt4compat.h"
#include "project/streamio.h"
#include "shapes/shapeconventions.h"
#include "shapes/shaperecord.h"

#include <QPen>

// The record the straight line and the open lines (polyline, freehand line)
// share, field for field; each answers lineEndStyle in its own way.
template <class PathLine>
QDataStream *writePathLineRecord(QDataStream *stream, PathLine *item, const BeforeItemId &beforeItemId)
{
    namespace SC = ShapeConventions;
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

template <class PathLine>
QDataStream *readPathLineRecord(QDataStream *stream, PathLine *item, const BeforeItemId &beforeItemId)
{
    namespace SC = ShapeConventions;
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
    in >> StreamIO::color(penColor);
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

#endif // PATHLINERECORD_H
