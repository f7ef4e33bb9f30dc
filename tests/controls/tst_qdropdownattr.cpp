// The function selection button: its record against bytes written out by
// hand, its bounds, its language texts and address lists, its clone and its
// default look.

#include "support/handbytes.h"
#include "support/recordtesting.h"

#include "controls/controlkinds.h"
#include "controls/input_display/qdropdownattr.h"
#include "items/itemkeys.h"
#include "project/projectproperties.h"
#include "shapes/qrectitem.h"

#include <QtTest>

#include <memory>

namespace {

// Label of the permission entry in a button's address list; the list-following test passes it so
// that its counts and comparisons cover the operations' entries apart from the permission.
const QString PermissionLabel = QStringLiteral("下拉框--权限地址");

// Only the type and the texts are set; every other field keeps its default, so the writer and
// language tests see default addresses and a default look.
ButtonOperation operation(qint16 type, const QVector<QString> &texts)
{
    ButtonOperation result;
    result.type = type;
    result.texts = texts;
    return result;
}

// Two operations in two languages: a bit operation with a picture look, a
// word operation with a third address and look kind 3.
QDropdownAttr *twoByTwo()
{
    // The caller owns the returned button; every test wraps it in a unique_ptr.
    auto *button = new QDropdownAttr;
    button->mValue = 7;
    button->mRunMacro = true;
    button->mMacroName = "宏";
    button->mExtraText = "s";
    button->mFontFamily = "宋体";
    button->mShorts = {1, 2, 3};
    button->mFirstColor = QColor(1, 2, 3);
    button->mSecondColor = QColor(4, 5, 6);
    button->mShort = -1;
    button->mFlag = true;
    ButtonOperation bit = operation(1, {"开", "on"});
    bit.bitAction = 2;
    bit.lookKind = 0;
    bit.picturePath = "Picture/a.png";
    ButtonOperation word = operation(2, {"写", "write"});
    word.wordAddress.setDefault(true);
    word.wordValue = 1.5;
    word.hasThirdAddress = true;
    word.lookKind = 3;
    button->mOperations = {bit, word};
    return button;
}

QByteArray twoByTwoRecord()
{
    HandBytes bytes = newControlBase();
    // The leading short is the operation count, which the writer takes from the size of
    // mOperations; the damaged-count rows put their count in this same place.
    bytes.i16(2).i32(7).flag(true).text("宏").text("s").text("宋体");
    bytes.i16(1);
    bytes.i16(2);
    bytes.i16(3).rgbColor(1, 2, 3).rgbColor(4, 5, 6);
    // The closing int is the number of texts each operation holds, here two languages.
    bytes.i16(-1).flag(true).i32(2);
    // The bit operation.
    bytes.i16(1).text("开").text("on").defaultAddress();
    // The bit operation's bitAction of 2, then an address left at its default.
    bytes.i16(2).defaultAddress();
    bytes.i16(0);
    // A word value of 0 and hasThirdAddress false: unlike the word operation, no third address
    // follows the false flag.
    bytes.i16(0).f64(0).flag(false);
    bytes.i16(0).text("").flag(false);
    // Look kind 0 with the picture path that picturesOfOperations later finds.
    bytes.i16(0).text("Picture/a.png");
    // The word operation.
    bytes.i16(2).text("写").text("write").defaultAddress();
    // The word address set to its default is written as LW0.
    bytes.i16(0).wordAddress("LW", "0");
    bytes.i16(0);
    // The word value 1.5 as a double, then hasThirdAddress true, so the third address follows it.
    bytes.i16(0).f64(1.5).flag(true).defaultAddress();
    bytes.i16(0).text("").flag(false);
    // Look kind 3 with an empty picture path, so this operation gives no picture field.
    bytes.i16(3).text("");
    return bytes.bytes();
}

// The ways the button changes its operations after its address list is
// built.
enum class Change { LanguageCount, StoredAddresses, TableText, PictureFields, RecordRead, CallerWrite };

// Each case changes the button's operations after its address list was built; the caller then
// checks whether the list still points into them.
void change(QDropdownAttr &button, Change how)
{
    switch (how) {
    case Change::LanguageCount:
        // Growing each operation to three texts writes to every element of the vector.
        button.setLanguageCount(3);
        break;
    case Change::StoredAddresses: {
        AddressRecord stored;
        stored.mAddressText = "LB5";
        button.setDataAddresses({stored});
        break;
    }
    case Change::TableText:
        // Language 1 of operation 0, as textTableAndTableText shows.
        button.setTableText(1, 0, "x");
        break;
    case Change::PictureFields:
        // The returned fields are dropped; only the call's effect on the operations matters here.
        button.pictureFields();
        break;
    case Change::RecordRead: {
        // Reading a record replaces the operations wholesale, and the record read has no
        // permission address. A failing QCOMPARE here returns from this helper only, but the
        // failure is still recorded.
        ProjectStream in(twoByTwoRecord());
        button.loadData(&in);
        QCOMPARE(in.status(), QDataStream::Ok);
        break;
    }
    case Change::CallerWrite:
        // A non-const operator[] on a QVector shared with a clone detaches it, so the button gets
        // a buffer of its own while the shared one leaves with the clone.
        button.mOperations[0].bitAction = 3;
        break;
    }
}

} // namespace

// Lets QTest data columns hold a Change.
Q_DECLARE_METATYPE(Change)

class TestQDropdownAttr : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void recordOfTwoByTwo();
    void writerFollowsTheList();
    void damagedCounts_data();
    void damagedCounts();
    void languageCount();
    void textTableAndTableText();
    void addressesInOrder();
    void addressListFollowsTheOperations_data();
    void addressListFollowsTheOperations();
    void picturesOfOperations();
    void clone();
    void defaultLook();
};

void TestQDropdownAttr::initTestCase()
{
    // Runs once, before any test function builds a look or clones a button.
    registerChildItemKinds();
}

void TestQDropdownAttr::recordOfTwoByTwo()
{
    std::unique_ptr<QDropdownAttr> button(twoByTwo());
    // Hex strings are compared so that a failure prints the differing bytes.
    QCOMPARE(savedRecord(*button).toHex(), twoByTwoRecord().toHex());

    QDropdownAttr read;
    // Reads the hand-written record, then compares each operation and writes the record again, so
    // read and write must agree byte for byte.
    QVERIFY(loadsInStep(read, twoByTwoRecord()));
    QCOMPARE(read.mOperations.size(), 2);
    QVERIFY(read.mOperations.at(0) == button->mOperations.at(0));
    QVERIFY(read.mOperations.at(1) == button->mOperations.at(1));
    QCOMPARE(savedRecord(read).toHex(), twoByTwoRecord().toHex());
}

// The count is the list's; an operation short of texts is written with
// empty ones, so the record reads back in step.
void TestQDropdownAttr::writerFollowsTheList()
{
    QDropdownAttr button;
    button.mOperations = {operation(1, {"a", "b"}), operation(0, {"c"})};
    QDropdownAttr read;
    // The first operation has two texts and the second has one; the second is written padded to
    // two.
    QVERIFY(loadsInStep(read, savedRecord(button)));
    QCOMPARE(read.mOperations.size(), 2);
    // The missing text comes back as an empty string.
    QCOMPARE(read.mOperations.at(1).texts, QVector<QString>({"c", ""}));
}

void TestQDropdownAttr::damagedCounts_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("texts");
    QTest::newRow("negative count") << -1 << 0;
    QTest::newRow("negative texts") << 1 << -1;
    // 32767 is the largest qint16 count and 0x7fffffff the largest int; the bytes that follow can
    // meet neither.
    QTest::newRow("count beyond the bytes") << 32767 << 1;
    QTest::newRow("texts beyond the bytes") << 1 << 0x7fffffff;
}

void TestQDropdownAttr::damagedCounts()
{
    QFETCH(int, count);
    QFETCH(int, texts);
    HandBytes bytes = newControlBase();
    // A header shaped like twoByTwoRecord's, with zero and empty values, so that only the two
    // counts are damaged.
    bytes.i16(count).i32(0).flag(false).text("").text("").text("");
    bytes.i16(0);
    bytes.i16(0);
    bytes.i16(0).invalidColor().invalidColor();
    bytes.i16(0).flag(false).i32(texts).i32(0);
    QDropdownAttr button;
    ProjectStream in(bytes.bytes());
    button.loadData(&in);
    // Every row must leave the stream marked corrupt and keep no partly read operation.
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QVERIFY(button.mOperations.isEmpty());
}

void TestQDropdownAttr::languageCount()
{
    QDropdownAttr button;
    button.mOperations = {operation(1, {"a"}), operation(2, {"b"})};
    button.setLanguageCount(3);
    // The operation at index 1 is padded with 功能1 up to three texts.
    QCOMPARE(button.mOperations.at(1).texts, QVector<QString>({"b", "功能1", "功能1"}));
    button.setLanguageCount(1);
    QCOMPARE(button.mOperations.at(0).texts, QVector<QString>({"a"}));
    // An oversized count is clamped to MaxLanguages and a negative one to 0.
    button.setLanguageCount(32767);
    QCOMPARE(button.languageCount(), ProjectProperties::MaxLanguages);
    button.setLanguageCount(-2);
    QCOMPARE(button.languageCount(), 0);
    QDropdownAttr empty;
    empty.setLanguageCount(2);
    // With no operations the count read back stays 0, whatever was set.
    QCOMPARE(empty.languageCount(), 0);
}

void TestQDropdownAttr::textTableAndTableText()
{
    QDropdownAttr button;
    button.mOperations = {operation(1, {"a0", "a1"}), operation(1, {"b0", "b1"}), operation(2, {"c0"})};
    const LanguageTexts table = button.textTable();
    QCOMPARE(table.ownerName, QString("功能选择按钮"));
    // Rows run language by language, each language listing every operation in order: 3 operations
    // × 2 languages give 6 rows.
    QCOMPARE(table.languageIndexes, QVector<int>({0, 0, 0, 1, 1, 1}));
    QCOMPARE(table.labels, QVector<QString>({"下拉列表:0", "下拉列表:1", "下拉列表:2", "下拉列表:0", "下拉列表:1",
                                             "下拉列表:2"}));
    // The third operation has no second text, so its row in language 1 reads as empty.
    QCOMPARE(table.texts, QVector<QString>({"a0", "b0", "c0", "a1", "b1", ""}));

    button.setTableText(1, 0, "x");
    // setTableText takes the language, then the operation. Neither this call nor the two
    // out-of-range calls below may grow an operation.
    button.setTableText(1, 2, "y"); // the third operation has no second text
    button.setTableText(2, 0, "z");
    button.setTableText(0, 3, "z");
    QCOMPARE(button.mOperations.at(0).texts.at(1), QString("x"));
    QCOMPARE(button.mOperations.at(2).texts.size(), 1);
}

void TestQDropdownAttr::addressesInOrder()
{
    std::unique_ptr<QDropdownAttr> button(twoByTwo());
    // The inserted type-0 operation adds no entry to the list, so the word operation moves to
    // index 2 and the list still holds three labels.
    button->mOperations.insert(1, operation(0, {"n", "n"}));
    button->mPermissions.showEnabled = true;
    button->mPermissions.showMode = 0;
    QCOMPARE(addressLabels(button->addressList()), QStringList({"下拉框--位开关0", "下拉框--字开关1", "下拉框--权限地址0"}));

    const QList<AddressRecord> addresses = button->dataAddresses();
    // Two entries come back, one for each operation that lists an address; the permission is not
    // among them.
    QCOMPARE(addresses.size(), 2);
    const QVector<ButtonOperation> before = button->mOperations;
    button->setDataAddresses(addresses);
    // Storing the same addresses back must leave every operation unchanged.
    QVERIFY(button->mOperations == before);
}

void TestQDropdownAttr::addressListFollowsTheOperations_data()
{
    QTest::addColumn<Change>("how");
    QTest::addColumn<bool>("byClone"); // else a plain copy of the operations shares them
    QTest::addColumn<int>("listed");
    const struct {
        const char *name;
        Change how;
        int listed;
    } changes[] = {{"language count", Change::LanguageCount, 2},
                   {"addresses stored back", Change::StoredAddresses, 2},
                   {"table text", Change::TableText, 2},
                   {"picture fields", Change::PictureFields, 2},
                   {"record read", Change::RecordRead, 4}};
    // Every change is tried once with a clone and once with a plain copy of the operations. Only
    // the record read changes the count, rebuilding the list from the operations it reads: four
    // entries.
    for (const auto &row : changes) {
        QTest::addRow("%s, a clone shares", row.name) << row.how << true << row.listed;
        QTest::addRow("%s, a copy shares", row.name) << row.how << false << row.listed;
    }
    // A caller writing in place is tried only with a clone.
    QTest::newRow("written in place by a caller after a clone") << Change::CallerWrite << true << 2;
}

// The list points into the operations; whatever the button or its clone does
// to them, the list must point at the operations the button holds, never at
// a buffer that went with the clone.
void TestQDropdownAttr::addressListFollowsTheOperations()
{
    QFETCH(Change, how);
    QFETCH(bool, byClone);
    QFETCH(int, listed);
    std::unique_ptr<QDropdownAttr> button(twoByTwo());
    button->buildLook(QColor(255, 255, 255), 255);
    button->mPermissions.touchEnabled = true;
    button->mPermissions.touchMode = 0;
    // The two operations' entries plus the touch permission.
    QCOMPARE(button->addressList().size(), 3);
    {
        std::unique_ptr<QGraphicsItem> clone;
        QVector<ButtonOperation> copy;
        // Either a clone or a copy now shares the operations' buffer with the button.
        if (byClone)
            clone.reset(button->clone());
        else
            copy = button->mOperations;
        QVERIFY(!byClone || clone);
        // When this scope ends the clone or copy is destroyed. A list entry left pointing into a
        // buffer only it held would then fail the comparison below or crash.
        change(*button, how);
    } // the clone or the copy goes, and with it a buffer it shared

    QCOMPARE(addressesListed(button->mAddressList, PermissionLabel).size(), listed);
    QCOMPARE(addressesListed(button->mAddressList, PermissionLabel), operationAddressesHeld(*button));
    if (button->mPermissions.touchEnabled) // the record read has no permission address
        QCOMPARE(button->mAddressList.last().address, &button->mPermissions.touchAddress);
    if (how == Change::StoredAddresses)
        QCOMPARE(button->mAddressList.first().address->mAddressText, QString("LB5"));
}

void TestQDropdownAttr::picturesOfOperations()
{
    std::unique_ptr<QDropdownAttr> button(twoByTwo());
    const QVector<ControlPictures::Field> fields = button->pictureFields();
    // Only the bit operation, with look kind 0, has a picture; the word operation's look kind 3
    // gives none.
    QCOMPARE(fields.size(), 1);
    QCOMPARE(*fields.first().path, QString("Picture/a.png"));
    QVERIFY(fields.first().skipExtern && fields.first().restorable);
}

void TestQDropdownAttr::clone()
{
    std::unique_ptr<QDropdownAttr> button(twoByTwo());
    // With no look built, clone returns nullptr.
    QCOMPARE(button->clone(), nullptr);
    button->buildLook(QColor(255, 255, 255), 255);
    button->mPermissions.touchEnabled = true;
    button->mItemId = 12;
    std::unique_ptr<QDropdownAttr> copy(static_cast<QDropdownAttr *>(button->clone()));
    QVERIFY(copy);
    QCOMPARE(copy->childItems().size(), button->childItems().size());
    QVERIFY(copy->mPermissions.touchEnabled);
    QCOMPARE(copy->mOperations.size(), 2);
    QCOMPARE(copy->mShorts, button->mShorts);
    QCOMPARE(copy->mItemId, 12);
    // The copy gets as many children as the original, but its named child pointers stay null.
    QVERIFY(!copy->mFramRect && !copy->mBackRect && !copy->mArrow);
}

void TestQDropdownAttr::defaultLook()
{
    QDropdownAttr button;
    button.buildLook(QColor(10, 20, 30), 128);
    // Seven children when the alpha is 128; the frame is a 108 by 18 rectangle named through
    // ItemNameKey.
    QCOMPARE(button.childItems().size(), 7);
    auto *frame = dynamic_cast<QRectItem *>(button.mFramRect);
    QVERIFY(frame);
    QCOMPARE(frame->rect(), QRectF(0, 0, 108, 18));
    QCOMPARE(frame->data(ItemNameKey).toString(), QString("mFramRect"));
    QCOMPARE(frame->zValue(), 1.0);
    QVERIFY(button.mBackRect && button.mArrow);
    QCOMPARE(button.mArrow->zValue(), 4.0);
    for (QGraphicsItem *child : button.childItems())
        QVERIFY(!child->flags().testFlag(QGraphicsItem::ItemIsSelectable));
    button.buildLook(QColor(10, 20, 30), 255); // replaces the named three, adds four lines
    QCOMPARE(button.childItems().size(), 11);
}

QTEST_MAIN(TestQDropdownAttr)
#include "tst_qdropdownattr.moc"
