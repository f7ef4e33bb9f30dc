/*
 * Stores and streams the settings of a drop-down list: a monitor address, colors, one look entry
 * and a list of states, each with a value, a text and a list of texts. saveData and loadData keep
 * the same field order, and only one look entry and the first of each state's texts travel in the
 * stream. walkedStates bounds each per-state loop by both the stored count and the real list size,
 * and textTable and setStateText read and edit those first texts.
 */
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
    const DropDownSettings &s = mSettings;
    out << s.mStateCount << s.mFirstInt << s.mMonitorAddress << s.mFirstColor << s.mSecondColor << s.mShort
        << s.mSecondInt << s.mFlag << s.mString;
    // An empty look list writes a default entry, so the stream always carries exactly one.
    const DropDownLookEntry look = s.mLookEntries.isEmpty() ? DropDownLookEntry() : s.mLookEntries.first();
    // The count is fixed at 1, matching the single entry loadData reads.
    out << qint32(1) << look.valueA << look.valueB << look.color;
    out << qint32(s.mStates.size());
    for (const DropDownState &state : s.mStates)
        out << state.value << state.text << (state.texts.isEmpty() ? QStringLiteral("") : state.texts.first());
}

void DropDownListItem::loadData(QDataStream *stream)
{
    QVisableItem::loadData(stream);
    if (stream->status() != QDataStream::Ok)
        return;
    QDataStream &in = *stream;
    DropDownSettings &s = mSettings;
    in >> s.mStateCount >> s.mFirstInt >> s.mMonitorAddress >> StreamIO::color(s.mFirstColor)
        >> StreamIO::color(s.mSecondColor) >> s.mShort >> s.mSecondInt >> s.mFlag >> s.mString;
    // The stored count of look entries does not size anything: the record
    // holds exactly one entry after it.
    qint32 lookCount = 0;
    DropDownLookEntry look;
    in >> lookCount >> look.valueA >> look.valueB >> StreamIO::color(look.color);
    s.mLookEntries = {look};
    // Each state read gets a one-element texts list, so textTable finds a first text for every
    // read state.
    StreamIO::readList(in, s.mStates, DropDownState::MinStreamBytes, [](QDataStream &s, DropDownState &state) {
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
    // A copy without children is deleted and null is returned, so callers must check the result.
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    // Settings and id are copied only after the children check has passed.
    copy->assignSettings(mSettings);
    copy->mItemId = mItemId;
    return copy;
}

void DropDownListItem::assignSettings(const DropDownSettings &settings)
{
    mSettings = settings;
}

QList<AddressRecord> DropDownListItem::dataAddresses()
{
    return {mSettings.mMonitorAddress};
}

void DropDownListItem::setDataAddresses(const QList<AddressRecord> &addresses)
{
    if (!addresses.isEmpty())
        mSettings.mMonitorAddress = addresses.first();
}

void DropDownListItem::refreshView(int, int)
{
    // The child list is taken before the loop, so deleting picture children does not disturb the
    // walk.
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
    // For example, mStateCount 5 with 3 states gives 3, and a negative count gives 0.
    return qMax(0, qMin(int(mSettings.mStateCount), mSettings.mStates.size()));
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
    // Permission entries are built before mAddressList is cleared, then appended after the monitor
    // entry.
    const QVector<AddressEntry> permissions = permissionEntries(permissionLabel);
    mAddressList.clear();
    mAddressList.append(
        {&mSettings.mMonitorAddress, gEnglishUi ? tr("DropDownList--monitor addr") : tr("下拉框--监视地址"), 1});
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
        const QVector<QString> &texts = mSettings.mStates.at(i).texts;
        mLanguageTexts.fieldIndexes.append(i);
        mLanguageTexts.labels.append(tr("状态") + QString::number(i));
        // A state with no texts contributes an empty text.
        mLanguageTexts.texts.append(texts.isEmpty() ? QString() : texts.first());
    }
    return mLanguageTexts;
}

void DropDownListItem::setStateText(int index, const QString &text)
{
    // Indexes at or past walkedStates are ignored, even when the list holds more states.
    if (index < 0 || index >= walkedStates())
        return;
    QVector<QString> &texts = mSettings.mStates[index].texts;
    // An empty texts list gets the text as its first entry instead of an index error.
    if (texts.isEmpty())
        texts.append(text);
    else
        texts.first() = text;
}

void DropDownListItem::updateGeometry()
{
    const QRectF rect = sceneBoundingRect();
    // Left, top, width and height are truncated with the same encoding that the data display's
    // geometry uses.
    mGeometry = {PanelEncoding::truncatedCoordinate(rect.left()), PanelEncoding::truncatedCoordinate(rect.top()),
                 PanelEncoding::truncatedLength(rect.width()), PanelEncoding::truncatedLength(rect.height())};
}
