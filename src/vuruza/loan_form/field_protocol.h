#pragma once
// The protocol the number fields of the loan form follow. On focus: a help
// sentence and a snapshot of the text. While typing: Enter moves on, Escape
// brings the snapshot back, only what a number of the field can hold gets in.
// On leaving: trim, check, reformat by the field's mask and, when the value
// changed under a schedule on screen, ask before that schedule is discarded.
#include <functional>
#include <string>

#include "event_binding.h"
#include "form.h"

// Set once the user has kept an old value rather than lose the schedule on
// screen; never cleared while the program runs.
extern bool RecalcDeclined;
// The name field's text right after the last data file was opened; "" before any.
extern std::string OpenedLoanName;

// How a field keeps the input area scrolled when it gets the focus: none; back
// to the top; its top edge in view; its bottom edge in view.
enum class ScrollRule { None, Top, Up, Down };

struct EntryField {
  GadgetId gadget;
  const char* mask;    // FormatNumber mask of the field's text
  bool decimals;       // money and rates: a decimal separator may be typed, the
                       // value is rounded to the mask and must not be below zero
  bool plainOnFocus;   // thousands separators removed while the field is edited
  bool repairOnFocus;  // an empty or negative text becomes the zero text on focus
  ScrollRule scroll;
  GadgetId snapshotOf;  // the field whose snapshot this one shares
};

// The loan form's controls; nullptr while no main window exists.
Form* LoanForm();
std::string& Snapshot(GadgetId field);

// Event 4: returns the pass-through value.
int EntryGotFocus(const EntryField& field, const std::string& help);
// Event 26. `enterTo` is where Enter sends the focus; 0 sends a Tab keystroke.
int EntryTyped(EventRecord& event, const EntryField& field, GadgetId enterTo);

// Event 5, first steps: true when the field is not to be checked now, because
// the program itself moved the focus (the latch is consumed), the program is
// ending, or the form is about to be cleared.
bool SkipLostFocus();
// Trims and checks the text; false when it was refused (the user has been
// told and the focus is back in the field). Empty text becomes the zero text.
bool CheckLeftEntry(const EntryField& field);

enum class EntryChange { Unchanged, Accepted, Refused };
// Compares the text with the snapshot (`alsoChanged` counts a change the field's
// own rule made elsewhere) and confirms a change. Refused: the snapshot is back
// in the field and RecalcDeclined is set. Accepted: DataModified is set.
EntryChange ConfirmEntryChange(const EntryField& field, bool alsoChanged = false);
// The question of a change already seen, for fields whose value is no text.
// `restoreOld` puts the old value back when the user keeps it.
EntryChange ConfirmChange(const std::function<void()>& restoreOld);

// Events 26, 5 and 29 of the form's buttons: Enter clicks the button, and a
// click while the latch is set came from the program moving the focus, so it
// only consumes the latch. True for a click the button is to act on; `result`
// is what the handler returns.
bool ButtonClicked(const EventRecord& event, int& result);

// A message box of the form. The main window is active again afterwards.
int AskUser(const std::string& text, const std::string& title, int flags);
// Red behind the field while the refusal is shown, then its own colours back.
void ShowRefusal(GadgetId field, const std::string& text);
// The program's own move of the focus back into a field it refused: the field
// keeps its snapshot, and no other field is checked on the way.
void ReturnFocusTo(GadgetId field);
