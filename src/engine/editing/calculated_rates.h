#pragma once
// The rates of a variable-rate loan's payments, and the payments that start a
// new rate, as a calculation with the schedule's first scheduled payment as
// the first gives them (rate_adjustments.h): the loan's rate at the first
// payment, one adjustment at the first payment due after each adjustment date
// and, with the worst case projected, the rate it projects there. What a
// payment grown back takes, and the payments after a deleted first payment,
// which then is another one, the adjustments dated from it.
#include <optional>
#include <vector>

#include "date64.h"
#include "rate_adjustments.h"
#include "schedule_grid.h"
#include "workbench.h"

// A payment's annual rate (a fraction) and whether it is the first at a new
// rate, the first of the rows the calculation flags.
struct CalculatedRate {
  double annualRate = 0;
  bool adjusted = false;
};

// The loan's adjustments on the form, passed one payment at a time from its
// first scheduled payment on.
class CalculatedAdjustments {
 public:
  // The adjustment dates fall on the due day of the grid's first scheduled
  // payment, as a calculation with it as the first puts them: after a delete
  // of the first, a loan paid twice a month or more often has another.
  CalculatedAdjustments(const Workbench& bench, const AmortizationGrid& grid);
  // Whether the loan's rate is variable; a fixed rate passes no adjustment.
  bool Variable() const { return variable_; }
  // The first scheduled payment's: the loan's rate, no adjustment.
  CalculatedRate First() const { return {loanRate_, false}; }
  // The payment due on `due`, the one after the last passed, whose payment
  // before it was at `annualRate`.
  CalculatedRate Next(Date64 due, double annualRate);
  // Whether the payment due on `due`, the one after the last passed, is the
  // first at a new rate.
  bool Passes(Date64 due) { return variable_ && dates_.PassedBy(due); }

 private:
  bool variable_;
  RateAdjustmentTerms terms_;
  AdjustmentDates dates_;
  double loanRate_;
};

// The adjustments passed by the regular payments of `grid` up to row `last`,
// ready for the payment after it.
CalculatedAdjustments AdjustmentsThrough(const Workbench& bench, const AmortizationGrid& grid, int last);

// Marks the row as the first at a new rate or not, keeping the cell an edit
// changed and its colour.
void MarkRateAdjusted(AmortizationGrid::Row& row, bool adjusted);

// After the first scheduled payment, row `deleted` of `before`, is deleted
// from the grid of a variable-rate loan: every regular payment after it takes
// the rate and the adjustment a calculation with the next payment as the
// first gives it, where it held what the calculation with the deleted one
// gave it; a rate of the user's own stays.
void RatesAfterDeletedFirstPayment(const Workbench& bench, const AmortizationGrid& before, int deleted,
                                   AmortizationGrid& grid);
