#include "recorded_payment.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "money_rounding.h"
#include "number_text.h"
#include "regular_payments.h"

namespace {

// The row keeps the record as one number: the whole hundredths times four
// plus the kind's code; 0 for none.
constexpr int64_t kReceivedCode = 1;
constexpr int64_t kInterestPaidCode = 2;
constexpr int64_t kKindCodes = 4;
// Beyond any amount a schedule holds, and well within the number's range.
constexpr int64_t kCentsCap = 100'000'000'000'000;

double ShownAmount(const std::string& text) { return ValLocale(StripThousands(text)); }

}  // namespace

RecordedPayment RecordedAmount(RecordedPayment::Kind kind, double amount) {
  return {kind, std::max<int64_t>(std::llround(CentsHalfAway(amount) * 100), 0)};
}

RecordedPayment RecordedOf(const AmortizationGrid::Row& row) {
  const int64_t recorded = row.Keeps().recorded;
  const int64_t code = recorded % kKindCodes;
  const RecordedPayment::Kind kind = code == kReceivedCode       ? RecordedPayment::Kind::Received
                                     : code == kInterestPaidCode ? RecordedPayment::Kind::InterestPaid
                                                                 : RecordedPayment::Kind::None;
  if (kind == RecordedPayment::Kind::None) return {};
  return {kind, recorded / kKindCodes};
}

void Record(AmortizationGrid::Row& row, const RecordedPayment& recorded) {
  if (recorded.kind == RecordedPayment::Kind::None) {
    if (row.Keeps().recorded != 0) row.KeepsToChange().recorded = 0;
    return;
  }
  const int64_t code = recorded.kind == RecordedPayment::Kind::Received ? kReceivedCode : kInterestPaidCode;
  row.KeepsToChange().recorded = std::clamp<int64_t>(recorded.cents, 0, kCentsCap) * kKindCodes + code;
}

void RecordFromFigures(AmortizationGrid& grid, int interestOnly) {
  int regularBefore = 0;
  for (int r = 0; r < grid.RowCount(); ++r) {
    AmortizationGrid::Row& row = grid[r];
    const bool inserted = IsInsertedRow(row);
    const bool interestOnlyRow = IsInterestOnlyPayment(inserted, regularBefore, interestOnly);
    if (!inserted) ++regularBefore;
    if (RecordedOf(row).kind != RecordedPayment::Kind::None) continue;
    const double carried = ShownAmount(row[ColNoIntPaid]);
    const int code = StatusCode(row[ColStatus]);
    if (interestOnlyRow && (code == ColPayment + 1 || code == StatusRateAdjusted + ColPayment + 1)) {
      // All an interest-only payment received went to interest when it carried
      // a difference on: it pays no escrows and no principal.
      Record(row, RecordedAmount(carried != 0 ? RecordedPayment::Kind::InterestPaid : RecordedPayment::Kind::Received,
                                 ShownAmount(row[ColPayment])));
    } else if (inserted && carried > 0) {
      Record(row, RecordedAmount(RecordedPayment::Kind::InterestPaid, ShownAmount(row[ColInterest])));
    }
  }
}
