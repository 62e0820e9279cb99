#include "recorded_payment.h"

#include <algorithm>
#include <cmath>

#include "money_rounding.h"
#include "number_text.h"
#include "regular_payments.h"
#include "text_scan.h"
#include "whole_number.h"

namespace {

// The column's text: the kind's letter and the whole hundredths, "" for none.
constexpr char kReceivedLetter = 'R';
constexpr char kInterestPaidLetter = 'I';
// Beyond any amount a schedule holds.
constexpr int64_t kCentsCap = 100'000'000'000'000;

double ShownAmount(const std::string& text) { return ValLocale(StripThousands(text)); }

}  // namespace

RecordedPayment RecordedAmount(RecordedPayment::Kind kind, double amount) {
  return {kind, std::max<int64_t>(std::llround(CentsHalfAway(amount) * 100), 0)};
}

RecordedPayment RecordedOf(const AmortizationGrid::Row& row) {
  const std::string& text = row[ColRecorded];
  if (text.size() < 2) return {};
  const RecordedPayment::Kind kind = text[0] == kReceivedLetter       ? RecordedPayment::Kind::Received
                                     : text[0] == kInterestPaidLetter ? RecordedPayment::Kind::InterestPaid
                                                                      : RecordedPayment::Kind::None;
  if (kind == RecordedPayment::Kind::None) return {};
  return {kind, textkit::LeadingNumber(std::string_view(text).substr(1), kCentsCap)};
}

void Record(AmortizationGrid::Row& row, const RecordedPayment& recorded) {
  if (recorded.kind == RecordedPayment::Kind::None) {
    row[ColRecorded].clear();
    return;
  }
  const char letter = recorded.kind == RecordedPayment::Kind::Received ? kReceivedLetter : kInterestPaidLetter;
  row[ColRecorded] = letter + WholeNumberText(recorded.cents);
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
