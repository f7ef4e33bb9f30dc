// The picture display and the GIF display: their records against bytes
// written out by hand, the picture paths each resolves or keeps, their
// address lists and their picture fields.

#include "support/handbytes.h"
#include "support/recordtesting.h"

#include "controls/input_display/imageitem.h"
#include "controls/input_display/qstaticpictureitem.h"
#include "project/conversioncontext.h"
#include "project/picturepaths.h"

#include <QPen>
#include <QtTest>

namespace {

// The current state 3 comes first, then the streamed settings in record order, and last the
// picture count that the picture entries follow.
HandBytes imageHead(int pictures)
{
    HandBytes bytes = newControlBase();
    bytes.i16(3);
    bytes.i16(1).flag(true);
    bytes.i16(2).text("LW3").wordAddress("LW", "3");
    bytes.i16(4);
    bytes.i16(5).flag(false);
    bytes.i16(6).i32(pictures);
    return bytes;
}

// Settings whose every member differs from its default but mFlagB, and from
// its neighbours in the record.
PictureDisplaySettings imageSettings()
{
    PictureDisplaySettings s;
    s.mX = 11; // the geometry and mValueC are not streamed
    s.mY = 12;
    s.mWidth = 13;
    s.mHeight = 14;
    s.mMode = 1;
    s.mFlagA = true;
    s.mMonitorKind = 2;
    s.mMonitorText = "LW3";
    s.mMonitorAddress.setDefault(true);
    s.mMonitorAddress.mNumber = "3";
    s.mMonitorAddress.mAddressText = "LW3";
    s.mValueA = 4;
    s.mValueB = 5;
    s.mValueC = 99;
    // mFlagB keeps its default; pictureDisplaySettingsAndState starts from true so that writing
    // false can be seen.
    s.mFlagB = false;
    s.mValueD = 6;
    return s;
}

void fillImage(ImageItem &image)
{
    // The state is set before assignSettings, which leaves it in place.
    image.setCurrentState(3);
    image.assignSettings(imageSettings());
}

QVector<qint16> unstreamedMembers(const PictureDisplaySettings &s)
{
    return {s.mX, s.mY, s.mWidth, s.mHeight, s.mValueC};
}

} // namespace

class TestPictureControls : public QObject
{
    Q_OBJECT
private slots:
    void pictureDisplayWithoutPictures();
    void pictureDisplaySettingsAndState();
    void pictureDisplayResolvesItsPictures();
    void pictureDisplayNegativeCountFails();
    void pictureDisplayAddresses();
    void pictureDisplayGeometryTruncates();
    void gifDisplayRecord();
    void gifDisplayAddressesAndPicture();
};

void TestPictureControls::pictureDisplayWithoutPictures()
{
    ConversionContext context;
    ImageItem image;
    fillImage(image);
    // With no pictures the record ends at the zero count.
    QCOMPARE(savedRecord(image).toHex(), imageHead(0).bytes().toHex());
    ImageItem read;
    QVERIFY(loadsInStep(read, imageHead(0)));
    QVERIFY(read.mPictures.isEmpty());
    QCOMPARE(read.mSettings.mValueD, qint16(6));
    QCOMPARE(read.currentState(), 3);
    // No pictures means no state names.
    QCOMPARE(read.stateNames(), QStringList());
}

// assignSettings replaces every setting and keeps the state shown.
void TestPictureControls::pictureDisplaySettingsAndState()
{
    ImageItem image;
    image.setCurrentState(3);
    image.mSettings.mFlagB = true; // the one member whose default the settings hold
    image.assignSettings(imageSettings());
    QCOMPARE(savedRecord(image).toHex(), imageHead(0).bytes().toHex());
    QCOMPARE(unstreamedMembers(image.mSettings), QVector<qint16>({11, 12, 13, 14, 99}));
    QCOMPARE(image.currentStateValue(), qint16(3));

    // A negative state is stored and reported as given, with no clamping.
    image.setCurrentState(-2);
    QCOMPARE(image.currentStateValue(), qint16(-2));
    QCOMPARE(image.currentState(), -2);
}

void TestPictureControls::pictureDisplayResolvesItsPictures()
{
    ConversionContext context;
    // Each entry is a name, a path, an i32 and a u16; both paths point at files that do not exist.
    const HandBytes bytes = HandBytes(imageHead(2))
                                .text("a").text("Picture/Demo/gone.png").i32(0).u16(7)
                                .text("b").text("Picture/Demo/gone.sgx").i32(1).u16(8);
    ImageItem read;
    QVERIFY(loadsInStep(read, bytes));
    QCOMPARE(read.mPictures.size(), 2);
    QCOMPARE(read.mPictures[0].picturePath, PicturePaths::LostPicture);
    // The missing .png resolves to LostPicture and the .sgx to SwitchOnPicture, while the u16
    // comes back as param.
    QCOMPARE(read.mPictures[1].picturePath, PicturePaths::SwitchOnPicture);
    QCOMPARE(read.mPictures[1].param, qint16(8));
    // One state name per picture, numbered by its index.
    QCOMPARE(read.stateNames(), QStringList({"0", "1"}));

    // Saved, it writes the paths as resolved.
    const QByteArray resolved = HandBytes(imageHead(2))
                                    .text("a").text(PicturePaths::LostPicture).i32(0).u16(7)
                                    .text("b").text(PicturePaths::SwitchOnPicture).i32(1).u16(8);
    QCOMPARE(savedRecord(read).toHex(), resolved.toHex());

    // Setting lookKind to 3 drops the second picture from the fields.
    read.mPictures[1].lookKind = 3;
    const QVector<ControlPictures::Field> fields = read.pictureFields();
    QCOMPARE(fields.size(), 1);
    // The field holds a pointer to the stored path member itself, not a copy of the text.
    QCOMPARE(fields.first().path, &read.mPictures[0].picturePath);
    QVERIFY(fields.first().skipExtern && fields.first().restorable);
}

void TestPictureControls::pictureDisplayNegativeCountFails()
{
    ImageItem read;
    // A count of -1 marks the stream ReadCorruptData and loads no pictures.
    ProjectStream in(imageHead(-1).bytes());
    read.loadData(&in);
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QVERIFY(read.mPictures.isEmpty());
}

void TestPictureControls::pictureDisplayAddresses()
{
    ImageItem image;
    fillImage(image);
    // Monitor kind 0 gives neither a listed address nor a data address.
    image.mSettings.mMonitorKind = 0;
    QVERIFY(image.addressList().isEmpty());
    QVERIFY(image.dataAddresses().isEmpty());

    // In mode 0 with kind 2 the address is listed, but it is not a data address, and storing
    // leaves mMonitorText as it was.
    image.mSettings.mMode = 0;
    image.mSettings.mMonitorKind = 2;
    QCOMPARE(addressLabels(image.addressList()), QStringList({"图片显示器监视地址1"}));
    QVERIFY(image.dataAddresses().isEmpty());
    AddressRecord other;
    other.mAddressText = "LB9";
    image.setDataAddresses({other});
    QCOMPARE(image.mSettings.mMonitorText, QString("LW3"));

    // In mode 1 with kind 1 the address is both listed and a data address, so storing replaces
    // mMonitorText.
    image.mSettings.mMode = 1;
    image.mSettings.mMonitorKind = 1;
    QCOMPARE(addressLabels(image.addressList()), QStringList({"图片显示器监视地址0"}));
    image.setDataAddresses({other});
    QCOMPARE(image.mSettings.mMonitorText, QString("LB9"));
    QCOMPARE(image.dataAddresses().size(), 1);
}

void TestPictureControls::pictureDisplayGeometryTruncates()
{
    ImageItem image;
    // Without a pen the child's bounding rectangle is exactly 2.9 by 0.4, so only the size and
    // position given here feed the geometry.
    auto *child = new QGraphicsRectItem(0, 0, 2.9, 0.4);
    child->setPen(QPen(Qt::NoPen));
    image.addToGroup(child);
    image.setPos(10.7, -3.7);
    image.updateGeometry();
    const PictureDisplaySettings &s = image.mSettings;
    // The position is cut toward zero, 10.7 to 10 and -3.7 to -3, and the width 2.9 to 2.
    QCOMPARE(QVector<qint16>({s.mX, s.mY, s.mWidth, s.mHeight}), QVector<qint16>({10, -3, 2, 1}));
}

void TestPictureControls::gifDisplayRecord()
{
    ConversionContext context;
    QStaticPictureItem gif;
    gif.mMonitorMode = 1;
    gif.mValueB = 2;
    gif.mMonitorText = "LB1";
    gif.mPicturePath = "C:\\Extern\\run.gif";
    gif.mValueD = 7;
    gif.mValueC = 9;
    // 70000 does not fit in 16 bits; the record below holds it as an i32.
    gif.mValueA = 70000;
    HandBytes bytes = newControlBase();
    // The record order differs from the order of the assignments above: mode, mValueB, text,
    // address, path, mValueD, mValueC, mValueA.
    bytes.i16(1);
    bytes.i16(2).text("LB1").defaultAddress().text("C:\\Extern\\run.gif");
    bytes.i16(7);
    bytes.i16(9).i32(70000);
    QCOMPARE(savedRecord(gif).toHex(), bytes.bytes().toHex());
    QStaticPictureItem read;
    QVERIFY(loadsInStep(read, bytes));
    // Unlike the picture display, the GIF display keeps its path exactly as stored.
    QCOMPARE(read.mPicturePath, QString("C:\\Extern\\run.gif")); // kept as stored
    QCOMPARE(read.mValueD, qint16(7));
    QCOMPARE(read.mValueC, qint16(9));
}

void TestPictureControls::gifDisplayAddressesAndPicture()
{
    QStaticPictureItem gif;
    // Even in mode 0 there is one data address, yet nothing is listed until mode 1.
    QCOMPARE(gif.dataAddresses().size(), 1);
    QVERIFY(gif.addressList().isEmpty());
    gif.mMonitorMode = 1;
    QCOMPARE(addressLabels(gif.addressList()), QStringList({"GIF显示器位控制地址0"}));
    // An empty list sets the monitor text to an empty string.
    gif.setDataAddresses({});
    QCOMPARE(gif.mMonitorText, QString(""));
    // With no path there is no field.
    QVERIFY(gif.pictureFields().isEmpty());
    gif.mPicturePath = "Extern/a.gif";
    const QVector<ControlPictures::Field> fields = gif.pictureFields();
    QCOMPARE(fields.size(), 1);
    // Here the field under Extern/ is not skipped, whereas the picture display's field is.
    QVERIFY(!fields.first().skipExtern && fields.first().restorable);
    // With no states, currentState() is -1 and there are no state names.
    QCOMPARE(gif.currentState(), -1);
    QVERIFY(gif.stateNames().isEmpty());
}

QTEST_MAIN(TestPictureControls)
#include "tst_picturecontrols.moc"
