/*
 * Checks that ProjectInfo records stream through ProjectStream byte for byte against blocks built
 * with HandBytes. The stored field order is four texts, seven list texts, a fourth text, two
 * colours, a number, a text, two flags and a number. Each test either writes a record through
 * written() and compares the bytes, or reads a hand block and checks that the stream ended Ok
 * exactly at its end. Null and empty texts are kept apart, as are valid and invalid colours. A
 * read resets the fields a short block never reached.
 */
#include "project/projectinfo.h"
#include "project/streamio.h"

#include "support/handbytes.h"

#include <QtTest>

class TestProjectInfo : public QObject
{
    Q_OBJECT
private slots:
    void defaultRecordMatchesHandBytes();
    void filledRecordMatchesHandBytes();
    void readStartsFromNewRecord();

private:
    static QByteArray written(const ProjectInfo &info);
};

// Streams one record into a new byte array through a write-only ProjectStream, so the result can
// be compared directly with a hand block.
QByteArray TestProjectInfo::written(const ProjectInfo &info)
{
    QByteArray bytes;
    ProjectStream stream(&bytes, QIODevice::WriteOnly);
    stream << info;
    return bytes;
}

// The block a default ProjectInfo writes: every text is a null marker, both colours are invalid,
// the numbers are 0 and both flags are false. The HandBytes converts to QByteArray on return.
static QByteArray defaultBlock()
{
    HandBytes block;
    block.null().null().null().null(); // text 1, name, texts 2 and 3
    for (int i = 0; i < 7; ++i)
        block.null();
    block.null(); // text 4
    block.invalidColor().invalidColor();
    block.i32(0).null().flag(false).flag(false).i32(0);
    return block;
}

void TestProjectInfo::defaultRecordMatchesHandBytes()
{
    const ProjectInfo fresh;
    QCOMPARE(written(fresh), defaultBlock());

    ProjectInfo read;
    ProjectStream stream(defaultBlock());
    stream >> read;
    QCOMPARE(stream.status(), QDataStream::Ok);
    QVERIFY(stream.atEnd());
    QVERIFY(read == fresh);
    // A null project name and list text must come back null, not empty, and the colours must come
    // back invalid, because the default block writes null markers and invalid colours for them.
    QVERIFY(read.mProjectName.isNull());
    QVERIFY(read.mTexts[6].isNull());
    QVERIFY(!read.mColor1.isValid());
    QVERIFY(!read.mColor2.isValid());
}

void TestProjectInfo::filledRecordMatchesHandBytes()
{
    HandBytes block;
    block.text("作者").text("Line3").text("").text("t3");
    for (int i = 0; i < 7; ++i)
        block.text(QString::number(i));
    block.text("t4").rgbColor(255, 128, 0).rgbColor(1, 2, 3, 4);
    block.i32(-7).text("t5").flag(true).flag(false).i32(123456);

    ProjectInfo read;
    ProjectStream stream(block.bytes());
    stream >> read;
    QCOMPARE(stream.status(), QDataStream::Ok);
    QVERIFY(stream.atEnd());
    QCOMPARE(read.mText1, QString("作者"));
    QCOMPARE(read.mProjectName, QString("Line3"));
    // The third block text is "", so mText2 must be an empty text that is not null; a null text
    // would write a null marker and the round trip below would fail.
    QVERIFY(!read.mText2.isNull());
    QVERIFY(read.mText2.isEmpty());
    QCOMPARE(read.mText3, QString("t3"));
    QCOMPARE(read.mTexts[0], QString("0"));
    QCOMPARE(read.mTexts[6], QString("6"));
    QCOMPARE(read.mText4, QString("t4"));
    QCOMPARE(read.mColor1, QColor(255, 128, 0));
    QCOMPARE(read.mColor2, QColor(1, 2, 3, 4));
    QCOMPARE(read.mNumber1, -7);
    QCOMPARE(read.mText5, QString("t5"));
    QCOMPARE(read.mFlag1, true);
    QCOMPARE(read.mFlag2, false);
    QCOMPARE(read.mNumber2, 123456);

    // Writing the read record must repeat the hand bytes, so each field is written back in the
    // order it was read.
    QCOMPARE(written(read), block.bytes());
}

void TestProjectInfo::readStartsFromNewRecord()
{
    ProjectInfo previous;
    previous.mProjectName = "Old";
    previous.mText5 = "old text";
    previous.mFlag2 = true;
    previous.mNumber2 = 99;

    // A block cut short after the project name.
    const QByteArray cut = HandBytes().text("a").text("New");
    ProjectStream stream(cut);
    // The block ends after two texts: the first fills mText1 and the second mProjectName, and
    // every later read runs past the end.
    stream >> previous;
    QCOMPARE(stream.status(), QDataStream::ReadPastEnd);
    QCOMPARE(previous.mProjectName, QString("New"));
    // Fields the cut block never reached take start values instead of keeping previous's: mText5
    // empty, mFlag2 false, mNumber2 0.
    QVERIFY(previous.mText5.isEmpty());
    QCOMPARE(previous.mFlag2, false);
    QCOMPARE(previous.mNumber2, 0);
}

QTEST_MAIN(TestProjectInfo)
#include "tst_projectinfo.moc"
