#ifndef SHAPEBASES_H
#define SHAPEBASES_H

#include "items/zeldrawitembase.h"

#include <QCursor>
#include <QGraphicsEllipseItem>
#include <QGraphicsItemGroup>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>

// Bases that join one of Qt's standard items with the drawing mixin. They keep
// Qt's type(); the concrete item classes answer their own.

class GraphicsRectItemVexExt : public ZelDrawItem<QGraphicsRectItem>
{
public:
    GraphicsRectItemVexExt();
    GraphicsRectItemVexExt(const QRectF &rect, QGraphicsItem *parent);
};

class GraphicsEllipseItemVexExt : public ZelDrawItem<QGraphicsEllipseItem>
{
public:
    GraphicsEllipseItemVexExt();
    GraphicsEllipseItemVexExt(const QRectF &rect, QGraphicsItem *parent);
};

class GraphicsItemGroupVexExt : public ZelDrawItem<QGraphicsItemGroup>
{
public:
    explicit GraphicsItemGroupVexExt(QGraphicsItem *parent);
    GraphicsItemGroupVexExt();
};

// Base of the text box. Groups drive the caption child of a control through
// these operations, which the text box implements.
class GraphicsSimpleTextItemVexExt : public ZelDrawItem<QGraphicsItem>
{
public:
    explicit GraphicsSimpleTextItemVexExt(QGraphicsItem *parent);

    virtual void setText(const QString &text) = 0;
    virtual void setFontSize(int pixelSize) = 0;
    virtual void setFontFamily(const QString &family) = 0;
    virtual void setFontBold(bool bold) = 0;
    virtual void setFontItalic(bool italic) = 0;
    virtual void setUnderLine(bool underline) = 0;
    virtual void setFontColor(const QColor &color) = 0;
    // Store the alignment code or the Qt alignment flags alone, without
    // deriving one from the other and without a repaint.
    virtual void storeAlignmentCode(int code) = 0;
    virtual void storeAlignmentFlags(int flags) = 0;
};

// Line with two handles, at its two end points.
class GraphicsLineItemVexExt : public ZelDrawItem<QGraphicsLineItem>
{
public:
    GraphicsLineItemVexExt();
    GraphicsLineItemVexExt(qreal x1, qreal y1, qreal x2, qreal y2, QGraphicsItem *parent);

    QPointF handlePos(int index, const QRectF &rect) const override;
    int handleCount() const override;
    // Handle at the first (1) or second (2) end point in scene coordinates;
    // rect and useHandles are not used.
    int hitTest(const QPointF &point, const QRectF &rect, bool useHandles) const override;
    // Corner handles 1, 3, 5, 7 only, without keep-square.
    virtual QRectF resizeByCorner(int index, const QPointF &point, const QRectF &rect) const;
    // Replaces the handle list (the squares it held stay with their scene);
    // mode 1 adds a square at each end point. Nothing without a scene.
    virtual void createHandles(int mode, QGraphicsScene *scene);
    // Moves the first two squares to the end points; they are not coloured.
    void updateHandles();
    // Moves end 1 or 2 of the line to the scene point.
    void moveEndPoint(int end, const QPointF &scenePos);
};

// Polygon with one handle per vertex.
class GraphicsPolygonItemVexExt : public ZelDrawItem<QGraphicsPolygonItem>
{
public:
    GraphicsPolygonItemVexExt();
    GraphicsPolygonItemVexExt(const QPolygonF &polygon, QGraphicsItem *parent);

    int handleCount() const override;
    QPointF handlePos(int index, const QRectF &rect) const override;
    virtual QCursor handleCursor() const;
    virtual QRectF moveVertex(int index, const QPointF &scenePos);

    // One handle square per point, added to the scene.
    void createHandles(QGraphicsScene *scene);
    // Creates the squares when there are none; otherwise moves them to the
    // points when there are at least as many squares as points.
    void updateHandles(QGraphicsScene *scene);
};

// Cursor shown over a vertex handle.
QCursor vertexCursor();

#endif // SHAPEBASES_H
