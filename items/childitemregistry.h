#ifndef CHILDITEMREGISTRY_H
#define CHILDITEMREGISTRY_H

#include "items/zeldrawitembase.h"

#include <QDataStream>
#include <QGraphicsItem>
#include <QPixmap>
#include <QVector>
#include <functional>
#include <map>

class QItemGroup;

// The classes a group record builds for the stored id of a nested group or
// control. Which ids build which class is fixed (ChildItemRegistry::storedIds);
// the classes themselves are registered by their subsystems at start-up.
enum class GroupChildClass {
    Switch,              // 10
    Chart,               // 11
    DataDisplay,         // 12, 16, 17, 43
    DataGroup,           // 14
    PictureDisplay,      // 15
    AlarmDisplay,        // 18
    AlarmBar,            // 19
    HistoryAlarm,        // 20
    FlowBlock,           // 21
    HistoryDataDisplay,  // 27, 32
    StaticText,          // 28
    Scale,               // 31
    SpinButton,          // 33, 44
    GifDisplay,          // 34
    MessageDisplay,      // 35
    Table,               // 36
    MultiFunctionButton, // 38
    DropDownList,        // 39
    XYCurve,             // 40
    HistoryTrend,        // 47
    MoveTrack,           // 50
    QrCode,              // 52
    PlainGroup,          // 100, 65559
    Trend                // 113
};

// The child factory of group records: one table keyed by the id stored before
// each child. Shapes are keyed by their type(); groups and controls by the
// fixed id table of GroupChildClass. Nothing registers itself: every kind is
// added at start-up by registerChildItemKinds() (controls/controlkinds.h),
// which knows the shapes and the controls.
class ChildItemRegistry
{
public:
    using CreateItem = std::function<QGraphicsItem *()>;
    using StreamRecord = std::function<void(QDataStream *, QGraphicsItem *)>;
    using CopyItem = std::function<QGraphicsItem *(QGraphicsItem *)>;
    using OriginalPicture = std::function<QPixmap(const QGraphicsItem *)>;
    using CreateGroup = std::function<QItemGroup *()>;

    // A shape or picture kind: its record reader and writer, and how a group
    // copy copies it (by default the item's own clone()).
    struct ShapeKind {
        CreateItem create;
        StreamRecord read;
        StreamRecord write;
        CopyItem copy;
        // The unscaled stored picture, for picture kinds only.
        OriginalPicture originalPicture;
    };

    static ChildItemRegistry &instance();

    // Adds or replaces a shape kind under its type id; answers the entry so
    // the caller can set copy or originalPicture.
    ShapeKind &registerShape(int typeId, const ShapeKind &kind);

    // Shape with a default constructor and free reader/writer functions, e.g.
    // registerShape(65551, loadRectItem, saveRectItem).
    template <class Shape, class ReadResult, class WriteResult>
    ShapeKind &registerShape(int typeId, ReadResult (*read)(QDataStream *, Shape *),
                             WriteResult (*write)(QDataStream *, Shape *))
    {
        ShapeKind kind;
        kind.create = [] { return static_cast<QGraphicsItem *>(new Shape); };
        kind.read = [read](QDataStream *stream, QGraphicsItem *item) { read(stream, static_cast<Shape *>(item)); };
        kind.write = [write](QDataStream *stream, QGraphicsItem *item) { write(stream, static_cast<Shape *>(item)); };
        return registerShape(typeId, kind);
    }

    void registerGroupClass(GroupChildClass groupClass, const CreateGroup &create);

    template <class Control>
    void registerGroupClass(GroupChildClass groupClass)
    {
        registerGroupClass(groupClass, [] { return static_cast<QItemGroup *>(new Control); });
    }

    // The fixed id table of group children.
    static QVector<int> storedIds(GroupChildClass groupClass);
    static bool classForStoredId(int id, GroupChildClass *groupClass);

    // Null when no shape kind is registered under the type id.
    const ShapeKind *shapeKind(int typeId) const;
    // A new item of the class the id stands for; null when the id has no row
    // or its class is not registered yet.
    QItemGroup *createGroupChild(int storedId) const;
    QItemGroup *createGroupClass(GroupChildClass groupClass) const;

    // A copy of a registered shape or picture; null for other items and for
    // kinds without a copy.
    QGraphicsItem *copyShape(QGraphicsItem *item) const;

private:
    ChildItemRegistry() = default;

    std::map<int, ShapeKind> mShapes;
    std::map<GroupChildClass, CreateGroup> mGroupClasses;
};

#endif // CHILDITEMREGISTRY_H
