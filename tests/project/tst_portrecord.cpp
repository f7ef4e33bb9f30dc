/*
 * Checks writePortList and readPortList, which store a port count followed by each port's fields
 * and its devices, against byte blocks built by hand with HandBytes. portFields and deviceFields
 * lay out one port or device in stored order, where array members appear out of index order.
 * expectedPort and expectedDevice build the records those bytes must read into. Further tests
 * cover members that are not stored, counts the data cannot back, and the dialog's
 * defaultDeviceAddressText, which takes its text from the last device across the ports.
 */
#include "app/tv2p7dlg.h"
#include "project/portrecord.h"
#include "project/projectproperties.h"
#include "project/streamio.h"

#include "support/handbytes.h"

#include <QtTest>

namespace {

QByteArray writtenPorts(const QVector<PortRecord> &ports)
{
    QByteArray bytes;
    ProjectStream stream(&bytes, QIODevice::WriteOnly);
    writePortList(stream, ports);
    return bytes;
}

// Port fields in stored order with mParams[k] = 10 + k, mValue 2, mMode 3,
// mValue2 4, texts "p1" and "p2", then the device count.
HandBytes &portFields(HandBytes &bytes, bool flag, int deviceCount)
{
    // mParams is stored in index order 0, 5, 7, 6, 4, 8, 9 and, after the two texts, 1, 2, 3. With
    // mParams[k] = 10 + k this gives 10, 15, 17, 16 and so on, with mValue and mMode after the
    // first two flags and values and mValue2 after 16.
    bytes.flag(flag).i32(2).i32(10).i32(3).i32(15).i32(17).i32(16).i32(4).i32(14).i32(18).i32(19);
    return bytes.text("p1").text("p2").i32(11).i32(12).i32(13).i32(deviceCount);
}

PortRecord expectedPort(bool flag)
{
    PortRecord port;
    port.mFlag = flag;
    port.mValue = 2;
    port.mMode = 3;
    port.mValue2 = 4;
    for (int k = 0; k < 10; ++k)
        port.mParams[k] = 10 + k;
    port.mText1 = "p1";
    port.mText2 = "p2";
    return port;
}

// Device fields in stored order with mValues[k] = 100 + k, mParams[k] = 200 + k.
HandBytes &deviceFields(HandBytes &bytes, const QString &name)
{
    // mValues and mParams are each stored in index order 4, 2, 0, 1, 3, with index 5 further on.
    // Of the registers, only list 0 and mText2 are stored.
    bytes.i32(104).i32(102).i32(100).i32(101).i32(103);
    bytes.texts({"D", "M"}).text("regs").i32(105).i32(-2).text("x2");
    bytes.i32(204).i32(202).i32(200).i32(201).i32(203);
    bytes.text("Siemens").text(name).text("Siemens_S7_200").i32(205).text("x1").i32(-1).flag(true);
    return bytes;
}

DeviceRecord expectedDevice(const QString &name)
{
    DeviceRecord device;
    for (int k = 0; k < 6; ++k) {
        device.mValues[k] = 100 + k;
        device.mParams[k] = 200 + k;
    }
    device.mRegisters.mLists[0] = QStringList{"D", "M"};
    device.mRegisters.mText2 = "regs";
    device.mExtraValue2 = -2;
    device.mExtraText2 = "x2";
    device.mBrand = "Siemens";
    device.mName = name;
    device.mProtocol = "Siemens_S7_200";
    device.mExtraText = "x1";
    device.mExtraValue = -1;
    device.mExtraFlag = true;
    return device;
}

} // namespace

class TestPortRecord : public QObject
{
    Q_OBJECT
private slots:
    void noPortsIsOneZeroCount();
    void portWithoutDevicesMatchesHandBytes();
    void portsWithDevicesMatchHandBytes();
    void unstoredMembersComeBackEmpty();
    void hostileCountsMarkCorrupt_data();
    void hostileCountsMarkCorrupt();
    void defaultDeviceAddressText_data();
    void defaultDeviceAddressText();
};

void TestPortRecord::noPortsIsOneZeroCount()
{
    // No ports still writes a zero count. Reading a zero count empties a vector that already held
    // a port.
    QCOMPARE(writtenPorts({}), HandBytes().i32(0).bytes());
    QVector<PortRecord> ports{PortRecord()};
    ProjectStream stream(HandBytes().i32(0).bytes());
    QVERIFY(readPortList(stream, ports));
    QVERIFY(ports.isEmpty());
}

void TestPortRecord::portWithoutDevicesMatchesHandBytes()
{
    HandBytes bytes;
    bytes.i32(1);
    portFields(bytes, true, 0);
    QCOMPARE(writtenPorts({expectedPort(true)}), bytes.bytes());

    QVector<PortRecord> ports;
    ProjectStream stream(bytes.bytes());
    QVERIFY(readPortList(stream, ports));
    QVERIFY(stream.atEnd());
    QCOMPARE(ports.size(), 1);
    QVERIFY(ports[0] == expectedPort(true));
}

void TestPortRecord::portsWithDevicesMatchHandBytes()
{
    HandBytes bytes;
    bytes.i32(2);
    portFields(bytes, false, 2);
    deviceFields(bytes, "PLC1");
    deviceFields(bytes, "PLC2");
    portFields(bytes, true, 1);
    deviceFields(bytes, "PLC3");
    // A flag byte other than 1 reads as set.
    QByteArray stored = bytes.bytes();
    const int lastFlag = stored.size() - 1;
    stored[lastFlag] = char(0x7f);

    QVector<PortRecord> ports;
    ProjectStream stream(stored);
    QVERIFY(readPortList(stream, ports));
    QVERIFY(stream.atEnd());

    QVector<PortRecord> expected{expectedPort(false), expectedPort(true)};
    expected[0].mDevices = {expectedDevice("PLC1"), expectedDevice("PLC2")};
    expected[1].mDevices = {expectedDevice("PLC3")};
    QVERIFY(ports == expected);
    // The flag read from 0x7f is written back as the byte the hand block holds, so the full round
    // trip matches.
    QCOMPARE(writtenPorts(ports), bytes.bytes());
}

void TestPortRecord::unstoredMembersComeBackEmpty()
{
    PortRecord port = expectedPort(false);
    DeviceRecord device = expectedDevice("PLC1");
    device.mRegisters.mText1 = "not stored";
    device.mRegisters.mLists[3] = QStringList{"not stored"};
    // mText1, list 3 and values 6 and 11 lie outside the stored fields, so they come back empty or
    // zero.
    device.mValues[6] = 6;
    device.mValues[11] = 11;
    port.mDevices = {device};

    QVector<PortRecord> ports;
    ProjectStream stream(writtenPorts({port}));
    QVERIFY(readPortList(stream, ports));
    const DeviceRecord &read = ports.at(0).mDevices.at(0);
    QVERIFY(read == expectedDevice("PLC1"));
    QVERIFY(read.mRegisters.mText1.isEmpty());
    QVERIFY(read.mRegisters.mLists[3].isEmpty());
    QCOMPARE(read.mValues[6], 0);
    QCOMPARE(read.mValues[11], 0);
}

void TestPortRecord::hostileCountsMarkCorrupt_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("negative port count") << HandBytes().i32(-1).bytes();
    // A huge port count with only 100 zero bytes behind it must not be taken at face value.
    QTest::newRow("port count beyond the data") << HandBytes().i32(0x7fffffff).raw(QByteArray(100, 0)).bytes();
    HandBytes devices;
    devices.i32(1);
    // One port announces 6000 devices but holds only one.
    portFields(devices, false, 6000);
    deviceFields(devices, "PLC1");
    QTest::newRow("device count beyond the data") << devices.bytes();
    HandBytes negativeDevices;
    negativeDevices.i32(1);
    portFields(negativeDevices, false, -1);
    QTest::newRow("negative device count") << negativeDevices.bytes();
}

void TestPortRecord::hostileCountsMarkCorrupt()
{
    QFETCH(QByteArray, bytes);
    QVector<PortRecord> ports;
    ProjectStream stream(bytes);
    // Each case returns false and marks the stream ReadCorruptData rather than ReadPastEnd.
    QVERIFY(!readPortList(stream, ports));
    QCOMPARE(stream.status(), QDataStream::ReadCorruptData);
}

void TestPortRecord::defaultDeviceAddressText_data()
{
    QTest::addColumn<QStringList>("deviceNames"); // "|" starts the next port
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("bit");
    QTest::addColumn<QString>("expected");
    // With no device, kind 1 gives empty brackets followed by X0 for a bit or D0 for a word, and
    // kind 0 gives empty text.
    QTest::newRow("no device, bit") << QStringList{} << 1 << true << "[]X0";
    QTest::newRow("no device, word") << QStringList{} << 1 << false << "[]D0";
    QTest::newRow("no device, maker") << QStringList{} << 0 << false << "";
    QTest::newRow("last device of last port") << QStringList{"A", "B", "|", "C"} << 1 << false << "[C]D0";
    // An empty last port does not hide earlier devices: B, the last device in any port, is used.
    QTest::newRow("empty last port") << QStringList{"A", "B", "|"} << 1 << true << "[B]X0";
    // Kind 0 gives the brand text of that device, the one expectedDevice sets.
    QTest::newRow("maker") << QStringList{"A"} << 0 << true << "Siemens";
    // Any kind other than 0 or 1 yields empty text.
    QTest::newRow("other kind") << QStringList{"A"} << 2 << true << "";
}

void TestPortRecord::defaultDeviceAddressText()
{
    QFETCH(QStringList, deviceNames);
    QFETCH(int, kind);
    QFETCH(bool, bit);
    QFETCH(QString, expected);
    TV2P7Dlg dialog;
    // One port is appended before the loop, so names before any "|" go into it.
    QVector<PortRecord> &ports = dialog.mProjectProperties->mPorts;
    ports.append(PortRecord());
    for (const QString &name : deviceNames) {
        if (name == "|")
            ports.append(PortRecord());
        else
            ports.last().mDevices.append(expectedDevice(name));
    }
    QCOMPARE(dialog.defaultDeviceAddressText(kind, bit), expected);
}

QTEST_MAIN(TestPortRecord)
#include "tst_portrecord.moc"
