#ifndef QSTATICPICTUREITEM_H
#define QSTATICPICTUREITEM_H

#include "items/controlpictures.h"
#include "items/qvisableitem.h"

#include <QString>

#include <memory>

class QMovie;

// The GIF display (kind 34): one animated picture, switched by a bit
// address; its children show it. Its path is kept as stored. No target rule.
class QStaticPictureItem : public QVisableItem, public ControlPictures
{
    Q_DECLARE_TR_FUNCTIONS(QStaticPictureItem)
public:
    explicit QStaticPictureItem(QGraphicsItem *parent = nullptr);
    ~QStaticPictureItem() override;

    int kindId() override;
    void saveData(QDataStream *stream) override;
    void loadData(QDataStream *stream) override;
    // Always the monitor address, whatever the monitor mode.
    QList<AddressRecord> dataAddresses() override;
    void setDataAddresses(const QList<AddressRecord> &addresses) override;
    void refreshView(int state, int language) override;
    QString displayName() override;
    QVector<AddressEntry> addressList() override;
    // The picture, when there is one; converted even from "Extern".
    QVector<Field> pictureFields() override;

    qint32 mValueA = 0;
    qint16 mMonitorMode = 0; // 1: the bit monitor address is in use
    qint16 mValueB = 0;
    QString mMonitorText = QStringLiteral("");
    AddressRecord mMonitorAddress;
    QString mPicturePath = QStringLiteral("");
    qint16 mValueC = 0;
    qint16 mValueD = 0;
    std::unique_ptr<QMovie> mMovie;
    QVector<AddressEntry> mControlAddressList;
};

#endif // QSTATICPICTUREITEM_H
