#include "old_value_text.h"

#include <algorithm>
#include <cstdio>

#include "data_file_numbers.h"
#include "date64.h"
#include "date_text.h"
#include "saved_rows_rules.h"
#include "text_scan.h"

namespace {

constexpr int64_t kNumberCap = 100'000'000'000'000'000;  // 10^17
constexpr std::string_view kStorageMask = "%yyyy-%mm-%dd";
constexpr std::string_view kOldDateMask = "%mm/%dd/%yyyy";

}  // namespace

std::string_view QuoteStripped(std::string_view value) {
  if (value.starts_with('"')) value.remove_prefix(1);
  const size_t closing = value.find_last_not_of(" \t");
  if (closing != std::string_view::npos && value[closing] == '"') value = value.substr(0, closing);
  return value;
}

int64_t WholeNumberValue(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  const int64_t magnitude = textkit::ReadDigitRun(text, pos, kNumberCap);
  return negative ? -magnitude : magnitude;
}

std::optional<std::string> UsNumberText(std::string_view text) {
  const std::string_view number = textkit::Trim(text);
  size_t pos = 0;
  if (pos < number.size() && (number[pos] == '+' || number[pos] == '-')) ++pos;
  std::string digits(number.substr(0, pos));
  size_t group = 0;  // digits since the start or the last ","
  // The first group of a grouped number is one to three digits, not led by a 0.
  bool grouped = false;
  for (; pos < number.size() && number[pos] != '.'; ++pos) {
    const char c = number[pos];
    if (textkit::IsDigit(c)) {
      digits += c;
      ++group;
    } else if (c == ',' && (grouped ? group == 3 : group > 0 && group <= 3 && number[pos - group] != '0')) {
      grouped = true;
      group = 0;
    } else {
      return std::nullopt;
    }
  }
  if (grouped && group != 3) return std::nullopt;
  size_t decimals = 0;
  if (pos < number.size()) {
    digits += '.';
    for (++pos; pos < number.size(); ++pos, ++decimals) {
      if (!textkit::IsDigit(number[pos])) return std::nullopt;
      digits += number[pos];
    }
  }
  if (number.empty()) return "0";
  if (group == 0 && decimals == 0) return std::nullopt;  // a sign or a point alone
  return digits;
}

std::string StoredOldNumber(std::string_view number, DataFileEncoding encoding) {
  return StoredWholeNumber(number, StoredDecimals(encoding), StoredRounding::Nearest);
}

std::string StoredTermNumber(std::string_view number, DataFileEncoding encoding) {
  return StoredValueSign(number) > 0 ? StoredOldNumber(number, encoding) : "0";
}

std::vector<std::string> FieldsOf(std::string_view text, std::string_view separator,
                                  size_t count) {
  std::vector<std::string> fields;
  for (std::string_view field : textkit::SplitAt(text, separator)) {
    if (fields.size() == count) break;
    fields.emplace_back(field);
  }
  fields.resize(count);
  return fields;
}

std::vector<std::string> QuotedFieldsOf(std::string_view text, size_t count) {
  std::string marked(text);
  for (size_t i = 1; i + 1 < marked.size(); ++i)
    if (marked[i] == ',' && marked[i - 1] == '"' && marked[i + 1] == '"') marked[i] = '~';
  return FieldsOf(marked, "~", count);
}

size_t QuotedFieldCount(std::string_view text) {
  if (text.empty()) return 0;
  size_t count = 1;
  for (size_t i = 1; i + 1 < text.size(); ++i)
    if (text[i] == ',' && text[i - 1] == '"' && text[i + 1] == '"') ++count;
  return count;
}

std::string SavedFlagText(std::string_view text) {
  const std::string_view trimmed = textkit::Trim(text);
  if (trimmed.empty()) return "0";
  const std::optional<int64_t> flag = StoredInteger(trimmed);
  if (!flag) return std::string(trimmed);
  return std::to_string(*flag < 0 ? -*flag : *flag);
}

std::string SlashDateToStorage(std::string_view value) {
  // Blanks around the date are read away, as the loader reads a stored date.
  const std::string_view text = textkit::Trim(value);
  if (text.empty()) return "";
  const Date64 date = TextToDateStrict(text, kOldDateMask) == 1 ? TextToDate(text, kOldDateMask) : Date64Invalid;
  return date > 0 ? DateToText(date, kStorageMask) : std::string(text);
}

bool IsUsDateForm(std::string_view text) {
  const std::string_view date = textkit::Trim(text);
  size_t pos = 0;
  const auto digits = [&](size_t least, size_t most) {
    size_t count = 0;
    while (pos < date.size() && textkit::IsDigit(date[pos]) && count < most) ++pos, ++count;
    return count >= least;
  };
  const auto slash = [&] { return pos < date.size() && date[pos++] == '/'; };
  return date.empty() || (digits(1, 2) && slash() && digits(1, 2) && slash() && digits(4, 4) && pos == date.size());
}

std::string CommaDateToStorage(std::string_view value) {
  const std::string_view text = textkit::Trim(value);
  if (text.empty()) return "";
  // A date an earlier converter already wrote in the stored form, maybe with
  // a month or day of one digit, gets its two digits as the comma form does.
  if (const Date64 stored = StoredDate(text); stored > 0) return DateToText(stored, kStorageMask);
  // Three whole numbers and nothing more: a date read from the digits its
  // parts begin with ("2024,2,1x") is one the file does not hold.
  const std::vector<std::string_view> parts = textkit::SplitAt(text, ",");
  const auto number = [](std::string_view part, size_t most) -> std::optional<int64_t> {
    part = textkit::Trim(part);
    if (part.empty() || part.size() > most || !std::all_of(part.begin(), part.end(), textkit::IsDigit))
      return std::nullopt;
    return WholeNumberValue(part);
  };
  if (parts.size() != 3) return std::string(text);
  const std::optional<int64_t> year = number(parts[0], 4);
  const std::optional<int64_t> month = number(parts[1], 2);
  const std::optional<int64_t> day = number(parts[2], 2);
  if (!year || !month || !day) return std::string(text);
  char date[32];
  std::snprintf(date, sizeof date, "%04lld-%02lld-%02lld",
                static_cast<long long>(textkit::Trim(parts[0]).size() < 4 ? *year + 2000 : *year),
                static_cast<long long>(*month), static_cast<long long>(*day));
  return IsStoredDateValue(date) ? std::string(date) : std::string(text);
}
