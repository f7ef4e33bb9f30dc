// The keyboard key: its record through loadData and saveData, its children
// linked by name, the picture refresh in and out of a scene, its caption
// setters, its clone and its picture for the pack step.

#include "support/dialogtesting.h"
#include "support/handbytes.h"
#include "support/recordtesting.h"
#include "support/testpictures.h"

#include "controls/controlkinds.h"
#include "controls/input_display/keyboarditem.h"
#include "items/itemkeys.h"
#include "shapes/qpixmapitem.h"
#include "shapes/qrectitem.h"
#include "shapes/qsimpletextitem.h"

#include <QBuffer>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPen>
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace {

// Builds a parentless rectangle and stores the name under ItemNameKey; that name, not the child's
// position, is what lets the key and its clone find the frame and back rectangle among their
// children.
QRectItem *namedRect(const QRectF &rect, const QString &name)
{
    auto *item = new QRectItem(rect, nullptr);
    item->setData(ItemNameKey, name);
    return item;
}

// A key of 60 x 30: frame, back rectangle and caption.
void addKeyChildren(KeyBoardItem &key, bool withBack = true)
{
    // The frame goes in first and the back rectangle second, so the tests can take them as
    // childItems() at 0 and 1; with withBack false the caption moves to index 1.
    key.addToGroup(namedRect(QRectF(0, 0, 60, 30), "mFramRect"));
    if (withBack)
        key.addToGroup(namedRect(QRectF(2, 2, 56, 26), "mBackRect"));
    // The caption carries no name, so the tests reach it through textItem() rather than by a name
    // lookup.
    key.addToGroup(new QSimpleTextItem(QRectF(4, 4, 52, 22), QString("A")));
}

// Settings whose every member differs from its default and from its
// neighbours.
KeyboardSettings keySettings()
{
    // Values 1 to 19 are all distinct, so a member streamed into its neighbour's slot, or left
    // out, shows up as a byte mismatch against keySettingsRecord().
    KeyboardSettings s;
    s.mTextA = "a";
    s.mValueA = 1;
    s.mValueB = 2;
    s.mValueC = 3;
    s.mValueD = 4;
    s.mColorA = QColor(5, 0, 0);
    s.mColorB = QColor(6, 0, 0);
    s.mColorC = QColor(7, 0, 0);
    s.mValueE = 8;
    s.mColorD = QColor(9, 0, 0);
    s.mColorE = QColor(10, 0, 0);
    s.mColorF = QColor(11, 0, 0);
    s.mValueF = 12;
    s.mNumberA = 13;
    s.mTextB = "b";
    s.mValueG = 14;
    s.mTextC = "c";
    s.mTextD = "d";
    s.mNumberB = 15;
    s.mColorG = QColor(16, 0, 0);
    s.mValueH = 17;
    s.mValueI = 18;
    s.mValueJ = 19;
    s.mUsePicture = true;
    s.mPicturePath = "p.png";
    return s;
}

// The members of keySettings() the record holds, after the control base.
QByteArray keySettingsRecord()
{
    // Follows keySettings() from mColorA to mPicturePath in the same order; mTextA and mValueA to
    // mValueD do not appear, so mValueE (8) comes straight after the first three colours.
    HandBytes bytes;
    bytes.rgbColor(5, 0, 0).rgbColor(6, 0, 0).rgbColor(7, 0, 0);
    bytes.i16(8).rgbColor(9, 0, 0).rgbColor(10, 0, 0).rgbColor(11, 0, 0);
    bytes.i16(12).i32(13).text("b");
    bytes.i16(14).text("c").text("d").i32(15).rgbColor(16, 0, 0);
    bytes.i16(17);
    bytes.i16(18);
    bytes.i16(19).flag(true).text("p.png");
    return bytes.bytes();
}

// The members no record holds.
QString unstreamedMembers(const KeyboardSettings &s)
{
    // Joins the five members into one string so a single compare checks them all; keySettings()
    // gives "a 1 2 3 4".
    return QStringLiteral("%1 %2 %3 %4 %5").arg(s.mTextA).arg(s.mValueA).arg(s.mValueB).arg(s.mValueC).arg(s.mValueD);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only when the file opens and every byte is written; a short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestKeyBoardItem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void recordAndLinks();
    void refreshInAScene();
    void refreshOutsideAScene();
    void refreshChangesNothing_data();
    void refreshChangesNothing();
    void refreshWithAnUnboundedCaption_data();
    void refreshWithAnUnboundedCaption();
    void captionAlignment_data();
    void captionAlignment();
    void captionText();
    void settingsReachRecordAndCopy();
    void cloneCopiesChildrenAndLinks();
    void pictureForThePackStep();

private:
    // Made in init and deleted in cleanup, so each test function gets its own instance, and with
    // it its own key.png and huge.png.
    TemporaryCurrentFolder *mFolder = nullptr;
};

void TestKeyBoardItem::initTestCase()
{
    // Runs once before any test function, so the registration is in place for every test, clones
    // included.
    registerChildItemKinds();
}

void TestKeyBoardItem::init()
{
    mFolder = new TemporaryCurrentFolder;
    // key.png is a valid 30 x 30 picture; huge.png states 20000 x 20000 and feeds the row of
    // refreshChangesNothing that expects no picture beyond the limit.
    QVERIFY(writeFile("key.png", pngBytes(30, 30)));
    QVERIFY(writeFile("huge.png", pngStating(20000, 20000)));
}

void TestKeyBoardItem::cleanup()
{
    delete mFolder;
}

void TestKeyBoardItem::recordAndLinks()
{
    // mColorF is written as an invalid colour and mValueJ as -14, so the round trip checks both
    // the invalid-colour case and the sign of a 16-bit value.
    HandBytes bytes = newControlBase();
    bytes.rgbColor(1, 0, 0).rgbColor(2, 0, 0).rgbColor(3, 0, 0);
    bytes.i16(4).rgbColor(5, 0, 0).rgbColor(6, 0, 0).invalidColor();
    bytes.i16(7).i32(8).text("b");
    bytes.i16(9).text("c").text("d").i32(10).rgbColor(11, 0, 0);
    bytes.i16(12);
    bytes.i16(13);
    bytes.i16(-14).flag(true).text("key.png");
    KeyBoardItem key;
    QVERIFY(loadsInStep(key, bytes));
    // The invalid colour loads as a default QColor, and the compare below shows it is written back
    // as the same invalid-colour bytes.
    QCOMPARE(key.mSettings.mColorF, QColor());
    QCOMPARE(key.mSettings.mValueJ, qint16(-14));
    QVERIFY(key.mSettings.mUsePicture);
    QCOMPARE(savedRecord(key).toHex(), bytes.bytes().toHex());
    // Loading links children by name only; with none in the record all three pointers stay null.
    QVERIFY(!key.mText && !key.mBackRect && !key.mFramRect); // no children in this record
}

void TestKeyBoardItem::refreshInAScene()
{
    // The key is allocated on the heap because the scene takes ownership and deletes it when the
    // scene goes out of scope.
    QGraphicsScene scene;
    auto *key = new KeyBoardItem;
    addKeyChildren(*key);
    key->addToGroup(new QRectItem(QRectF(0, 0, 5, 5), nullptr)); // an extra child
    scene.addItem(key);
    // The links are set by hand because the children were built directly rather than loaded; at(0)
    // and at(1) rely on the order addKeyChildren uses.
    key->mText = key->textItem();
    key->mFramRect = static_cast<QRectItem *>(key->childItems().at(0));
    key->mBackRect = static_cast<QRectItem *>(key->childItems().at(1));
    key->mSettings.mUsePicture = true;
    key->mSettings.mPicturePath = "key.png";
    key->refreshView(0, 0);

    const QList<QGraphicsItem *> children = key->childItems();
    // Frame, back, caption and the new picture: the unnamed extra child is gone.
    QCOMPARE(children.size(), 4);
    QList<qreal> zs;
    for (QGraphicsItem *child : children)
        zs << child->zValue();
    std::sort(zs.begin(), zs.end());
    // The picture takes z 3, with two of the other children below it and one above.
    QCOMPARE(zs, QList<qreal>({1, 2, 3, 5}));
    QGraphicsItem *picture = nullptr;
    for (QGraphicsItem *child : children) {
        if (child->type() == PictureShapeType)
            picture = child;
    }
    QVERIFY(picture);
    QCOMPARE(picture->zValue(), 3.0);
    // Five items means the removed child left the scene as well as the group.
    QCOMPARE(scene.items().size(), 5); // the key and its four children
}

void TestKeyBoardItem::refreshOutsideAScene()
{
    KeyBoardItem key;
    addKeyChildren(key);
    key.addToGroup(new QRectItem(QRectF(0, 0, 5, 5), nullptr));
    key.mText = key.textItem();
    key.mFramRect = static_cast<QRectItem *>(key.childItems().at(0));
    key.mBackRect = static_cast<QRectItem *>(key.childItems().at(1));
    key.mSettings.mUsePicture = true;
    key.mSettings.mPicturePath = "key.png";
    key.refreshView(0, 0);
    // Four children were built, so five means the refresh outside a scene added one child and
    // removed none.
    QCOMPARE(key.childItems().size(), 5); // the extra child stays
}

void TestKeyBoardItem::refreshChangesNothing_data()
{
    // In each row a refresh must leave the child count unchanged and add no picture: the file is
    // missing, mBackRect is null, or the stated size is beyond the limit.
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("withBack");
    QTest::newRow("missing file") << "gone.png" << true;
    QTest::newRow("no back rectangle") << "key.png" << false;
    QTest::newRow("picture beyond the limit") << "huge.png" << true;
}

void TestKeyBoardItem::refreshChangesNothing()
{
    QFETCH(QString, path);
    QFETCH(bool, withBack);
    QGraphicsScene scene;
    auto *key = new KeyBoardItem;
    addKeyChildren(*key, withBack);
    scene.addItem(key);
    key->mText = key->textItem();
    key->mFramRect = static_cast<QRectItem *>(key->childItems().at(0));
    // Without a back rectangle index 1 holds the caption, so the link is null rather than at(1).
    key->mBackRect = withBack ? static_cast<QRectItem *>(key->childItems().at(1)) : nullptr;
    key->mSettings.mUsePicture = true;
    key->mSettings.mPicturePath = path;
    // Counted before the refresh, so the compare below sees any child added or removed.
    const int children = key->childItems().size();
    key->refreshView(0, 0);
    QCOMPARE(key->childItems().size(), children);
    for (QGraphicsItem *child : key->childItems())
        QVERIFY(child->type() != PictureShapeType);
}

// The picture is made at the caption's size, each side held within what a
// shown picture may have; a side that is not a finite number gives none.
void TestKeyBoardItem::refreshWithAnUnboundedCaption_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("shownWidth");
    // A width of 1e300 is clamped to MaxShownSide, while infinity and NaN give a pixmap of width
    // 0; a picture child still exists in those rows, since the test requires one.
    QTest::newRow("huge") << 1e300 << int(QPixmapItem::MaxShownSide);
    QTest::newRow("infinite") << qInf() << 0;
    QTest::newRow("not a number") << qQNaN() << 0;
}

void TestKeyBoardItem::refreshWithAnUnboundedCaption()
{
    QFETCH(double, width);
    QFETCH(int, shownWidth);
    KeyBoardItem key;
    // A plain QGraphicsRectItem stands in as the caption, so the picture size comes from its
    // bounding rectangle rather than from laid-out text.
    key.mFramRect = namedRect(QRectF(0, 0, 60, 30), "mFramRect");
    key.mBackRect = namedRect(QRectF(2, 2, 56, 26), "mBackRect");
    auto *caption = new QGraphicsRectItem(0, 0, width, 20);
    // Without a pen the bounding rectangle is exactly width by 20, with no pen margin added to the
    // width under test.
    caption->setPen(QPen(Qt::NoPen));
    key.mText = caption;
    key.addToGroup(key.mFramRect);
    key.addToGroup(key.mBackRect);
    key.addToGroup(caption);
    key.mSettings.mUsePicture = true;
    key.mSettings.mPicturePath = "key.png";
    key.refreshView(0, 0);

    QGraphicsPixmapItem *picture = nullptr;
    for (QGraphicsItem *child : key.childItems()) {
        if (child->type() == PictureShapeType)
            picture = static_cast<QGraphicsPixmapItem *>(child);
    }
    QVERIFY(picture);
    // For example, the 1e300 row expects int(QPixmapItem::MaxShownSide) here.
    QCOMPARE(picture->pixmap().width(), shownWidth);
}

void TestKeyBoardItem::captionAlignment_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("flags");
    const int before = Qt::AlignLeft | Qt::AlignTop; // 33
    // With the Qt flag values, 129 is AlignLeft | AlignVCenter, 132 is AlignHCenter | AlignVCenter
    // and 130 is AlignRight | AlignVCenter; codes 2, 9 and 0 leave the starting 33 in place.
    QTest::newRow("4 middle left") << 4 << 129;
    QTest::newRow("5 centre") << 5 << 132;
    QTest::newRow("6 middle right") << 6 << 130;
    QTest::newRow("2 keeps the flags") << 2 << before;
    QTest::newRow("9 keeps the flags") << 9 << before;
    QTest::newRow("0 keeps the flags") << 0 << before;
}

void TestKeyBoardItem::captionAlignment()
{
    QFETCH(int, code);
    QFETCH(int, flags);
    KeyBoardItem key;
    addKeyChildren(key);
    key.mText = key.textItem();
    auto *caption = static_cast<QSimpleTextItem *>(key.mText);
    // The starting flags are set so that rows which change nothing can be told apart from rows
    // that reset the flags.
    caption->mAlignFlags = Qt::AlignLeft | Qt::AlignTop;
    key.setTextAlign(code);
    // alignment() reports the stored code in every row, even in those that leave the flags alone.
    QCOMPARE(caption->alignment(), code);
    QCOMPARE(caption->mAlignFlags, flags);
}

void TestKeyBoardItem::captionText()
{
    KeyBoardItem key;
    addKeyChildren(key);
    key.mText = key.textItem();
    // setText reaches the caption through the mText link.
    key.setText("B");
    QCOMPARE(static_cast<QSimpleTextItem *>(key.mText)->text(), QString("B"));
    KeyBoardItem bare;
    bare.setText("x"); // no caption: nothing
}

// Every member of the settings reaches the record and the copy; those the
// record leaves out are compared on their own.
void TestKeyBoardItem::settingsReachRecordAndCopy()
{
    KeyBoardItem key;
    key.assignSettings(keySettings());
    // The saved record is the control base followed by exactly keySettingsRecord(), so
    // assignSettings reaches every streamed member.
    QCOMPARE(savedRecord(key).toHex(), (newControlBase().bytes() + keySettingsRecord()).toHex());
    QCOMPARE(unstreamedMembers(key.mSettings), QString("a 1 2 3 4"));

    // A child is added first because a key without children clones to nullptr.
    key.addToGroup(namedRect(QRectF(0, 0, 60, 30), "mFramRect"));
    std::unique_ptr<KeyBoardItem> copy(static_cast<KeyBoardItem *>(key.clone()));
    QVERIFY(copy);
    // Only the trailing settings bytes are compared; the base part of the copy's record is not
    // checked here.
    QCOMPARE(savedRecord(*copy).right(keySettingsRecord().size()).toHex(), keySettingsRecord().toHex());
    QCOMPARE(unstreamedMembers(copy->mSettings), QString("a 1 2 3 4"));
}

void TestKeyBoardItem::cloneCopiesChildrenAndLinks()
{
    KeyBoardItem empty;
    // No children means no clone at all.
    QCOMPARE(empty.clone(), nullptr);
    KeyBoardItem key;
    key.addToGroup(namedRect(QRectF(0, 0, 60, 30), "mFramRect"));
    // The caption has no name, yet the copy still links it as mText; with no back rectangle added,
    // the copy's mBackRect stays null.
    key.addToGroup(new QSimpleTextItem(QRectF(4, 4, 52, 22), QString("A")));
    key.mPermissions.touchEnabled = true;
    key.mSettings.mValueA = 3;
    key.mSettings.mPicturePath = "key.png";
    key.mItemId = 9;
    std::unique_ptr<KeyBoardItem> copy(static_cast<KeyBoardItem *>(key.clone()));
    QVERIFY(copy);
    QCOMPARE(copy->childItems().size(), 2);
    // Copied children come out with ItemIsSelectable cleared.
    for (QGraphicsItem *child : copy->childItems())
        QVERIFY(!child->flags().testFlag(QGraphicsItem::ItemIsSelectable));
    // Each link in the copy points at the copy's own child, never at one of the original's.
    QVERIFY(copy->mText && copy->mText->parentItem() == copy.get());
    QVERIFY(copy->mFramRect && copy->mFramRect->parentItem() == copy.get());
    QVERIFY(!copy->mBackRect);
    QVERIFY(copy->mPermissions.touchEnabled);
    QCOMPARE(copy->mSettings.mValueA, qint16(3));
    QCOMPARE(copy->mSettings.mPicturePath, QString("key.png"));
    QCOMPARE(copy->mItemId, 9);
}

void TestKeyBoardItem::pictureForThePackStep()
{
    KeyBoardItem key;
    key.mSettings.mUsePicture = true;
    key.mSettings.mPicturePath = "Extern/key.png";
    // Even with mUsePicture set and a path given, a key without a caption yields no field.
    QVERIFY(key.pictureFields().isEmpty()); // no caption
    addKeyChildren(key);
    key.mText = key.textItem();
    const QVector<ControlPictures::Field> fields = key.pictureFields();
    QCOMPARE(fields.size(), 1);
    // The one field is not skipped although the path lies under Extern/, and it is marked
    // restorable.
    QVERIFY(!fields.first().skipExtern && fields.first().restorable);
    // The picture is sized from the caption's scene bounding rectangle.
    QCOMPARE(key.pictureSize(), key.mText->sceneBoundingRect().size());
    key.mSettings.mUsePicture = false;
    // Turning mUsePicture off empties the fields again, even with the caption present.
    QVERIFY(key.pictureFields().isEmpty());
}

QTEST_MAIN(TestKeyBoardItem)
#include "tst_keyboarditem.moc"
