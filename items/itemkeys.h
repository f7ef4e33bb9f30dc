#ifndef ITEMKEYS_H
#define ITEMKEYS_H

#include <QGraphicsItem>

// Keys under which items keep their data (QGraphicsItem::setData). They share
// numbers with some marker item types; the two are separate number spaces.
enum ItemDataKey {
    ProxyDataKey = QGraphicsItem::UserType + 500,       // 66036, item proxy only
    ItemNameKey = QGraphicsItem::UserType + 999,        // 66535, QString
    ItemTagKey = QGraphicsItem::UserType + 1000,        // 66536, int
    ItemStringListKey = QGraphicsItem::UserType + 1001, // 66537, QStringList
    ItemAuxIntKey = QGraphicsItem::UserType + 1005      // 66541, int of ellipses and text boxes
};

// Values of ItemTagKey.
enum ItemTag {
    BoundsTag = 100,            // group record carries a bounding rectangle
    BoundsTagAlt = 101,         // likewise
    BackgroundGroupTag = 198,   // a child group tagged 198-200 is its parent's background
    EditorGroupTag = 199,       // made by the editor's group command
    BackgroundGroupTagLast = 200
};

// type() numbers the item framework looks at.
enum ItemTypeId {
    VectorPictureType = 13,                             // QGraphicsSvgItem
    TextShapeType = QGraphicsItem::UserType + 22,       // 65558, QSimpleTextItem
    GroupType = QGraphicsItem::UserType + 23,           // 65559, every group and control
    PictureShapeType = QGraphicsItem::UserType + 24,    // 65560, QPixmapItem
    LineTrackerType = QGraphicsItem::UserType + 997,    // 66533
    GuideLineType = QGraphicsItem::UserType + 998,      // 66534
    HandleType = QGraphicsItem::UserType + 999,         // 66535
    LockMarkType = QGraphicsItem::UserType + 1000       // 66536
};

// The kind id of a plain group in the project file.
constexpr int PlainGroupKind = 100;

#endif // ITEMKEYS_H
