#ifndef SHAPECONVENTIONS_H
#define SHAPECONVENTIONS_H

#include <QGraphicsItem>
#include <QPen>
#include <QStringList>
#include <QTransform>

// Conventions every shape follows for its pen, rotation and item data, kept
// here so each shape's accessors say the same thing.
namespace ShapeConventions {

// Pen width: a width of 1 is stored as 0 (a cosmetic one-pixel pen), and a
// stored 0 reads back as 1.
int storedPenWidth(int width);
int shownPenWidth(const QPen &pen);

// Line type codes 0-6 are Qt::PenStyle values; any other code leaves the
// pen style as it was (the code itself is still kept by the shape).
void applyLineType(QPen &pen, int code);

// Join style codes: 1 bevel, 2 round, anything else miter; and back.
Qt::PenJoinStyle joinStyleFromCode(int code);
int joinStyleCode(Qt::PenJoinStyle style);

// Cap style codes: 1 round, 2 square, anything else flat; and back.
Qt::PenCapStyle capStyleFromCode(int code);
int capStyleCode(Qt::PenCapStyle style);

// A rotation by angle degrees about the centre of rect.
QTransform rotationAbout(const QRectF &rect, double angle);

// The item data every shape stores.
QString name(const QGraphicsItem *item);
void setName(QGraphicsItem *item, const QString &name);
int tag(const QGraphicsItem *item);
void setTag(QGraphicsItem *item, int tag);
QStringList stringList(const QGraphicsItem *item);
void setStringList(QGraphicsItem *item, const QStringList &list);

} // namespace ShapeConventions

#endif // SHAPECONVENTIONS_H
