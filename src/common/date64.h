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

enum DateUnit : uint8_t {
  DateUnitYears = 0,
  DateUnitMonths = 1,
  DateUnitWeeks = 2,
  DateUnitDays = 3,
  DateUnitHours = 4,
  DateUnitMinutes = 5,
  DateUnitSeconds = 6,
};

// Nothing to prepare; kept so start-up can call every library's initialiser.
void Date64Init();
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

// -1 stays -1; a month or year step onto a day that does not exist, or out of
// the years 1-9999, gives -1; an unknown unit returns the date unchanged.
Date64 Date64Add(Date64 date, DateUnit unit, int64_t amount);

// Masks: %yyyy %yy %mm %dd %hh %ii %ss; every other character is literal.
std::string Date64Format(std::string_view mask, Date64 date);
Date64 Date64Parse(std::string_view mask, std::string_view text);
