/*
 * Stores and edits a picture display. The stream holds the base control data, then the current
 * state and the settings, then a counted list of pictures. Each picture's path is resolved against
 * its look kind as it is read. The monitor address counts as a data address only in mode 1 with a
 * nonzero monitor kind, and setDataAddresses applies the same test, so it replaces only an address
 * it reported. The geometry fields are filled by updateGeometry and are not streamed.
 */
#include "imageitem.h"

#include "project/conversioncontext.h"
#include "project/panelencoding.h"
#include "project/picturepaths.h"
#include "project/streamio.h"

bool operator==(const PictureEntry &a, const PictureEntry &b)
{
    // All four streamed fields are compared, so two entries with the same picture but a different
    // look kind or parameter are unequal.
    return a.name == b.name && a.picturePath == b.picturePath && a.lookKind == b.lookKind && a.param == b.param;
}

ImageItem::ImageItem() = default;

int ImageItem::kindId()
{
    return 15;
}

void ImageItem::saveData(QDataStream *stream)
{
    QVisableItem::saveData(stream);
    QDataStream &out = *stream;
    const PictureDisplaySettings &s = mSettings;
    out << mCurrentState << s.mMode << s.mFlagA << s.mMonitorKind << s.mMonitorText << s.mMonitorAddress << s.mValueA
        << s.mValueB << s.mFlagB << s.mValueD;
    // The count goes out as qint32 ahead of the entries, each entry in the same field order that
    // loadData reads back.
    out << qint32(mPictures.size());
    for (const PictureEntry &picture : qAsConst(mPictures))
        out << picture.name << picture.picturePath << picture.lookKind << picture.param;
}

void ImageItem::loadData(QDataStream *stream)
{
    QVisableItem::loadData(stream);
    if (stream->status() != QDataStream::Ok)
        return;
    QDataStream &in = *stream;
    PictureDisplaySettings &s = mSettings;
    in >> mCurrentState >> s.mMode >> s.mFlagA >> s.mMonitorKind >> s.mMonitorText >> s.mMonitorAddress >> s.mValueA
        >> s.mValueB >> s.mFlagB >> s.mValueD;
    StreamIO::readList(in, mPictures, PictureEntry::MinStreamBytes, [](QDataStream &s, PictureEntry &picture) {
        s >> picture.name >> picture.picturePath >> picture.lookKind >> picture.param;
        // The stored path is overwritten with the resolved one, so the next save writes the
        // resolved path.
        picture.picturePath = resolvePicturePath(picture.picturePath, picture.lookKind);
    });
}

void ImageItem::assignSettings(const PictureDisplaySettings &settings)
{
    mSettings = settings;
}

QList<AddressRecord> ImageItem::dataAddresses()
{
    // Example: mode 1 with monitor kind 2 reports the monitor address; mode 0, or kind 0, reports
    // nothing.
    if (mSettings.mMode == 1 && mSettings.mMonitorKind != 0)
        return {mSettings.mMonitorAddress};
    return {};
}

void ImageItem::setDataAddresses(const QList<AddressRecord> &addresses)
{
    if (addresses.isEmpty() || mSettings.mMode != 1 || mSettings.mMonitorKind == 0)
        return;
    mSettings.mMonitorAddress = addresses.first();
    // The monitor text is kept in step with the new address's text, since both are streamed.
    mSettings.mMonitorText = mSettings.mMonitorAddress.mAddressText;
}

void ImageItem::refreshView(int, int)
{
}

int ImageItem::currentState()
{
    return mCurrentState;
}

QString ImageItem::displayName()
{
    return gEnglishUi ? tr("Picture display") : tr("图片显示器");
}

QStringList ImageItem::stateNames()
{
    QStringList names;
    // One name per picture, giving its index as text: three pictures yield "0", "1" and "2".
    for (int i = 0; i < mPictures.size(); ++i)
        names << QStringLiteral("%1").arg(i);
    return names;
}

QVector<AddressEntry> ImageItem::addressList()
{
    const QVector<AddressEntry> permissions = QVisableItem::addressList();
    mControlAddressList.clear();
    // With monitor kind 0 there is no monitor entry; the base class's permission entries are
    // appended either way.
    if (mSettings.mMonitorKind != 0) {
        // Only kind 1 is a bit address.
        const int wordFlag = mSettings.mMonitorKind == 1 ? 0 : 1;
        mControlAddressList.append({&mSettings.mMonitorAddress,
                                    gEnglishUi ? tr("Picture display premissions addr") : tr("图片显示器监视地址"),
                                    wordFlag});
    }
    mControlAddressList += permissions;
    return mControlAddressList;
}

QVector<ControlPictures::Field> ImageItem::pictureFields()
{
    QVector<Field> fields;
    for (PictureEntry &picture : mPictures) {
        // Each field points into mPictures, so it stays valid only while that vector is not
        // resized or reassigned.
        if (LookKind::namesPicture(picture.lookKind))
            fields.append({&picture.picturePath, true, true});
    }
    return fields;
}

void ImageItem::updateGeometry()
{
    // The settings do not follow moves or resizes on their own, so this must be called after each
    // one before the fields are read.
    const QRectF rect = sceneBoundingRect();
    mSettings.mX = PanelEncoding::truncatedCoordinate(rect.left());
    mSettings.mY = PanelEncoding::truncatedCoordinate(rect.top());
    mSettings.mWidth = PanelEncoding::truncatedLength(rect.width());
    mSettings.mHeight = PanelEncoding::truncatedLength(rect.height());
}
