#pragma once
// The protocol the option lists of the loan form follow. On focus: a snapshot
// of the selected item and a help sentence. Enter moves on, Escape brings the
// snapshot back. On leaving: a changed choice under a schedule on screen is
// confirmed before that schedule is discarded.
#include <string>

#include "event_binding.h"
#include "field_protocol.h"
#include "ids.h"

// The item selected when the list last received the focus, or when the loan
// on screen was opened, cleared or the program started, whichever came last.
int& ComboSnapshot(GadgetId combo);
// Takes the snapshot of every list of the loan from what it shows now: a list
// that has not had the focus since is measured against the loan as it came.
void RetakeComboSnapshots();
// Selects the snapshot again, without the list's own events; a list whose
// snapshot is no item of it keeps what it shows (it never shows nothing).
void RestoreComboSnapshot(GadgetId combo);

// Event 4. Returns the pass-through value.
int ComboGotFocus(GadgetId combo, ScrollRule scroll, const std::string& help);
// Event 26: Enter sends a Tab keystroke, Escape closes the list and brings the
// snapshot back; other keys belong to the list.
int ComboTyped(EventRecord& event, GadgetId combo);

// Event 5, first steps, for the lists and the date and odd-days fields: true
// when the control is not to be checked now (another window is in front, or the
// reasons of SkipLostFocus). A value chosen or typed that another window
// interrupts is still measured against the snapshot before it when the
// control is left later.
bool SkipLeavingChecks();
// A selection that differs from the snapshot is confirmed. Refused: the
// snapshot is selected again and RecalcDeclined is set. Accepted: DataModified
// is set and the focus goes back where the user was going.
EntryChange ConfirmComboChange(GadgetId combo);

// Whether the main window is the active one: lost-focus checks are for the
// user's own moves inside it.
bool MainWindowInFront();
// A message of the form, shown with the lost-focus checks held off.
int Tell(const std::string& text, const std::string& title, int flags);
// The program's own move of the focus; the control it leaves is not checked.
void MoveFocusQuietly(GadgetId gadget);
// Back to the input area's top, with the focus on the loan amount.
void FocusLoanAmountAtTop();
