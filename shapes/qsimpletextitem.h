#ifndef QSIMPLETEXTITEM_H
#define QSIMPLETEXTITEM_H

#include "items/itemkeys.h"
#include "items/shapebases.h"
#include "project/qt4compat.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QDataStream>
#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QStringList>

// The text shape of a screen and the caption child of controls: an optional
// pattern background, an optional one-pixel frame, and the text aligned in its
// rect (or stretched to fill it).
class QSimpleTextItem : public GraphicsSimpleTextItemVexExt
{
    Q_DECLARE_TR_FUNCTIONS(QSimpleTextItem)
public:
    enum { Type = TextShapeType }; // 65558

    QSimpleTextItem();
    QSimpleTextItem(const QRectF &rect, const QString &text);
    explicit QSimpleTextItem(const QString &text);

    int type() const override { return Type; }
    QRectF boundingRect() const override { return mRect; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QGraphicsItem *clone() override;

    void setText(const QString &text) override;
    QString text() const { return mString; }
    void setFontColor(const QColor &color) override;
    QColor fontColor() const { return mFontColor; }
    void setBackColor(const QColor &color);
    QColor backColor() const { return mBackColor; }
    void setFrontColor(const QColor &color);
    QColor frontColor() const { return mFrontColor; }
    void setPattern(int code);
    int pattern() const { return mPattern; }
    void setAlpha(int alpha);
    int alpha() const { return Qt4::colorComponents(mFrontColor).alpha; }
    // Codes 1-9 (top-left to bottom-right by rows); other codes are kept and
    // leave the alignment flags as they were.
    void setAlignment(int code);
    // The alignment a control gives its caption: only the middle row (codes
    // 4-6) sets flags; any other code is kept and leaves the flags as they were.
    void setMiddleRowAlignment(int code);
    int alignment() const { return mAlignment; }
    void setFrameVisible(bool visible);
    bool frameVisible() const { return mFrameVisible; }
    void setFrameColor(const QColor &color);
    QColor frameColor() const { return mFrameColor; }
    void setLineInterval(int interval);
    int lineInterval() const { return mLineInterval; }
    void setBFitSize(bool fit) { mFitSize = fit; }
    bool fitSize() const { return mFitSize; }
    void setRect(const QRectF &rect);
    QRectF rect() const { return mRect; }
    void setWidth(int width);
    void setHeight(int height);
    int width() const { return int(mRect.width()); }
    int height() const { return int(mRect.height()); }
    QFont font() const { return mFont; }
    void setFontFamily(const QString &family) override;
    QString fontFamily() const { return mFont.family(); }
    void setFontSize(int pixelSize) override;
    int fontSize() const { return mFont.pixelSize(); }
    void setFontBold(bool bold) override;
    bool fontBold() const { return mFont.weight() > QFont::Normal; }
    void setFontItalic(bool italic) override;
    bool fontItalic() const { return mFont.style() != QFont::StyleNormal; }
    void setUnderLine(bool underline) override;
    bool underLine() const { return mFont.underline(); }
    void setWordInterval(int spacing);
    int wordInterval() const { return int(mFont.letterSpacing()); }
    void setName(const QString &name);
    QString name() const;
    void setStringList(const QStringList &list);
    QStringList stringList() const;
    void setAuxInt(int value);
    int auxInt() const;

    void storeAlignmentCode(int code) override { mAlignment = code; }
    void storeAlignmentFlags(int flags) override { mAlignFlags = flags; }

    // The text as painted: lineInterval blank lines between the lines.
    QString preparedText() const;

    QRectF mRect = QRectF(0, 0, 100, 100);
    QString mString = QStringLiteral("Text");
    QColor mFontColor = QColor(0, 0, 0, 255);
    QColor mBackColor = QColor(255, 0, 0, 255);
    QColor mFrontColor = QColor(0, 0, 255, 255);
    qint32 mAlignment = 5;
    qint32 mAlignFlags = 132;
    QBrush mBrush;
    QLinearGradient mLinearGradient;
    QRadialGradient mRadialGradient;
    qint32 mPattern = 0;
    bool mFrameVisible = true;
    QColor mFrameColor = QColor(Qt::blue);
    qint32 mLineInterval = 0;
    QFont mFont;
    bool mFitSize = false;

private:
    void initialise();
};

QDataStream *saveSimpleTextItem(QDataStream *stream, QSimpleTextItem *item);
QDataStream *loadSimpleTextItem(QDataStream *stream, QSimpleTextItem *item);

#endif // QSIMPLETEXTITEM_H
