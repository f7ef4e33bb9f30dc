#ifndef ALARMDISPLAYATTR_H
#define ALARMDISPLAYATTR_H

#include "items/grouptypes.h"

#include <QColor>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

class QDataStream;
class QGraphicsItem;
class RecordWriter;
struct CaptionRowsLayout;

// The caption font and the column titles of an alarm display in one language.
struct AlarmColumnTitles {
    // Font size, then six texts.
    static constexpr qint64 MinBytes = 4 + 6 * 4;

    qint32 fontSize = 0;
    QString fontFamily;
    QString timeTitle;
    QString dateTitle;
    QString messageTitle;
    QString clearTimeTitle;
    QString clearDateTitle;
};

bool operator==(const AlarmColumnTitles &a, const AlarmColumnTitles &b);

// One title of the text table: its label and the member it edits.
struct AlarmTitleField {
    const char *label;
    const char *englishLabel;
    QString AlarmColumnTitles::*title;
};

// The display settings the alarm display and the history alarm display
// share. The colours and numbers are kept and compiled, never interpreted.
class AlarmDisplayAttr
{
    Q_DECLARE_TR_FUNCTIONS(AlarmDisplayAttr)
public:
    // The part of the record both displays store: the titles of every
    // language, the column flags, colours, numbers and the text.
    void writeShared(QDataStream &out) const;
    // False when the stream is no longer Ok.
    bool readShared(QDataStream &in);

    // Shows the titles of language in the caption children of control
    // ("Text0".."Text2": time, date, message, each only when shown). A
    // language without titles, negative among them, changes nothing.
    void applyLanguage(QGraphicsItem &control, int language);

    // Rebuilds the titles of an old record with one entry per language;
    // languages without a stored entry get empty titles.
    void convertOldTitles(int languageCount);

    // The titles of every language, field by field in the order of fields.
    LanguageTexts titleTable(const QString &ownerName, const QVector<AlarmTitleField> &fields) const;
    void setTitle(int language, int field, const QVector<AlarmTitleField> &fields, const QString &text);
    QStringList fontFamilies() const;

    // Empties the caption child "Text<number>" of control and gives it the
    // caption font of language; a language without titles changes nothing.
    // The current language stays.
    void blankCaption(QGraphicsItem &control, int language, int number) const;

    // The body both download records share, from the rows below the caption
    // row to the three titles of the first language (offsets 160 to 245).
    void writeBody(RecordWriter &writer, const CaptionRowsLayout &layout) const;

    QColor mColor1;
    QColor mColor2;
    qint32 mNumber = 0;
    QString mText = QStringLiteral("");
    QColor mColor3;
    qint32 mRowCount = 0;
    QColor mColor4;
    QColor mColor5;
    bool mTimeColumn = false;
    qint32 mCurrentLanguage = 0;
    qint32 mOption = 1;
    bool mDateColumn = false;
    bool mFlagB = false;
    bool mFlagA = false;
    QVector<AlarmColumnTitles> mColumnTitles;
    QStringList mTextList;
};

// The column boundaries of an alarm display's download record at offset: the
// first (0.67 without separators), and the second when there is one.
void writeAlarmBoundaries(RecordWriter &writer, int offset, const CaptionRowsLayout &layout);

#endif // ALARMDISPLAYATTR_H
