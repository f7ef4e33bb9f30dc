/*
 * Implements the text shape. Each setter stores its field and repaints the item's rect; colour,
 * alpha and rect changes go through setPattern, so the brush or gradients follow the current
 * colours and geometry. paint fills and optionally frames the rect, then draws the text either
 * aligned by the stored flags or scaled to fill the rect. The save and load functions write and
 * read the fields in one fixed order. Load then replays setRect, setAlignment and setPattern, so
 * the flags, brush and gradients match the codes it read.
 */
#include "qsimpletextitem.h"

#include "items/itemkeys.h"
#include "project/qt4compat.h"
#include "project/streamio.h"
#include "shapes/fillpattern.h"
#include "shapes/shapeconventions.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>

namespace {

// Qt alignment flags of the codes 1-9; 0 for a code without flags.
int alignmentFlags(int code)
{
    switch (code) {
    case 1: return Qt::AlignTop | Qt::AlignLeft;
    case 2: return Qt::AlignTop | Qt::AlignHCenter;
    case 3: return Qt::AlignTop | Qt::AlignRight;
    case 4: return Qt::AlignVCenter | Qt::AlignLeft;
    case 5: return Qt::AlignVCenter | Qt::AlignHCenter;
    case 6: return Qt::AlignVCenter | Qt::AlignRight;
    case 7: return Qt::AlignBottom | Qt::AlignLeft;
    case 8: return Qt::AlignBottom | Qt::AlignHCenter;
    case 9: return Qt::AlignBottom | Qt::AlignRight;
    // Every listed code gives nonzero flags, so returning 0 lets callers tell an unknown code from
    // a real one.
    default: return 0;
    }
}

} // namespace

// All three constructors start with no parent and share initialise; the rect constructor keeps the
// given rect in item coordinates.
QSimpleTextItem::QSimpleTextItem()
    : GraphicsSimpleTextItemVexExt(nullptr)
{
    initialise();
}

QSimpleTextItem::QSimpleTextItem(const QRectF &rect, const QString &text)
    : GraphicsSimpleTextItemVexExt(nullptr), mRect(rect), mString(text)
{
    initialise();
}

QSimpleTextItem::QSimpleTextItem(const QString &text)
    : GraphicsSimpleTextItemVexExt(nullptr), mString(text)
{
    initialise();
}

void QSimpleTextItem::initialise()
{
    // Code 5 centres the text both ways, and pattern 0 builds the brush from the default colours
    // and rect, so paint has a valid brush from the start.
    setAlignment(5);
    setPattern(0);
    mFont = Qt4::font(tr("宋体"));
    // The font is set up here, replacing mFont's default: 16 pixels, normal weight, and no italic,
    // underline or extra letter spacing.
    mFont.setPixelSize(16);
    mFont.setWeight(QFont::Normal);
    mFont.setItalic(false);
    mFont.setUnderline(false);
    mFont.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    setFlag(ItemIsMovable, true);
    setFlag(ItemIsSelectable, true);
    mFitSize = false;
}

QGraphicsItem *QSimpleTextItem::clone()
{
    // The copy gets the rect mapped to scene coordinates and keeps its position at the origin, so
    // a clone of a moved or grouped item lands where the original shows.
    auto *copy = new QSimpleTextItem(mapRectToScene(mRect), mString);
    copy->setFontColor(mFontColor);
    copy->setFrameColor(mFrameColor);
    copy->setBackColor(mBackColor);
    copy->setFrontColor(mFrontColor);
    // Font properties are copied one by one, so any other font attribute keeps the default from
    // initialise.
    copy->setFontSize(fontSize());
    copy->setFontFamily(fontFamily());
    copy->setFontBold(fontBold());
    copy->setFontItalic(fontItalic());
    copy->setUnderLine(underLine());
    copy->setWordInterval(wordInterval());
    copy->setFrameVisible(mFrameVisible);
    copy->setLineInterval(mLineInterval);
    copy->setFlag(ItemIsSelectable, true);
    copy->setFlag(ItemIsMovable, true);
    copy->setName(name());
    copy->setText(mString);
    copy->setAlignment(mAlignment);
    copy->setVisible(isVisible());
    // setPattern runs after the copied colours and rect are in place, so the copy's brush or
    // gradient is rebuilt from those values for the original's code.
    copy->setPattern(mPattern);
    copy->setBFitSize(mFitSize);
    copy->setZValue(zValue());
    // The item id is copied as is, so the original and its copy carry the same id.
    copy->mItemId = mItemId;
    return copy;
}

void QSimpleTextItem::setText(const QString &text)
{
    mString = text;
    // boundingRect is mRect, so repainting mRect covers everything the item draws.
    update(mRect);
}

void QSimpleTextItem::setFontColor(const QColor &color)
{
    mFontColor = color;
    update(mRect);
}

void QSimpleTextItem::setBackColor(const QColor &color)
{
    mBackColor = color;
    // Colour changes go through setPattern, so the brush or gradient that uses the colour gets new
    // stops; a plain update would paint the old fill.
    setPattern(mPattern);
}

void QSimpleTextItem::setFrontColor(const QColor &color)
{
    mFrontColor = color;
    setPattern(mPattern);
}

void QSimpleTextItem::setPattern(int code)
{
    mPattern = code;
    // The geometry follows the rect for every code; only the gradient the code
    // uses gets its colour stops replaced.
    const QPointF centre = mRect.center();
    mLinearGradient.setStart(mRect.topLeft());
    // The linear gradient runs from the top-left to the bottom-right corner; e.g. rect
    // (10,20,100,50) gives stops at (10,20) and (110,70).
    mLinearGradient.setFinalStop(mRect.x() + mRect.width(), mRect.y() + mRect.height());
    mLinearGradient.setSpread(QGradient::PadSpread);
    mRadialGradient.setCenter(centre);
    // The radius is half the width whatever the height: a 100×40 rect gets radius 50, centred at
    // (50,20) with the focal point there too.
    mRadialGradient.setRadius(mRect.width() / 2);
    mRadialGradient.setFocalPoint(centre);
    mBrush.setColor(mFrontColor);
    // Codes 0 and 1 rebuild mBrush in place, 2-11 replace the linear gradient and 12-13 the radial
    // one; any other code changes no fill.
    if (code == 0 || code == 1) {
        FillPattern::brushFor(code, mRect, mBackColor, mFrontColor, mBrush, FillPattern::OutOfRange::KeepBrush,
                              FillPattern::OutOfRange::KeepBrush, &mBrush);
    } else if (code >= 2 && code <= 11) {
        mLinearGradient = FillPattern::linearGradient(code, mRect, mBackColor, mFrontColor);
    } else if (code == 12 || code == 13) {
        mRadialGradient = FillPattern::radialGradient(code, mRect, mBackColor, mFrontColor);
    }
    update(mRect);
}

void QSimpleTextItem::setAlpha(int alpha)
{
    // Alpha goes to both pattern colours but not to the font or frame colour; alpha() reads it
    // back from the front colour only.
    mBackColor.setAlpha(alpha);
    mFrontColor.setAlpha(alpha);
    setPattern(mPattern);
}

void QSimpleTextItem::setAlignment(int code)
{
    mAlignment = code;
    // An unknown code is still stored, but the previous flags stay; e.g. setAlignment(0) after
    // code 3 stores 0 while the text still draws top-right.
    if (const int flags = alignmentFlags(code))
        mAlignFlags = flags;
    update(mRect);
}

void QSimpleTextItem::setMiddleRowAlignment(int code)
{
    mAlignment = code;
    // Codes outside 4-6 keep the previous flags; e.g. code 2 after code 6 stores 2 while the text
    // stays vertically centred and right-aligned.
    if (code >= 4 && code <= 6)
        mAlignFlags = alignmentFlags(code);
    update(mRect);
}

void QSimpleTextItem::setFrameVisible(bool visible)
{
    mFrameVisible = visible;
    update(mRect);
}

void QSimpleTextItem::setFrameColor(const QColor &color)
{
    mFrameColor = color;
    update(mRect);
}

void QSimpleTextItem::setLineInterval(int interval)
{
    mLineInterval = interval;
    update(mRect);
}

void QSimpleTextItem::setRect(const QRectF &rect)
{
    // This must come before mRect changes, because boundingRect returns mRect and the scene needs
    // the old bounds to repaint and reindex.
    prepareGeometryChange();
    mRect = rect;
    // setPattern refits both gradients to the new rect and repaints.
    setPattern(mPattern);
}

void QSimpleTextItem::setWidth(int width)
{
    QRectF r = mRect;
    // Only the size changes and the top-left corner stays; e.g. (10,10,50,50) with width 80
    // becomes (10,10,80,50).
    r.setWidth(width);
    setRect(r);
}

void QSimpleTextItem::setHeight(int height)
{
    QRectF r = mRect;
    r.setHeight(height);
    setRect(r);
}

void QSimpleTextItem::setFontFamily(const QString &family)
{
    mFont.setFamily(family);
    update(mRect);
}

void QSimpleTextItem::setFontSize(int pixelSize)
{
    mFont.setPixelSize(pixelSize);
    update(mRect);
}

void QSimpleTextItem::setFontBold(bool bold)
{
    // Bold is stored as a weight; fontBold() reads any weight above Normal as bold.
    mFont.setWeight(bold ? QFont::Bold : QFont::Normal);
    update(mRect);
}

void QSimpleTextItem::setFontItalic(bool italic)
{
    mFont.setStyle(italic ? QFont::StyleItalic : QFont::StyleNormal);
    update(mRect);
}

void QSimpleTextItem::setUnderLine(bool underline)
{
    mFont.setUnderline(underline);
    update(mRect);
}

void QSimpleTextItem::setWordInterval(int spacing)
{
    // The spacing is an absolute pixel amount added between letters; wordInterval() truncates it
    // back to an int.
    mFont.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    update(mRect);
}

void QSimpleTextItem::setName(const QString &name)
{
    ShapeConventions::setName(this, name);
}

QString QSimpleTextItem::name() const
{
    return ShapeConventions::name(this);
}

void QSimpleTextItem::setStringList(const QStringList &list)
{
    ShapeConventions::setStringList(this, list);
}

QStringList QSimpleTextItem::stringList() const
{
    return ShapeConventions::stringList(this);
}

void QSimpleTextItem::setAuxInt(int value)
{
    setData(ItemAuxIntKey, value);
}

int QSimpleTextItem::auxInt() const
{
    return data(ItemAuxIntKey).toInt();
}

QString QSimpleTextItem::preparedText() const
{
    QString prepared = mString;
    // Each newline becomes interval+1 newlines; e.g. interval 2 turns "a\nb" into "a\n\n\nb", two
    // blank lines. Intervals below 1 leave the text as it is.
    if (mLineInterval >= 1)
        prepared.replace(QLatin1Char('\n'), QString(mLineInterval + 1, QLatin1Char('\n')));
    return prepared;
}

void QSimpleTextItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QString prepared = preparedText();

    // The fill follows the same code ranges setPattern used; a code outside 0-13 sets no brush,
    // and the painter keeps whatever brush it had.
    if (mPattern == 0 || mPattern == 1)
        painter->setBrush(mBrush);
    else if (mPattern >= 2 && mPattern <= 11)
        painter->setBrush(QBrush(mLinearGradient));
    else if (mPattern == 12 || mPattern == 13)
        painter->setBrush(QBrush(mRadialGradient));

    if (mFrameVisible) {
        QPen frame = Qt4::pen(mFrameColor);
        painter->setPen(frame);
    } else {
        painter->setPen(Qt::NoPen);
    }
    // The rect is drawn first so the text lands on top of the fill and frame.
    painter->drawRect(mRect);

    painter->setFont(mFont);
    // drawText strokes with the pen, so the pen is switched from the frame to the font colour.
    painter->setPen(mFontColor);
    if (!mFitSize) {
        painter->drawText(mRect, mAlignFlags, prepared);
        return;
    }
    // The text is measured unclipped, blank lines included, then each axis is scaled so that size
    // maps onto the rect; e.g. text measuring 50×20 in a 100×40 rect is drawn twice as large both
    // ways.
    const QSize measured = QFontMetrics(mFont).size(Qt::TextDontClip, prepared);
    // An empty text measures nothing: there is nothing to stretch.
    if (measured.width() <= 0 || measured.height() <= 0)
        return;
    painter->translate(mRect.topLeft());
    painter->scale(mRect.width() / measured.width(), mRect.height() / measured.height());
    painter->setPen(mFontColor);
    // translate moved the origin to the rect's top-left, so the target rect starts at (0,0); the
    // default QTextOption is used, so mAlignFlags have no effect in this mode.
    painter->drawText(QRectF(0, 0, mRect.width(), mRect.height()), prepared, QTextOption());
}

QDataStream *saveSimpleTextItem(QDataStream *stream, QSimpleTextItem *item)
{
    QDataStream &out = *stream;
    // The fields go out in a fixed order that loadSimpleTextItem reads back the same way, so a
    // field added or moved here must be matched there; integers are written as qint32 and z as
    // double.
    out << item->mRect;
    out << item->mString;
    out << item->mFont;
    out << item->mFontColor;
    out << item->mBackColor;
    out << item->mFrontColor;
    out << qint32(item->mAlignment);
    out << qint32(item->mPattern);
    out << item->mFrameVisible;
    out << item->mFrameColor;
    out << qint32(item->mLineInterval);
    out << item->name();
    out << qint32(item->auxInt());
    out << item->scenePos();
    out << item->isVisible();
    out << qint32(ShapeConventions::tag(item));
    out << item->stringList();
    out << item->mFitSize;
    out << double(item->zValue());
    return stream;
}

QDataStream *loadSimpleTextItem(QDataStream *stream, QSimpleTextItem *item)
{
    QDataStream &in = *stream;
    // Values that need a setter are read into locals first and applied only after every field has
    // been read.
    QRectF rect;
    QString name;
    qint32 auxInt = 0, tag = 0;
    QPointF position;
    bool visible = true;
    QStringList strings;
    double z = 0;

    in >> rect >> item->mString >> item->mFont >> StreamIO::color(item->mFontColor) >> StreamIO::color(item->mBackColor)
        >> StreamIO::color(item->mFrontColor) >> item->mAlignment >> item->mPattern >> item->mFrameVisible >> StreamIO::color(item->mFrameColor)
        >> item->mLineInterval;
    in >> name >> auxInt >> position >> visible >> tag;
    StreamIO::readStringList(in, strings);
    in >> item->mFitSize >> z;

    // setRect rebuilds the gradients for the read rect; then setAlignment and setPattern turn the
    // read codes into flags and fill, which needs the colours already read above.
    item->setRect(rect);
    item->setAlignment(item->mAlignment);
    item->setPattern(item->mPattern);
    item->setName(name);
    item->setAuxInt(auxInt);
    item->setPos(position);
    item->setVisible(visible);
    ShapeConventions::setTag(item, tag);
    item->setStringList(strings);
    item->setZValue(z);
    return stream;
}
