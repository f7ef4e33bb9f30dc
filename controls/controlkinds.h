#ifndef CONTROLKINDS_H
#define CONTROLKINDS_H

class ChildItemRegistry;

// Registers the control classes with the group record's child factory, and
// their stored views with the screen reader.
void registerControlKinds(ChildItemRegistry &registry);

// Registers every kind a group record or a screen can hold: the plain group,
// the shapes and the controls. The program, the tests, the fuzzers and the
// benchmark call it once at start-up; calling it again changes nothing.
void registerChildItemKinds();

#endif // CONTROLKINDS_H
