#ifndef PROJECTPROPERTIES_H
#define PROJECTPROPERTIES_H

// Project properties: panel model, ports and devices, user settings.
class ProjectProperties
{
public:
};

#endif // PROJECTPROPERTIES_H
