#pragma once
// Bringing an edited schedule up to date: after an insert, a delete or a cell
// edit every row from the edited one to the end is recomputed, to the cent.
#include "schedule_edit.h"
#include "workbench.h"

// Recomputes grid rows from `startRow` to the end of the schedule and mirrors
// them in the schedule list. The mode is SessionState::FormParam: FormParamValue::ModeActive
// reads the open insert window's fields, FormParamValue::ModeChange carries edit.EditValue
// into later rows as edit.ApplyToLater and SessionState::EditColumn say, and
// after FormParamValue::ModeDelRow on a loan whose worst case is projected every payment the
// user did not type is the one in force, worked out again where a new rate starts.
// Every row accrues from the date through which the row before paid interest
// (interest_through.h). Existing due dates never move; the schedule grows back to its term and the
// payments inserted into it (ScheduleTermRows), after a delete too, or ends
// early when the balance runs out. A payment grown back on a variable rate
// takes the rate and the adjustment the calculation gives it (calculated_rates.h). A `startRow` just after the last row
// appends that row first when the last row leaves a balance owed short of the
// term; after a last row that paid the loan off nothing is appended. With
// `keepInterestOnlyPayments` interest-only rows keep the payment they hold
// and the excess goes to principal. Afterwards grid and list agree row for row and the schedule
// counts as modified. 0; 1 when a row's amounts would pass LargestAmount or a
// new due date fall after 12/31/9999: the user is told as the calculation
// tells it, and the schedule is left as edit.Before holds it (else as the
// recalculation found it).
int RecalcSchedule(Workbench& bench, const ScheduleEdit& edit, int startRow,
                   bool keepInterestOnlyPayments);

// The rows the schedule grows back to: the payments it was calculated for
// (interest-only payments that extend it included; a schedule loaded without
// that number takes it from the form's term, and keeps it) and the payments
// inserted between them, which are none of the term's.
int ScheduleTermRows(Workbench& bench);

// Whether a recalculation after row `row`, which leaves `balanceAfter` owed,
// has a payment to compute: a row follows it in the grid, or one is appended
// because the balance is owed short of ScheduleTermRows. Nothing follows a
// balance of zero.
bool PaymentFollows(Workbench& bench, int row, double balanceAfter);
