#ifndef SWITCHFUNCTIONINFO_H
#define SWITCHFUNCTIONINFO_H

// What the control removal pass needs to know of a switch: the switch control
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

#endif // SWITCHFUNCTIONINFO_H
