#ifndef TESTITEMS_H
#define TESTITEMS_H

// Item kinds for the item framework's tests: a shape kind with a small record
// of its own, controls standing in for the control classes, a text box and a
// picture. They are registered under the ids the group record uses.

#include "controls/controlkinds.h"
#include "items/childitemregistry.h"
#include "items/qvisableitem.h"
#include "items/shapebases.h"

#include <QGraphicsPixmapItem>
#include <QPen>

// Record: rect as four doubles, then the item id.
class TestShape : public GraphicsRectItemVexExt
{
public:
    enum { Type = QGraphicsItem::UserType + 54 }; // 65590, no real shape uses it
    TestShape() { setPen(Qt::NoPen); }
    explicit TestShape(const QRectF &rect) : GraphicsRectItemVexExt(rect, nullptr) { setPen(Qt::NoPen); }
    int type() const override { return Type; }
    QGraphicsItem *clone() override
    {
        // The copy's rect is the scene rect, so the position moves into the rect: a shape at pos
        // (5, 5) with rect 0,0,10,10 clones to rect 5,5,10,10 at pos (0, 0).
        auto *copy = new TestShape(mapRectToScene(rect()));
        copy->mItemId = mItemId;
        return copy;
    }
};

inline void saveTestShape(QDataStream *stream, TestShape *shape)
{
    const QRectF r = shape->rect();
    *stream << r.x() << r.y() << r.width() << r.height() << qint32(shape->mItemId);
}

inline QDataStream *loadTestShape(QDataStream *stream, TestShape *shape)
{
    // The rect and id are set even when a read failed; the fields start at zero for that case.
    double x = 0, y = 0, w = 0, h = 0;
    qint32 id = 0;
    *stream >> x >> y >> w >> h >> id;
    shape->setRect(x, y, w, h);
    shape->mItemId = id;
    return stream;
}

// A control with one int of its own after the control base's part.
class TestControl : public QVisableItem
{
public:
    explicit TestControl(int kind) : mKind(kind) {}
    int kindId() override { return mKind; }
    void saveData(QDataStream *stream) override
    {
        QVisableItem::saveData(stream);
        *stream << mOwnValue;
    }
    void loadData(QDataStream *stream) override
    {
        QVisableItem::loadData(stream);
        // Stops after a failed base part, so mOwnValue keeps its earlier value instead of being
        // read from a broken stream.
        if (stream->status() != QDataStream::Ok)
            return;
        *stream >> mOwnValue;
    }
    QString displayName() override { return mName; }
    int currentState() override { return mState; }
    int currentLanguage() override { return mLanguage; }
    void refreshView(int state, int language) override { mRefreshed = {state, language}; }

    int mKind;
    qint32 mOwnValue = 0;
    QString mName = QStringLiteral("开关");
    int mState = 5;
    int mLanguage = 6;
    // -100 marks that refreshView has not been called. mState and mLanguage differ, so a test can
    // tell which value reached which argument.
    QPair<int, int> mRefreshed = {-100, -100};
};

class TestDataDisplay : public TestControl
{
public:
    TestDataDisplay() : TestControl(12) {}
};

class TestHistoryDataDisplay : public TestControl
{
public:
    TestHistoryDataDisplay() : TestControl(32) {}
};

class TestSpinButton : public TestControl
{
public:
    TestSpinButton() : TestControl(44) {}
};

// A caption child: records what the group sets on it.
class TestTextBox : public GraphicsSimpleTextItemVexExt
{
public:
    TestTextBox() : GraphicsSimpleTextItemVexExt(nullptr) {}
    int type() const override { return TextShapeType; }
    // A fixed 10 by 10 box and an empty paint keep layout in tests independent of fonts.
    QRectF boundingRect() const override { return QRectF(0, 0, 10, 10); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
    QGraphicsItem *clone() override { return nullptr; }
    void setText(const QString &text) override { mText = text; }
    void setFontSize(int size) override { mFontSize = size; }
    void setFontFamily(const QString &family) override { mFamily = family; }
    void setFontBold(bool bold) override { mBold = bold; }
    void setFontItalic(bool italic) override { mItalic = italic; }
    void setUnderLine(bool underline) override { mUnderline = underline; }
    void setFontColor(const QColor &color) override { mColor = color; }
    void storeAlignmentCode(int code) override { mAlignment = code; }
    void storeAlignmentFlags(int flags) override { mAlignFlags = flags; }

    QString mText;
    int mFontSize = 0;
    QString mFamily;
    bool mBold = false;
    bool mItalic = false;
    bool mUnderline = false;
    QColor mColor;
    int mAlignment = 5;
    int mAlignFlags = 132;
};

// A picture child that keeps its unscaled picture.
class TestPicture : public QGraphicsPixmapItem
{
public:
    // Only the displayed pixmap is scaled to 10 by 10. mOriginal keeps the full picture, which the
    // registry hands back as the original.
    explicit TestPicture(const QPixmap &picture) : QGraphicsPixmapItem(picture.scaled(10, 10)), mOriginal(picture) {}
    int type() const override { return PictureShapeType; }
    QPixmap mOriginal;
};

inline void registerTestKinds()
{
    registerChildItemKinds();
    ChildItemRegistry &registry = ChildItemRegistry::instance();
    registry.registerShape(TestShape::Type, loadTestShape, saveTestShape);
    ChildItemRegistry::ShapeKind picture;
    // The static cast requires every item of PictureShapeType that reaches this function to be a
    // TestPicture.
    picture.originalPicture = [](const QGraphicsItem *item) {
        return static_cast<const TestPicture *>(item)->mOriginal;
    };
    registry.registerShape(PictureShapeType, picture);
    registry.registerGroupClass<TestDataDisplay>(GroupChildClass::DataDisplay);
    registry.registerGroupClass<TestHistoryDataDisplay>(GroupChildClass::HistoryDataDisplay);
    registry.registerGroupClass<TestSpinButton>(GroupChildClass::SpinButton);
}

#endif // TESTITEMS_H
