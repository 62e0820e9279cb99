#pragma once
// Times of backup entries and of the files behind them: a signed 32-bit count of
// seconds since 1970-01-01 00:00:00 of local wall-clock time (no zone), -1 for
// an invalid date. Shown with the masks of Date64Format (%yyyy %mm %dd %hh %ii %ss).
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

using DateValue = std::int32_t;
inline constexpr DateValue DateValueInvalid = -1;

struct DateParts {
  int year = 0;
  int month = 0;  // 1-12
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// -1 for a date that does not exist or lies outside the 32-bit range.
DateValue DateValueMake(const DateParts& parts);
// The same with the seconds set to 0: an entry's stored time to the minute, as
// the listing, the replace question and the restored file give it.
DateValue DateValueToTheMinute(DateParts parts);
// All zero for an invalid value.
DateParts DateValueSplit(DateValue value);
// "" for an invalid value.
std::string FormatDateValue(std::string_view mask, DateValue value);

// A moment of the system clock as local wall-clock time.
DateValue DateValueFromTime(std::time_t when);
// The file's last-write time as local wall-clock time; -1 when the file cannot
// be examined.
DateValue GetFileDateValue(const std::string& path);
// Sets only the last-write time; false when the file cannot be changed or the
// value is invalid.
bool SetFileDateValue(const std::string& path, DateValue value);
