/*
 * Holds the process-wide child factory used when group records are read and copied. Shape kinds
 * live in a map keyed by item type id, and group-child constructors in a map keyed by
 * GroupChildClass. A fixed table turns a stored id into a class, so reading a child goes stored
 * id, then class, then registered constructor. Both maps start empty and fill only through the
 * register calls, so a lookup made before registration answers null.
 */
#include "childitemregistry.h"

#include "items/itemkeys.h"

namespace {

// One row of the fixed table; several ids may share one class.
struct StoredIdRow {
    int id;
    GroupChildClass groupClass;
};

// The ids the group record accepts for nested groups and controls. 23 (the
// keyboard) has no row, so a group holding one cannot be read back; 27 (the
// function selection button's kind) is read as a history data display.
const StoredIdRow StoredIdTable[] = {
    {10, GroupChildClass::Switch},
    {11, GroupChildClass::Chart},
    {12, GroupChildClass::DataDisplay},
    {14, GroupChildClass::DataGroup},
    {15, GroupChildClass::PictureDisplay},
    {16, GroupChildClass::DataDisplay},
    {17, GroupChildClass::DataDisplay},
    {18, GroupChildClass::AlarmDisplay},
    {19, GroupChildClass::AlarmBar},
    {20, GroupChildClass::HistoryAlarm},
    {21, GroupChildClass::FlowBlock},
    {27, GroupChildClass::HistoryDataDisplay},
    {28, GroupChildClass::StaticText},
    {31, GroupChildClass::Scale},
    {32, GroupChildClass::HistoryDataDisplay},
    {33, GroupChildClass::SpinButton},
    {34, GroupChildClass::GifDisplay},
    {35, GroupChildClass::MessageDisplay},
    {36, GroupChildClass::Table},
    {38, GroupChildClass::MultiFunctionButton},
    {39, GroupChildClass::DropDownList},
    {40, GroupChildClass::XYCurve},
    {43, GroupChildClass::DataDisplay},
    {44, GroupChildClass::SpinButton},
    {47, GroupChildClass::HistoryTrend},
    {50, GroupChildClass::MoveTrack},
    {52, GroupChildClass::QrCode},
    {100, GroupChildClass::PlainGroup},
    {113, GroupChildClass::Trend},
    {GroupType, GroupChildClass::PlainGroup},
};

} // namespace

// A function-local static, built on the first call and kept until the program ends.
ChildItemRegistry &ChildItemRegistry::instance()
{
    static ChildItemRegistry registry;
    return registry;
}

ChildItemRegistry::ShapeKind &ChildItemRegistry::registerShape(int typeId, const ShapeKind &kind)
{
    // operator[] inserts a default entry for a new id; registering an id again replaces the whole
    // entry.
    ShapeKind &entry = mShapes[typeId];
    entry = kind;
    // A kind without copy clones through ZelDrawItemBase; an item of any other class yields a null
    // copy.
    if (!entry.copy) {
        entry.copy = [](QGraphicsItem *item) -> QGraphicsItem * {
            auto *drawable = dynamic_cast<ZelDrawItemBase *>(item);
            return drawable ? drawable->clone() : nullptr;
        };
    }
    // std::map nodes do not move when other ids are inserted, so the caller can keep setting copy
    // or originalPicture through this reference.
    return entry;
}

void ChildItemRegistry::registerGroupClass(GroupChildClass groupClass, const CreateGroup &create)
{
    mGroupClasses[groupClass] = create;
}

QVector<int> ChildItemRegistry::storedIds(GroupChildClass groupClass)
{
    QVector<int> ids;
    // Ids come back in table order.
    for (const StoredIdRow &row : StoredIdTable) {
        if (row.groupClass == groupClass)
            ids.append(row.id);
    }
    return ids;
}

bool ChildItemRegistry::classForStoredId(int id, GroupChildClass *groupClass)
{
    // The first matching row wins. groupClass may be null to test an id only, and it is left
    // untouched when the id has no row.
    for (const StoredIdRow &row : StoredIdTable) {
        if (row.id == id) {
            if (groupClass)
                *groupClass = row.groupClass;
            return true;
        }
    }
    return false;
}

const ChildItemRegistry::ShapeKind *ChildItemRegistry::shapeKind(int typeId) const
{
    const auto found = mShapes.find(typeId);
    // Points into the map, so a later registerShape under the same id changes what the pointer
    // sees.
    return found == mShapes.end() ? nullptr : &found->second;
}

QItemGroup *ChildItemRegistry::createGroupChild(int storedId) const
{
    GroupChildClass groupClass;
    if (!classForStoredId(storedId, &groupClass))
        return nullptr;
    return createGroupClass(groupClass);
}

QItemGroup *ChildItemRegistry::createGroupClass(GroupChildClass groupClass) const
{
    const auto found = mGroupClasses.find(groupClass);
    // A class registered with an empty function also answers null rather than calling it.
    if (found == mGroupClasses.end() || !found->second)
        return nullptr;
    return found->second();
}

QGraphicsItem *ChildItemRegistry::copyShape(QGraphicsItem *item) const
{
    // The kind is chosen by item->type(), so the copy follows whatever type the item reports.
    const ShapeKind *kind = item ? shapeKind(item->type()) : nullptr;
    return kind && kind->copy ? kind->copy(item) : nullptr;
}
