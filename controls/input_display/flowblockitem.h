#ifndef FLOWBLOCKITEM_H
#define FLOWBLOCKITEM_H

#include "items/qvisableitem.h"

// The flow block's settings: carried, but for the trigger address and the
// three numbers its download record holds. The record streams them all, in
// an order of its own.
struct FlowBlockSettings {
    QString mTextA = QStringLiteral("");
    qint16 mValueA = 0;
    qint16 mValueB = 0;
    qint16 mValueC = 0;
    qint16 mValueD = 0;
    QString mTextB = QStringLiteral("");
    QString mTextC = QStringLiteral("");
    QString mTextD = QStringLiteral("");
    QString mTextE = QStringLiteral("");
    QString mTextF = QStringLiteral("");
    qint16 mValueE = 0;
    QString mTextG = QStringLiteral("");
    qint32 mNumberA = 0;
    qint32 mNumberB = 0;
    QString mTextH = QStringLiteral("");
    bool mFlagA = false;
    QString mTextI = QStringLiteral("");
    qint16 mValueF = 0;
    bool mFlagB = false;
    qint32 mNumberC = 0;
    qint32 mNumberD = 0;
    QString mTextJ = QStringLiteral("");
    qint16 mValueG = 0;
    qint16 mValueH = 0;
    AddressRecord mTriggerAddress;
};

QDataStream &operator<<(QDataStream &stream, const FlowBlockSettings &settings);
QDataStream &operator>>(QDataStream &stream, FlowBlockSettings &settings);

// The flow block (kind 21): a control driven by one trigger address whose
// settings the converter keeps and writes back; its children show it. Its
// download record carries three of its numbers and the trigger address.
class FlowBlockItem : public QVisableItem
{
    Q_DECLARE_TR_FUNCTIONS(FlowBlockItem)
public:
    static constexpr int RecordLength = 208;

    FlowBlockItem();

    int kindId() override;
    void compile(int a, int b, int c) override;
    void saveData(QDataStream *stream) override;
    void loadData(QDataStream *stream) override;
    QList<AddressRecord> dataAddresses() override;
    void setDataAddresses(const QList<AddressRecord> &addresses) override;
    void selectState(int state, int language) override;
    void refreshView(int state, int language) override;
    QString displayName() override;
    QVector<AddressEntry> addressList() override;

    // The editor's interface.
    void assignSettings(const FlowBlockSettings &settings);

    FlowBlockSettings mSettings;
    QVector<AddressEntry> mControlAddressList;
};

#endif // FLOWBLOCKITEM_H
