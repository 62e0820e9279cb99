#pragma once
// What the handlers of the preferences window's options and lists share: the
// event guard, the help sentence, Enter moving on, and the changed flag.
#include <initializer_list>
#include <string>

#include "event_binding.h"
#include "ids.h"

// True while the program itself fills the window: the handler passes at once.
bool PrefsFilling();
// Enter (event 26): the focus goes to `target`, or on by a Tab when it is 0;
// the key is swallowed. Returns true when the event was Enter.
bool EnterMovesOn(const EventRecord& event, GadgetId target);
// The window holds a value other than the saved one.
void MarkChangedIf(bool differs);
GadgetId GadgetOf(const EventRecord& event);
// A section or control number of the window as a gadget.
inline GadgetId G(int id) { return static_cast<GadgetId>(id); }
bool IsOn(GadgetId gadget);  // a check box ticked or an option selected
void Enable(std::initializer_list<int> gadgets, bool enabled);
// Selects option `index` of the `count` options from `first`.
void SelectPrefsOption(GadgetId first, int count, int index);
// The option a key-down event's arrow leads to within the group, or 0 for other keys.
GadgetId ArrowTarget(const EventRecord& event, GadgetId first, int count);
// The program's own move to a control: the section of tree item `treeItem`
// shows, unless it shows already, and the control gets the focus. The field
// that loses the focus on the way is not checked.
void ShowPrefsSectionAndFocus(int treeItem, GadgetId gadget);
