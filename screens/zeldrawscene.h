#ifndef ZELDRAWSCENE_H
#define ZELDRAWSCENE_H

#include "items/editoritemhost.h"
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

#include <functional>

class QPainter;
class ZelDrawItemBase;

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
class ZelDrawScene : public QGraphicsScene, public EditorItemHost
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
    // Handle squares and curve guides go on top of the screen.
    void addOnTop(QGraphicsItem *item) override { addItem(item, -1.0); }
    // Takes the item out of the scene; its handle squares, lock mark and
    // guides go with it (deleted), as on any way out of a scene. The item is
    // not deleted.
    void removeItem(QGraphicsItem *item);
    QGraphicsItemGroup *createItemGroup(const QList<QGraphicsItem *> &items);
    // The one selected item; null for none or several.
    QGraphicsItem *selectedItem() const;
    // Whether the editor's hide command hides this control.
    bool isHideableControl(QGraphicsItem *item) const;
    bool darkHandles(QGraphicsItem *item) const;
    void setDarkHandles(QGraphicsItem *item, bool dark);
    static QGraphicsItem *topLevelAncestor(QGraphicsItem *item);
    // The drawing mixin of shapes, stand-alone shapes, groups and controls;
    // null for pictures, marker items and Qt's own items.
    static ZelDrawItemBase *drawingMixin(QGraphicsItem *item);

    // Editor commands. Handle squares and lock marks of the selected items
    // follow them; positionsOnly leaves colours and visibility alone.
    void updateSelectionMarkers(bool positionsOnly);
    void moveSelectionMarkers();
    // Stacking order of a top-level item: mode 1 bottom-most, 2 one step
    // down, 3 one step up, 4 top-most; z values are renumbered n .. 1.
    void changeZOrder(QGraphicsItem *item, int mode);
    void sendToBack();
    void sendBackward();
    void bringForward();
    void bringToFront();
    // Aligns the selected items (two or more) to their common extent; locked
    // items stay but count for the extent.
    void alignLeft();
    void alignRight();
    void alignTop();
    void alignBottom();
    void alignHorizontalCenters();
    void alignVerticalCenters();
    // Spaces the selected items (three or more; the first MaxDistributed)
    // evenly between the first and the last.
    void distributeHorizontally();
    void distributeVertically();
    void groupSelected();
    void ungroupSelected();
    void deselectAll();
    // Hides the controls the hide command hides, with the lock marks of
    // controls and stand-alone shapes; showControls shows them again.
    void hideControls();
    void showControls();
    void hideControlLockMark(QGraphicsItem *item, bool hide);
    void showOnly(QGraphicsItem *item, bool on);
    void enableOnly(QGraphicsItem *item, bool on);
    // Moves the items to the screen size of the project's model (their size
    // stays) and takes that size.
    void rescaleToModel();

    // Resets the state of a mouse interaction.
    void resetInteraction();
    // Press and release of a mouse interaction; the release reports a drag
    // of a line or polygon, a resize or a move through the signals.
    void beginMouseInteraction(QGraphicsSceneMouseEvent *event);
    void endMouseInteraction(ZelDrawScene *reportScene, QGraphicsSceneMouseEvent *event);

    static constexpr int MaxDistributed = 200;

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
    void rebuildAllItems();
    // Places an item's handles when it is selected; false for items without
    // selection markers. The rect may be replaced by the item's own frame.
    bool placeHandles(QGraphicsItem *item, QRectF &rect, bool selected);
    void alignSelection(const std::function<void(QGraphicsItem *item, const QRectF &extent)> &place);
    void distributeSelection(Qt::Orientation orientation);
    void reportRelease(ZelDrawScene *reportScene);
};

// Reads one screen record into the scene. Reading stops, with the stream
// marked ReadCorruptData, at an item whose kind cannot be read; the caller
// checks the stream status afterwards.
QDataStream *loadScene(QDataStream *stream, ZelDrawScene *scene);
// Reads a screen record of the older form: no entries with the ids 27, 44
// or 13 and no stand-alone shapes (each of these marks the stream
// ReadCorruptData like an unknown id), and no refresh of the drop-down list,
// the move track or the QR code after reading.
QDataStream *loadSceneLegacy(QDataStream *stream, ZelDrawScene *scene);
// Creates and reads the item stored under id (any id of the screen reader
// but 27, 44, 13 and 65559) with its z value, movable and selectable, added
// to no scene; the caller owns it. Null for an id it does not know (nothing
// is read and the stream is marked ReadCorruptData) and for a record the
// stream could not hold.
QGraphicsItem *createItemFromStream(QDataStream *stream, int id);
// Writes the scene as one screen record.
QDataStream *saveScene(QDataStream *stream, ZelDrawScene *scene);

#endif // ZELDRAWSCENE_H
