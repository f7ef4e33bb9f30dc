/*
 * Streams the table control's settings after the base item's data, in one fixed order that
 * loadData reads back in the same order, with the three colours read through StreamIO::color.
 */
#include "qtableitem.h"

#include "project/conversioncontext.h"
#include "project/streamio.h"

QTableItem::QTableItem(QGraphicsItem *parent)
    : QVisableItem(parent)
{
}

int QTableItem::kindId()
{
    return 36;
}

void QTableItem::saveData(QDataStream *stream)
{
    QVisableItem::saveData(stream);
    *stream << mShort1 << mShort2 << mFlag1 << mFlag2 << mFlag3 << mColor1 << mColor2 << mColor3 << mShort3
            << mShort4 << mFlag4 << mAddress1 << mFlag5 << mAddress2;
}

void QTableItem::loadData(QDataStream *stream)
{
    QVisableItem::loadData(stream);
    // A failed base read leaves every table setting at its default instead of reading further into
    // a broken stream.
    if (stream->status() != QDataStream::Ok)
        return;
    *stream >> mShort1 >> mShort2 >> mFlag1 >> mFlag2 >> mFlag3 >> StreamIO::color(mColor1)
        >> StreamIO::color(mColor2) >> StreamIO::color(mColor3) >> mShort3 >> mShort4 >> mFlag4 >> mAddress1
        >> mFlag5 >> mAddress2;
}

QString QTableItem::displayName()
{
    return gEnglishUi ? tr("Table") : tr("表格");
}
