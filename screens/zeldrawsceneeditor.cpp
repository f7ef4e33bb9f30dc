// The screen editor's commands: selection markers, stacking order, align and
// distribute, group and ungroup, hiding the controls, rescaling to the
// model's screen size, and the bookkeeping of a mouse press and release.

#include "screens/zeldrawscene.h"

#include "items/graphicsmultipathitem.h"
#include "items/graphicspathitemext.h"
#include "items/markeritems.h"
#include "items/qitemgroup.h"
#include "project/conversioncontext.h"
#include "project/intconversion.h"
#include "project/projectproperties.h"
#include "shapes/itemproxy.h"
#include "shapes/qarcbasicitem.h"
#include "shapes/qelipsebasicitem.h"
#include "shapes/qfoldlinebasicitem.h"
#include "shapes/qfreelinebasicitem.h"
#include "shapes/qlinebasicitem.h"
#include "shapes/qlinecirclebasicitem.h"
#include "shapes/qpixmapitem.h"
#include "shapes/qpolygonbasicitem.h"
#include "shapes/qrectbasicitem.h"
#include "shapes/qroundedrectbasic.h"

#include <QGraphicsSceneMouseEvent>
#include <QSize>

#include <algorithm>

namespace {

// Line-like items whose geometry is a painter path, in both forms of each line type; a drag of
// these is reported as a path change.
bool isPathItem(const QGraphicsItem *item)
{
    switch (item->type()) {
    case QLineItem::Type: case QFoldLineItem::Type: case QFreeLineItem::Type: case QLineCircleItem::Type:
    case QLineBasicItem::Type: case QFoldLineBasicItem::Type: case QFreeLineBasicItem::Type:
    case QLineCircleBasicItem::Type:
        return true;
    default:
        return false;
    }
}

bool isPolygonItem(const QGraphicsItem *item)
{
    return item->type() == QPolygonItem::Type || item->type() == QPolygonBasicItem::Type;
}

// An item counts as locked when it cannot be moved; its lock mark is shown only then.
bool isLocked(const QGraphicsItem *item)
{
    return !(item->flags() & QGraphicsItem::ItemIsMovable);
}

// The item's own rectangle (boundingRect) placed at its scene position.
QRectF sceneFrame(const QGraphicsItem *item)
{
    // Ignores any transform of the item. Example: bounding rect (-2,-2,10,10) at scene position
    // (50,20) gives (48,18,10,10).
    return item->boundingRect().translated(item->scenePos());
}

int controlKind(QGraphicsItem *item)
{
    // -1 for anything that is not a group, which matches none of the control kinds.
    auto *group = item->type() == GroupType ? dynamic_cast<QItemGroup *>(item) : nullptr;
    return group ? group->kindId() : -1;
}

// Controls of the kinds a screen holds; their lock marks go with the hide
// command. The scale (31) keeps its mark when it is shown alone.
bool isScreenControlKind(int kind, bool withScale)
{
    switch (kind) {
    // Wider than isHideableControl: 15 and 28 always qualify here, and 36 also qualifies, so the
    // command hides its mark but never the control itself.
    case 10: case 11: case 12: case 14: case 15: case 16: case 17: case 18: case 19: case 20: case 21:
    case 28: case 32: case 34: case 35: case 36: case 38: case 39: case 40: case 47: case 50: case 52:
    case 113:
        return true;
    case 31:
        return withScale;
    default:
        return false;
    }
}

// The lock mark the hide command hides or shows again, or null.
ZelDrawLockRect *hideableLockMark(QGraphicsItem *item)
{
    // Stand-alone shapes are the types numbered from the rectangle's to the arc's; their lock
    // marks are hidden too, even though the shapes stay visible.
    const bool standAloneShape = item->type() >= QRectBasicItem::Type && item->type() <= QArcBasicItem::Type;
    if (!standAloneShape && !isScreenControlKind(controlKind(item), true))
        return nullptr;
    ZelDrawItemBase *mixin = ZelDrawScene::drawingMixin(item);
    return mixin ? mixin->mLockMark : nullptr;
}

QPainterPath pathOf(QGraphicsItem *item)
{
    // Empty for items that are not lines, and an empty path is never reported as a drag.
    auto *pathItem = isPathItem(item) ? dynamic_cast<QGraphicsPathItem *>(item) : nullptr;
    return pathItem ? pathItem->path() : QPainterPath();
}

QPolygonF polygonOf(QGraphicsItem *item)
{
    auto *polygonItem = isPolygonItem(item) ? dynamic_cast<QGraphicsPolygonItem *>(item) : nullptr;
    return polygonItem ? polygonItem->polygon() : QPolygonF();
}

QList<QPointF> positionsOf(const QList<QGraphicsItem *> &items)
{
    QList<QPointF> positions;
    for (QGraphicsItem *item : items)
        positions.append(item->pos());
    return positions;
}

// Screen sizes of the target models, by a part of the model text.
QSize modelScreenSize(const QString &model)
{
    // The lists are tried in this order and the first match wins, so a model text holding both
    // "4.3" and "7.0" gets the smaller size. No match gives an invalid size, which makes
    // rescaleToModel do nothing.
    auto containsAny = [&model](std::initializer_list<const char *> parts) {
        return std::any_of(parts.begin(), parts.end(),
                           [&model](const char *part) { return model.contains(QLatin1String(part)); });
    };
    if (containsAny({"043", "050", "035", "3.5", "4.3"}))
        return QSize(260, 180);
    if (containsAny({"070", "102", "7.0"}))
        return QSize(320, 230);
    return QSize();
}

} // namespace

// Selection markers.

void ZelDrawScene::selItemsChanged()
{
    updateSelectionMarkers(false);
}

void ZelDrawScene::moveSelectionMarkers()
{
    updateSelectionMarkers(true);
}

void ZelDrawScene::rebuildAllItems()
{
    // Rebuilt from the scene every time, leaving out line trackers and guide lines, so the list
    // never holds an item that has been deleted since.
    mAllItems.clear();
    const QList<QGraphicsItem *> topLevel = topLevelItems();
    for (QGraphicsItem *item : topLevel) {
        if (item->type() != LineTrackerType && item->type() != GuideLineType)
            mAllItems.append(item);
    }
}

void ZelDrawScene::updateSelectionMarkers(bool positionsOnly)
{
    // Deleting an item that is not selected changes no selection: the list
    // of the last change may hold it no more.
    rebuildAllItems();
    for (QGraphicsItem *item : qAsConst(mAllItems)) {
        ZelDrawItemBase *mixin = drawingMixin(item);
        QRectF rect = item->sceneBoundingRect();
        const bool selected = item->isSelected();
        // Items without the mixin, and those placeHandles refuses, get neither squares nor a lock
        // mark.
        if (!mixin || !placeHandles(item, rect, selected))
            continue;
        // Runs even when positionsOnly is set, so a moved lock mark follows its item; the mark is
        // shown only for a locked item.
        if (selected)
            mixin->showLockMark(rect.topLeft(), this, isLocked(item));
        if (positionsOnly)
            continue;
        // Deselecting clears the dark colour, so a later selection starts with normal squares.
        if (!selected)
            mixin->mDarkHandles = false;
        mixin->setHandlesVisible(selected);
    }
}

bool ZelDrawScene::placeHandles(QGraphicsItem *item, QRectF &rect, bool selected)
{
    ZelDrawItemBase *mixin = drawingMixin(item);
    switch (item->type()) {
    case QRectItem::Type:
    case QRectBasicItem::Type:
        // A rectangle named BOUNDRECT never gets handles.
        if (item->data(ItemNameKey).toString() == QLatin1String("BOUNDRECT"))
            return false;
        break;
    case QElipseItem::Type: case TextShapeType: case GroupType: case QRoundedRect::Type:
    case QElipseBasicItem::Type: case QRoundedRectBasic::Type:
        break;
    case QArcItem::Type:
    case QArcBasicItem::Type:
        // The arc's squares frame the arc's own rect in scene coordinates rather than its bounding
        // rect.
        if (auto *arc = dynamic_cast<QArcItem *>(item))
            rect = arc->mapRectToScene(arc->mArcRect);
        break;
    case QPolygonItem::Type:
    case QPolygonBasicItem::Type:
        // Polygons, curves and lines place their own per-vertex handles, and only while selected.
        // They return true without the rect handles below.
        if (auto *polygon = dynamic_cast<GraphicsPolygonItemVexExt *>(item); polygon && selected)
            polygon->updateHandles(this);
        return true;
    case QLineCircleItem::Type:
    case QLineCircleBasicItem::Type:
        if (auto *curve = dynamic_cast<GraphicsMultiPathItem *>(item); curve && selected)
            curve->updateHandles(this);
        return true;
    default:
        if (!isPathItem(item))
            return false;
        if (auto *line = dynamic_cast<GraphicsPathItemExt *>(item); line && selected)
            line->updateHandles(this);
        return true;
    }
    // Reached only for the rect-framed types; callers get here only when the item has a mixin.
    if (selected)
        mixin->updateHandles(rect, this);
    return true;
}

// Stacking order.

void ZelDrawScene::changeZOrder(QGraphicsItem *item, int mode)
{
    // Top-most first, so index 0 is the front and the end of the list is the back.
    QList<QGraphicsItem *> order = topLevelItems();
    const int index = order.indexOf(item);
    if (index < 0)
        return;
    switch (mode) {
    case 1:
        // Mode 2 and mode 3 do nothing at the back and at the front. An unknown mode changes no
        // order but still renumbers.
        order.move(index, order.size() - 1);
        break;
    case 2:
        if (index >= order.size() - 1)
            return;
        order.move(index, index + 1);
        break;
    case 3:
        if (index <= 0)
            return;
        order.move(index, index - 1);
        break;
    case 4:
        order.move(index, 0);
        break;
    default:
        break;
    }
    const int count = order.size();
    for (int position = 0; position < count; ++position)
        order.at(position)->setZValue(count - position);
    // A null rect asks Qt to repaint the whole scene.
    update(QRectF());
}

void ZelDrawScene::sendToBack()
{
    // Each stacking command acts only when exactly one item is selected.
    if (QGraphicsItem *item = selectedItem())
        changeZOrder(item, 1);
}

void ZelDrawScene::sendBackward()
{
    if (QGraphicsItem *item = selectedItem())
        changeZOrder(item, 2);
}

void ZelDrawScene::bringForward()
{
    if (QGraphicsItem *item = selectedItem())
        changeZOrder(item, 3);
}

void ZelDrawScene::bringToFront()
{
    if (QGraphicsItem *item = selectedItem())
        changeZOrder(item, 4);
}

// Align and distribute.

void ZelDrawScene::alignSelection(const std::function<void(QGraphicsItem *, const QRectF &)> &place)
{
    const QList<QGraphicsItem *> selected = selectedItems();
    if (selected.size() < 2)
        return;
    // Taken before anything moves, so that itemsMoved can report an undoable move.
    const QList<QPointF> oldPositions = positionsOf(selected);
    // The union of all selected frames, locked items included.
    QRectF extent = sceneFrame(selected.first());
    for (QGraphicsItem *item : selected) {
        const QRectF frame = sceneFrame(item);
        extent.setLeft(qMin(extent.left(), frame.left()));
        extent.setTop(qMin(extent.top(), frame.top()));
        extent.setRight(qMax(extent.right(), frame.right()));
        extent.setBottom(qMax(extent.bottom(), frame.bottom()));
    }
    for (QGraphicsItem *item : selected) {
        if (!isLocked(item))
            place(item, extent);
    }
    updateSelectionMarkers(false);
    // Every selected item is reported, locked ones too, with the positions from before the move.
    emit itemsMoved(this, selected, oldPositions);
}

void ZelDrawScene::alignLeft()
{
    alignSelection([](QGraphicsItem *item, const QRectF &extent) {
        // Example: with extent left 40 and a bounding rect x of -5, the position becomes 45, so
        // the frame's left edge lands at 40.
        item->setX(extent.left() - item->boundingRect().x());
    });
}

void ZelDrawScene::alignRight()
{
    alignSelection([](QGraphicsItem *item, const QRectF &extent) {
        item->setX(extent.right() - item->boundingRect().right());
    });
}

void ZelDrawScene::alignTop()
{
    alignSelection([](QGraphicsItem *item, const QRectF &extent) {
        item->setY(extent.top() - item->boundingRect().y());
    });
}

void ZelDrawScene::alignBottom()
{
    alignSelection([](QGraphicsItem *item, const QRectF &extent) {
        item->setY(extent.bottom() - item->boundingRect().bottom());
    });
}

void ZelDrawScene::alignHorizontalCenters()
{
    alignSelection([](QGraphicsItem *item, const QRectF &extent) {
        const QRectF bounds = item->boundingRect();
        // Example: for an extent from 0 to 100, an item 20 wide whose bounding x is 0 goes to x
        // 40.
        item->setX(((extent.width() - bounds.width()) * 0.5 + extent.left()) - bounds.x());
    });
}

void ZelDrawScene::alignVerticalCenters()
{
    alignSelection([](QGraphicsItem *item, const QRectF &extent) {
        const QRectF bounds = item->boundingRect();
        item->setY(((extent.height() - bounds.height()) * 0.5 + extent.top()) - bounds.y());
    });
}

void ZelDrawScene::distributeSelection(Qt::Orientation orientation)
{
    const QList<QGraphicsItem *> selected = selectedItems();
    if (selected.size() < 3)
        return;
    const QList<QPointF> oldPositions = positionsOf(selected);
    const bool horizontal = orientation == Qt::Horizontal;

    struct Entry {
        QGraphicsItem *item;
        qreal start;
        qreal length;
    };
    QVector<Entry> entries;
    // Only the first MaxDistributed selected items take part. The rest stay where they are but are
    // still reported in itemsMoved.
    for (QGraphicsItem *item : selected.mid(0, MaxDistributed)) {
        const QRectF frame = sceneFrame(item);
        entries.append({item, horizontal ? frame.left() : frame.top(), horizontal ? frame.width() : frame.height()});
    }
    // Sorted by leading edge; the stable sort keeps selection order for equal edges.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry &a, const Entry &b) { return a.start < b.start; });

    const Entry &first = entries.first();
    const Entry &last = entries.last();
    qreal between = 0;
    for (int index = 1; index < entries.size() - 1; ++index)
        between += entries.at(index).length;
    // Example: first at 0 with length 10, last at 100, and two middle items 20 and 10 long, so gap
    // = (100 - 10 - 30) / 3 = 20. The middle items go to 30 and 70, and the last follows 80 at the
    // gap. Overlapping items give a negative gap.
    const qreal gap = (last.start - (first.start + first.length) - between) / (entries.size() - 1);

    // The first and the last stay; the others follow each other at the gap.
    qreal previousEnd = first.start + first.length;
    for (int index = 1; index < entries.size() - 1; ++index) {
        const Entry &entry = entries.at(index);
        const qreal start = previousEnd + gap;
        // Advanced before the lock test, so a locked middle item still keeps its slot in the
        // sequence.
        previousEnd = start + entry.length;
        if (isLocked(entry.item))
            continue;
        const QRectF bounds = entry.item->boundingRect();
        if (horizontal)
            entry.item->setX(start - bounds.x());
        else
            entry.item->setY(start - bounds.y());
    }
    updateSelectionMarkers(false);
    emit itemsMoved(this, selected, oldPositions);
}

void ZelDrawScene::distributeHorizontally()
{
    distributeSelection(Qt::Horizontal);
}

void ZelDrawScene::distributeVertically()
{
    distributeSelection(Qt::Vertical);
}

// Group and ungroup.

void ZelDrawScene::groupSelected()
{
    const QList<QGraphicsItem *> selected = selectedItems();
    if (selected.size() < 2)
        return;
    auto *group = new QItemGroup;
    for (QGraphicsItem *item : selected) {
        // Only the group stays selectable, so clicks select the whole group.
        item->setFlag(QGraphicsItem::ItemIsSelectable, false);
        // The group shows the squares now; the item's own would stay behind.
        if (ZelDrawItemBase *mixin = drawingMixin(item))
            mixin->setHandlesVisible(false);
        group->addToGroup(item);
    }
    // The group goes above every top-level item.
    addItem(group, -1.0);
    group->setFlag(QGraphicsItem::ItemIsSelectable, true);
    group->setFlag(QGraphicsItem::ItemIsMovable, true);
    group->createHandles(1, this, group->sceneBoundingRect());
    group->setSelected(true);
    // The tag marks a group made by this editor command.
    group->setData(ItemTagKey, int(EditorGroupTag));
}

void ZelDrawScene::ungroupSelected()
{
    // Any single selected item with children is taken apart, not only groups made by
    // groupSelected.
    QGraphicsItem *parent = selectedItem();
    if (!parent || parent->childItems().isEmpty())
        return;
    const QList<QGraphicsItem *> children = parent->childItems();
    QList<QPointF> sceneCorners;
    // Scene corners are recorded while the parent is still in place, so each child can keep its
    // spot on the screen.
    for (QGraphicsItem *child : children)
        sceneCorners.append(sceneFrame(child).topLeft());

    removeItem(parent);
    // Measured once, after the parent has left, and truncated to an int.
    const int topZ = truncatedInt(topZValue());
    for (int index = 0; index < children.size(); ++index) {
        QGraphicsItem *child = children.at(index);
        addItem(child, -1.0); // detaches it from the parent, which left the scene
        const QRectF bounds = child->boundingRect();
        // Example: a recorded corner (30,40) and a bounding top-left of (-5,-5) give the position
        // (35,45).
        child->setPos(sceneCorners.at(index) - bounds.topLeft());
        child->setFlag(QGraphicsItem::ItemIsSelectable, true);
        child->setFlag(QGraphicsItem::ItemIsMovable, true);
        child->setSelected(true);
        child->setZValue(child->zValue() + topZ + 1);
    }
    delete parent; // emptied; its squares left the scene with it
}

// Hiding the controls.

void ZelDrawScene::deselectAll()
{
    const QList<QGraphicsItem *> topLevel = topLevelItems();
    for (QGraphicsItem *item : topLevel)
        item->setSelected(false);
}

void ZelDrawScene::hideControls()
{
    const QList<QGraphicsItem *> topLevel = topLevelItems();
    for (QGraphicsItem *item : topLevel) {
        // Every top-level item is deselected first, so that no squares stay on hidden items.
        item->setSelected(false);
        if (ZelDrawLockRect *mark = hideableLockMark(item))
            mark->hide();
    }
    for (QGraphicsItem *item : topLevel) {
        // Lock marks are handled in the first pass; only the kinds that isHideableControl names
        // are hidden.
        if (isHideableControl(item))
            item->hide();
    }
}

void ZelDrawScene::showControls()
{
    const QList<QGraphicsItem *> topLevel = topLevelItems();
    for (QGraphicsItem *item : topLevel) {
        // Only locked items get their mark back, since unlocked items never show one.
        if (ZelDrawLockRect *mark = hideableLockMark(item); mark && isLocked(item))
            mark->show();
    }
    for (QGraphicsItem *item : topLevel) {
        if (isHideableControl(item))
            item->show();
    }
}

void ZelDrawScene::hideControlLockMark(QGraphicsItem *item, bool hide)
{
    // Acts only on a locked control of a screen kind; the scale is left out here.
    if (!item || !isLocked(item) || !isScreenControlKind(controlKind(item), false))
        return;
    ZelDrawItemBase *mixin = drawingMixin(item);
    if (mixin && mixin->mLockMark)
        mixin->mLockMark->setVisible(!hide);
}

void ZelDrawScene::showOnly(QGraphicsItem *item, bool on)
{
    if (!item)
        return;
    // With on set, the item's mark is hidden, the hideable controls are hidden, and then the item
    // alone is shown again. With on cleared, everything the hide command hid is shown.
    hideControlLockMark(item, on);
    if (on) {
        hideControls();
        item->show();
    } else {
        showControls();
    }
}

void ZelDrawScene::enableOnly(QGraphicsItem *item, bool on)
{
    // Turning it off does nothing. Turning it on deselects all and enables the item, and leaves
    // the other items as they are.
    if (!item || !on)
        return;
    deselectAll();
    item->setEnabled(true);
}

// Rescale to the model's screen size.

void ZelDrawScene::rescaleToModel()
{
    const ConversionContext *context = ConversionContext::current();
    if (!context || !context->mProjectProperties)
        return;
    const QSize size = modelScreenSize(context->mProjectProperties->mModel);
    // Ratios use the current scene size, which is why the new size is taken only at the end.
    const int width = truncatedInt(sceneRect().width());
    const int height = truncatedInt(sceneRect().height());
    // A screen under one pixel would give a ratio of 0.
    if (!size.isValid() || width < 1 || height < 1)
        return;
    // Example: an 800 x 480 screen on a 260 x 180 model gives the ratios 800/260 and 480/180, so a
    // corner at (400,240) moves to (130,90).
    const double ratioX = double(width) / size.width();
    const double ratioY = double(height) / size.height();

    deselectAll();
    const QList<QGraphicsItem *> topLevel = topLevelItems();
    for (QGraphicsItem *item : topLevel) {
        // The item's corner moves; its size stays.
        const QRectF bounds = item->boundingRect();
        const QPointF corner = sceneFrame(item).topLeft();
        item->setX(corner.x() / ratioX - bounds.x());
        item->setY(corner.y() / ratioY - bounds.y());
        const QList<QGraphicsItem *> children = item->childItems();
        for (QGraphicsItem *child : children) {
            // Picture children record their new scene rect once the parent has moved.
            if (auto *picture = child->type() == PictureShapeType ? dynamic_cast<QPixmapItem *>(child) : nullptr)
                picture->mSceneRect = picture->sceneBoundingRect();
        }
        ItemProxy proxy(item);
        proxy.scaleWidth(item->sceneBoundingRect().width() / ratioX);
        proxy.scaleHeight(item->sceneBoundingRect().height() / ratioY);
    }
    // The new size is taken only after every item has moved.
    setSceneRect(0, 0, size.width(), size.height());
    updateSelectionMarkers(false);
}

// Mouse interaction.

void ZelDrawScene::beginMouseInteraction(QGraphicsSceneMouseEvent *event)
{
    // A nonzero mBlockPress skips the press bookkeeping entirely, so the release that follows
    // reports nothing new.
    if (mBlockPress || !event)
        return;
    const bool leftButton = event->button() == Qt::LeftButton;
    if (leftButton)
        mPressScreenPos = event->screenPos();
    mPressScenePos = event->scenePos();
    mPressedItem = itemAt(mPressScenePos, QTransform());
    mMoveItems = selectedItems();
    // The pressed item is appended even when it is already selected. With a single selected item
    // pressed, the list holds two entries, which is the case the path and polygon capture below
    // expects.
    if (mPressedItem)
        mMoveItems.append(mPressedItem);
    // A press with a button other than the left is recorded without any old size, positions or
    // shape.
    if (mMoveItems.isEmpty() || !leftButton)
        return;

    QGraphicsItem *first = mMoveItems.first();
    mOldSize = first->boundingRect().size();
    mPressItemPos = first->sceneBoundingRect().topLeft();
    if (mMoveItems.size() == 2) {
        mOldPath = pathOf(first);
        mOldPolygon = polygonOf(first);
    }
    mOldPositions = positionsOf(mMoveItems);
}

void ZelDrawScene::endMouseInteraction(ZelDrawScene *reportScene, QGraphicsSceneMouseEvent *event)
{
    if (!event)
        return;
    mReleaseScenePos = event->scenePos();
    // Only a left release with items reports anything; the move lists are cleared either way.
    if (!mMoveItems.isEmpty() && event->button() == Qt::LeftButton)
        reportRelease(reportScene);
    mOldPositions.clear();
    mMoveItems.clear();
}

void ZelDrawScene::reportRelease(ZelDrawScene *reportScene)
{
    QGraphicsItem *first = mMoveItems.first();
    if (mMoveItems.size() == 2) {
        mNewPath = pathOf(first);
        mNewPolygon = polygonOf(first);
    }
    mNewPositions = positionsOf(mMoveItems);

    // At most one signal is emitted: a path change first, then a polygon change, then a resize,
    // and a move only when the size is unchanged.
    if (!mNewPath.isEmpty() && !mOldPath.isEmpty() && mNewPath != mOldPath) {
        emit lineItemDrag(reportScene, first, mOldPath, mNewPath);
        mNewPath = QPainterPath();
        return;
    }
    if (!mNewPolygon.isEmpty() && !mOldPolygon.isEmpty() && mNewPolygon != mOldPolygon) {
        emit polygonDrag(reportScene, first, mOldPolygon, mNewPolygon);
        mNewPolygon.clear();
        return;
    }
    if (first->boundingRect().size() != mOldSize)
        emit itemResize(reportScene, first, mOldSize, mPressItemPos);
    else if (mOldPositions != mNewPositions)
        emit itemsMoved(reportScene, mMoveItems, mOldPositions);
}
