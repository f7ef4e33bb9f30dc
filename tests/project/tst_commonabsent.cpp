// The address library is looked for beside the program only. This test runs
// from a folder without it, with a copy of the library in its current folder:
// device addresses compile with code 0 and number 0, and runs repeat the
// address.

#include "project/addresscompiler.h"
#include "project/conversioncontext.h"
#include "project/portrecord.h"
#include "project/projectproperties.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

AddressRecord plcAddress()
{
    AddressRecord address;
    address.mIsDevice = 1;
    address.mStation = "PLC1";
    address.mRegister = "4X";
    address.mNumber = "12";
    address.mAddressText = "[PLC1]4X12";
    return address;
}

} // namespace

class TestCommonAbsent : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void deviceAddressesCompileToZero();
    void runsRepeatTheAddress();

private:
    QString mPreviousFolder;
    QTemporaryDir mFolder;
    ProjectProperties mProperties;
    ConversionContext *mContext = nullptr;
};

void TestCommonAbsent::initTestCase()
{
    const QFileInfo library(QStringLiteral(COMMON_LIBRARY_FILE));
    QVERIFY(library.isFile());
    QVERIFY(!QFileInfo::exists(QDir(QCoreApplication::applicationDirPath()).filePath(library.fileName())));

    // A library of the right name planted in the current folder must not be
    // taken.
    QVERIFY(mFolder.isValid());
    QVERIFY(QFile::copy(library.filePath(), mFolder.filePath(library.fileName())));
    mPreviousFolder = QDir::currentPath();
    QDir::setCurrent(mFolder.path());

    DeviceRecord plc;
    plc.mName = "PLC1";
    plc.mBrand = "MODBUS";
    plc.mProtocol = "Modbus_RTU";
    plc.mParams[0] = 3;
    plc.mRegisters.mLists[0] = QStringList{"0X", "4X"};
    mProperties.mPorts.resize(1);
    mProperties.mPorts[0].mDevices.append(plc);
    mContext = new ConversionContext;
    mContext->mProjectProperties = &mProperties;
}

void TestCommonAbsent::cleanupTestCase()
{
    delete mContext;
    QDir::setCurrent(mPreviousFolder);
}

void TestCommonAbsent::deviceAddressesCompileToZero()
{
    AddressRecord address = plcAddress();
    CompiledAddress compiled;
    compileAddress(address, &compiled, 1, 0, 0, 0, 8);
    QCOMPARE(compiled.kind, quint8(1));
    QCOMPARE(compiled.registerCode, quint8(0));
    QCOMPARE(compiled.station, quint8(3));
    QCOMPARE(compiled.number, 0);
}

void TestCommonAbsent::runsRepeatTheAddress()
{
    const QVector<AddressRecord> run = copyAddressList(plcAddress(), 1, 2);
    QCOMPARE(run.size(), 2);
    QCOMPARE(run[0].mAddressText, QString("[PLC1]4X12"));
    QCOMPARE(run[1].mAddressText, QString("[PLC1]4X12"));
}

QTEST_GUILESS_MAIN(TestCommonAbsent)
#include "tst_commonabsent.moc"
