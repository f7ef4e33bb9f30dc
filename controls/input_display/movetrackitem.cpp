#include "movetrackitem.h"

#include "project/conversioncontext.h"
#include "project/dataversion.h"
#include "project/picturepaths.h"

moveTrackItem::moveTrackItem() = default;

int moveTrackItem::kindId()
{
    return 50;
}

void moveTrackItem::saveData(QDataStream *stream)
{
    QVisableItem::saveData(stream);
    QDataStream &out = *stream;
    out << mWriteText << mWriteAddress << mValueA << mValueB << mRangeMode;
    const bool rule = DataVersion::current() > 113 && mRangeMode != ConstantRange;
    if (rule)
        mRangeMode = ConstantRange;
    out << mRangeMin;
    if (rule)
        mRangeMin = QStringLiteral("0");
    out << mRangeMax;
    if (rule) {
        mRangeMax = QStringLiteral("100");
        reportMessage(tr("Lumetra 移动轨迹：没有地址范围类型，范围设置最小值调整为0，最大值调整为100"), MessageWarning);
    }
    out << mLook;
}

void moveTrackItem::loadData(QDataStream *stream)
{
    QVisableItem::loadData(stream);
    if (stream->status() != QDataStream::Ok)
        return;
    QDataStream &in = *stream;
    in >> mWriteText >> mWriteAddress >> mValueA >> mValueB >> mRangeMode >> mRangeMin >> mRangeMinAddress
        >> mRangeMax >> mRangeMaxAddress >> mLook;
    mLook.picturePath = resolvePicturePath(mLook.picturePath, mLook.lookKind);
    mBackItem = backgroundItem();
}

QList<AddressRecord> moveTrackItem::dataAddresses()
{
    return {mWriteAddress};
}

void moveTrackItem::setDataAddresses(const QList<AddressRecord> &addresses)
{
    if (addresses.isEmpty())
        return;
    mWriteAddress = addresses.first();
    mWriteText = mWriteAddress.mAddressText;
}

void moveTrackItem::refreshView(int state, int language)
{
    selectState(state, language);
}

void moveTrackItem::selectState(int, int)
{
    setBackground(mLook.picturePath, mLook.lookKind, 255, QColor(0, 0, 0));
}

QString moveTrackItem::displayName()
{
    return tr("移动轨迹");
}

QVector<AddressEntry> moveTrackItem::addressList()
{
    const QString permissionLabel = gEnglishUi ? tr("move track--Permission address") : tr("移动轨迹--权限地址");
    const QVector<AddressEntry> permissions = permissionEntries(permissionLabel);
    mControlAddressList.clear();
    mControlAddressList.append({&mWriteAddress, tr("移动轨迹--写入地址"), 1});
    if (mRangeMode == AddressRange) {
        mControlAddressList.append({&mRangeMinAddress,
                                    gEnglishUi ? tr("The move track path range sets the minimum address")
                                               : tr("移动轨迹范围设置最小值地址"),
                                    1});
        mControlAddressList.append({&mRangeMaxAddress,
                                    gEnglishUi ? tr("The move track path range sets the maximum address")
                                               : tr("移动轨迹范围设置最大值地址"),
                                    1});
    }
    mControlAddressList += permissions;
    return mControlAddressList;
}

QVector<ControlPictures::Field> moveTrackItem::pictureFields()
{
    if (!LookKind::namesPicture(mLook.lookKind))
        return {};
    return {{&mLook.picturePath, true, true}};
}
