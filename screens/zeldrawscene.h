#ifndef ZELDRAWSCENE_H
#define ZELDRAWSCENE_H

#include "project/addressrecord.h"

#include <QColor>
#include <QDataStream>
#include <QGraphicsScene>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPoint>
#include <QPolygonF>
#include <QSizeF>
#include <QVector>

class QPainter;

// One entry of a screen's address list. Nothing in the converter interprets
// it; it is carried and written back unchanged.
struct ScreenAddressEntry {
    QString entryText1;
    QString entryText2;
    qint32 entryNumber1 = 0;
    qint32 entryNumber2 = 0;
    qint16 entryShort = 0;
    AddressRecord entryAddress;
    qint32 entryNumber3 = 0;
    bool entryFlag = false;
};

// One screen or window of the project: its header fields and, as graphics
// items, the shapes, groups and controls drawn on it. The screen record is
// read by loadScene and written by saveScene.
class ZelDrawScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit ZelDrawScene(QObject *parent = nullptr);
    ~ZelDrawScene() override;

    // Background: colour or pattern, or the picture, over mSceneRect.
    void applyBackgroundPattern(QPainter *painter);
    // The pattern code painted for the stored mBackPattern: screens of type 0
    // and 1 store it one lower.
    int backgroundPatternCode() const;

    void setSceneRect(qreal x, qreal y, qreal w, qreal h);

    // Top-level items in descending stacking order (the top-most first),
    // without handle squares and lock marks.
    QList<QGraphicsItem *> topLevelItems() const;
    // The z value of the top-most top-level item; 0 when there is none.
    qreal topZValue() const;
    using QGraphicsScene::addItem;
    // Adds the item at z; z -1.0 puts it on top (and remembers that z in mTopZ).
    void addItem(QGraphicsItem *item, qreal z);
    // Takes the item out of the scene together with its handle squares and
    // lock mark. The item is not deleted.
    void removeItem(QGraphicsItem *item);
    QGraphicsItemGroup *createItemGroup(const QList<QGraphicsItem *> &items);
    // The one selected item; null for none or several.
    QGraphicsItem *selectedItem() const;
    // Whether the editor's hide command hides this control.
    bool isHideableControl(QGraphicsItem *item) const;
    bool darkHandles(QGraphicsItem *item) const;
    void setDarkHandles(QGraphicsItem *item, bool dark);
    static QGraphicsItem *topLevelAncestor(QGraphicsItem *item);

    // Resets the state of a mouse interaction.
    void resetInteraction();

    bool mReloadBackground = true;
    QImage mBackImage;
    QString mScreenName;
    QString mScreenNumber;
    qint8 mScreenType = 0;
    QString mBackPicture;
    QColor mBackColor;
    QColor mFrontColor;
    int mBackMode = 0;
    int mBackPattern = 0;
    bool mListFlag = false;
    QList<ScreenAddressEntry> mAddressEntries;
    bool mTailFlag1 = false;
    bool mTailFlag2 = false;
    int mTailValue1 = 0;
    int mTailValue2 = 0;
    int mTailValue3 = 0;
    bool mHeadFlag1 = false;
    bool mHeadFlag2 = false;
    QPoint mHeadPoint;
    QRectF mSceneRect;
    QGraphicsItem *mPressedItem = nullptr;
    QPointF mPressItemPos;
    QPointF mPressScenePos;
    QPointF mReleaseScenePos;
    QPainterPath mOldPath;
    QPainterPath mNewPath;
    QPolygonF mOldPolygon;
    QPolygonF mNewPolygon;
    QSizeF mOldSize = QSizeF(-1, -1);
    QList<QGraphicsItem *> mMoveItems;
    QList<QPointF> mOldPositions;
    QList<QPointF> mNewPositions;
    QPointF mPressScreenPos;
    double mTopZ = 0;
    QVector<QGraphicsItem *> mAllItems;
    quintptr mBlockPress = 0;

signals:
    void itemsMoved(ZelDrawScene *scene, QList<QGraphicsItem *> movingItems, QList<QPointF> oldPoss);
    void itemResize(ZelDrawScene *scene, QGraphicsItem *resizeItem, QSizeF oldSize, QPointF oldPos);
    void lineItemDrag(ZelDrawScene *scene, QGraphicsItem *item, QPainterPath oldPath, QPainterPath newPath);
    void polygonDrag(ZelDrawScene *scene, QGraphicsItem *item, QPolygonF oldPolygon, QPolygonF newPolygon);
    void key_paste(QGraphicsItem *, QGraphicsItem *);
    void DoubleClickItem(QGraphicsItem *item);
    void SingleClickItem();

public slots:
    void selItemsChanged();
    void multiStatus() {}
    void Thing_property() {}
    void Onkey_paste(QGraphicsItem *, QGraphicsItem *) {}

protected:
    void drawBackground(QPainter *painter, const QRectF &exposed) override;
    // The converter edits nothing interactively. (Scene events in general
    // stay with QGraphicsScene: its queued updates run through them.)
    void keyPressEvent(QKeyEvent *) override {}
    void keyReleaseEvent(QKeyEvent *) override {}
    void mousePressEvent(QGraphicsSceneMouseEvent *) override {}
    void mouseMoveEvent(QGraphicsSceneMouseEvent *) override {}
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *) override {}
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *) override {}
    void wheelEvent(QGraphicsSceneWheelEvent *) override {}

private:
    void drawPatternBackground(QPainter *painter);
    bool loadBackgroundPicture();
};

// Reads one screen record into the scene. Reading stops, with the stream
// marked ReadCorruptData, at an item whose kind cannot be read; the caller
// checks the stream status afterwards.
QDataStream *loadScene(QDataStream *stream, ZelDrawScene *scene);
// Writes the scene as one screen record.
QDataStream *saveScene(QDataStream *stream, ZelDrawScene *scene);

#endif // ZELDRAWSCENE_H
