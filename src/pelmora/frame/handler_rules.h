#pragma once
// The rules every handler of the utility's window follows: status-bar hints on
// focus, Enter pressing buttons or moving on, Escape giving an entry field back
// the text it had, no context menu in entry fields, and the Help and Exit
// buttons. Handlers built here return EventPassThrough while SuppressEvents is set.
#include <QString>

#include <functional>
#include <string>

#include "event_binding.h"

// The hint shown when the gadget gains the focus; "" for gadgets without one.
std::string GadgetHint(int gadget);

// A handler that does nothing while SuppressEvents is set and notes the focus
// (NoteFocus) before `own` sees the other events.
EventHandler Handler(std::function<int(EventRecord& r, int gadget)> own);
// A button handler (focus, click, Enter) that runs onClick(gadget) on a click.
EventHandler ButtonHandler(std::function<void(int gadget)> onClick);
// An entry-field handler (focus, Enter, Escape, context menu) that runs
// onLostFocus(gadget) when the field loses the focus.
EventHandler FieldHandler(std::function<void(int gadget)> onLostFocus);
// A check box or read-only box: the hint on focus, Enter moves on; a check box's click runs onClick.
EventHandler MoveOnHandler(std::function<void(int gadget)> onClick = nullptr);

// Gives the gadget the focus (and, for an entry field, selects its text).
void FocusGadget(int gadget);
// The focus part of the rules: the last focused gadget and its hint, and an entry
// field's text selected and remembered for Escape.
void NoteFocus(int gadget);
// Escape in an entry field: the text it held when it last gained the focus, selected.
void RestoreRememberedText(int gadget);
// The Help buttons' click: the topic of the help book, or a message when the book is missing.
void OpenUtilityHelp();
// The Exit buttons' click: asks about unsaved defaults, else ends the utility.
void ExitUtility();

// A text of the UI as Qt takes it.
inline QString Qs(const std::string& text) { return QString::fromStdString(text); }
