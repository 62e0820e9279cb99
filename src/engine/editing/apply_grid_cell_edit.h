#pragma once
// Turning the text typed into the schedule's in-place cell editor into a
// changed schedule: the value is checked for its column, written into
// ScheduleGrid and the list, the cell coloured, and the row and the rest of
// the schedule recomputed.
//
// The editor is the window WindowCellEdit: its value field GadgetCellEditValue
// holds the typed text and its box GadgetCellEditApplyAll "Apply to all
// subsequent payments"; the edited row is SessionState::SelectedRow and the
// column a list column (1 date, 2 rate, 3 payment, 5 principal, 6
// insurance/tax, 7 other). The edit is applied in two halves so that a window
// can step the editor aside, and let the screen catch up, before the rows are
// recomputed; tools and tests run both at once with ApplyGridCellEdit.
#include <functional>
#include <optional>
#include <string>

#include "form.h"
#include "schedule_edit.h"
#include "schedule_grid.h"
#include "workbench.h"

// The first-payment dialog's answer: the odd days the new first period carries
// and whether the later payments follow the new date.
struct FirstPaymentChoice {
  enum class OddDays { None, Previous, New };
  OddDays oddDays = OddDays::New;
  int newOddDays = 0;  // with OddDays::New
  bool adjustLater = true;
};
// Runs the dialog (it reads the funding date, the row's date, EngineState::OddDays
// and the editor's field) and closes it; nothing when the user cancelled. It
// opens offering `impliedOddDays` as the new odd days: those the new date
// implies from the funding date, with which every day of the first period is
// charged once.
using FirstPaymentDialog = std::function<std::optional<FirstPaymentChoice>(int impliedOddDays)>;
// The dialog answered as it opens.
inline const FirstPaymentDialog FirstPaymentDefaults = [](int impliedOddDays) {
  return std::optional(FirstPaymentChoice{FirstPaymentChoice::OddDays::New, impliedOddDays, true});
};

enum class CellEditStep {
  Refused,    // told why, or a question answered No: the editor stays open
  Unchanged,  // the value equals the cell's: nothing to write
  Changed,    // the row holds the new value and waits for its recalculation
};
struct CheckedCellEdit {
  CellEditStep step = CellEditStep::Refused;
  int column = 0;
  // False when the first-payment dialog asked to leave the later rows alone.
  bool adjustLater = true;
};

// The first half: checks the value, asks what has to be asked and writes it
// into the row. Only the editor's field (and, after the first-payment dialog,
// the form's first-payment date and odd days) may have changed on a refusal.
CheckedCellEdit CheckGridCellEdit(Workbench& bench, ScheduleEdit& edit, const std::string& newValue, int column,
                                  const FirstPaymentDialog& firstPayment);
// The second half, for an edit that was not refused: the row is recomputed,
// the schedule recalculated after it or cut where its balance reaches 0, the
// flags set, the field emptied and FormParam left empty. 1; 0 when an amount
// of the edited row, or of a later row the edit reaches, would pass
// LargestAmount, or the recalculation stopped with a message: the user has
// been told, and the schedule is as it was before the edit.
int FinishGridCellEdit(Workbench& bench, ScheduleEdit& edit, const CheckedCellEdit& checked);

// Whether the editor's text leaves the schedule as it is, so the editor closes
// as Cancel closes it: the text row `row`, list column `column`, shows, unless
// "Apply to all subsequent payments" is ticked and later rows follow, which
// then take the row's own value.
bool CellEditChangesNothing(const Form& form, const AmortizationGrid& grid, int row, int column,
                            const std::string& typed);

// Both halves: 1 applied (or nothing to apply), 0 refused or stopped.
int ApplyGridCellEdit(Workbench& bench, ScheduleEdit& edit, const std::string& newValue, int column,
                      const FirstPaymentDialog& firstPayment);
