// Replays every input that ever made a fuzzer fail, through the same entry
// points the fuzzers drive: each must now pass without a crash, a sanitizer
// report, a hang or a file written outside the allowed folders.

#include "support/fuzzentries.h"

#include "items/childitemregistry.h"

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
    QTest::addColumn<QString>("path");
    const QString regressions = QFINDTESTDATA("../../fuzz/regressions");
    QVERIFY2(!regressions.isEmpty(), "fuzz/regressions not found");
    int cases = 0;
    for (const QString &door : {QStringLiteral("unpack"), QStringLiteral("load")}) {
        const QDir folder(regressions + QLatin1Char('/') + door);
        for (const QFileInfo &file : folder.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
            if (file.fileName().startsWith(QLatin1Char('.')))
                continue;
            QTest::newRow(qPrintable(door + QLatin1Char('/') + file.fileName())) << door << file.filePath();
            ++cases;
        }
    }
    QVERIFY(cases > 0);
}

void TestFuzzRegressions::replay()
{
    QFETCH(QString, door);
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray input = file.readAll();
    if (door == QLatin1String("unpack"))
        FuzzEntries::unpackArchive(input);
    else
        FuzzEntries::loadProject(input);
}

QTEST_MAIN(TestFuzzRegressions)
#include "tst_fuzzregressions.moc"
