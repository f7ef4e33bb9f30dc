#ifndef QRECTITEM_H
#define QRECTITEM_H

#include "items/shapebases.h"
#include "shapes/filledshape.h"
#include "shapes/shaperecord.h"

#include <QColor>
#include <QDataStream>
#include <QStringList>

// The filled rectangle of a screen, and the frame or background rectangle of
// many controls' looks.
class QRectItem : public FilledShape<GraphicsRectItemVexExt>
{
public:
    enum { Type = QGraphicsItem::UserType + 15 }; // 65551

    QRectItem();
    QRectItem(const QRectF &rect, QGraphicsItem *parent);

    int type() const override { return Type; }
    QGraphicsItem *clone() override;

    void setName(const QString &name);
    QString name() const;
    void setStringList(const QStringList &list);
    QStringList stringList() const;
    void setRotation(double angle);
    double rotation() const { return mRotation; }
    void setJoinStyle(int code);
    int joinStyle() const;
    void compile() {}

    double top() const { return rect().y(); }
    double left() const { return rect().x(); }
    double width() const { return rect().width(); }
    double height() const { return rect().height(); }
    // Move one edge and keep the opposite one; the fill is not rebuilt.
    void setTop(double top);
    void setLeft(double left);
    void setWidth(double width);
    void setHeight(double height);
    // The rect shrunk by half the pen width on each side, so the outline
    // stays inside the given rect.
    void setRectInsidePen(const QRectF &rect);

    double mRotation = 0;

private:
    void applyPattern() override;
    void initialise();
};

QDataStream *saveRectItem(QDataStream *stream, QRectItem *item);
QDataStream *loadRectItem(QDataStream *stream, QRectItem *item);

// The rectangle's record with a step just before its item id (the stand-alone
// twin's permission block).
QDataStream *writeRectRecord(QDataStream *stream, QRectItem *item, const BeforeItemId &beforeItemId);
QDataStream *readRectRecord(QDataStream *stream, QRectItem *item, const BeforeItemId &beforeItemId);

#endif // QRECTITEM_H
