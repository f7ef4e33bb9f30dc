/*
 * Saves and restores the vector-picture children of a group. writeEntry writes seven fields in a
 * fixed order and readEntry reads them in that same order, so the two must change together.
 * readEntry rebuilds the item through create, which stretches the picture's natural bounds to the
 * stored scene rectangle and places it at the stored position.
 */
#include "vectorpicture.h"

#include "items/itemkeys.h"
#include "project/streamio.h"

#include <QGraphicsSvgItem>
#include <QStringList>
#include <cmath>

namespace VectorPicture {

// Scale that turns extent into target. A picture that did not load (or has no
// extent) is left unscaled in that direction rather than scaled to infinity.
static qreal fitScale(qreal target, qreal extent)
{
    const qreal scale = target / extent;
    // For example, target 200 and extent 100 give 2. An extent of 0 gives an infinite or NaN
    // quotient, and then the scale is 1.
    return std::isfinite(scale) ? scale : 1.0;
}

QGraphicsSvgItem *create(const QString &file, qreal z, const QRectF &sceneRect, const QPointF &scenePos)
{
    auto *picture = new QGraphicsSvgItem(file);
    picture->setZValue(z);
    // The item is new, so its bounds are still unscaled here.
    const QRectF natural = picture->sceneBoundingRect();
    const qreal sx = fitScale(sceneRect.width(), natural.width());
    const qreal sy = fitScale(sceneRect.height(), natural.height());
    picture->setTransform(QTransform::fromScale(sx, sy), true);
    picture->setPos(scenePos);
    return picture;
}

void writeEntry(QDataStream &stream, QGraphicsItem *child, const QString &file)
{
    stream << file;
    // The value is written as a double, so its width does not depend on qreal.
    stream << double(child->zValue());
    stream << child->sceneBoundingRect();
    stream << child->scenePos();
    stream << child->isVisible();
    stream << qint32(child->data(ItemTagKey).toInt());
    stream << child->data(ItemStringListKey).toStringList();
}

QGraphicsSvgItem *readEntry(QDataStream &stream, QString &file)
{
    double z = 0;
    QRectF sceneRect;
    QPointF scenePos;
    bool visible = false;
    qint32 tag = 0;
    QStringList strings;
    stream >> file;
    stream >> z;
    stream >> sceneRect;
    stream >> scenePos;
    stream >> visible;
    stream >> tag;
    StreamIO::readStringList(stream, strings);
    // A single check covers every read. On any failure no item is built, though file may already
    // hold the name that was read.
    if (stream.status() != QDataStream::Ok)
        return nullptr;

    QGraphicsSvgItem *picture = create(file, z, sceneRect, scenePos);
    picture->setVisible(visible);
    picture->setData(ItemTagKey, tag);
    picture->setData(ItemStringListKey, strings);
    return picture;
}

} // namespace VectorPicture
