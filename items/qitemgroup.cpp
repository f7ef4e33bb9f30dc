/*
 * Streams a group as its record: the count of written children, each child as its id and body,
 * then the tag, the name, the bounding rectangle for tags 100 and 101, and the item id. Reading
 * rebuilds each child from its id through ChildItemRegistry, and nested groups through their own
 * loadData under a depth guard; reading stops at the first unknown id. Cloning copies children the
 * same three ways. The text, font and alignment setters reach only the caption child in mText.
 */
#include "qitemgroup.h"

#include "items/childitemregistry.h"
#include "project/addressrecord.h"
#include "project/conversioncontext.h"
#include "items/vectorpicture.h"
#include "project/qt4compat.h"
#include "project/streamio.h"

#include <QGraphicsSvgItem>

namespace {

// Nesting depth of the group records being read (one GUI thread reads).
int gReadDepth = 0;

// The count includes the record being read, so with MaxNesting 64 the 65th nested record is too
// deep. The destructor undoes the count on every return from loadData.
struct ReadDepthGuard {
    ReadDepthGuard() { ++gReadDepth; }
    ~ReadDepthGuard() { --gReadDepth; }
    bool tooDeep() const { return gReadDepth > QItemGroup::MaxNesting; }
};

bool carriesBounds(int tag)
{
    return tag == BoundsTag || tag == BoundsTagAlt;
}

// Groups tagged 100 or 101 carry their bounding rectangle after the name, in
// the studio writer's form: a QRect of four ints (left, top, right, bottom),
// rounded component by component. The reader only skips it.
void writeBounds(QDataStream &stream, const QRectF &sceneRect)
{
    stream << Qt4::roundedRect(sceneRect);
}

void skipBounds(QDataStream &stream)
{
    // Read and thrown away, only to move the stream past the four ints.
    QRect ignored;
    stream >> ignored;
}

// The name as the group record holds it: an empty text when none is set.
QString nameText(const QGraphicsItem *item)
{
    const QVariant name = item->data(ItemNameKey);
    // An unset name is written as an empty string, not a null one.
    return name.isValid() ? name.toString() : QString(QLatin1String(""));
}

bool isGroupItem(QGraphicsItem *item)
{
    // The type test comes first. An item of GroupType that is not a QItemGroup is not taken as a
    // group.
    return item && item->type() == GroupType && dynamic_cast<QItemGroup *>(item);
}

} // namespace

QItemGroup::QItemGroup(QGraphicsItem *parent)
    : GraphicsItemGroupVexExt(parent)
{
}

int QItemGroup::kindId()
{
    return PlainGroupKind;
}

qreal QItemGroup::aspectRatio()
{
    // Width over height of the background picture's original pixmap, so 200 by 100 gives 2.0. The
    // answer is 1.0 when the background is no picture, the kind has no originalPicture, or the
    // height is 0.
    QGraphicsItem *background = backgroundItem();
    if (!background || background->type() != PictureShapeType)
        return 1.0;
    const ChildItemRegistry::ShapeKind *kind = ChildItemRegistry::instance().shapeKind(PictureShapeType);
    if (!kind || !kind->originalPicture)
        return 1.0;
    const QPixmap picture = kind->originalPicture(background);
    if (picture.height() == 0)
        return 1.0;
    return qreal(picture.width()) / qreal(picture.height());
}

QGraphicsItem *QItemGroup::clone()
{
    auto *copy = new QItemGroup;
    copyChildrenTo(copy);
    copy->setData(ItemNameKey, nameText(this));
    copy->setData(ItemTagKey, data(ItemTagKey).toInt());
    copy->mItemId = mItemId;
    // A group none of whose children could be copied is deleted and answers nullptr, so callers
    // must handle a null clone.
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    return copy;
}

void QItemGroup::copyChildrenTo(QItemGroup *copy, bool vectorPictures)
{
    const ChildItemRegistry &registry = ChildItemRegistry::instance();
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        QGraphicsItem *childCopy = nullptr;
        if (child->type() == VectorPictureType) {
            if (!vectorPictures)
                continue;
            // The copy takes this group's svgPath, and the picture is re-created from it at the
            // child's z value, scene rectangle and scene position.
            copy->setSvgPath(svgPath());
            childCopy = VectorPicture::create(copy->mSvgPath, child->zValue(), child->sceneBoundingRect(),
                                              child->scenePos());
        } else if (isGroupItem(child)) {
            childCopy = static_cast<QItemGroup *>(child)->clone();
        } else {
            childCopy = registry.copyShape(child);
        }
        if (!childCopy)
            continue;
        copy->addToGroup(childCopy);
        // Copied children cannot be selected, so only the group itself is selectable, not its
        // parts.
        childCopy->setFlag(QGraphicsItem::ItemIsSelectable, false);
    }
}

void QItemGroup::compile(int, int, int)
{
}

QList<QGraphicsItem *> QItemGroup::childrenWithEntry() const
{
    const ChildItemRegistry &registry = ChildItemRegistry::instance();
    QList<QGraphicsItem *> entries;
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        const ChildItemRegistry::ShapeKind *kind = registry.shapeKind(child->type());
        // Only children that can be written are kept, so the count saveData writes matches the
        // entries that follow it.
        if (child->type() == VectorPictureType || isGroupItem(child) || (kind && kind->write))
            entries.append(child);
    }
    return entries;
}

void QItemGroup::writeChildEntry(QDataStream &stream, QGraphicsItem *child)
{
    if (child->type() == VectorPictureType) {
        stream << qint32(VectorPictureType);
        VectorPicture::writeEntry(stream, child, svgPath());
    } else if (isGroupItem(child)) {
        auto *group = static_cast<QItemGroup *>(child);
        // A nested group writes its own kindId and its own saveData record, so a control writes
        // its own kind and record.
        stream << qint32(group->kindId());
        group->saveData(&stream);
    } else {
        // childrenWithEntry passes only shapes whose kind has a write function, so this lookup
        // finds one.
        stream << qint32(child->type());
        ChildItemRegistry::instance().shapeKind(child->type())->write(&stream, child);
    }
}

void QItemGroup::saveData(QDataStream *stream)
{
    QDataStream &out = *stream;
    const QList<QGraphicsItem *> entries = childrenWithEntry();
    out << qint32(entries.size());
    for (QGraphicsItem *child : entries)
        writeChildEntry(out, child);
    const qint32 tag = data(ItemTagKey).toInt();
    out << tag;
    out << nameText(this);
    // The rectangle is in scene coordinates, rounded to ints.
    if (carriesBounds(tag))
        writeBounds(out, sceneBoundingRect());
    out << qint32(mItemId);
}

bool QItemGroup::readChildEntry(QDataStream &stream, int id)
{
    // Ids are tried in order: vector picture, registered shape kind, group child. A vector picture
    // entry counts as read even when no picture comes back, and the svg path is set either way.
    if (id == VectorPictureType) {
        QString file;
        QGraphicsSvgItem *picture = VectorPicture::readEntry(stream, file);
        setSvgPath(file);
        if (picture)
            addToGroup(picture);
        return true;
    }
    const ChildItemRegistry &registry = ChildItemRegistry::instance();
    if (const ChildItemRegistry::ShapeKind *kind = registry.shapeKind(id)) {
        // A registered kind that cannot create or read an item makes the record unreadable.
        if (!kind->create || !kind->read)
            return false;
        QGraphicsItem *shape = kind->create();
        kind->read(&stream, shape);
        addToGroup(shape);
        return true;
    }
    if (QItemGroup *group = registry.createGroupChild(id)) {
        group->loadData(&stream);
        addToGroup(group);
        return true;
    }
    return false;
}

void QItemGroup::loadData(QDataStream *stream)
{
    QDataStream &in = *stream;
    const ReadDepthGuard depth;
    if (depth.tooDeep()) {
        StreamIO::markCorrupt(in);
        return;
    }

    // Every child entry holds at least its id.
    qint32 count = 0;
    // A failed count stops reading only when it left the stream corrupt.
    if (!StreamIO::readCount(in, count, 4) && in.status() == QDataStream::ReadCorruptData)
        return;
    // Entries are read until the count runs out, the data ends or the stream reports any error. A
    // count of 0 or less reads none.
    while (count > 0 && !in.atEnd() && in.status() == QDataStream::Ok) {
        --count;
        qint32 id = 0;
        in >> id;
        // Records carry no length: past an id without a row nothing can be
        // interpreted, so reading stops here.
        if (!readChildEntry(in, id)) {
            StreamIO::markCorrupt(in);
            return;
        }
    }
    // After a corrupt entry, the tag, name and item id stay unset.
    if (in.status() == QDataStream::ReadCorruptData)
        return;

    qint32 tag = 0;
    QString name;
    in >> tag;
    in >> name;
    setData(ItemTagKey, tag);
    setData(ItemNameKey, name);
    if (carriesBounds(tag))
        skipBounds(in);
    qint32 itemId = 0;
    in >> itemId;
    mItemId = itemId;

    // Every child, including any that was there before reading, is fixed in place inside the
    // group.
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        child->setFlag(QGraphicsItem::ItemIsMovable, false);
        child->setFlag(QGraphicsItem::ItemIsSelectable, false);
    }
}

GraphicsSimpleTextItemVexExt *QItemGroup::textBox() const
{
    // Only a caption child of the text type counts. With mText unset, the text setters do nothing.
    if (!mText || mText->type() != TextShapeType)
        return nullptr;
    return dynamic_cast<GraphicsSimpleTextItemVexExt *>(mText);
}

void QItemGroup::setText(const QString &text)
{
    if (GraphicsSimpleTextItemVexExt *box = textBox())
        box->setText(text);
}

void QItemGroup::setFontPixelSize(int pixelSize)
{
    if (GraphicsSimpleTextItemVexExt *box = textBox())
        box->setFontSize(pixelSize);
}

void QItemGroup::setFontFamily(const QString &family)
{
    if (GraphicsSimpleTextItemVexExt *box = textBox())
        box->setFontFamily(family);
}

void QItemGroup::setTextAlign(int code)
{
    GraphicsSimpleTextItemVexExt *box = textBox();
    if (!box)
        return;
    // The code is stored for any value. Codes other than 4-6 leave the flags as they were.
    box->storeAlignmentCode(code);
    // Only the three middle codes set flags; 6 gives 134 (right | centre |
    // vertical centre) as the studio did, not the text box's own 130.
    switch (code) {
    case 4: box->storeAlignmentFlags(129); break;
    case 5: box->storeAlignmentFlags(132); break;
    case 6: box->storeAlignmentFlags(134); break;
    default: break;
    }
    box->update();
}

void QItemGroup::setBackground(QString, int, int, const QColor &)
{
}

void QItemGroup::setPermissions(const PermissionSettings &)
{
}

QGraphicsItem *QItemGroup::textItem()
{
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        if (child->type() == TextShapeType)
            return child;
    }
    return nullptr;
}

QGraphicsItem *QItemGroup::backgroundItem()
{
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        // The first child in order that matches wins. A group child counts only with tag 198-200;
        // any other group is skipped, whatever its name.
        const int type = child->type();
        if (type == GroupType) {
            const int tag = child->data(ItemTagKey).toInt();
            if (tag >= BackgroundGroupTag && tag <= BackgroundGroupTagLast)
                return child;
            continue;
        }
        if (type == PictureShapeType || type == VectorPictureType)
            return child;
        // A name that is not a number converts to 0 and never matches.
        if (child->data(ItemNameKey).toString().toInt() == 1000)
            return child;
    }
    return nullptr;
}

QList<AddressRecord> QItemGroup::dataAddresses()
{
    return QList<AddressRecord>();
}

void QItemGroup::setDataAddresses(const QList<AddressRecord> &)
{
}

void QItemGroup::setFontBold(bool bold)
{
    if (GraphicsSimpleTextItemVexExt *box = textBox())
        box->setFontBold(bold);
}

void QItemGroup::setFontItalic(bool italic)
{
    if (GraphicsSimpleTextItemVexExt *box = textBox())
        box->setFontItalic(italic);
}

void QItemGroup::setFontUnderline(bool underline)
{
    if (GraphicsSimpleTextItemVexExt *box = textBox())
        box->setUnderLine(underline);
}

void QItemGroup::setTextColor(const QColor &color)
{
    if (GraphicsSimpleTextItemVexExt *box = textBox())
        box->setFontColor(color);
}

void QItemGroup::applyLanguage(int)
{
}

void QItemGroup::setLanguageCount(int)
{
}

void QItemGroup::refreshView(int, int)
{
    // The state and language passed in are not used. Each child group is called with its own, and
    // a plain group's are -1.
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        if (isGroupItem(child)) {
            auto *group = static_cast<QItemGroup *>(child);
            group->refreshView(group->currentState(), group->currentLanguage());
        }
    }
}

void QItemGroup::selectState(int, int)
{
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        if (isGroupItem(child)) {
            auto *group = static_cast<QItemGroup *>(child);
            group->selectState(group->currentState(), group->currentLanguage());
        }
    }
}

int QItemGroup::currentState()
{
    return -1;
}

int QItemGroup::currentLanguage()
{
    return -1;
}

int QItemGroup::checkMacro(QString &)
{
    return 1;
}

QString QItemGroup::displayName()
{
    // The UI language is chosen by gEnglishUi at each call.
    return gEnglishUi ? tr("Composite figure") : tr("组合图形");
}

QStringList QItemGroup::stateNames()
{
    return QStringList();
}

QStringList QItemGroup::usedFonts()
{
    return QStringList();
}

void QItemGroup::dataGroupHook()
{
}

QVector<AddressEntry> QItemGroup::addressList()
{
    return QVector<AddressEntry>();
}

LanguageTexts QItemGroup::textTable()
{
    return LanguageTexts();
}

void QItemGroup::setTableText(int, int, const QString &)
{
}

void QItemGroup::setSvgPath(const QString &path)
{
    mSvgPath = path;
}

QString QItemGroup::svgPath()
{
    return mSvgPath;
}
