/*
 * Stores, copies and edits a keyboard key built from child graphics: a frame rectangle, a back
 * rectangle and a caption. After each load or copy, these children are found again by their item
 * names. The settings follow the base control data in the stream, with colours read through
 * StreamIO::color. The editor setters style the caption, frame or back rectangle, and each does
 * nothing when its child is missing. refreshView rebuilds the children so a picture read from the
 * settings' path lies between the back rectangle and the caption.
 */
#include "keyboarditem.h"

#include "items/itemkeys.h"
#include "project/conversioncontext.h"
#include "project/picturelimits.h"
#include "project/streamio.h"
#include "shapes/qpixmapitem.h"
#include "shapes/qrectitem.h"
#include "shapes/qsimpletextitem.h"

#include <QGraphicsScene>

namespace {

// Returns the first child whose name matches and which is a QRectItem. A matching child of another
// type is skipped, and no match gives null.
QRectItem *namedRect(const QList<QGraphicsItem *> &children, const QString &name)
{
    for (QGraphicsItem *child : children) {
        if (child->data(ItemNameKey).toString() == name) {
            if (auto *rect = dynamic_cast<QRectItem *>(child))
                return rect;
        }
    }
    return nullptr;
}

} // namespace

KeyBoardItem::KeyBoardItem() = default;

int KeyBoardItem::kindId()
{
    return 23;
}

void KeyBoardItem::saveData(QDataStream *stream)
{
    QVisableItem::saveData(stream);
    const KeyboardSettings &s = mSettings;
    *stream << s.mColorA << s.mColorB << s.mColorC << s.mValueE << s.mColorD << s.mColorE << s.mColorF << s.mValueF
            << s.mNumberA << s.mTextB << s.mValueG << s.mTextC << s.mTextD << s.mNumberB << s.mColorG << s.mValueH
            << s.mValueI << s.mValueJ << s.mUsePicture << s.mPicturePath;
}

void KeyBoardItem::loadData(QDataStream *stream)
{
    QVisableItem::loadData(stream);
    if (stream->status() != QDataStream::Ok)
        return;
    KeyboardSettings &s = mSettings;
    *stream >> StreamIO::color(s.mColorA) >> StreamIO::color(s.mColorB) >> StreamIO::color(s.mColorC) >> s.mValueE
        >> StreamIO::color(s.mColorD) >> StreamIO::color(s.mColorE) >> StreamIO::color(s.mColorF) >> s.mValueF
        >> s.mNumberA >> s.mTextB >> s.mValueG >> s.mTextC >> s.mTextD >> s.mNumberB >> StreamIO::color(s.mColorG)
        >> s.mValueH >> s.mValueI >> s.mValueJ >> s.mUsePicture >> s.mPicturePath;
    // Children are linked only after the settings are read; a failed base read returns earlier and
    // leaves the pointers as they were.
    linkChildren();
}

void KeyBoardItem::linkChildren()
{
    // The rectangles must carry exactly these names under ItemNameKey. A child under any other
    // name leaves its pointer null, and the setters for it then do nothing.
    mText = textItem();
    const QList<QGraphicsItem *> children = childItems();
    mBackRect = namedRect(children, QStringLiteral("mBackRect"));
    mFramRect = namedRect(children, QStringLiteral("mFramRect"));
}

QSimpleTextItem *KeyBoardItem::caption() const
{
    // Null when the text child is not a QSimpleTextItem; every caption setter checks for this.
    return dynamic_cast<QSimpleTextItem *>(mText);
}

QRectItem *KeyBoardItem::frame() const
{
    return dynamic_cast<QRectItem *>(mFramRect);
}

void KeyBoardItem::assignSettings(const KeyboardSettings &settings)
{
    mSettings = settings;
}

QGraphicsItem *KeyBoardItem::clone()
{
    auto *copy = new KeyBoardItem;
    // Children are copied before linkChildren runs, so the copy's pointers refer to its own
    // children and not to this key's.
    copyChildrenTo(copy);
    copy->assignSettings(mSettings);
    copy->setData(ItemNameKey, data(ItemNameKey));
    copy->setPermissions(mPermissions);
    copy->linkChildren();
    copy->mItemId = mItemId;
    // A copy without children is deleted and null is returned, so callers must check the result.
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    return copy;
}

void KeyBoardItem::setText(const QString &text)
{
    if (QSimpleTextItem *box = caption())
        box->setText(text);
}

void KeyBoardItem::setFontPixelSize(int pixelSize)
{
    if (QSimpleTextItem *text = caption())
        text->setFontSize(pixelSize);
}

void KeyBoardItem::setFontFamily(const QString &family)
{
    if (QSimpleTextItem *text = caption())
        text->setFontFamily(family);
}

void KeyBoardItem::setTextAlign(int code)
{
    if (QSimpleTextItem *text = caption())
        text->setMiddleRowAlignment(code);
}

void KeyBoardItem::setKeyTextColor(const QColor &color)
{
    if (QSimpleTextItem *text = caption())
        text->setFontColor(color);
}

void KeyBoardItem::setKeyUnderline(bool underline)
{
    if (QSimpleTextItem *text = caption())
        text->setUnderLine(underline);
}

void KeyBoardItem::setKeyItalic(bool italic)
{
    if (QSimpleTextItem *text = caption())
        text->setFontItalic(italic);
}

void KeyBoardItem::setKeyBold(bool bold)
{
    if (QSimpleTextItem *text = caption())
        text->setFontBold(bold);
}

void KeyBoardItem::setFrameFillColor(const QColor &color)
{
    if (QRectItem *rect = frame())
        rect->setBackColor(color);
}

void KeyBoardItem::setBackFillColor(const QColor &color)
{
    if (mBackRect)
        mBackRect->setBackColor(color);
}

void KeyBoardItem::setBackPattern(int code)
{
    if (mBackRect)
        mBackRect->setPattern(code);
}

void KeyBoardItem::setBackFrontColor(const QColor &color)
{
    if (mBackRect)
        mBackRect->setFrontColor(color);
}

void KeyBoardItem::refreshView(int, int)
{
    // If any piece is missing, the current children are left untouched.
    if (!mSettings.mUsePicture || mSettings.mPicturePath.isEmpty() || !mBackRect || !mText || !mFramRect)
        return;
    const QRectF shown = mText->sceneBoundingRect();
    const QImage image = PictureLimits::read(mSettings.mPicturePath);
    // An unreadable picture leaves the key as it was, because this check runs before any child is
    // removed.
    if (image.isNull())
        return;
    // The picture is placed at the caption's scene rectangle: the same top-left corner, with a
    // size derived from that rectangle.
    auto *picture = new QPixmapItem(QPixmap::fromImage(image), QPixmapItem::shownSize(shown));
    picture->setPos(shown.topLeft());
    picture->setZValue(3);

    // The three kept children are taken out of the group first, so the deletion below spares them.
    QGraphicsItem *keep[] = {mFramRect, mBackRect, mText};
    for (QGraphicsItem *child : keep)
        removeFromGroup(child);
    // Without a scene, the other children are not deleted and remain in the group alongside the
    // new picture.
    if (scene()) {
        // The other children go: nothing holds them any more.
        const QList<QGraphicsItem *> others = childItems();
        for (QGraphicsItem *child : others)
            delete child;
    }
    // Z order after the rebuild is frame 1, back 2, picture 3 and caption 5, which keeps the
    // caption above the picture.
    mFramRect->setZValue(1);
    mBackRect->setZValue(2);
    mText->setZValue(5);
    addToGroup(mFramRect);
    addToGroup(mBackRect);
    addToGroup(picture);
    addToGroup(mText);
}

QString KeyBoardItem::displayName()
{
    return gEnglishUi ? tr("Keyboard") : tr("键盘组件");
}

QVector<ControlPictures::Field> KeyBoardItem::pictureFields()
{
    if (!mSettings.mUsePicture || mSettings.mPicturePath.isEmpty() || !mText)
        return {};
    // The field points into mSettings, so a converted path is written straight back into the
    // settings.
    return {{&mSettings.mPicturePath, false, true}};
}

QSizeF KeyBoardItem::pictureSize() const
{
    // The size is empty without a caption; otherwise it matches the caption rectangle that
    // refreshView places the picture in.
    return mText ? mText->sceneBoundingRect().size() : QSizeF();
}
