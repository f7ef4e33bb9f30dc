/*
 * Base of controls: a group whose permission settings are written right after the group record and
 * read back in the same order. When a conversion targets a version above TargetRuleVersion, each
 * save turns the notify permission off after writing, so only a later save stores the change.
 * addressList rebuilds mAddressList from the enabled permissions, and addressesMoved rebuilds it
 * only if it was built before. Most other overrides are empty or return fixed values.
 */
#include "qvisableitem.h"

#include "project/conversioncontext.h"

namespace {
// The lite studio has no unlock notification from this data version on.
constexpr int TargetRuleVersion = 113;
}

QVisableItem::QVisableItem(QGraphicsItem *parent)
    : QItemGroup(parent)
{
    // Mode 2 keeps the touch and show addresses out of addressList, which lists them only under
    // mode 0.
    mPermissions.touchMode = 2;
    mPermissions.showMode = 2;
}

int QVisableItem::kindId()
{
    return 0;
}

QGraphicsItem *QVisableItem::clone()
{
    return nullptr;
}

void QVisableItem::compile(int, int, int)
{
}

void QVisableItem::saveData(QDataStream *stream)
{
    QItemGroup::saveData(stream);
    mPermissions.write(*stream);
    // The rule changes only fields already written: the first save of a
    // conversion keeps the values as read, the second carries the change.
    applyTargetRule();
}

void QVisableItem::applyTargetRule()
{
    ConversionContext *context = ConversionContext::current();
    // A target version of 113 leaves the settings unchanged, while 114 and above apply the rule.
    // Without a conversion in progress nothing changes.
    if (!context || context->mVersion <= TargetRuleVersion)
        return;
    if (mPermissions.notifyEnabled) {
        mPermissions.notifyEnabled = false;
        context->addMessage(tr("Lumetra 权限设置：没有通知选项，删除权限设置-通知功能"), MessageError);
    }
    // Mode and address are reset even when notify was already off. The message is added only when
    // notify was on.
    mPermissions.notifyMode = 0;
    mPermissions.notifyAddress.setDefault(false);
}

void QVisableItem::loadData(QDataStream *stream)
{
    QItemGroup::loadData(stream);
    // After a damaged group record nothing more can be interpreted.
    if (stream->status() == QDataStream::ReadCorruptData)
        return;
    mPermissions.read(*stream);
}

void QVisableItem::setBackground(QString, int, int, const QColor &)
{
}

void QVisableItem::setPermissions(const PermissionSettings &permissions)
{
    mPermissions = permissions;
}

void QVisableItem::applyLanguage(int)
{
}

void QVisableItem::setLanguageCount(int)
{
}

void QVisableItem::refreshView(int, int)
{
}

int QVisableItem::currentState()
{
    return -1;
}

QString QVisableItem::displayName()
{
    return tr("");
}

QStringList QVisableItem::stateNames()
{
    return QStringList();
}

QVector<AddressEntry> QVisableItem::permissionEntries(const QString &label)
{
    // The qualified call builds this class's list even where a control overrides addressList.
    // Relabelling detaches the returned copy, so mAddressList keeps its display-name labels.
    QVector<AddressEntry> entries = QVisableItem::addressList();
    for (AddressEntry &entry : entries)
        entry.label = label;
    return entries;
}

void QVisableItem::addressesMoved()
{
    if (!mAddressList.isEmpty())
        addressList();
}

QVector<AddressEntry> QVisableItem::addressList()
{
    // Entries come in the order touch, notify, show. For example, touch on with mode 0, notify off
    // and show on with mode 2 gives a single entry, the touch address.
    mAddressList.clear();
    const QString name = displayName();
    if (mPermissions.touchEnabled && mPermissions.touchMode == 0) {
        const QString role = gEnglishUi ? tr("-trigger right control addr") : tr("-触控权限控制地址");
        mAddressList.append({&mPermissions.touchAddress, name + role, 0});
    }
    if (mPermissions.notifyEnabled) {
        const QString role = gEnglishUi ? tr("-Deblock notify addr") : tr("-解锁通知地址");
        mAddressList.append({&mPermissions.notifyAddress, name + role, 0});
    }
    if (mPermissions.showEnabled && mPermissions.showMode == 0) {
        const QString role = gEnglishUi ? tr("-Show right control addr") : tr("-显现权限控制地址");
        mAddressList.append({&mPermissions.showAddress, name + role, 0});
    }
    return mAddressList;
}
