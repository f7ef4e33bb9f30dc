/*
 * Keeps an unscaled picture in mOriginal and shows a copy scaled to a size taken from a scene
 * rectangle. Sizes are converted by clamping each side to plus or minus MaxShownSide, then
 * rounding or truncating it. showScaled shows the unscaled original when PictureLimits rejects the
 * size. The save and load pair write and read the z value, rect, picture, position, visibility,
 * name, tag and strings in the same order, and the loader applies them only after everything has
 * been read.
 */
#include "qpixmapitem.h"

#include "project/picturelimits.h"
#include "project/streamio.h"
#include "shapes/shapeconventions.h"

#include <cmath>

namespace {

int shownSide(qreal side)
{
    // A NaN or infinite side becomes 0 before qRound sees it, and the clamp keeps the result
    // within int range. For example, 20000.6 becomes 16384 and -3.4 becomes -3.
    if (!std::isfinite(side))
        return 0;
    return qRound(qBound(-qreal(QPixmapItem::MaxShownSide), side, qreal(QPixmapItem::MaxShownSide)));
}

} // namespace

QPixmapItem::QPixmapItem() = default;

QPixmapItem::QPixmapItem(const QPixmap &picture, const QSize &size)
{
    mOriginal = picture;
    showScaled(QSize(qMin(size.width(), MaxShownSide), qMin(size.height(), MaxShownSide)));
    mSceneRect = sceneBoundingRect();
    // The original is replaced by the scaled picture just shown, so later resizes scale from this
    // copy, not from the picture that was passed in.
    mOriginal = pixmap();
}

void QPixmapItem::setName(const QString &name)
{
    ShapeConventions::setName(this, name);
}

QString QPixmapItem::name() const
{
    return ShapeConventions::name(this);
}

void QPixmapItem::setOriginalPixmap(const QPixmap &picture)
{
    mOriginal = picture;
    setPixmap(picture);
}

QSize QPixmapItem::shownSize(const QRectF &rect)
{
    return QSize(shownSide(rect.width()), shownSide(rect.height()));
}

QSize QPixmapItem::cutShownSize(const QSizeF &size)
{
    // Truncates before clamping, so 10.9 gives 10 here, while shownSize would give 11.
    return QSize(shownSide(std::trunc(size.width())), shownSide(std::trunc(size.height())));
}

void QPixmapItem::showScaled(const QSize &size)
{
    // A null original shows an empty pixmap. Otherwise the picture is stretched without keeping
    // its aspect ratio, using fast (unsmoothed) scaling.
    if (mOriginal.isNull())
        setPixmap(QPixmap());
    else if (!PictureLimits::fits(size))
        setPixmap(mOriginal); // a rect of that size is no picture anyone shows
    else
        setPixmap(mOriginal.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void QPixmapItem::setSceneRect(const QRectF &rect)
{
    mSceneRect = rect;
    showScaled(shownSize(rect));
    // The rect is in scene coordinates but setPos takes parent coordinates, so the corner is
    // mapped into the parent first when there is one.
    const QPointF corner = parentItem() ? parentItem()->mapFromScene(rect.topLeft()) : rect.topLeft();
    setPos(corner);
}

void QPixmapItem::resizeToRect(const QRectF &rect)
{
    mSceneRect = rect;
    showScaled(shownSize(rect));
}

QPixmapItem *QPixmapItem::clone(QGraphicsItem *source)
{
    // A source that is not a QPixmapItem gives nullptr.
    auto *picture = dynamic_cast<QPixmapItem *>(source);
    if (!picture)
        return nullptr;
    const QRectF r = picture->sceneBoundingRect();
    // The rect is the source's however it is transformed, so the size is held
    // to the sizes a picture is shown at.
    auto *copy = new QPixmapItem(picture->originalPixmap(), cutShownSize(r.size()));
    copy->setPos(r.topLeft());
    // Rescales from the original to the rounded size of the rect, replacing the truncated size the
    // constructor used.
    copy->setSceneRect(r);
    copy->setName(picture->name());
    copy->setZValue(picture->zValue());
    return copy;
}

QDataStream *savePixmapItem(QDataStream *stream, QPixmapItem *item)
{
    QDataStream &out = *stream;
    // The field order here must match the read order in loadPixmapItem.
    out << double(item->zValue());
    out << item->mSceneRect;
    out << item->mOriginal;
    out << item->scenePos();
    out << item->isVisible();
    out << item->name();
    out << qint32(ShapeConventions::tag(item));
    out << ShapeConventions::stringList(item);
    return stream;
}

QDataStream *loadPixmapItem(QDataStream *stream, QPixmapItem *item)
{
    QDataStream &in = *stream;
    double z = 0;
    QRectF rect;
    QPixmap picture;
    QPointF position;
    bool visible = true;
    QString name;
    qint32 tag = 0;
    QStringList strings;
    in >> z >> rect;
    StreamIO::readPixmap(in, picture);
    in >> position >> visible >> name >> tag;
    StreamIO::readStringList(in, strings);

    item->setZValue(z);
    // The original is set before the resize, so the scaling starts from the loaded picture.
    item->setOriginalPixmap(picture);
    item->resizeToRect(rect);
    item->setPos(position);
    item->setVisible(visible);
    item->setName(name);
    ShapeConventions::setTag(item, tag);
    ShapeConventions::setStringList(item, strings);
    return stream;
}
