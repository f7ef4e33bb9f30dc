#ifndef MACRORECORD_H
#define MACRORECORD_H

// One global macro of the project.
class MacroRecord
{
public:
};

// One project-wide macro variable.
class MacroVariable
{
public:
};

#endif // MACRORECORD_H
