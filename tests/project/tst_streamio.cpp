/*
 * Tests the project's stream layer: ProjectStream, expected to start at the Qt 4.6 data stream
 * version, and the StreamIO readers. Those readers check a stated count against the bytes left
 * before reading entries. They must consume exactly one field, so most tests put a sentinel after
 * it and read it back. On damage they set ReadCorruptData and leave the target empty. Input is
 * written byte by byte with HandBytes, so each test states the wire layout itself. The Qt4 helpers
 * are checked on their own for the values the studio's Qt 4 code produced: pens, fonts, rounded
 * rectangles, colour components, floats, times and dates.
 */
#include "support/handbytes.h"
#include "support/testpictures.h"

#include "project/qt4compat.h"
#include "project/streamio.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QtEndian>
#include <QtTest>

#include <cstring>

namespace {

// A colour as a file stores it, read through StreamIO::color.
QColor storedColor(const QByteArray &bytes)
{
    // Runs the bytes through the reader the project uses for colour fields, so a data row can
    // start from a colour exactly as a file yields it, including 16-bit components no 8-bit
    // constructor can give.
    ProjectStream in(bytes);
    QColor color;
    in >> StreamIO::color(color);
    return color;
}

// Takes the colour by value and returns the changed copy so it can be used inline in a data row.
QColor withAlphaF(QColor color, qreal alpha)
{
    color.setAlphaF(alpha);
    return color;
}

} // namespace

// Each slot with a _data partner runs once per row that partner adds, and QFETCH or QTEST picks
// the row's columns by name.
class TestStreamIO : public QObject
{
    Q_OBJECT
private slots:
    void everyConstructorSpeaksQt46();
    void colorKind_data();
    void colorKind();
    void readCount_data();
    void readCount();
    void readListKeepsStepWithTheStream();
    void readStringListFromHandWrittenBytes();
    void readStringListRejectsImpossibleCount();
    void readPolygonFFromHandWrittenBytes();
    void readPainterPathRoundTripKeepsElements();
    void readPainterPathRejectsDamage_data();
    void readPainterPathRejectsDamage();
    void readPixmapFromHandWrittenBytes();
    void readPixmapRefusesHugePictures_data();
    void readPixmapRefusesHugePictures();
    void qt4Defaults();
    void qt4ColorComponents_data();
    void qt4ColorComponents();
    void qt4Float_data();
    void qt4Float();
    void qt4TimeFields_data();
    void qt4TimeFields();
    void qt4DateFields_data();
    void qt4DateFields();
};

// Each of the three constructors, over a device, a byte array to write and a byte array to read,
// must give Qt_4_6 without the caller setting it.
void TestStreamIO::everyConstructorSpeaksQt46()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QCOMPARE(ProjectStream(&buffer).version(), int(QDataStream::Qt_4_6));
    QCOMPARE(ProjectStream(&bytes, QIODevice::WriteOnly).version(), int(QDataStream::Qt_4_6));
    QCOMPARE(ProjectStream(bytes).version(), int(QDataStream::Qt_4_6));

    // Qt 4.6 writes a date as its Julian day alone, and doubles in full.
    QByteArray out;
    ProjectStream stream(&out, QIODevice::WriteOnly);
    // 2451545 is the Julian day of 2000-01-01, and it is expected as four bytes; 0.5 is expected
    // as eight bytes, so doubles keep full precision.
    stream << QDate(2000, 1, 1) << 0.5;
    QCOMPARE(out, HandBytes().u32(2451545).f64(0.5).bytes());
}

// A count is accepted only if count × perEntry bytes remain; for example, 3 entries × 4 bytes fit
// the 12 bytes present, while 4 entries would need 16.
void TestStreamIO::readCount_data()
{
    QTest::addColumn<qint32>("stored");
    QTest::addColumn<int>("bytesAfter");
    QTest::addColumn<int>("perEntry");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("zero") << 0 << 0 << 4 << true;
    QTest::newRow("fits exactly") << 3 << 12 << 4 << true;
    QTest::newRow("one too many") << 4 << 12 << 4 << false;
    QTest::newRow("negative") << -1 << 100 << 1 << false;
    // Even at one byte per entry, 0x7fffffff entries would need about 2 GB against the 16 bytes
    // present.
    QTest::newRow("huge") << 0x7fffffff << 16 << 1 << false;
    // A perEntry of 0 would let any count pass; it is taken as 1, so 5 entries need the 5 bytes
    // present.
    QTest::newRow("entry size below one counts as one") << 5 << 5 << 0 << true;
}

void TestStreamIO::readCount()
{
    QFETCH(qint32, stored);
    QFETCH(int, bytesAfter);
    QFETCH(int, perEntry);
    QFETCH(bool, accepted);

    // Zero bytes follow the count, so acceptance depends only on how many bytes remain, never on
    // their values.
    const QByteArray bytes = HandBytes().i32(stored).raw(QByteArray(bytesAfter, '\0'));
    ProjectStream stream(bytes);
    // -7 is a marker: a rejected count must overwrite it with 0.
    qint32 count = -7;
    QCOMPARE(StreamIO::readCount(stream, count, perEntry), accepted);
    QCOMPARE(count, accepted ? stored : 0);
    // Only the count itself is read, so a rejection is ReadCorruptData, not ReadPastEnd.
    QCOMPARE(stream.status(), accepted ? QDataStream::Ok : QDataStream::ReadCorruptData);
}

void TestStreamIO::readListKeepsStepWithTheStream()
{
    const QByteArray bytes = HandBytes().i32(2).i32(10).i32(20).u16(0x55aa);
    ProjectStream stream(bytes);
    // The old contents must be replaced, not appended to.
    QVector<qint32> values{1, 2, 3};
    QVERIFY(StreamIO::readList(stream, values, 4));
    QCOMPARE(values, (QVector<qint32>{10, 20}));
    quint16 sentinel = 0;
    // The sentinel proves the reader stopped after the two stated ints.
    stream >> sentinel;
    QCOMPARE(sentinel, quint16(0x55aa));
    QCOMPARE(stream.status(), QDataStream::Ok);
}

void TestStreamIO::readStringListFromHandWrittenBytes()
{
    // Count 3, then "ab", a null string and an empty string; the reader must keep null and empty
    // apart.
    const QByteArray bytes = HandBytes().i32(3).text("ab").null().text("");
    ProjectStream stream(bytes);
    QStringList list;
    QVERIFY(StreamIO::readStringList(stream, list));
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(0), QString("ab"));
    QVERIFY(list.at(1).isNull());
    QVERIFY(list.at(2).isEmpty() && !list.at(2).isNull());
}

void TestStreamIO::readStringListRejectsImpossibleCount()
{
    // Three texts need at least twelve bytes; eight remain.
    const QByteArray bytes = HandBytes().i32(3).text("").text("");
    ProjectStream stream(bytes);
    // The stale entry must be gone after a rejected read.
    QStringList list{"stale"};
    QVERIFY(!StreamIO::readStringList(stream, list));
    QVERIFY(list.isEmpty());
    QCOMPARE(stream.status(), QDataStream::ReadCorruptData);
}

void TestStreamIO::readPolygonFFromHandWrittenBytes()
{
    // Two points of two doubles each: 4 + 2 × 16 = 36 bytes.
    const QByteArray bytes = HandBytes().i32(2).f64(1.5).f64(-2).f64(3).f64(4.25);
    ProjectStream stream(bytes);
    QPolygonF polygon;
    QVERIFY(StreamIO::readPolygonF(stream, polygon));
    QCOMPARE(polygon, QPolygonF(QVector<QPointF>{QPointF(1.5, -2), QPointF(3, 4.25)}));

    // Without the last byte, 31 bytes follow the count where two points need 32, so the count
    // check refuses the read rather than running past the end.
    ProjectStream shortStream(bytes.left(bytes.size() - 1));
    QVERIFY(!StreamIO::readPolygonF(shortStream, polygon));
    QCOMPARE(shortStream.status(), QDataStream::ReadCorruptData);
}

// Writes with Qt's own QPainterPath operator and reads with StreamIO, so both must agree on the
// layout.
void TestStreamIO::readPainterPathRoundTripKeepsElements()
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(10, 0);
    // The cubic counts as three elements, one curve and two curve data, which with the two moves
    // and two lines makes seven.
    path.cubicTo(QPointF(12, 2), QPointF(14, 4), QPointF(16, 8));
    path.moveTo(20, 20);
    path.lineTo(30, 30);
    path.setFillRule(Qt::WindingFill);

    QByteArray bytes;
    ProjectStream out(&bytes, QIODevice::WriteOnly);
    out << path << qint32(77);

    // count, 7 elements of type and two doubles, subpath start, fill rule, sentinel
    QCOMPARE(bytes.size(), 4 + 7 * 20 + 4 + 4 + 4);

    ProjectStream in(bytes);
    QPainterPath read;
    QVERIFY(StreamIO::readPainterPath(in, read));
    qint32 sentinel = 0;
    in >> sentinel;
    QCOMPARE(sentinel, 77);
    QCOMPARE(read, path);

    QPainterPath empty;
    // An empty path is written as its zero count alone, with no subpath start or fill rule, and
    // the reader must accept that shorter form.
    QByteArray emptyBytes;
    ProjectStream emptyOut(&emptyBytes, QIODevice::WriteOnly);
    emptyOut << empty;
    QCOMPARE(emptyBytes, HandBytes().i32(0).bytes());
    ProjectStream emptyIn(emptyBytes);
    QVERIFY(StreamIO::readPainterPath(emptyIn, read));
    QVERIFY(read.isEmpty());
}

// Each row breaks one rule the reader checks; an element is an int type and two doubles, and a
// path ends with its subpath start and fill rule.
void TestStreamIO::readPainterPathRejectsDamage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    auto element = [](HandBytes &bytes, int type, double x, double y) { bytes.i32(type).f64(x).f64(y); };

    HandBytes huge;
    // 0x10000000 elements of 20 bytes each are stated, where only one element follows.
    huge.i32(0x10000000).i32(0).f64(0).f64(0).i32(0).i32(0);
    QTest::newRow("count beyond the bytes") << huge.bytes();

    HandBytes negative;
    negative.i32(-3);
    QTest::newRow("negative count") << negative.bytes();

    HandBytes badType;
    badType.i32(2);
    element(badType, 0, 0, 0);
    // Element types run from 0 to 3 (move, line, curve, curve data), so 9 is outside.
    element(badType, 9, 1, 1);
    badType.i32(0).i32(0);
    QTest::newRow("unknown element type") << badType.bytes();

    HandBytes lineFirst;
    lineFirst.i32(1);
    element(lineFirst, 1, 0, 0);
    lineFirst.i32(0).i32(0);
    QTest::newRow("no move first") << lineFirst.bytes();

    HandBytes shortCurve;
    shortCurve.i32(3);
    element(shortCurve, 0, 0, 0);
    // A curve (2) followed by one data element (3) where two are needed.
    element(shortCurve, 2, 1, 1);
    element(shortCurve, 3, 2, 2);
    shortCurve.i32(0).i32(0);
    QTest::newRow("curve without its data") << shortCurve.bytes();

    HandBytes badStart;
    badStart.i32(1);
    element(badStart, 0, 0, 0);
    // A subpath start of 5 where there is only one element.
    badStart.i32(5).i32(0);
    QTest::newRow("subpath start outside") << badStart.bytes();

    HandBytes badRule;
    badRule.i32(1);
    element(badRule, 0, 0, 0);
    // Fill rules are 0 and 1 (odd-even and winding), so 7 is neither.
    badRule.i32(0).i32(7);
    QTest::newRow("unknown fill rule") << badRule.bytes();
}

void TestStreamIO::readPainterPathRejectsDamage()
{
    QFETCH(QByteArray, bytes);
    ProjectStream stream(bytes);
    QPainterPath path;
    QVERIFY(!StreamIO::readPainterPath(stream, path));
    // Every damaged row must leave the path empty.
    QVERIFY(path.isEmpty());
    QCOMPARE(stream.status(), QDataStream::ReadCorruptData);
}

void TestStreamIO::readPixmapFromHandWrittenBytes()
{
    // No picture (marker 0), a picture (marker 1 and a PNG), then a field
    // that must be read in step.
    ProjectStream stream(HandBytes().i32(0).i32(1).raw(pngBytes(3, 2)).i32(42).bytes());
    // none starts as a 1 × 1 pixmap, so the test shows that marker 0 clears it.
    QPixmap none = QPixmap(1, 1);
    QPixmap picture;
    QVERIFY(StreamIO::readPixmap(stream, none));
    QVERIFY(none.isNull());
    QVERIFY(StreamIO::readPixmap(stream, picture));
    QCOMPARE(picture.size(), QSize(3, 2));
    QCOMPARE(picture.toImage().pixelColor(2, 1), QColor(Qt::red));
    qint32 after = 0;
    stream >> after;
    // No length precedes the PNG in these bytes, so reading 42 next shows the reader found where
    // the picture ends.
    QCOMPARE(after, 42);
    QCOMPARE(stream.status(), QDataStream::Ok);
}

void TestStreamIO::readPixmapRefusesHugePictures_data()
{
    QTest::addColumn<QByteArray>("png");
    QTest::addColumn<bool>("read");
    // Rows differ in the size the PNG states; the two large ones and the non-PNG must be refused,
    // leaving the pixmap null and the stream corrupt.
    QTest::newRow("stated size decoded") << pngStating(2, 2) << true;
    QTest::newRow("one pixel above the limit") << pngStating(8193, 4096) << false;
    QTest::newRow("30000 x 30000") << pngStating(30000, 30000) << false;
    QTest::newRow("not a picture") << QByteArray("not a png at all") << false;
}

void TestStreamIO::readPixmapRefusesHugePictures()
{
    QFETCH(QByteArray, png);
    QFETCH(bool, read);
    // The picture sits between marker 1 and a trailing 42, as it would inside a file.
    ProjectStream stream(HandBytes().i32(1).raw(png).i32(42).bytes());
    QPixmap picture;
    QCOMPARE(StreamIO::readPixmap(stream, picture), read);
    QCOMPARE(picture.isNull(), !read);
    QCOMPARE(stream.status(), read ? QDataStream::Ok : QDataStream::ReadCorruptData);
}

// Each row is a colour field as QDataStream lays out a QColor: a kind byte, then five 16-bit
// values (alpha, three components, padding).
void TestStreamIO::colorKind_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QColor>("color");
    QTest::newRow("rgb") << HandBytes().rgbColor(10, 20, 30, 40).bytes() << true << QColor(10, 20, 30, 40);
    QTest::newRow("invalid") << HandBytes().invalidColor().bytes() << true << QColor();
    // HSV hue is stored in hundredths of a degree, so 12000 is 120°; with full saturation and
    // value that is pure green.
    QTest::newRow("hsv") << HandBytes().i8(2).u16(0xffff).u16(120 * 100).u16(0xffff).u16(0xffff).u16(0).bytes()
                         << true << QColor::fromHsv(120, 255, 255);
    // Neither 26 nor -1 is a QColor kind, so both rows must be refused.
    QTest::newRow("kind 26") << HandBytes().i8(26).u16(0xffff).u16(0).u16(0).u16(0).u16(0).bytes() << false
                             << QColor();
    QTest::newRow("kind -1") << HandBytes().i8(-1).u16(0xffff).u16(0).u16(0).u16(0).u16(0).bytes() << false
                             << QColor();
    // Only one 16-bit value follows the kind, where five are needed.
    QTest::newRow("cut short") << HandBytes().i8(1).u16(0xffff).bytes() << false << QColor();
}

// Each colour field is read through StreamIO::color; Qt's own reader takes
// a kind byte no QColor may hold.
void TestStreamIO::colorKind()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(QColor, color);
    // A 7 follows each field, and it is checked only when the colour was accepted.
    ProjectStream in(bytes + HandBytes().i32(7).bytes());
    // read starts as (1, 2, 3), so a refused field must be seen to reset it to the invalid
    // QColor() that those rows expect.
    QColor read(1, 2, 3);
    in >> StreamIO::color(read);
    qint32 next = 0;
    in >> next;
    QCOMPARE(in.status() == QDataStream::Ok, ok);
    QCOMPARE(read, color);
    if (ok)
        QCOMPARE(next, 7);
}

void TestStreamIO::qt4Defaults()
{
    // Width 0, where a default Qt 5 QPen has width 1.
    QCOMPARE(Qt4::defaultPen().width(), 0);
    QCOMPARE(Qt4::defaultPen().color(), QColor(Qt::black));
    QCOMPARE(Qt4::font().stretch(), 100);
    QCOMPARE(Qt4::font("宋体", 9).stretch(), 100);
    // Position and size are rounded each on its own: 0.5 gives 1, 1.5 gives 2 and 1.4 gives 1, and
    // the far corner is not recomputed.
    QCOMPARE(Qt4::roundedRect(QRectF(0.5, 0.5, 1.5, 1.4)), QRect(1, 1, 2, 1));
    // -0.5 gives 0, so halves round upward; 0.49 gives 0.
    QCOMPARE(Qt4::roundedRect(QRectF(-0.5, 2.6, 10.5, 0.49)), QRect(0, 3, 11, 0));
    // A rectangle read from a file may lie beyond int: held within ±(2^30 - 1)
    // so that its far corner fits an int too.
    const int most = Qt4::MaxRoundedComponent;
    QCOMPARE(most, (1 << 30) - 1);
    // 1e300 is held to most and -1e300 to -most, a NaN width becomes 0, and a 3e9 height becomes
    // most.
    const QRect far = Qt4::roundedRect(QRectF(1e300, -1e300, qQNaN(), 3e9));
    QCOMPARE(far.x(), most);
    QCOMPARE(far.y(), -most);
    QCOMPARE(far.width(), 0);
    QCOMPARE(far.height(), most);
    QCOMPARE(Qt4::roundedRect(QRectF(3e9, -3e9, 3e9, -3e9)), QRect(most, -most, most, -most));
    // Each channel is clamped to 0–255 on its own.
    QCOMPARE(Qt4::clampedColor(300, -5, 128), QColor(255, 0, 128));
}

// A file keeps each component in 16 bits; the studio read the high byte of each.
void TestStreamIO::qt4ColorComponents_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<int>("alpha");
    QTest::newRow("8-bit components") << storedColor(HandBytes().rgbColor(10, 20, 30, 40)) << 10 << 20 << 30 << 40;
    // 0x12ff gives 0x12, even though its low byte would round it up; alpha 19661 is 0x4ccd, whose
    // high byte is 76.
    QTest::newRow("16-bit components")
        << storedColor(HandBytes().i8(1).u16(19661).u16(0x12ff).u16(0x34c0).u16(0x5601).u16(0)) << 0x12 << 0x34
        << 0x56 << 76;
    // setAlphaF(0.3) stores about 19660 in 16 bits, whose high byte is 76; rounding 0.3 × 255
    // would give 77 instead.
    QTest::newRow("alpha 0.3") << withAlphaF(QColor(255, 0, 0), 0.3) << 255 << 0 << 0 << 76;
    QTest::newRow("hsv") << storedColor(HandBytes().i8(2).u16(0xffff).u16(120 * 100).u16(0xffff).u16(0xffff).u16(0))
                         << 0 << 255 << 0 << 255;
    // An invalid colour comes out as opaque black.
    QTest::newRow("invalid") << storedColor(HandBytes().invalidColor()) << 0 << 0 << 0 << 255;
}

void TestStreamIO::qt4ColorComponents()
{
    QFETCH(QColor, color);
    const Qt4::ColorComponents components = Qt4::colorComponents(color);
    QTEST(components.red, "red");
    QTEST(components.green, "green");
    QTEST(components.blue, "blue");
    QTEST(components.alpha, "alpha");
}

void TestStreamIO::qt4Float_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    // Comparing bits rather than values makes the sign of a zero count.
    QTest::addColumn<quint32>("bits"); // of the float
    QTest::newRow("1.5") << "1.5" << true << 0x3fc00000u;
    QTest::newRow("-2") << "-2" << true << 0xc0000000u;
    // 0x7f7fffff is the largest finite float; 1e39 is beyond it and is refused rather than turned
    // into infinity.
    QTest::newRow("largest float") << "3.4028234e38" << true << 0x7f7fffffu;
    QTest::newRow("beyond the range") << "1e39" << false << 0u;
    QTest::newRow("inf") << "inf" << false << 0u;
    QTest::newRow("-inf") << "-inf" << false << 0u;
    QTest::newRow("not a number") << "abc" << false << 0u;
    QTest::newRow("empty") << "" << false << 0u;
    // Nearer zero than the smallest float: a zero of its sign.
    QTest::newRow("-1e-50") << "-1e-50" << true << 0x80000000u;
    QTest::newRow("1e-50") << "1e-50" << true << 0u;
}

void TestStreamIO::qt4Float()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(quint32, bits);
    // read starts opposite to the expected result, so the call must set it either way.
    bool read = !ok;
    const float value = Qt4::toFloat(text, &read);
    QCOMPARE(read, ok);
    quint32 readBits = 0;
    // The bit pattern is copied out because -0.0 and 0.0 compare equal as floats.
    std::memcpy(&readBits, &value, sizeof readBits);
    QCOMPARE(readBits, bits);
    // The overload without an ok pointer must give the same value.
    QCOMPARE(Qt4::toFloat(text), value);
}

void TestStreamIO::qt4TimeFields_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");
    // Milliseconds are dropped; the null and invalid rows both give 0:00:00.
    QTest::newRow("7:08:09.5") << QTime(7, 8, 9, 500) << 7 << 8 << 9;
    QTest::newRow("23:59:59") << QTime(23, 59, 59) << 23 << 59 << 59;
    QTest::newRow("midnight") << QTime(0, 0) << 0 << 0 << 0;
    QTest::newRow("null") << QTime() << 0 << 0 << 0;
    QTest::newRow("not valid") << QTime(25, 0) << 0 << 0 << 0;
}

void TestStreamIO::qt4TimeFields()
{
    QFETCH(QTime, time);
    const Qt4::TimeFields fields = Qt4::timeFields(time);
    QTEST(fields.hour, "hour");
    QTEST(fields.minute, "minute");
    QTEST(fields.second, "second");
}

// Before 15 October 1582 the studio counted in the Julian calendar; a date
// without a day is Julian day 0 to it.
void TestStreamIO::qt4DateFields_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::newRow("2024-05-06") << QDate(2024, 5, 6) << 2024 << 5 << 6;
    // Julian day 2299161 is 1582-10-15 in both calendars.
    QTest::newRow("first Gregorian day") << QDate::fromJulianDay(2299161) << 1582 << 10 << 15;
    // One day earlier is 4 October in the Julian calendar, where QDate's Gregorian count would
    // give 14 October.
    QTest::newRow("last Julian day") << QDate::fromJulianDay(2299160) << 1582 << 10 << 4;
    // Julian day 1 is 2 January of year -4713, since day 0 is 1 January.
    QTest::newRow("Julian day 1") << QDate::fromJulianDay(1) << -4713 << 1 << 2;
    QTest::newRow("null") << QDate() << -4713 << 1 << 1;
}

void TestStreamIO::qt4DateFields()
{
    QFETCH(QDate, date);
    const Qt4::DateFields fields = Qt4::dateFields(date);
    QTEST(fields.year, "year");
    QTEST(fields.month, "month");
    QTEST(fields.day, "day");
}

QTEST_MAIN(TestStreamIO)
#include "tst_streamio.moc"
