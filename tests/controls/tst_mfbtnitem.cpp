// The multifunction button: its record and operations against bytes written
// out by hand, the target's two-operation rule over the two saves of a
// conversion, stored counts beyond the sixteen kept, and its address and
// caption lists.

#include "support/handbytes.h"
#include "support/recordtesting.h"
#include "support/testitems.h"

#include "controls/input_display/mfbtnitem.h"
#include "controls/input_display/qdropdownattr.h"
#include "project/conversioncontext.h"

#include <QtTest>

#include <memory>

namespace {

// The warning row expected once when a save at version 114 cuts the operations down to two;
// compared in twoOperationsKept.
const QString OperationsRow = QStringLiteral("Lumetra 多功能按钮最多支持2个操作，删除多余操作，只保留前2个操作");
// The label of the permission address entry; addressesListed uses it to set that entry apart from
// the operations' entries.
const QString PermissionLabel = QStringLiteral("多功能按钮--权限地址");

// The action value tells the operations apart, so a test can see which ones were kept, for example
// that the first still has action 0.
ButtonOperation bitOperation(qint16 action)
{
    ButtonOperation operation;
    operation.type = ButtonOperation::BitOperation;
    operation.bitAction = action;
    operation.bitOption = true;
    return operation;
}

// Every field is set off its default, so the equality check after a load covers the whole
// operation.
ButtonOperation wordOperation()
{
    ButtonOperation operation;
    operation.type = ButtonOperation::WordOperation;
    operation.wordAddress.setDefault(true);
    operation.wordParamA = 3;
    operation.wordParamB = -4;
    operation.wordValue = 2.5;
    operation.extraParam = 5;
    operation.operationText = "写";
    operation.operationFlag = true;
    operation.hasThirdAddress = true;
    return operation;
}

// Bytes for bitOperation(action); the trailing false, false, true are an empty-text operation with
// operationFlag and hasThirdAddress off and bitOption on.
HandBytes bitOperationBytes(int action)
{
    HandBytes bytes;
    bytes.i16(1).defaultAddress();
    bytes.i16(action).defaultAddress();
    bytes.i16(0);
    bytes.i16(0).f64(0);
    bytes.i16(0).text("").flag(false).flag(false).flag(true);
    return bytes;
}

HandBytes wordOperationBytes()
{
    HandBytes bytes;
    bytes.i16(2).defaultAddress();
    // The default word address is stored as "LW" "0"; addressesSkipOtherTypes later reads it back
    // as "LW0".
    bytes.i16(0).wordAddress("LW", "0");
    bytes.i16(3);
    bytes.i16(-4).f64(2.5);
    // An address follows the true hasThirdAddress flag here; in bitOperationBytes that flag is
    // false and no address follows it.
    bytes.i16(5).text("写").flag(true).flag(true).defaultAddress().flag(false);
    return bytes;
}

// One state in one language, two operations and every other streamed member set, so the record at
// each version has no all-default stretch.
void fill(MfBtnItem &button)
{
    button.mUseMacro = true;
    button.mMacroName = "宏";
    button.mExtraText = "x";
    button.mButtonParam = 9;
    StateText caption;
    caption.text = "开";
    button.mStateTexts = {{caption}};
    button.mOperations = {bitOperation(3), wordOperation()};
    button.mMonitor.stateCount = 1;
    button.mCurrentState = 0;
    button.mLookFlag = true;
    button.mCurrentLanguage = 1;
    button.mLanguageParam = 2;
}

QByteArray buttonRecord(int version)
{
    HandBytes bytes = newControlBase();
    bytes.flag(true).text("宏").text("x").i32(9);
    bytes.i32(1).i32(1).rgbColor(0, 0, 0).text("").i32(0).i32(16).text("开");
    bytes.i32(0);
    bytes.i32(2).raw(bitOperationBytes(3)).raw(wordOperationBytes());
    bytes.defaultAddress().flag(false).i32(0).flag(false).i32(1).i32(0).i32(0).i32(0).i32(0);
    bytes.i32(0);
    // A flag is added from version 103 on, and mCurrentLanguage (1) and mLanguageParam (2) from
    // version 112 on; at 102 neither is written.
    if (version > 102)
        bytes.flag(true);
    if (version > 111)
        bytes.i32(1).i32(2);
    return bytes.bytes();
}

// The operation count a record holds.
qint32 writtenCount(const QByteArray &record)
{
    // The head is measured on an empty button, so the offset holds only for records whose macro
    // name and extra text are empty and whose state table is empty, as those built in
    // twoOperationsKept are.
    HandBytes before = newControlBase();
    before.flag(false).text("").text("").i32(0).i32(0).i32(0);
    ProjectStream in(record.mid(before.bytes().size()));
    qint32 count = 0;
    in >> count;
    return count;
}

// The ways the button changes its operations after its list is built, and
// what shares them meanwhile.
enum class Change { SaveCut, StoreBack, RecordRead, CallerWrite };
// Whether a plain copy of the operation list, or a clone of the whole button, exists while the
// change happens.
enum class Sharer { None, Copy, Clone };

} // namespace

// Registering the enums lets QTest::addColumn and QFETCH carry them as row values.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Sharer)

class TestMfBtnItem : public QObject
{
    Q_OBJECT
private slots:
    void recordAtVersion_data();
    void recordAtVersion();
    void twoOperationsKept_data();
    void twoOperationsKept();
    void storedOperationsBeyondSixteen();
    void hugeOperationCountMarksCorrupt();
    void addressesSkipOtherTypes();
    void addressListFollowsTheOperations_data();
    void addressListFollowsTheOperations();
    void captionTableAndStates();
    void cloneWithoutChildrenIsNull();
    void textGrowth();
    void valueRanges_data();
    void valueRanges();
};

void TestMfBtnItem::recordAtVersion_data()
{
    QTest::addColumn<int>("version");
    for (int version : {102, 103, 111, 112, 113})
        QTest::addRow("%d", version) << version;
}

void TestMfBtnItem::recordAtVersion()
{
    QFETCH(int, version);
    ConversionContext context;
    // The version decides which tail fields buttonRecord() includes.
    context.mVersion = version;
    MfBtnItem button;
    fill(button);
    const QByteArray expected = buttonRecord(version);
    QCOMPARE(savedRecord(button).toHex(), expected.toHex());

    MfBtnItem read;
    QVERIFY(loadsInStep(read, expected));
    QCOMPARE(read.mOperations.size(), 2);
    // The word operation survives the load field by field, and saving the loaded button gives the
    // same bytes again.
    QVERIFY(read.mOperations.at(1) == wordOperation());
    QCOMPARE(savedRecord(read).toHex(), expected.toHex());
}

void TestMfBtnItem::twoOperationsKept_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("operations");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("rows");
    // At 114, three operations are cut to two with one warning and two are left as they are; at
    // 113, five are kept and nothing is reported.
    QTest::newRow("3 at 114") << 114 << 3 << 2 << 1;
    QTest::newRow("2 at 114") << 114 << 2 << 2 << 0;
    QTest::newRow("5 at 113") << 113 << 5 << 5 << 0;
}

void TestMfBtnItem::twoOperationsKept()
{
    QFETCH(int, version);
    QFETCH(int, operations);
    QFETCH(int, written);
    QFETCH(int, rows);
    ConversionContext context;
    context.mVersion = version;
    MfBtnItem button;
    for (int i = 0; i < operations; ++i)
        button.mOperations << bitOperation(qint16(i));
    const QByteArray first = savedRecord(button);
    // The cut happens on the first save, so the second save has nothing left to cut, writes the
    // same bytes and adds no second warning row.
    const QByteArray second = savedRecord(button);
    QCOMPARE(writtenCount(first), written);
    QCOMPARE(second, first);
    QCOMPARE(button.mOperations.size(), written);
    // The first operations are kept and the later ones dropped.
    QCOMPARE(button.mOperations.first().bitAction, qint16(0));
    QCOMPARE(context.messages().size(), rows);
    if (rows > 0)
        QCOMPARE(context.messages().first(), MessageRow(OperationsRow, MessageWarning));
}

void TestMfBtnItem::storedOperationsBeyondSixteen()
{
    ConversionContext context;
    context.mVersion = 113;
    MfBtnItem button;
    // Twenty operations are saved uncut at 113, but loading keeps only the first sixteen, actions
    // 0 to 15, and still succeeds.
    for (int i = 0; i < 20; ++i)
        button.mOperations << bitOperation(qint16(i));
    MfBtnItem read;
    QVERIFY(loadsInStep(read, savedRecord(button)));
    QCOMPARE(read.mOperations.size(), 16);
    QCOMPARE(read.mOperations.last().bitAction, qint16(15));
}

void TestMfBtnItem::hugeOperationCountMarksCorrupt()
{
    HandBytes bytes = newControlBase();
    // A count of 0x7fffffff with no operation bytes after it: the load marks the stream
    // ReadCorruptData and adds no operations.
    bytes.flag(false).text("").text("").i32(0).i32(0).i32(0).i32(0x7fffffff);
    MfBtnItem button;
    ProjectStream in(bytes.bytes());
    button.loadData(&in);
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QVERIFY(button.mOperations.isEmpty());
}

void TestMfBtnItem::addressesSkipOtherTypes()
{
    MfBtnItem button;
    ButtonOperation none;
    // The default-constructed operation contributes no address, so only the bit and word
    // operations yield data addresses.
    button.mOperations = {bitOperation(0), none, wordOperation()};
    button.mPermissions.touchEnabled = true;
    button.mPermissions.touchMode = 0;
    QCOMPARE(button.dataAddresses().size(), 2);

    // The number after each operation label counts only the operations that have an address, so
    // the word operation at index 2 gets 1; the permission entry is listed because touch is
    // enabled with mode 0.
    QCOMPARE(addressLabels(button.addressList()), QStringList({"多功能按钮--位开关0", "多功能按钮--字开关1", "多功能按钮--权限地址0"}));

    AddressRecord first;
    first.mAddressText = "LB1";
    // One record for two addresses updates only the first, and the word operation keeps LW0.
    button.setDataAddresses({first});
    QCOMPARE(button.mOperations.at(0).bitAddress.mAddressText, QString("LB1"));
    QCOMPARE(button.mOperations.at(2).wordAddress.mAddressText, QString("LW0"));
}

void TestMfBtnItem::addressListFollowsTheOperations_data()
{
    QTest::addColumn<Change>("how");
    QTest::addColumn<Sharer>("sharer");
    QTest::addColumn<int>("kept");
    QTest::newRow("cut by the save") << Change::SaveCut << Sharer::None << 2;
    QTest::newRow("cut while a copy shares them") << Change::SaveCut << Sharer::Copy << 2;
    QTest::newRow("cut while a clone shares them") << Change::SaveCut << Sharer::Clone << 2;
    QTest::newRow("stored back while a copy shares them") << Change::StoreBack << Sharer::Copy << 3;
    QTest::newRow("read while a copy shares them") << Change::RecordRead << Sharer::Copy << 5;
    QTest::newRow("written in place by a caller while a clone shares them")
        << Change::CallerWrite << Sharer::Clone << 3;
}

// The list points into the operations; once they change it must point at
// the operations the button holds, never at freed ones.
void TestMfBtnItem::addressListFollowsTheOperations()
{
    QFETCH(Change, how);
    QFETCH(Sharer, sharer);
    QFETCH(int, kept);
    ConversionContext context; // version 114: the save keeps two
    MfBtnItem button;
    button.buildDefaultLook();
    button.mOperations = {bitOperation(0), bitOperation(1), bitOperation(2)};
    button.mPermissions.touchEnabled = true;
    button.mPermissions.touchMode = 0;
    // Three operations plus the permission address.
    QCOMPARE(button.addressList().size(), 4);
    {
        MfBtnItem copy;
        std::unique_ptr<QGraphicsItem> clone;
        if (sharer == Sharer::Copy)
            copy.mOperations = button.mOperations;
        else if (sharer == Sharer::Clone)
            clone.reset(button.clone());
        // A Clone row with a null clone would test nothing, so it fails here.
        QVERIFY(sharer != Sharer::Clone || clone);
        AddressRecord stored;
        stored.mAddressText = "LB5";
        switch (how) {
        case Change::SaveCut:
            // At the default context version, which the existing comment above gives as 114, the
            // save cuts the three operations to two.
            savedRecord(button);
            break;
        case Change::StoreBack:
            button.setDataAddresses({stored});
            break;
        case Change::RecordRead:
            QVERIFY(loadsInStep(button, buttonRecord(context.mVersion)));
            break;
        case Change::CallerWrite:
            button.mOperations[0].bitAction = 3;
            break;
        }
    } // a shared buffer goes with the copy or the clone

    QCOMPARE(button.mOperations.size(), kept);
    // Every operation address in the list must match one the button holds now, which catches any
    // entry still pointing at the old operation storage.
    QCOMPARE(addressesListed(button.mAddressList, PermissionLabel), operationAddressesHeld(button));
    if (button.mPermissions.touchEnabled) { // the record read has no permission address
        QCOMPARE(button.mAddressList.size(), kept + 1);
        // The permission entry stays last and points at the button's own touchAddress.
        QCOMPARE(button.mAddressList.last().address, &button.mPermissions.touchAddress);
    }
    if (how == Change::StoreBack)
        QCOMPARE(button.mAddressList.first().address->mAddressText, QString("LB5"));
}

void TestMfBtnItem::captionTableAndStates()
{
    MfBtnItem button;
    QVERIFY(button.stateNames().isEmpty());
    // With no states, currentState() is 0.
    QCOMPARE(button.currentState(), 0);
    StateText a;
    a.text = "a";
    button.mStateTexts = {{a, StateText(), StateText()}, {StateText()}};
    const LanguageTexts table = button.textTable();
    QCOMPARE(table.ownerName, QString("多功能按钮"));
    // Three languages, as many as the first state holds, with two fields each, give six entries.
    QCOMPARE(table.languageIndexes, QVector<int>({0, 0, 1, 1, 2, 2}));
    QCOMPARE(table.fieldIndexes, QVector<int>({0, 1, 0, 1, 0, 1}));
    QCOMPARE(table.texts.first(), QString("a"));
    // Building the table reads the states without padding the shorter one.
    QCOMPARE(button.mStateTexts.at(1).size(), 1); // not grown

    button.mStateLooks = {StateLook(), StateLook()};
    auto *background = new TestShape(QRectF(0, 0, 10, 10));
    auto *text = new TestTextBox;
    button.addToGroup(background);
    button.addToGroup(text);
    button.mBackItem = background;
    button.mText = text;
    button.refreshView(0, 0); // a state count of 0 does not hide the captions
    QCOMPARE(text->mText, QString("a"));
    button.refreshView(1, 2); // state 1 has one language only
    // The call leaves the current state at 0 rather than moving it to 1.
    QCOMPARE(button.mCurrentState, 0);
}

void TestMfBtnItem::cloneWithoutChildrenIsNull()
{
    MfBtnItem button;
    fill(button);
    // fill() adds no children, so there is nothing to copy and the clone is null.
    QCOMPARE(button.clone(), nullptr);
    button.addToGroup(new TestTextBox);
    std::unique_ptr<QGraphicsItem> copy(button.clone());
    QVERIFY(!copy); // a child no kind copies gives no copy either
}

void TestMfBtnItem::textGrowth()
{
    MfBtnItem button;
    button.mStateTexts = {{StateText()}, {}, {}};
    // The first two states grow to three languages and the third, outside the count, is left
    // empty.
    button.growStateTexts(2, 3);
    QCOMPARE(button.mStateTexts.at(0).size(), 3);
    QCOMPARE(button.mStateTexts.at(1).size(), 3);
    QCOMPARE(button.mStateTexts.at(2).size(), 0);
    // A count of 9 reaches no further than the three states held: none is added, and the third
    // grows to one language.
    button.growStateTexts(9, 1); // no more states than the table holds
    QCOMPARE(button.mStateTexts.size(), 3);
    QCOMPARE(button.mStateTexts.at(2).size(), 1);
}

void TestMfBtnItem::valueRanges_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("minimum");
    QTest::newRow("0") << 0 << 0.0 << 0.0;
    // Codes 1 and 5 give the signed 16-bit range, 2, 6 and 7 the signed 32-bit range, 3 the
    // unsigned 16-bit range and 4 the unsigned 32-bit range; 0, 8 and -1 give none.
    QTest::newRow("1") << 1 << 32767.0 << -32768.0;
    QTest::newRow("2") << 2 << 2147483647.0 << -2147483648.0;
    QTest::newRow("3") << 3 << 65535.0 << 0.0;
    QTest::newRow("4") << 4 << 4294967295.0 << 0.0;
    QTest::newRow("5") << 5 << 32767.0 << -32768.0;
    QTest::newRow("6") << 6 << 2147483647.0 << -2147483648.0;
    QTest::newRow("7") << 7 << 2147483647.0 << -2147483648.0;
    QTest::newRow("8") << 8 << 0.0 << 0.0;
    QTest::newRow("-1") << -1 << 0.0 << 0.0;
}

// The value range of a data type code; what the caller held before does not
// leak into a code without a range.
void TestMfBtnItem::valueRanges()
{
    QFETCH(int, type);
    QFETCH(double, maximum);
    QFETCH(double, minimum);
    // Starting from 7 and -7 shows that a code without a range resets both values to 0 instead of
    // leaving them as they were.
    double max = 7;
    double min = -7;
    valueRangeOfType(type, max, min);
    QCOMPARE(max, maximum);
    QCOMPARE(min, minimum);
}

QTEST_GUILESS_MAIN(TestMfBtnItem)
#include "tst_mfbtnitem.moc"
