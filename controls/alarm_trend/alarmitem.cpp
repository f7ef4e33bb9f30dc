/*
 * Gives the alarm display its kind, title fields, stored form and download record. Saving and
 * loading handle the shared attributes first, then the text list, then, for data versions above
 * 111, the current language and option. Records from source versions 111 and below get their
 * titles rebuilt for the project's languages after loading. compile writes mAttr's body, then the
 * current language at 248 for newer versions, then the column boundaries at 252.
 */
#include "alarmitem.h"

#include "captionrows.h"

#include "items/controlrecord.h"
#include "project/conversioncontext.h"
#include "project/dataversion.h"
#include "project/projectproperties.h"
#include "project/streamio.h"

const QVector<AlarmTitleField> &AlarmItem::titleFields() const
{
    // A function-local static, so every call returns the same three fields in the captions' order:
    // time, date, message.
    static const QVector<AlarmTitleField> fields = {
        {QT_TRANSLATE_NOOP("AlarmDisplayAttr", "时间:"), QT_TRANSLATE_NOOP("AlarmDisplayAttr", "Time:"),
         &AlarmColumnTitles::timeTitle},
        {QT_TRANSLATE_NOOP("AlarmDisplayAttr", "日期:"), QT_TRANSLATE_NOOP("AlarmDisplayAttr", "Date:"),
         &AlarmColumnTitles::dateTitle},
        {QT_TRANSLATE_NOOP("AlarmDisplayAttr", "消息:"), QT_TRANSLATE_NOOP("AlarmDisplayAttr", "Message:"),
         &AlarmColumnTitles::messageTitle},
    };
    return fields;
}

namespace {

int projectLanguageCount()
{
    const ConversionContext *context = ConversionContext::current();
    // Without a context or project properties the count is 0, and convertOldTitles then empties
    // the title list.
    return context && context->mProjectProperties ? context->mProjectProperties->languageSlots() : 0;
}

} // namespace

AlarmItem::AlarmItem() = default;

int AlarmItem::kindId()
{
    return 18;
}

void AlarmItem::saveData(QDataStream *stream)
{
    QVisableItem::saveData(stream);
    QDataStream &out = *stream;
    mAttr.writeShared(out);
    out << mAttr.mTextList;
    if (DataVersion::current() > 111)
        out << mAttr.mCurrentLanguage << mAttr.mOption;
}

void AlarmItem::loadData(QDataStream *stream)
{
    QVisableItem::loadData(stream);
    if (stream->status() != QDataStream::Ok)
        return;
    QDataStream &in = *stream;
    // A failed shared read stops here, so the old-title conversion never runs on half-read data.
    if (!mAttr.readShared(in) || !StreamIO::readStringList(in, mAttr.mTextList))
        return;
    if (DataVersion::current() > 111)
        in >> mAttr.mCurrentLanguage >> mAttr.mOption;
    // The conversion depends on the version the data came from (DataVersion::source), while the
    // extra fields follow DataVersion::current.
    if (in.status() == QDataStream::Ok && DataVersion::source() <= 111)
        mAttr.convertOldTitles(projectLanguageCount());
}

void AlarmItem::compile(int, int, int)
{
    ControlRecord record(RecordLength, compileHeader(kindId(), sceneBoundingRect(), mPermissions));
    RecordWriter &writer = record.writer();
    // mRowCount shapes the caption row layout, which feeds both the body rows and the boundaries
    // at 252.
    const CaptionRowsLayout layout = captionRowsLayout(*this, mAttr.mRowCount);
    mAttr.writeBody(writer, layout);
    if (DataVersion::current() > 111)
        writer.i32(248, mAttr.mCurrentLanguage);
    writeAlarmBoundaries(writer, 252, layout);
    record.append();
}

QString AlarmItem::displayName()
{
    return gEnglishUi ? tr("Alarm display") : tr("报警显示器");
}

void AlarmItem::blankFirstCaption(int language)
{
    mAttr.blankCaption(*this, language, 0);
}

