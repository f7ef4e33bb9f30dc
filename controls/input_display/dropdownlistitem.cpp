#include "dropdownlistitem.h"

#include "items/itemkeys.h"
#include "project/conversioncontext.h"
#include "project/panelencoding.h"
#include "project/streamio.h"

DropDownListItem::DropDownListItem() = default;

int DropDownListItem::kindId()
{
    return 39;
}

void DropDownListItem::saveData(QDataStream *stream)
{
    QVisableItem::saveData(stream);
    QDataStream &out = *stream;
    out << mStateCount << mFirstInt << mMonitorAddress << mFirstColor << mSecondColor << mShort << mSecondInt << mFlag
        << mString;
    const DropDownLookEntry look = mLookEntries.isEmpty() ? DropDownLookEntry() : mLookEntries.first();
    out << qint32(1) << look.valueA << look.valueB << look.color;
    out << qint32(mStates.size());
    for (const DropDownState &state : qAsConst(mStates))
        out << state.value << state.text << (state.texts.isEmpty() ? QStringLiteral("") : state.texts.first());
}

void DropDownListItem::loadData(QDataStream *stream)
{
    QVisableItem::loadData(stream);
    if (stream->status() != QDataStream::Ok)
        return;
    QDataStream &in = *stream;
    in >> mStateCount >> mFirstInt >> mMonitorAddress >> StreamIO::color(mFirstColor)
        >> StreamIO::color(mSecondColor) >> mShort >> mSecondInt >> mFlag >> mString;
    // The stored count of look entries does not size anything: the record
    // holds exactly one entry after it.
    qint32 lookCount = 0;
    DropDownLookEntry look;
    in >> lookCount >> look.valueA >> look.valueB >> StreamIO::color(look.color);
    mLookEntries = {look};
    StreamIO::readList(in, mStates, DropDownState::MinStreamBytes, [](QDataStream &s, DropDownState &state) {
        QString first;
        s >> state.value >> state.text >> first;
        state.texts = {first};
    });
}

QGraphicsItem *DropDownListItem::clone()
{
    auto *copy = new DropDownListItem;
    copyChildrenTo(copy, false);
    copy->setData(ItemNameKey, data(ItemNameKey));
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    copy->mStateCount = mStateCount;
    copy->mFirstInt = mFirstInt;
    copy->mMonitorAddress = mMonitorAddress;
    copy->mFirstColor = mFirstColor;
    copy->mSecondColor = mSecondColor;
    copy->mShort = mShort;
    copy->mSecondInt = mSecondInt;
    copy->mFlag = mFlag;
    copy->mString = mString;
    copy->mStates = mStates;
    copy->mLookEntries = mLookEntries;
    copy->mItemId = mItemId;
    return copy;
}

QList<AddressRecord> DropDownListItem::dataAddresses()
{
    return {mMonitorAddress};
}

void DropDownListItem::setDataAddresses(const QList<AddressRecord> &addresses)
{
    if (!addresses.isEmpty())
        mMonitorAddress = addresses.first();
}

void DropDownListItem::refreshView(int, int)
{
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        if (child->type() == PictureShapeType)
            delete child;
    }
}

int DropDownListItem::checkMacro(QString &)
{
    return 1;
}

QString DropDownListItem::displayName()
{
    return gEnglishUi ? tr("Drop down list button") : tr("下拉框");
}

int DropDownListItem::walkedStates() const
{
    return qMax(0, qMin(int(mStateCount), mStates.size()));
}

QStringList DropDownListItem::stateNames()
{
    QStringList names;
    for (int i = 0; i < walkedStates(); ++i)
        names << tr("状态") + QString::number(i);
    return names;
}

QVector<AddressEntry> DropDownListItem::addressList()
{
    const QString permissionLabel = gEnglishUi ? tr("DropDownList--limits addr") : tr("下拉框--权限地址");
    const QVector<AddressEntry> permissions = permissionEntries(permissionLabel);
    mAddressList.clear();
    mAddressList.append(
        {&mMonitorAddress, gEnglishUi ? tr("DropDownList--monitor addr") : tr("下拉框--监视地址"), 1});
    mAddressList += permissions;
    return mAddressList;
}

LanguageTexts DropDownListItem::textTable()
{
    mLanguageTexts.ownerName = displayName();
    mLanguageTexts.fieldIndexes.clear();
    mLanguageTexts.labels.clear();
    mLanguageTexts.texts.clear();
    for (int i = 0; i < walkedStates(); ++i) {
        const QVector<QString> &texts = mStates.at(i).texts;
        mLanguageTexts.fieldIndexes.append(i);
        mLanguageTexts.labels.append(tr("状态") + QString::number(i));
        mLanguageTexts.texts.append(texts.isEmpty() ? QString() : texts.first());
    }
    return mLanguageTexts;
}

void DropDownListItem::setStateText(int index, const QString &text)
{
    if (index < 0 || index >= walkedStates())
        return;
    QVector<QString> &texts = mStates[index].texts;
    if (texts.isEmpty())
        texts.append(text);
    else
        texts.first() = text;
}

void DropDownListItem::updateGeometry()
{
    const QRectF rect = sceneBoundingRect();
    mGeometry = {PanelEncoding::truncatedCoordinate(rect.left()), PanelEncoding::truncatedCoordinate(rect.top()),
                 PanelEncoding::truncatedLength(rect.width()), PanelEncoding::truncatedLength(rect.height())};
}
