#ifndef CALIBRATIONITEM_H
#define CALIBRATIONITEM_H

#include "items/qvisableitem.h"

#include <QString>

// The settings of a scale. Nothing here interprets them: they are carried,
// copied and streamed. The record stores them in an order of its own, and
// the last two not at all.
struct ScaleAttr {
    qint32 mNumber1 = 0;
    QString mText1 = QStringLiteral("");
    QString mText2 = QStringLiteral("");
    qint16 mShort1 = 0;
    qint16 mShort2 = 0;
    QString mText3 = QStringLiteral("");
    qint16 mShort3 = 0;
    qint16 mShort4 = 0;
    bool mFlag = false;
    QString mText4 = QStringLiteral("");
    QString mText5 = QStringLiteral("");
    qint16 mShort5 = 0;
    qint16 mShort6 = 0;
    QString mText6 = QStringLiteral("");
    qint32 mNumber2 = 0;
    qint32 mNumber3 = 0;
    qint32 mNumber4 = 0;
    qint32 mNumber5 = 0;
    qint32 mNumber6 = 0; // not stored
    qint32 mNumber7 = 0; // not stored
};

// The scale control (kind 31): a graduated scale drawn by its children. The
// conversion has no rule of its own for it, and it has no download record.
class CalibrationItem : public QVisableItem
{
    Q_DECLARE_TR_FUNCTIONS(CalibrationItem)
public:
    explicit CalibrationItem(QGraphicsItem *parent = nullptr);

    int kindId() override;
    void saveData(QDataStream *stream) override;
    void loadData(QDataStream *stream) override;
    QString displayName() override;
    void setScaleAttr(const ScaleAttr &attr);

    ScaleAttr mScaleAttr;
};

#endif // CALIBRATIONITEM_H
