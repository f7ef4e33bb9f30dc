#ifndef MOVETRACKITEM_H
#define MOVETRACKITEM_H

#include "controls/input_display/staterecords.h"
#include "items/controlpictures.h"
#include "items/qvisableitem.h"

// The move track's settings. The range is the two texts or the two
// addresses, by mRangeMode.
struct MoveTrackSettings {
    qint32 mValueA = 0;
    qint16 mValueB = 0;
    qint16 mRangeMode = 0; // a moveTrackItem::RangeMode
    QString mWriteText = QStringLiteral("");
    QString mRangeMin = QStringLiteral("");
    QString mRangeMax = QStringLiteral("");
    AddressRecord mWriteAddress;
    AddressRecord mRangeMaxAddress;
    AddressRecord mRangeMinAddress;
    StateLook mLook = emptyPathLook();
};

// The move track control (kind 50): a write address, a value range given by
// two texts or two addresses, and one look. The record read holds the two
// range addresses; the record written leaves them out, as the target studio
// reads it. Above data version 113 an address range becomes 0 to 100 with
// its row.
class moveTrackItem : public QVisableItem, public ControlPictures
{
    Q_DECLARE_TR_FUNCTIONS(moveTrackItem)
public:
    enum RangeMode { ConstantRange = 0, AddressRange = 1 };

    moveTrackItem();

    int kindId() override;
    void saveData(QDataStream *stream) override;
    void loadData(QDataStream *stream) override;
    QList<AddressRecord> dataAddresses() override;
    void setDataAddresses(const QList<AddressRecord> &addresses) override;
    void refreshView(int state, int language) override;
    void selectState(int state, int language) override;
    QString displayName() override;
    QVector<AddressEntry> addressList() override;
    // The look's picture when its kind is 0 or 1.
    QVector<Field> pictureFields() override;

    // The editor's interface.
    void assignSettings(const MoveTrackSettings &settings);

    MoveTrackSettings mSettings;
    QVector<AddressEntry> mControlAddressList;
};

#endif // MOVETRACKITEM_H
