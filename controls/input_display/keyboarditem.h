#ifndef KEYBOARDITEM_H
#define KEYBOARDITEM_H

#include "items/controlpictures.h"
#include "items/qvisableitem.h"

#include <QColor>
#include <QString>

class QRectItem;
class QSimpleTextItem;

// The keyboard key's settings: carried colours, numbers and texts, and the
// picture that may cover the key's back. The record streams all but the
// first text and the first four values, which only copies carry.
struct KeyboardSettings {
    QString mTextA = QStringLiteral("");
    qint16 mValueA = 0;
    qint16 mValueB = 0;
    qint16 mValueC = 0;
    qint16 mValueD = 0;
    QColor mColorA;
    QColor mColorB;
    QColor mColorC;
    qint16 mValueE = 0;
    QColor mColorD;
    QColor mColorE;
    QColor mColorF;
    qint16 mValueF = 0;
    qint32 mNumberA = 0;
    QString mTextB = QStringLiteral("");
    qint16 mValueG = 0;
    QString mTextC = QStringLiteral("");
    QString mTextD = QStringLiteral("");
    qint32 mNumberB = 0;
    QColor mColorG;
    qint16 mValueH = 0;
    qint16 mValueI = 0;
    qint16 mValueJ = 0;
    bool mUsePicture = false;
    QString mPicturePath = QStringLiteral("");
};

// The keyboard key (kind 23): a frame, a back rectangle and a caption, the
// back coverable by a picture. No loader builds it; only its clone does.
class KeyBoardItem : public QVisableItem, public ControlPictures
{
    Q_DECLARE_TR_FUNCTIONS(KeyBoardItem)
public:
    KeyBoardItem();

    int kindId() override;
    // Null when the copy has no child.
    QGraphicsItem *clone() override;
    void saveData(QDataStream *stream) override;
    void loadData(QDataStream *stream) override;
    // The caption setters act on the caption only.
    void setText(const QString &text) override;
    void setFontPixelSize(int pixelSize) override;
    void setFontFamily(const QString &family) override;
    // Codes 4, 5, 6 also set the flags 129, 132, 130.
    void setTextAlign(int code) override;
    // Puts the key picture over the back rectangle, the caption on top.
    void refreshView(int state, int language) override;
    QString displayName() override;
    // The picture when in use and there is a caption; converted at the
    // caption's size, even from "Extern".
    QVector<Field> pictureFields() override;
    QSizeF pictureSize() const override;

    // The editor's interface.
    void setKeyTextColor(const QColor &color);
    void setKeyUnderline(bool underline);
    void setKeyItalic(bool italic);
    void setKeyBold(bool bold);
    void setFrameFillColor(const QColor &color);
    void setBackFillColor(const QColor &color);
    void setBackPattern(int code);
    void setBackFrontColor(const QColor &color);
    void assignSettings(const KeyboardSettings &settings);

    QRectItem *mBackRect = nullptr;
    KeyboardSettings mSettings;

private:
    void linkChildren();
    QSimpleTextItem *caption() const;
    QRectItem *frame() const;
};

#endif // KEYBOARDITEM_H
