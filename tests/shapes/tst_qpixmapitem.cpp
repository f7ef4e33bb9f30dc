/*
 * Tests for QPixmapItem's stream record, which holds the z value, scene rect, picture, position,
 * visibility, name, tag and string list, and for the sizing rules that turn a scene rect into the
 * shown picture. The namespace helpers write an item through savePixmapItem, read one through
 * loadPixmapItem with checks that the stream stayed Ok and was fully consumed, and take Qt's own
 * encoding of a picture for the expected bytes. The item keeps two pictures, the original and a
 * shown copy scaled to the rect through shownSize, which caps each side at MaxShownSide and turns
 * infinite or NaN sides into 0. The later slots check that huge or non-finite rects are kept as
 * read while the shown picture and the copies made by clone stay within those limits, and that the
 * item is registered as a child shape kind.
 */
#include "screens/screenbytes.h"
#include "shapes/qpixmapitem.h"

#include "controls/controlkinds.h"
#include "items/childitemregistry.h"
#include "project/streamio.h"

#include <QGraphicsScene>
#include <QtTest>
#include <limits>

namespace {

QByteArray written(QPixmapItem &item)
{
    QByteArray bytes;
    ProjectStream stream(&bytes, QIODevice::WriteOnly);
    savePixmapItem(&stream, &item);
    return bytes;
}

void read(const QByteArray &bytes, QPixmapItem &item)
{
    ProjectStream stream(bytes);
    loadPixmapItem(&stream, &item);
    // QCOMPARE and QVERIFY inside a helper only end the helper on failure; the calling slot keeps
    // running, though the failure is still reported.
    QCOMPARE(stream.status(), QDataStream::Ok);
    // atEnd catches a reader that stops short of the last field.
    QVERIFY(stream.atEnd());
}

// The picture bytes our writer puts into a record: Qt encodes the picture,
// so the test takes the encoding of the same picture from Qt and checks
// every field around it by hand.
QByteArray encoded(const QPixmap &picture)
{
    QByteArray bytes;
    ProjectStream stream(&bytes, QIODevice::WriteOnly);
    stream << picture;
    return bytes;
}

} // namespace

class TestQPixmapItem : public QObject
{
    Q_OBJECT
private slots:
    void readsFieldTableAndScalesToRect();
    void writesFieldTable();
    void writeReadWriteIdentity();
    void emptyPictureKeepsItsRect();
    void shownSizeIsCapped_data();
    void shownSizeIsCapped();
    void hugeRectIsWrittenBackUnchanged();
    void rectOfTooManyPixelsShowsThePictureUnscaled();
    void sizeConstructorKeepsScaledPicture();
    void copyHelperRescales();
    void copyOfAHugeRectStaysWithinTheLimits_data();
    void copyOfAHugeRectStaysWithinTheLimits();
    void registeredForGroups();
};

void TestQPixmapItem::readsFieldTableAndScalesToRect()
{
    const QImage image = filledImage(64, 64, Qt::red);
    QPixmapItem item;
    // The rect 100.4 x 49.5 is rounded to a shown picture of 100 x 50, while the original 64 x 64
    // is kept unscaled.
    read(pictureRecord(3.5, 10, 20, 100.4, 49.5, image, 10, 20, QStringLiteral("pic"), 4), item);
    QCOMPARE(item.zValue(), 3.5);
    QCOMPARE(item.mSceneRect, QRectF(10, 20, 100.4, 49.5));
    QCOMPARE(item.pixmap().size(), QSize(100, 50));
    QCOMPARE(item.originalPixmap().size(), QSize(64, 64));
    QCOMPARE(item.pos(), QPointF(10, 20));
    QCOMPARE(item.name(), QStringLiteral("pic"));
    QCOMPARE(item.data(ItemTagKey).toInt(), 4);
    QCOMPARE(item.originalPixmap().toImage().pixel(5, 5), qRgb(255, 0, 0));
}

void TestQPixmapItem::writesFieldTable()
{
    QGraphicsScene scene;
    auto *item = new QPixmapItem;
    // The item is added to the scene, which takes ownership and deletes it along with the scene.
    scene.addItem(item);
    const QPixmap picture = QPixmap::fromImage(filledImage(8, 4, Qt::blue));
    item->setOriginalPixmap(picture);
    item->setSceneRect(QRectF(5, 6, 16, 8));
    item->setZValue(-2);
    item->setName(QStringLiteral("图"));
    item->setData(ItemTagKey, 3);
    item->setData(ItemStringListKey, QStringList{QStringLiteral("k")});

    HandBytes bytes;
    bytes.f64(-2);
    rectF(bytes, 5, 6, 16, 8);
    bytes.raw(encoded(picture));
    pointF(bytes, 5, 6);
    // The name is not ASCII, so the text field is checked with a character outside Latin-1.
    bytes.flag(true).text(QStringLiteral("图")).i32(3).texts({QStringLiteral("k")});
    QCOMPARE(written(*item).toHex(), bytes.bytes().toHex());
    // The encoded picture starts with an int 1 followed by the PNG signature.
    QVERIFY(encoded(picture).startsWith(HandBytes().i32(1).raw("\x89PNG").bytes()));
}

void TestQPixmapItem::writeReadWriteIdentity()
{
    QPixmapItem source;
    source.setOriginalPixmap(QPixmap::fromImage(filledImage(64, 64, Qt::green)));
    source.setSceneRect(QRectF(10, 20, 100.4, 49.5));
    source.setVisible(false);
    const QByteArray first = written(source);

    QPixmapItem copy;
    read(first, copy);
    // The original picture is what gets written, so reading the record back yields the 64 x 64
    // source, not the scaled picture.
    QCOMPARE(copy.originalPixmap().size(), QSize(64, 64)); // not the shown 100 x 50
    QVERIFY(!copy.isVisible());
    QCOMPARE(written(copy).toHex(), first.toHex());
}

void TestQPixmapItem::emptyPictureKeepsItsRect()
{
    QPixmapItem item;
    const QByteArray record = pictureRecord(0, 1, 2, 30, 40, QImage(), 1, 2, QString());
    read(record, item);
    QVERIFY(item.pixmap().isNull());
    QCOMPARE(item.mSceneRect, QRectF(1, 2, 30, 40));
    // A null picture still round-trips with its rect.
    QCOMPARE(written(item).toHex(), record.toHex());
}

void TestQPixmapItem::shownSizeIsCapped_data()
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QSize>("size");
    // 100.4 rounds down to 100 and 49.5 rounds up to 50.
    QTest::newRow("rounded") << QRectF(0, 0, 100.4, 49.5) << QSize(100, 50);
    QTest::newRow("at the limit") << QRectF(0, 0, 16384, 1) << QSize(16384, 1);
    // Each side above 16384 is capped to 16384.
    QTest::newRow("above the limit") << QRectF(0, 0, 1e12, 3e9) << QSize(16384, 16384);
    QTest::newRow("infinite") << QRectF(0, 0, inf, 10) << QSize(0, 10);
    QTest::newRow("not a number") << QRectF(0, 0, 10, nan) << QSize(10, 0);
    // A negative width of -5 is passed through, while -1e20 is capped to -16384.
    QTest::newRow("negative") << QRectF(0, 0, -5, -1e20) << QSize(-5, -16384);
}

void TestQPixmapItem::shownSizeIsCapped()
{
    QFETCH(QRectF, rect);
    QFETCH(QSize, size);
    QCOMPARE(QPixmapItem::shownSize(rect), size);
}

void TestQPixmapItem::hugeRectIsWrittenBackUnchanged()
{
    // A rect of 1e12 x 1e12 would ask for a picture no machine can hold; the
    // shown picture stays within the limit and the rect is kept as read.
    QPixmapItem item;
    const QByteArray record =
        pictureRecord(0, 0, 0, 1e12, std::numeric_limits<double>::infinity(), filledImage(2, 2, Qt::red), 0, 0, "p");
    read(record, item);
    QVERIFY(item.pixmap().width() <= QPixmapItem::MaxShownSide);
    QVERIFY(item.pixmap().height() <= QPixmapItem::MaxShownSide);
    const QByteArray first = written(item);
    // The z value is one 8-byte double and the rect four more, 40 bytes in all.
    const int zAndRect = 8 + 32;
    // The infinite height is written back bit for bit.
    QCOMPARE(first.left(zAndRect).toHex(), record.left(zAndRect).toHex());
    QPixmapItem again;
    read(first, again);
    QCOMPARE(written(again).toHex(), first.toHex());
}

void TestQPixmapItem::rectOfTooManyPixelsShowsThePictureUnscaled()
{
    // 16384 x 16384 stays within the side limit but would be a 1 GiB picture.
    QPixmapItem item;
    read(pictureRecord(0, 0, 0, 16384, 16384, filledImage(2, 3, Qt::red), 0, 0, "p"), item);
    // When the rect would take too many pixels, the shown picture stays the original 2 x 3 while
    // the rect is kept as read.
    QCOMPARE(item.pixmap().size(), QSize(2, 3));
    QCOMPARE(item.mSceneRect, QRectF(0, 0, 16384, 16384));
    // A later resize to a small rect scales as usual.
    item.resizeToRect(QRectF(0, 0, 40, 30));
    QCOMPARE(item.pixmap().size(), QSize(40, 30));
}

void TestQPixmapItem::sizeConstructorKeepsScaledPicture()
{
    QPixmapItem item(QPixmap::fromImage(filledImage(64, 64, Qt::red)), QSize(16, 8));
    QCOMPARE(item.pixmap().size(), QSize(16, 8));
    // This constructor scales first and keeps the scaled picture as the original, so the 64 x 64
    // source is lost.
    QCOMPARE(item.originalPixmap().size(), QSize(16, 8));
    QCOMPARE(item.mSceneRect, QRectF(0, 0, 16, 8));
    item.resizeToRect(QRectF(0, 0, 64, 64));
    QCOMPARE(item.pixmap().size(), QSize(64, 64));
}

void TestQPixmapItem::copyHelperRescales()
{
    QGraphicsScene scene;
    auto *source = new QPixmapItem;
    scene.addItem(source);
    source->setOriginalPixmap(QPixmap::fromImage(filledImage(10, 10, Qt::red)));
    source->setSceneRect(QRectF(3, 4, 99.9, 20));
    source->setName(QStringLiteral("bg"));
    source->setZValue(7);
    // The copy is taken from the scene bounding rect, which here is (3,4,99.9,20).
    const QRectF shown = source->sceneBoundingRect();

    QScopedPointer<QPixmapItem> copy(QPixmapItem::clone(source));
    QVERIFY(copy);
    QCOMPARE(copy->mSceneRect, shown);
    QCOMPARE(copy->pixmap().size(), QPixmapItem::shownSize(shown));
    // The copy's original picture uses the truncated size 99 x 20, while the shown picture uses
    // shownSize, which rounds 99.9 to 100.
    QCOMPARE(copy->originalPixmap().size(), QSize(int(shown.width()), int(shown.height())));
    QCOMPARE(copy->pos(), shown.topLeft());
    QCOMPARE(copy->name(), QStringLiteral("bg"));
    QCOMPARE(copy->zValue(), 7.0);
    // clone returns null for a null source.
    QVERIFY(!QPixmapItem::clone(nullptr));
}

// The copy helper takes its size from the source's scene rect, which a
// transform can make of any size: the copy is made and shown within the
// limits, and keeps the rect.
void TestQPixmapItem::copyOfAHugeRectStaysWithinTheLimits_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QSize>("copySize");
    QTest::newRow("within the limits") << 2.5 << QSize(10, 10);
    // Scale 5000 gives a 20000 x 20000 rect, past the side limit, so the copy keeps the unscaled 4
    // x 4 picture.
    QTest::newRow("beyond the side limit") << 5000.0 << QSize(4, 4);
    // Scale 1e12 goes beyond the int range and likewise leaves a 4 x 4 picture.
    QTest::newRow("beyond the int range") << 1e12 << QSize(4, 4);
}

void TestQPixmapItem::copyOfAHugeRectStaysWithinTheLimits()
{
    QFETCH(qreal, scale);
    QFETCH(QSize, copySize);
    QGraphicsScene scene;
    auto *source = new QPixmapItem;
    scene.addItem(source);
    source->setOriginalPixmap(QPixmap::fromImage(filledImage(4, 4, Qt::red)));
    source->setScale(scale);
    const QRectF shown = source->sceneBoundingRect();

    QScopedPointer<QPixmapItem> copy(QPixmapItem::clone(source));
    QVERIFY(copy);
    QCOMPARE(copy->originalPixmap().size(), copySize);
    QCOMPARE(copy->pixmap().size(), copySize);
    // The copy keeps the full scaled rect even when the picture stays small.
    QCOMPARE(copy->mSceneRect, shown);
}

void TestQPixmapItem::registeredForGroups()
{
    // The kinds are registered before the lookup, so the registry entry exists.
    registerChildItemKinds();
    const ChildItemRegistry &registry = ChildItemRegistry::instance();
    const ChildItemRegistry::ShapeKind *kind = registry.shapeKind(PictureShapeType);
    // Groups need every hook to be set, including originalPicture.
    QVERIFY(kind && kind->create && kind->read && kind->write && kind->originalPicture);
    QPixmapItem item;
    item.setOriginalPixmap(QPixmap::fromImage(filledImage(6, 3, Qt::red)));
    QCOMPARE(kind->originalPicture(&item).size(), QSize(6, 3));
    // copyShape goes through the registry, and the dynamic_cast checks that it gave back the same
    // class.
    QScopedPointer<QGraphicsItem> copy(registry.copyShape(&item));
    QVERIFY(dynamic_cast<QPixmapItem *>(copy.data()));
}

QTEST_MAIN(TestQPixmapItem)
#include "tst_qpixmapitem.moc"
