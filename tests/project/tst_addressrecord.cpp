/*
 * Checks how an AddressRecord is written to and read from a ProjectStream, byte for byte, against
 * records built by hand with HandBytes in the stored field order. written and readBack pass one
 * record through a stream in each direction. recordBytes lays out the fields as text, three
 * one-byte values, the number and register texts, the word byte, a 32-bit length and the station
 * text. The remaining tests cover how reading rebuilds station, register and number for a device
 * address stored without a station, and how setDefault, composeAddressText and defaultTrendAddress
 * fill in a record.
 */
#include "support/handbytes.h"

#include "project/addressrecord.h"
#include "project/conversioncontext.h"
#include "project/streamio.h"

#include <QtTest>

class TestAddressRecord : public QObject
{
    Q_OBJECT
private slots:
    void defaultRecordMatchesHandWrittenBytes();
    void fullRecordMatchesHandWrittenBytes();
    void readsHandWrittenFullRecord();
    void repairOfDeviceAddressWithoutStation_data();
    void repairOfDeviceAddressWithoutStation();
    void setDefault_data();
    void setDefault();
    void composeAddressText_data();
    void composeAddressText();
    void composeKeepsNamesThatStandForAddresses();
    void truncatedRecordSetsStreamStatus();
    void defaultTrendAddress();
};

// Only one record goes into the stream, so the returned bytes are exactly that record's encoding
// and can be compared whole.
static QByteArray written(const AddressRecord &address)
{
    QByteArray bytes;
    ProjectStream stream(&bytes, QIODevice::WriteOnly);
    stream << address;
    return bytes;
}

static AddressRecord readBack(const QByteArray &bytes)
{
    ProjectStream stream(bytes);
    AddressRecord address;
    stream >> address;
    return address;
}

// Arguments come in the stored order of the fields, not in the order of the record's members, so
// every expected block in this file reads left to right as it lies in the stream.
static QByteArray recordBytes(const QString &text, int isDevice, int dataType, int stationNumber,
                              const QString &number, const QString &registerName, int isWord, int length,
                              const QString &station)
{
    return HandBytes()
        .text(text)
        .i8(isDevice)
        .i8(dataType)
        .i8(stationNumber)
        .text(number)
        .text(registerName)
        .i8(isWord)
        .i32(length)
        .text(station);
}

void TestAddressRecord::defaultRecordMatchesHandWrittenBytes()
{
    // A default record is the internal bit address LB0: not a device, data type 0, station number
    // 0, number "0", register "LB", length 1 and an empty station.
    const QByteArray expected = recordBytes("LB0", 0, 0, 0, "0", "LB", 0, 1, "");
    QCOMPARE(written(AddressRecord()), expected);
    // The station is an empty text, not a null one.
    QVERIFY(expected.endsWith(QByteArray::fromHex("00000000")));
}

void TestAddressRecord::fullRecordMatchesHandWrittenBytes()
{
    AddressRecord address;
    address.mIsDevice = 1;
    address.mDataType = 1;
    address.mStationNumber = 3;
    address.mIsWord = 1;
    address.mAddressText = "[PLC1]D100";
    address.mNumber = "100";
    address.mRegister = "D";
    address.mStation = "PLC1";
    address.mLength = 2;
    QCOMPARE(written(address), recordBytes("[PLC1]D100", 1, 1, 3, "100", "D", 1, 2, "PLC1"));
}

void TestAddressRecord::readsHandWrittenFullRecord()
{
    // Out-of-range values such as a device byte of 2 and a length of -5 must come back unchanged.
    // The extra byte after the record must read as 0x12, which shows the reader stops exactly at
    // the record's end.
    const QByteArray bytes = recordBytes("[PLC1]D100", 2, 1, 7, "100", "D", 1, -5, "PLC1") + QByteArray("\x12", 1);
    ProjectStream stream(bytes);
    AddressRecord address;
    stream >> address;
    qint8 sentinel = 0;
    stream >> sentinel;
    QCOMPARE(stream.status(), QDataStream::Ok);
    QCOMPARE(sentinel, qint8(0x12));
    QCOMPARE(address.mAddressText, QString("[PLC1]D100"));
    QCOMPARE(int(address.mIsDevice), 2);
    QCOMPARE(int(address.mDataType), 1);
    QCOMPARE(int(address.mStationNumber), 7);
    QCOMPARE(address.mNumber, QString("100"));
    QCOMPARE(address.mRegister, QString("D"));
    QCOMPARE(int(address.mIsWord), 1);
    QCOMPARE(address.mLength, -5);
    QCOMPARE(address.mStation, QString("PLC1"));
}

void TestAddressRecord::repairOfDeviceAddressWithoutStation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("isDevice");
    QTest::addColumn<QString>("storedNumber");
    QTest::addColumn<QString>("storedRegister");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("registerName");

    // These rows have a non-zero device byte and an empty stored station, so the reader takes
    // station, register and number from the text. It replaces what was stored, as the stored "9"
    // and "X" in this row show.
    QTest::newRow("device, bracket first") << "[PLC1]D100" << 1 << "9" << "X" << "PLC1" << "100" << "D";
    QTest::newRow("device, bit of a word") << "[S]M10.5" << 1 << "" << "" << "S" << "10.5" << "M";
    QTest::newRow("device, two decimals") << "[PLC1]D100.05" << 1 << "" << "" << "PLC1" << "100.05" << "D";
    QTest::newRow("device, bracket not first") << "x[PLC1]D100" << 1 << "" << "" << "PLC1" << "100" << "D";
    // Without brackets the whole text becomes the station. Register and number are still split
    // where the digits start, so "D100" gives "D" and "100".
    QTest::newRow("device, no brackets") << "D100" << 2 << "" << "" << "D100" << "100" << "D";
    // With no closing bracket, everything after the opening bracket is the station. The register
    // is everything before the digits, bracket included, so "[PLC1D100" gives "[PLC1D".
    QTest::newRow("device, no closing bracket") << "[PLC1D100" << 1 << "" << "" << "PLC1D100" << "100" << "[PLC1D";
    QTest::newRow("device, no digits") << "[PLC1]D" << 1 << "" << "" << "PLC1" << "" << "D";
    QTest::newRow("device, nothing after bracket") << "[PLC1]" << 1 << "" << "" << "PLC1" << "" << "";
    // A device byte of 0 leaves the stored number and register untouched, even though they
    // disagree with the text "LW12".
    QTest::newRow("internal keeps its parts") << "LW12" << 0 << "7" << "LB" << "" << "7" << "LB";
}

void TestAddressRecord::repairOfDeviceAddressWithoutStation()
{
    QFETCH(QString, text);
    QFETCH(int, isDevice);
    QFETCH(QString, storedNumber);
    QFETCH(QString, storedRegister);

    // The station stays empty in the bytes, so device rows take the repair path while the internal
    // row does not.
    const AddressRecord address =
        readBack(recordBytes(text, isDevice, 0, 0, storedNumber, storedRegister, 1, 1, ""));

    QTEST(address.mStation, "station");
    QTEST(address.mNumber, "number");
    QTEST(address.mRegister, "registerName");
    // The address text itself is never rewritten by the repair.
    QCOMPARE(address.mAddressText, text);
}

void TestAddressRecord::setDefault_data()
{
    QTest::addColumn<bool>("word");
    QTest::addColumn<QByteArray>("expected");
    // A word default is LW0 with data type 1 and word byte 1. A bit default gives the same bytes
    // as a default-constructed record.
    QTest::newRow("word") << true << QByteArray(recordBytes("LW0", 0, 1, 0, "0", "LW", 1, 1, ""));
    QTest::newRow("bit") << false << QByteArray(recordBytes("LB0", 0, 0, 0, "0", "LB", 0, 1, ""));
}

void TestAddressRecord::setDefault()
{
    QFETCH(bool, word);
    // Starting from a full device record makes every field that setDefault resets hold a
    // non-default value first.
    AddressRecord address = readBack(recordBytes("[A]D7", 1, 1, 9, "7", "D", 1, 4, "A"));
    address.setDefault(word);
    QTEST(written(address), "expected");
}

void TestAddressRecord::composeAddressText_data()
{
    QTest::addColumn<int>("isDevice");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("registerName");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("internal") << 0 << "" << "LW" << "5" << "LW5";
    // For an internal address the station is ignored and the text is register followed by number.
    QTest::newRow("internal ignores station") << 0 << "A" << "LB" << "1" << "LB1";
    // A device text wraps the station in brackets before register and number, so station A,
    // register D and number 7 give "[A]D7".
    QTest::newRow("device") << 1 << "A" << "D" << "7" << "[A]D7";
}

void TestAddressRecord::composeAddressText()
{
    QFETCH(int, isDevice);
    AddressRecord address;
    address.mIsDevice = qint8(isDevice);
    QFETCH(QString, station);
    QFETCH(QString, registerName);
    QFETCH(QString, number);
    address.mStation = station;
    address.mRegister = registerName;
    address.mNumber = number;
    ::composeAddressText(address);
    QTEST(address.mAddressText, "text");
}

void TestAddressRecord::composeKeepsNamesThatStandForAddresses()
{
    ConversionContext context;
    // The context holds a name that differs from the text only in letter case. Composing is
    // expected to keep "motor_speed" instead of rewriting it to "LW3" from register and number.
    context.mAddressNames.insert("Motor_Speed", "LW3");
    AddressRecord address;
    address.mAddressText = "motor_speed";
    address.mRegister = "LW";
    address.mNumber = "3";
    ::composeAddressText(address);
    QCOMPARE(address.mAddressText, QString("motor_speed"));
}

void TestAddressRecord::truncatedRecordSetsStreamStatus()
{
    const QByteArray bytes = recordBytes("[PLC1]D100", 1, 0, 0, "100", "D", 0, 1, "PLC1");
    // Dropping the last three bytes cuts into the station text, so the read must end with
    // ReadPastEnd instead of a quiet partial record.
    ProjectStream stream(bytes.left(bytes.size() - 3));
    AddressRecord address;
    stream >> address;
    QCOMPARE(stream.status(), QDataStream::ReadPastEnd);
}

void TestAddressRecord::defaultTrendAddress()
{
    // A false argument yields the word address LW0 with data type 0. By contrast, setDefault(true)
    // gives data type 1.
    const AddressRecord word = ::defaultTrendAddress(false);
    QCOMPARE(word.mAddressText, QString("LW0"));
    QCOMPARE(word.mRegister, QString("LW"));
    QCOMPARE(int(word.mIsWord), 1);
    QCOMPARE(int(word.mIsDevice), 0);
    QCOMPARE(int(word.mDataType), 0);
    QCOMPARE(word.mNumber, QString("0"));
    QCOMPARE(word.mLength, 1);
    QVERIFY(word.mStation.isEmpty());

    const AddressRecord bit = ::defaultTrendAddress(true);
    QCOMPARE(bit.mAddressText, QString("LB0"));
    QCOMPARE(bit.mRegister, QString("LB"));
    QCOMPARE(int(bit.mIsWord), 0);
    // The bit trend address equals a default-constructed record in every field, not just the ones
    // checked above.
    QCOMPARE(bit, AddressRecord());
}

QTEST_MAIN(TestAddressRecord)
#include "tst_addressrecord.moc"
