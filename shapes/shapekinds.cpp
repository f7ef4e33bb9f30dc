#include "shapekinds.h"

#include "items/childitemregistry.h"
#include "shapes/qpixmapitem.h"
#include "shapes/qrectitem.h"
#include "shapes/qsimpletextitem.h"

void registerShapeKinds(ChildItemRegistry &registry)
{
    // Rectangle, text box and picture.
    registry.registerShape(QRectItem::Type, loadRectItem, saveRectItem);
    registry.registerShape(QSimpleTextItem::Type, loadSimpleTextItem, saveSimpleTextItem);
    ChildItemRegistry::ShapeKind &picture = registry.registerShape(QPixmapItem::Type, loadPixmapItem, savePixmapItem);
    picture.copy = [](QGraphicsItem *item) -> QGraphicsItem * { return QPixmapItem::clone(item); };
    picture.originalPicture = [](const QGraphicsItem *item) {
        auto *shown = dynamic_cast<const QPixmapItem *>(item);
        return shown ? shown->originalPixmap() : QPixmap();
    };
}
