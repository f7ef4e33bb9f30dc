#ifndef QITEMGROUP_H
#define QITEMGROUP_H

#include "items/grouptypes.h"
#include "items/itemkeys.h"
#include "items/shapebases.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

class QAbstractGraphicsShapeItem;
class QDataStream;
struct PermissionSettings;

// The container item: a plain group of shapes, pictures and further groups,
// and the base of every control. It owns its children, streams itself with
// them as the group record, and rebuilds them on reading through the child
// factory (ChildItemRegistry).
class QItemGroup : public GraphicsItemGroupVexExt
{
    Q_DECLARE_TR_FUNCTIONS(QItemGroup)
public:
    enum { Type = GroupType };

    // Group records nest; a record nested deeper than this is taken as damaged.
    static constexpr int MaxNesting = 64;

    explicit QItemGroup(QGraphicsItem *parent = nullptr);

    int type() const override { return Type; }

    virtual int kindId();
    qreal aspectRatio() override;
    QGraphicsItem *clone() override;
    virtual void compile(int a, int b, int c);
    virtual void saveData(QDataStream *stream);
    virtual void loadData(QDataStream *stream);
    virtual void setText(const QString &text);
    virtual void setFontPixelSize(int pixelSize);
    virtual void setFontFamily(const QString &family);
    virtual void setTextAlign(int code);
    virtual void setBackground(QString picturePath, int pictureType, int alpha, const QColor &color);
    virtual void setPermissions(const PermissionSettings &permissions);
    virtual QGraphicsItem *textItem();
    virtual QGraphicsItem *backgroundItem();
    virtual QList<AddressRecord> dataAddresses();
    virtual void setDataAddresses(const QList<AddressRecord> &addresses);
    virtual void setFontBold(bool bold);
    virtual void setFontItalic(bool italic);
    virtual void setFontUnderline(bool underline);
    virtual void setTextColor(const QColor &color);
    virtual void applyLanguage(int language);
    virtual void setLanguageCount(int count);
    // Passes the call on to the child groups and controls, each with its own
    // current state and language.
    virtual void refreshView(int state, int language);
    virtual void selectState(int state, int language);
    virtual int currentState();
    virtual int currentLanguage();
    virtual int checkMacro(QString &macroName);
    virtual QString displayName();
    virtual QStringList stateNames();
    virtual QStringList usedFonts();
    virtual void dataGroupHook();
    virtual QVector<AddressEntry> addressList();
    virtual LanguageTexts textTable();
    virtual void setTableText(int language, int field, const QString &text);
    virtual void setSvgPath(const QString &path);
    virtual QString svgPath();

    QAbstractGraphicsShapeItem *mFramRect = nullptr; // frame child of a control
    QGraphicsItem *mBackItem = nullptr;              // background child of a control
    QGraphicsItem *mText = nullptr;                  // caption child of a control
    QString mSvgPath;

protected:
    // Adds to copy a copy of each child it can copy (shapes by their kind's
    // copy, a vector picture re-created from svgPath unless told otherwise,
    // groups and controls by their clone), none of them selectable.
    void copyChildrenTo(QItemGroup *copy, bool vectorPictures = true);

private:
    GraphicsSimpleTextItemVexExt *textBox() const;
    QList<QGraphicsItem *> childrenWithEntry() const;
    void writeChildEntry(QDataStream &stream, QGraphicsItem *child);
    // False when the id has no row: the stream is then marked corrupt.
    bool readChildEntry(QDataStream &stream, int id);
};

#endif // QITEMGROUP_H
