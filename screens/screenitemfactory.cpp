/*
 * Maps a stored item type id to how a loaded group is classed and refreshed by the screen, legacy
 * or single-item reader. The Rows table gives each id a child class and a refresh policy. rowForId
 * first drops ids the given reader leaves out, then finds the row and, for the legacy reader,
 * turns off refresh for classes that reader leaves as stored. refreshBeforeAdding and
 * refreshAfterAdding apply the policy around adding the group. The StoredView policy uses
 * per-class functions set with registerStoredView, falling back to the group's current state and
 * language.
 */
#include "screenitemfactory.h"

#include "items/itemkeys.h"
#include "items/qitemgroup.h"

#include <map>

namespace ScreenItemFactory {

namespace {

// Ids 12, 16 and 17 share one row shape, as do 100 and GroupType. An id that is not listed gets no
// row, and rowForId answers false.
const Row Rows[] = {
    {10, GroupChildClass::Switch, Refresh::StoredView},
    {11, GroupChildClass::Chart, Refresh::None},
    {12, GroupChildClass::DataDisplay, Refresh::DataDisplay},
    {14, GroupChildClass::DataGroup, Refresh::None},
    {15, GroupChildClass::PictureDisplay, Refresh::CurrentStateAfterAdding},
    {16, GroupChildClass::DataDisplay, Refresh::DataDisplay},
    {17, GroupChildClass::DataDisplay, Refresh::DataDisplay},
    {18, GroupChildClass::AlarmDisplay, Refresh::None},
    {19, GroupChildClass::AlarmBar, Refresh::None},
    {20, GroupChildClass::HistoryAlarm, Refresh::None},
    {21, GroupChildClass::FlowBlock, Refresh::None},
    {27, GroupChildClass::HistoryDataDisplay, Refresh::None},
    {28, GroupChildClass::StaticText, Refresh::CurrentStateAndLanguage},
    {31, GroupChildClass::Scale, Refresh::None},
    {32, GroupChildClass::HistoryDataDisplay, Refresh::None},
    {34, GroupChildClass::GifDisplay, Refresh::FirstView},
    {35, GroupChildClass::MessageDisplay, Refresh::CurrentStateAndLanguage},
    {36, GroupChildClass::Table, Refresh::None},
    {38, GroupChildClass::MultiFunctionButton, Refresh::StoredView},
    {39, GroupChildClass::DropDownList, Refresh::FirstView},
    {40, GroupChildClass::XYCurve, Refresh::None},
    {44, GroupChildClass::SpinButton, Refresh::None},
    {47, GroupChildClass::HistoryTrend, Refresh::None},
    {50, GroupChildClass::MoveTrack, Refresh::FirstView},
    {52, GroupChildClass::QrCode, Refresh::FirstState},
    {100, GroupChildClass::PlainGroup, Refresh::CurrentState},
    {113, GroupChildClass::Trend, Refresh::None},
    {GroupType, GroupChildClass::PlainGroup, Refresh::CurrentState},
};

constexpr int FirstStandAloneShape = 65571;
constexpr int LastStandAloneShape = 65580;

// Ids 27 and 44 are left out by the legacy and single-item readers, and the single-item reader
// also refuses GroupType; the screen reader takes every listed id.
bool leftOut(int id, EntryReader reader)
{
    switch (reader) {
    case EntryReader::Screen:
        return false;
    case EntryReader::Legacy:
        return id == 27 || id == 44;
    case EntryReader::SingleItem:
        return id == 27 || id == 44 || id == GroupType;
    }
    return false;
}

// The older reader leaves these kinds as their records hold them.
bool refreshedByLegacy(GroupChildClass groupClass)
{
    return groupClass != GroupChildClass::DropDownList && groupClass != GroupChildClass::MoveTrack
        && groupClass != GroupChildClass::QrCode;
}

std::map<GroupChildClass, StoredView> &storedViews()
{
    static std::map<GroupChildClass, StoredView> views;
    return views;
}

QPair<int, int> storedView(QItemGroup *group, GroupChildClass groupClass)
{
    const auto found = storedViews().find(groupClass);
    // A registered but empty function counts as unregistered.
    if (found != storedViews().end() && found->second)
        return found->second(group);
    return qMakePair(group->currentState(), group->currentLanguage());
}

} // namespace

bool rowForId(int id, Row *row, EntryReader reader)
{
    if (leftOut(id, reader))
        return false;
    for (const Row &candidate : Rows) {
        if (candidate.id == id) {
            *row = candidate;
            // For example, id 39 under the legacy reader yields DropDownList with Refresh::None,
            // while the screen reader keeps FirstView.
            if (reader == EntryReader::Legacy && !refreshedByLegacy(row->groupClass))
                row->refresh = Refresh::None;
            return true;
        }
    }
    return false;
}

bool readsShape(int type, EntryReader reader)
{
    // A vector picture on a screen has only its short entry.
    if (type == VectorPictureType)
        return false;
    // Types 65571 to 65580 are not read as shapes by the legacy reader; every other type except
    // VectorPictureType is.
    const bool standAlone = type >= FirstStandAloneShape && type <= LastStandAloneShape;
    return !(standAlone && reader == EntryReader::Legacy);
}

bool readsShortForm(EntryReader reader)
{
    return reader == EntryReader::Screen;
}

void registerStoredView(GroupChildClass groupClass, const StoredView &view)
{
    storedViews()[groupClass] = view;
}

void refreshBeforeAdding(QItemGroup *group, const Row &row)
{
    switch (row.refresh) {
    case Refresh::StoredView: {
        const QPair<int, int> view = storedView(group, row.groupClass);
        group->refreshView(view.first, view.second);
        break;
    }
    case Refresh::DataDisplay:
        // The text item is cached in mText before refreshing, and the language is always 0.
        group->mText = group->textItem();
        group->refreshView(group->currentState(), 0);
        break;
    case Refresh::CurrentStateAndLanguage:
        group->refreshView(group->currentState(), group->currentLanguage());
        break;
    case Refresh::CurrentState:
        group->refreshView(group->currentState(), 0);
        break;
    case Refresh::FirstView:
        group->refreshView(0, 0);
        break;
    case Refresh::FirstState:
        // This selects the state rather than refreshing the view.
        group->selectState(0, 0);
        break;
    case Refresh::None:
    // CurrentStateAfterAdding is deferred to refreshAfterAdding, once the group has been added.
    case Refresh::CurrentStateAfterAdding:
        break;
    }
}

void refreshAfterAdding(QItemGroup *group, const Row &row)
{
    if (row.refresh == Refresh::CurrentStateAfterAdding)
        group->refreshView(group->currentState(), 0);
}

} // namespace ScreenItemFactory
