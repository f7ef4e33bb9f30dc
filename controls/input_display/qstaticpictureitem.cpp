/*
 * Stores the GIF display's record after the base item's, reports its one monitor address for
 * address editing, and hands its picture path to picture conversion. saveData and loadData walk
 * the same field sequence; setDataAddresses keeps the stored address text in step with the
 * address.
 */
#include "qstaticpictureitem.h"

#include "project/conversioncontext.h"

#include <QMovie>

QStaticPictureItem::QStaticPictureItem(QGraphicsItem *parent)
    : QVisableItem(parent)
    , mMovie(new QMovie)
{
}

QStaticPictureItem::~QStaticPictureItem() = default;

int QStaticPictureItem::kindId()
{
    return 34;
}

void QStaticPictureItem::saveData(QDataStream *stream)
{
    QVisableItem::saveData(stream);
    QDataStream &out = *stream;
    // The stream order is not the declaration order; loadData reads this exact sequence, so both
    // must change together or every later field is misread.
    out << mMonitorMode << mValueB << mMonitorText << mMonitorAddress << mPicturePath << mValueD << mValueC
        << mValueA;
}

void QStaticPictureItem::loadData(QDataStream *stream)
{
    QVisableItem::loadData(stream);
    // A failed base read leaves these fields at their earlier values instead of reading on past
    // the error.
    if (stream->status() != QDataStream::Ok)
        return;
    QDataStream &in = *stream;
    in >> mMonitorMode >> mValueB >> mMonitorText >> mMonitorAddress >> mPicturePath >> mValueD >> mValueC >> mValueA;
}

QList<AddressRecord> QStaticPictureItem::dataAddresses()
{
    return {mMonitorAddress};
}

void QStaticPictureItem::setDataAddresses(const QList<AddressRecord> &addresses)
{
    if (addresses.isEmpty())
        return;
    mMonitorAddress = addresses.first();
    // The text is replaced along with the address, so both are written back together.
    mMonitorText = mMonitorAddress.mAddressText;
}

void QStaticPictureItem::refreshView(int, int)
{
}

QString QStaticPictureItem::displayName()
{
    return gEnglishUi ? tr("GIF-display") : tr("GIF显示器");
}

QVector<AddressEntry> QStaticPictureItem::addressList()
{
    const QVector<AddressEntry> permissions = QVisableItem::addressList();
    // Rebuilt on each call; each entry points into this object, so the list is valid only while
    // the item lives.
    mControlAddressList.clear();
    // Only monitor mode 1 lists the bit-monitor address, and it comes before the base item's
    // entries.
    if (mMonitorMode == 1)
        mControlAddressList.append(
            {&mMonitorAddress, gEnglishUi ? tr("GIF-display bit-monitor addr") : tr("GIF显示器位控制地址"), 0});
    mControlAddressList += permissions;
    return mControlAddressList;
}

QVector<ControlPictures::Field> QStaticPictureItem::pictureFields()
{
    // An empty path yields no field, so nothing is converted.
    if (mPicturePath.isEmpty())
        return {};
    return {{&mPicturePath, false, true}};
}
