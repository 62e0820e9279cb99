#pragma once
// The "Insert New Payment" window's rules without the window: what it shows
// as it opens, what a typed character does, the checks as a field is left,
// and keeping the interest, principal and balance of the new payment in line.
// They work on the window's controls through the Form port and ask through
// Ui, so a tool can insert a payment exactly as the window would.
#include <optional>
#include <string>

#include "date64.h"
#include "ids.h"
#include "schedule_edit.h"
#include "workbench.h"

// What the open window remembers between its events.
struct InsertPaymentState {
  int focus = 0;            // the control that last got the focus
  std::string oldText;      // the focused field's text when it got the focus
  // The field focused last while its checks have not run since: left for Help,
  // Cancel or another window, it is checked on Accept before anything else.
  int unchecked = 0;
  Date64 startDate = 0;     // where the new payment's interest starts accruing
  Date64 earliestDate = 0;  // the new payment falls after this date
  std::string startDateText;
  // The interest paid, in cents, that the user confirmed as less than what
  // accrued: asked about once, it is not asked about again until it changes.
  std::optional<long long> confirmedInterest;
};

// The heading, the proposed date one day from the neighbour, the neighbour's
// figures, the fields and boxes enabled as the loan allows, and nothing carried.
// Row SessionState::SelectedRow is the payment the new one goes before.
void FillInsertPayment(Workbench& bench, InsertPaymentState& state);

// A field got the focus: it is remembered, shown without thousands separators
// and selected. The result is the field's help sentence.
std::string InsPymtFieldFocus(Workbench& bench, InsertPaymentState& state, GadgetId field);

// What a character typed into a field does.
enum class InsPymtKey {
  Pass,     // the field takes it
  Drop,     // handled here (the field may have changed)
  Refuse,   // dropped with a beep
  Next,     // Enter: on to the next control
};
// Applies the rules for character `c` in `field`. Enter leaves its target in
// `next` (a gadget, or 0 for the next control in tab order).
InsPymtKey InsPymtCharacter(Workbench& bench, InsertPaymentState& state, GadgetId field, int c, int* next);

// The checks when `field` is left. False when a message refused the value:
// state.focus then names the field that must get the focus back.
bool LeaveInsPymtField(Workbench& bench, ScheduleEdit& edit, InsertPaymentState& state, GadgetId field);

// Accept's checks, whatever was left last and however: a field left without
// its checks as when it is left, the date as when it is left, then the
// interest paid and the balance may not be below zero. False when a message
// refused: state.focus then names the field to correct.
bool CheckInsPymtBeforeAccept(Workbench& bench, ScheduleEdit& edit, InsertPaymentState& state);

// Recomputes the accrued interest for the dialog's date and rate, reconciles
// it with the interest paid (state.focus is the field being left), derives the
// payment or the principal and rewrites every field, the balance included.
// Also leaves the new date in WorkDate and the fixed-principal choice in
// FixedPrincipal. An interest paid below what accrued, left from its own field,
// is asked about unless the user confirmed that very amount before; as another
// field is left, only such a confirmed amount stays below what accrued.
void CheckInsPymtInterest(Workbench& bench, ScheduleEdit& edit, InsertPaymentState& state);
