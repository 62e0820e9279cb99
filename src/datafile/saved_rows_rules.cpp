#include "saved_rows_rules.h"

#include <algorithm>

#include "data_file_keys.h"
#include "data_file_numbers.h"
#include "stored_field_shape.h"
#include "text_scan.h"

namespace {

constexpr std::string_view kStorageDateMask = "%yyyy-%mm-%dd";
// No date field shows a year before this one; a save would write it back as no date.
constexpr int32_t kFirstShownYear = 1601;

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

bool FieldReads(std::string_view field, DataFileEncoding kind, const FieldShape& shape) {
  return IsWholeStoredNumber(kind, field) && ShownDigits(field, shape).has_value();
}

// Four digits of the year, "-", one or two of the month, "-", one or two of
// the day, and nothing more: the save writes two of each, earlier converters
// wrote them as stored. Read by the mask alone, "2024-2-1x" and "2024x2y1"
// would be dates too.
bool HasStoredDateForm(std::string_view text) {
  size_t pos = 0;
  const auto digits = [&](size_t least, size_t most) {
    size_t count = 0;
    while (pos < text.size() && textkit::IsDigit(text[pos]) && count < most) ++pos, ++count;
    return count >= least;
  };
  const auto dash = [&] { return pos < text.size() && text[pos++] == '-'; };
  return digits(4, 4) && dash() && digits(1, 2) && dash() && digits(1, 2) && pos == text.size();
}

}  // namespace

Date64 StoredDate(std::string_view value) {
  const std::string_view text = textkit::Trim(value);
  if (!HasStoredDateForm(text)) return Date64Invalid;
  const Date64 date = Date64Parse(kStorageDateMask, text);
  if (date <= 0 || Date64Split(date).year < kFirstShownYear) return Date64Invalid;
  return date;
}

bool IsStoredDateValue(std::string_view value) {
  const std::string_view text = textkit::Trim(value);
  return text.empty() || text == "0001-01-01" || StoredDate(text) > 0;
}

int64_t RowOfKey(std::string_view name) { return textkit::PlainWholeNumber(name).value_or(-1); }

std::optional<RowFields> SplitRowRecord(std::string_view record) {
  RowFields fields;
  size_t start = 0;
  for (size_t index = 0; index + 1 < fields.size(); ++index) {
    const size_t bar = record.find('|', start);
    if (bar == std::string_view::npos) return std::nullopt;
    fields[index] = record.substr(start, bar - start);
    start = bar + 1;
  }
  fields.back() = record.substr(start);
  if (fields.back().find('|') != std::string_view::npos) return std::nullopt;
  return fields;
}

bool HoldsPlainAmounts(const RowFields& fields) { return fields[2].find('.') != std::string_view::npos; }

bool RowFieldsRead(const RowFields& fields) {
  // Read as the digits it begins with, "abc" would show 0.00, "12x" 0.12 and
  // "1e2" 0.01, and the rows after it would go on from a figure the schedule
  // never held.
  if (StoredDate(fields[0]) <= 0 || !FieldReads(fields[1], DataFileEncoding::Rate, WideRateField)) return false;
  const FieldShape& amount = HoldsPlainAmounts(fields) ? PlainAmountField : AmountField;
  return std::all_of(fields.begin() + 2, fields.end() - 1,
                     [&amount](std::string_view field) { return FieldReads(field, DataFileEncoding::Cents, amount); });
}

RecordedKey RecordedKeyOf(std::string_view name) {
  for (const auto& [prefix, kind] : {std::pair{datafile::ReceivedKeyPrefix, RecordedKind::Received},
                                     std::pair{datafile::InterestPaidKeyPrefix, RecordedKind::InterestPaid}}) {
    const std::string_view start(prefix);
    if (StartsWithAnyCase(name, start)) return {kind, textkit::PlainWholeNumber(name.substr(start.size()))};
  }
  const std::string_view due(datafile::DueDateKeyPrefix);
  if (StartsWithAnyCase(name, due)) return {RecordedKind::DueDate, textkit::PlainWholeNumber(name.substr(due.size()))};
  return {};
}

std::optional<int64_t> RecordedCents(std::string_view value) {
  if (!IsWholeStoredNumber(DataFileEncoding::Cents, value)) return std::nullopt;
  const std::optional<StoredDigits> digits = ShownDigits(value, AmountField);
  if (!digits || (digits->negative && !digits->IsZero())) return std::nullopt;
  return textkit::WholeNumber(digits->whole + digits->fraction);
}

SavedRowsLayout LayOutSavedRows(const SectionEntries& section, std::string_view flagText, std::string_view countText) {
  SavedRowsLayout rows;
  const auto inDoubt = [&rows](const DataFileKey& key, std::string_view value) {
    rows.unreadable = true;
    rows.key = key.name;
    rows.value = value;
    return rows;
  };
  // The flag is read as the rules read a choice: a save writes "0" or "1",
  // and any other text beside rows ("1abc", "0x1", "2") leaves them in doubt
  // as a damaged count does. They are dropped with a word rather than taken
  // on a flag read from its first digit, and the loan is one whose rows were saved.
  const std::optional<int64_t> flag = StoredInteger(flagText);
  rows.saved = flag.value_or(0) != 0;
  const bool rowsHeld =
      std::any_of(section.begin(), section.end(), [](const auto& key) { return RowOfKey(key.first) >= 0; });
  if (rowsHeld && flag != 0 && flag != 1) {
    rows.saved = true;
    return inDoubt(datafile::RowsSaved, flagText);
  }
  if (flag != 1) return rows;
  // A count that cannot be read, or rows saved past the count (which no save
  // writes), leave the schedule in doubt: it is dropped as a whole, as for a
  // row that cannot be read, rather than cut short without a word.
  const std::optional<int64_t> count = StoredInteger(countText);
  if (!count || std::any_of(section.begin(), section.end(),
                            [&count](const auto& key) { return RowOfKey(key.first) > *count; }))
    return inDoubt(datafile::LastRow, countText);
  const int64_t lastRow = *count;
  if (lastRow < 0) return rows;
  // A schedule of one row is saved with totp 0; without its row the flag alone
  // holds no schedule.
  if (lastRow == 0 &&
      std::none_of(section.begin(), section.end(), [](const auto& key) { return key.first == "0"; }))
    return rows;
  // A file cannot hold more rows than keys; the first key of a row counts.
  const auto held = static_cast<int64_t>(std::min<uint64_t>(static_cast<uint64_t>(lastRow) + 1, section.size()));
  std::vector<const std::string_view*> records(static_cast<size_t>(held), nullptr);
  for (const auto& [name, value] : section)
    if (const int64_t row = RowOfKey(name); row >= 0 && row < held && !records[static_cast<size_t>(row)])
      records[static_cast<size_t>(row)] = &value;
  for (int64_t row = 0; row <= lastRow; ++row) {
    if (row >= held || records[static_cast<size_t>(row)] == nullptr) {
      rows.unreadable = true;
      rows.key = std::to_string(row);
      rows.records.clear();
      return rows;
    }
    rows.records.push_back(*records[static_cast<size_t>(row)]);
  }
  return rows;
}

std::optional<UnreadableRows> FirstUnreadableRow(const SectionEntries& section, std::string_view flag,
                                                 std::string_view count) {
  const SavedRowsLayout rows = LayOutSavedRows(section, flag, count);
  if (rows.unreadable) return UnreadableRows{rows.key, rows.value};
  for (size_t row = 0; row < rows.records.size(); ++row) {
    const std::optional<RowFields> fields = SplitRowRecord(rows.records[row]);
    if (!fields || !RowFieldsRead(*fields)) return UnreadableRows{std::to_string(row), std::string(rows.records[row])};
  }
  if (rows.records.empty()) return std::nullopt;
  std::vector<bool> recorded(rows.records.size(), false);
  std::vector<bool> dated(rows.records.size(), false);
  for (const auto& [name, value] : section) {
    const RecordedKey key = RecordedKeyOf(name);
    if (key.kind == RecordedKind::None) continue;
    const bool due = key.kind == RecordedKind::DueDate;
    std::vector<bool>& seen = due ? dated : recorded;
    const bool read = due ? StoredDate(value) != Date64Invalid : RecordedCents(value).has_value();
    const bool fits = key.row && *key.row >= 0 && *key.row < static_cast<int64_t>(seen.size()) && read &&
                      !seen[static_cast<size_t>(*key.row)];
    if (!fits) return UnreadableRows{std::string(name), std::string(value)};
    seen[static_cast<size_t>(*key.row)] = true;
  }
  return std::nullopt;
}
