#ifndef QRCODEITEM_H
#define QRCODEITEM_H

#include "controls/input_display/staterecords.h"
#include "items/controlpictures.h"
#include "items/qvisableitem.h"

// The QR code's settings, streamed in this order.
struct QrCodeSettings {
    QString mNumberText = QStringLiteral(""); // compiled as a decimal number
    QString mDescription = QStringLiteral("");
    qint32 mCharacterCount = 0;
    AddressRecord mWriteAddress;
    StateLook mLook = emptyPathLook();
};

// The QR code control (kind 52): a number text, a description, a character
// count, the address the code is bound to and one look. The target has no
// description: above data version 113 the writer clears it with its row.
class QRcodeItem : public QVisableItem, public ControlPictures
{
    Q_DECLARE_TR_FUNCTIONS(QRcodeItem)
public:
    static constexpr int RecordLength = 460;
    static constexpr int DescriptionBytes = 256;

    QRcodeItem();

    int kindId() override;
    // Sets the write address's length from the character count, compiles it,
    // then the head, and appends the record.
    void compile(int a, int b, int c) override;
    void saveData(QDataStream *stream) override;
    void loadData(QDataStream *stream) override;
    QList<AddressRecord> dataAddresses() override;
    void setDataAddresses(const QList<AddressRecord> &addresses) override;
    void selectState(int state, int language) override;
    QString displayName() override;
    QVector<AddressEntry> addressList() override;
    // The look's picture when its kind is 0 or 1.
    QVector<Field> pictureFields() override;

    // The editor's interface.
    void assignSettings(const QrCodeSettings &settings);

    QrCodeSettings mSettings;
};

#endif // QRCODEITEM_H
