// The screen record: the header fields, the address list, then one entry per
// top-level item (movable flag, id, the item's record, z value).

#include "screens/screenitemfactory.h"
#include "screens/zeldrawscene.h"

#include "items/childitemregistry.h"
#include "items/qitemgroup.h"
#include "project/streamio.h"

#include <QGraphicsEllipseItem>

#include <memory>

namespace {

// An address entry holds at least: the address record (four empty texts,
// four bytes, an int: 24 bytes), the flag, three ints, two empty texts and
// a short.
constexpr qint64 MinAddressEntryBytes = 24 + 1 + 12 + 8 + 2;
// An item entry holds at least its movable flag and its id.
constexpr qint64 MinItemEntryBytes = 1 + 4;

constexpr int EllipseType = 65552;
constexpr int EllipseTwinType = 65572;

void writeAddressEntry(QDataStream &out, const ScreenAddressEntry &entry)
{
    out << entry.entryAddress;
    out << entry.entryFlag;
    out << qint32(entry.entryNumber3);
    out << qint32(entry.entryNumber1);
    out << qint32(entry.entryNumber2);
    out << entry.entryText2;
    out << entry.entryText1;
    out << qint16(entry.entryShort);
}

void readAddressEntry(QDataStream &in, ScreenAddressEntry &entry)
{
    in >> entry.entryAddress;
    in >> entry.entryFlag;
    in >> entry.entryNumber3;
    in >> entry.entryNumber1;
    in >> entry.entryNumber2;
    in >> entry.entryText2;
    in >> entry.entryText1;
    in >> entry.entryShort;
}

QItemGroup *asGroup(QGraphicsItem *item)
{
    return item->type() == GroupType ? dynamic_cast<QItemGroup *>(item) : nullptr;
}

const ChildItemRegistry::ShapeKind *writableShape(QGraphicsItem *item)
{
    const ChildItemRegistry::ShapeKind *kind = ChildItemRegistry::instance().shapeKind(item->type());
    return kind && kind->write ? kind : nullptr;
}

// The top-level items the record holds, in the order they are written.
QList<QGraphicsItem *> storedItems(ZelDrawScene *scene)
{
    QList<QGraphicsItem *> stored;
    const QList<QGraphicsItem *> topLevel = scene->topLevelItems();
    for (QGraphicsItem *item : topLevel) {
        if (item->type() == VectorPictureType || asGroup(item) || writableShape(item))
            stored.append(item);
    }
    return stored;
}

void writeItemEntry(QDataStream &out, QGraphicsItem *item)
{
    out << bool(item->flags() & QGraphicsItem::ItemIsMovable);
    if (item->type() == VectorPictureType) {
        // A vector picture straight on a screen keeps no file: the short form.
        out << qint32(VectorPictureType) << true;
    } else if (QItemGroup *group = asGroup(item)) {
        out << qint32(group->kindId());
        group->saveData(&out);
    } else {
        out << qint32(item->type());
        writableShape(item)->write(&out, item);
    }
    out << double(item->zValue());
}

QPointF lockMarkPosition(QGraphicsItem *item)
{
    if (item->type() == EllipseType || item->type() == EllipseTwinType) {
        if (auto *ellipse = dynamic_cast<QGraphicsEllipseItem *>(item))
            return ellipse->mapRectToScene(ellipse->rect()).topLeft();
    }
    // The arc's bounding rect is the rect of its whole ellipse.
    return item->sceneBoundingRect().topLeft();
}

void showLockMark(ZelDrawScene *scene, QGraphicsItem *item, bool movable)
{
    if (auto *mixin = dynamic_cast<ZelDrawItemBase *>(item))
        mixin->showLockMark(lockMarkPosition(item), scene, !movable);
}

using ScreenItemFactory::EntryReader;

// An item read from its entry, not yet placed.
struct ReadEntry {
    std::unique_ptr<QGraphicsItem> item;
    QItemGroup *group = nullptr; // the item, when it is a group or control
    ScreenItemFactory::Row row;  // its row, when it is a group or control
    double z = 0;
};

// Reads the record and z of the item stored under id. Null when the reader
// knows no such id (the stream is then marked corrupt: records carry no
// length, so nothing after it can be read) or when the stream failed, in
// which case the partly read item is dropped.
ReadEntry readEntryItem(QDataStream &in, int id, EntryReader reader)
{
    ReadEntry entry;
    if (ScreenItemFactory::rowForId(id, &entry.row, reader)) {
        entry.group = ChildItemRegistry::instance().createGroupClass(entry.row.groupClass);
        entry.item.reset(entry.group);
        if (entry.group)
            entry.group->loadData(&in);
    } else if (ScreenItemFactory::readsShape(id, reader)) {
        const ChildItemRegistry::ShapeKind *kind = ChildItemRegistry::instance().shapeKind(id);
        if (kind && kind->create && kind->read) {
            entry.item.reset(kind->create());
            kind->read(&in, entry.item.get());
        }
    }
    if (!entry.item) {
        StreamIO::markCorrupt(in);
        return entry;
    }
    in >> entry.z;
    if (in.status() != QDataStream::Ok) {
        entry.item.reset();
        entry.group = nullptr;
    }
    return entry;
}

// Places a read item on the screen: flags, the refresh its row names, z
// value, lock mark.
void placeEntry(ZelDrawScene *scene, ReadEntry &entry, bool movable)
{
    QGraphicsItem *item = entry.item.release();
    item->setFlag(QGraphicsItem::ItemIsMovable, movable);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    if (entry.group)
        ScreenItemFactory::refreshBeforeAdding(entry.group, entry.row);
    scene->addItem(item, entry.z);
    if (entry.group)
        ScreenItemFactory::refreshAfterAdding(entry.group, entry.row);
    showLockMark(scene, item, movable);
}

bool readItemEntry(QDataStream &in, ZelDrawScene *scene, EntryReader reader)
{
    bool movable = true;
    qint32 id = -1;
    in >> movable >> id;
    if (in.status() != QDataStream::Ok)
        return false;
    if (id == VectorPictureType && ScreenItemFactory::readsShortForm(reader)) {
        bool shortForm = true;
        double z = 0;
        in >> shortForm >> z;
        return in.status() == QDataStream::Ok;
    }
    ReadEntry entry = readEntryItem(in, id, reader);
    if (!entry.item)
        return false;
    placeEntry(scene, entry, movable);
    return true;
}

// The header, the address entries and the item entries of one screen.
QDataStream *readScene(QDataStream *stream, ZelDrawScene *scene, EntryReader reader)
{
    QDataStream &in = *stream;
    qint32 backMode = 0, backPattern = 0;
    in >> scene->mSceneRect >> StreamIO::color(scene->mBackColor) >> StreamIO::color(scene->mFrontColor) >> backMode >> backPattern
        >> scene->mBackPicture;
    scene->mBackMode = backMode;
    scene->mBackPattern = backPattern;
    const QRectF rect = scene->mSceneRect;
    scene->setSceneRect(rect.x(), rect.y(), rect.width(), rect.height());

    in >> scene->mHeadFlag1 >> scene->mHeadFlag2 >> scene->mHeadPoint >> scene->mScreenType >> scene->mScreenName
        >> scene->mScreenNumber >> scene->mListFlag;
    QList<ScreenAddressEntry> entries;
    StreamIO::readList(in, entries, MinAddressEntryBytes, readAddressEntry);
    scene->mAddressEntries.append(entries);
    qint32 tailValue1 = 0, tailValue2 = 0, tailValue3 = 0;
    in >> scene->mTailFlag1 >> scene->mTailFlag2 >> tailValue1 >> tailValue2 >> tailValue3;
    scene->mTailValue1 = tailValue1;
    scene->mTailValue2 = tailValue2;
    scene->mTailValue3 = tailValue3;
    if (in.status() != QDataStream::Ok)
        return stream;

    qint32 count = 0;
    if (!StreamIO::readCount(in, count, MinItemEntryBytes))
        return stream;
    while (count > 0 && !in.atEnd() && in.status() == QDataStream::Ok) {
        --count;
        if (!readItemEntry(in, scene, reader))
            break;
    }
    return stream;
}

} // namespace

QDataStream *saveScene(QDataStream *stream, ZelDrawScene *scene)
{
    QDataStream &out = *stream;
    out << scene->mSceneRect;
    out << scene->mBackColor;
    out << scene->mFrontColor;
    out << qint32(scene->mBackMode);
    out << qint32(scene->mBackPattern);
    out << scene->mBackPicture;
    out << scene->mHeadFlag1;
    out << scene->mHeadFlag2;
    out << scene->mHeadPoint;
    out << scene->mScreenType;
    out << scene->mScreenName;
    out << scene->mScreenNumber;
    out << scene->mListFlag;
    out << qint32(scene->mAddressEntries.size());
    for (const ScreenAddressEntry &entry : qAsConst(scene->mAddressEntries))
        writeAddressEntry(out, entry);
    out << scene->mTailFlag1;
    out << scene->mTailFlag2;
    out << qint32(scene->mTailValue1);
    out << qint32(scene->mTailValue2);
    out << qint32(scene->mTailValue3);

    const QList<QGraphicsItem *> items = storedItems(scene);
    out << qint32(items.size());
    for (QGraphicsItem *item : items)
        writeItemEntry(out, item);
    return stream;
}

QDataStream *loadScene(QDataStream *stream, ZelDrawScene *scene)
{
    return readScene(stream, scene, EntryReader::Screen);
}

QDataStream *loadSceneLegacy(QDataStream *stream, ZelDrawScene *scene)
{
    return readScene(stream, scene, EntryReader::Legacy);
}

QGraphicsItem *createItemFromStream(QDataStream *stream, int id)
{
    ReadEntry entry = readEntryItem(*stream, id, EntryReader::SingleItem);
    if (!entry.item)
        return nullptr;
    entry.item->setFlag(QGraphicsItem::ItemIsMovable, true);
    entry.item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    entry.item->setZValue(entry.z);
    return entry.item.release();
}
