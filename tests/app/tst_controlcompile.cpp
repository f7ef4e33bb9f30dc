// Compiling the controls of a project into the control table file: each
// control appends one 640-byte record, in screen order and item order, plain
// groups opened; the file is emptied once first.

#include "support/dialogtesting.h"
#include "support/testitems.h"

#include "app/conversionproject.h"
#include "items/controlrecord.h"
#include "items/qitemgroup.h"
#include "project/downloadfilenames.h"
#include "screens/zeldrawscene.h"

#include <QFile>
#include <QtTest>

namespace {

// A control whose record is 200 bytes long: the head, then its own value.
class RecordingControl : public TestControl
{
public:
    explicit RecordingControl(qint32 value) : TestControl(21) { mOwnValue = value; }
    void compile(int, int, int) override
    {
        ControlRecord record(200, compileHeader(kindId(), sceneBoundingRect(), mPermissions));
        record.writer().i32(160, mOwnValue);
        record.append();
    }
};

QByteArray controlTable()
{
    QFile file(DownloadFileNames::ControlPara);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The own values of the records in the control table, in file order.
QList<qint32> recordValues(const QByteArray &table)
{
    QList<qint32> values;
    for (int offset = 0; offset + ControlRecord::Size <= table.size(); offset += ControlRecord::Size)
        values << qFromLittleEndian<qint32>(table.constData() + offset + 160);
    return values;
}

} // namespace

class TestControlCompile : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void twoCompilesAddTwoIdenticalRecords();
    void driverEmptiesOnceAndFollowsTheWalk();
    void unwritableTableIsReported();

private:
    TemporaryCurrentFolder *mFolder = nullptr;
};

void TestControlCompile::init()
{
    mFolder = new TemporaryCurrentFolder;
}

void TestControlCompile::cleanup()
{
    delete mFolder;
}

void TestControlCompile::twoCompilesAddTwoIdenticalRecords()
{
    ConversionProject project;
    QVERIFY(QDir().mkpath("compile"));
    RecordingControl control(7);
    control.compile(0, 0, 0);
    control.compile(0, 0, 0);
    const QByteArray table = controlTable();
    QCOMPARE(table.size(), 2 * ControlRecord::Size);
    QCOMPARE(table.left(ControlRecord::Size), table.mid(ControlRecord::Size));
    QCOMPARE(table.mid(200, ControlRecord::Size - 200), QByteArray(ControlRecord::Size - 200, '\0'));
}

void TestControlCompile::driverEmptiesOnceAndFollowsTheWalk()
{
    ConversionProject project;
    // The items of a screen are walked topmost first.
    auto *first = new ZelDrawScene;
    first->addItem(new RecordingControl(1), 3);
    auto *group = new QItemGroup;
    group->addToGroup(new RecordingControl(2));
    group->addToGroup(new RecordingControl(3));
    first->addItem(group, 2);
    first->addItem(new TestShape(QRectF(0, 0, 5, 5)), 1);
    auto *second = new ZelDrawScene;
    second->addItem(new RecordingControl(4), 1);
    project.mScenes << first << second;

    QVERIFY(QDir().mkpath("compile"));
    QFile stale(DownloadFileNames::ControlPara);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray(ControlRecord::Size, 'x'));
    stale.close();

    QVERIFY(project.compileControls());
    QCOMPARE(recordValues(controlTable()), (QList<qint32>{1, 2, 3, 4}));
    QCOMPARE(controlTable().size(), 4 * ControlRecord::Size);
}

void TestControlCompile::unwritableTableIsReported()
{
    ConversionProject project;
    auto *scene = new ZelDrawScene;
    scene->addItem(new RecordingControl(1), 1);
    project.mScenes << scene;
    // A folder where the table file should be: it cannot be written.
    QVERIFY(QDir().mkpath(DownloadFileNames::ControlPara));
    QVERIFY(!project.compileControls());
}

QTEST_MAIN(TestControlCompile)
#include "tst_controlcompile.moc"
