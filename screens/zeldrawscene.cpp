/*
 * Paints the screen's background and keeps the scene's item bookkeeping. Handle squares and lock
 * marks are items of the scene too, so topLevelItems leaves them out, and topZValue, addItem's z
 * assignment and the editor commands all work from that list. drawBackground picks by mBackMode: 0
 * paints the colour or gradient pattern; 1 paints the picture named by mBackPicture, loaded once
 * and cached in mBackImage, and falls back to the pattern when it cannot be loaded or the rect is
 * empty; any other mode draws only Qt's default background.
 */
#include "zeldrawscene.h"

#include "items/itemkeys.h"
#include "items/markeritems.h"
#include "items/qvisableitem.h"
#include "project/conversioncontext.h"
#include "project/projectproperties.h"
#include "project/qt4compat.h"
#include "shapes/fillpattern.h"

#include <QGraphicsItemGroup>
#include <QPainter>

namespace {

// Markers keep the z their creator gave them and never count as top-level items.
bool isMarker(const QGraphicsItem *item)
{
    return item->type() == HandleType || item->type() == LockMarkType;
}

} // namespace

// The items that carry the drawing mixin: shapes except the picture, their
// stand-alone twins, groups and controls.
ZelDrawItemBase *ZelDrawScene::drawingMixin(QGraphicsItem *item)
{
    // The type is tested before the dynamic_cast, so any type outside these ranges gives null even
    // if it derives from the mixin.
    const int type = item->type();
    const bool withMixin = (type >= 65551 && type <= 65556) || type == 65558 || type == GroupType
                           || (type >= 65561 && type <= 65563) || (type >= 65571 && type <= 65576)
                           || (type >= 65578 && type <= 65580);
    return withMixin ? dynamic_cast<ZelDrawItemBase *>(item) : nullptr;
}

ZelDrawScene::ZelDrawScene(QObject *parent)
    : QGraphicsScene(parent)
{
    // Sets mOldSize to the impossible size -1 x -1 and empties the move lists, so that no
    // interaction has yet been recorded.
    resetInteraction();
    // Each selection change redraws the handle squares and lock marks through
    // updateSelectionMarkers(false).
    connect(this, &QGraphicsScene::selectionChanged, this, &ZelDrawScene::selItemsChanged);
    connect(this, &ZelDrawScene::key_paste, this, &ZelDrawScene::Onkey_paste);
}

ZelDrawScene::~ZelDrawScene()
{
    // Items go before the scene's members: their lock marks and handles are
    // items of this scene too.
    clear();
}

void ZelDrawScene::resetInteraction()
{
    mPressedItem = nullptr;
    mPressItemPos = QPointF();
    mPressScenePos = QPointF();
    mReleaseScenePos = QPointF();
    mOldSize = QSizeF(-1, -1);
    mMoveItems.clear();
    mOldPositions.clear();
    mNewPositions.clear();
}

void ZelDrawScene::setSceneRect(qreal x, qreal y, qreal w, qreal h)
{
    // mSceneRect is what the background paints and what the record writes, so it is kept in step
    // with Qt's own scene rect.
    mSceneRect = QRectF(x, y, w, h);
    QGraphicsScene::setSceneRect(mSceneRect);
}

QList<QGraphicsItem *> ZelDrawScene::topLevelItems() const
{
    QList<QGraphicsItem *> topLevel;
    // items() returns the items top-most first, which is the order that topZValue and changeZOrder
    // rely on.
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        if (!item->parentItem() && !isMarker(item))
            topLevel.append(item);
    }
    return topLevel;
}

qreal ZelDrawScene::topZValue() const
{
    const QList<QGraphicsItem *> topLevel = topLevelItems();
    return topLevel.isEmpty() ? 0.0 : topLevel.first()->zValue();
}

void ZelDrawScene::addItem(QGraphicsItem *item, qreal z)
{
    // The item is added before its z is chosen, so topZValue already counts it, with the z it had
    // before.
    QGraphicsScene::addItem(item);
    if (isMarker(item))
        return;
    // Only exactly -1.0 means "on top"; any other value, 0 included, is used as it is.
    if (z != -1.0) {
        item->setZValue(z);
        return;
    }
    // Example: with a top-most item at z 5, the new item and mTopZ get 6; on an otherwise empty
    // scene they get the item's own previous z plus 1.
    mTopZ = topZValue() + 1.0;
    item->setZValue(mTopZ);
}

void ZelDrawScene::removeItem(QGraphicsItem *item)
{
    // Null is ignored.
    if (item)
        QGraphicsScene::removeItem(item);
}

QGraphicsItemGroup *ZelDrawScene::createItemGroup(const QList<QGraphicsItem *> &items)
{
    QGraphicsItemGroup *group = QGraphicsScene::createItemGroup(items);
    // The group is already in the scene here, so the top-most item may be the group itself.
    group->setZValue(topZValue() + 1.0);
    return group;
}

QGraphicsItem *ZelDrawScene::selectedItem() const
{
    const QList<QGraphicsItem *> selected = selectedItems();
    return selected.size() == 1 ? selected.first() : nullptr;
}

bool ZelDrawScene::isHideableControl(QGraphicsItem *item) const
{
    if (!item || item->type() != GroupType)
        return false;
    auto *group = dynamic_cast<QItemGroup *>(item);
    if (!group)
        return false;
    auto showPermission = [group] {
        auto *control = dynamic_cast<QVisableItem *>(group);
        return control && control->mPermissions.showEnabled;
    };
    switch (group->kindId()) {
    // These kinds are always hidden; any other kind not listed below never is.
    case 10: case 11: case 12: case 14: case 16: case 17: case 18: case 19: case 20: case 21:
    case 32: case 34: case 35: case 38: case 39: case 40: case 47: case 50: case 52: case 113:
        return true;
    // Kind 15 is hidden only when it is a QVisableItem whose show permission is enabled.
    case 15:
        return showPermission();
    case 28: {
        // With no current context, no project properties, or any language count but 1, kind 28 is
        // always hidden.
        const ConversionContext *context = ConversionContext::current();
        const bool oneLanguage = context && context->mProjectProperties
                                 && context->mProjectProperties->mLanguageCount == 1;
        return oneLanguage ? showPermission() : true;
    }
    default:
        return false;
    }
}

bool ZelDrawScene::darkHandles(QGraphicsItem *item) const
{
    ZelDrawItemBase *mixin = item ? drawingMixin(item) : nullptr;
    return mixin && mixin->mDarkHandles;
}

void ZelDrawScene::setDarkHandles(QGraphicsItem *item, bool dark)
{
    if (ZelDrawItemBase *mixin = item ? drawingMixin(item) : nullptr)
        mixin->mDarkHandles = dark;
}

QGraphicsItem *ZelDrawScene::topLevelAncestor(QGraphicsItem *item)
{
    while (item && item->parentItem())
        item = item->parentItem();
    return item;
}

int ZelDrawScene::backgroundPatternCode() const
{
    // The unsigned cast means negative stored types never get the shift. Example: type 0 with
    // stored pattern 4 paints code 5, while type 2 paints 4.
    const quint8 screenType = quint8(mScreenType);
    return screenType == 0 || screenType == 1 ? mBackPattern + 1 : mBackPattern;
}

void ZelDrawScene::applyBackgroundPattern(QPainter *painter)
{
    // A rect that is empty, negative or NaN leaves the painter's brush as it was.
    if (!(mSceneRect.width() > 0) || !(mSceneRect.height() > 0))
        return;
    const int code = backgroundPatternCode();
    if (code < FillPattern::FirstCode || code > FillPattern::LastCode)
        return;
    // Code 0 sets no brush and code 1 sets a solid brush, both in the back colour; 2 to 11 are
    // linear gradients and larger codes are radial, each blending the back and front colours.
    if (code == 0 || code == 1) {
        QBrush brush = backgroundBrush();
        brush.setColor(mBackColor);
        brush.setStyle(code == 1 ? Qt::SolidPattern : Qt::NoBrush);
        painter->setBrush(brush);
    } else if (code <= 11) {
        painter->setBrush(QBrush(FillPattern::linearGradient(code, mSceneRect, mBackColor, mFrontColor)));
    } else {
        painter->setBrush(QBrush(FillPattern::radialGradient(code, mSceneRect, mBackColor, mFrontColor)));
    }
}

void ZelDrawScene::drawPatternBackground(QPainter *painter)
{
    applyBackgroundPattern(painter);
    // The rect is filled with whatever brush the painter now holds, even one left over when
    // applyBackgroundPattern returned early.
    painter->drawRects(&mSceneRect, 1);
    QGraphicsScene::drawBackground(painter, mSceneRect);
}

bool ZelDrawScene::loadBackgroundPicture()
{
    // mReloadBackground starts true, so the first paint loads the image, and it is loaded again
    // only when the flag is set. With an empty name the previous image stays.
    if (mBackImage.isNull() || mReloadBackground) {
        mReloadBackground = false;
        if (!mBackPicture.isEmpty()) {
            mBackImage.load(mBackPicture);
            mBackImage = mBackImage.convertToFormat(QImage::Format_ARGB32);
        }
    }
    return !mBackImage.isNull();
}

void ZelDrawScene::drawBackground(QPainter *painter, const QRectF &)
{
    if (mBackMode == 0) {
        drawPatternBackground(painter);
        return;
    }
    if (mBackMode != 1) {
        QGraphicsScene::drawBackground(painter, mSceneRect);
        return;
    }
    if (!loadBackgroundPicture() || !(mSceneRect.width() > 0) || !(mSceneRect.height() > 0)) {
        drawPatternBackground(painter);
        return;
    }
    painter->drawRects(&mSceneRect, 1);
    const QRect target = Qt4::roundedRect(mSceneRect);
    // The whole picture is scaled onto the scene rect.
    painter->drawImage(target, mBackImage, QRect(0, 0, mBackImage.width(), mBackImage.height()), Qt::AutoColor);
    QGraphicsScene::drawBackground(painter, mSceneRect);
}
