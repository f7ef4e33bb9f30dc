/*
 * Stores the scale (kind 31) as the base item's data followed by the ScaleAttr fields; saveData
 * and loadData name the same fields in the same order, and that order is the stored format.
 */
#include "calibrationitem.h"

#include "project/conversioncontext.h"

CalibrationItem::CalibrationItem(QGraphicsItem *parent)
    : QVisableItem(parent)
{
}

int CalibrationItem::kindId()
{
    return 31;
}

void CalibrationItem::saveData(QDataStream *stream)
{
    QVisableItem::saveData(stream);
    const ScaleAttr &a = mScaleAttr;
    *stream << a.mFlag << a.mText3 << a.mNumber1 << a.mShort1 << a.mNumber5 << a.mNumber4 << a.mShort5 << a.mText1
            << a.mShort3 << a.mText4 << a.mText5 << a.mShort4 << a.mShort2 << a.mNumber2 << a.mNumber3 << a.mText2
            << a.mShort6 << a.mText6;
}

void CalibrationItem::loadData(QDataStream *stream)
{
    QVisableItem::loadData(stream);
    // After a failed base read, the scale attributes keep their present values.
    if (stream->status() != QDataStream::Ok)
        return;
    ScaleAttr &a = mScaleAttr;
    *stream >> a.mFlag >> a.mText3 >> a.mNumber1 >> a.mShort1 >> a.mNumber5 >> a.mNumber4 >> a.mShort5 >> a.mText1
        >> a.mShort3 >> a.mText4 >> a.mText5 >> a.mShort4 >> a.mShort2 >> a.mNumber2 >> a.mNumber3 >> a.mText2
        >> a.mShort6 >> a.mText6;
}

QString CalibrationItem::displayName()
{
    return gEnglishUi ? tr("Mark") : tr("刻度");
}

void CalibrationItem::setScaleAttr(const ScaleAttr &attr)
{
    // Replaces the whole attribute set in one copy; nothing is redrawn here.
    mScaleAttr = attr;
}
