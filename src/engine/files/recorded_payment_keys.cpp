#include "recorded_payment_keys.h"

#include "data_file_keys.h"
#include "recorded_payment.h"
#include "row_money.h"
#include "text_scan.h"
#include "whole_number.h"

namespace {

// The digits of a whole number without leading zeros, at most 18 of them; none
// for anything else.
std::optional<int64_t> PlainWholeNumber(std::string_view text) {
  if (text.empty() || text.size() > 18 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  int64_t number = 0;
  for (const char c : text) {
    if (!textkit::IsDigit(c)) return std::nullopt;
    number = number * 10 + (c - '0');
  }
  return number;
}

struct KeyOfRow {
  RecordedPayment::Kind kind = RecordedPayment::Kind::None;
  std::optional<int64_t> row;
};

KeyOfRow ParseKey(std::string_view name) {
  const std::string lower = textkit::LowerAscii(name);
  const std::string_view key(lower);
  for (const auto& [prefix, kind] : {std::pair{datafile::ReceivedKeyPrefix, RecordedPayment::Kind::Received},
                                     std::pair{datafile::InterestPaidKeyPrefix, RecordedPayment::Kind::InterestPaid}}) {
    if (key.starts_with(prefix)) return {kind, PlainWholeNumber(key.substr(std::string_view(prefix).size()))};
  }
  return {};
}

}  // namespace

std::vector<std::pair<std::string, std::string>> RecordedPaymentKeys(const AmortizationGrid& grid, int lastRow) {
  std::vector<std::pair<std::string, std::string>> keys;
  for (int row = 0; row <= lastRow && row < grid.RowCount(); ++row) {
    const RecordedPayment recorded = RecordedOf(grid[row]);
    if (recorded.kind == RecordedPayment::Kind::None) continue;
    const char* prefix = recorded.kind == RecordedPayment::Kind::Received ? datafile::ReceivedKeyPrefix
                                                                           : datafile::InterestPaidKeyPrefix;
    keys.emplace_back(prefix + WholeNumberText(row), WholeNumberText(recorded.cents));
  }
  return keys;
}

bool IsRecordedPaymentKey(std::string_view name) { return ParseKey(name).kind != RecordedPayment::Kind::None; }

bool ReadRecordedPayments(const IniEntries& section, AmortizationGrid& grid) {
  for (const auto& [name, value] : section) {
    const KeyOfRow key = ParseKey(name);
    if (key.kind == RecordedPayment::Kind::None) continue;
    const std::optional<int64_t> cents = PlainWholeNumber(textkit::Trim(value));
    if (!key.row || *key.row >= grid.RowCount() || !cents || *cents > LargestAmountUnits / 100) return false;
    AmortizationGrid::Row& row = grid[static_cast<int>(*key.row)];
    if (RecordedOf(row).kind != RecordedPayment::Kind::None) return false;
    Record(row, {key.kind, *cents});
  }
  return true;
}
