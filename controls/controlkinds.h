#ifndef CONTROLKINDS_H
#define CONTROLKINDS_H

class ChildItemRegistry;

// Registers the control classes with the group record's child factory, and
// their stored views with the screen reader.
void registerControlKinds(ChildItemRegistry &registry);

#endif // CONTROLKINDS_H
