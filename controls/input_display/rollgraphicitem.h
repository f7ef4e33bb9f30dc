#ifndef ROLLGRAPHICITEM_H
#define ROLLGRAPHICITEM_H

#include "items/qvisableitem.h"

// The spin button's settings: carried, but for the write address and its
// text. The record streams them all, in an order of its own.
struct SpinButtonSettings {
    qint32 mNumberA = 0;
    qint32 mNumberB = 0;
    qint32 mNumberC = 0;
    qint32 mNumberD = 0;
    qint32 mNumberE = 0;
    QString mTextA = QStringLiteral("");
    QString mTextB = QStringLiteral("");
    qint32 mNumberF = 0;
    qint16 mValueA = 0;
    QString mTextC = QStringLiteral("");
    bool mFlagA = false;
    bool mFlagB = false;
    bool mFlagC = false;
    QString mTextD = QStringLiteral("");
    qint16 mValueB = 0;
    qint16 mValueC = 0;
    qint16 mValueD = 0;
    QString mTextE = QStringLiteral("");
    QString mTextF = QStringLiteral("");
    qint16 mValueE = 0;
    qint16 mValueF = 0;
    qint16 mValueG = 0;
    QString mWriteText = QStringLiteral("");
    bool mFlagD = false;
    QString mTextG = QStringLiteral("");
    QString mTextH = QStringLiteral("");
    AddressRecord mWriteAddress;
    AddressRecord mAddressB;
    AddressRecord mAddressC;
};

QDataStream &operator<<(QDataStream &stream, const SpinButtonSettings &settings);
QDataStream &operator>>(QDataStream &stream, SpinButtonSettings &settings);

// The spin button (kind 44; a group also stores it under 33): one write
// address and settings the converter keeps and writes back; its children
// show it.
class rollGraphicItem : public QVisableItem
{
    Q_DECLARE_TR_FUNCTIONS(rollGraphicItem)
public:
    rollGraphicItem();

    int kindId() override;
    void saveData(QDataStream *stream) override;
    void loadData(QDataStream *stream) override;
    QList<AddressRecord> dataAddresses() override;
    void setDataAddresses(const QList<AddressRecord> &addresses) override;
    QString displayName() override;
    QVector<AddressEntry> addressList() override;

    // The editor's interface.
    void assignSettings(const SpinButtonSettings &settings);

    SpinButtonSettings mSettings;
    QVector<AddressEntry> mControlAddressList;
};

#endif // ROLLGRAPHICITEM_H
