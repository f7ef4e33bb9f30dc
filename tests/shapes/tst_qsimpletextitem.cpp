/*
 * Exercises QSimpleTextItem: its defaults, the record that saveSimpleTextItem and
 * loadSimpleTextItem exchange through a ProjectStream, how alignment codes map to Qt alignment
 * flags, the gradients each pattern code builds, the blank lines added for the line interval, and
 * painting. written and read wrap the save and load calls around an in-memory buffer, and read
 * fails unless the whole record was consumed. painted renders the item with a QPainter onto a
 * white image, and hasColour and hasInk scan a rectangle of that image, so painting is judged by
 * the pixels it leaves.
 */
#include "screens/screenbytes.h"
#include "shapes/qsimpletextitem.h"

#include "items/itemkeys.h"
#include "project/streamio.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QtTest>

namespace {

QByteArray written(QSimpleTextItem &item)
{
    QByteArray bytes;
    ProjectStream stream(&bytes, QIODevice::WriteOnly);
    saveSimpleTextItem(&stream, &item);
    return bytes;
}

void read(const QByteArray &bytes, QSimpleTextItem &item)
{
    ProjectStream stream(bytes);
    loadSimpleTextItem(&stream, &item);
    QCOMPARE(stream.status(), QDataStream::Ok);
    QVERIFY(stream.atEnd());
}

// The item painted on white, 1:1.
QImage painted(QSimpleTextItem &item, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // paint is called with no style option and no widget, so it has to cope without either.
    item.paint(&painter, nullptr, nullptr);
    painter.end();
    return image;
}

// Returns at the first exact match. QRect's bottom() and right() are inclusive, so every pixel of
// area is checked.
bool hasColour(const QImage &image, const QRect &area, QRgb colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}

// Any pixel with a grey value below 160 counts as ink, which catches the anti-aliased edges of
// glyphs but never the white background.
bool hasInk(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                return true;
    return false;
}

} // namespace

class TestQSimpleTextItem : public QObject
{
    Q_OBJECT
private slots:
    void newTextBoxDefaults();
    void writesFieldTable();
    void readsFieldTable();
    void writeReadWriteIdentity();
    void alignmentCodes_data();
    void alignmentCodes();
    void patternKeepsOnlyItsStops();
    void lineIntervalPutsBlankLines();
    void paintsFrameAndBackgroundOnlyWhenAsked();
    void fitSizeStretchesTheText();
    void cloneKeepsZAndItemId();
};

void TestQSimpleTextItem::newTextBoxDefaults()
{
    QSimpleTextItem item;
    QCOMPARE(item.type(), 65558);
    QCOMPARE(item.boundingRect(), QRectF(0, 0, 100, 100));
    QCOMPARE(item.text(), QStringLiteral("Text"));
    // 132 is Qt::AlignHCenter (4) | Qt::AlignVCenter (128).
    QCOMPARE(item.mAlignFlags, 132);
    QCOMPARE(item.mPattern, 0);
    QCOMPARE(item.mBrush.style(), Qt::NoBrush);
    QCOMPARE(item.font().stretch(), 100);
    QCOMPARE(item.fontSize(), 16);
    QCOMPARE(item.fontFamily(), QStringLiteral("宋体"));
    QVERIFY(item.flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(item.flags() & QGraphicsItem::ItemIsSelectable);
}

void TestQSimpleTextItem::writesFieldTable()
{
    QGraphicsScene scene;
    // The item lives on the heap because the scene owns it and deletes it along with itself.
    auto *item = new QSimpleTextItem(QRectF(1, 2, 80, 30), QStringLiteral("温度"));
    scene.addItem(item);
    item->setPos(5, 6);
    item->setName(QStringLiteral("mText"));
    item->setZValue(2.5);
    QCOMPARE(written(*item).toHex(),
             textRecord(1, 2, 80, 30, QStringLiteral("温度"), QStringLiteral("mText"), 5, 6, 2.5).toHex());

    // Every other field changed once.
    item->setFontBold(true);
    item->setFontItalic(true);
    item->setUnderLine(true);
    item->setWordInterval(3);
    item->setFontColor(QColor(1, 2, 3));
    item->setBackColor(QColor(4, 5, 6));
    item->setFrontColor(QColor(7, 8, 9, 10));
    item->setAlignment(9);
    item->setPattern(12);
    item->setFrameVisible(false);
    item->setFrameColor(QColor(11, 12, 13));
    item->setLineInterval(2);
    item->setAuxInt(-4);
    item->setVisible(false);
    item->setData(ItemTagKey, 6);
    item->setStringList({QStringLiteral("s")});
    item->setBFitSize(true);

    HandBytes bytes;
    rectF(bytes, 1, 2, 80, 30);
    bytes.text(QStringLiteral("温度"));
    // The font fields are written inline after the text, starting with the family and a size of
    // 16.
    bytes.text(QStringLiteral("宋体")).f64(-1).i32(16).i8(5).i8(1).i8(0).i8(75);
    bytes.i8(0x13);                           // italic, underlined, kerning
    // A word interval of 3 appears in the record as 3 * 64.
    bytes.u16(100).i8(0x03).i32(3 * 64).i32(0);
    bytes.rgbColor(1, 2, 3).rgbColor(4, 5, 6).rgbColor(7, 8, 9, 10);
    // Next come the alignment code 9, the pattern 12, the hidden frame flag and its colour, and
    // the line interval 2.
    bytes.i32(9).i32(12).flag(false).rgbColor(11, 12, 13).i32(2);
    bytes.text(QStringLiteral("mText")).i32(-4);
    pointF(bytes, 5, 6);
    // The record ends with visibility, tag, string list, the fit-size flag and z.
    bytes.flag(false).i32(6).texts({QStringLiteral("s")}).flag(true).f64(2.5);
    // The compare runs after every setter has changed its field, so a field that is written out of
    // place or never written shows as a hex difference.
    QCOMPARE(written(*item).toHex(), bytes.bytes().toHex());
}

void TestQSimpleTextItem::readsFieldTable()
{
    QSimpleTextItem item;
    // The text holds a newline, and it is stored and read as is.
    const QByteArray record = textRecord(-3, 4, 60, 20, QStringLiteral("A\nB"), QStringLiteral("t"), 7, 8, 4);
    read(record, item);
    QCOMPARE(item.rect(), QRectF(-3, 4, 60, 20));
    QCOMPARE(item.text(), QStringLiteral("A\nB"));
    QCOMPARE(item.pos(), QPointF(7, 8));
    QCOMPARE(item.zValue(), 4.0);
    QCOMPARE(item.name(), QStringLiteral("t"));
    // Fields that textRecord takes no parameter for come back with the defaults of a new item.
    QCOMPARE(item.fontSize(), 16);
    QCOMPARE(item.wordInterval(), 0);
    QCOMPARE(item.mAlignFlags, 132);
    QCOMPARE(written(item).toHex(), record.toHex());
}

void TestQSimpleTextItem::writeReadWriteIdentity()
{
    QSimpleTextItem source(QRectF(0, 0, 120, 40), QStringLiteral("x"));
    source.setFontFamily(QStringLiteral("微软雅黑"));
    source.setFontSize(22);
    source.setPattern(7);
    source.setAlignment(0); // kept, flags stay those of 5
    source.setLineInterval(1);
    source.setAuxInt(3);
    source.setPos(-1, -2);
    const QByteArray first = written(source);
    QSimpleTextItem copy;
    read(first, copy);
    // Code 0 is kept as the alignment, but the flags keep the 132 of the default, both in source
    // and after reading.
    QCOMPARE(copy.mAlignment, 0);
    QCOMPARE(copy.mAlignFlags, 132);
    QCOMPARE(written(copy).toHex(), first.toHex());
}

void TestQSimpleTextItem::alignmentCodes_data()
{
    // Each row first sets code 1, whose flags are 33 (Qt::AlignTop 32 | Qt::AlignLeft 1), then
    // sets the code under test. Codes outside 1..9 are stored but leave the flags of code 1 in
    // place; for example, 9 gives Qt::AlignBottom 64 | Qt::AlignRight 2 = 66.
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("flags");
    QTest::newRow("1 top left") << 1 << 33;
    QTest::newRow("2 top centre") << 2 << 36;
    QTest::newRow("3 top right") << 3 << 34;
    QTest::newRow("4 middle left") << 4 << 129;
    QTest::newRow("6 middle right") << 6 << 130;
    QTest::newRow("7 bottom left") << 7 << 65;
    QTest::newRow("8 bottom centre") << 8 << 68;
    QTest::newRow("9 bottom right") << 9 << 66;
    QTest::newRow("0 keeps") << 0 << 33;
    QTest::newRow("10 keeps") << 10 << 33;
    QTest::newRow("negative keeps") << -1 << 33;
}

void TestQSimpleTextItem::alignmentCodes()
{
    QFETCH(int, code);
    QFETCH(int, flags);
    QSimpleTextItem item;
    // Code 1 goes first so that the rows that keep the flags have known flags to keep.
    item.setAlignment(1);
    item.setAlignment(code);
    QCOMPARE(item.alignment(), code);
    QCOMPARE(item.mAlignFlags, flags);
}

void TestQSimpleTextItem::patternKeepsOnlyItsStops()
{
    QSimpleTextItem item(QRectF(0, 0, 200, 40), QString());
    item.setPattern(3);
    QCOMPARE(item.mLinearGradient.stops().size(), 3);
    // Pattern 3 left three stops, and pattern 2 must replace them rather than add to them.
    item.setPattern(2);
    const QGradientStops stops = item.mLinearGradient.stops();
    QCOMPARE(stops.size(), 2);
    QCOMPARE(stops.at(0).second, item.frontColor());
    QCOMPARE(stops.at(1).second, item.backColor());
    // With a 200x40 rect, the gradient of pattern 2 runs along the bottom edge, from (0, 40) to
    // (200, 40).
    QCOMPARE(item.mLinearGradient.start(), QPointF(0, 40));
    QCOMPARE(item.mLinearGradient.finalStop(), QPointF(200, 40));

    item.setPattern(12);
    // Pattern 12 uses a radial gradient centred in the rect at (100, 20), with a radius of half
    // the width, 200 / 2 = 100.
    QCOMPARE(item.mRadialGradient.radius(), 100.0);
    QCOMPARE(item.mRadialGradient.center(), QPointF(100, 20));
    item.setPattern(1);
    QCOMPARE(item.mBrush.style(), Qt::SolidPattern);
    QCOMPARE(item.mBrush.color(), item.backColor());
    item.setPattern(20); // out of range: the brush keeps its style
    QCOMPARE(item.mBrush.style(), Qt::SolidPattern);
}

void TestQSimpleTextItem::lineIntervalPutsBlankLines()
{
    QSimpleTextItem item(QStringLiteral("A\nB"));
    QCOMPARE(item.preparedText(), QStringLiteral("A\nB"));
    item.setLineInterval(2);
    // An interval of 2 puts two blank lines, three newlines in all, between A and B, but only in
    // preparedText.
    QCOMPARE(item.preparedText(), QStringLiteral("A\n\n\nB"));
    QCOMPARE(item.text(), QStringLiteral("A\nB"));
}

void TestQSimpleTextItem::paintsFrameAndBackgroundOnlyWhenAsked()
{
    QSimpleTextItem item(QRectF(10, 10, 80, 30), QString());
    item.setFrameVisible(false);
    item.setPattern(0);
    QImage image = painted(item, QSize(100, 50));
    // The checks expect the frame to be pure blue and the back colour pure red by default, and
    // neither may appear while the frame is hidden and the pattern is 0.
    QVERIFY(!hasColour(image, image.rect(), qRgb(0, 0, 255)));
    QVERIFY(!hasColour(image, image.rect(), qRgb(255, 0, 0)));

    item.setFrameVisible(true);
    item.setPattern(1);
    image = painted(item, QSize(100, 50));
    // The point (10, 20) lies on the left edge of the rect at x = 10, so it hits the frame; the
    // point (50, 25) is inside, in the fill.
    QCOMPARE(image.pixel(10, 20), qRgb(0, 0, 255)); // frame
    QCOMPARE(image.pixel(50, 25), qRgb(255, 0, 0)); // solid back colour
}

void TestQSimpleTextItem::fitSizeStretchesTheText()
{
    QSimpleTextItem item(QRectF(0, 0, 200, 40), QStringLiteral("II"));
    item.setFrameVisible(false);
    item.setAlignment(1);
    item.setBFitSize(true);
    // Stretched over the whole rect, whatever the alignment: the second
    // letter lands beyond the middle, where the unstretched text never goes.
    const QImage image = painted(item, QSize(200, 40));
    // Ink beyond x = 110 can come only from stretching, since the plain rendering leaves
    // everything from x = 60 on blank.
    QVERIFY(hasInk(image, QRect(0, 0, 40, 40)));
    QVERIFY(hasInk(image, QRect(110, 0, 90, 40)));
    item.setBFitSize(false);
    const QImage plain = painted(item, QSize(200, 40));
    QVERIFY(hasInk(plain, QRect(0, 0, 40, 40)));
    QVERIFY(!hasInk(plain, QRect(60, 0, 140, 40)));
    // Fitting is turned back on so that the empty-text case below runs with it enabled.
    item.setBFitSize(true);

    item.setText(QString()); // nothing to measure: nothing drawn, no division by zero
    const QImage empty = painted(item, QSize(200, 40));
    QVERIFY(!hasInk(empty, empty.rect()));
}

void TestQSimpleTextItem::cloneKeepsZAndItemId()
{
    QSimpleTextItem source(QRectF(1, 2, 50, 20), QStringLiteral("c"));
    source.setPos(10, 10);
    source.setZValue(6);
    source.mItemId = 15;
    source.setPattern(5);
    source.setAlignment(7);
    source.setFontBold(true);
    source.setData(ItemTagKey, 9);
    source.setAuxInt(2);
    QScopedPointer<QGraphicsItem> made(source.clone());
    auto *copy = dynamic_cast<QSimpleTextItem *>(made.data());
    QVERIFY(copy);
    // clone folds the position into the rect: (1, 2) + (10, 10) = (11, 12).
    QCOMPARE(copy->rect(), QRectF(11, 12, 50, 20));
    QCOMPARE(copy->zValue(), 6.0);
    QCOMPARE(copy->mItemId, 15);
    QCOMPARE(copy->mPattern, 5);
    // 65 is the flag set of alignment code 7, Qt::AlignBottom 64 | Qt::AlignLeft 1.
    QCOMPARE(copy->mAlignFlags, 65);
    QVERIFY(copy->fontBold());
    QVERIFY(!copy->data(ItemTagKey).isValid());
    // The tag data and the aux int are reset in the copy, while z, the item id, the pattern and
    // bold carry over.
    QCOMPARE(copy->auxInt(), 0);
}

QTEST_MAIN(TestQSimpleTextItem)
#include "tst_qsimpletextitem.moc"
