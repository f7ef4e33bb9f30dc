#ifndef CONTROLREMOVAL_H
#define CONTROLREMOVAL_H

#include <QString>

class QItemGroup;

// A control the target lacks: the start of its message row and the name that
// ends it.
struct UnsupportedControl {
    QString rowPrefix;
    QString displayName;
};

namespace ControlRemoval {

// The row for a control of the given kind, or false when the target keeps it.
// For switches (kind 10) the switch kind, function and parameter decide.
bool unsupportedControl(int kind, int switchKind, int function, int functionParam, UnsupportedControl *control);

// Same, for an item of the screen.
bool unsupportedControl(QItemGroup *group, UnsupportedControl *control);

} // namespace ControlRemoval

#endif // CONTROLREMOVAL_H
