/*
 * Stores the stand-alone rounded rectangle with the shared rounded-rect record, running the item's
 * permission block step just before its item id.
 */
#include "qroundedrectbasic.h"

QRoundedRectBasic::QRoundedRectBasic() = default;

void QRoundedRectBasic::compile(int, int, int)
{
}

QDataStream *saveRoundedRectBasic(QDataStream *stream, QRoundedRectBasic *item)
{
    return writeRoundedRectRecord(stream, item, item->blockWriter());
}

QDataStream *loadRoundedRectBasic(QDataStream *stream, QRoundedRectBasic *item)
{
    return readRoundedRectRecord(stream, item, item->blockReader());
}
