/*
 * The historical trend chart is kept in the project stream: colours, text, channels and the
 * full-form scale, with one field that depends on the data version. It produces no download
 * record. selectState shows or hides its numbered pen lines and horizontal scale texts.
 * placeScaleText and scaleLabelText give the text and placement of the scale labels, using the
 * helpers below for time and value labels.
 */
#include "qhistrendattr.h"

#include "controls/alarm_trend/curvecontrols.h"
#include "project/conversioncontext.h"
#include "project/dataversion.h"
#include "project/streamio.h"
#include "shapes/qsimpletextitem.h"

#include <QFontMetrics>

#include <cmath>
#include <limits>

namespace {

// A time part: two digits at least.
QString timePart(qint64 value)
{
    // Example: 7 becomes "07" and 12 stays "12".
    return value > 9 ? QString::number(value) : QStringLiteral("0") + QString::number(value);
}

// A scale without divisions has no step.
double perDivision(double span, int divisions)
{
    // Example: a span of 100 over 4 divisions gives 25, and 0 divisions give 0.
    return divisions != 0 ? span / divisions : 0.0;
}

QString timeLabel(double a, double b, int divisions, int index)
{
    // The step in seconds is b / divisions rounded by adding 0.5 and truncating, clamped to the
    // int range. NaN yields 0. Example: b 3600 with 4 divisions gives 900. Index 3 is then 2700 s,
    // shown as "00:45", or "00:45:00" when a is 1.
    const double stepValue = perDivision(b, divisions) + 0.5;
    qint64 step = 0;
    if (!std::isnan(stepValue)) {
        step = qint64(qBound(double(std::numeric_limits<int>::min()), stepValue,
                             double(std::numeric_limits<int>::max())));
    }
    const qint64 seconds = step * index;
    // Hours wrap at 24, so this is a time of day.
    const QString hours = timePart(seconds / 3600 % 24);
    const QString minutes = timePart(seconds % 3600 / 60);
    if (a == 0)
        return hours + QLatin1Char(':') + minutes;
    if (a == 1)
        return hours + QLatin1Char(':') + minutes + QLatin1Char(':') + timePart(seconds % 60);
    return QString();
}

QString valueLabel(double a, double b, int divisions, int decimals, int index)
{
    // The last index gives a exactly. The others count down from b. Example: a 0, b 100 and 4
    // divisions give 75 at index 1.
    double value = index == divisions ? a : b - perDivision(b - a, divisions) * index;
    if (value == 0)
        value = 0; // no negative zero
    // The value is scaled down by 10 per decimal, so 75 with 2 decimals prints as "0.75".
    for (int i = 0; i < decimals; ++i)
        value /= 10;
    return QString::number(value, 'f', decimals);
}

} // namespace

QHistrendAttr::QHistrendAttr(QGraphicsItem *parent)
    : QVisableItem(parent)
{
}

int QHistrendAttr::kindId()
{
    return 47;
}

void QHistrendAttr::compile(int, int, int)
{
}

// The count is written twice; the reader keeps the second.
void QHistrendAttr::saveData(QDataStream *stream)
{
    QVisableItem::saveData(stream);
    QDataStream &out = *stream;
    // The field order must mirror loadData.
    out << mColor1 << mColor2 << mText;
    // mValue1 exists only from data version 109 on.
    if (DataVersion::current() > 108)
        out << mValue1;
    out << mChannelCount << mChannelCount;
    writeChannels(out, mChannels, mChannelCount);
    mScale.write(out, TrendScaleAttr::FullForm);
}

void QHistrendAttr::loadData(QDataStream *stream)
{
    QVisableItem::loadData(stream);
    if (stream->status() != QDataStream::Ok)
        return;
    QDataStream &in = *stream;
    in >> StreamIO::color(mColor1) >> StreamIO::color(mColor2) >> mText;
    if (DataVersion::current() > 108)
        in >> mValue1;
    in >> mChannelCount >> mChannelCount;
    readChannels(in, mChannels, mChannelCount);
    // The scale is read only when the channels were read cleanly, in the same full form that
    // saveData writes.
    if (in.status() == QDataStream::Ok)
        mScale.read(in, TrendScaleAttr::FullForm);
}

void QHistrendAttr::selectState(int state, int)
{
    // Names are matched case-insensitively and need a trailing number.
    CurveControls::showNumberedChildren(this, {QStringLiteral("PenLine"), QStringLiteral("HTxt")}, state);
}

QString QHistrendAttr::displayName()
{
    return gEnglishUi ? tr("Historical trend chart") : tr("历史趋势图");
}

QVector<AddressEntry> QHistrendAttr::addressList()
{
    return QVisableItem::addressList();
}

QSimpleTextItem *QHistrendAttr::placeScaleText(QSimpleTextItem *item, int number, double x, double y,
                                               const QString &text, int pixelSize, const QColor &color,
                                               bool vertical)
{
    item->setFontSize(pixelSize);
    QFont font = item->font();
    font.setPixelSize(pixelSize);
    // The text is measured at the given pixel size. The item rect is 5 pixels wider than the text.
    const QRect measured = QFontMetrics(font).boundingRect(text);
    const int w = measured.width();
    const int h = measured.height();
    item->setRect(QRectF(0, 0, w + 5, h));
    QString name;
    if (vertical) {
        // For a vertical label, the right edge sits 4 pixels left of x and the text is centred on
        // y (integer halving).
        item->setPos(x - w - 4.0, y - h / 2);
        name = QStringLiteral("VTxt%1").arg(number);
    } else {
        // For a horizontal label, the text is centred on x, 2 pixels left of centre, and placed 4
        // pixels below y.
        item->setPos(x - w / 2 - 2.0, y + 4.0);
        name = QStringLiteral("HTxt%1").arg(number);
    }
    item->setFontColor(color);
    item->setName(name);
    item->setFrameVisible(false);
    return item;
}

QString QHistrendAttr::scaleLabelText(double a, double b, int divisions, int decimals, int kind, int index,
                                      int axis)
{
    // Any axis other than 3 gets no label, and so does any kind other than 0 or 1.
    if (axis != 3)
        return QString();
    if (kind == 0)
        return timeLabel(a, b, divisions, index);
    if (kind == 1)
        return valueLabel(a, b, divisions, decimals, index);
    return QString();
}
