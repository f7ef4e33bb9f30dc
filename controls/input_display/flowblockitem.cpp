/*
 * Persists and compiles the flow block. Its settings are written to the project stream in full,
 * after the base control's data. Three of its numbers and the trigger address go into a
 * fixed-length download record. The trigger address is the only data address the converter can
 * read or replace, and it heads the address list ahead of the permission entries. Selecting a
 * state and refreshing the view do nothing.
 */
#include "flowblockitem.h"

#include "items/controlrecord.h"
#include "project/conversioncontext.h"

QDataStream &operator<<(QDataStream &stream, const FlowBlockSettings &s)
{
    // This field order is the stream format and does not follow the struct's declaration order.
    // operator>> must list the same fields in the same order, or every later field is read into
    // the wrong member.
    return stream << s.mFlagA << s.mNumberD << s.mNumberB << s.mNumberC << s.mNumberA << s.mValueE << s.mTextI
                  << s.mTextA << s.mTextE << s.mTextD << s.mTextC << s.mTextB << s.mValueF << s.mTextF << s.mValueD
                  << s.mValueC << s.mValueA << s.mValueB << s.mTextJ << s.mTextG << s.mTextH << s.mTriggerAddress
                  << s.mFlagB << s.mValueG << s.mValueH;
}

QDataStream &operator>>(QDataStream &stream, FlowBlockSettings &s)
{
    return stream >> s.mFlagA >> s.mNumberD >> s.mNumberB >> s.mNumberC >> s.mNumberA >> s.mValueE >> s.mTextI
                  >> s.mTextA >> s.mTextE >> s.mTextD >> s.mTextC >> s.mTextB >> s.mValueF >> s.mTextF >> s.mValueD
                  >> s.mValueC >> s.mValueA >> s.mValueB >> s.mTextJ >> s.mTextG >> s.mTextH >> s.mTriggerAddress
                  >> s.mFlagB >> s.mValueG >> s.mValueH;
}

FlowBlockItem::FlowBlockItem() = default;

int FlowBlockItem::kindId()
{
    return 21;
}

void FlowBlockItem::saveData(QDataStream *stream)
{
    QVisableItem::saveData(stream);
    *stream << mSettings;
}

void FlowBlockItem::loadData(QDataStream *stream)
{
    QVisableItem::loadData(stream);
    // A failed base read stops here, so the settings keep their previous values instead of being
    // filled from a broken stream.
    if (stream->status() != QDataStream::Ok)
        return;
    *stream >> mSettings;
}

void FlowBlockItem::assignSettings(const FlowBlockSettings &settings)
{
    mSettings = settings;
}

void FlowBlockItem::compile(int, int, int)
{
    // The record is RecordLength (208) bytes long and is built on a header made from the kind, the
    // scene bounding rect and the permissions.
    ControlRecord record(RecordLength, compileHeader(kindId(), sceneBoundingRect(), mPermissions));
    RecordWriter &writer = record.writer();
    // Only the low 16 bits of each 32-bit number are kept, so 0x12345 is written as 0x2345.
    // Offsets 160, 162 and 164 take numbers A, B and D; number C is not written.
    writer.i16(160, qint16(mSettings.mNumberA & 0xffff));
    writer.i16(162, qint16(mSettings.mNumberB & 0xffff));
    writer.i16(164, qint16(mSettings.mNumberD & 0xffff));
    // The trigger address is encoded as a control address starting at offset 172, past the three
    // numbers.
    compileControlAddress(mSettings.mTriggerAddress).write(writer, 172);
    record.append();
}

QList<AddressRecord> FlowBlockItem::dataAddresses()
{
    return {mSettings.mTriggerAddress};
}

void FlowBlockItem::setDataAddresses(const QList<AddressRecord> &addresses)
{
    // An empty list leaves the trigger address unchanged, and entries after the first are ignored.
    if (!addresses.isEmpty())
        mSettings.mTriggerAddress = addresses.first();
}

void FlowBlockItem::selectState(int, int)
{
}

void FlowBlockItem::refreshView(int, int)
{
}

QString FlowBlockItem::displayName()
{
    return gEnglishUi ? tr("Flow-block") : tr("流动块");
}

QVector<AddressEntry> FlowBlockItem::addressList()
{
    const QString permissionLabel = gEnglishUi ? tr("Flow-block--permissions addr") : tr("流动块--权限地址");
    const QVector<AddressEntry> permissions = permissionEntries(permissionLabel);
    // The list is rebuilt on every call. Its entry holds a pointer to the live trigger address, so
    // edits made through it change the settings.
    mControlAddressList.clear();
    mControlAddressList.append(
        {&mSettings.mTriggerAddress, gEnglishUi ? tr("Flow-block--trigger addr") : tr("流动块--触发地址"), 0});
    mControlAddressList += permissions;
    return mControlAddressList;
}
