/*
 * Tests the screen record: loadScene and the older loadSceneLegacy read a header, address entries
 * and a counted list of item entries into a ZelDrawScene, saveScene writes them back, and
 * createItemFromStream reads one item on its own. Bytes are built by hand with HandBytes so the
 * order and width of every field is fixed, and most tests save after loading and compare the hex
 * with the input to prove a byte-exact round trip. Each item entry is an unlocked flag, a type id,
 * the item's record and its z. The rows check which ids each reader knows, how it stops on bad
 * ids, counts or records, and which controls are refreshed or have a state selected after reading.
 * init restores the class registry before every test, and SelectingControls swaps substitute
 * classes in for one test's lifetime.
 */
#include "screens/screenbytes.h"
#include "screens/screenitemfactory.h"
#include "screens/zeldrawscene.h"

#include "controls/controlkinds.h"
#include "items/childitemregistry.h"
#include "items/markeritems.h"
#include "support/testitems.h"
#include "project/streamio.h"
#include "shapes/qpixmapitem.h"
#include "shapes/qrectitem.h"
#include "shapes/qsimpletextitem.h"
#include "support/fixturebuilder.h"
#include "controls/alarm_trend/xytrend.h"
#include "controls/input_display/dropdownlistitem.h"
#include "controls/input_display/movetrackitem.h"
#include "controls/input_display/qrcodeitem.h"
#include "controls/input_display/statictextitem.h"
#include "shapes/qrectbasicitem.h"

#include <QGraphicsSvgItem>
#include <QtTest>

namespace {

// A control whose screen refresh must use its stored state and language
// (as the switch does), not what currentState() answers.
class StoredStateControl : public TestControl
{
public:
    // Kind 10 matches the screen id 10 that the switch rows use.
    StoredStateControl() : TestControl(10) {}
    // The pair (3, 2) that init's stored-view callback returns for the switch, distinct from the 5
    // and 6 that currentState and currentLanguage give.
    int mStoredState = 3;
    int mStoredLanguage = 2;
};

// A control that records the state selected for it besides its refresh.
class SelectingControl : public TestControl
{
public:
    // Built as kind 52 whatever class it replaces, so it refreshes like any test control while
    // also recording selectState.
    SelectingControl() : TestControl(52) {}
    void selectState(int state, int language) override { mSelected = {state, language}; }
    // -100 marks that selectState never ran.
    QPair<int, int> mSelected = {-100, -100};
};

// Stands in for the classes given (by default the drop-down list, the move
// track and the QR code) while it lives, so their refreshes can be seen.
class SelectingControls
{
public:
    // Registration happens here and is undone in the destructor, so the substitutes last exactly
    // as long as this object on the test's stack.
    explicit SelectingControls(const QVector<GroupChildClass> &classes = {GroupChildClass::DropDownList,
                                                                          GroupChildClass::MoveTrack,
                                                                          GroupChildClass::QrCode})
        : mClasses(classes)
    {
        for (GroupChildClass groupClass : mClasses)
            ChildItemRegistry::instance().registerGroupClass<SelectingControl>(groupClass);
    }
    ~SelectingControls()
    {
        // Each class is put back to its product type; doing this in the destructor also covers a
        // test that returns early from a failed QCOMPARE.
        for (GroupChildClass groupClass : mClasses)
            restore(groupClass);
    }

private:
    // Only the five classes named here can be restored; any other one fails the test rather than
    // leave the registry holding a substitute.
    static void restore(GroupChildClass groupClass)
    {
        ChildItemRegistry &registry = ChildItemRegistry::instance();
        switch (groupClass) {
        case GroupChildClass::DropDownList:
            return registry.registerGroupClass<DropDownListItem>(groupClass);
        case GroupChildClass::MoveTrack:
            return registry.registerGroupClass<moveTrackItem>(groupClass);
        case GroupChildClass::QrCode:
            return registry.registerGroupClass<QRcodeItem>(groupClass);
        case GroupChildClass::StaticText:
            return registry.registerGroupClass<StaticTextItem>(groupClass);
        case GroupChildClass::PlainGroup:
            return registry.registerGroupClass<QItemGroup>(groupClass);
        default:
            QFAIL("no product class to restore");
        }
    }

    QVector<GroupChildClass> mClasses;
};

// The header of a screen 800 x 480 named "主画面", number "1", with the
// given background fields and no address entries, up to the item count.
HandBytes screenHeader(int backMode = 0, int backPattern = 0, qint8 screenType = 0)
{
    // Field order: scene rect, back colour, front colour, mode, pattern, picture path, two head
    // flags, the head point, the 8-bit screen type, name, number, list flag, address-entry count
    // 0, then two tail flags and three tail values.
    HandBytes bytes;
    rectF(bytes, 0, 0, 800, 480);
    bytes.rgbColor(10, 20, 30).rgbColor(40, 50, 60);
    bytes.i32(backMode).i32(backPattern).text(QStringLiteral("/Picture/bg.png"));
    bytes.flag(true).flag(false).i32(7).i32(-8);
    bytes.i8(screenType).text(QStringLiteral("主画面")).text(QStringLiteral("1"));
    bytes.flag(true).i32(0);
    bytes.flag(false).flag(true).i32(11).i32(-12).i32(13);
    return bytes;
}

// The group record of a control without children, then its permission block
// (touch and show modes 2, as the control base starts) and its own int.
HandBytes controlRecord(int ownValue)
{
    // Four 4-byte fields: no children, tag 0, an empty name and item id 0;
    // dataDisplayTakesItsCaption skips exactly these 16 bytes.
    HandBytes bytes;
    bytes.i32(0).i32(0).text(QString()).i32(0);
    bytes.flag(false).i32(2).defaultAddress().i32(0).i32(0);
    bytes.flag(false).i32(0).defaultAddress();
    bytes.flag(false).i32(2).defaultAddress().i32(0).i32(0);
    // The own int ends up in mOwnValue, so reading back 77 proves the reader took every byte of
    // the permission block before it.
    return bytes.i32(ownValue);
}

QByteArray saved(ZelDrawScene &scene)
{
    QByteArray bytes;
    // Written through ProjectStream as in the product, so the bytes can be compared with the
    // hand-built input.
    ProjectStream stream(&bytes, QIODevice::WriteOnly);
    saveScene(&stream, &scene);
    return bytes;
}

QDataStream::Status load(const QByteArray &bytes, ZelDrawScene &scene, bool *atEnd = nullptr)
{
    ProjectStream stream(bytes);
    loadScene(&stream, &scene);
    // atEnd tells whether the reader consumed every byte, not merely that it finished without an
    // error.
    if (atEnd)
        *atEnd = stream.atEnd();
    return stream.status();
}

// Reads with the older reader or the screen reader; position receives the
// number of bytes read.
QDataStream::Status loadWith(bool legacy, const QByteArray &bytes, ZelDrawScene &scene, qint64 *position = nullptr)
{
    ProjectStream stream(bytes);
    if (legacy)
        loadSceneLegacy(&stream, &scene);
    else
        loadScene(&stream, &scene);
    // The device position after reading is the number of bytes consumed, which shows where a
    // reader stopped.
    if (position)
        *position = stream.device()->pos();
    return stream.status();
}

// The item createItemFromStream makes of bytes, with the stream's status and
// the bytes it read.
struct SingleItem {
    std::unique_ptr<QGraphicsItem> item;
    QDataStream::Status status;
    // How far createItemFromStream read, used to prove it took the record and z but nothing after
    // them.
    qint64 bytesRead;
};

SingleItem readSingleItem(const QByteArray &bytes, int id)
{
    ProjectStream stream(bytes);
    SingleItem read;
    // The reader returns an owned item or null; the unique_ptr frees it in either case.
    read.item.reset(createItemFromStream(&stream, id));
    read.status = stream.status();
    read.bytesRead = stream.device()->pos();
    return read;
}

// A picture whose PNG our writer reproduces byte for byte (opaque, RGB).
QImage opaquePicture()
{
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 255));
    return image;
}

} // namespace

class TestScreenRecord : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void emptyScreen();
    void addressEntriesInStreamOrder();
    void oneItemOfEachShape();
    void lockedItems();
    void shortFormVectorPictureKeepsStep();
    void vectorPictureWrittenInShortForm();
    void itemOnTopWhenZIsMinusOne();
    void unreadableIds_data();
    void unreadableIds();
    void countsAreBounded();
    void morePromisedThanStored();
    void damagedPictureDropsTheItem();
    void groupsAndControlsByScreenIds_data();
    void groupsAndControlsByScreenIds();
    void storedViewOfSwitch();
    void dataDisplayTakesItsCaption();
    void plainGroupWriteReadWrite();
    void sampleScreenWriteReadWrite();
    void legacyReaderReadsTheSameScreen();
    void legacyReaderRefreshes_data();
    void legacyReaderRefreshes();
    void singleItem_data();
    void singleItem();
    void singleItemUnknownIds_data();
    void singleItemUnknownIds();
    void singleItemShortRecord();
};

// Before every test: the fixture builder registers the product's classes.
void TestScreenRecord::init()
{
    // Every test starts from the product registrations, then swaps in test controls for the data
    // displays and spin button and StoredStateControl for the switch, so their reads and refreshes
    // can be observed.
    registerChildItemKinds();
    ChildItemRegistry &registry = ChildItemRegistry::instance();
    registry.registerGroupClass<TestDataDisplay>(GroupChildClass::DataDisplay);
    registry.registerGroupClass<TestHistoryDataDisplay>(GroupChildClass::HistoryDataDisplay);
    registry.registerGroupClass<TestSpinButton>(GroupChildClass::SpinButton);
    registry.registerGroupClass<StoredStateControl>(GroupChildClass::Switch);
    // The switch is refreshed from the state and language this callback returns, here the
    // control's stored 3 and 2.
    ScreenItemFactory::registerStoredView(GroupChildClass::Switch, [](QItemGroup *group) {
        auto *control = static_cast<StoredStateControl *>(group);
        return qMakePair(control->mStoredState, control->mStoredLanguage);
    });
}

void TestScreenRecord::emptyScreen()
{
    // Mode 1, pattern 5 and type 3 differ from the defaults, so a field read into the wrong member
    // would show; the trailing 0 is the item count.
    const QByteArray bytes = screenHeader(1, 5, 3).i32(0);
    ZelDrawScene scene;
    bool atEnd = false;
    QCOMPARE(load(bytes, scene, &atEnd), QDataStream::Ok);
    QVERIFY(atEnd);
    QCOMPARE(scene.mSceneRect, QRectF(0, 0, 800, 480));
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, 800, 480));
    QCOMPARE(scene.mBackColor, QColor(10, 20, 30));
    QCOMPARE(scene.mFrontColor, QColor(40, 50, 60));
    QCOMPARE(scene.mBackMode, 1);
    QCOMPARE(scene.mBackPattern, 5);
    QCOMPARE(scene.mBackPicture, QStringLiteral("/Picture/bg.png"));
    QCOMPARE(scene.mHeadFlag1, true);
    QCOMPARE(scene.mHeadFlag2, false);
    QCOMPARE(scene.mHeadPoint, QPoint(7, -8));
    QCOMPARE(scene.mScreenType, qint8(3));
    QCOMPARE(scene.mScreenName, QStringLiteral("主画面"));
    QCOMPARE(scene.mScreenNumber, QStringLiteral("1"));
    QCOMPARE(scene.mListFlag, true);
    QVERIFY(scene.mAddressEntries.isEmpty());
    QCOMPARE(scene.mTailFlag1, false);
    QCOMPARE(scene.mTailFlag2, true);
    QCOMPARE(scene.mTailValue1, 11);
    QCOMPARE(scene.mTailValue2, -12);
    QCOMPARE(scene.mTailValue3, 13);
    QVERIFY(scene.items().isEmpty());
    // Saving writes the same bytes back, every header field included.
    QCOMPARE(saved(scene).toHex(), bytes.toHex());
}

void TestScreenRecord::addressEntriesInStreamOrder()
{
    HandBytes bytes;
    rectF(bytes, 0, 0, 320, 240);
    bytes.invalidColor().invalidColor().i32(0).i32(0).text(QString());
    bytes.flag(false).flag(false).i32(0).i32(0).i8(0).text(QString()).text(QString()).flag(false);
    bytes.i32(2);
    // address, flag, number 3, number 1, number 2, text 2, text 1, short
    bytes.wordAddress(QStringLiteral("LW"), QStringLiteral("12")).flag(true).i32(3).i32(1).i32(2);
    // The short is stored as 0xfffe and read as a signed qint16, giving -2.
    bytes.text(QStringLiteral("second")).text(QStringLiteral("first")).u16(0xfffe);
    // The second entry's second text is a null string, which must stay null rather than become
    // empty for the saved bytes to match.
    bytes.defaultAddress().flag(false).i32(-3).i32(-1).i32(-2).null().text(QString()).u16(7);
    // Two tail flags and three tail values, then item count 0.
    bytes.flag(false).flag(false).i32(0).i32(0).i32(0).i32(0);

    ZelDrawScene scene;
    QCOMPARE(load(bytes, scene), QDataStream::Ok);
    QCOMPARE(scene.mAddressEntries.size(), 2);
    const ScreenAddressEntry &first = scene.mAddressEntries.at(0);
    QCOMPARE(first.entryAddress.mAddressText, QStringLiteral("LW12"));
    QCOMPARE(first.entryFlag, true);
    QCOMPARE(first.entryNumber1, 1);
    QCOMPARE(first.entryNumber2, 2);
    QCOMPARE(first.entryNumber3, 3);
    QCOMPARE(first.entryText1, QStringLiteral("first"));
    QCOMPARE(first.entryText2, QStringLiteral("second"));
    QCOMPARE(first.entryShort, qint16(-2));
    QVERIFY(scene.mAddressEntries.at(1).entryText2.isNull());
    // invalidColor reads as an invalid QColor, and saving writes the same invalid colour back.
    QVERIFY(!scene.mBackColor.isValid());
    QCOMPARE(saved(scene).toHex(), bytes.bytes().toHex());
}

void TestScreenRecord::oneItemOfEachShape()
{
    HandBytes bytes = screenHeader();
    bytes.i32(3);
    // Each entry is the unlocked flag, the type id, the item record and its z.
    bytes.flag(true).i32(65551).raw(rectRecord(0, 0, 50, 20, QStringLiteral("r"), 4, 6, 2, 10, 10)).f64(3);
    bytes.flag(true).i32(65558).raw(textRecord(0, 0, 80, 30, QStringLiteral("温度"), QString(), 100, 50, 2)).f64(2);
    bytes.flag(true).i32(65560).raw(pictureRecord(1, 200, 100, 8, 4, opaquePicture(), 200, 100, QStringLiteral("p")));
    bytes.f64(1);

    ZelDrawScene scene;
    bool atEnd = false;
    QCOMPARE(load(bytes, scene, &atEnd), QDataStream::Ok);
    QVERIFY(atEnd);
    // topLevelItems is ordered by descending z: the rect (3), the text (2), then the picture (1).
    const QList<QGraphicsItem *> items = scene.topLevelItems();
    QCOMPARE(items.size(), 3);
    auto *rect = dynamic_cast<QRectItem *>(items.at(0));
    auto *text = dynamic_cast<QSimpleTextItem *>(items.at(1));
    auto *picture = dynamic_cast<QPixmapItem *>(items.at(2));
    QVERIFY(rect && text && picture);
    QCOMPARE(rect->zValue(), 3.0);
    QCOMPARE(rect->mPattern, 6);
    // The record's trailing 10, 10 become the position and its 6 the pattern.
    QCOMPARE(rect->pos(), QPointF(10, 10));
    QCOMPARE(text->text(), QStringLiteral("温度"));
    QCOMPARE(text->zValue(), 2.0);
    // The picture keeps the 8 x 4 size given in its record, not the 4 x 2 of the image inside it.
    QCOMPARE(picture->pixmap().size(), QSize(8, 4));
    QCOMPARE(picture->zValue(), 1.0);
    for (QGraphicsItem *item : items) {
        // Unlocked items are movable and selectable after reading.
        QVERIFY(item->flags() & QGraphicsItem::ItemIsMovable);
        QVERIFY(item->flags() & QGraphicsItem::ItemIsSelectable);
    }
    QCOMPARE(saved(scene).toHex(), bytes.bytes().toHex());
}

void TestScreenRecord::lockedItems()
{
    HandBytes bytes = screenHeader();
    bytes.i32(3);
    // A false flag marks the entry locked.
    bytes.flag(false).i32(65551).raw(rectRecord(5, 6, 50, 20, QStringLiteral("locked"), 1, 1, 0, 100, 200)).f64(3);
    bytes.flag(true).i32(65551).raw(rectRecord(0, 0, 10, 10, QStringLiteral("free"), 2)).f64(2);
    bytes.flag(false).i32(65560).raw(pictureRecord(1, 0, 0, 4, 2, opaquePicture(), 0, 0, QString())).f64(1);

    ZelDrawScene scene;
    QCOMPARE(load(bytes, scene), QDataStream::Ok);
    const QList<QGraphicsItem *> items = scene.topLevelItems();
    QCOMPARE(items.size(), 3);
    auto *locked = dynamic_cast<QRectItem *>(items.at(0));
    auto *unlocked = dynamic_cast<QRectItem *>(items.at(1));
    QVERIFY(locked && unlocked);
    QVERIFY(!(locked->flags() & QGraphicsItem::ItemIsMovable));
    QVERIFY(locked->mLockMark);
    // The lock mark is a separate scene item placed at the top-left of the locked item's scene
    // bounding rect.
    QCOMPARE(locked->mLockMark->scene(), &scene);
    QCOMPARE(locked->mLockMark->pos(), locked->sceneBoundingRect().topLeft());
    QVERIFY(!unlocked->mLockMark);
    QVERIFY(!(items.at(2)->flags() & QGraphicsItem::ItemIsMovable)); // locked picture, no mark

    int lockMarks = 0;
    for (QGraphicsItem *item : scene.items())
        lockMarks += item->type() == LockMarkType ? 1 : 0;
    // Only the locked rect gets a mark; the locked picture gets none, so exactly one mark exists.
    QCOMPARE(lockMarks, 1);
    // Lock marks are never written.
    QCOMPARE(saved(scene).toHex(), bytes.bytes().toHex());
}

void TestScreenRecord::shortFormVectorPictureKeepsStep()
{
    HandBytes bytes = screenHeader();
    bytes.i32(2);
    // Id 13 with no record: the short form holds only a flag and the z, and yields no item, yet
    // the reader must still land on the next entry.
    bytes.flag(true).i32(13).flag(true).f64(9);
    bytes.flag(true).i32(65551).raw(rectRecord(0, 0, 30, 30, QStringLiteral("after"), 5)).f64(4);
    ZelDrawScene scene;
    bool atEnd = false;
    QCOMPARE(load(bytes, scene, &atEnd), QDataStream::Ok);
    QVERIFY(atEnd);
    const QList<QGraphicsItem *> items = scene.topLevelItems();
    QCOMPARE(items.size(), 1);
    auto *rect = dynamic_cast<QRectItem *>(items.first());
    QVERIFY(rect);
    // The rect after it is read intact, proving the short form consumed exactly its own bytes.
    QCOMPARE(rect->name(), QStringLiteral("after"));
    QCOMPARE(rect->mItemId, 5);
    QCOMPARE(rect->zValue(), 4.0);
}

void TestScreenRecord::vectorPictureWrittenInShortForm()
{
    ZelDrawScene scene;
    auto *picture = new QGraphicsSvgItem;
    picture->setFlag(QGraphicsItem::ItemIsMovable, false);
    // The z is given explicitly so it is written unchanged.
    scene.addItem(picture, 6.5);
    const QByteArray bytes = saved(scene);
    // A locked vector picture is written as flag false, id 13, flag true and its z, with no
    // record, after the item count 1.
    const QByteArray tail = HandBytes().i32(1).flag(false).i32(13).flag(true).f64(6.5);
    QVERIFY(bytes.endsWith(tail));
}

void TestScreenRecord::itemOnTopWhenZIsMinusOne()
{
    HandBytes bytes = screenHeader();
    bytes.i32(2);
    bytes.flag(true).i32(65551).raw(rectRecord(0, 0, 1, 1, QString(), 1)).f64(5);
    // A z of -1 in the stream means on top: 5 + 1 = 6.
    bytes.flag(true).i32(65551).raw(rectRecord(0, 0, 1, 1, QString(), 2)).f64(-1.0);
    ZelDrawScene scene;
    QCOMPARE(load(bytes, scene), QDataStream::Ok);
    const QList<QGraphicsItem *> items = scene.topLevelItems();
    QCOMPARE(items.size(), 2);
    // The -1 item now comes first in descending z, at 6, and mTopZ records it.
    QCOMPARE(items.first()->zValue(), 6.0);
    QCOMPARE(scene.mTopZ, 6.0);
}

void TestScreenRecord::unreadableIds_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("legacy"); // read by the older reader
    QTest::newRow("keyboard 23") << 23 << false;
    QTest::newRow("spin button of groups 33") << 33 << false;
    QTest::newRow("data display of groups 43") << 43 << false;
    // The class is unregistered for this row only, so the id is known but has no class behind it.
    QTest::newRow("X-Y curve, its class taken out") << 40 << false;
    QTest::newRow("no shape 65557") << 65557 << false;
    QTest::newRow("negative") << -1 << false;
    // The older reader knows none of these.
    QTest::newRow("older: history data display 27") << 27 << true;
    QTest::newRow("older: spin button 44") << 44 << true;
    QTest::newRow("older: short vector picture 13") << 13 << true;
    QTest::newRow("older: stand-alone rectangle 65571") << 65571 << true;
    QTest::newRow("older: stand-alone arc 65580") << 65580 << true;
    QTest::newRow("older: keyboard 23") << 23 << true;
}

void TestScreenRecord::unreadableIds()
{
    QFETCH(int, id);
    QFETCH(bool, legacy);
    // Every row of the screen table has its class; one is taken out for a
    // while to show a row without one.
    ChildItemRegistry &registry = ChildItemRegistry::instance();
    // Only row 40 removes the class; the guard below restores XYtrend after every row, so later
    // tests see the normal registry.
    if (id == 40)
        registry.registerGroupClass(GroupChildClass::XYCurve, nullptr);
    const auto restore = qScopeGuard([&registry] { registry.registerGroupClass<XYtrend>(GroupChildClass::XYCurve); });
    HandBytes bytes = screenHeader();
    bytes.i32(3);
    bytes.flag(true).i32(65551).raw(rectRecord(0, 0, 1, 1, QStringLiteral("before"), 1)).f64(1);
    bytes.flag(true).i32(id);
    // The expected stop position: right after the unreadable id.
    const qint64 afterId = bytes.bytes().size();
    bytes.raw(controlRecord(0)).f64(0);
    bytes.flag(true).i32(65551).raw(rectRecord(0, 0, 1, 1, QStringLiteral("after"), 2)).f64(2);
    ZelDrawScene scene;
    qint64 position = 0;
    // An unknown or classless id leaves the rest of the screen unreadable, so the read ends as
    // corrupt data.
    QCOMPARE(loadWith(legacy, bytes, scene, &position), QDataStream::ReadCorruptData);
    // Nothing after the id is read: the entry's record length is unknown.
    QCOMPARE(position, afterId);
    const QList<QGraphicsItem *> items = scene.topLevelItems();
    QCOMPARE(items.size(), 1);
    // The item before the bad id is kept; the one after it is never read.
    QCOMPARE(static_cast<QRectItem *>(items.first())->name(), QStringLiteral("before"));
}

void TestScreenRecord::countsAreBounded()
{
    // An item count the remaining bytes cannot hold (5 bytes an entry at least).
    {
        ZelDrawScene scene;
        // 1000000 entries need at least 5000000 bytes, but only 14 follow the count, so the count
        // is rejected before any entry is read, even the readable id 13 entry.
        QCOMPARE(load(screenHeader().i32(1000000).flag(true).i32(13).flag(true).f64(0), scene),
                 QDataStream::ReadCorruptData);
        QVERIFY(scene.items().isEmpty());
    }
    // An address-entry count likewise, and a negative one.
    for (qint32 entries : {100000, -1}) {
        HandBytes bytes;
        rectF(bytes, 0, 0, 1, 1);
        bytes.invalidColor().invalidColor().i32(0).i32(0).text(QString());
        bytes.flag(false).flag(false).i32(0).i32(0).i8(0).text(QString()).text(QString()).flag(false);
        // 200 bytes cannot hold 100000 entries, and -1 is never a valid count; both are rejected
        // with no entry kept.
        bytes.i32(entries).raw(QByteArray(200, '\0'));
        ZelDrawScene scene;
        QCOMPARE(load(bytes, scene), QDataStream::ReadCorruptData);
        QVERIFY(scene.mAddressEntries.isEmpty());
    }
}

void TestScreenRecord::morePromisedThanStored()
{
    HandBytes bytes = screenHeader();
    bytes.i32(3);
    bytes.flag(true).i32(65551).raw(rectRecord(0, 0, 1, 1, QString(), 1)).f64(1);
    ZelDrawScene scene;
    // Three promised, one present: running out at an entry boundary is taken as the end of the
    // list, with status Ok.
    QCOMPARE(load(bytes, scene), QDataStream::Ok);
    QCOMPARE(scene.topLevelItems().size(), 1);
}

void TestScreenRecord::damagedPictureDropsTheItem()
{
    HandBytes bytes = screenHeader();
    bytes.i32(2);
    bytes.flag(true).i32(65551).raw(rectRecord(0, 0, 1, 1, QString(), 1)).f64(1);
    // The picture entry's image payload cannot be decoded, so the stream fails and the picture
    // item is not added, while the rect before it is kept.
    bytes.flag(true).i32(65560).f64(0);
    rectF(bytes, 0, 0, 10, 10);
    bytes.i32(1).raw(QByteArray("\x89PNG not a picture at all", 26)).raw(QByteArray(64, '\0'));
    ZelDrawScene scene;
    // Any failing status passes the test.
    QVERIFY(load(bytes, scene) != QDataStream::Ok);
    QCOMPARE(scene.topLevelItems().size(), 1);
    QCOMPARE(scene.topLevelItems().first()->type(), 65551);
}

void TestScreenRecord::groupsAndControlsByScreenIds_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("refreshedState");
    QTest::addColumn<int>("refreshedLanguage");
    // The test controls answer currentState 5 and currentLanguage 6.
    QTest::newRow("12 data display") << 12 << 12 << 5 << 0;
    // Screen ids 12 and 17 both create the data display of kind 12, which is refreshed with state
    // 5 and language 0.
    QTest::newRow("17 data display") << 17 << 12 << 5 << 0;
    // Screen id 27 creates kind 32; neither it nor the spin button is refreshed after reading.
    QTest::newRow("27 history data display") << 27 << 32 << -100 << -100;
    QTest::newRow("44 spin button") << 44 << 44 << -100 << -100;
}

void TestScreenRecord::groupsAndControlsByScreenIds()
{
    QFETCH(int, id);
    QFETCH(int, kind);
    QFETCH(int, refreshedState);
    QFETCH(int, refreshedLanguage);
    HandBytes bytes = screenHeader();
    bytes.i32(2);
    // The control entry is locked, and its own int is 77.
    bytes.flag(false).i32(id).raw(controlRecord(77)).f64(8);
    bytes.flag(true).i32(65551).raw(rectRecord(0, 0, 1, 1, QStringLiteral("next"), 3)).f64(1);
    ZelDrawScene scene;
    QCOMPARE(load(bytes, scene), QDataStream::Ok);
    const QList<QGraphicsItem *> items = scene.topLevelItems();
    QCOMPARE(items.size(), 2);
    auto *control = dynamic_cast<TestControl *>(items.first());
    QVERIFY(control);
    QCOMPARE(control->kindId(), kind);
    QCOMPARE(control->mOwnValue, 77);
    QCOMPARE(control->zValue(), 8.0);
    QCOMPARE(control->mRefreshed, qMakePair(refreshedState, refreshedLanguage));
    // A locked control cannot be moved but stays selectable, and, unlike the locked picture in
    // lockedItems, it gets a lock mark.
    QVERIFY(!(control->flags() & QGraphicsItem::ItemIsMovable));
    QVERIFY(control->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(control->mLockMark);
    QCOMPARE(static_cast<QRectItem *>(items.at(1))->name(), QStringLiteral("next"));
}

void TestScreenRecord::storedViewOfSwitch()
{
    HandBytes bytes = screenHeader();
    // An unlocked switch entry with id 10.
    bytes.i32(1).flag(true).i32(10).raw(controlRecord(1)).f64(1);
    ZelDrawScene scene;
    QCOMPARE(load(bytes, scene), QDataStream::Ok);
    auto *control = dynamic_cast<StoredStateControl *>(scene.topLevelItems().value(0));
    QVERIFY(control);
    // The refresh used the stored (3, 2) from init's callback, not currentState and
    // currentLanguage.
    QCOMPARE(control->mRefreshed, qMakePair(3, 2));
}

void TestScreenRecord::dataDisplayTakesItsCaption()
{
    HandBytes control;
    // The group holds one child, a text record named mText, which the data display takes as its
    // caption.
    control.i32(1).i32(65558).raw(textRecord(0, 0, 40, 20, QStringLiteral("12.5"), QStringLiteral("mText"), 0, 0, 0));
    // Tag 0, an empty name and item id 0 close the group record.
    control.i32(0).text(QString()).i32(0);
    const QByteArray own = controlRecord(9);
    // The 4 + 4 + 4 + 4 bytes are the child count, tag, empty name and item id, already written
    // above with the caption child.
    control.raw(own.mid(4 + 4 + 4 + 4)); // the permission block and the own int
    HandBytes bytes = screenHeader();
    bytes.i32(1).flag(true).i32(16).raw(control).f64(1);
    ZelDrawScene scene;
    QCOMPARE(load(bytes, scene), QDataStream::Ok);
    auto *display = dynamic_cast<TestControl *>(scene.topLevelItems().value(0));
    QVERIFY(display);
    QCOMPARE(display->mOwnValue, 9);
    QVERIFY(display->mText);
    // The caption pointer and textItem() must refer to the same child.
    QCOMPARE(display->mText, display->textItem());
    QCOMPARE(static_cast<QSimpleTextItem *>(display->mText)->text(), QStringLiteral("12.5"));
}

void TestScreenRecord::plainGroupWriteReadWrite()
{
    // A plain group holding a text box caption and a rectangle.
    HandBytes group;
    group.i32(2);
    group.i32(65551).raw(rectRecord(0, 0, 40, 40, QStringLiteral("mFramRect"), 8));
    group.i32(65558).raw(textRecord(0, 0, 40, 20, QStringLiteral("Text"), QStringLiteral("mText"), 0, 0, 0));
    // Tag 199, the name and item id 21 follow the two children.
    group.i32(199).text(QStringLiteral("组合")).i32(21);
    HandBytes bytes = screenHeader();
    // Screen id 100 reads the plain group.
    bytes.i32(1).flag(true).i32(100).raw(group).f64(2);

    ZelDrawScene scene;
    QCOMPARE(load(bytes, scene), QDataStream::Ok);
    auto *read = dynamic_cast<QItemGroup *>(scene.topLevelItems().value(0));
    QVERIFY(read);
    QCOMPARE(read->childItems().size(), 2);
    QCOMPARE(read->mItemId, 21);
    const QByteArray first = saved(scene);
    QCOMPARE(first.toHex(), bytes.bytes().toHex());
    ZelDrawScene again;
    // Reading the written bytes again and saving gives the same bytes, so the output is stable
    // across repeated round trips.
    QCOMPARE(load(first, again), QDataStream::Ok);
    QCOMPARE(saved(again).toHex(), first.toHex());
}

void TestScreenRecord::sampleScreenWriteReadWrite()
{
    ZelDrawScene source;
    FixtureBuilder::fillSampleScreen(source, QStringLiteral("画面1"), QStringLiteral("1"));
    // FixtureBuilder writes the record; loading it into another scene and writing that again must
    // reproduce it.
    const QByteArray first = FixtureBuilder::screenRecord(source);
    ZelDrawScene copy;
    QCOMPARE(load(first, copy), QDataStream::Ok);
    QCOMPARE(copy.topLevelItems().size(), 3);
    QCOMPARE(copy.mScreenName, QStringLiteral("画面1"));
    QCOMPARE(FixtureBuilder::screenRecord(copy).toHex(), first.toHex());
}

// Header, address entries, shapes, lock marks and groups as the screen
// reader reads them.
void TestScreenRecord::legacyReaderReadsTheSameScreen()
{
    HandBytes bytes;
    rectF(bytes, 0, 0, 320, 240);
    // These values differ from screenHeader's, so both readers are checked on other data too.
    bytes.rgbColor(1, 2, 3).rgbColor(4, 5, 6).i32(2).i32(9).text(QStringLiteral("/Picture/a.png"));
    bytes.flag(false).flag(true).i32(-3).i32(4).i8(2).text(QStringLiteral("报警")).text(QStringLiteral("7"));
    bytes.flag(true).i32(1);
    bytes.defaultAddress().flag(true).i32(31).i32(32).i32(33).text(QStringLiteral("二")).text(QStringLiteral("一")).i16(-5);
    bytes.flag(true).flag(false).i32(21).i32(22).i32(23);
    bytes.i32(3);
    bytes.flag(false).i32(65551).raw(rectRecord(5, 6, 50, 20, QStringLiteral("locked"), 1)).f64(3);
    // A plain group inline with zero children, tag 199, its name and item id 21.
    bytes.flag(true).i32(100).i32(0).i32(199).text(QStringLiteral("组合")).i32(21).f64(2);
    bytes.flag(true).i32(12).raw(controlRecord(77)).f64(1);

    ZelDrawScene legacy;
    QCOMPARE(loadWith(true, bytes, legacy), QDataStream::Ok);
    ZelDrawScene current;
    // The screen reader reads the same bytes, and both scenes save them back unchanged.
    QCOMPARE(load(bytes, current), QDataStream::Ok);
    QCOMPARE(legacy.mScreenName, QStringLiteral("报警"));
    QCOMPARE(legacy.sceneRect(), QRectF(0, 0, 320, 240));
    QCOMPARE(legacy.mAddressEntries.size(), 1);
    QCOMPARE(legacy.mAddressEntries.first().entryShort, qint16(-5));
    QCOMPARE(legacy.mTailValue3, 23);
    const QList<QGraphicsItem *> items = legacy.topLevelItems();
    QCOMPARE(items.size(), 3);
    auto *locked = dynamic_cast<QRectItem *>(items.at(0));
    QVERIFY(locked && locked->mLockMark);
    QCOMPARE(locked->mLockMark->pos(), locked->sceneBoundingRect().topLeft());
    QCOMPARE(dynamic_cast<QItemGroup *>(items.at(1))->mItemId, 21);
    // The data display still takes its caption and is refreshed.
    QCOMPARE(dynamic_cast<TestControl *>(items.at(2))->mRefreshed, qMakePair(5, 0));
    QCOMPARE(saved(legacy).toHex(), bytes.bytes().toHex());
    QCOMPARE(saved(current).toHex(), bytes.bytes().toHex());
}

void TestScreenRecord::legacyReaderRefreshes_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("legacy");
    // State and language of refreshView, -100 when it does not run; the
    // stand-ins answer currentState 5 and currentLanguage 6, the switch keeps
    // state 3 and language 2.
    QTest::addColumn<int>("refreshedState");
    QTest::addColumn<int>("refreshedLanguage");
    QTest::addColumn<int>("selected"); // state and language of selectState, -100 when not run
    // The screen reader refreshes the drop-down list and the move track with (0, 0); the older
    // reader refreshes neither.
    QTest::newRow("drop-down list") << 39 << false << 0 << 0 << -100;
    QTest::newRow("drop-down list, older reader") << 39 << true << -100 << -100 << -100;
    QTest::newRow("move track") << 50 << false << 0 << 0 << -100;
    QTest::newRow("move track, older reader") << 50 << true << -100 << -100 << -100;
    // The QR code is not refreshed: the screen reader calls selectState(0, 0) instead, and the
    // older reader does neither.
    QTest::newRow("QR code") << 52 << false << -100 << -100 << 0;
    QTest::newRow("QR code, older reader") << 52 << true << -100 << -100 << -100;
    // Both readers give the switch its stored view and the static text currentState and
    // currentLanguage.
    QTest::newRow("switch") << 10 << false << 3 << 2 << -100;
    QTest::newRow("switch, older reader") << 10 << true << 3 << 2 << -100;
    QTest::newRow("static text") << 28 << false << 5 << 6 << -100;
    QTest::newRow("static text, older reader") << 28 << true << 5 << 6 << -100;
    // A plain group is refreshed with state 5 and language 0 by both readers.
    QTest::newRow("group 65559") << int(GroupType) << false << 5 << 0 << -100;
    QTest::newRow("group 65559, older reader") << int(GroupType) << true << 5 << 0 << -100;
    // The history data display is refreshed by neither reader.
    QTest::newRow("history data display 32") << 32 << false << -100 << -100 << -100;
    QTest::newRow("history data display 32, older reader") << 32 << true << -100 << -100 << -100;
}

// Each control is read in step (the next entry follows it) and refreshed as
// its reader does.
void TestScreenRecord::legacyReaderRefreshes()
{
    QFETCH(int, id);
    QFETCH(bool, legacy);
    QFETCH(int, refreshedState);
    QFETCH(int, refreshedLanguage);
    QFETCH(int, selected);
    // Static text and plain groups are replaced as well, so every row except the switch and the
    // history display reads a SelectingControl.
    SelectingControls standIns({GroupChildClass::DropDownList, GroupChildClass::MoveTrack, GroupChildClass::QrCode,
                                GroupChildClass::StaticText, GroupChildClass::PlainGroup});
    HandBytes bytes = screenHeader();
    // The control has z 1 and the rect z 2, so in descending z the rect comes first.
    bytes.i32(2).flag(true).i32(id).raw(controlRecord(77)).f64(1);
    bytes.flag(true).i32(65551).raw(rectRecord(0, 0, 1, 1, QStringLiteral("next"), 3)).f64(2);
    ZelDrawScene scene;
    QCOMPARE(loadWith(legacy, bytes, scene), QDataStream::Ok);
    QCOMPARE(scene.topLevelItems().size(), 2);
    QCOMPARE(static_cast<QRectItem *>(scene.topLevelItems().at(0))->name(), QStringLiteral("next"));
    auto *control = dynamic_cast<TestControl *>(scene.topLevelItems().at(1));
    QVERIFY(control);
    QCOMPARE(control->mOwnValue, 77);
    QCOMPARE(control->mRefreshed, qMakePair(refreshedState, refreshedLanguage));
    // Only substitutes record selectState; the switch and history display rows skip this check.
    if (auto *selecting = dynamic_cast<SelectingControl *>(control))
        QCOMPARE(selecting->mSelected, qMakePair(selected, selected));
}

void TestScreenRecord::singleItem_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("kind"); // of a group or control
    QTest::newRow("rectangle") << 65551 << rectRecord(5, 6, 50, 20, QStringLiteral("框"), 4) << 65551 << 0;
    // A data display read on its own is not refreshed, unlike through the screen reader.
    QTest::newRow("data display 12, not refreshed") << 12 << controlRecord(77).bytes() << int(GroupType) << 12;
    QTest::newRow("QR code, not refreshed")
        << 52 << controlRecord(77).bytes() << int(GroupType) << 52;
    // A group record with no children, tag 199, its name and item id 21.
    QTest::newRow("plain group 100")
        << 100 << HandBytes().i32(0).i32(199).text(QStringLiteral("组合")).i32(21).bytes() << int(GroupType) << 100;
    QByteArray twin;
    {
        // A default stand-alone rectangle written by its own saver gives a record the single-item
        // reader must accept.
        ProjectStream out(&twin, QIODevice::WriteOnly);
        QRectBasicItem rect;
        saveRectBasicItem(&out, &rect);
    }
    QTest::newRow("stand-alone rectangle") << 65571 << twin << 65571 << 0;
}

// One item read with its z value, movable and selectable, in no scene and
// not refreshed.
void TestScreenRecord::singleItem()
{
    QFETCH(int, id);
    QFETCH(QByteArray, record);
    QFETCH(int, type);
    QFETCH(int, kind);
    SelectingControls standIns;
    // The record, its z of -7.5, then a 4-byte marker that the reader must leave unread.
    const QByteArray bytes = HandBytes().raw(record).f64(-7.5).i32(0x5a5a5a5a);
    const SingleItem read = readSingleItem(bytes, id);
    QCOMPARE(read.status, QDataStream::Ok);
    QVERIFY(read.item);
    // Everything but the 4-byte marker was read: the record plus the 8-byte z.
    QCOMPARE(read.bytesRead, qint64(bytes.size() - 4));
    QCOMPARE(read.item->type(), type);
    QCOMPARE(read.item->zValue(), -7.5);
    QVERIFY(read.item->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(read.item->flags() & QGraphicsItem::ItemIsSelectable);
    // Read on its own, the item belongs to no scene.
    QVERIFY(!read.item->scene());
    if (type == 65551)
        QCOMPARE(static_cast<QRectItem *>(read.item.get())->name(), QStringLiteral("框"));
    if (kind == 0)
        return;
    auto *group = dynamic_cast<QItemGroup *>(read.item.get());
    QVERIFY(group);
    // No lock mark is made for an item read on its own.
    QVERIFY(!group->mLockMark);
    if (kind == 100) {
        QCOMPARE(group->mItemId, 21);
        return;
    }
    auto *control = dynamic_cast<TestControl *>(group);
    QVERIFY(control);
    QCOMPARE(control->kindId(), kind);
    QCOMPARE(control->mOwnValue, 77);
    // Unlike the screen reader, the single-item reader neither refreshes nor selects a state, and
    // sets no caption.
    QCOMPARE(control->mRefreshed, qMakePair(-100, -100));
    if (auto *selecting = dynamic_cast<SelectingControl *>(control))
        QCOMPARE(selecting->mSelected, qMakePair(-100, -100));
    QVERIFY(!control->mText);
}

void TestScreenRecord::singleItemUnknownIds_data()
{
    QTest::addColumn<int>("id");
    // The first four ids are read by the screen reader but rejected when read on their own.
    QTest::newRow("history data display 27") << 27;
    QTest::newRow("spin button 44") << 44;
    QTest::newRow("vector picture 13") << 13;
    QTest::newRow("group type 65559") << int(GroupType);
    QTest::newRow("keyboard 23") << 23;
    QTest::newRow("negative") << -1;
}

void TestScreenRecord::singleItemUnknownIds()
{
    QFETCH(int, id);
    // Each id is rejected before any byte of the record is read.
    const SingleItem read = readSingleItem(controlRecord(77).f64(1), id);
    QVERIFY(!read.item);
    QCOMPARE(read.bytesRead, qint64(0));
    QCOMPARE(read.status, QDataStream::ReadCorruptData);
}

// A record the stream cannot hold gives no item.
void TestScreenRecord::singleItemShortRecord()
{
    const QByteArray record = HandBytes().raw(rectRecord(0, 0, 1, 1, QString(), 1)).f64(2);
    // Cutting 8 bytes removes the whole z and cutting 4 leaves half of it; either way no item is
    // returned.
    for (int cut : {4, 8}) {
        const SingleItem read = readSingleItem(record.left(record.size() - cut), 65551);
        QVERIFY(!read.item);
        QVERIFY(read.status != QDataStream::Ok);
    }
    // 20 bytes are the 16-byte group record and the first 4 bytes of the permission block.
    const SingleItem control = readSingleItem(controlRecord(77).bytes().left(20), 12);
    QVERIFY(!control.item);
    QVERIFY(control.status != QDataStream::Ok);
}

QTEST_MAIN(TestScreenRecord)
#include "tst_screenrecord.moc"
