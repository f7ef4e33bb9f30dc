#include "rollgraphicitem.h"

#include "project/conversioncontext.h"

rollGraphicItem::rollGraphicItem() = default;

int rollGraphicItem::kindId()
{
    return 44;
}

void rollGraphicItem::saveData(QDataStream *stream)
{
    QVisableItem::saveData(stream);
    *stream << mFlagA << mFlagC << mFlagB << mValueG << mValueD << mValueB << mTextE << mTextF << mNumberF << mValueA
            << mValueF << mNumberE << mFlagD << mValueC << mValueE << mWriteAddress << mTextG << mNumberD << mTextH
            << mNumberC << mTextA << mTextB << mTextC << mTextD << mNumberA << mNumberB << mWriteText << mAddressB
            << mAddressC;
}

void rollGraphicItem::loadData(QDataStream *stream)
{
    QVisableItem::loadData(stream);
    if (stream->status() != QDataStream::Ok)
        return;
    *stream >> mFlagA >> mFlagC >> mFlagB >> mValueG >> mValueD >> mValueB >> mTextE >> mTextF >> mNumberF >> mValueA
        >> mValueF >> mNumberE >> mFlagD >> mValueC >> mValueE >> mWriteAddress >> mTextG >> mNumberD >> mTextH
        >> mNumberC >> mTextA >> mTextB >> mTextC >> mTextD >> mNumberA >> mNumberB >> mWriteText >> mAddressB
        >> mAddressC;
}

QList<AddressRecord> rollGraphicItem::dataAddresses()
{
    return {mWriteAddress};
}

void rollGraphicItem::setDataAddresses(const QList<AddressRecord> &addresses)
{
    if (addresses.isEmpty())
        return;
    mWriteAddress = addresses.first();
    mWriteText = mWriteAddress.mAddressText;
}

QString rollGraphicItem::displayName()
{
    return gEnglishUi ? tr("Spin button") : tr("旋转按钮");
}

QVector<AddressEntry> rollGraphicItem::addressList()
{
    const QString permissionLabel = gEnglishUi ? tr("Rotat button--premissions addr") : tr("旋转按钮--权限地址");
    const QVector<AddressEntry> permissions = permissionEntries(permissionLabel);
    mControlAddressList.clear();
    mControlAddressList.append(
        {&mWriteAddress, gEnglishUi ? tr("Rotat button--Write addr") : tr("旋转按钮--写入地址"), 1});
    mControlAddressList += permissions;
    return mControlAddressList;
}
