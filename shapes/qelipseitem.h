#ifndef QELIPSEITEM_H
#define QELIPSEITEM_H

#include "items/shapebases.h"
#include "shapes/filledshape.h"
#include "shapes/shaperecord.h"

#include <QStringList>

#include <optional>

// The filled ellipse, circle or pie sector of a screen (the class name is
// spelled so in the project file's world). Besides the common fill patterns
// it has the ring fill, code 27, transparent inside mRingRatio of the radius.
class QElipseItem : public FilledShape<GraphicsEllipseItemVexExt>
{
public:
    enum { Type = QGraphicsItem::UserType + 16 }; // 65552
    static constexpr int RingPattern = 27;

    QElipseItem();
    explicit QElipseItem(const QRectF &rect);

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QGraphicsItem *clone() override;

    void setName(const QString &name);
    QString name() const;
    void setStringList(const QStringList &list);
    QStringList stringList() const;
    // Turns the item about the centre of its rect; replaces any transform.
    void setRotation(double degrees);
    double rotation() const { return mRotation; }
    void compile(int, int, int) {}

    // Angles in whole degrees. Qt keeps sixteenths in an int: an angle whose
    // sixteenths do not fit is shown as an equal-looking one and answered as
    // it was set, so a record writes back what it read.
    void setStartAngle(int degrees);
    void setSpanAngle(int degrees);
    int startAngle() const;
    int spanAngle() const;
    void setAuxInt(int value);
    int auxInt() const;
    float ringRatio() const { return mRingRatio; }
    void setRingRatio(float ratio, int pattern);

    void setRect(const QRectF &rect);
    double top() const { return rect().y(); }
    double left() const { return rect().x(); }
    double width() const { return rect().width(); }
    double height() const { return rect().height(); }
    // Move one edge and keep the opposite one; the fill keeps its geometry.
    void setTop(double top);
    void setLeft(double left);
    void setWidth(double width);
    void setHeight(double height);

    float mRingRatio = 0;
    double mRotation = 0;

private:
    void initialise();

    std::optional<int> mUnshownStartAngle;
    std::optional<int> mUnshownSpanAngle;
    void applyPattern() override;
};

QDataStream *saveElipseItem(QDataStream *stream, QElipseItem *item);
QDataStream *loadElipseItem(QDataStream *stream, QElipseItem *item);

// The record with a step before the item id (the stand-alone twin's block).
QDataStream *writeElipseRecord(QDataStream *stream, QElipseItem *item, const BeforeItemId &beforeItemId);
QDataStream *readElipseRecord(QDataStream *stream, QElipseItem *item, const BeforeItemId &beforeItemId);

#endif // QELIPSEITEM_H
