#pragma once
// A new, empty loan: the main window's tabs and the calculators filled with the
// preference defaults. Callers hold SuppressEvents at 1 around both calls.
#include <string>

#include "engine_state.h"
#include "form.h"
#include "ids.h"
#include "workbench.h"

// Puts the four tabs back to a new loan; leaves the schedule list and grid, the
// caption, DataFileName and SaveModifiedSchedule to the caller (ClearLoanState
// forgets them with the rest of the loan before). Always 0.
int ResetLoanForm(Workbench& bench);

// The reset's semi-monthly step: a first payment that falls on neither due day
// of the pair in SemiMonthlyDays moves onto the first due day more than five
// days after the contract date; SemiMonthlyDays[3] tells which day it is.
void PlaceSemiMonthlyFirstPayment(Form& form, EngineState& state);

// The text of a new loan's late-fee field (GadgetLateFeeDays, GadgetLateFeeAmount
// or GadgetLateFeePercent) for the preference default, as the field shows it;
// the field's zero text for a default it cannot show whole, which the loan
// would otherwise be saved with cut, or in a file that does not open again.
std::string LateFeeDefaultText(GadgetId field);

// Puts the loan calculator and the refinancing breakeven calculator back to
// their starting values. Always 0.
int ResetLoanCalculator(Workbench& bench);
