#include "interest_left_unpaid.h"

#include <algorithm>

#include "money_rounding.h"
#include "schedule_edit.h"

CarriedIn CarriedInto(PaymentKind kind, double carried) {
  if (kind == PaymentKind::Inserted && carried < 0) return {0, carried};
  return {carried, 0};
}

double CarriedBefore(const AmortizationGrid& grid, int row) {
  return row > 0 ? CellNumber(grid[row - 1][ColNoIntPaid]) : 0;
}

std::optional<double> InterestPaidOf(const RecordedPayment& recorded, PaymentKind kind, double due) {
  if (recorded.kind != RecordedPayment::Kind::InterestPaid) return std::nullopt;
  if (kind == PaymentKind::InterestOnly) return recorded.Amount();
  if (kind == PaymentKind::Inserted) return std::clamp(recorded.Amount(), 0.0, std::max(CentsHalfAway(due), 0.0));
  return std::nullopt;
}

std::optional<double> AmountReceivedOf(const RecordedPayment& recorded, PaymentKind kind) {
  if (recorded.kind != RecordedPayment::Kind::Received || kind != PaymentKind::InterestOnly) return std::nullopt;
  return recorded.Amount();
}

double InterestDueWith(const AmortizationGrid::Row& row) {
  const double interest = CellNumber(row[ColInterest]);
  const double carried = CellNumber(row[ColNoIntPaid]);
  if (carried == 0) return interest;
  const double rest = CellNumber(row[ColPrincipal]) + CellNumber(row[ColEscrow]) + CellNumber(row[ColOther]);
  const bool showsPaid = CentsHalfAway(CellNumber(row[ColPayment]) - interest - rest) == 0;
  return CentsHalfAway(showsPaid ? interest + carried : interest);
}
