// Replays the fuzzers' starting inputs and every input that ever made a
// fuzzer fail, through the same entry points the fuzzers drive: each must
// pass without a crash, a sanitizer report, a hang or a file written outside
// the allowed folders (the sanitizer build runs it too). Each starting input
// of the write door must reach its writers, and the check for files written
// outside the work folder must see one however far up it lies.

#include "support/fuzzentries.h"

#include "controls/controlkinds.h"
#include "project/downloadfilenames.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class TestFuzzRegressions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void replay_data();
    void replay();
    void strayWriteIsSeen_data();
    void strayWriteIsSeen();
};

void TestFuzzRegressions::initTestCase()
{
    registerChildItemKinds();
}

void TestFuzzRegressions::replay_data()
{
    QTest::addColumn<QString>("door");
    QTest::addColumn<QByteArray>("input");
    // What the step must leave in the work folder: a starting input that
    // stops short of the writers would leave the door testing nothing.
    QTest::addColumn<QStringList>("mustWrite");
    auto addStartingInputs = [](const QString &door, const QList<QByteArray> &inputs, const QStringList &mustWrite) {
        for (int i = 0; i < inputs.size(); ++i)
            QTest::newRow(qPrintable(door + QStringLiteral("/start-%1").arg(i))) << door << inputs.at(i) << mustWrite;
    };
    addStartingInputs(QStringLiteral("unpack"), FuzzEntries::unpackStartingInputs(), {});
    addStartingInputs(QStringLiteral("load"), FuzzEntries::loadStartingInputs(), {});
    addStartingInputs(QStringLiteral("write"), FuzzEntries::writeStartingInputs(),
                      {FuzzEntries::TargetFile, DownloadFileNames::ControlPara, DownloadFileNames::SysPara});

    const QString regressions = QFINDTESTDATA("../../fuzz/regressions");
    QVERIFY2(!regressions.isEmpty(), "fuzz/regressions not found");
    int cases = 0;
    for (const QString &door : {QStringLiteral("unpack"), QStringLiteral("load"), QStringLiteral("write")}) {
        const QDir folder(regressions + QLatin1Char('/') + door);
        for (const QFileInfo &file : folder.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
            if (file.fileName().startsWith(QLatin1Char('.')))
                continue;
            QFile input(file.filePath());
            QVERIFY2(input.open(QIODevice::ReadOnly), qPrintable(file.filePath()));
            QTest::newRow(qPrintable(door + QLatin1Char('/') + file.fileName())) << door << input.readAll()
                                                                                 << QStringList();
            ++cases;
        }
    }
    QVERIFY(cases > 0);
}

void TestFuzzRegressions::replay()
{
    QFETCH(QString, door);
    QFETCH(QByteArray, input);
    QFETCH(QStringList, mustWrite);
    QStringList written;
    if (door == QLatin1String("unpack"))
        FuzzEntries::unpackArchive(input);
    else if (door == QLatin1String("load"))
        FuzzEntries::loadProject(input);
    else
        written = FuzzEntries::writeProject(input);
    for (const QString &file : qAsConst(mustWrite)) {
        const QString missing = file + QStringLiteral(" not written; written: ") + written.join(QLatin1Char(' '));
        QVERIFY2(written.contains(file), qPrintable(missing));
    }
}

void TestFuzzRegressions::strayWriteIsSeen_data()
{
    QTest::addColumn<int>("climbs");
    QTest::newRow("beside the work folder") << 1;
    QTest::newRow("two folders up") << 2;
    QTest::newRow("as far up as seen") << FuzzEntries::ClimbsSeen;
}

// A file planted where a write climbing out of the work folder lands is seen
// by the check every door runs, and the check passes again once it is gone.
void TestFuzzRegressions::strayWriteIsSeen()
{
    QFETCH(int, climbs);
    QCOMPARE(FuzzEntries::strayWrites(), QStringList());
    const QString planted = QDir::cleanPath(FuzzEntries::workFolder() + QStringLiteral("/..").repeated(climbs)
                                            + QStringLiteral("/stray"));
    QFile file(planted);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(planted));
    file.close();
    const QStringList seen = FuzzEntries::strayWrites();
    QFile::remove(planted);
    QCOMPARE(seen, QStringList(planted));
    QCOMPARE(FuzzEntries::strayWrites(), QStringList());
}

QTEST_MAIN(TestFuzzRegressions)
#include "tst_fuzzregressions.moc"
