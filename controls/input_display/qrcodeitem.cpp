/*
 * Holds the QR code control's settings and moves them through the project stream, the editor,
 * address rewriting and compilation. saveData and loadData share one field order. Above data
 * version 113, saveData writes the description and then clears it with an error report. compile
 * sizes the write address from the character count, compiles it, and writes a fixed-length record
 * with the number, address, encoded description and count at fixed offsets.
 */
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
    QrCodeSettings &s = mSettings;
    out << s.mNumberText << s.mDescription;
    // The description is written before it is cleared, so only later saves write it empty.
    if (DataVersion::current() > 113 && !s.mDescription.isEmpty()) {
        s.mDescription = QStringLiteral("");
        reportMessage(tr("Lumetra 二维码：没有描述选项，删除描述选项"), MessageError);
    }
    out << s.mCharacterCount << s.mWriteAddress << s.mLook;
}

void QRcodeItem::loadData(QDataStream *stream)
{
    QVisableItem::loadData(stream);
    if (stream->status() != QDataStream::Ok)
        return;
    QDataStream &in = *stream;
    QrCodeSettings &s = mSettings;
    in >> s.mNumberText >> s.mDescription >> s.mCharacterCount >> s.mWriteAddress >> s.mLook;
    s.mLook.picturePath = resolvePicturePath(s.mLook.picturePath, s.mLook.lookKind);
    mBackItem = backgroundItem();
}

void QRcodeItem::assignSettings(const QrCodeSettings &settings)
{
    mSettings = settings;
}

void QRcodeItem::compile(int, int, int)
{
    QrCodeSettings &s = mSettings;
    // Two characters to a unit, an odd one taking a unit of its own.
    s.mWriteAddress.mLength = s.mCharacterCount / 2 + (s.mCharacterCount % 2 != 0 ? 1 : 0);
    const CompiledAddress written = compileControlAddress(s.mWriteAddress);
    ControlRecord record(RecordLength, compileHeader(kindId(), sceneBoundingRect(), mPermissions));
    RecordWriter &writer = record.writer();
    bool isNumber = false;
    // The number text is parsed as decimal; text that is not a whole number, such as "12a", writes
    // 0.
    const qint32 number = s.mNumberText.toInt(&isNumber, 10);
    writer.i32(160, isNumber ? number : 0);
    written.write(writer, 164);
    // The description is encoded into DescriptionBytes bytes at offset 200.
    writer.bytes(200, PanelEncoding::text(s.mDescription, DescriptionBytes), DescriptionBytes);
    writer.i32(456, s.mCharacterCount);
    record.append();
}

QList<AddressRecord> QRcodeItem::dataAddresses()
{
    return {mSettings.mWriteAddress};
}

void QRcodeItem::setDataAddresses(const QList<AddressRecord> &addresses)
{
    if (addresses.isEmpty())
        return;
    mSettings.mWriteAddress = addresses.first();
    // The address text becomes the number text, which compile then parses into offset 160.
    mSettings.mNumberText = mSettings.mWriteAddress.mAddressText;
}

void QRcodeItem::selectState(int, int)
{
    setBackground(mSettings.mLook.picturePath, mSettings.mLook.lookKind, 255, QColor(0, 0, 0));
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
    mAddressList.append({&mSettings.mWriteAddress, gEnglishUi ? tr("Write Addr") : tr("写入地址"), 1});
    mAddressList += permissions;
    return mAddressList;
}

QVector<ControlPictures::Field> QRcodeItem::pictureFields()
{
    // Look kinds that name no picture give no field; otherwise one field points at the look's
    // path.
    if (!LookKind::namesPicture(mSettings.mLook.lookKind))
        return {};
    return {{&mSettings.mLook.picturePath, true, true}};
}
