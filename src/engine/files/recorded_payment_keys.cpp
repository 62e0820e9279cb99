#include "recorded_payment_keys.h"

#include "data_file_format.h"
#include "data_file_keys.h"
#include "interest_through.h"
#include "recorded_payment.h"
#include "row_money.h"
#include "text_scan.h"
#include "whole_number.h"

namespace {

struct KeyOfRow {
  RecordedPayment::Kind kind = RecordedPayment::Kind::None;
  bool dueDate = false;
  std::optional<int64_t> row;
  bool Known() const { return dueDate || kind != RecordedPayment::Kind::None; }
};

// Whether `name` begins with the lower-case `prefix`, whatever its own case.
// Every key of the section passes here, a row's key too, so nothing is copied.
bool StartsWithAnyCase(std::string_view name, std::string_view prefix) {
  if (name.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    const char c = name[i] >= 'A' && name[i] <= 'Z' ? static_cast<char>(name[i] - 'A' + 'a') : name[i];
    if (c != prefix[i]) return false;
  }
  return true;
}

KeyOfRow ParseKey(std::string_view name) {
  for (const auto& [prefix, kind] : {std::pair{datafile::ReceivedKeyPrefix, RecordedPayment::Kind::Received},
                                     std::pair{datafile::InterestPaidKeyPrefix, RecordedPayment::Kind::InterestPaid}}) {
    const std::string_view start(prefix);
    if (StartsWithAnyCase(name, start)) return {kind, false, textkit::PlainWholeNumber(name.substr(start.size()))};
  }
  const std::string_view due(datafile::DueDateKeyPrefix);
  if (StartsWithAnyCase(name, due)) return {RecordedPayment::Kind::None, true, textkit::PlainWholeNumber(name.substr(due.size()))};
  return {};
}

}  // namespace

std::vector<std::pair<std::string, std::string>> RecordedPaymentKeys(const AmortizationGrid& grid, int lastRow) {
  std::vector<std::pair<std::string, std::string>> keys;
  for (int row = 0; row <= lastRow && row < grid.RowCount(); ++row) {
    if (!grid[row][ColInterestThrough].empty())
      keys.emplace_back(datafile::DueDateKeyPrefix + WholeNumberText(row),
                        StorageDateValue(grid[row][ColInterestThrough]));
    const RecordedPayment recorded = RecordedOf(grid[row]);
    if (recorded.kind == RecordedPayment::Kind::None) continue;
    const char* prefix = recorded.kind == RecordedPayment::Kind::Received ? datafile::ReceivedKeyPrefix
                                                                           : datafile::InterestPaidKeyPrefix;
    keys.emplace_back(prefix + WholeNumberText(row), WholeNumberText(recorded.cents));
  }
  return keys;
}

bool IsRecordedPaymentKey(std::string_view name) { return ParseKey(name).Known(); }

bool ReadRecordedPayments(const IniEntries& section, AmortizationGrid& grid) {
  for (const auto& [name, value] : section) {
    const KeyOfRow key = ParseKey(name);
    if (!key.Known()) continue;
    if (key.dueDate) {
      const std::string due = StoredDateShown(value);
      if (!key.row || *key.row >= grid.RowCount() || due.empty()) return false;
      AmortizationGrid::Row& row = grid[static_cast<int>(*key.row)];
      if (!row[ColInterestThrough].empty()) return false;
      const std::string received = row[ColDate];
      row[ColDate] = due;
      RecordReceivedDate(row, received);
      continue;
    }
    const std::optional<int64_t> cents = textkit::PlainWholeNumber(textkit::Trim(value));
    if (!key.row || *key.row >= grid.RowCount() || !cents || *cents > LargestAmountUnits / 100) return false;
    AmortizationGrid::Row& row = grid[static_cast<int>(*key.row)];
    if (RecordedOf(row).kind != RecordedPayment::Kind::None) return false;
    Record(row, {key.kind, *cents});
  }
  return true;
}
