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
#include <QGraphicsScene>
#include <QImage>
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace {

QRectItem *namedRect(const QRectF &rect, const QString &name)
{
    auto *item = new QRectItem(rect, nullptr);
    item->setData(ItemNameKey, name);
    return item;
}

// A key of 60 x 30: frame, back rectangle and caption.
void addKeyChildren(KeyBoardItem &key, bool withBack = true)
{
    key.addToGroup(namedRect(QRectF(0, 0, 60, 30), "mFramRect"));
    if (withBack)
        key.addToGroup(namedRect(QRectF(2, 2, 56, 26), "mBackRect"));
    key.addToGroup(new QSimpleTextItem(QRectF(4, 4, 52, 22), QString("A")));
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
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
    void captionAlignment();
    void cloneCopiesChildrenAndLinks();
    void pictureForThePackStep();

private:
    TemporaryCurrentFolder *mFolder = nullptr;
};

void TestKeyBoardItem::initTestCase()
{
    registerChildItemKinds();
}

void TestKeyBoardItem::init()
{
    mFolder = new TemporaryCurrentFolder;
    QVERIFY(writeFile("key.png", pngBytes(30, 30)));
    QVERIFY(writeFile("huge.png", pngStating(20000, 20000)));
}

void TestKeyBoardItem::cleanup()
{
    delete mFolder;
}

void TestKeyBoardItem::recordAndLinks()
{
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
    QCOMPARE(key.mColorF, QColor());
    QCOMPARE(key.mValueJ, qint16(-14));
    QVERIFY(key.mUsePicture);
    QCOMPARE(savedRecord(key).toHex(), bytes.bytes().toHex());
    QVERIFY(!key.mText && !key.mBackRect && !key.mFramRect); // no children in this record
}

void TestKeyBoardItem::refreshInAScene()
{
    QGraphicsScene scene;
    auto *key = new KeyBoardItem;
    addKeyChildren(*key);
    key->addToGroup(new QRectItem(QRectF(0, 0, 5, 5), nullptr)); // an extra child
    scene.addItem(key);
    key->mText = key->textItem();
    key->mFramRect = static_cast<QRectItem *>(key->childItems().at(0));
    key->mBackRect = static_cast<QRectItem *>(key->childItems().at(1));
    key->mUsePicture = true;
    key->mPicturePath = "key.png";
    key->refreshView(0, 0);

    const QList<QGraphicsItem *> children = key->childItems();
    QCOMPARE(children.size(), 4);
    QList<qreal> zs;
    for (QGraphicsItem *child : children)
        zs << child->zValue();
    std::sort(zs.begin(), zs.end());
    QCOMPARE(zs, QList<qreal>({1, 2, 3, 5}));
    QGraphicsItem *picture = nullptr;
    for (QGraphicsItem *child : children) {
        if (child->type() == PictureShapeType)
            picture = child;
    }
    QVERIFY(picture);
    QCOMPARE(picture->zValue(), 3.0);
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
    key.mUsePicture = true;
    key.mPicturePath = "key.png";
    key.refreshView(0, 0);
    QCOMPARE(key.childItems().size(), 5); // the extra child stays
}

void TestKeyBoardItem::refreshChangesNothing_data()
{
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
    key->mBackRect = withBack ? static_cast<QRectItem *>(key->childItems().at(1)) : nullptr;
    key->mUsePicture = true;
    key->mPicturePath = path;
    const int children = key->childItems().size();
    key->refreshView(0, 0);
    QCOMPARE(key->childItems().size(), children);
    for (QGraphicsItem *child : key->childItems())
        QVERIFY(child->type() != PictureShapeType);
}

void TestKeyBoardItem::captionAlignment()
{
    KeyBoardItem key;
    addKeyChildren(key);
    key.mText = key.textItem();
    auto *caption = static_cast<QSimpleTextItem *>(key.mText);
    key.setTextAlign(6);
    QCOMPARE(caption->alignment(), 6);
    key.setTextAlign(5);
    key.setTextAlign(2); // stores the code, keeps the flags
    QCOMPARE(caption->alignment(), 2);
    key.setText("B");
    QCOMPARE(caption->text(), QString("B"));
    KeyBoardItem bare;
    bare.setText("x"); // no caption: nothing
}

void TestKeyBoardItem::cloneCopiesChildrenAndLinks()
{
    KeyBoardItem empty;
    QCOMPARE(empty.clone(), nullptr);
    KeyBoardItem key;
    key.addToGroup(namedRect(QRectF(0, 0, 60, 30), "mFramRect"));
    key.addToGroup(new QSimpleTextItem(QRectF(4, 4, 52, 22), QString("A")));
    key.mPermissions.touchEnabled = true;
    key.mValueA = 3;
    key.mPicturePath = "key.png";
    key.mItemId = 9;
    std::unique_ptr<KeyBoardItem> copy(static_cast<KeyBoardItem *>(key.clone()));
    QVERIFY(copy);
    QCOMPARE(copy->childItems().size(), 2);
    for (QGraphicsItem *child : copy->childItems())
        QVERIFY(!child->flags().testFlag(QGraphicsItem::ItemIsSelectable));
    QVERIFY(copy->mText && copy->mText->parentItem() == copy.get());
    QVERIFY(copy->mFramRect && copy->mFramRect->parentItem() == copy.get());
    QVERIFY(!copy->mBackRect);
    QVERIFY(copy->mPermissions.touchEnabled);
    QCOMPARE(copy->mValueA, qint16(3));
    QCOMPARE(copy->mPicturePath, QString("key.png"));
    QCOMPARE(copy->mItemId, 9);
}

void TestKeyBoardItem::pictureForThePackStep()
{
    KeyBoardItem key;
    key.mUsePicture = true;
    key.mPicturePath = "Extern/key.png";
    QVERIFY(key.pictureFields().isEmpty()); // no caption
    addKeyChildren(key);
    key.mText = key.textItem();
    const QVector<ControlPictures::Field> fields = key.pictureFields();
    QCOMPARE(fields.size(), 1);
    QVERIFY(!fields.first().skipExtern && fields.first().restorable);
    QCOMPARE(key.pictureSize(), key.mText->sceneBoundingRect().size());
    key.mUsePicture = false;
    QVERIFY(key.pictureFields().isEmpty());
}

QTEST_MAIN(TestKeyBoardItem)
#include "tst_keyboarditem.moc"
