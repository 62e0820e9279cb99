#pragma once
// Which cells of the schedule list open the in-place editor on a right click.
// Interest and balance are always calculated; the first rows of a loan with
// interest-only payments ask before a new date or rate, and take a new payment
// only through the interest-only payment dialog.
#include "form.h"
#include "schedule_grid.h"
#include "ui.h"

// What follows a right click on list row `row` (0-based), list column `column`,
// of the schedule `grid` the list shows. The loan's interest-only payments are
// its first regular ones: a payment inserted among them is none.
enum class CellEditAccess {
  Ignored,             // no row or no data column was hit
  Calculated,          // interest or balance: told so, nothing opens
  Open,                // the editor opens at once
  AskInterestOnlyDate,  // asked first; Yes opens the editor
  AskInterestOnlyRate,  // asked first; Yes opens the editor
  AskInterestOnlyPayment,  // asked first; Yes goes to the interest-only payment dialog
  InterestOnlyNote,    // told to change the payment instead; nothing opens
};
CellEditAccess CellEditAccessFor(const Form& form, const AmortizationGrid& grid, int row, int column);

// What the right click ends in, after the beeps, notes and questions of `access`.
enum class RightClickOutcome { Nothing, OpenEditor, ChangeInterestOnlyPayment };
RightClickOutcome AskAboutCellEdit(Ui& ui, CellEditAccess access);

// Whether the editor offers "Apply to all subsequent payments" for list column
// `column`: never for a date; for the payment unless, and for the principal
// only when, the loan pays a fixed principal.
bool ApplyToAllOffered(int column, bool fixedPrincipal);
