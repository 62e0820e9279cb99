#include "payment_in_force.h"

#include "regular_payments.h"
#include "schedule_edit.h"

bool PaymentTypedIn(const AmortizationGrid::Row& row) {
  const int code = StatusCode(row[ColStatus]);
  return code == ColPayment + 1 || code == StatusRateAdjusted + ColPayment + 1;
}

std::optional<double> PaymentInForce(const AmortizationGrid& grid, int row, int regularBefore, int interestOnly,
                                     bool firstCarriesOddDays) {
  for (int r = row - 1; r >= 0; --r) {
    const AmortizationGrid::Row& before = grid[r];
    if (IsInsertedRow(before)) continue;
    --regularBefore;  // now the regular payments before row r
    if (regularBefore < interestOnly || (regularBefore == 0 && firstCarriesOddDays)) break;
    if (PaymentTypedIn(before)) continue;
    return CellNumber(before[ColPayment]) - (CellNumber(before[ColEscrow]) + CellNumber(before[ColOther]));
  }
  return std::nullopt;
}
