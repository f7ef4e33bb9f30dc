// The head and frame of the controls' download records and the encodings
// their bodies share, against bytes written out by hand.

#include "support/littlebytes.h"

#include "items/controlrecord.h"
#include "items/permissionsettings.h"
#include "project/conversioncontext.h"
#include "project/panelencoding.h"

#include <QtTest>

#include <limits>

namespace {

// An address with number 5 and text LW5; permissions() uses it for all three blocks, which
// headBytes writes as its three compiled addresses.
AddressRecord lw5()
{
    AddressRecord address;
    address.setDefault(true);
    address.mNumber = "5";
    address.mAddressText = "LW5";
    return address;
}

// The i32 run 1, 1, 7, 1, 3, 0, -2 in headBytes matches touchMode, touchFlag, touchValue,
// notifyMode, showMode, showFlag and showValue in turn.
PermissionSettings permissions()
{
    PermissionSettings p;
    p.touchEnabled = true;
    p.touchMode = 1;
    p.touchAddress = lw5();
    p.touchFlag = 1;
    p.touchValue = 7;
    p.notifyEnabled = false;
    p.notifyMode = 1;
    p.notifyAddress = lw5();
    p.showEnabled = true;
    p.showMode = 3;
    p.showAddress = lw5();
    p.showFlag = 0;
    p.showValue = -2;
    return p;
}

// The head of permissions() at the given geometry, field by field.
QByteArray headBytes(int kind, int x, int y, int width, int height)
{
    return LittleBytes()
        .u8(kind).zeros(3)
        .i16(x).i16(y).i16(width).i16(height)
        .zeros(8)
        .u8(1).u8(1).u8(0).zeros(1)
        .i32(1).i32(1).i32(7).i32(1).i32(3).i32(0).i32(-2)
        .compiledAddress(0, 'W', 0, 5)
        .compiledAddress(0, 'W', 0, 5, 1)
        .compiledAddress(0, 'W', 0, 5);
}

// The buffer is pre-filled with 0x55, so any byte the head leaves unwritten shows as 55 in the hex
// comparison instead of passing as zero.
QByteArray headOf(int kind, const QRectF &rect)
{
    PermissionSettings p = permissions();
    const CompileHeader head = compileHeader(kind, rect, p);
    QByteArray bytes(CompileHeader::Size, char(0x55));
    RecordWriter writer(bytes);
    head.write(writer);
    return bytes;
}

} // namespace

class TestControlRecord : public QObject
{
    Q_OBJECT
private slots:
    void headPosition_data();
    void headPosition();
    void headSize_data();
    void headSize();
    void headKindIsItsLowByte();
    void recordIsHeadBodyAndZeros();
    void panelColor_data();
    void panelColor();
    void panelText_data();
    void panelText();
};

// Positions round by adding 0.5 and truncating toward zero, then keep 16 bits: -3.7 gives -3.2, so
// -3; 70000.5 truncates to 70000, and 70000 - 65536 = 4464. For 1e300 and -inf only the low 16
// bits of the held value remain, 0xfc00 = -1024 and 0x0400 = 1024.
void TestControlRecord::headPosition_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("stored");
    QTest::newRow("-3.7") << -3.7 << -3;
    QTest::newRow("10.5") << 10.5 << 11;
    QTest::newRow("10.49") << 10.49 << 10;
    QTest::newRow("-0.6") << -0.6 << 0;
    QTest::newRow("70000") << 70000.0 << 4464;
    QTest::newRow("-70000") << -70000.0 << -4463; // -69999.5 truncated: -69999
    QTest::newRow("NaN") << qQNaN() << 0;
    QTest::newRow("1e300") << 1e300 << -1024; // held at 0x7ffffffffffffc00
    QTest::newRow("-inf") << -qInf() << 1024; // held at 0x8000000000000400
}

void TestControlRecord::headPosition()
{
    QFETCH(double, x);
    QFETCH(int, stored);
    QCOMPARE(headOf(10, QRectF(x, 20, 30, 40)).toHex(), headBytes(10, stored, 20, 30, 40).toHex());
    // The coordinate helper gives the same value the head stores.
    QCOMPARE(int(PanelEncoding::coordinate(x)), stored);
}

// Sizes round the same way but never drop below 1, except NaN, which gives 0: 0.4 gives 1, -5
// gives 1, and the height 9.6 in headSize gives 10.
void TestControlRecord::headSize_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("stored");
    QTest::newRow("0.4") << 0.4 << 1;
    QTest::newRow("1.5") << 1.5 << 2;
    QTest::newRow("2.49") << 2.49 << 2;
    QTest::newRow("-5") << -5.0 << 1;
    QTest::newRow("NaN") << qQNaN() << 0;
}

void TestControlRecord::headSize()
{
    QFETCH(double, width);
    QFETCH(int, stored);
    QCOMPARE(headOf(10, QRectF(0, 0, width, 9.6)).toHex(), headBytes(10, 0, 0, stored, 10).toHex());
}

void TestControlRecord::headKindIsItsLowByte()
{
    // 0x171 keeps only its low byte 0x71; the three bytes after the kind stay zero.
    QCOMPARE(headOf(0x171, QRectF(1, 2, 3, 4)).toHex(), headBytes(0x71, 1, 2, 3, 4).toHex());
}

// A record of length 200: head, body, and zeros up to 640 whatever the body
// tries to write past its length.
void TestControlRecord::recordIsHeadBodyAndZeros()
{
    PermissionSettings p = permissions();
    ControlRecord record(200, compileHeader(21, QRectF(1, 2, 3, 4), p));
    // Offsets count from the record's start, and the expected bytes put this int right after the
    // head.
    record.writer().i32(160, 0x01020304);
    // Only the two bytes before the length of 200 are kept, both 0xff; the f64 at 300 lies wholly
    // past the length and leaves nothing.
    record.writer().i32(198, -1);
    record.writer().f64(300, 1.0);
    const QByteArray expected = LittleBytes()
                                    .raw(headBytes(21, 1, 2, 3, 4))
                                    .i32(0x01020304)
                                    .zeros(198 - 164)
                                    .u8(0xff).u8(0xff)
                                    .zeros(640 - 200);
    QCOMPARE(record.bytes().toHex(), expected.toHex());
}

void TestControlRecord::panelColor_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<quint32>("panel");
    // Red lands in the low byte, green in the next, blue in the third; alpha is dropped, so the
    // half transparent red matches plain red.
    QTest::newRow("red") << QColor(255, 0, 0) << 0x000000ffu;
    QTest::newRow("half transparent red") << QColor(255, 0, 0, 100) << 0x000000ffu;
    QTest::newRow("green") << QColor(0, 128, 0) << 0x00008000u;
    QTest::newRow("mixed") << QColor(1, 2, 3) << 0x00030201u;
    // A file keeps 16 bits a component: the studio took the high byte of each.
    QTest::newRow("16-bit components") << QColor(QRgba64::fromRgba64(0x12ff, 0x34c0, 0x5680, 19661))
                                       << 0x00563412u;
}

void TestControlRecord::panelColor()
{
    QFETCH(QColor, color);
    QTEST(PanelEncoding::toPanelColor(color), "panel");
}

void TestControlRecord::panelText_data()
{
    // Text takes a fixed ten bytes: the GBK bytes cut at ten or padded with zeros, and a null
    // string gives ten zeros.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // 开关 is bf aa b9 d8 in GBK.
    QTest::newRow("12 bytes cut to 10") << QString("开关开关开关") << QByteArray::fromHex("bfaab9d8bfaab9d8bfaa");
    QTest::newRow("3 bytes, 7 zeros") << QString("abc") << QByteArray::fromHex("61626300000000000000");
    QTest::newRow("empty") << QString() << QByteArray(10, '\0');
}

void TestControlRecord::panelText()
{
    QFETCH(QString, text);
    QTEST(PanelEncoding::text(text, 10), "bytes");
}

QTEST_GUILESS_MAIN(TestControlRecord)
#include "tst_controlrecord.moc"
