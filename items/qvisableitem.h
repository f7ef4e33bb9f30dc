#ifndef QVISABLEITEM_H
#define QVISABLEITEM_H

#include "items/permissionsettings.h"
#include "items/qitemgroup.h"

// The base of every control: a group with the control's permission settings.
// A control record is the group record, the permission block, then the
// control's own fields. A control's loadData must stop when the stream is no
// longer Ok after this class's loadData.
class QVisableItem : public QItemGroup
{
    Q_DECLARE_TR_FUNCTIONS(QVisableItem)
public:
    explicit QVisableItem(QGraphicsItem *parent = nullptr);

    int kindId() override;
    QGraphicsItem *clone() override;
    void compile(int a, int b, int c) override;
    void saveData(QDataStream *stream) override;
    void loadData(QDataStream *stream) override;
    void setBackground(QString picturePath, int pictureType, int alpha, const QColor &color) override;
    void setPermissions(const PermissionSettings &permissions) override;
    void applyLanguage(int language) override;
    void setLanguageCount(int count) override;
    void refreshView(int state, int language) override;
    int currentState() override;
    QString displayName() override;
    QStringList stateNames() override;
    // The permission addresses in use, labelled with the display name.
    QVector<AddressEntry> addressList() override;
    // The same entries under one label of the control's choosing (they are
    // not stored).
    QVector<AddressEntry> permissionEntries(const QString &label);

    PermissionSettings mPermissions;
    // Entries may point into containers of the control (a button's
    // operations): the control calls addressesMoved after each change it
    // makes to them; a caller that changes one directly builds the list
    // again.
    QVector<AddressEntry> mAddressList;

protected:
    // A container the address list points into was changed: a change may
    // move its elements, and one that was shared moves to a buffer of its
    // own. A list built before is built again where they are now; one never
    // built stays empty.
    void addressesMoved();

private:
    void applyTargetRule();
};

#endif // QVISABLEITEM_H
