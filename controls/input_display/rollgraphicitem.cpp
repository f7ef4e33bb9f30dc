/*
 * Streams the spin button's settings as one block after the base item's record, offers only the
 * write address for address editing, and lists it ahead of the permission entries. The two stream
 * operators must name the same fields in the same order, which is not the struct's declaration
 * order. When addresses are replaced, the stored write text follows the new write address.
 */
#include "rollgraphicitem.h"

#include "project/conversioncontext.h"

QDataStream &operator<<(QDataStream &stream, const SpinButtonSettings &s)
{
    // A field added to the settings must go here and into operator>> at the same position, or each
    // field after it is read into the wrong member.
    return stream << s.mFlagA << s.mFlagC << s.mFlagB << s.mValueG << s.mValueD << s.mValueB << s.mTextE << s.mTextF
                  << s.mNumberF << s.mValueA << s.mValueF << s.mNumberE << s.mFlagD << s.mValueC << s.mValueE
                  << s.mWriteAddress << s.mTextG << s.mNumberD << s.mTextH << s.mNumberC << s.mTextA << s.mTextB
                  << s.mTextC << s.mTextD << s.mNumberA << s.mNumberB << s.mWriteText << s.mAddressB << s.mAddressC;
}

QDataStream &operator>>(QDataStream &stream, SpinButtonSettings &s)
{
    return stream >> s.mFlagA >> s.mFlagC >> s.mFlagB >> s.mValueG >> s.mValueD >> s.mValueB >> s.mTextE >> s.mTextF
                  >> s.mNumberF >> s.mValueA >> s.mValueF >> s.mNumberE >> s.mFlagD >> s.mValueC >> s.mValueE
                  >> s.mWriteAddress >> s.mTextG >> s.mNumberD >> s.mTextH >> s.mNumberC >> s.mTextA >> s.mTextB
                  >> s.mTextC >> s.mTextD >> s.mNumberA >> s.mNumberB >> s.mWriteText >> s.mAddressB >> s.mAddressC;
}

rollGraphicItem::rollGraphicItem() = default;

int rollGraphicItem::kindId()
{
    return 44;
}

void rollGraphicItem::saveData(QDataStream *stream)
{
    QVisableItem::saveData(stream);
    *stream << mSettings;
}

void rollGraphicItem::loadData(QDataStream *stream)
{
    QVisableItem::loadData(stream);
    // On a failed base read the settings keep their earlier values.
    if (stream->status() != QDataStream::Ok)
        return;
    *stream >> mSettings;
}

void rollGraphicItem::assignSettings(const SpinButtonSettings &settings)
{
    mSettings = settings;
}

QList<AddressRecord> rollGraphicItem::dataAddresses()
{
    // Only the write address is offered; mAddressB and mAddressC are streamed but never reported
    // or replaced.
    return {mSettings.mWriteAddress};
}

void rollGraphicItem::setDataAddresses(const QList<AddressRecord> &addresses)
{
    if (addresses.isEmpty())
        return;
    mSettings.mWriteAddress = addresses.first();
    // The text is taken from the new address so the two are written back consistently.
    mSettings.mWriteText = mSettings.mWriteAddress.mAddressText;
}

QString rollGraphicItem::displayName()
{
    return gEnglishUi ? tr("Spin button") : tr("旋转按钮");
}

QVector<AddressEntry> rollGraphicItem::addressList()
{
    const QString permissionLabel = gEnglishUi ? tr("Rotat button--premissions addr") : tr("旋转按钮--权限地址");
    // The permission entries come from the base with this control's own label.
    const QVector<AddressEntry> permissions = permissionEntries(permissionLabel);
    // Rebuilt on each call with the write address first, then the permissions; the entries point
    // into mSettings.
    mControlAddressList.clear();
    mControlAddressList.append(
        {&mSettings.mWriteAddress, gEnglishUi ? tr("Rotat button--Write addr") : tr("旋转按钮--写入地址"), 1});
    mControlAddressList += permissions;
    return mControlAddressList;
}
