/*
 * Implements the settings that the alarm displays share: their stored form, their caption titles
 * per language and the body of their download record. writeShared and readShared carry the title
 * list, flags, colours, numbers and text in one order; readShared reports failure so that callers
 * stop reading. applyLanguage and blankCaption find caption children by item name ("Text" plus a
 * number) and set their text and font from one language's titles. titleTable and setTitle reach
 * the titles through the member pointers in AlarmTitleField, and writeBody and
 * writeAlarmBoundaries fill fixed offsets of the record.
 */
#include "alarmdisplayattr.h"

#include "captionrows.h"

#include "items/itemkeys.h"
#include "project/conversioncontext.h"
#include "project/panelencoding.h"
#include "project/recordwriter.h"
#include "project/streamio.h"
#include "shapes/qsimpletextitem.h"

#include <QDataStream>
#include <QGraphicsItem>

namespace {

// Each title takes 10 bytes of the record, so the three titles sit back to back at 216, 226 and
// 236.
constexpr int TitleBytes = 10;
constexpr double DefaultBoundary = 0.67;

void writeTitles(QDataStream &out, const AlarmColumnTitles &titles)
{
    // This order differs from the struct's member order; readTitles must follow this order, not
    // the declaration.
    out << titles.fontSize << titles.clearDateTitle << titles.clearTimeTitle << titles.dateTitle
        << titles.fontFamily << titles.messageTitle << titles.timeTitle;
}

void readTitles(QDataStream &in, AlarmColumnTitles &titles)
{
    in >> titles.fontSize >> titles.clearDateTitle >> titles.clearTimeTitle >> titles.dateTitle
        >> titles.fontFamily >> titles.messageTitle >> titles.timeTitle;
}

QString captionName(int number)
{
    // For example, 2 gives "Text2".
    return QStringLiteral("Text%1").arg(number);
}

} // namespace

bool operator==(const AlarmColumnTitles &a, const AlarmColumnTitles &b)
{
    return a.fontSize == b.fontSize && a.fontFamily == b.fontFamily && a.timeTitle == b.timeTitle
        && a.dateTitle == b.dateTitle && a.messageTitle == b.messageTitle && a.clearTimeTitle == b.clearTimeTitle
        && a.clearDateTitle == b.clearDateTitle;
}

void AlarmDisplayAttr::writeShared(QDataStream &out) const
{
    // The count comes first so that readShared knows how many entries to read back.
    out << qint32(mColumnTitles.size());
    for (const AlarmColumnTitles &titles : mColumnTitles)
        writeTitles(out, titles);
    out << mFlagA << mDateColumn << mFlagB << mTimeColumn;
    out << mColor1;
    out << mNumber << mRowCount;
    out << mText;
    out << mColor2 << mColor3 << mColor4 << mColor5;
}

bool AlarmDisplayAttr::readShared(QDataStream &in)
{
    // readList is given each entry's smallest size, 28 bytes, and readTitles to read one entry; if
    // the list fails, nothing after it is read.
    if (!StreamIO::readList(in, mColumnTitles, AlarmColumnTitles::MinBytes, readTitles))
        return false;
    in >> mFlagA >> mDateColumn >> mFlagB >> mTimeColumn;
    in >> StreamIO::color(mColor1);
    in >> mNumber >> mRowCount;
    in >> mText;
    in >> StreamIO::color(mColor2) >> StreamIO::color(mColor3) >> StreamIO::color(mColor4)
        >> StreamIO::color(mColor5);
    // Once a read fails, QDataStream leaves its status not Ok, so this one check covers every
    // field read above.
    return in.status() == QDataStream::Ok;
}

void AlarmDisplayAttr::applyLanguage(QGraphicsItem &control, int language)
{
    // An out-of-range language, negative included, also leaves mCurrentLanguage unchanged.
    if (language < 0 || language >= mColumnTitles.size())
        return;
    mCurrentLanguage = language;
    const AlarmColumnTitles &titles = mColumnTitles.at(language);
    // Captions are numbered over the shown columns: time, date, message.
    const QString timeName = mTimeColumn ? captionName(0) : QString();
    // With time and date both shown: Text0 is time, Text1 date and Text2 message. With only date
    // shown: Text0 is date and Text1 message. With neither shown, the message is Text0.
    const QString dateName = mDateColumn ? captionName(mTimeColumn ? 1 : 0) : QString();
    const QString messageName = captionName(int(mTimeColumn) + int(mDateColumn));
    for (QGraphicsItem *child : control.childItems()) {
        // Children that are not text shapes are skipped without a cast.
        auto *caption = child->type() == TextShapeType ? dynamic_cast<QSimpleTextItem *>(child) : nullptr;
        if (!caption)
            continue;
        const QString name = child->data(ItemNameKey).toString();
        const QString *title = nullptr;
        // The isNull tests keep the null name of a hidden column from matching a child that has no
        // name.
        if (!dateName.isNull() && name == dateName)
            title = &titles.dateTitle;
        else if (!timeName.isNull() && name == timeName)
            title = &titles.timeTitle;
        else if (name == messageName)
            title = &titles.messageTitle;
        if (!title)
            continue;
        // Text, size and family all come from the same language entry.
        caption->setText(*title);
        caption->setFontSize(titles.fontSize);
        caption->setFontFamily(titles.fontFamily);
    }
}

void AlarmDisplayAttr::convertOldTitles(int languageCount)
{
    QVector<AlarmColumnTitles> converted;
    // The result has exactly languageCount entries; stored entries beyond that are dropped.
    for (int i = 0; i < languageCount; ++i) {
        AlarmColumnTitles titles;
        if (i < mColumnTitles.size()) {
            const AlarmColumnTitles &stored = mColumnTitles.at(i);
            titles.timeTitle = stored.timeTitle;
            titles.dateTitle = stored.dateTitle;
            titles.messageTitle = stored.messageTitle;
        } else {
            titles.timeTitle = titles.dateTitle = titles.messageTitle = QStringLiteral("");
        }
        // Old records carry no font or clear titles, so every entry gets size 12, the translated
        // family name and empty clear titles.
        titles.fontSize = 12;
        titles.fontFamily = tr("宋体");
        titles.clearTimeTitle = QStringLiteral("");
        titles.clearDateTitle = QStringLiteral("");
        converted.append(titles);
    }
    mColumnTitles = converted;
}

LanguageTexts AlarmDisplayAttr::titleTable(const QString &ownerName, const QVector<AlarmTitleField> &fields) const
{
    LanguageTexts table;
    table.ownerName = ownerName;
    // Rows run language by language, then field by field: with 2 languages and 3 fields, row 4 is
    // language 1, field 1.
    for (int language = 0; language < mColumnTitles.size(); ++language) {
        for (int field = 0; field < fields.size(); ++field) {
            const AlarmTitleField &titleField = fields.at(field);
            table.languageIndexes.append(language);
            table.fieldIndexes.append(field);
            table.labels.append(gEnglishUi ? tr(titleField.englishLabel) : tr(titleField.label));
            // The member pointer picks which title of the language's entry becomes the row's text.
            table.texts.append(mColumnTitles.at(language).*titleField.title);
        }
    }
    return table;
}

void AlarmDisplayAttr::setTitle(int language, int field, const QVector<AlarmTitleField> &fields,
                                const QString &text)
{
    // An index outside either range is ignored.
    if (language < 0 || language >= mColumnTitles.size() || field < 0 || field >= fields.size())
        return;
    // The write goes through the field's member pointer, so fields decides which title changes.
    mColumnTitles[language].*fields.at(field).title = text;
}

QStringList AlarmDisplayAttr::fontFamilies() const
{
    QStringList families;
    // One family per language, in language order, with duplicates kept.
    for (const AlarmColumnTitles &titles : mColumnTitles)
        families << titles.fontFamily;
    return families;
}

void AlarmDisplayAttr::blankCaption(QGraphicsItem &control, int language, int number) const
{
    if (language < 0 || language >= mColumnTitles.size())
        return;
    const AlarmColumnTitles &titles = mColumnTitles.at(language);
    const QString name = captionName(number);
    for (QGraphicsItem *child : control.childItems()) {
        auto *caption = child->type() == TextShapeType ? dynamic_cast<QSimpleTextItem *>(child) : nullptr;
        // Every text-shape child with the matching name is emptied, not only the first.
        if (!caption || child->data(ItemNameKey).toString() != name)
            continue;
        caption->setText(QStringLiteral(""));
        caption->setFontSize(titles.fontSize);
        caption->setFontFamily(titles.fontFamily);
    }
}

void AlarmDisplayAttr::writeBody(RecordWriter &writer, const CaptionRowsLayout &layout) const
{
    // The layout writes its rows from offset 160, before the column flags at 176.
    layout.writeRows(writer, 160);
    writer.u8(176, mTimeColumn ? 1 : 0);
    writer.u8(177, mDateColumn ? 1 : 0);
    writer.u32(180, PanelEncoding::toPanelColor(mColor1));
    writer.i32(184, mNumber);
    writer.u32(188, PanelEncoding::toPanelColor(mColor3));
    writer.i32(192, mRowCount);
    writer.u32(196, PanelEncoding::toPanelColor(mColor4));
    writer.u32(200, PanelEncoding::toPanelColor(mColor5));
    // Without titles the three stay zero.
    if (mColumnTitles.isEmpty())
        return;
    // Only the first language's titles reach the record, each encoded by PanelEncoding::text into
    // TitleBytes bytes.
    const AlarmColumnTitles &titles = mColumnTitles.first();
    writer.bytes(216, PanelEncoding::text(titles.timeTitle, TitleBytes), TitleBytes);
    writer.bytes(226, PanelEncoding::text(titles.dateTitle, TitleBytes), TitleBytes);
    writer.bytes(236, PanelEncoding::text(titles.messageTitle, TitleBytes), TitleBytes);
}

void writeAlarmBoundaries(RecordWriter &writer, int offset, const CaptionRowsLayout &layout)
{
    // With no boundaries, the first is 0.67 and the second slot is not written; with one boundary,
    // only the first is written.
    writer.f64(offset, layout.boundaries.isEmpty() ? DefaultBoundary : layout.boundaries.at(0));
    if (layout.boundaries.size() >= 2)
        writer.f64(offset + 8, layout.boundaries.at(1));
}
