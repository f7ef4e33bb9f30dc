#ifndef ITEMPROXY_H
#define ITEMPROXY_H

#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QGraphicsItem;
class QItemGroup;

// A handle on one item that works on items of any kind the same way: its
// name and free value, its parent's place, its children, copies, composite
// figures and properties set by name. The proxy owns no item it is given;
// what its operations answer as std::unique_ptr belongs to the caller. The
// one exception is a copy it makes (copyFrom, copyFromAny): the proxy, and
// every proxy copied from it, holds that copy until a caller takes it with
// takeCopy, so no proxy points at a copy nobody holds; a copy never taken
// goes with the last proxy holding it. On a proxy without item (a copy that
// failed) every operation does nothing and answers an empty value.
class ItemProxy
{
public:
    explicit ItemProxy(QGraphicsItem *item);

    QGraphicsItem *item() const { return mItem; }

    // The editor's rescale asks for these; items keep their size.
    void scaleWidth(double) {}
    void scaleHeight(double) {}

    QString name() const;
    void setName(const QString &name);
    // One free value per item: storing a list replaces an int and the other
    // way round; reading the other form converts what is stored.
    QStringList stringList() const;
    void setStringList(const QStringList &list);
    int intValue() const;
    void setIntValue(int value);

    // The scene place of the item's parent; 0 without parent.
    int left() const;
    int top() const;
    void setLeft(int x);
    void setTop(int y);

    void setChildrenVisible(bool visible);
    void setChildVisible(const QString &name, bool visible);
    // The text of the first text box child; empty without one.
    QString text() const;
    // The unscaled picture of the first picture child; null without one.
    std::unique_ptr<QPixmap> pixmap() const;
    QString shape0Text() const;
    QString shape1Text() const;
    // Null without children; an empty picture without a child of the state
    // figure's name; else pixmap() of that child.
    std::unique_ptr<QPixmap> shape0Pixmap() const;
    std::unique_ptr<QPixmap> shape1Pixmap() const;
    // The pattern (filled shapes, text boxes) or line type (lines, polylines)
    // of every part of the child "mUnit".
    void setUnitPattern(int value);

    // The item becomes a new copy of source, not selectable, with source's
    // name, tag and string list, held by the proxy; true when a copy was
    // made. copyFrom copies shapes, pictures, groups and controls;
    // copyFromAny also the stand-alone shapes. Without a copy the item
    // becomes null. The item before is left as it was, unless it is a copy
    // this proxy holds alone: nobody could reach that one any more.
    bool copyFrom(QGraphicsItem *source);
    bool copyFromAny(QGraphicsItem *source);
    // The copy the proxy holds, now the caller's; the proxy keeps pointing
    // at it. Null when it holds none (it was given its item, the copy failed
    // or was taken). Take it before putting it into a screen or a group.
    std::unique_ptr<QGraphicsItem> takeCopy();

    // Mode 1: an empty group. Otherwise two green frames "rc1" and "rc2", the
    // picture "image" over "rc2" (when given) and the caption "txt" centred
    // on it, in a group named name.
    static std::unique_ptr<QItemGroup> buildComposite(int mode, const QPixmap *picture, const QString &text,
                                                      const QString &name);
    // A new group of the composite's children with the picture placed in
    // "rc2" (placePicture) in place of the old picture child, or without any
    // picture child when picture is null. The children move into the new
    // group; the picture child replaced stays in the composite.
    static std::unique_ptr<QItemGroup> rebuildWithPicture(QGraphicsItem *composite, const QPixmap *picture,
                                                          bool fill, int margin, int position);
    // A new group of the item's children in which the state figure "Shape0"
    // (state 0) or "Shape1" (state 1) is rebuilt with the picture. Null when
    // the item has no children or the state is neither: the item is then left
    // as it was.
    static std::unique_ptr<QItemGroup> setShapePicture(QGraphicsItem *item, const QPixmap *picture, int state,
                                                       bool fill, int margin, int position);
    // Where a picture of half the area's size goes at position 1-9 (a 3 x 3
    // grid from the top left) with a margin; the area itself when fill is set
    // or the position is outside 1-9.
    static QRectF placePicture(bool fill, int margin, int position, const QRectF &area);

    // path is "child.property" or "child.part.property"; names are matched
    // exactly. Colours are given as colour text ("r+g+b").
    void setProperty(const QString &path, const QVariant &value);
    static void setTextProperty(QGraphicsItem *item, const QString &property, const QVariant &value);
    static void setLineProperty(QGraphicsItem *item, const QString &property, const QVariant &value);
    static void setRectProperty(QGraphicsItem *item, const QString &property, const QVariant &value);
    static void setEllipseProperty(QGraphicsItem *item, const QString &property, const QVariant &value);
    static void setRoundedRectProperty(QGraphicsItem *item, const QString &property, const QVariant &value);
    static void setPolygonProperty(QGraphicsItem *item, const QString &property, const QVariant &value);

private:
    bool copyFromKinds(QGraphicsItem *source, bool withStandAloneShapes);
    QGraphicsItem *firstChild(const QString &name) const;
    QString stateText(const QString &figure) const;
    std::unique_ptr<QPixmap> statePixmap(const QString &figure) const;

    QGraphicsItem *mItem;
    // The copy made by copyFrom until it is taken; shared with the proxies
    // copied from this one, each of which points at it.
    std::shared_ptr<std::unique_ptr<QGraphicsItem>> mHeldCopy;
};

#endif // ITEMPROXY_H
