/*
 * The history alarm display stores only the shared alarm-display attributes after the base item.
 * It writes a 264-byte download record built from one caption-row layout. titleFields supplies its
 * five caption columns to the base class.
 */
#include "hisalarmitem.h"

#include "captionrows.h"

#include "items/controlrecord.h"
#include "project/conversioncontext.h"

const QVector<AlarmTitleField> &HisAlarmItem::titleFields() const
{
    // Each entry pairs a Chinese and an English caption with the AlarmColumnTitles member that
    // holds it. The captions are marked for translation under the AlarmDisplayAttr context but are
    // not translated here. The static table is built once and shared by all instances.
    static const QVector<AlarmTitleField> fields = {
        {QT_TRANSLATE_NOOP("AlarmDisplayAttr", "时间:"), QT_TRANSLATE_NOOP("AlarmDisplayAttr", "Time:"),
         &AlarmColumnTitles::timeTitle},
        {QT_TRANSLATE_NOOP("AlarmDisplayAttr", "日期:"), QT_TRANSLATE_NOOP("AlarmDisplayAttr", "Date:"),
         &AlarmColumnTitles::dateTitle},
        {QT_TRANSLATE_NOOP("AlarmDisplayAttr", "清除日期:"), QT_TRANSLATE_NOOP("AlarmDisplayAttr", "Delete date:"),
         &AlarmColumnTitles::clearDateTitle},
        {QT_TRANSLATE_NOOP("AlarmDisplayAttr", "清除时间:"), QT_TRANSLATE_NOOP("AlarmDisplayAttr", "Delete time"),
         &AlarmColumnTitles::clearTimeTitle},
        {QT_TRANSLATE_NOOP("AlarmDisplayAttr", "消息:"), QT_TRANSLATE_NOOP("AlarmDisplayAttr", "Message:"),
         &AlarmColumnTitles::messageTitle},
    };
    return fields;
}

HisAlarmItem::HisAlarmItem() = default;

int HisAlarmItem::kindId()
{
    return 20;
}

void HisAlarmItem::saveData(QDataStream *stream)
{
    QVisableItem::saveData(stream);
    // The shared attributes follow the base item's data, and loadData reads them in the same
    // order.
    mAttr.writeShared(*stream);
}

void HisAlarmItem::loadData(QDataStream *stream)
{
    QVisableItem::loadData(stream);
    if (stream->status() != QDataStream::Ok)
        return;
    mAttr.readShared(*stream);
}

void HisAlarmItem::compile(int, int, int)
{
    ControlRecord record(RecordLength, compileHeader(kindId(), sceneBoundingRect(), mPermissions));
    RecordWriter &writer = record.writer();
    // A single layout feeds both the body and the boundaries, so the column rows and the
    // boundaries written at 248 agree.
    const CaptionRowsLayout layout = captionRowsLayout(*this, mAttr.mRowCount);
    mAttr.writeBody(writer, layout);
    writeAlarmBoundaries(writer, 248, layout);
    // The record is appended only after every field has been written into it.
    record.append();
}

QList<AddressRecord> HisAlarmItem::dataAddresses()
{
    // The display exposes no addresses, and setDataAddresses ignores what it is given.
    return {};
}

void HisAlarmItem::setDataAddresses(const QList<AddressRecord> &)
{
}

QString HisAlarmItem::displayName()
{
    return gEnglishUi ? tr("History alarm display") : tr("历史报警显示器");
}

void HisAlarmItem::blankCaption(int language)
{
    mAttr.blankCaption(*this, language, mAttr.mFlagB ? 1 : 0);
}

