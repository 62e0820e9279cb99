#include "date_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "beep.h"
#include "date_picture.h"
#include "locale_settings.h"
#include "text_scan.h"

namespace {

// Digits typed into a date field stop counting here; no valid field comes near.
constexpr int64_t kTypedFieldCap = 999999;
constexpr int32_t kFirstFormattableYear = 1601;

std::string_view EffectiveMask(std::string_view mask) {
  return textkit::Trim(mask).empty() ? std::string_view(UserDateMask) : mask;
}

std::string WithoutPercent(std::string_view field) { return textkit::ReplaceAll(field, "%", ""); }

// Positions 1-3 of the day, month and year fields in a mask; 0 when absent.
struct FieldPositions {
  size_t day = 0;
  size_t month = 0;
  size_t year = 0;
};

// The first three fields of a date text or mask between date separators, and
// how many fields there are in all (one without a separator).
struct DateFields {
  std::array<std::string_view, 3> first;
  size_t count = 0;
};

// text.find(separator, from) for a separator that is not empty; the usual one
// of a single character is looked for as a character, which is far quicker:
// a schedule reads a date from every row.
size_t FindSeparator(std::string_view text, std::string_view separator, size_t from) {
  return separator.size() == 1 ? text.find(separator.front(), from) : text.find(separator, from);
}

DateFields SplitDate(std::string_view text) {
  DateFields fields;
  const std::string_view separator = DateSeparator;
  size_t start = 0;
  for (;;) {
    const size_t end = separator.empty() ? std::string_view::npos : FindSeparator(text, separator, start);
    if (fields.count < fields.first.size())
      fields.first[fields.count] = text.substr(start, end == std::string_view::npos ? end : end - start);
    ++fields.count;
    if (end == std::string_view::npos) return fields;
    start = end + separator.size();
  }
}

bool StartsWithField(std::string_view field, char upperLetter) {
  return field.size() >= 2 && field[0] == '%' &&
         (field[1] == upperLetter || field[1] == upperLetter - 'A' + 'a');
}

FieldPositions PositionsInMask(std::string_view mask) {
  FieldPositions positions;
  const DateFields fields = SplitDate(mask);
  for (size_t k = 0; k < fields.count && k < 3; ++k) {
    if (StartsWithField(fields.first[k], 'Y')) positions.year = k + 1;
    else if (StartsWithField(fields.first[k], 'M')) positions.month = k + 1;
    else if (StartsWithField(fields.first[k], 'D')) positions.day = k + 1;
  }
  return positions;
}

// Position 0 takes the first field.
std::string FieldAt(const DateFields& fields, size_t position) {
  const size_t index = position == 0 ? 0 : position - 1;
  return index < fields.count && index < fields.first.size() ? WithoutPercent(fields.first[index])
                                                               : std::string();
}

// A one- or two-digit year gets its century (above 70: 19xx); a blank year
// is this year. `completed` tells whether anything was added.
std::string CompleteYear(std::string_view yearField, bool& completed) {
  std::string year(textkit::Trim(yearField));
  completed = true;
  if (year.empty()) return std::to_string(Date64Year(Date64Now()));
  if (year.size() == 1) year.insert(0, "0");
  if (year.size() == 2) return (textkit::LeadingNumber(year, kTypedFieldCap) > 70 ? "19" : "20") + year;
  completed = false;
  return year;
}

std::string FormatCalendarDay(int32_t year, int32_t month, int32_t day) {
  if (year < kFirstFormattableYear || year > 9999) return "";
  std::string text = FormatDatePicture(ShortDateFormat, year, month, day, ActiveLocale());
  const std::string_view trimmed = textkit::Trim(text);
  if (trimmed.size() == text.size()) return text;
  return std::string(trimmed);
}

Date64 StepOnce(Date64 start, int32_t unit, int32_t amount) {
  constexpr int32_t kLargestUnsplitMonthStep = 110;
  if (unit == DateUnitMonths && amount > kLargestUnsplitMonthStep) {
    Date64 result = Date64Add(start, DateUnitYears, amount / 12);
    if (amount % 12 > 0) result = Date64Add(result, DateUnitMonths, amount % 12);
    return result;
  }
  return Date64Add(start, static_cast<DateUnit>(unit), amount);
}

bool OnMonthAnniversary(int32_t startDay, int32_t lastAnniversaryMonth, Date64 day) {
  const int32_t dayOfMonth = Date64Day(day);
  const int32_t month = Date64Month(day);
  if (dayOfMonth == startDay) return true;
  if (startDay <= 28 || lastAnniversaryMonth >= month) return false;
  if (month == 2 && dayOfMonth >= 28) {
    // A start day of 29 meets its own day in a leap February.
    return !(startDay == 29 && Date64IsLeapYear(Date64Year(day)));
  }
  return startDay == 31 && dayOfMonth == 30 &&
         (month == 4 || month == 6 || month == 9 || month == 11);
}

// NormaliseDateText's text when it completes the year; nothing when it gives
// `text` as it stands, as it does for every year typed with three digits or
// more: those are told without a copy of any field.
std::optional<std::string> CompletedDateText(std::string_view text, std::string_view mask) {
  const FieldPositions positions = PositionsInMask(mask);
  const DateFields fields = SplitDate(text);
  const size_t yearIndex = positions.year == 0 ? 0 : positions.year - 1;
  if (yearIndex < fields.count && yearIndex < fields.first.size()) {
    const std::string_view yearField = fields.first[yearIndex];
    if (yearField.find('%') == std::string_view::npos && textkit::Trim(yearField).size() > 2)
      return std::nullopt;
  }
  bool completed = false;
  const std::string year = CompleteYear(FieldAt(fields, positions.year), completed);
  if (!completed) return std::nullopt;
  const std::string day = FieldAt(fields, positions.day);
  const std::string month = FieldAt(fields, positions.month);
  std::string rebuilt;
  for (size_t k = 1; k <= 3; ++k) {
    if (k > 1) rebuilt += DateSeparator;
    if (k == positions.day) rebuilt += day;
    else if (k == positions.month) rebuilt += month;
    else if (k == positions.year) rebuilt += year;
    else if (k <= fields.count) rebuilt += WithoutPercent(fields.first[k - 1]);
  }
  return rebuilt;
}

}  // namespace

std::string NormaliseDateText(std::string_view text, std::string_view maskText) {
  std::optional<std::string> completed = CompletedDateText(text, EffectiveMask(maskText));
  return completed ? std::move(*completed) : std::string(text);
}

Date64 TextToDate(std::string_view text, std::string_view maskText) {
  if (textkit::Trim(text).empty()) {
    BeepAsterisk();
    return Date64Invalid;
  }
  const std::string_view mask = EffectiveMask(maskText);
  const std::optional<std::string> completed = CompletedDateText(text, mask);
  return Date64Parse(mask, completed ? std::string_view(*completed) : text);
}

uint8_t TextToDateStrict(std::string_view text, std::string_view mask) {
  if (text.empty()) return 0;
  return Date64Parse(EffectiveMask(mask), text) != Date64Invalid ? 1 : 0;
}

std::string DateToText(Date64 date, std::string_view mask) {
  if (date <= 0) {
    BeepAsterisk();
    return "";
  }
  return Date64Format(EffectiveMask(mask), date);
}

std::string FormatDate64Locale(Date64 date) {
  if (date < 0) return "";
  const Date64Parts parts = Date64Split(date);
  return FormatCalendarDay(parts.year, parts.month, parts.day);
}

Date64 AddToDate(Date64 date, int32_t unit, int32_t amount, uint8_t /*flag*/) {
  if (date <= 0) {
    BeepAsterisk();
    return Date64Invalid;
  }
  if (amount == 0) return date;
  if (unit < DateUnitYears || unit > DateUnitSeconds) return date;
  Date64 result = StepOnce(date, unit, amount);
  if (unit == DateUnitYears || unit == DateUnitMonths) {
    // A start day the target month lacks moves back, at most to the 28th:
    // every month has that day, so a failure from there is out of range.
    Date64 start = date;
    while (result == Date64Invalid && Date64Day(start) > 28) {
      start = Date64Add(start, DateUnitDays, -1);
      result = StepOnce(start, unit, amount);
    }
  }
  if (result == Date64Invalid) BeepAsterisk();
  return result;
}

int64_t DateDiff(std::string_view first, std::string_view firstMask, std::string_view second,
                 std::string_view secondMask, DateDiffParts* parts, int32_t unit) {
  if (textkit::Trim(first).empty() || textkit::Trim(second).empty()) {
    BeepAsterisk();
    return 0;
  }
  const Date64 from = Date64Parse(EffectiveMask(firstMask), first);
  const Date64 to = Date64Parse(EffectiveMask(secondMask), second);
  if (from == Date64Invalid || to == Date64Invalid) {
    BeepAsterisk();
    return 0;
  }
  DateDiffParts counted;
  int32_t monthCount = 0;
  const int32_t startDay = Date64Day(from);
  int32_t anniversaryMonth = Date64Month(from);
  Date64 current = from;
  while (current + SecondsPerDay <= to) {
    current += SecondsPerDay;
    ++counted.TotalDays;
    ++counted.Days;
    if (OnMonthAnniversary(startDay, anniversaryMonth, current)) {
      ++monthCount;
      counted.Days = 0;
      anniversaryMonth = Date64Month(current);
    }
  }
  if (current < to) {
    const int64_t rest = to - current;
    counted.Hours = static_cast<int32_t>(rest / SecondsPerHour);
    counted.Minutes = static_cast<int32_t>(rest % SecondsPerHour / SecondsPerMinute);
    counted.Seconds = static_cast<int32_t>(rest % SecondsPerMinute);
  }
  counted.Years = monthCount / 12;
  counted.Months = monthCount % 12;
  if (parts != nullptr) *parts = counted;
  if (unit == 0) return counted.Years;
  if (unit == 1) return int64_t{counted.Years} * 12 + counted.Months;
  return counted.TotalDays;
}
