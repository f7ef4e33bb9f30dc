#ifndef SYSPROP_H
#define SYSPROP_H

// System properties: alarms, recipes, data collection, user levels, protection.
class sysProp
{
public:
};

#endif // SYSPROP_H
