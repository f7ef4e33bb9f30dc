// Replays the fuzzers' starting inputs and every input that ever made a
// fuzzer fail, through the same entry points the fuzzers drive: each must
// pass without a crash, a sanitizer report, a hang or a file written outside
// the allowed folders (the sanitizer build runs it too).

#include "support/fuzzentries.h"

#include "controls/controlkinds.h"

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
};

void TestFuzzRegressions::initTestCase()
{
    registerChildItemKinds();
}

void TestFuzzRegressions::replay_data()
{
    QTest::addColumn<QString>("door");
    QTest::addColumn<QByteArray>("input");
    auto addStartingInputs = [](const QString &door, const QList<QByteArray> &inputs) {
        for (int i = 0; i < inputs.size(); ++i)
            QTest::newRow(qPrintable(door + QStringLiteral("/start-%1").arg(i))) << door << inputs.at(i);
    };
    addStartingInputs(QStringLiteral("unpack"), FuzzEntries::unpackStartingInputs());
    addStartingInputs(QStringLiteral("load"), FuzzEntries::loadStartingInputs());
    addStartingInputs(QStringLiteral("write"), FuzzEntries::writeStartingInputs());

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
            QTest::newRow(qPrintable(door + QLatin1Char('/') + file.fileName())) << door << input.readAll();
            ++cases;
        }
    }
    QVERIFY(cases > 0);
}

void TestFuzzRegressions::replay()
{
    QFETCH(QString, door);
    QFETCH(QByteArray, input);
    if (door == QLatin1String("unpack"))
        FuzzEntries::unpackArchive(input);
    else if (door == QLatin1String("load"))
        FuzzEntries::loadProject(input);
    else
        FuzzEntries::writeProject(input);
}

QTEST_MAIN(TestFuzzRegressions)
#include "tst_fuzzregressions.moc"
