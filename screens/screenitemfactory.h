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

// False when the screen record has no group or control under the id.
bool rowForId(int id, Row *row);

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
