// The scale and the table: their records against bytes written out by hand,
// both inside a group between two shapes, and neither compiles a download
// record.

#include "support/dialogtesting.h"
#include "support/handbytes.h"
#include "support/recordtesting.h"
#include "support/testitems.h"

#include "controls/alarm_trend/calibrationitem.h"
#include "controls/alarm_trend/qtableitem.h"
#include "project/conversioncontext.h"
#include "project/downloadfilenames.h"

#include <QtTest>

namespace {

// Each member gets a distinct value. The negative mShort2 and the mNumber5 of 0x12345678 make sign
// and byte-order mistakes visible in the hex, and mText5 checks non-ASCII text. mNumber6 and
// mNumber7 get values here too, yet scaleRecord() writes neither of them.
void fillScale(ScaleAttr &a)
{
    a.mNumber1 = 1;
    a.mText1 = "t1";
    a.mText2 = "t2";
    a.mShort1 = 2;
    a.mShort2 = -3;
    a.mText3 = "t3";
    a.mShort3 = 4;
    a.mShort4 = 5;
    a.mFlag = true;
    a.mText4 = "t4";
    a.mText5 = "刻度";
    a.mShort5 = 6;
    a.mShort6 = 7;
    a.mText6 = "t6";
    a.mNumber2 = 8;
    a.mNumber3 = 9;
    a.mNumber4 = 10;
    a.mNumber5 = 0x12345678;
    a.mNumber6 = 11;
    a.mNumber7 = 12;
}

// The stored order: flag, text 3, number 1, short 1, numbers 5 and 4, short 5,
// text 1, short 3, texts 4 and 5, shorts 4 and 2, numbers 2 and 3, text 2,
// short 6, text 6.
QByteArray scaleRecord()
{
    // Shorts are written as i16 and numbers as i32, in the order given above. Of fillScale's
    // values, only 11 and 12 (mNumber6 and mNumber7) appear nowhere in these bytes.
    HandBytes bytes = newControlBase();
    bytes.flag(true).text("t3").i32(1).i16(2).i32(0x12345678).i32(10).i16(6).text("t1");
    bytes.i16(4).text("t4").text("刻度").i16(5).i16(-3).i32(8).i32(9).text("t2");
    bytes.i16(7).text("t6");
    return bytes.bytes();
}

// mColor3 and mAddress2 are left untouched here, so the record carries an invalid colour and a
// default address for them.
void fillTable(QTableItem &table)
{
    table.mShort1 = 1;
    table.mShort2 = -2;
    table.mFlag1 = true;
    table.mFlag2 = false;
    table.mFlag3 = true;
    table.mColor1 = QColor(1, 2, 3);
    table.mColor2 = QColor(4, 5, 6, 7);
    table.mShort3 = 3;
    table.mShort4 = 4;
    table.mFlag4 = true;
    table.mAddress1.setDefault(true);
    table.mFlag5 = true;
}

QByteArray tableRecord()
{
    // The order is two shorts, three flags, three colours, two shorts, then two flag-and-address
    // pairs.
    HandBytes bytes = newControlBase();
    bytes.i16(1).i16(-2);
    bytes.flag(true).flag(false).flag(true);
    // The third colour is mColor3, which fillTable never sets, so it is written as the
    // invalid-colour marker.
    bytes.rgbColor(1, 2, 3).rgbColor(4, 5, 6, 7).invalidColor();
    bytes.i16(3).i16(4);
    // mAddress1.setDefault(true) is written as the word address LW0.
    bytes.flag(true).wordAddress("LW", "0");
    // This trailing default address is mAddress2. tableCompletesDeviceAddress cuts off exactly
    // these bytes and puts a device address in their place.
    bytes.flag(true).defaultAddress();
    return bytes.bytes();
}

// A device address stored without its station.
HandBytes deviceAddressWithoutStation()
{
    // The address text names its station in brackets inside the one string, and the fields after
    // it are written as shown. The load must split the text into station, register and number.
    return HandBytes().text("[PLC1]D100").i8(1).i8(0).i8(0).text("").text("").i8(1).i32(1).text("");
}

} // namespace

class TestScaleTable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void scaleRecord();
    void tableRecord();
    void tableCompletesDeviceAddress();
    void groupReadsBothInStep();
    void namesAndNoDownloadRecord();
};

// Runs once before the first slot, so the registration holds for every slot below.
void TestScaleTable::initTestCase()
{
    registerTestKinds();
}

void TestScaleTable::scaleRecord()
{
    CalibrationItem scale;
    fillScale(scale.mScaleAttr);
    // Hex strings are compared, so a failure prints both records and shows where they differ.
    QCOMPARE(savedRecord(scale).toHex(), ::scaleRecord().toHex());

    // The two members the record does not hold keep what they had.
    CalibrationItem read;
    // These values are not in the record, so they must survive the load unchanged.
    read.mScaleAttr.mNumber6 = 21;
    read.mScaleAttr.mNumber7 = 22;
    QVERIFY(loadsInStep(read, ::scaleRecord()));
    ScaleAttr expected;
    fillScale(expected);
    const ScaleAttr &a = read.mScaleAttr;
    QCOMPARE(a.mNumber5, expected.mNumber5);
    QCOMPARE(a.mShort2, expected.mShort2);
    QCOMPARE(a.mText5, expected.mText5);
    QCOMPARE(a.mNumber6, 21);
    QCOMPARE(a.mNumber7, 22);
    // The saved record is byte for byte the hand-written one, so the preset 21 and 22 never reach
    // the bytes.
    QCOMPARE(savedRecord(read).toHex(), ::scaleRecord().toHex());
}

void TestScaleTable::tableRecord()
{
    QTableItem table;
    fillTable(table);
    QCOMPARE(savedRecord(table).toHex(), ::tableRecord().toHex());
    QTableItem read;
    // This reads back the record that fillTable produced and checks a colour, the unset colour and
    // the address.
    QVERIFY(loadsInStep(read, ::tableRecord()));
    QCOMPARE(read.mColor2, QColor(4, 5, 6, 7));
    // The invalid-colour marker must load as an invalid QColor, not as black.
    QVERIFY(!read.mColor3.isValid());
    QCOMPARE(read.mAddress1.mAddressText, QString("LW0"));
    QCOMPARE(savedRecord(read).toHex(), ::tableRecord().toHex());
}

void TestScaleTable::tableCompletesDeviceAddress()
{
    QByteArray record = ::tableRecord();
    // The length of one default address is measured by writing a lone one, so the chop removes
    // exactly mAddress2's bytes.
    record.chop(HandBytes().defaultAddress().bytes().size());
    record.append(deviceAddressWithoutStation());
    QTableItem read;
    QVERIFY(loadsInStep(read, record));
    // From "[PLC1]D100" the load fills the station, register and number separately.
    QCOMPARE(read.mAddress2.mStation, QString("PLC1"));
    QCOMPARE(read.mAddress2.mRegister, QString("D"));
    QCOMPARE(read.mAddress2.mNumber, QString("100"));
}

void TestScaleTable::groupReadsBothInStep()
{
    // The shape bytes are four doubles and an id. x and the id tell the first and last child
    // apart.
    auto shape = [](double x, int id) { return HandBytes().f64(x).f64(0).f64(5).f64(5).i32(id); };
    // There is a child count of 4, and each child is preceded by its kind id: the test shape, 31
    // for the scale and 36 for the table. These ids are the ones namesAndNoDownloadRecord checks.
    // The group's own trailing fields come last.
    const QByteArray stored = HandBytes()
                                  .i32(4)
                                  .i32(TestShape::Type).raw(shape(1, 21))
                                  .i32(31).raw(::scaleRecord())
                                  .i32(36).raw(::tableRecord())
                                  .i32(TestShape::Type).raw(shape(2, 22))
                                  .i32(0).text("").i32(5);
    QItemGroup group;
    QVERIFY(readInStep(group, stored, [](QDataStream *in, QItemGroup *g) { g->loadData(in); }));
    const QList<QGraphicsItem *> children = group.childItems();
    // The children come back in stored order, so index 1 is the scale, 2 the table and 3 the
    // second shape.
    QCOMPARE(children.size(), 4);
    auto *scale = dynamic_cast<CalibrationItem *>(children.at(1));
    auto *table = dynamic_cast<QTableItem *>(children.at(2));
    QVERIFY(scale && table);
    QCOMPARE(scale->mScaleAttr.mText6, QString("t6"));
    QCOMPARE(table->mFlag5, true);
    // Id 22 shows that reading went on correctly past both controls' records into the last child.
    QCOMPARE(static_cast<TestShape *>(children.at(3))->mItemId, 22);

    QByteArray written;
    {
        // The scope ends the stream before written is compared.
        ProjectStream out(&written, QIODevice::WriteOnly);
        group.saveData(&out);
    }
    // Saving the group reproduces every byte it read, the two controls' records included.
    QCOMPARE(written.toHex(), stored.toHex());
}

void TestScaleTable::namesAndNoDownloadRecord()
{
    CalibrationItem scale;
    QTableItem table;
    QCOMPARE(scale.kindId(), 31);
    QCOMPARE(table.kindId(), 36);
    QCOMPARE(scale.displayName(), QString("刻度"));
    QCOMPARE(table.displayName(), QString("表格"));
    // Neither control can be cloned, so clone() returns null for both.
    QVERIFY(!scale.clone());
    QVERIFY(!table.clone());

    TemporaryCurrentFolder folder;
    // The compile folder exists, so a record could be written. The check after compiling shows
    // that neither control wrote the download table.
    QVERIFY(QDir().mkpath("compile"));
    scale.compile(0, 0, 0);
    table.compile(0, 0, 0);
    QVERIFY(!QFile::exists(DownloadFileNames::ControlPara));

    // displayName switches language on this global. It is set back so that later slots see the
    // Chinese names again.
    gEnglishUi = true;
    QCOMPARE(scale.displayName(), QString("Mark"));
    QCOMPARE(table.displayName(), QString("Table"));
    gEnglishUi = false;
}

QTEST_MAIN(TestScaleTable)
#include "tst_scaletable.moc"
