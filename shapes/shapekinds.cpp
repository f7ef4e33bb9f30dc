/*
 * Fills the child item registry with each shape type's stream reader and writer, keyed by the Type
 * value of its class. Pictures also get a copy function and a way to fetch their original pixmap;
 * every other shape registers only its two stream functions.
 */
#include "shapekinds.h"

#include "items/childitemregistry.h"
#include "shapes/qarcbasicitem.h"
#include "shapes/qelipsebasicitem.h"
#include "shapes/qfoldlinebasicitem.h"
#include "shapes/qfreelinebasicitem.h"
#include "shapes/qlinebasicitem.h"
#include "shapes/qlinecirclebasicitem.h"
#include "shapes/qpixmapitem.h"
#include "shapes/qpolygonbasicitem.h"
#include "shapes/qrectbasicitem.h"
#include "shapes/qrectitem.h"
#include "shapes/qroundedrectbasic.h"
#include "shapes/qsimpletextitem.h"

void registerShapeKinds(ChildItemRegistry &registry)
{
    // Rectangle, text box and picture.
    registry.registerShape(QRectItem::Type, loadRectItem, saveRectItem);
    registry.registerShape(QSimpleTextItem::Type, loadSimpleTextItem, saveSimpleTextItem);
    // registerShape returns the stored entry by reference, so the picture's extra hooks are set on
    // that entry after registration.
    ChildItemRegistry::ShapeKind &picture = registry.registerShape(QPixmapItem::Type, loadPixmapItem, savePixmapItem);
    // Copying goes through QPixmapItem's static clone, which takes the item as a plain
    // QGraphicsItem.
    picture.copy = [](QGraphicsItem *item) -> QGraphicsItem * { return QPixmapItem::clone(item); };
    picture.originalPicture = [](const QGraphicsItem *item) {
        // The cast checks the item's actual class; an item that is not a QPixmapItem yields an
        // empty QPixmap.
        auto *shown = dynamic_cast<const QPixmapItem *>(item);
        return shown ? shown->originalPixmap() : QPixmap();
    };

    // Drawing shapes and their stand-alone twins.
    registry.registerShape(QElipseItem::Type, loadElipseItem, saveElipseItem);
    registry.registerShape(QLineItem::Type, loadLineItem, saveLineItem);
    registry.registerShape(QPolygonItem::Type, loadPolygonItem, savePolygonItem);
    registry.registerShape(QFoldLineItem::Type, loadFoldLineItem, saveFoldLineItem);
    registry.registerShape(QFreeLineItem::Type, loadFreeLineItem, saveFreeLineItem);
    registry.registerShape(QLineCircleItem::Type, loadLineCircleItem, saveLineCircleItem);
    registry.registerShape(QRoundedRect::Type, loadRoundedRect, saveRoundedRect);
    registry.registerShape(QArcItem::Type, loadArcItem, saveArcItem);
    registry.registerShape(QRectBasicItem::Type, loadRectBasicItem, saveRectBasicItem);
    registry.registerShape(QElipseBasicItem::Type, loadElipseBasicItem, saveElipseBasicItem);
    registry.registerShape(QLineBasicItem::Type, loadLineBasicItem, saveLineBasicItem);
    registry.registerShape(QPolygonBasicItem::Type, loadPolygonBasicItem, savePolygonBasicItem);
    registry.registerShape(QFoldLineBasicItem::Type, loadFoldLineBasicItem, saveFoldLineBasicItem);
    registry.registerShape(QFreeLineBasicItem::Type, loadFreeLineBasicItem, saveFreeLineBasicItem);
    registry.registerShape(QLineCircleBasicItem::Type, loadLineCircleBasicItem, saveLineCircleBasicItem);
    // The stand-alone rounded rectangle has its own type id and functions, which wrap the
    // rounded-rect record with the permission block.
    registry.registerShape(QRoundedRectBasic::Type, loadRoundedRectBasic, saveRoundedRectBasic);
    registry.registerShape(QArcBasicItem::Type, loadArcBasicItem, saveArcBasicItem);
}
