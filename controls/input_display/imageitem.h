#ifndef IMAGEITEM_H
#define IMAGEITEM_H

#include "items/controlpictures.h"
#include "items/qvisableitem.h"

#include <QString>
#include <QVector>

// One picture of a picture display. Stream order: name, path, look kind,
// parameter.
struct PictureEntry {
    static constexpr qint64 MinStreamBytes = 4 + 4 + 4 + 2;

    QString name = QStringLiteral("");
    QString picturePath = QStringLiteral("");
    qint32 lookKind = 0;
    qint16 param = 0;
};

bool operator==(const PictureEntry &a, const PictureEntry &b);

// The picture display's settings: its geometry (filled by updateGeometry,
// not streamed), its monitor address and values carried.
struct PictureDisplaySettings {
    qint16 mX = 0;
    qint16 mY = 0;
    qint16 mWidth = 0;
    qint16 mHeight = 0;
    qint16 mMode = 0; // 1: the monitor address is the data address
    bool mFlagA = false;
    qint16 mMonitorKind = 0; // 0 none, 1 a bit address, 2 a word address
    QString mMonitorText = QStringLiteral("");
    AddressRecord mMonitorAddress;
    qint16 mValueA = 0;
    qint16 mValueB = 0;
    qint16 mValueC = 0; // not streamed
    bool mFlagB = false;
    qint16 mValueD = 0;
};

// The picture display (kind 15): one picture per state and a monitor
// address; its children show it. No target rule.
class ImageItem : public QVisableItem, public ControlPictures
{
    Q_DECLARE_TR_FUNCTIONS(ImageItem)
public:
    ImageItem();

    int kindId() override;
    void saveData(QDataStream *stream) override;
    void loadData(QDataStream *stream) override;
    QList<AddressRecord> dataAddresses() override;
    void setDataAddresses(const QList<AddressRecord> &addresses) override;
    void refreshView(int state, int language) override;
    int currentState() override;
    QString displayName() override;
    // The picture numbers: "0", "1", ...
    QStringList stateNames() override;
    QVector<AddressEntry> addressList() override;
    // Each picture whose look kind is 0 or 1.
    QVector<Field> pictureFields() override;

    // The editor's interface.
    // The control's scene bounding rect, truncated, widths and heights below
    // 1 becoming 1.
    void updateGeometry();
    void assignSettings(const PictureDisplaySettings &settings);
    // The state shown as stored; currentState() gives it as the control
    // base's int.
    qint16 currentStateValue() const { return mCurrentState; }
    void setCurrentState(qint16 state) { mCurrentState = state; }

    QVector<PictureEntry> mPictures;
    PictureDisplaySettings mSettings;
    qint16 mCurrentState = 0;
    QVector<AddressEntry> mControlAddressList;
};

#endif // IMAGEITEM_H
