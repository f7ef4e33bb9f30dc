#ifndef QTABLEITEM_H
#define QTABLEITEM_H

#include "items/qvisableitem.h"

#include <QColor>

// The table control (kind 36): a grid drawn by its children. Its settings
// are carried and streamed, nothing interprets them; the two addresses are
// not in its address list. The conversion has no rule of its own for it, and
// it has no download record.
class QTableItem : public QVisableItem
{
    Q_DECLARE_TR_FUNCTIONS(QTableItem)
public:
    explicit QTableItem(QGraphicsItem *parent = nullptr);

    int kindId() override;
    void saveData(QDataStream *stream) override;
    void loadData(QDataStream *stream) override;
    QString displayName() override;

    qint16 mShort1 = 0;
    qint16 mShort2 = 0;
    bool mFlag1 = false;
    bool mFlag2 = false;
    bool mFlag3 = false;
    QColor mColor1;
    QColor mColor2;
    QColor mColor3;
    qint16 mShort3 = 0;
    qint16 mShort4 = 0;
    bool mFlag4 = false;
    AddressRecord mAddress1;
    bool mFlag5 = false;
    AddressRecord mAddress2;
};

#endif // QTABLEITEM_H
