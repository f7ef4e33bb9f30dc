// The context records reach while a project is read or written: which one is
// current, where its rows go, and records following its data version.

#include "support/handbytes.h"

#include "project/conversioncontext.h"
#include "project/languagesettings.h"
#include "project/streamio.h"

#include <QtTest>

#include <memory>

namespace {

// This value is placed after a record, so a reader that consumes too many or too few bytes reads
// something other than this value.
constexpr qint32 Sentinel = 0x5a5aa5a5;

// Collects every row the context forwards, to show rows reach the sink instead of the context's
// own list.
class RecordingSink : public MessageSink
{
public:
    void addMessage(const QString &text, int level) override { rows << MessageRow(text, level); }
    QList<MessageRow> rows;
};

} // namespace

class TestConversionContext : public QObject
{
    Q_OBJECT
private slots:
    void noContextMeansTheSavedLayout();
    void newestContextIsCurrent();
    void contextDestroyedOutOfOrderLeavesTheChainWhole();
    void scopeMakesAnOlderContextCurrent();
    void rowsAreKeptWithoutASink();
    void rowsGoToTheSinkWhenSet();
    void rowsWithoutAContextGoNowhere();
    void recordFollowsTheContextVersion_data();
    void recordFollowsTheContextVersion();
};

void TestConversionContext::noContextMeansTheSavedLayout()
{
    // With no context alive, both the data version and the source version report 114.
    QVERIFY(!ConversionContext::current());
    QCOMPARE(DataVersion::current(), 114);
    QCOMPARE(DataVersion::source(), 114);
}

void TestConversionContext::newestContextIsCurrent()
{
    // Constructing a context makes it current, and both of its versions start at 114.
    ConversionContext outer;
    QCOMPARE(outer.mVersion, 114);
    QCOMPARE(outer.mSourceVersion, 114);
    QCOMPARE(ConversionContext::current(), &outer);
    {
        ConversionContext inner;
        inner.mVersion = 105;
        inner.mSourceVersion = 104;
        QCOMPARE(ConversionContext::current(), &inner);
        QCOMPARE(DataVersion::current(), 105);
        QCOMPARE(DataVersion::source(), 104);
    }
    // Leaving the inner block destroys the inner context, which restores the outer context and its
    // version.
    QCOMPARE(ConversionContext::current(), &outer);
    QCOMPARE(DataVersion::current(), 114);
}

void TestConversionContext::contextDestroyedOutOfOrderLeavesTheChainWhole()
{
    auto first = std::make_unique<ConversionContext>();
    auto second = std::make_unique<ConversionContext>();
    auto third = std::make_unique<ConversionContext>();
    // Destroying the middle context first must keep third current. Once third goes, first becomes
    // current again, so a context is unlinked wherever it sits in the chain.
    second.reset();
    QCOMPARE(ConversionContext::current(), third.get());
    third.reset();
    QCOMPARE(ConversionContext::current(), first.get());
    first.reset();
    QVERIFY(!ConversionContext::current());
}

void TestConversionContext::scopeMakesAnOlderContextCurrent()
{
    ConversionContext older;
    older.mVersion = 110;
    ConversionContext newer;
    {
        // Scope makes an existing older context current for its lifetime, even though a newer one
        // exists. reportMessage then lands in the older context's rows.
        const ConversionContext::Scope scope(older);
        QCOMPARE(ConversionContext::current(), &older);
        QCOMPARE(DataVersion::current(), 110);
        reportMessage("Lumetra a", MessageWarning);
    }
    // When the scope ends, the newest context is current again and has received no rows.
    QCOMPARE(ConversionContext::current(), &newer);
    QCOMPARE(older.messages().size(), 1);
    QVERIFY(newer.messages().isEmpty());
}

void TestConversionContext::rowsAreKeptWithoutASink()
{
    ConversionContext context;
    // With no sink set, reportMessage and addMessage both append to the current context's list in
    // call order.
    reportMessage("Lumetra a", MessageWarning);
    context.addMessage("Lumetra b", MessageError);
    QCOMPARE(context.messages(),
             (QList<MessageRow>{{"Lumetra a", MessageWarning}, {"Lumetra b", MessageError}}));
    context.clearMessages();
    QVERIFY(context.messages().isEmpty());
}

void TestConversionContext::rowsGoToTheSinkWhenSet()
{
    ConversionContext context;
    RecordingSink sink;
    // Once a sink is set, rows go only to the sink and the context's own list stays empty.
    context.setMessageSink(&sink);
    reportMessage("Lumetra a", MessageInfo);
    QCOMPARE(sink.rows, (QList<MessageRow>{{"Lumetra a", MessageInfo}}));
    QVERIFY(context.messages().isEmpty());
}

void TestConversionContext::rowsWithoutAContextGoNowhere()
{
    QVERIFY(!ConversionContext::current());
    // With no current context the row is dropped. A context created afterwards starts with no rows
    // and does not pick it up.
    reportMessage("Lumetra a", MessageError);
    ConversionContext context;
    QVERIFY(context.messages().isEmpty());
}

// The stand-alone language block exists from data version 112 on: count,
// value, then the names.
void TestConversionContext::recordFollowsTheContextVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("111: no block") << 111 << QByteArray();
    QTest::newRow("112: the block")
        << 112 << HandBytes().i32(2).i32(6).texts({"中文", "English"}).bytes();
}

void TestConversionContext::recordFollowsTheContextVersion()
{
    QFETCH(int, version);
    QFETCH(QByteArray, record);
    ConversionContext context;
    // The version is set on the context, not on the stream, and both the write and the read below
    // follow it.
    context.mVersion = version;

    LanguageSettings settings;
    settings.mLanguageCount = 2;
    settings.mNames = {"中文", "English"};
    QByteArray written;
    {
        ProjectStream out(&written, QIODevice::WriteOnly);
        out << settings;
    }
    QCOMPARE(written, record);

    // Read back at the same version, with a sentinel behind it.
    const QByteArray bytes = record + HandBytes().i32(Sentinel).bytes();
    ProjectStream in(bytes);
    LanguageSettings read;
    qint32 next = 0;
    in >> read >> next;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(next, Sentinel);
    const LanguageSettings unread;
    // At version 111 nothing is read, so the settings keep their default-constructed count and
    // names. At 112 the count 2 and both names come back.
    QCOMPARE(read.mLanguageCount, record.isEmpty() ? unread.mLanguageCount : 2);
    QCOMPARE(read.mNames, record.isEmpty() ? unread.mNames : settings.mNames);
    // Neither version may report a row, even when the block is absent.
    QVERIFY(context.messages().isEmpty());
}

QTEST_GUILESS_MAIN(TestConversionContext)
#include "tst_conversioncontext.moc"
