#include "date64.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <limits>

#include "text_scan.h"

namespace {

constexpr int32_t kMinYear = 1;
constexpr int32_t kMaxYear = 9999;
// Field values from text stop growing here: far outside every valid range,
// and small enough that 1900 + a two-digit-year value still fits 32 bits.
constexpr int64_t kParsedFieldCap = 999999999;

int64_t DaysBeforeYear(int64_t year) {
  const int64_t y = year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400;
}

// The days of the months before `month` (1-12) of the year.
int64_t DaysBeforeMonth(int32_t year, int32_t month) {
  constexpr std::array<int16_t, 12> kCommonYear = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  return kCommonYear[static_cast<size_t>(month - 1)] + (month > 2 ? Date64IsLeapYear(year) : 0);
}

struct Civil {
  int64_t year;
  int32_t month;
  int32_t day;
};

// The civil date of a count of days since 0001-01-01 (not negative), in
// constant time: counted from 0000-03-01 instead, each 400-year era has the
// same 146097 days, and a year starting in March puts the leap day last, so
// that months from March on have a fixed pattern of lengths (153 days every
// five months).
Civil CivilFromDays(int64_t days) {
  constexpr int64_t kDaysMarchToJanuary = 306;  // 0000-03-01 to 0001-01-01
  constexpr int64_t kDaysPerEra = 146097;
  const int64_t sinceMarch = days + kDaysMarchToJanuary;
  const int64_t era = sinceMarch / kDaysPerEra;
  const int64_t dayOfEra = sinceMarch - era * kDaysPerEra;  // 0 to 146096
  const int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // 0 to 399
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;  // 0 for March to 11 for February
  const auto day = static_cast<int32_t>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  const auto month = static_cast<int32_t>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  return {era * 400 + yearOfEra + (month <= 2 ? 1 : 0), month, day};
}

bool AddOverflows(int64_t a, int64_t b, int64_t& out) { return __builtin_add_overflow(a, b, &out); }

Date64 AddSeconds(Date64 date, int64_t amount, int64_t unitSeconds) {
  int64_t delta = 0;
  int64_t result = 0;
  if (__builtin_mul_overflow(amount, unitSeconds, &delta) || AddOverflows(date, delta, result))
    return Date64Invalid;
  return result;
}

std::string TwoDigits(int64_t value) {
  return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

std::string FourDigits(int64_t value) {
  return TwoDigits(value / 100) + TwoDigits(value % 100);
}

}  // namespace

Date64 Date64Make(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                  int32_t second) {
  if (year < kMinYear || year > kMaxYear || month < 1 || month > 12 || day < 1 ||
      day > Date64DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 ||
      minute > 59 || second < 0 || second > 59)
    return Date64Invalid;
  const int64_t days = DaysBeforeYear(year) + DaysBeforeMonth(year, month) + (day - 1);
  return days * SecondsPerDay + hour * SecondsPerHour + minute * SecondsPerMinute + second;
}

Date64 Date64Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return Date64Invalid;
  return Date64Make(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                    local.tm_min, local.tm_sec);
}

int32_t Date64Year(Date64 date) { return Date64Split(date).year; }

int32_t Date64Month(Date64 date) { return Date64Split(date).month; }

int32_t Date64Day(Date64 date) { return Date64Split(date).day; }

Date64Parts Date64Split(Date64 date) {
  if (date < 0) return {};
  // Day, week and second steps may run past 9999; such years only need to stay invalid.
  const Civil civil = CivilFromDays(date / SecondsPerDay);
  return {static_cast<int32_t>(std::min<int64_t>(civil.year, std::numeric_limits<int32_t>::max())),
          civil.month, civil.day};
}

int32_t Date64Hour(Date64 date) {
  return date < 0 ? 0 : static_cast<int32_t>(date % SecondsPerDay / SecondsPerHour);
}

int32_t Date64Minute(Date64 date) {
  return date < 0 ? 0 : static_cast<int32_t>(date % SecondsPerHour / SecondsPerMinute);
}

int32_t Date64Second(Date64 date) {
  return date < 0 ? 0 : static_cast<int32_t>(date % SecondsPerMinute);
}

int32_t Date64IsLeapYear(int32_t year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0) ? 1 : 0;
}

int32_t Date64DaysInMonth(int32_t year, int32_t month) {
  switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
      return 31;
    case 4: case 6: case 9: case 11:
      return 30;
    default:
      return 28 + Date64IsLeapYear(year);
  }
}

Date64 Date64Add(Date64 date, DateUnit unit, int64_t amount) {
  if (date < 0) return date;
  switch (unit) {
    case DateUnitSeconds: return AddSeconds(date, amount, 1);
    case DateUnitMinutes: return AddSeconds(date, amount, SecondsPerMinute);
    case DateUnitHours: return AddSeconds(date, amount, SecondsPerHour);
    case DateUnitDays: return AddSeconds(date, amount, SecondsPerDay);
    case DateUnitWeeks: return AddSeconds(date, amount, SecondsPerWeek);
    case DateUnitMonths:
    case DateUnitYears: {
      // The month sum is carried in 64 bits: no step wraps around.
      const int64_t yearStep = unit == DateUnitYears ? amount : amount / 12;
      const int64_t monthStep = unit == DateUnitYears ? 0 : amount % 12;
      if (yearStep < -kMaxYear || yearStep > kMaxYear) return Date64Invalid;
      int64_t year = Date64Year(date) + yearStep;
      int64_t month = Date64Month(date) + monthStep;
      if (month < 1) month += 12, --year;
      if (month > 12) month -= 12, ++year;
      if (year < kMinYear || year > kMaxYear) return Date64Invalid;
      return Date64Make(static_cast<int32_t>(year), static_cast<int32_t>(month),
                        Date64Day(date), Date64Hour(date), Date64Minute(date),
                        Date64Second(date));
    }
  }
  return date;
}

std::string Date64Format(std::string_view mask, Date64 date) {
  using textkit::ReplaceAll;
  const int32_t year = Date64Year(date);
  std::string text = ReplaceAll(mask, "%yyyy", FourDigits(year));
  text = ReplaceAll(text, "%yy", TwoDigits(year));
  text = ReplaceAll(text, "%mm", TwoDigits(Date64Month(date)));
  text = ReplaceAll(text, "%dd", TwoDigits(Date64Day(date)));
  text = ReplaceAll(text, "%hh", TwoDigits(Date64Hour(date)));
  text = ReplaceAll(text, "%ii", TwoDigits(Date64Minute(date)));
  return ReplaceAll(text, "%ss", TwoDigits(Date64Second(date)));
}

Date64 Date64Parse(std::string_view mask, std::string_view text) {
  int64_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  size_t i = 0;
  size_t j = 0;
  // The mask's letters in either case, compared where they stand: the
  // schedule reads a date from every row.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  const auto token = [&](std::string_view letters) {
    if (mask.size() - (i + 1) < letters.size()) return false;
    for (size_t k = 0; k < letters.size(); ++k)
      if (lower(mask[i + 1 + k]) != letters[k]) return false;
    return true;
  };
  while (i < mask.size()) {
    int64_t* field = nullptr;
    size_t length = 0;
    bool twoDigitYear = false;
    if (mask[i] == '%' && i + 1 < mask.size()) {
      switch (lower(mask[i + 1])) {
        case 'y':
          if (token("yyyy")) field = &year, length = 4;
          else if (token("yy")) field = &year, length = 2, twoDigitYear = true;
          break;
        case 'm': if (token("mm")) field = &month, length = 2; break;
        case 'd': if (token("dd")) field = &day, length = 2; break;
        case 'h': if (token("hh")) field = &hour, length = 2; break;
        case 'i': if (token("ii")) field = &minute, length = 2; break;
        case 's': if (token("ss")) field = &second, length = 2; break;
        default: break;
      }
    }
    if (field == nullptr) {
      // Literal mask characters are not compared: each skips one text character.
      ++i;
      ++j;
      continue;
    }
    const int64_t value = textkit::ReadDigitRun(text, j, kParsedFieldCap);
    *field = twoDigitYear ? (value <= 30 ? 2000 : 1900) + value : value;
    i += 1 + length;
  }
  const auto clamp = [](int64_t v) { return static_cast<int32_t>(v > kParsedFieldCap ? kParsedFieldCap : v); };
  return Date64Make(clamp(year), clamp(month), clamp(day), clamp(hour), clamp(minute),
                    clamp(second));
}
