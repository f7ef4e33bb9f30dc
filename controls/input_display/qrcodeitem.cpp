#include "qrcodeitem.h"

#include "items/controlrecord.h"
#include "project/conversioncontext.h"
#include "project/dataversion.h"
#include "project/panelencoding.h"
#include "project/picturepaths.h"

QRcodeItem::QRcodeItem() = default;

int QRcodeItem::kindId()
{
    return 52;
}

void QRcodeItem::saveData(QDataStream *stream)
{
    QVisableItem::saveData(stream);
    QDataStream &out = *stream;
    out << mNumberText << mDescription;
    if (DataVersion::current() > 113 && !mDescription.isEmpty()) {
        mDescription = QStringLiteral("");
        reportMessage(tr("Lumetra 二维码：没有描述选项，删除描述选项"), MessageError);
    }
    out << mCharacterCount << mWriteAddress << mLook;
}

void QRcodeItem::loadData(QDataStream *stream)
{
    QVisableItem::loadData(stream);
    if (stream->status() != QDataStream::Ok)
        return;
    QDataStream &in = *stream;
    in >> mNumberText >> mDescription >> mCharacterCount >> mWriteAddress >> mLook;
    mLook.picturePath = resolvePicturePath(mLook.picturePath, mLook.lookKind);
    mBackItem = backgroundItem();
}

void QRcodeItem::compile(int, int, int)
{
    // Two characters to a unit, an odd one taking a unit of its own.
    mWriteAddress.mLength = mCharacterCount / 2 + (mCharacterCount % 2 != 0 ? 1 : 0);
    const CompiledAddress written = compileControlAddress(mWriteAddress);
    ControlRecord record(RecordLength, compileHeader(kindId(), sceneBoundingRect(), mPermissions));
    RecordWriter &writer = record.writer();
    bool isNumber = false;
    const qint32 number = mNumberText.toInt(&isNumber, 10);
    writer.i32(160, isNumber ? number : 0);
    written.write(writer, 164);
    writer.bytes(200, PanelEncoding::text(mDescription, DescriptionBytes), DescriptionBytes);
    writer.i32(456, mCharacterCount);
    record.append();
}

QList<AddressRecord> QRcodeItem::dataAddresses()
{
    return {mWriteAddress};
}

void QRcodeItem::setDataAddresses(const QList<AddressRecord> &addresses)
{
    if (addresses.isEmpty())
        return;
    mWriteAddress = addresses.first();
    mNumberText = mWriteAddress.mAddressText;
}

void QRcodeItem::selectState(int, int)
{
    setBackground(mLook.picturePath, mLook.lookKind, 255, QColor(0, 0, 0));
}

QString QRcodeItem::displayName()
{
    return tr("二维码");
}

QVector<AddressEntry> QRcodeItem::addressList()
{
    const QString permissionLabel = gEnglishUi ? tr("Permission address") : tr("权限地址");
    const QVector<AddressEntry> permissions = permissionEntries(permissionLabel);
    mAddressList.clear();
    mAddressList.append({&mWriteAddress, gEnglishUi ? tr("Write Addr") : tr("写入地址"), 1});
    mAddressList += permissions;
    return mAddressList;
}

QVector<ControlPictures::Field> QRcodeItem::pictureFields()
{
    if (!LookKind::namesPicture(mLook.lookKind))
        return {};
    return {{&mLook.picturePath, true, true}};
}
