#include "flowblockitem.h"

#include "items/controlrecord.h"
#include "project/conversioncontext.h"

FlowBlockItem::FlowBlockItem() = default;

int FlowBlockItem::kindId()
{
    return 21;
}

void FlowBlockItem::saveData(QDataStream *stream)
{
    QVisableItem::saveData(stream);
    *stream << mFlagA << mNumberD << mNumberB << mNumberC << mNumberA << mValueE << mTextI << mTextA << mTextE
            << mTextD << mTextC << mTextB << mValueF << mTextF << mValueD << mValueC << mValueA << mValueB << mTextJ
            << mTextG << mTextH << mTriggerAddress << mFlagB << mValueG << mValueH;
}

void FlowBlockItem::loadData(QDataStream *stream)
{
    QVisableItem::loadData(stream);
    if (stream->status() != QDataStream::Ok)
        return;
    *stream >> mFlagA >> mNumberD >> mNumberB >> mNumberC >> mNumberA >> mValueE >> mTextI >> mTextA >> mTextE
        >> mTextD >> mTextC >> mTextB >> mValueF >> mTextF >> mValueD >> mValueC >> mValueA >> mValueB >> mTextJ
        >> mTextG >> mTextH >> mTriggerAddress >> mFlagB >> mValueG >> mValueH;
}

void FlowBlockItem::compile(int, int, int)
{
    ControlRecord record(RecordLength, compileHeader(kindId(), sceneBoundingRect(), mPermissions));
    RecordWriter &writer = record.writer();
    writer.i16(160, qint16(mNumberA & 0xffff));
    writer.i16(162, qint16(mNumberB & 0xffff));
    writer.i16(164, qint16(mNumberD & 0xffff));
    compileControlAddress(mTriggerAddress).write(writer, 172);
    record.append();
}

QList<AddressRecord> FlowBlockItem::dataAddresses()
{
    return {mTriggerAddress};
}

void FlowBlockItem::setDataAddresses(const QList<AddressRecord> &addresses)
{
    if (!addresses.isEmpty())
        mTriggerAddress = addresses.first();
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
    mControlAddressList.clear();
    mControlAddressList.append(
        {&mTriggerAddress, gEnglishUi ? tr("Flow-block--trigger addr") : tr("流动块--触发地址"), 0});
    mControlAddressList += permissions;
    return mControlAddressList;
}
