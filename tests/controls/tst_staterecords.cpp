// The state records of the button controls against bytes written out by hand.

#include "support/handbytes.h"
#include "support/recordtesting.h"

#include "controls/input_display/staterecords.h"

#include <QtTest>

namespace {

template <typename Record>
QByteArray streamed(const Record &record)
{
    // A fresh array written only by the record's operator<<, with no framing bytes around it.
    QByteArray bytes;
    ProjectStream out(&bytes, QIODevice::WriteOnly);
    out << record;
    return bytes;
}

template <typename Record>
bool readsInStep(Record &record, const QByteArray &bytes)
{
    // This adapts readInStep to any record with an operator>>.
    return readInStep(record, bytes, [](QDataStream *in, Record *r) { *in >> *r; });
}

StateText caption()
{
    // Every field differs from its default, so streaming a default field by mistake would show.
    StateText text;
    text.color = QColor(10, 20, 30);
    text.fontFamily = "宋体";
    text.styleBits = StyleBold | StyleUnderline;
    text.fontSize = 24;
    text.text = "开";
    return text;
}

HandBytes captionBytes()
{
    // The order is colour, font family, style, size, text. Bold with underline is stored as the
    // single int 9.
    return HandBytes().rgbColor(10, 20, 30).text("宋体").i32(9).i32(24).text("开");
}

} // namespace

class TestStateRecords : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void stateText();
    void stateLook();
    void stateMonitor();
    void stateTextTable();
    void damagedCounts_data();
    void damagedCounts();
};

void TestStateRecords::defaults()
{
    // A default caption is black, has empty strings, style 0 and size 16.
    QCOMPARE(streamed(StateText()), HandBytes().rgbColor(0, 0, 0).text("").i32(0).i32(16).text("").bytes());
    // A default look writes its picture path as a null string, which is distinct from the empty
    // text of a default caption, and its colour as invalid.
    QCOMPARE(streamed(StateLook()), HandBytes().i32(0).null().i32(0).i32(0).invalidColor().bytes());
    QCOMPARE(streamed(StateMonitor()),
             HandBytes().defaultAddress().flag(false).i32(0).flag(false).i32(0).i32(0).i32(0).i32(0).i32(0).bytes());
}

void TestStateRecords::stateText()
{
    QCOMPARE(streamed(caption()), captionBytes().bytes());
    StateText read;
    QVERIFY(readsInStep(read, captionBytes()));
    QVERIFY(read == caption());
}

void TestStateRecords::stateLook()
{
    StateLook look;
    look.lookKind = 1;
    look.picturePath = "Picture/Demo/on.sgx";
    look.lookParam = 3;
    look.alpha = 255;
    look.color = QColor(0, 0, 255);
    // The order is kind, picture path, param, alpha, colour.
    const HandBytes bytes = HandBytes().i32(1).text("Picture/Demo/on.sgx").i32(3).i32(255).rgbColor(0, 0, 255);
    QCOMPARE(streamed(look), bytes.bytes());
    StateLook read;
    QVERIFY(readsInStep(read, bytes));
    QVERIFY(read == look);
}

void TestStateRecords::stateMonitor()
{
    StateMonitor monitor;
    monitor.monitorAddress.setDefault(true);
    monitor.monitorOptionA = true;
    monitor.monitorParamA = 4;
    monitor.monitorsWriteAddress = true;
    // stateCount is 3 while only two values are set. The record below writes the vector's own
    // size, 2, before the values, not stateCount.
    monitor.stateCount = 3;
    monitor.monitorParamB = 5;
    monitor.monitorMode = 2;
    monitor.stateValues = {0.5, -2};
    monitor.monitorParamC = 6;
    const HandBytes bytes = HandBytes()
                                .wordAddress("LW", "0")
                                .flag(true).i32(4).flag(true).i32(3).i32(5).i32(2)
                                .i32(2).f64(0.5).f64(-2)
                                .i32(6);
    QCOMPARE(streamed(monitor), bytes.bytes());
    StateMonitor read;
    QVERIFY(readsInStep(read, bytes));
    QVERIFY(read == monitor);
}

void TestStateRecords::stateTextTable()
{
    // There are three rows: two captions, an empty row, and one caption. The empty row checks that
    // a zero count is written and read back as an empty row.
    const QVector<QVector<StateText>> table{{caption(), StateText()}, {}, {caption()}};
    const HandBytes bytes = HandBytes()
                                .i32(3)
                                .i32(2).raw(captionBytes()).rgbColor(0, 0, 0).text("").i32(0).i32(16).text("")
                                .i32(0)
                                .i32(1).raw(captionBytes());
    QByteArray written;
    {
        ProjectStream out(&written, QIODevice::WriteOnly);
        writeStateTexts(out, table);
    }
    QCOMPARE(written, bytes.bytes());
    QVector<QVector<StateText>> read;
    // readStateTexts replaces the contents of the nested vector with the rows it reads.
    QVERIFY(readInStep(read, bytes, [](QDataStream *in, QVector<QVector<StateText>> *t) { readStateTexts(*in, *t); }));
    QVERIFY(read == table);
}

void TestStateRecords::damagedCounts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("monitor");
    // The monitor's bytes up to its value count, so each monitor row differs only in that count.
    const HandBytes monitorHead =
        HandBytes().defaultAddress().flag(false).i32(0).flag(false).i32(0).i32(0).i32(0);
    // A count of 0x10000000 values cannot be backed by the four bytes that follow. The read must
    // reject it rather than allocate for it.
    QTest::newRow("state values beyond the bytes") << HandBytes(monitorHead).i32(0x10000000).i32(0).bytes() << true;
    QTest::newRow("negative state values") << HandBytes(monitorHead).i32(-1).i32(0).bytes() << true;
    // The row count is too large, then the first row claims 1000 or -5 languages with nothing
    // after it.
    QTest::newRow("states beyond the bytes") << HandBytes().i32(0x7fffffff).i32(0).bytes() << false;
    QTest::newRow("languages beyond the bytes") << HandBytes().i32(1).i32(1000).bytes() << false;
    QTest::newRow("negative languages") << HandBytes().i32(1).i32(-5).bytes() << false;
}

void TestStateRecords::damagedCounts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, monitor);
    ProjectStream in(bytes);
    if (monitor) {
        StateMonitor read;
        in >> read;
        // A rejected count leaves the monitor with no values at all, not with a partial list.
        QVERIFY(read.stateValues.isEmpty());
    } else {
        QVector<QVector<StateText>> read;
        QVERIFY(!readStateTexts(in, read));
    }
    // In both cases the damage is reported through the stream's status, so callers reading on can
    // see it.
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
}

QTEST_GUILESS_MAIN(TestStateRecords)
#include "tst_staterecords.moc"
