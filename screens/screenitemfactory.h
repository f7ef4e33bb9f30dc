#ifndef SCREENITEMFACTORY_H
#define SCREENITEMFACTORY_H

#include "items/childitemregistry.h"

#include <QPair>
#include <functional>

class QItemGroup;

// The ids the screen record stores before a group or control, and how the
// screen reader refreshes each kind after reading it. The classes come from
// the one ChildItemRegistry; this table differs from the group record's (no
// 33 or 43; 27 is read as a history data display, 44 as a spin button).
namespace ScreenItemFactory {

enum class Refresh {
    None,
    StoredView,              // before adding: refreshView with the control's stored state and language
    DataDisplay,             // before adding: mText = textItem(), then refreshView(currentState, 0)
    CurrentStateAfterAdding, // after adding: refreshView(currentState, 0)
    CurrentStateAndLanguage, // before adding: refreshView(currentState, currentLanguage)
    CurrentState,            // before adding: refreshView(currentState, 0)
    FirstView,               // before adding: refreshView(0, 0)
    FirstState               // before adding: selectState(0, 0)
};

struct Row {
    int id;
    GroupChildClass groupClass;
    Refresh refresh;
};

// The readers of the screen entry format. The screen reader knows the whole
// table; the older reader knows neither 27, 44, 13 nor the stand-alone
// shapes and refreshes neither the drop-down list, the move track nor the QR
// code; the reader of one item knows neither 27, 44, 13 nor 65559.
enum class EntryReader { Screen, Legacy, SingleItem };

// False when the reader knows no group or control under the id.
bool rowForId(int id, Row *row, EntryReader reader = EntryReader::Screen);
// Whether the reader reads a shape stored under its type id.
bool readsShape(int type, EntryReader reader);
// Whether the reader knows the short entry of a vector picture (id 13).
bool readsShortForm(EntryReader reader);

// The state and language a control keeps in its own members (the switch and
// the multifunction button), which its currentState() need not answer.
using StoredView = std::function<QPair<int, int>(QItemGroup *)>;
// Registered by the subsystem that brings the class; without one the reader
// uses currentState() and currentLanguage().
void registerStoredView(GroupChildClass groupClass, const StoredView &storedView);

void refreshBeforeAdding(QItemGroup *group, const Row &row);
void refreshAfterAdding(QItemGroup *group, const Row &row);

} // namespace ScreenItemFactory

#endif // SCREENITEMFACTORY_H
