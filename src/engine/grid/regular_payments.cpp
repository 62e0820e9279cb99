#include "regular_payments.h"

#include <algorithm>

#include "form_values.h"

namespace {
bool IsInserted(const AmortizationGrid::Row& row) { return StatusCode(row[ColStatus]) == StatusInserted; }
}  // namespace

int RegularPaymentsBefore(const AmortizationGrid& grid, int row) {
  int regular = 0;
  for (int r = 0; r < std::min(row, grid.RowCount()); ++r) regular += IsInserted(grid[r]) ? 0 : 1;
  return regular;
}

int InterestFreePayments(const Form& form) {
  return CountOf(form, GadgetInterestOnlyCount) < 1 ? CountOf(form, GadgetInterestFreeCount) : 0;
}

bool InInterestFreePeriod(const AmortizationGrid& grid, int row, int interestFree) {
  return interestFree > 0 && InInterestFreePeriod(RegularPaymentsBefore(grid, row), interestFree);
}

bool IsInterestOnlyPayment(const AmortizationGrid& grid, int row, int interestOnly) {
  if (interestOnly < 1 || row < 0 || row >= grid.RowCount()) return false;
  return IsInterestOnlyPayment(IsInserted(grid[row]), RegularPaymentsBefore(grid, row), interestOnly);
}
