#include "shapekinds.h"

#include "items/childitemregistry.h"
#include "shapes/qarcbasicitem.h"
#include "shapes/qelipsebasicitem.h"
#include "shapes/qfoldlinebasicitem.h"
#include "shapes/qfreelinebasicitem.h"
#include "shapes/qlinebasicitem.h"
#include "shapes/qlinecirclebasicitem.h"
#include "shapes/qpolygonbasicitem.h"
#include "shapes/qroundedrectbasic.h"

void registerShapeKinds(ChildItemRegistry &registry)
{
    // Drawing shapes and their stand-alone twins.
    registry.registerShape(QElipseItem::Type, loadElipseItem, saveElipseItem);
    registry.registerShape(QLineItem::Type, loadLineItem, saveLineItem);
    registry.registerShape(QPolygonItem::Type, loadPolygonItem, savePolygonItem);
    registry.registerShape(QFoldLineItem::Type, loadFoldLineItem, saveFoldLineItem);
    registry.registerShape(QFreeLineItem::Type, loadFreeLineItem, saveFreeLineItem);
    registry.registerShape(QLineCircleItem::Type, loadLineCircleItem, saveLineCircleItem);
    registry.registerShape(QRoundedRect::Type, loadRoundedRect, saveRoundedRect);
    registry.registerShape(QArcItem::Type, loadArcItem, saveArcItem);
    registry.registerShape(QElipseBasicItem::Type, loadElipseBasicItem, saveElipseBasicItem);
    registry.registerShape(QLineBasicItem::Type, loadLineBasicItem, saveLineBasicItem);
    registry.registerShape(QPolygonBasicItem::Type, loadPolygonBasicItem, savePolygonBasicItem);
    registry.registerShape(QFoldLineBasicItem::Type, loadFoldLineBasicItem, saveFoldLineBasicItem);
    registry.registerShape(QFreeLineBasicItem::Type, loadFreeLineBasicItem, saveFreeLineBasicItem);
    registry.registerShape(QLineCircleBasicItem::Type, loadLineCircleBasicItem, saveLineCircleBasicItem);
    registry.registerShape(QRoundedRectBasic::Type, loadRoundedRectBasic, saveRoundedRectBasic);
    registry.registerShape(QArcBasicItem::Type, loadArcBasicItem, saveArcBasicItem);
}
