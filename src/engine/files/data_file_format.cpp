#include "data_file_format.h"

#include <algorithm>

#include "comment_line.h"
#include "data_file_keys.h"
#include "data_file_numbers.h"
#include "date64.h"
#include "date_text.h"
#include "decimal_text.h"
#include "locale_settings.h"
#include "number_text.h"
#include "saved_rows_rules.h"
#include "stored_field_shape.h"
#include "stored_field_text.h"
#include "text_scan.h"
#include "whole_number.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

std::string VersionKeyText(std::string_view programVersion) {
  const auto fields = textkit::SplitAt(programVersion, ".");
  std::string text(fields[0]);
  if (fields.size() > 1) text.append(".").append(fields[1]);
  if (fields.size() > 2 && LeadingWholeNumber(fields[2]) > 0) text.append(".").append(fields[2]);
  return text;
}

namespace {

// A valid date as the storage mask "%yyyy-%mm-%dd" shows it, digit for digit
// what the general mask formatting writes, without its search and replace:
// a save writes one per schedule row.
std::string StorageDateText(Date64 date) {
  const Date64Parts parts = Date64Split(date);
  const auto digit = [](std::int64_t value) { return static_cast<char>('0' + value % 10); };
  const std::int64_t year = parts.year;
  return {digit(year / 1000), digit(year / 100), digit(year / 10), digit(year), '-',
          digit(parts.month / 10), digit(parts.month), '-', digit(parts.day / 10), digit(parts.day)};
}

}  // namespace

std::string StorageDateValue(std::string_view fieldText) {
  // A blank field is simply no date; asking the date reader would beep.
  if (textkit::Trim(fieldText).empty()) return "";
  const Date64 date = TextToDate(fieldText, UserDateMask);
  return date > 0 ? StorageDateText(date) : "";
}

std::string CommentValue(std::string_view text, std::string_view boldFlag) {
  const std::string_view trimmed = textkit::Trim(text);
  std::string value(trimmed.empty() ? std::string_view(" ") : trimmed);
  value.append(boldFlag);
  return value;
}

namespace {

// Removes every `what` from `text` after `from`, left to right, in place: a
// save turns thousands of amounts into digits.
void EraseEvery(std::string& text, std::size_t from, std::string_view what) {
  if (what.empty()) return;
  std::size_t read = text.find(what, from);
  std::size_t write = read;
  while (read != std::string::npos) {
    read += what.size();
    const std::size_t next = text.find(what, read);
    const std::size_t end = next == std::string::npos ? text.size() : next;
    std::copy(text.begin() + read, text.begin() + end, text.begin() + write);
    write += end - read;
    read = next;
  }
  if (write != std::string::npos) text.resize(write);
}

// An amount of the grid as the digits it shows, appended to `record`:
// "1,234.56" gives "123456". A currency pattern may leave a blank beside the
// amount; records hold none.
void AppendShownDigits(std::string& record, std::string_view cell) {
  const std::string_view shown = textkit::Trim(cell);
  const std::size_t start = record.size();
  if (ThousandsSeparator.size() == 1 && DecimalSeparator.size() == 1) {
    // Separators of one byte, as most locales have, are left out as the
    // digits are copied, in one pass.
    const char thousands = ThousandsSeparator[0];
    const char point = DecimalSeparator[0];
    record.resize(start + shown.size());
    char* out = record.data() + start;
    for (const char c : shown)
      if (c != thousands && c != point) *out++ = c;
    record.resize(static_cast<std::size_t>(out - record.data()));
    return;
  }
  record.append(shown);
  EraseEvery(record, start, ThousandsSeparator);
  EraseEvery(record, start, DecimalSeparator);
}

}  // namespace

std::string GridRowRecord(const AmortizationGrid::Row& row) {
  std::string record = StorageDateValue(row[ColDate]);
  record.reserve(96);
  record.append("|").append(RateValue(PlainNumber(row[ColRate])));
  for (int column = ColPayment; column <= ColNoIntPaid; ++column) {
    record += '|';
    AppendShownDigits(record, row[column]);
  }
  return record.append("|").append(row[ColStatus]);
}

std::string StoredDateShown(std::string_view value) {
  const Date64 date = StoredDate(value);
  return date > 0 ? FormatDate64Locale(date) : "";
}

CommentLine DecodeComment(std::string_view value) {
  if (value.size() < 2) return {"", "0"};
  // A flag is "1" or "0": anything else in a damaged file (a stray CR, which the
  // next save would turn into a blank and so into part of the text) reads as "0".
  // A CR inside the text is a line break the comment editor never keeps and the
  // next save writes as a blank; read as that blank, the text is the one the
  // next open finds, and the blank beside the flag is trimmed now, not then.
  std::string text = LeftCommentText(value.substr(0, value.size() - 1));
  // An empty line is saved as a blank and its flag, which reads back as no line at all.
  if (text.empty()) return {"", "0"};
  return {std::move(text), value.back() == '1' ? "1" : "0"};
}

bool DecodeGridRow(std::string_view record, AmortizationGrid::Row& row) {
  // Exactly the ten fields between "|" a save writes, each one read whole:
  // which of another record's fields is which cannot be told, and a figure
  // cut from one would show another schedule than the one saved.
  // Each field is read once, as RowFieldsRead checks it: a saved schedule
  // holds thousands of rows.
  const std::optional<RowFields> fields = SplitRowRecord(record);
  if (!fields) return false;
  row[ColDate] = StoredDateShown((*fields)[0]);
  if (row[ColDate].empty()) return false;
  const auto read = [&](int column, DataFileEncoding kind, const FieldShape& shape) {
    std::optional<std::string> text = StoredFieldText((*fields)[column], kind, shape);
    if (text) row[column] = std::move(*text);
    return text.has_value();
  };
  if (!read(ColRate, DataFileEncoding::Rate, WideRateField)) return false;
  const FieldShape& amount = HoldsPlainAmounts(*fields) ? PlainAmountField : AmountField;
  for (int column = ColPayment; column <= ColNoIntPaid; ++column)
    if (!read(column, DataFileEncoding::Cents, amount)) return false;
  // The grid holds "0" where no interest is carried, as the calculation
  // leaves it, and a save writes it so: read as "0.00", the next save would
  // write "000" where the first wrote "0". An amount of zero, "000", stays one.
  if (textkit::Trim((*fields)[ColNoIntPaid]) == "0") row[ColNoIntPaid] = "0";
  row[ColStatus] = textkit::Trim((*fields)[ColStatus]);
  return true;
}
