#ifndef CONTROLREMOVAL_H
#define CONTROLREMOVAL_H

#include <QString>

class QItemGroup;

// What the removal pass needs to know of a switch: the switch control
// implements it, so the pass can tell the function switches the target lacks.
class SwitchFunctionInfo
{
public:
    virtual int switchKind() const = 0;
    virtual int switchFunction() const = 0;
    virtual int switchFunctionParam() const = 0;

protected:
    ~SwitchFunctionInfo() = default;
};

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
