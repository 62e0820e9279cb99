#pragma once
// Dates and times as signed 64-bit second counts since 0001-01-01 00:00:00
// (proleptic Gregorian, local wall-clock time, no zone). -1 is the invalid date.
#include <cstdint>
#include <string>
#include <string_view>

using Date64 = int64_t;

inline constexpr Date64 Date64Invalid = -1;
inline constexpr int64_t SecondsPerMinute = 60;
inline constexpr int64_t SecondsPerHour = 3600;
inline constexpr int64_t SecondsPerDay = 86400;
inline constexpr int64_t SecondsPerWeek = 604800;

// Whole days from `from` to `to`, a part day dropped (towards zero): negative
// when `to` is the earlier. Inline, as the schedule counts them on every row.
inline constexpr int64_t Date64WholeDays(Date64 from, Date64 to) { return (to - from) / SecondsPerDay; }
// The same for a `to` after `from`; 0 when it is not later.
inline constexpr int64_t Date64WholeDaysIfLater(Date64 from, Date64 to) {
  return to > from ? Date64WholeDays(from, to) : 0;
}

enum DateUnit : uint8_t {
  DateUnitYears = 0,
  DateUnitMonths = 1,
  DateUnitWeeks = 2,
  DateUnitDays = 3,
  DateUnitHours = 4,
  DateUnitMinutes = 5,
  DateUnitSeconds = 6,
};

Date64 Date64Make(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                  int32_t second);
Date64 Date64Now();

// Each gives 0 for a negative (invalid) value.
struct Date64Parts {
  int32_t year = 0;
  int32_t month = 0;
  int32_t day = 0;
};
Date64Parts Date64Split(Date64 date);  // the three below at once
int32_t Date64Year(Date64 date);
int32_t Date64Month(Date64 date);
int32_t Date64Day(Date64 date);
int32_t Date64Hour(Date64 date);
int32_t Date64Minute(Date64 date);
int32_t Date64Second(Date64 date);

int32_t Date64IsLeapYear(int32_t year);
// Any month other than 1-12 counts as February (28 or 29).
int32_t Date64DaysInMonth(int32_t year, int32_t month);
// 28 or 29: the last day of February in the year of `date`.
inline int32_t Date64LastDayOfFebruary(Date64 date) { return Date64DaysInMonth(Date64Year(date), 2); }
// Whether `date` falls on that day.
inline bool Date64IsLastDayOfFebruary(Date64 date) {
  return Date64Month(date) == 2 && Date64Day(date) == Date64LastDayOfFebruary(date);
}
// Whether `month` (1-12) has 31 days; the 30-day-month counts take one off for them.
inline constexpr bool Date64HasThirtyOneDays(int32_t month) {
  return month == 1 || month == 3 || month == 5 || month == 7 || month == 8 || month == 10 || month == 12;
}

// -1 stays -1; a month or year step onto a day that does not exist, or out of
// the years 1-9999, gives -1; an unknown unit returns the date unchanged.
Date64 Date64Add(Date64 date, DateUnit unit, int64_t amount);

// Masks: %yyyy %yy %mm %dd %hh %ii %ss; every other character is literal.
std::string Date64Format(std::string_view mask, Date64 date);
Date64 Date64Parse(std::string_view mask, std::string_view text);
