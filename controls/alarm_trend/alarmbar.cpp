/*
 * Stores, compiles and previews the dynamic alarm bar. saveData and loadData handle the base
 * item's data first, then the bar's own fields in one fixed order that the two must keep in step;
 * colours are read through StreamIO::color. compile builds a RecordLength-byte record from the
 * common header, the scene geometry of the text child, and four colours and four numbers at fixed
 * offsets. refreshView and selectState only change the caption of the text child, which is found
 * by its item name.
 */
#include "alarmbar.h"

#include "items/controlrecord.h"
#include "items/itemkeys.h"
#include "project/conversioncontext.h"
#include "project/panelencoding.h"
#include "project/streamio.h"
#include "shapes/qsimpletextitem.h"

AlarmBar::AlarmBar() = default;

int AlarmBar::kindId()
{
    return 19;
}

void AlarmBar::saveData(QDataStream *stream)
{
    // After the base data come the bar's fields; loadData reads them back in exactly this order,
    // so a field added or moved must change both methods.
    QVisableItem::saveData(stream);
    *stream << mNumber1 << mColor2 << mFlag << mNumber7 << mNumber3 << mColor1 << mColor3 << mNumber2 << mNumber5
            << mNumber4 << mNumber8 << mNumber6 << mColor4 << mTextList;
}

void AlarmBar::loadData(QDataStream *stream)
{
    QVisableItem::loadData(stream);
    // After a failed base read, the bar's fields keep their present values instead of taking
    // values from a broken stream.
    if (stream->status() != QDataStream::Ok)
        return;
    *stream >> mNumber1 >> StreamIO::color(mColor2) >> mFlag >> mNumber7 >> mNumber3 >> StreamIO::color(mColor1)
        >> StreamIO::color(mColor3) >> mNumber2 >> mNumber5 >> mNumber4 >> mNumber8 >> mNumber6
        >> StreamIO::color(mColor4);
    StreamIO::readStringList(*stream, mTextList);
}

void AlarmBar::compile(int, int, int)
{
    // The record is RecordLength (212) bytes long; the last write, a 4-byte integer at 208, ends
    // at byte 211.
    ControlRecord record(RecordLength, compileHeader(kindId(), sceneBoundingRect(), mPermissions));
    RecordWriter &writer = record.writer();
    // The body places the text child; without one its geometry stays zero.
    if (const QGraphicsItem *text = textChild()) {
        // Scene coordinates are used, so the text geometry follows the control when it is moved or
        // scaled.
        const QRectF rect = text->sceneBoundingRect();
        writer.i32(160, PanelEncoding::coordinate(rect.x()));
        writer.i32(164, PanelEncoding::coordinate(rect.y()));
        writer.i32(168, PanelEncoding::coordinate(rect.width()));
        writer.i32(172, PanelEncoding::coordinate(rect.height()));
    }
    writer.u32(180, PanelEncoding::toPanelColor(mColor1));
    writer.u32(184, PanelEncoding::toPanelColor(mColor2));
    writer.u32(188, PanelEncoding::toPanelColor(mColor3));
    writer.u32(192, PanelEncoding::toPanelColor(mColor4));
    writer.i32(196, mNumber3);
    writer.i32(200, mNumber6);
    writer.i32(204, mNumber7);
    writer.i32(208, mNumber8);
    record.append();
}

void AlarmBar::refreshView(int, int)
{
    // The editor preview shows a fixed sample whatever the state and language.
    showText(QStringLiteral("Sample Message"));
}

void AlarmBar::selectState(int, int)
{
    // Selecting any state clears the caption.
    showText(QStringLiteral(""));
}

QString AlarmBar::displayName()
{
    return gEnglishUi ? tr("Dynmic Alarm") : tr("动态报警条");
}

QVector<AddressEntry> AlarmBar::addressList()
{
    // The bar adds no addresses of its own; the list is the base item's, cached in
    // mControlAddressList.
    mControlAddressList = QVisableItem::addressList();
    return mControlAddressList;
}

QGraphicsItem *AlarmBar::textChild() const
{
    for (QGraphicsItem *child : childItems()) {
        if (child->data(ItemNameKey).toString() == QLatin1String("mText"))
            return child;
    }
    return nullptr;
}

void AlarmBar::showText(const QString &text)
{
    QGraphicsItem *child = textChild();
    // The type is checked before the cast, so a child named mText that is not a text shape keeps
    // its text.
    if (child && child->type() == TextShapeType) {
        if (auto *caption = dynamic_cast<QSimpleTextItem *>(child))
            caption->setText(text);
    }
}
