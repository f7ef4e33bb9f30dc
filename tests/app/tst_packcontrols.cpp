// The pack step's walk over the controls' pictures: which fields each
// control converts (look kinds, empty paths, "Extern"), at the size the
// control is shown, under the archive's picture folder, and that every
// field gets its path back afterwards.

#include "support/dialogtesting.h"
#include "support/fixturebuilder.h"

#include "app/tv2p7dlg.h"
#include "controls/controlkinds.h"
#include "controls/input_display/datadisplayitem.h"
#include "controls/input_display/imageitem.h"
#include "controls/input_display/keyboarditem.h"
#include "controls/input_display/mfbtnitem.h"
#include "controls/input_display/movetrackitem.h"
#include "controls/input_display/qdropdownattr.h"
#include "controls/input_display/qrcodeitem.h"
#include "controls/input_display/qstaticpictureitem.h"
#include "controls/input_display/switchitem.h"
#include "project/projectinfo.h"
#include "shapes/qsimpletextitem.h"

#include <QImageReader>
#include <QPen>
#include <QtTest>

#include <memory>

namespace {

// A control shown 40 x 20: a rect child of that size.
template <class Control>
std::unique_ptr<Control> shownControl()
{
    // The frame has no pen so the shown size is exactly 40 x 20; a pen would widen its bounding
    // rect. An 80 x 80 picture then scales by max(80/40, 80/20) = 4 to 20 x 20.
    auto control = std::make_unique<Control>();
    auto *frame = new QGraphicsRectItem(0, 0, 40, 20);
    frame->setPen(QPen(Qt::NoPen));
    control->addToGroup(frame);
    return control;
}

StateLook look(int kind, const QString &path)
{
    StateLook result;
    result.lookKind = kind;
    result.picturePath = path;
    return result;
}

// Reads the size from the file's header; an invalid size when the file is missing.
QSize pictureSize(const QString &path)
{
    return QImageReader(path).size();
}

} // namespace

class TestPackControls : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void stateLooks();
    void dataDisplayKinds_data();
    void dataDisplayKinds();
    void pictureDisplayAndSelectionButton();
    void gifDisplayConvertsExtern();
    void singleLooks();
    void editorGroupsHandTheWalkOn();
    void keyboardAtItsCaptionSize();

private:
    // Converts the control's pictures, checks the fields, then restores.
    void convertAndRestore(QItemGroup *control, const QList<QString *> &fields, const QStringList &converted);

    TemporaryCurrentFolder *mFolder = nullptr;
    TV2P7Dlg *mDialog = nullptr;
};

void TestPackControls::initTestCase()
{
    registerChildItemKinds();
}

void TestPackControls::init()
{
    mFolder = new TemporaryCurrentFolder;
    mDialog = new TV2P7Dlg;
    mDialog->mProjectInfo->mProjectName = "Demo";
    // mkpath also makes pics, so every picture below can be written.
    QVERIFY(QDir().mkpath("pics/Extern"));
    for (const QString &name : {"pics/a.png", "pics/b.png", "pics/c.png", "pics/Extern/e.png"}) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(FixtureBuilder::pictureBytes(QSize(80, 80)));
    }
    // run.gif holds PNG bytes; only its path and the gif name matter to the tests.
    QVERIFY(QFile::copy("pics/a.png", "pics/Extern/run.gif"));
}

void TestPackControls::cleanup()
{
    delete mDialog;
    delete mFolder;
}

// Snapshots the fields, converts, compares with converted, then restores from restoreMap alone and
// compares with the snapshot, so every converted field must get its path back.
void TestPackControls::convertAndRestore(QItemGroup *control, const QList<QString *> &fields,
                                         const QStringList &converted)
{
    QStringList read;
    for (QString *field : fields)
        read << *field;
    QMap<QString, QString> restoreMap;
    mDialog->convertControlPictures(control, &restoreMap);
    QStringList after;
    for (QString *field : fields)
        after << *field;
    QCOMPARE(after, converted);
    mDialog->restoreControlPictures(control, &restoreMap);
    QStringList restored;
    for (QString *field : fields)
        restored << *field;
    QCOMPARE(restored, read);
}

// Switch and button: each look of kind 0 or 1 except under "Extern".
void TestPackControls::stateLooks()
{
    // Kinds 0 and 1 convert, kind 3 does not, a path under Extern and an empty path stay; a
    // converted path goes under Picture/<project name> with an upper-case extension, and its file
    // is written to resource/.
    auto button = shownControl<SwitchItem>();
    button->mStateLooks = {look(0, "pics/a.png"), look(1, "pics/Extern/e.png"), look(3, "pics/b.png"),
                           look(1, "")};
    QList<QString *> fields;
    for (StateLook &state : button->mStateLooks)
        fields << &state.picturePath;
    convertAndRestore(button.get(), fields, {"Picture/Demo/a.PNG", "pics/Extern/e.png", "pics/b.png", ""});
    // Converted at the size the control is shown.
    QCOMPARE(pictureSize("resource/a.PNG"), QSize(20, 20));

    auto multi = shownControl<MfBtnItem>();
    multi->mStateLooks = {look(1, "pics/c.png")};
    convertAndRestore(multi.get(), {&multi->mStateLooks[0].picturePath}, {"Picture/Demo/c.PNG"});
}

// Only the path matching the display kind converts, and only when the look kind is 0 or 1; display
// kind 3 or look kind 3 converts none.
void TestPackControls::dataDisplayKinds_data()
{
    QTest::addColumn<int>("displayKind");
    QTest::addColumn<int>("lookKind");
    QTest::addColumn<bool>("converted");
    QTest::newRow("numeric") << 0 << 0 << true;
    QTest::newRow("ASCII") << 1 << 1 << true;
    QTest::newRow("third") << 2 << 0 << true;
    QTest::newRow("kind 3") << 3 << 0 << false;
    QTest::newRow("no picture look") << 0 << 3 << false;
}

void TestPackControls::dataDisplayKinds()
{
    QFETCH(int, displayKind);
    QFETCH(int, lookKind);
    QFETCH(bool, converted);
    auto display = shownControl<DataDisplayItem>();
    display->mDisplayKind = displayKind;
    display->mLookKind = lookKind;
    display->mNumeric.picturePath = "pics/a.png";
    display->mAscii.picturePath = "pics/b.png";
    display->mThird.picturePath = "pics/c.png";
    const QStringList active = {"Picture/Demo/a.PNG", "Picture/Demo/b.PNG", "Picture/Demo/c.PNG"};
    QStringList expected{"pics/a.png", "pics/b.png", "pics/c.png"};
    // Works because the fields are listed in kind order: numeric 0, ASCII 1, third 2; the ASCII
    // row sets expected[1] to Picture/Demo/b.PNG.
    if (converted)
        expected[displayKind] = active.at(displayKind);
    convertAndRestore(display.get(),
                      {&display->mNumeric.picturePath, &display->mAscii.picturePath, &display->mThird.picturePath},
                      expected);
}

void TestPackControls::pictureDisplayAndSelectionButton()
{
    // An entry left at its default look kind converts, look kind 3 stays, and the Extern path
    // stays.
    auto pictures = shownControl<ImageItem>();
    pictures->mPictures.resize(3);
    pictures->mPictures[0].picturePath = "pics/a.png";
    pictures->mPictures[1].picturePath = "pics/b.png";
    pictures->mPictures[1].lookKind = 3;
    pictures->mPictures[2].picturePath = "pics/Extern/e.png";
    convertAndRestore(pictures.get(),
                      {&pictures->mPictures[0].picturePath, &pictures->mPictures[1].picturePath,
                       &pictures->mPictures[2].picturePath},
                      {"Picture/Demo/a.PNG", "pics/b.png", "pics/Extern/e.png"});

    // Both operations convert, the first at its default look kind, the second at kind 1.
    auto selection = shownControl<QDropdownAttr>();
    selection->mOperations.resize(2);
    selection->mOperations[0].picturePath = "pics/c.png";
    selection->mOperations[1].lookKind = 1;
    selection->mOperations[1].picturePath = "pics/b.png";
    convertAndRestore(selection.get(),
                      {&selection->mOperations[0].picturePath, &selection->mOperations[1].picturePath},
                      {"Picture/Demo/c.PNG", "Picture/Demo/b.PNG"});
}

void TestPackControls::gifDisplayConvertsExtern()
{
    auto gif = shownControl<QStaticPictureItem>();
    gif->mPicturePath = "pics/Extern/run.gif";
    // Unlike the other controls this one converts a path under Extern, and the gif keeps its
    // lower-case extension.
    convertAndRestore(gif.get(), {&gif->mPicturePath}, {"Picture/Demo/run.gif"});
    auto empty = shownControl<QStaticPictureItem>();
    convertAndRestore(empty.get(), {&empty->mPicturePath}, {""});
}

void TestPackControls::singleLooks()
{
    auto code = shownControl<QRcodeItem>();
    code->mSettings.mLook = look(0, "pics/a.png");
    convertAndRestore(code.get(), {&code->mSettings.mLook.picturePath}, {"Picture/Demo/a.PNG"});
    // Look kind 3 leaves the track's path unchanged.
    auto track = shownControl<moveTrackItem>();
    track->mSettings.mLook = look(3, "pics/b.png");
    convertAndRestore(track.get(), {&track->mSettings.mLook.picturePath}, {"pics/b.png"});
}

// A group the editor made hands the walk on; a group tagged otherwise keeps
// its controls to itself.
void TestPackControls::editorGroupsHandTheWalkOn()
{
    auto editorGroup = std::make_unique<QItemGroup>();
    editorGroup->setData(ItemTagKey, EditorGroupTag);
    auto inner = shownControl<QRcodeItem>();
    inner->mSettings.mLook = look(0, "pics/a.png");
    // Released because the group owns its children from here and deletes them with itself.
    QRcodeItem *innerCode = inner.release();
    editorGroup->addToGroup(innerCode);
    convertAndRestore(editorGroup.get(), {&innerCode->mSettings.mLook.picturePath}, {"Picture/Demo/a.PNG"});

    auto plainGroup = std::make_unique<QItemGroup>();
    // Any tag other than EditorGroupTag; the inner control keeps its path.
    plainGroup->setData(ItemTagKey, 100);
    auto kept = shownControl<QRcodeItem>();
    kept->mSettings.mLook = look(0, "pics/b.png");
    QRcodeItem *keptCode = kept.release();
    plainGroup->addToGroup(keptCode);
    convertAndRestore(plainGroup.get(), {&keptCode->mSettings.mLook.picturePath}, {"pics/b.png"});
}

// The keyboard converts its picture, "Extern" too, at its caption's size;
// without a caption nothing.
void TestPackControls::keyboardAtItsCaptionSize()
{
    KeyBoardItem key;
    key.mSettings.mUsePicture = true;
    key.mSettings.mPicturePath = "pics/Extern/e.png";
    // With no caption set the path stays, Extern or not.
    convertAndRestore(&key, {&key.mSettings.mPicturePath}, {"pics/Extern/e.png"});
    auto *caption = new QSimpleTextItem(QRectF(0, 0, 16, 8), QString("A"));
    key.addToGroup(caption);
    key.mText = caption;
    convertAndRestore(&key, {&key.mSettings.mPicturePath}, {"Picture/Demo/e.PNG"});
    const QSizeF shown = caption->sceneBoundingRect().size();
    // The shown caption size is read instead of assumed; at 16 x 8 the ratio is max(5, 10) = 10
    // and the 80 x 80 picture becomes 8 x 8.
    const qreal ratio = qMax(80 / shown.width(), 80 / shown.height());
    QCOMPARE(pictureSize("resource/e.PNG"), QSize(int(80 / ratio), int(80 / ratio)));
}

QTEST_MAIN(TestPackControls)
#include "tst_packcontrols.moc"
