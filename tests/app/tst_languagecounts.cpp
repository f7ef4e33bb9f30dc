// A project whose stored language count is the largest its field holds, with
// hundreds of old alarm displays and history data displays: each display keeps
// its per-language tables to the language limit, and the whole conversion
// runs to its end in bounded memory. A program of its own, so the peak memory
// it measures is this conversion's.

#include "support/dialogtesting.h"
#include "support/fixturebuilder.h"
#include "support/modalanswerer.h"

#include "app/tv2p7dlg.h"
#include "controls/alarm_trend/alarmitem.h"
#include "controls/alarm_trend/qhistorydatashowattr.h"
#include "controls/controlkinds.h"
#include "items/qitemgroup.h"
#include "project/projectproperties.h"
#include "screens/zeldrawscene.h"
#include "shapes/qsimpletextitem.h"

#include <QTableWidget>
#include <QtTest>

#include <sys/resource.h>

namespace {

#if defined(__SANITIZE_ADDRESS__)
#define UNDER_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UNDER_ADDRESS_SANITIZER 1
#endif
#endif

constexpr int Displays = 400;
// Far above what the conversion needs; far below the gigabytes that tables of
// 32767 languages per display take. The address sanitizer keeps freed memory
// for a while and pads every block.
#ifdef UNDER_ADDRESS_SANITIZER
constexpr qint64 PeakLimitMegabytes = 1000;
#else
constexpr qint64 PeakLimitMegabytes = 400;
#endif

// The most memory this process has held so far.
qint64 peakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) / 1024; // kilobytes on Linux
}

// An alarm display and, inside a group, a history data display with one
// caption: the group's refresh brings its captions to the language count.
void addDisplays(ZelDrawScene &scene, int index)
{
    auto *alarm = new AlarmItem;
    alarm->mAttr.mColumnTitles.resize(1);
    scene.addItem(alarm, index);

    auto *history = new QHistoryDataShowAttr;
    history->mTimeColumn = true;
    history->addToGroup(new QSimpleTextItem(QRectF(0, 0, 40, 20), QStringLiteral("时间")));
    auto *holder = new QItemGroup;
    holder->addToGroup(history);
    scene.addItem(holder, Displays + index);
}

} // namespace

class TestLanguageCounts : public QObject
{
    Q_OBJECT
private slots:
    void largestLanguageCountConvertsInBoundedMemory();
};

void TestLanguageCounts::largestLanguageCountConvertsInBoundedMemory()
{
    registerChildItemKinds();
    TemporaryCurrentFolder folder;
    const QString source = folder.filePath("src.pjz");
    const QString target = folder.filePath("dst.lpx");
    {
        TV2P7Dlg dialog;
        FixtureBuilder::startProject(dialog);
        ProjectProperties &properties = *dialog.mProjectProperties;
        properties.mLanguageCount = 32767;
        properties.mLanguages = QVector<QString>(2000, QStringLiteral("L"));
        ZelDrawScene *scene = FixtureBuilder::addScreen(dialog);
        for (int i = 0; i < Displays; ++i)
            addDisplays(*scene, i);
        // Alarm titles and history captions of data version 111 are rebuilt
        // per language when read.
        QVERIFY(FixtureBuilder::writeArchive(dialog, source, FixtureBuilder::projectFile(dialog, 111)));
    }
    QVERIFY(QFileInfo(source).size() < 64 * 1024);

    TV2P7Dlg dialog;
    ModalAnswerer answerer;
    startConversion(dialog, source, target);
    const QStringList rows = messageTexts(dialog);
    QVERIFY(!rows.isEmpty());
    QCOMPARE(rows.last(), QString("转换完成"));
    const qint64 peak = peakResidentMegabytes();
    QVERIFY2(peak < PeakLimitMegabytes, qPrintable(QStringLiteral("peak %1 MB").arg(peak)));
}

QTEST_MAIN(TestLanguageCounts)
#include "tst_languagecounts.moc"
