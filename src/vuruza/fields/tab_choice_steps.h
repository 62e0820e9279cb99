#pragma once
// Steps the option, check box, list and button handlers of the report and
// borrower tabs share (the schedule's dialogs take Enter moving on from here
// too). None of these controls feeds the schedule, so a change never asks
// about it: it only marks the loan as changed.
#include "event_binding.h"
#include "form.h"
#include "ids.h"

// Got focus: LastFocusGadget, the help sentence in the status bar and the
// control's state (check or selected item) as its snapshot. Pass-through.
int ChoiceGotFocus(GadgetId control, const char* help);
// The same without a snapshot, for buttons and the print-format options.
int ControlGotFocus(GadgetId control, const char* help);
// The control's state when it last got the focus; -1 before that.
int ChoiceSnapshot(GadgetId control);
// Whether the control's state differs from its snapshot.
bool ChoiceChanged(GadgetId control);

// Event 26: Enter moves on with a Tab keystroke and is swallowed; any other
// character is passed through.
int EnterMovesOn(const EventRecord& event);

// Event 5, first steps: true when the control is not to be checked now: the
// program moved the focus itself (the latch is consumed) or the program is ending.
bool SkipChoiceLeft();

// A change the user made on these tabs: DataModified, and the toolbar's Save
// button enabled at once rather than at the next command-state update.
void MarkLoanChanged();

// Event 25 in an option group of `count` options numbered from `first`: Right
// or Down chooses and focuses the next option, Left or Up the previous one, each
// wrapping round. The option now chosen, or 0 for any other key.
GadgetId ArrowChoice(const EventRecord& event, GadgetId first, int count);

// A typed double quote in a free-text field: the user is told that it cannot
// be used, the field gets the focus back with the caret at the end of its text,
// and the character is dropped. Returns the swallowing result.
int RefuseDoubleQuote(GadgetId field);

// The gadget number of the event's control.
GadgetId GadgetOfEvent(const EventRecord& event);
