/*
 * Holds a move track control's settings and carries them between the project stream, the editor
 * and the address tools. loadData reads the base item, then every setting including the two range
 * addresses, resolves the look's picture path and takes the background item. saveData writes the
 * same settings without the two range addresses. Above data version 113, saveData writes a
 * non-constant range as stored and only then resets the in-memory mode, minimum and maximum.
 * dataAddresses and setDataAddresses reach the write address, and addressList reaches it through
 * pointers into mSettings.
 */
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
    MoveTrackSettings &s = mSettings;
    out << s.mWriteText << s.mWriteAddress << s.mValueA << s.mValueB << s.mRangeMode;
    // Each range value is written before it is reset, so the record keeps the stored ones. For
    // example, at version 114 an AddressRange of "5" to "50" is written as 1, "5", "50", leaves
    // mSettings holding 0, "0" and "100", and reports the warning once.
    const bool rule = DataVersion::current() > 113 && s.mRangeMode != ConstantRange;
    if (rule)
        s.mRangeMode = ConstantRange;
    out << s.mRangeMin;
    if (rule)
        s.mRangeMin = QStringLiteral("0");
    out << s.mRangeMax;
    if (rule) {
        s.mRangeMax = QStringLiteral("100");
        reportMessage(tr("Lumetra 移动轨迹：没有地址范围类型，范围设置最小值调整为0，最大值调整为100"), MessageWarning);
    }
    out << s.mLook;
}

void moveTrackItem::loadData(QDataStream *stream)
{
    QVisableItem::loadData(stream);
    // Stops when the base item's read failed, leaving mSettings as it was.
    if (stream->status() != QDataStream::Ok)
        return;
    QDataStream &in = *stream;
    MoveTrackSettings &s = mSettings;
    in >> s.mWriteText >> s.mWriteAddress >> s.mValueA >> s.mValueB >> s.mRangeMode >> s.mRangeMin
        >> s.mRangeMinAddress >> s.mRangeMax >> s.mRangeMaxAddress >> s.mLook;
    // The stored picture path is resolved for the look kind read with it.
    s.mLook.picturePath = resolvePicturePath(s.mLook.picturePath, s.mLook.lookKind);
    mBackItem = backgroundItem();
}

void moveTrackItem::assignSettings(const MoveTrackSettings &settings)
{
    mSettings = settings;
}

QList<AddressRecord> moveTrackItem::dataAddresses()
{
    return {mSettings.mWriteAddress};
}

void moveTrackItem::setDataAddresses(const QList<AddressRecord> &addresses)
{
    if (addresses.isEmpty())
        return;
    mSettings.mWriteAddress = addresses.first();
    // The address text is copied into mWriteText so the text written first in the record follows
    // the new address.
    mSettings.mWriteText = mSettings.mWriteAddress.mAddressText;
}

void moveTrackItem::refreshView(int state, int language)
{
    selectState(state, language);
}

void moveTrackItem::selectState(int, int)
{
    // The single look is drawn whatever the state and language.
    setBackground(mSettings.mLook.picturePath, mSettings.mLook.lookKind, 255, QColor(0, 0, 0));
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
    // The list is rebuilt on each call and its entries point into mSettings. The two range
    // addresses appear only in AddressRange mode, ahead of the permission entries.
    mControlAddressList.append({&mSettings.mWriteAddress, tr("移动轨迹--写入地址"), 1});
    if (mSettings.mRangeMode == AddressRange) {
        mControlAddressList.append({&mSettings.mRangeMinAddress,
                                    gEnglishUi ? tr("The move track path range sets the minimum address")
                                               : tr("移动轨迹范围设置最小值地址"),
                                    1});
        mControlAddressList.append({&mSettings.mRangeMaxAddress,
                                    gEnglishUi ? tr("The move track path range sets the maximum address")
                                               : tr("移动轨迹范围设置最大值地址"),
                                    1});
    }
    mControlAddressList += permissions;
    return mControlAddressList;
}

QVector<ControlPictures::Field> moveTrackItem::pictureFields()
{
    // Look kinds that name no picture give no field; otherwise one field points at the look's
    // path.
    if (!LookKind::namesPicture(mSettings.mLook.lookKind))
        return {};
    return {{&mSettings.mLook.picturePath, true, true}};
}
