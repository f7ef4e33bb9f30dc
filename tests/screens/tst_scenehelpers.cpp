/*
 * Tests ZelDrawScene's helpers: ordering top-level items by z, the z chosen by addItem, removal
 * together with an item's handles and lock mark, single selection, which control kinds count as
 * hideable, and how the background is painted from the mode, pattern index, screen type and
 * picture fields. Background tests render the scene onto a green canvas of the same size and read
 * the centre pixel. Green means the scene painted nothing there, red the back colour, and blue or
 * white a loaded picture.
 */
#include "screens/zeldrawscene.h"

#include "app/tv2p7dlg.h"
#include "items/markeritems.h"
#include "support/testitems.h"
#include "project/projectproperties.h"
#include "shapes/qpixmapitem.h"
#include "shapes/qrectitem.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The scene rendered 1:1 onto a green canvas of its own size.
QImage rendered(ZelDrawScene &scene)
{
    // Green is used by neither the back nor the front colour set in colourScreen, so any fill by
    // the scene shows as a change.
    QImage image(100, 50, QImage::Format_ARGB32);
    image.fill(Qt::green);
    QPainter painter(&image);
    // Equal source and target rectangles give a 1:1 copy, so image pixel (50, 25) is scene point
    // (50, 25).
    scene.render(&painter, QRectF(0, 0, 100, 50), QRectF(0, 0, 100, 50));
    painter.end();
    return image;
}

QRgb middle(const QImage &image)
{
    return image.pixel(50, 25);
}

// Sets mode 0 with a red back colour and a blue front colour; callers choose the screen type and
// pattern index to see which combinations fill.
void colourScreen(ZelDrawScene &scene, int screenType, int backPattern)
{
    scene.setSceneRect(0, 0, 100, 50);
    // Mode 0 paints the pattern; backgroundPicture switches to mode 1 to paint a picture instead.
    scene.mBackMode = 0;
    scene.mScreenType = qint8(screenType);
    scene.mBackPattern = backPattern;
    scene.mBackColor = QColor(200, 0, 0);
    scene.mFrontColor = QColor(0, 0, 200);
}

QString writePicture(const QTemporaryDir &dir, const QString &name, QColor colour)
{
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    // Saved as PNG so the scene can load it again from the path.
    image.save(path, "PNG");
    return path;
}

} // namespace

class TestSceneHelpers : public QObject
{
    Q_OBJECT
private slots:
    void topLevelItemsLeaveOutHandlesAndLockMarks();
    void topZValue();
    void addItemOnTop();
    void addMarkerKeepsItsZ();
    void removeItemTakesMarkersAlong();
    void selectedItem();
    void hideableControls_data();
    void hideableControls();
    void staticTextFollowsLanguageCount();
    void backgroundPattern_data();
    void backgroundPattern();
    void backgroundPicture();
    void setSceneRectKeepsBoth();
};

void TestSceneHelpers::topLevelItemsLeaveOutHandlesAndLockMarks()
{
    ZelDrawScene scene;
    auto *low = new QRectItem;
    auto *high = new QRectItem;
    scene.addItem(low, 1);
    scene.addItem(high, 5);
    auto *child = new QRectItem(QRectF(0, 0, 5, 5), high);
    Q_UNUSED(child);
    high->createHandles(1, &scene, high->rect());
    low->showLockMark(QPointF(0, 0), &scene, true);
    auto *guide = new ZelDrawLineEx(QLineF(0, 0, 10, 10), nullptr);
    scene.addItem(guide, 3);

    const QList<QGraphicsItem *> items = scene.topLevelItems();
    // Descending z: high (5), guide (3), low (1). The child of high, high's handles and low's lock
    // mark are left out, while the line item is kept.
    QCOMPARE(items, (QList<QGraphicsItem *>{high, guide, low}));
}

void TestSceneHelpers::topZValue()
{
    ZelDrawScene scene;
    QCOMPARE(scene.topZValue(), 0.0);
    auto *handle = new ZelDrawTackerRect(QPointF(1, 1), nullptr);
    scene.addItem(handle);
    // Markers do not count toward the top z, so with only a handle in the scene the answer stays
    // 0.
    QCOMPARE(scene.topZValue(), 0.0); // only markers
    scene.addItem(new QRectItem, -4);
    scene.addItem(new QRectItem, -7);
    // The top is the highest item z even when every z is negative: -4 over -7, not 0.
    QCOMPARE(scene.topZValue(), -4.0);
}

void TestSceneHelpers::addItemOnTop()
{
    ZelDrawScene scene;
    auto *first = new QRectItem;
    // A z of -1 asks for one above the highest z among the scene's items.
    scene.addItem(first, -1.0);
    QCOMPARE(first->zValue(), 1.0); // the item itself (z 0) takes part
    QCOMPARE(scene.mTopZ, 1.0);
    scene.addItem(new QRectItem, 10);
    // An explicit z of 10 is used as given and leaves mTopZ alone.
    QCOMPARE(scene.mTopZ, 1.0);
    auto *last = new QRectItem;
    scene.addItem(last, -1.0);
    // The next -1 goes above the 10: 10 + 1 = 11, and mTopZ follows it.
    QCOMPARE(last->zValue(), 11.0);
    QCOMPARE(scene.mTopZ, 11.0);
}

void TestSceneHelpers::addMarkerKeepsItsZ()
{
    ZelDrawScene scene;
    auto *handle = new ZelDrawTackerRect(QPointF(0, 0), nullptr);
    auto *lock = new ZelDrawLockRect(QPointF(0, 0), QStringLiteral(":/btn/images/lock.png"), nullptr);
    scene.addItem(handle, 3);
    scene.addItem(lock, -1.0);
    // Markers keep the fixed z they were created with, whatever z addItem is given, and never move
    // mTopZ.
    QCOMPARE(handle->zValue(), 9999.0);
    QCOMPARE(lock->zValue(), 10000.0);
    QCOMPARE(scene.mTopZ, 0.0);
}

void TestSceneHelpers::removeItemTakesMarkersAlong()
{
    ZelDrawScene scene;
    auto *control = new TestControl(10);
    control->addToGroup(new QRectItem);
    scene.addItem(control, 1);
    control->createHandles(1, &scene, control->sceneBoundingRect());
    control->showLockMark(QPointF(0, 0), &scene, true);
    // Eight handles are placed around the control's scene bounding rect.
    QCOMPARE(control->mHandles.size(), 8);
    QVERIFY(control->mLockMark);

    // Removing the control also takes its lock mark and handles out of the scene and deletes them;
    // the control itself is only detached, so the test deletes it.
    scene.removeItem(control);
    QVERIFY(!control->scene());
    QVERIFY(!control->mLockMark);
    QVERIFY(control->mHandles.isEmpty()); // deleted with the mark
    QVERIFY(scene.items().isEmpty());
    delete control;

    auto *picture = new QPixmapItem;
    scene.addItem(picture, 0);
    scene.removeItem(picture);
    QVERIFY(!picture->scene());
    delete picture;
    // A null item is ignored.
    scene.removeItem(nullptr);
}

void TestSceneHelpers::selectedItem()
{
    ZelDrawScene scene;
    auto *a = new QRectItem;
    auto *b = new QRectItem;
    scene.addItem(a, 0);
    scene.addItem(b, 0);
    QVERIFY(!scene.selectedItem());
    a->setSelected(true);
    QCOMPARE(scene.selectedItem(), a);
    b->setSelected(true);
    // With two items selected there is no single selection, so null comes back.
    QVERIFY(!scene.selectedItem());
}

void TestSceneHelpers::hideableControls_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("showEnabled");
    QTest::addColumn<bool>("hideable");
    // These kinds are hideable even without the show permission.
    for (int kind : {10, 11, 12, 14, 16, 17, 18, 19, 20, 21, 32, 34, 35, 38, 39, 40, 47, 50, 52, 113})
        QTest::newRow(qPrintable(QString::number(kind))) << kind << false << true;
    // Kind 15 depends on the show permission alone.
    QTest::newRow("15 without show permission") << 15 << false << false;
    QTest::newRow("15 with show permission") << 15 << true << true;
    // These kinds are never hideable, even with the show permission set.
    for (int kind : {27, 31, 36, 44, 100})
        QTest::newRow(qPrintable(QString::number(kind))) << kind << true << false;
}

void TestSceneHelpers::hideableControls()
{
    QFETCH(int, kind);
    QFETCH(bool, showEnabled);
    QFETCH(bool, hideable);
    ZelDrawScene scene;
    TestControl control(kind);
    control.mPermissions.showEnabled = showEnabled;
    QCOMPARE(scene.isHideableControl(&control), hideable);
}

void TestSceneHelpers::staticTextFollowsLanguageCount()
{
    // The dialog has to exist for the scene to answer about kind 28: its project properties hold
    // the language count that the answer follows.
    TV2P7Dlg dialog;
    ZelDrawScene scene;
    TestControl text(28);
    QRectItem shape;
    QVERIFY(!scene.isHideableControl(&shape));
    QVERIFY(!scene.isHideableControl(nullptr));

    dialog.mProjectProperties->mLanguageCount = 2;
    // More than one language makes static text hideable; with one language it needs the show
    // permission instead.
    QVERIFY(scene.isHideableControl(&text));
    dialog.mProjectProperties->mLanguageCount = 1;
    QVERIFY(!scene.isHideableControl(&text));
    text.mPermissions.showEnabled = true;
    QVERIFY(scene.isHideableControl(&text));
}

void TestSceneHelpers::backgroundPattern_data()
{
    QTest::addColumn<int>("screenType");
    QTest::addColumn<int>("backPattern");
    QTest::addColumn<QRgb>("colour");
    const QRgb canvas = qRgb(0, 255, 0);
    const QRgb back = qRgb(200, 0, 0);
    // Screen type 0 uses the stored index as is: -1 gives no fill and 0 gives a solid fill.
    QTest::newRow("screen, stored -1: no fill") << 0 << -1 << canvas;
    QTest::newRow("screen, stored 0: solid") << 0 << 0 << back;
    QTest::newRow("window type 1, stored 0: solid") << 1 << 0 << back;
    // For window type 2 the solid fill sits one index higher than for types 0 and 1: 1 is solid
    // and 0 is no fill.
    QTest::newRow("window type 2, stored 1: solid") << 2 << 1 << back;
    QTest::newRow("window type 2, stored 0: no fill") << 2 << 0 << canvas;
    QTest::newRow("type 255 reads as unsigned, no shift") << -1 << 1 << back;
    QTest::newRow("screen, stored 13: out of range") << 0 << 13 << canvas;
}

void TestSceneHelpers::backgroundPattern()
{
    QFETCH(int, screenType);
    QFETCH(int, backPattern);
    QFETCH(QRgb, colour);
    ZelDrawScene scene;
    colourScreen(scene, screenType, backPattern);
    QCOMPARE(middle(rendered(scene)), colour);
}

void TestSceneHelpers::backgroundPicture()
{
    QTemporaryDir dir;
    ZelDrawScene scene;
    colourScreen(scene, 0, 0); // the pattern paints solid red
    scene.mBackMode = 1;
    scene.mBackPicture = writePicture(dir, QStringLiteral("blue.png"), Qt::blue);
    QCOMPARE(middle(rendered(scene)), qRgb(0, 0, 255));
    // Loading the picture clears the reload request, so later renders reuse the loaded image.
    QVERIFY(!scene.mReloadBackground);

    // A new path is loaded only when asked to.
    scene.mBackPicture = writePicture(dir, QStringLiteral("white.png"), Qt::white);
    // Still blue: the new path is ignored until mReloadBackground is set.
    QCOMPARE(middle(rendered(scene)), qRgb(0, 0, 255));
    scene.mReloadBackground = true;
    QCOMPARE(middle(rendered(scene)), qRgb(255, 255, 255));

    // A picture that cannot be loaded: the pattern instead.
    ZelDrawScene missing;
    colourScreen(missing, 0, 0);
    missing.mBackMode = 1;
    missing.mBackPicture = dir.filePath(QStringLiteral("none.png"));
    // The missing file makes mode 1 fall back to the red pattern fill.
    QCOMPARE(middle(rendered(missing)), qRgb(200, 0, 0));

    // An empty screen rectangle: no picture and no pattern brush.
    ZelDrawScene empty;
    colourScreen(empty, 0, 0);
    empty.setSceneRect(0, 0, 0, 50);
    empty.mBackMode = 1;
    empty.mBackPicture = scene.mBackPicture;
    // A zero-width scene rect gives neither picture nor pattern, so the canvas stays green.
    QCOMPARE(middle(rendered(empty)), qRgb(0, 255, 0));

    // Any other mode paints nothing of its own.
    ZelDrawScene none;
    colourScreen(none, 0, 0);
    none.mBackMode = 2;
    QCOMPARE(middle(rendered(none)), qRgb(0, 255, 0));
}

void TestSceneHelpers::setSceneRectKeepsBoth()
{
    ZelDrawScene scene;
    scene.setSceneRect(1, 2, 3, 4);
    // setSceneRect stores the rectangle in mSceneRect as well as in the base scene, and the two
    // must agree.
    QCOMPARE(scene.mSceneRect, QRectF(1, 2, 3, 4));
    QCOMPARE(scene.sceneRect(), QRectF(1, 2, 3, 4));
}

QTEST_MAIN(TestSceneHelpers)
#include "tst_scenehelpers.moc"
