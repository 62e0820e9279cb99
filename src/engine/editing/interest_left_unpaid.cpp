#include "interest_left_unpaid.h"

#include "money_rounding.h"
#include "schedule_edit.h"

bool ReceivedAmountRecorded(const AmortizationGrid::Row& row) {
  const int code = StatusCode(row[ColStatus]);
  return code == ColPayment + 1 || code == StatusRateAdjusted + ColPayment + 1;
}

std::optional<double> InterestPaidOfCarryingRow(const AmortizationGrid::Row& row, bool interestOnly) {
  const double carried = CellNumber(row[ColNoIntPaid]);
  if (StatusCode(row[ColStatus]) == StatusInserted) {
    if (carried > 0 && CellNumber(row[ColInterest]) == 0) return 0.0;
    return std::nullopt;
  }
  // An interest-only payment pays no escrows: all it received went to interest.
  if (interestOnly && carried != 0 && ReceivedAmountRecorded(row)) return CellNumber(row[ColPayment]);
  return std::nullopt;
}

double InterestDueWith(const AmortizationGrid::Row& row) {
  const double interest = CellNumber(row[ColInterest]);
  const double carried = CellNumber(row[ColNoIntPaid]);
  if (carried == 0) return interest;
  const double rest = CellNumber(row[ColPrincipal]) + CellNumber(row[ColEscrow]) + CellNumber(row[ColOther]);
  const bool showsPaid = CentsHalfAway(CellNumber(row[ColPayment]) - interest - rest) == 0;
  return CentsHalfAway(showsPaid ? interest + carried : interest);
}
