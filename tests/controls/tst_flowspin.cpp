// The flow block and the spin button: their records against bytes written
// out by hand, a group holding both between two shapes, and the flow block's
// download record.

#include "support/dialogtesting.h"
#include "support/handbytes.h"
#include "support/littlebytes.h"
#include "support/recordtesting.h"
#include "support/testitems.h"

#include "controls/input_display/flowblockitem.h"
#include "controls/input_display/rollgraphicitem.h"
#include "project/conversioncontext.h"
#include "project/downloadfilenames.h"

#include <QtTest>

namespace {

// Checks that the flow block (FlowBlockItem) and the spin button (rollGraphicItem) save records
// byte for byte equal to sequences built with HandBytes, and read them back to the same bytes.
// flowSettings and spinSettings give every field a distinct value, and flowRecord and spinRecord
// write those values in record order, so each pair must change together. A group record holding
// two shapes, a flow block and a spin button checks that each child is read to its exact end and
// that the spin button's stored kind id is rewritten on save. The flow block's compiled download
// record and the address lists of both controls are checked last.
FlowBlockSettings flowSettings()
{
    FlowBlockSettings flow;
    flow.mFlagA = true;
    flow.mNumberD = 4;
    flow.mNumberB = 2;
    flow.mNumberC = 3;
    flow.mNumberA = 0x12345;
    flow.mValueE = 5;
    flow.mTextI = "i";
    flow.mTextA = "a";
    flow.mTextE = "e";
    flow.mTextD = "d";
    flow.mTextC = "c";
    flow.mTextB = "b";
    flow.mValueF = 6;
    flow.mTextF = "f";
    flow.mValueD = 7;
    flow.mValueC = 8;
    flow.mValueA = 9;
    flow.mValueB = 10;
    flow.mTextJ = "j";
    flow.mTextG = "g";
    flow.mTextH = "h";
    flow.mTriggerAddress.setDefault(true);
    flow.mValueG = 11;
    flow.mValueH = -12;
    return flow;
}

QByteArray flowRecord()
{
    HandBytes bytes = newControlBase();
    // mFlagA, then mNumberD, mNumberB, mNumberC and mNumberA as 32-bit values; 0x12345 needs more
    // than 16 bits, so a field written as 16 bits would show here.
    bytes.flag(true).i32(4).i32(2).i32(3).i32(0x12345);
    // mValueE as 16 bits, then the six texts in the order flowSettings assigns them.
    bytes.i16(5).text("i").text("a").text("e").text("d").text("c").text("b");
    bytes.i16(6).text("f");
    for (int value : {7, 8, 9, 10})
        bytes.i16(value);
    // The trigger address set to default appears as word address LW 0 followed by a false flag.
    bytes.text("j").text("g").text("h").wordAddress("LW", "0").flag(false);
    bytes.i16(11);
    // mValueH is negative, so a reader or writer that loses the sign of a 16-bit value shows.
    bytes.i16(-12);
    return bytes.bytes();
}

// The three flags the record holds side by side, in record order.
struct SpinFlags {
    bool a = true;
    bool c = false;
    bool b = false;
};

// Sets every spin button field to a distinct value, with the three leading flags taken from flags;
// spinRecord must list the same values in record order.
SpinButtonSettings spinSettings(SpinFlags flags = {})
{
    SpinButtonSettings spin;
    spin.mFlagA = flags.a;
    spin.mFlagC = flags.c;
    spin.mFlagB = flags.b;
    spin.mValueG = 1;
    spin.mValueD = 2;
    spin.mValueB = 3;
    spin.mTextE = "e";
    spin.mTextF = "f";
    spin.mNumberF = 4;
    spin.mValueA = 5;
    spin.mValueF = 6;
    spin.mNumberE = 7;
    spin.mFlagD = true;
    spin.mValueC = 8;
    spin.mValueE = 9;
    spin.mWriteAddress.setDefault(true);
    spin.mTextG = "g";
    spin.mNumberD = 10;
    spin.mTextH = "h";
    spin.mNumberC = 11;
    spin.mTextA = "a";
    spin.mTextB = "b";
    spin.mTextC = "c";
    spin.mTextD = "d";
    spin.mNumberA = 12;
    spin.mNumberB = 13;
    spin.mWriteText = "LW0";
    spin.mAddressB = wordAddressRecord("14");
    spin.mAddressC = wordAddressRecord("15");
    return spin;
}

QByteArray spinRecord(SpinFlags flags = {})
{
    HandBytes bytes = newControlBase();
    // The flags go out in the order a, c, b, the order SpinFlags declares them.
    bytes.flag(flags.a).flag(flags.c).flag(flags.b);
    bytes.i16(1);
    bytes.i16(2);
    bytes.i16(3).text("e").text("f").i32(4);
    bytes.i16(5);
    bytes.i16(6).i32(7).flag(true);
    bytes.i16(8);
    bytes.i16(9).wordAddress("LW", "0").text("g").i32(10).text("h").i32(11).text("a").text("b").text("c").text("d");
    // mWriteText is written as plain text, then mAddressB and mAddressC as word addresses LW 14
    // and LW 15.
    bytes.i32(12).i32(13).text("LW0").wordAddress("LW", "14").wordAddress("LW", "15");
    return bytes.bytes();
}

} // namespace

class TestFlowSpin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void flowBlockRecord();
    void spinButtonRecord_data();
    void spinButtonRecord();
    void groupReadsBothInStep();
    void flowBlockDownloadRecord();
    void addressLists();
};

void TestFlowSpin::initTestCase()
{
    registerTestKinds();
    ChildItemRegistry::instance().registerGroupClass<rollGraphicItem>(GroupChildClass::SpinButton);
}

void TestFlowSpin::flowBlockRecord()
{
    FlowBlockItem flow;
    // The flags it holds first differ from those assigned, as every other
    // member's default does: a member left out of the copy shows.
    flow.mSettings.mFlagA = false;
    flow.mSettings.mFlagB = true;
    flow.assignSettings(flowSettings());
    // A member that assignSettings fails to copy leaves a preset flag or a default in the saved
    // record, and the hex comparison shows where.
    QCOMPARE(savedRecord(flow).toHex(), flowRecord().toHex());
    FlowBlockItem read;
    // Reading the hand bytes and saving again must give the same bytes, so the reader and writer
    // agree field by field.
    QVERIFY(loadsInStep(read, flowRecord()));
    QCOMPARE(savedRecord(read).toHex(), flowRecord().toHex());
}

// One flag set at a time: flags read or written in another order show.
void TestFlowSpin::spinButtonRecord_data()
{
    QTest::addColumn<bool>("a");
    QTest::addColumn<bool>("c");
    QTest::addColumn<bool>("b");
    QTest::newRow("A") << true << false << false;
    QTest::newRow("C") << false << true << false;
    QTest::newRow("B") << false << false << true;
}

void TestFlowSpin::spinButtonRecord()
{
    QFETCH(bool, a);
    QFETCH(bool, c);
    QFETCH(bool, b);
    const SpinFlags flags{a, c, b};
    rollGraphicItem spin;
    // Each flag starts as the opposite of the row's value, so one that assignSettings does not
    // copy is caught.
    spin.mSettings.mFlagA = !a;
    spin.mSettings.mFlagC = !c;
    spin.mSettings.mFlagB = !b;
    spin.assignSettings(spinSettings(flags));
    QCOMPARE(savedRecord(spin).toHex(), spinRecord(flags).toHex());
    rollGraphicItem read;
    QVERIFY(loadsInStep(read, spinRecord(flags)));
    QCOMPARE(savedRecord(read).toHex(), spinRecord(flags).toHex());
}

// A spin button stored under 33 comes back as 44.
void TestFlowSpin::groupReadsBothInStep()
{
    // A test shape record: x, 0, 5 and 5 as doubles, then its id.
    auto shape = [](double x, int id) { return HandBytes().f64(x).f64(0).f64(5).f64(5).i32(id); };
    // Child count 4, each child as its kind id followed by its record, then the group's own tail;
    // the flow block is stored under 21 and the spin button under 33.
    const QByteArray stored = HandBytes()
                                  .i32(4)
                                  .i32(TestShape::Type).raw(shape(1, 21))
                                  .i32(21).raw(flowRecord())
                                  .i32(33).raw(spinRecord())
                                  .i32(TestShape::Type).raw(shape(2, 22))
                                  .i32(0).text("").i32(5);
    QItemGroup group;
    QVERIFY(readInStep(group, stored, [](QDataStream *in, QItemGroup *g) { g->loadData(in); }));
    const QList<QGraphicsItem *> children = group.childItems();
    QCOMPARE(children.size(), 4);
    // The last shape keeps id 22 only if the flow block and spin button records were each read to
    // their exact ends.
    QCOMPARE(static_cast<TestShape *>(children.at(3))->mItemId, 22);
    auto *spin = dynamic_cast<rollGraphicItem *>(children.at(2));
    QVERIFY(spin);
    QCOMPARE(spin->kindId(), 44);
    QCOMPARE(spin->mSettings.mAddressC, wordAddressRecord("15"));

    QByteArray written;
    {
        ProjectStream out(&written, QIODevice::WriteOnly);
        group.saveData(&out);
    }
    QByteArray expected = stored;
    // Offset of the spin button's kind id: the size of the count, the first shape and the flow
    // block that come before it.
    const int spinId = HandBytes().i32(4).i32(TestShape::Type).raw(shape(1, 21)).i32(21).raw(flowRecord()).bytes().size();
    // Saving writes 44 in place of 33, and every other byte must match what was read.
    expected.replace(spinId, 4, HandBytes().i32(44).bytes());
    QCOMPARE(written.toHex(), expected.toHex());
}

void TestFlowSpin::flowBlockDownloadRecord()
{
    TemporaryCurrentFolder folder;
    QVERIFY(QDir().mkpath("compile"));
    ConversionContext context;
    FlowBlockItem flow;
    flow.assignSettings(flowSettings());
    // Each compile appends one 640-byte record to the control table, so two calls give 2 * 640
    // bytes; only the first record, whose first byte is 21, is checked.
    flow.compile(0, 0, 0);
    flow.compile(0, 0, 0);
    QFile table(DownloadFileNames::ControlPara);
    QVERIFY(table.open(QIODevice::ReadOnly));
    const QByteArray records = table.readAll();
    QCOMPARE(records.size(), 2 * 640);
    QCOMPARE(int(records.at(0)), 21);
    // From byte 160: mNumberA's 0x12345 keeps only its low 16 bits, 0x2345, followed by 2 and 4
    // from mNumberB and mNumberD; bytes 166 to 172 are zero, the trigger address compiles into
    // bytes 172 to 208, and the rest up to 640 is zero.
    const QByteArray body = LittleBytes()
                                .i16(0x2345).i16(2).i16(4)
                                .zeros(172 - 166)
                                .compiledAddress(0, 'W', 0, 0)
                                .zeros(640 - 208);
    QCOMPARE(records.mid(160, 640 - 160).toHex(), body.toHex());
}

void TestFlowSpin::addressLists()
{
    FlowBlockItem flow;
    QCOMPARE(addressLabels(flow.addressList()), QStringList({"流动块--触发地址0"}));
    flow.mPermissions.touchEnabled = true;
    flow.mPermissions.touchMode = 0;
    // With touch enabled in mode 0, a permission address follows the trigger address.
    QCOMPARE(addressLabels(flow.addressList()), QStringList({"流动块--触发地址0", "流动块--权限地址0"}));
    rollGraphicItem spin;
    QCOMPARE(addressLabels(spin.addressList()), QStringList({"旋转按钮--写入地址1"}));
    AddressRecord other;
    other.mAddressText = "LW4";
    // One address given to setDataAddresses replaces the write address text.
    spin.setDataAddresses({other});
    QCOMPARE(spin.mSettings.mWriteText, QString("LW4"));
}

QTEST_MAIN(TestFlowSpin)
#include "tst_flowspin.moc"
