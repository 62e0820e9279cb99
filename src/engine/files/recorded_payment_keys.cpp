#include "recorded_payment_keys.h"

#include <cstdint>
#include <optional>

#include "data_file_format.h"
#include "data_file_keys.h"
#include "interest_through.h"
#include "recorded_payment.h"
#include "saved_rows_rules.h"
#include "whole_number.h"

namespace {

RecordedPayment::Kind KindOf(RecordedKind kind) {
  switch (kind) {
    case RecordedKind::Received: return RecordedPayment::Kind::Received;
    case RecordedKind::InterestPaid: return RecordedPayment::Kind::InterestPaid;
    case RecordedKind::DueDate:
    case RecordedKind::None: break;
  }
  return RecordedPayment::Kind::None;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> RecordedPaymentKeys(const AmortizationGrid& grid, int lastRow) {
  std::vector<std::pair<std::string, std::string>> keys;
  for (int row = 0; row <= lastRow && row < grid.RowCount(); ++row) {
    const std::string& through = grid[row].Keeps().interestThrough;
    if (!through.empty())
      keys.emplace_back(datafile::DueDateKeyPrefix + WholeNumberText(row), StorageDateValue(through));
    const RecordedPayment recorded = RecordedOf(grid[row]);
    if (recorded.kind == RecordedPayment::Kind::None) continue;
    const char* prefix = recorded.kind == RecordedPayment::Kind::Received ? datafile::ReceivedKeyPrefix
                                                                           : datafile::InterestPaidKeyPrefix;
    keys.emplace_back(prefix + WholeNumberText(row), WholeNumberText(recorded.cents));
  }
  return keys;
}

bool IsRecordedPaymentKey(std::string_view name) { return RecordedKeyOf(name).kind != RecordedKind::None; }

bool ReadRecordedPayments(const IniEntries& section, AmortizationGrid& grid) {
  for (const auto& [name, value] : section) {
    const RecordedKey key = RecordedKeyOf(name);
    if (key.kind == RecordedKind::None) continue;
    if (!key.row || *key.row >= grid.RowCount()) return false;
    AmortizationGrid::Row& row = grid[static_cast<int>(*key.row)];
    if (key.kind == RecordedKind::DueDate) {
      // The row's record holds the date the payment was received; the key, the
      // date its interest runs to.
      const std::string due = StoredDateShown(value);
      if (due.empty() || !row.Keeps().interestThrough.empty()) return false;
      const std::string received = row[ColDate];
      row[ColDate] = due;
      RecordReceivedDate(row, received);
      continue;
    }
    const std::optional<int64_t> cents = RecordedCents(value);
    if (!cents || RecordedOf(row).kind != RecordedPayment::Kind::None) return false;
    Record(row, {KindOf(key.kind), *cents});
  }
  return true;
}
