// The QR code and the move track: their records against bytes written out
// by hand (the move track's read and written forms apart), their target
// rules over the two saves of a conversion, the QR code's download body, and
// their address lists.

#include "support/dialogtesting.h"
#include "support/handbytes.h"
#include "support/littlebytes.h"
#include "support/recordtesting.h"

#include "controls/input_display/movetrackitem.h"
#include "controls/input_display/qrcodeitem.h"
#include "project/conversioncontext.h"
#include "project/downloadfilenames.h"
#include "project/picturepaths.h"

#include <QtTest>

namespace {

StateLook plainLook()
{
    StateLook look;
    look.lookKind = 3;
    look.lookParam = 4;
    look.alpha = 255;
    look.color = QColor(0, 0, 255);
    return look;
}

HandBytes &plainLookBytes(HandBytes &bytes)
{
    // The look as written: the kind, a null picture path, the parameter, the alpha and the color.
    return bytes.i32(3).null().i32(4).i32(255).rgbColor(0, 0, 255);
}

// Every member differs from its default.
QrCodeSettings qrSettings(const QString &description)
{
    QrCodeSettings s;
    s.mNumberText = "12";
    s.mDescription = description;
    s.mCharacterCount = 5;
    s.mWriteAddress = wordAddressRecord("0");
    s.mLook = plainLook();
    return s;
}

QByteArray qrRecord(const QString &description)
{
    HandBytes bytes = newControlBase();
    bytes.text("12").text(description).i32(5).wordAddress("LW", "0");
    return plainLookBytes(bytes).bytes();
}

// Every member differs from its default.
MoveTrackSettings trackSettings(int mode)
{
    MoveTrackSettings s;
    s.mWriteText = "LW2";
    s.mWriteAddress = wordAddressRecord("2");
    // 70000 does not fit a qint16, so the record must carry this value as an int.
    s.mValueA = 70000;
    s.mValueB = -2;
    s.mRangeMode = qint16(mode);
    s.mRangeMin = "5";
    s.mRangeMax = "50";
    s.mRangeMinAddress = wordAddressRecord("8");
    s.mRangeMaxAddress = wordAddressRecord("9");
    s.mLook = plainLook();
    return s;
}

// The move track as written: no range addresses.
QByteArray trackWritten(int mode, const QString &min, const QString &max)
{
    HandBytes bytes = newControlBase();
    bytes.text("LW2").wordAddress("LW", "2").i32(70000);
    bytes.i16(-2);
    // The written form has only the range mode and the two range texts.
    bytes.i16(mode).text(min).text(max);
    return plainLookBytes(bytes).bytes();
}

// The move track as a source stores it: the two range addresses too.
QByteArray trackRead()
{
    HandBytes bytes = newControlBase();
    bytes.text("LW2").wordAddress("LW", "2").i32(70000);
    bytes.i16(-2);
    // The source form follows each range text with its address.
    bytes.i16(1).text("5").wordAddress("LW", "8").text("50").wordAddress("LW", "9");
    return plainLookBytes(bytes).bytes();
}

} // namespace

class TestQrCodeMoveTrack : public QObject
{
    Q_OBJECT
private slots:
    void newControlsWriteAnEmptyPicturePath();
    void qrCodeRecord();
    void descriptionOverTwoSaves_data();
    void descriptionOverTwoSaves();
    void qrCodeDownloadBody_data();
    void qrCodeDownloadBody();
    void moveTrackReadAndWrittenForms();
    void rangeOverTwoSaves_data();
    void rangeOverTwoSaves();
    void addressLists();
};

// A new control's picture path is an empty text, not a null one.
void TestQrCodeMoveTrack::newControlsWriteAnEmptyPicturePath()
{
    ConversionContext context;
    context.mVersion = 113;
    HandBytes newLook;
    // A new look: kind 0, an empty picture path, two zero ints and an invalid color.
    newLook.i32(0).text("").i32(0).i32(0).invalidColor();

    QRcodeItem code;
    HandBytes qr = newControlBase();
    qr.text("").text("").i32(0).defaultAddress().raw(newLook);
    QCOMPARE(savedRecord(code).toHex(), qr.bytes().toHex());

    moveTrackItem track;
    HandBytes mt = newControlBase();
    mt.text("").defaultAddress().i32(0);
    mt.i16(0);
    // Default track: an empty write text, a default address, 0 values, range mode 0 with empty
    // range texts.
    mt.i16(0).text("").text("").raw(newLook);
    QCOMPARE(savedRecord(track).toHex(), mt.bytes().toHex());
}

void TestQrCodeMoveTrack::qrCodeRecord()
{
    ConversionContext context;
    context.mVersion = 113;
    QRcodeItem code;
    code.assignSettings(qrSettings("abc"));
    QCOMPARE(savedRecord(code).toHex(), qrRecord("abc").toHex());
    QRcodeItem read;
    QVERIFY(loadsInStep(read, qrRecord("abc")));
    QCOMPARE(read.mSettings.mCharacterCount, 5);
    QVERIFY(read.mSettings.mLook == plainLook());
    // Look kind 3 gives no picture field.
    QVERIFY(read.pictureFields().isEmpty());

    read.mSettings.mLook.lookKind = 1;
    read.mSettings.mLook.picturePath = "Extern/a.sgx";
    QCOMPARE(read.pictureFields().size(), 1);
    // Kind 1 with a picture path gives one field, marked to skip extern paths.
    QVERIFY(read.pictureFields().first().skipExtern);
}

void TestQrCodeMoveTrack::descriptionOverTwoSaves_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("secondSave");
    QTest::addColumn<int>("rows");
    QTest::newRow("abc at 114") << 114 << "abc" << "" << 1;
    QTest::newRow("empty at 114") << 114 << "" << "" << 0;
    // At 114 the first save still holds the description, the second holds an empty one and logs
    // one error; an empty description logs nothing, and 113 keeps the description.
    QTest::newRow("abc at 113") << 113 << "abc" << "abc" << 0;
}

void TestQrCodeMoveTrack::descriptionOverTwoSaves()
{
    QFETCH(int, version);
    QFETCH(QString, description);
    QFETCH(QString, secondSave);
    QFETCH(int, rows);
    ConversionContext context;
    context.mVersion = version;
    QRcodeItem code;
    code.assignSettings(qrSettings(description));
    // Both saves go through the same context, so the second save sees what the first one logged.
    QCOMPARE(savedRecord(code), qrRecord(description));
    QCOMPARE(savedRecord(code), qrRecord(secondSave));
    QCOMPARE(context.messages().size(), rows);
    if (rows > 0)
        QCOMPARE(context.messages().first(), MessageRow("Lumetra 二维码：没有描述选项，删除描述选项", MessageError));
}

void TestQrCodeMoveTrack::qrCodeDownloadBody_data()
{
    QTest::addColumn<QString>("numberText");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("descriptionBytes");
    // In every row the write address length is the character count halved and rounded up: 5 gives
    // 3, 4 gives 2, 0 gives 0. The number text 12 gives 12, and the address text LW0 gives 0.
    QTest::newRow("12, 5 characters") << "12" << 5 << "开关" << 12 << 3 << QByteArray::fromHex("bfaab9d8");
    QTest::newRow("LW0, 4 characters") << "LW0" << 4 << "ab" << 0 << 2 << QByteArray("ab");
    QTest::newRow("none") << "" << 0 << "" << 0 << 0 << QByteArray();
}

void TestQrCodeMoveTrack::qrCodeDownloadBody()
{
    QFETCH(QString, numberText);
    QFETCH(int, count);
    QFETCH(QString, description);
    QFETCH(int, number);
    QFETCH(int, length);
    QFETCH(QByteArray, descriptionBytes);
    // compile writes its table under the current folder, so the test runs in a temporary folder
    // that holds a compile folder.
    TemporaryCurrentFolder folder;
    QVERIFY(QDir().mkpath("compile"));
    ConversionContext context;
    QRcodeItem code;
    code.mSettings.mNumberText = numberText;
    code.mSettings.mCharacterCount = count;
    code.mSettings.mDescription = description;
    code.mSettings.mWriteAddress = wordAddressRecord("7");
    code.compile(0, 0, 0);
    QCOMPARE(code.mSettings.mWriteAddress.mLength, length);

    QFile table(DownloadFileNames::ControlPara);
    QVERIFY(table.open(QIODevice::ReadOnly));
    const QByteArray record = table.readAll();
    QCOMPARE(record.size(), 640);
    QCOMPARE(int(record.at(0)), 52);
    const QByteArray body = LittleBytes()
                                .i32(number)
                                .compiledAddress(0, 'W', 0, 7)
                                .raw(descriptionBytes)
                                .zeros(256 - descriptionBytes.size())
                                .i32(count)
                                .zeros(640 - 460);
    // From offset 160: the number, the compiled write address, the description padded to 256 bytes
    // and the count end at 460, and zeros fill the record to 640.
    QCOMPARE(record.mid(160).toHex(), body.toHex());
}

void TestQrCodeMoveTrack::moveTrackReadAndWrittenForms()
{
    ConversionContext context;
    context.mVersion = 113;
    moveTrackItem read;
    // Reading the source form takes the range addresses 8 and 9.
    QVERIFY(loadsInStep(read, trackRead()));
    QCOMPARE(read.mSettings.mRangeMinAddress.mNumber, QString("8"));
    QCOMPARE(read.mSettings.mRangeMaxAddress.mNumber, QString("9"));
    QCOMPARE(read.mSettings.mValueA, 70000);
    // Writing drops them again, giving the written form.
    QCOMPARE(savedRecord(read).toHex(), trackWritten(1, "5", "50").toHex());

    // The range addresses no record written holds reach the control too.
    moveTrackItem assigned;
    assigned.assignSettings(trackSettings(1));
    QCOMPARE(savedRecord(assigned).toHex(), trackWritten(1, "5", "50").toHex());
    QCOMPARE(assigned.mSettings.mRangeMinAddress, wordAddressRecord("8"));
    // Settings assigned keep their range addresses in memory, though the record leaves them out.
    QCOMPARE(assigned.mSettings.mRangeMaxAddress, wordAddressRecord("9"));
}

void TestQrCodeMoveTrack::rangeOverTwoSaves_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("secondMode");
    QTest::addColumn<int>("rows");
    QTest::newRow("mode 1 at 114") << 114 << 1 << 0 << 1;
    QTest::newRow("mode 2 at 114") << 114 << 2 << 0 << 1;
    QTest::newRow("mode 0 at 114") << 114 << 0 << 0 << 0;
    // At 114, modes 1 and 2 are written once and then rewritten as mode 0 with the range 0 to 100,
    // logging one warning; mode 0 logs nothing, and 113 keeps the mode.
    QTest::newRow("mode 1 at 113") << 113 << 1 << 1 << 0;
}

void TestQrCodeMoveTrack::rangeOverTwoSaves()
{
    QFETCH(int, version);
    QFETCH(int, mode);
    QFETCH(int, secondMode);
    QFETCH(int, rows);
    ConversionContext context;
    context.mVersion = version;
    moveTrackItem track;
    track.assignSettings(trackSettings(mode));
    QCOMPARE(savedRecord(track), trackWritten(mode, "5", "50"));
    // Only a mode that changes also resets the range texts.
    const bool converted = secondMode != mode;
    QCOMPARE(savedRecord(track), trackWritten(secondMode, converted ? "0" : "5", converted ? "100" : "50"));
    QCOMPARE(context.messages().size(), rows);
    if (rows > 0)
        QCOMPARE(context.messages().first(),
                 MessageRow("Lumetra 移动轨迹：没有地址范围类型，范围设置最小值调整为0，最大值调整为100", MessageWarning));
}

void TestQrCodeMoveTrack::addressLists()
{
    QRcodeItem code;
    code.mPermissions.showEnabled = true;
    code.mPermissions.showMode = 0;
    // The QR code lists its write address and then the show permission.
    QCOMPARE(addressLabels(code.addressList()), QStringList({"写入地址1", "权限地址0"}));
    code.setDataAddresses({wordAddressRecord("4")});
    // Storing an address back rewrites the number text as that address's text.
    QCOMPARE(code.mSettings.mNumberText, QString("LW4"));

    moveTrackItem track;
    track.mSettings.mRangeMode = 1;
    // Range mode 1 adds the minimum and maximum addresses; mode 2 lists only the write address.
    QCOMPARE(addressLabels(track.addressList()),
             QStringList({"移动轨迹--写入地址1", "移动轨迹范围设置最小值地址1", "移动轨迹范围设置最大值地址1"}));
    track.mSettings.mRangeMode = 2;
    QCOMPARE(addressLabels(track.addressList()), QStringList({"移动轨迹--写入地址1"}));
    track.setDataAddresses({wordAddressRecord("6")});
    // The write text follows the stored address, and only one address is handed out under mode 2.
    QCOMPARE(track.mSettings.mWriteText, QString("LW6"));
    QCOMPARE(track.dataAddresses().size(), 1);
}

QTEST_MAIN(TestQrCodeMoveTrack)
#include "tst_qrcodemovetrack.moc"
