#pragma once
// Which of the loan's terms a row of an edited schedule is paid under. The
// interest-free and the interest-only payments are the loan's first regular
// payments, counted as its term counts them: a payment inserted between two
// due dates is none of them and does not move the count on.
#include "schedule_grid.h"

bool IsInsertedRow(const AmortizationGrid::Row& row);

// The regular payments (every row but the inserted ones) among grid rows 0 to
// `row` - 1.
int RegularPaymentsBefore(const AmortizationGrid& grid, int row);

// A row after which `regularBefore` regular payments came lies in the
// interest-free period of a loan with `interestFree` such payments while that
// count is short of it: a payment inserted in the period accrues nothing either.
inline bool InInterestFreePeriod(int regularBefore, int interestFree) { return regularBefore < interestFree; }
bool InInterestFreePeriod(const AmortizationGrid& grid, int row, int interestFree);

// Whether row `row` is one of the loan's first `interestOnly` regular payments,
// which pay interest only; `regularBefore` as RegularPaymentsBefore gives it.
inline bool IsInterestOnlyPayment(bool inserted, int regularBefore, int interestOnly) {
  return !inserted && regularBefore < interestOnly;
}
bool IsInterestOnlyPayment(const AmortizationGrid& grid, int row, int interestOnly);
