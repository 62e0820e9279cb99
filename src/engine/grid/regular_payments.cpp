#include "regular_payments.h"

#include <algorithm>

bool IsInsertedRow(const AmortizationGrid::Row& row) { return StatusCode(row[ColStatus]) == StatusInserted; }

int RegularPaymentsBefore(const AmortizationGrid& grid, int row) {
  int regular = 0;
  for (int r = 0; r < std::min(row, grid.RowCount()); ++r) regular += IsInsertedRow(grid[r]) ? 0 : 1;
  return regular;
}

bool InInterestFreePeriod(const AmortizationGrid& grid, int row, int interestFree) {
  return interestFree > 0 && InInterestFreePeriod(RegularPaymentsBefore(grid, row), interestFree);
}

bool IsInterestOnlyPayment(const AmortizationGrid& grid, int row, int interestOnly) {
  if (interestOnly < 1 || row < 0 || row >= grid.RowCount()) return false;
  return IsInterestOnlyPayment(IsInsertedRow(grid[row]), RegularPaymentsBefore(grid, row), interestOnly);
}
