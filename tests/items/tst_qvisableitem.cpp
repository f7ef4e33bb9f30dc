/*
 * Checks how QVisableItem stores and uses its PermissionSettings, which hold three groups (touch,
 * notify and show) of an enable flag, a mode and an address, with touch and show adding a flag and
 * a value. Expected bytes are built by hand with HandBytes and compared with what
 * PermissionSettings::write and QVisableItem::saveData put through a ProjectStream, which pins the
 * field order down exactly. Reading tests check which out-of-range values fall back to the
 * control's defaults, and that the stream stays in step with the bytes after the block. Other
 * tests cover the notify conversion rule under a ConversionContext, the address list and its
 * labels, setPermissions and fixed base answers.
 */
#include "support/handbytes.h"
#include "support/testitems.h"

#include "items/permissionsettings.h"
#include "items/qvisableitem.h"
#include "project/conversioncontext.h"
#include "project/streamio.h"

#include <QtTest>

namespace {

// Written after a block under test; reading it back unchanged proves the reader took exactly the
// block's bytes, no more and no fewer.
constexpr qint32 Sentinel = 0x5a5aa5a5;
const QString NotifyRow = QStringLiteral("Lumetra 权限设置：没有通知选项，删除权限设置-通知功能");

// The bytes saveData writes ahead of the permission block for a control with nothing else set: two
// zero ints, an empty text and another zero int, as newControlWritesDefaultBlock shows.
HandBytes emptyGroup()
{
    return HandBytes().i32(0).i32(0).text("").i32(0);
}

// Serialises the permission block alone, so a test can compare blocks without the part saveData
// writes before it.
QByteArray savedBlock(const PermissionSettings &permissions)
{
    QByteArray bytes;
    ProjectStream out(&bytes, QIODevice::WriteOnly);
    permissions.write(out);
    return bytes;
}

// Takes the control by non-const reference because saveData can change its permissions, which
// notifyRuleAcrossTwoSaves relies on.
QByteArray savedControl(QVisableItem &control)
{
    QByteArray bytes;
    ProjectStream out(&bytes, QIODevice::WriteOnly);
    control.saveData(&out);
    return bytes;
}

} // namespace

class TestQVisableItem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void newControlWritesDefaultBlock();
    void blockFieldsInOrder();
    void readingRules_data();
    void readingRules();
    void blockEndingEarlyTakesZero();
    void controlRecordStaysInStep();
    void damagedGroupLeavesBlockUnread();

    void notifyRuleAcrossTwoSaves_data();
    void notifyRuleAcrossTwoSaves();
    void noRuleWithoutContext();

    void addressListFollowsModes();
    void addressLabelsFollowInterfaceLanguage();
    void setPermissionsCopiesEveryField();
    void controlBaseAnswers();
};

void TestQVisableItem::initTestCase()
{
    registerTestKinds();
}

// Runs before every test; a failed comparison returns early, so a test that set gEnglishUi would
// otherwise leave English labels on for the next one.
void TestQVisableItem::init()
{
    gEnglishUi = false;
}

void TestQVisableItem::newControlWritesDefaultBlock()
{
    QVisableItem control;
    // A new control's block: touch and show each write enabled false, mode 2, the default address,
    // flag 0 and value 0, while the notify group has no flag or value and its mode starts at 0.
    const HandBytes expected = emptyGroup()
                               .flag(false).i32(2).defaultAddress().i32(0).i32(0)
                               .flag(false).i32(0).defaultAddress()
                               .flag(false).i32(2).defaultAddress().i32(0).i32(0);
    QCOMPARE(savedControl(control), expected.bytes());
}

void TestQVisableItem::blockFieldsInOrder()
{
    PermissionSettings p;
    p.touchEnabled = true;
    p.touchMode = 1;
    p.touchAddress.mAddressText = "LB7";
    p.touchAddress.mNumber = "7";
    p.touchFlag = 1;
    p.touchValue = -3;
    p.notifyEnabled = true;
    p.notifyMode = 1;
    p.notifyAddress.setDefault(true);
    p.showEnabled = true;
    p.showMode = 3;
    p.showFlag = 1;
    p.showValue = 65536;
    // Field order: each group starts with its enable flag and mode, then its address, and touch
    // and show end with flag and value. setDefault(true) gives the notify address a byte form that
    // is spelled out here field by field instead of using defaultAddress().
    const HandBytes expected = HandBytes()
                               .flag(true).i32(1).address("LB", "7").i32(1).i32(-3)
                               .flag(true).i32(1)
                               .text("LW0").i8(0).i8(1).i8(0).text("0").text("LW").i8(1).i32(1).text("")
                               .flag(true).i32(3).defaultAddress().i32(1).i32(65536);
    QCOMPARE(savedBlock(p), expected.bytes());

    // Reading the same bytes must leave the stream Ok and at its end, and writing the result again
    // must reproduce them.
    PermissionSettings read;
    ProjectStream in(expected.bytes());
    read.read(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(savedBlock(read), expected.bytes());
}

void TestQVisableItem::readingRules_data()
{
    QTest::addColumn<int>("touchMode");
    QTest::addColumn<int>("touchFlag");
    QTest::addColumn<int>("notifyMode");
    QTest::addColumn<int>("showMode");
    QTest::addColumn<int>("showFlag");
    // expected values on a new control (modes start at 2, the rest at 0)
    QTest::addColumn<QVector<int>>("expected");
    QTest::newRow("all in range") << 0 << 1 << 1 << 3 << 1 << QVector<int>{0, 1, 1, 3, 1};
    // Each rejected value leaves the new control's value: touch mode 7 and show mode -1 keep 2,
    // touch flag 2 and show flag -1 keep 0, and notify mode 2 keeps 0.
    QTest::newRow("touch mode 7 kept") << 7 << 0 << 0 << 0 << 0 << QVector<int>{2, 0, 0, 0, 0};
    QTest::newRow("notify mode 2 kept") << 1 << 0 << 2 << 1 << 0 << QVector<int>{1, 0, 0, 1, 0};
    QTest::newRow("flags 2 and -1 kept") << 3 << 2 << 0 << 2 << -1 << QVector<int>{3, 0, 0, 2, 0};
    QTest::newRow("show mode -1 kept") << 0 << 0 << 0 << -1 << 0 << QVector<int>{0, 0, 0, 2, 0};
}

void TestQVisableItem::readingRules()
{
    QFETCH(int, touchMode);
    QFETCH(int, touchFlag);
    QFETCH(int, notifyMode);
    QFETCH(int, showMode);
    QFETCH(int, showFlag);
    QFETCH(QVector<int>, expected);
    // The show group is disabled yet still read in full, and touchValue -8 and showValue 9 are
    // taken as they are; the Sentinel after the block checks that rejected values still consume
    // their four bytes.
    const HandBytes block = HandBytes()
                            .flag(true).i32(touchMode).defaultAddress().i32(touchFlag).i32(-8)
                            .flag(true).i32(notifyMode).defaultAddress()
                            .flag(false).i32(showMode).defaultAddress().i32(showFlag).i32(9)
                            .i32(Sentinel);
    ProjectStream in(block.bytes());
    QVisableItem control;
    // Reads into a fresh control's permissions so that rejected values fall back to its defaults.
    control.mPermissions.read(in);
    qint32 next = 0;
    in >> next;
    QCOMPARE(next, Sentinel);
    const PermissionSettings &p = control.mPermissions;
    QCOMPARE((QVector<int>{p.touchMode, p.touchFlag, p.notifyMode, p.showMode, p.showFlag}), expected);
    QCOMPARE(p.touchValue, -8);
    QCOMPARE(p.showValue, 9);
    QVERIFY(p.touchEnabled && p.notifyEnabled && !p.showEnabled);
}

void TestQVisableItem::blockEndingEarlyTakesZero()
{
    // The block stops after the touch address. QDataStream yields zero for every value read past
    // the end and sets ReadPastEnd; show mode 0 passes the range check, so it replaces the default
    // 2.
    const QByteArray block = HandBytes().flag(true).i32(1).defaultAddress();
    ProjectStream in(block);
    QVisableItem control;
    control.mPermissions.read(in);
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    QCOMPARE(control.mPermissions.touchMode, 1);
    QCOMPARE(control.mPermissions.showMode, 0); // the 0 read past the end is in range
}

void TestQVisableItem::controlRecordStaysInStep()
{
    // One TestDataDisplay record: the group part holds one TestShape child record and ends with
    // the text "ctl" and item id 6, then comes the permission block, then the 1234 the display
    // class writes itself. Loading must stop right before the Sentinel, and saving must reproduce
    // the record byte for byte.
    const HandBytes record = HandBytes().i32(1).i32(TestShape::Type).f64(0).f64(0).f64(4).f64(4).i32(2)
                             .i32(0).text("ctl").i32(6)
                             .flag(true).i32(0).address("LB", "9").i32(1).i32(3)
                             .flag(false).i32(0).defaultAddress()
                             .flag(true).i32(0).defaultAddress().i32(0).i32(4)
                             .i32(1234);
    TestDataDisplay control;
    ProjectStream in(record.bytes() + HandBytes().i32(Sentinel).bytes());
    control.loadData(&in);
    qint32 next = 0;
    in >> next;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(next, Sentinel);
    QCOMPARE(control.mOwnValue, 1234);
    QCOMPARE(control.mItemId, 6);
    QCOMPARE(control.mPermissions.touchAddress.mAddressText, QString("LB9"));
    QCOMPARE(savedControl(control), record.bytes());
}

void TestQVisableItem::damagedGroupLeavesBlockUnread()
{
    // The group part starts with 1 and 23, which loadData rejects with ReadCorruptData after its
    // first 8 bytes; the permission bytes after them are never read, so touchEnabled stays false.
    const QByteArray bytes = HandBytes().i32(1).i32(23).flag(true).i32(0);
    ProjectStream in(bytes);
    QVisableItem control;
    control.loadData(&in);
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(in.device()->pos(), qint64(8));
    QVERIFY(!control.mPermissions.touchEnabled);
}

void TestQVisableItem::notifyRuleAcrossTwoSaves_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("notifyEnabled");
    QTest::addColumn<bool>("changesOnSecondSave");
    QTest::addColumn<int>("rows");
    // Version 114 applies the notify rule whether or not notification is on, and only an enabled
    // notify group adds the error row; version 113 leaves the block alone.
    QTest::newRow("114 with notification") << 114 << true << true << 1;
    QTest::newRow("114 without notification") << 114 << false << true << 0;
    QTest::newRow("113 with notification") << 113 << true << false << 0;
}

void TestQVisableItem::notifyRuleAcrossTwoSaves()
{
    QFETCH(int, version);
    QFETCH(bool, notifyEnabled);
    QFETCH(bool, changesOnSecondSave);
    QFETCH(int, rows);
    // A ConversionContext that exists during saveData selects the rule by its version;
    // noRuleWithoutContext checks the case with none.
    ConversionContext context;
    context.mVersion = version;

    QVisableItem control;
    control.mPermissions.notifyEnabled = notifyEnabled;
    control.mPermissions.notifyMode = 1;
    control.mPermissions.notifyAddress.setDefault(true);
    const PermissionSettings asRead = control.mPermissions;

    PermissionSettings converted = asRead;
    if (changesOnSecondSave) {
        converted.notifyEnabled = false;
        converted.notifyMode = 0;
        converted.notifyAddress = AddressRecord();
    }
    const QByteArray group = emptyGroup();
    QList<MessageRow> expectedRows; // a removal: an error row
    for (int row = 0; row < rows; ++row)
        expectedRows << MessageRow(NotifyRow, MessageError);

    // The first save writes the block as read and changes the control afterwards, so the change
    // only shows on the second save; the message list is already complete after the first save,
    // and the second adds nothing.
    QCOMPARE(savedControl(control), group + savedBlock(asRead));
    QCOMPARE(context.messages(), expectedRows);
    QCOMPARE(savedControl(control), group + savedBlock(converted));
    QCOMPARE(context.messages(), expectedRows);
}

void TestQVisableItem::noRuleWithoutContext()
{
    // With no current context, saving keeps notifyEnabled as it was.
    QVERIFY(!ConversionContext::current());
    QVisableItem control;
    control.mPermissions.notifyEnabled = true;
    savedControl(control);
    QVERIFY(control.mPermissions.notifyEnabled);
}

void TestQVisableItem::addressListFollowsModes()
{
    TestDataDisplay control;
    PermissionSettings &p = control.mPermissions;
    // A new control has every group disabled, so no address is listed.
    QVERIFY(control.addressList().isEmpty());

    p.touchEnabled = true;
    p.touchMode = 1;
    p.notifyEnabled = true;
    p.notifyMode = 1;
    p.showEnabled = true;
    p.showMode = 2;
    // Notify is listed while enabled, here at mode 1, while touch mode 1 and show mode 2 leave
    // their addresses out.
    QVector<AddressEntry> entries = control.addressList();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().address, &p.notifyAddress);

    p.touchMode = 0;
    p.showMode = 0;
    entries = control.addressList();
    // With touch and show at mode 0, all three appear in the fixed order touch, notify, show. Each
    // label is the control's name (here empty), a dash and the address text, and addressList also
    // stores the list in mAddressList.
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries.at(0).address, &p.touchAddress);
    QCOMPARE(entries.at(1).address, &p.notifyAddress);
    QCOMPARE(entries.at(2).address, &p.showAddress);
    QCOMPARE(entries.at(0).label, QString("开关-触控权限控制地址"));
    QCOMPARE(entries.at(1).label, QString("开关-解锁通知地址"));
    QCOMPARE(entries.at(2).label, QString("开关-显现权限控制地址"));
    for (const AddressEntry &entry : entries)
        QCOMPARE(entry.wordFlag, 0);
    QCOMPARE(control.mAddressList.size(), 3);
}

void TestQVisableItem::addressLabelsFollowInterfaceLanguage()
{
    // The label text is chosen from gEnglishUi when addressList runs; the notify address is listed
    // at its default mode 0.
    gEnglishUi = true;
    TestDataDisplay control;
    control.mName = "switch";
    control.mPermissions.touchEnabled = true;
    control.mPermissions.touchMode = 0;
    control.mPermissions.notifyEnabled = true;
    control.mPermissions.showEnabled = true;
    control.mPermissions.showMode = 0;
    const QVector<AddressEntry> entries = control.addressList();
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries.at(0).label, QString("switch-trigger right control addr"));
    QCOMPARE(entries.at(1).label, QString("switch-Deblock notify addr"));
    QCOMPARE(entries.at(2).label, QString("switch-Show right control addr"));
    gEnglishUi = false;
}

void TestQVisableItem::setPermissionsCopiesEveryField()
{
    PermissionSettings source;
    source.touchEnabled = true;
    source.touchMode = 3;
    source.touchAddress.mAddressText = "LB42";
    source.touchFlag = 1;
    source.touchValue = 7;
    source.notifyEnabled = true;
    source.notifyMode = 1;
    source.notifyAddress.setDefault(true);
    source.showEnabled = true;
    source.showMode = 1;
    source.showFlag = 1;
    source.showValue = 9;
    QVisableItem control;
    control.setPermissions(source);
    // Comparing the written bytes covers every field in one check.
    QCOMPARE(savedBlock(control.mPermissions), savedBlock(source));

    QItemGroup plain; // a plain group has no permissions to take
    // The call is made only to show that a plain group accepts it without failing.
    plain.setPermissions(source);
}

void TestQVisableItem::controlBaseAnswers()
{
    QVisableItem control;
    // Fixed answers of the base control; kindId, type and the group's display name are checked
    // against literal values.
    QCOMPARE(control.kindId(), 0);
    QVERIFY(!control.clone());
    QCOMPARE(control.currentState(), -1);
    QCOMPARE(control.currentLanguage(), -1);
    QCOMPARE(control.displayName(), QString(""));
    QCOMPARE(control.type(), 65559);
    QItemGroup group;
    QCOMPARE(group.kindId(), 100);
    QCOMPARE(group.displayName(), QString("组合图形"));
    // displayName reads gEnglishUi on each call, so the same group answers in the other language.
    gEnglishUi = true;
    QCOMPARE(group.displayName(), QString("Composite figure"));
    gEnglishUi = false;
}

QTEST_MAIN(TestQVisableItem)
#include "tst_qvisableitem.moc"
