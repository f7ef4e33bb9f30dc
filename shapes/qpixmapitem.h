#ifndef QPIXMAPITEM_H
#define QPIXMAPITEM_H

#include "items/itemkeys.h"

#include <QDataStream>
#include <QGraphicsPixmapItem>
#include <QPixmap>
#include <QSize>

// A bitmap picture on a screen or in a control's look. It keeps the picture as
// given and shows a copy scaled to the rectangle it occupies in the scene, so
// every resize starts again from the unscaled picture.
class QPixmapItem : public QGraphicsPixmapItem
{
public:
    enum { Type = PictureShapeType }; // 65560

    // The largest side a shown picture is scaled to. The rectangle comes
    // from the file; the picture made for it must stay of a sane size.
    static constexpr int MaxShownSide = 16384;

    QPixmapItem();
    // Shows the picture scaled to the size, each side at most MaxShownSide
    // (unscaled when that spans more than PictureLimits::MaxPixels), and
    // keeps what it shows as the original.
    QPixmapItem(const QPixmap &picture, const QSize &size);

    int type() const override { return Type; }

    void setName(const QString &name);
    QString name() const;
    QPixmap originalPixmap() const { return mOriginal; }
    // Shows the picture unscaled and keeps it as the original.
    void setOriginalPixmap(const QPixmap &picture);
    // Shows the original scaled to the rect and moves the item to its corner.
    // A rect spanning more than PictureLimits::MaxPixels shows it unscaled.
    void setSceneRect(const QRectF &rect);
    // Shows the original scaled to the rect; the position stays.
    void resizeToRect(const QRectF &rect);
    QRectF sceneRect() const { return mSceneRect; }

    // The whole-pixel size a rect's picture is shown at, each side limited
    // to MaxShownSide (a side that is not a finite number counts as 0).
    static QSize shownSize(const QRectF &rect);
    // The same for a size whose sides are cut to whole pixels (as int() cuts
    // them), not rounded.
    static QSize cutShownSize(const QSizeF &size);

    // The copy groups and controls make of a picture child; the caller owns it.
    static QPixmapItem *clone(QGraphicsItem *source);

    QRectF mSceneRect;
    QPixmap mOriginal;

private:
    void showScaled(const QSize &size);
};

QDataStream *savePixmapItem(QDataStream *stream, QPixmapItem *item);
QDataStream *loadPixmapItem(QDataStream *stream, QPixmapItem *item);

#endif // QPIXMAPITEM_H
