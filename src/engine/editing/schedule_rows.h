#pragma once
// Inserting and deleting whole payments of a calculated schedule: the grid
// changes shape, the list follows, and the rest of the schedule is
// recalculated from the changed place.
#include <string>

#include "form.h"
#include "schedule_edit.h"
#include "schedule_grid.h"
#include "workbench.h"

// The insert window has answered FormParamValue::ModeAccept and is still open: its payment
// becomes row SessionState::SelectedRow (shown red, status "8,255"), the rows
// from there move down one, and the schedule is recalculated after it,
// carrying into every later payment what the window's boxes ticked. Then the
// boxes are reset and the schedule counts as modified. False when the new
// payment's own amounts pass LargestAmount or the recalculation stopped with a
// message: the user is told, and nothing is inserted.
bool InsertAcceptedPayment(Workbench& bench, ScheduleEdit& edit);

// The insert window's carry-forward boxes back to "rate only", and
// ApplyToLater with them; nothing is left carried in its hidden texts.
void ResetInsertChoices(Form& form, ScheduleEdit& edit);

// The question before payment `row` goes; deleting the first row names the
// payment that becomes the first.
std::string DeletePaymentQuestion(const AmortizationGrid& grid, int row);
inline constexpr const char* TitleDeletePayment = "Please confirm action...";

// Asks, then removes payment SessionState::SelectedRow and recalculates from
// the row that takes its place. Deleting the first payment makes the next one
// the form's first payment date; the only payment left is not deleted, and
// the user is told so. False, with nothing changed, for No, for the only
// payment, when no row is selected or when the recalculation stopped with a
// message.
bool DeleteSelectedPayment(Workbench& bench, ScheduleEdit& edit);
inline constexpr const char* TitleOnlyPaymentLeft = "Unable to delete...";
inline constexpr const char* TextOnlyPaymentLeft =
    "This is the only payment left in the schedule ... a schedule must keep at least one payment, so it cannot "
    "be deleted.";
