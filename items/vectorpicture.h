#ifndef VECTORPICTURE_H
#define VECTORPICTURE_H

#include <QDataStream>
#include <QPointF>
#include <QRectF>
#include <QString>

class QGraphicsItem;
class QGraphicsSvgItem;

// Vector-picture children of groups (Qt type 13). A group keeps one picture
// file for all of them (its svgPath).
namespace VectorPicture {

// A picture item made from the file and fitted to the scene rectangle at the
// scene position.
QGraphicsSvgItem *create(const QString &file, qreal z, const QRectF &sceneRect, const QPointF &scenePos);

// The entry after the id 13: file, z, scene rectangle, scene position,
// visibility, tag, string list.
void writeEntry(QDataStream &stream, QGraphicsItem *child, const QString &file);
// Reads one entry; file receives the stored file. Null when the stream failed.
QGraphicsSvgItem *readEntry(QDataStream &stream, QString &file);

} // namespace VectorPicture

#endif // VECTORPICTURE_H
