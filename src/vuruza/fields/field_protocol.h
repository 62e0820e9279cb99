#pragma once
// The protocol every window's number fields follow. On focus: a help sentence,
// a snapshot of the text, and the whole text selected, however the focus came
// (a mouse click included: SelectAllText keeps it through the click). While
// typing: Enter moves on, Escape brings the snapshot back, only what a number
// of the field can hold gets in. On leaving:
// trim, check, reformat by the field's mask and, on the loan form, ask before a
// changed value discards the schedule on screen.
//
// A new window (a dialog, a tab's fields) uses it like this: describe its fields
// in a table of EntryField; keep one EntryWindow for as long as the window lives,
// with `form` set (a QtForm will do) and `ask` showing a box owned by the window
// that sets `latch` while the box is up; `showHelp` when it has a status line.
// Then, from each field's events: focus in -> EntryGotFocus; a character typed
// -> EntryTyped; focus out -> unless SkipLostFocus, CheckLeftEntry, then the
// window's own rule for an accepted entry. The window's own moves of the focus
// go through ReturnFocusTo, so no field is checked on the way. Every call takes
// the window last; left out, it is the loan form. var_rate_window.cpp is the
// smallest example.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "event_binding.h"
#include "form.h"
#include "ids.h"
#include "numeric_entry.h"

// Set once the user has kept an old value rather than lose the schedule on
// screen; never cleared while the program runs.
extern bool RecalcDeclined;
// The name field's text as the loan on screen was last opened, cleared or
// saved; "" before any. Leaving the field compares with it.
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
  bool takesSign = false;  // a "-" may be typed in front (the odd days): no sign test
};

// One window's side of the protocol: the controls the rules work on and what
// they keep between its events. Lives as long as the window; never copied.
struct EntryWindow {
  EntryWindow() = default;
  EntryWindow(const EntryWindow&) = delete;
  EntryWindow& operator=(const EntryWindow&) = delete;

  Form* form = nullptr;  // the window's controls
  // Set while the program itself moves the focus or shows a box: the field that
  // loses the focus then is not checked. Consumed by that field, cleared by the
  // next focus. Points to `ownLatch` unless the window shares another.
  bool* latch = &ownLatch;
  // The gadget of the field that had the focus last; 0 before any.
  int* lastFocus = &ownLastFocus;
  // Where a field's help sentence goes; empty for a window without a status line.
  std::function<void(const std::string& help)> showHelp;
  // A message box owned by the window, which is active again afterwards;
  // returns the mb:: answer.
  std::function<int(const std::string& text, const std::string& title, int flags)> ask;
  GadgetId scrollArea = static_cast<GadgetId>(0);      // the scroll area fields scroll in; 0 none
  GadgetId leaveUnchecked = static_cast<GadgetId>(0);  // going to this control checks nothing; 0 none
  // The text of each field as it got the focus, by EntryField::snapshotOf.
  std::map<int, std::string> snapshots;
  // The field whose edit goes on without the focus: one the program puts the
  // focus back into after a refusal, or one left with its typed value
  // unchecked (KeepEditOpen). Its next focus keeps the snapshot of that edit;
  // another field's focus leaves it as it is.
  GadgetId keepSnapshotOf = static_cast<GadgetId>(0);
  // The field that had the focus last among those of this window that take
  // it through EntryGotFocus.
  EntryField focused{};
  // Set while a command leaves the focused field to throw the loan away
  // unless the user saves it first (LeaveEditForClearing).
  bool clearing = false;
  bool ownLatch = false;
  int ownLastFocus = 0;
};

// The loan form's controls; nullptr while no main window exists.
Form* LoanForm();
// The loan form as a window of the protocol: its latch is IgnoreLostFocus, its
// last field LastFocusGadget, its help goes to the status line. Follows the
// main window that exists now.
EntryWindow& LoanFormWindow();
std::string& Snapshot(GadgetId field, EntryWindow& window = LoanFormWindow());
// The program has put another loan on the form (start-up, New, Open) and the
// focus in the name field: what the form shows now is where every change is
// measured from. The name's text becomes OpenedLoanName, the option lists take
// their snapshots, and no snapshot of the loan before is kept for a field's
// next focus; every other field takes its own snapshot as it gets the focus.
void RetakeLoanFormSnapshots();

// Event 4: returns the pass-through value.
int EntryGotFocus(const EntryField& field, const std::string& help, EntryWindow& window = LoanFormWindow());
// Event 26. `enterTo` is where Enter sends the focus; 0 sends a Tab keystroke.
int EntryTyped(EventRecord& event, const EntryField& field, GadgetId enterTo, EntryWindow& window = LoanFormWindow());

// Whether the field that loses the focus is left for clearing: the focus goes
// to the window's `leaveUnchecked` control, or a command left it so
// (LeaveEditForClearing). A bad entry must not stand in the way then, and a
// typed value must not go without the question about unsaved changes.
bool LeftForClearing(EntryWindow& window = LoanFormWindow());
// A field left without its checks while `typed` (it holds a value other than
// its snapshot): the value counts as a change of the loan (DataModified), and
// the field's edit stays open: its next focus keeps its snapshot, and a save
// checks it first (end_field_edit.h).
void KeepEditOpen(GadgetId field, bool typed, EntryWindow& window = LoanFormWindow());
// Whether the field holds a value other than its snapshot: a text (without
// thousands separators where the field is edited without them) or, for an
// option list, the item chosen.
bool EntryDiffers(const EntryField& field, EntryWindow& window = LoanFormWindow());
// EntryDiffers of the field that had the focus last (EntryWindow::focused).
bool FocusedEntryDiffers(EntryWindow& window = LoanFormWindow());
// The button beside a field that was left for it without its checks (a date's
// calendar button, the odd days' button) loses the focus: true when the field
// is to be checked now. Not when it is left for clearing (a typed value then
// counts, KeepEditOpen), nor when the focus goes back into the field, whose
// edit goes on, nor after a move the program made itself (`programMoved`) or
// at the end of the program.
bool FieldDueAsButtonLeft(const EntryField& field, bool programMoved, EntryWindow& window = LoanFormWindow());

// Event 5, first steps: true when the field is not to be checked now, because
// it is left for clearing (its typed value then counts, KeepEditOpen), the
// program itself moved the focus (the latch is consumed), or the program is
// ending.
bool SkipLostFocus(EntryWindow& window = LoanFormWindow());
// Trims and checks the text; false when it was refused (the user has been
// told and the focus is back in the field). Empty text becomes the zero text.
bool CheckLeftEntry(const EntryField& field, EntryWindow& window = LoanFormWindow());
// What leaving the field makes of the text: its new text, or why it is refused.
// A field that takes a sign shows the size of a negative value through its
// mask with the sign in front.
NumberEntry FieldEntry(const EntryField& field, std::string_view text);
// Whether CheckLeftEntry would refuse the text, without a word to the user:
// below zero where the field takes no sign, or no number the field's mask
// shows whole.
bool EntryRefused(const EntryField& field, std::string_view text);

enum class EntryChange { Unchanged, Accepted, Refused };
// Compares the text with the snapshot (`alsoChanged` counts a change the field's
// own rule made elsewhere) and confirms a change. Refused: the snapshot is back
// in the field and RecalcDeclined is set. Accepted: DataModified is set.
EntryChange ConfirmEntryChange(const EntryField& field, bool alsoChanged = false,
                               EntryWindow& window = LoanFormWindow());
// The question of a change already seen, for fields whose value is no text.
// `restoreOld` puts the old value back when the user keeps it.
EntryChange ConfirmChange(const std::function<void()>& restoreOld, EntryWindow& window = LoanFormWindow());

// Events 26, 5 and 29 of a window's buttons: Enter clicks the button, and a
// click while the latch is set came from the program moving the focus, so it
// only consumes the latch. True for a click the button is to act on; `result`
// is what the handler returns.
bool ButtonClicked(const EventRecord& event, int& result, EntryWindow& window = LoanFormWindow());

// A message box of the loan form. The main window is active again afterwards.
int AskUser(const std::string& text, const std::string& title, int flags);
// Red behind the field while the refusal is shown, then its own colours back.
void ShowRefusal(GadgetId field, const std::string& text, EntryWindow& window = LoanFormWindow());
// The program's own move of the focus back into a field whose edit goes on:
// the field keeps its snapshot, and no other field is checked on the way.
void ResumeEdit(GadgetId field, EntryWindow& window = LoanFormWindow());
// ResumeEdit for a field the program refused.
void ReturnFocusTo(GadgetId field, EntryWindow& window = LoanFormWindow());
// How many times a field was given the focus back after a refusal since the
// program started: a caller that makes a field leave sees from it whether the
// field refused what it holds.
int EntryRefusals();
