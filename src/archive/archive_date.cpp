#include "archive_date.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <limits>

#include "date64.h"

namespace {

Date64 Epoch() { return Date64Make(1970, 1, 1, 0, 0, 0); }

}  // namespace

DateValue DateValueMake(const DateParts& p) {
  const Date64 date = Date64Make(p.year, p.month, p.day, p.hour, p.minute, p.second);
  if (date < 0) return DateValueInvalid;
  const Date64 seconds = date - Epoch();
  if (seconds < 0 || seconds > std::numeric_limits<DateValue>::max()) return DateValueInvalid;
  return static_cast<DateValue>(seconds);
}

DateValue DateValueToTheMinute(DateParts parts) {
  parts.second = 0;
  return DateValueMake(parts);
}

DateParts DateValueSplit(DateValue value) {
  if (value < 0) return {};
  const Date64 date = Epoch() + value;
  return {Date64Year(date), Date64Month(date),  Date64Day(date),
          Date64Hour(date), Date64Minute(date), Date64Second(date)};
}

std::string FormatDateValue(std::string_view mask, DateValue value) {
  if (value < 0) return "";
  return Date64Format(mask, Epoch() + value);
}

DateValue DateValueFromTime(std::time_t when) {
  std::tm local {};
  if (::localtime_r(&when, &local) == nullptr) return DateValueInvalid;
  return DateValueMake({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        local.tm_sec});
}

DateValue GetFileDateValue(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return DateValueInvalid;
  return DateValueFromTime(st.st_mtim.tv_sec);
}

bool SetFileDateValue(const std::string& path, DateValue value) {
  if (value < 0) return false;
  const DateParts parts = DateValueSplit(value);
  std::tm local {};
  local.tm_year = parts.year - 1900;
  local.tm_mon = parts.month - 1;
  local.tm_mday = parts.day;
  local.tm_hour = parts.hour;
  local.tm_min = parts.minute;
  local.tm_sec = parts.second;
  local.tm_isdst = -1;  // the zone's rule for that day decides
  const std::time_t when = std::mktime(&local);
  if (when == static_cast<std::time_t>(-1)) return false;
  const struct timespec times[2] = {{0, UTIME_OMIT}, {when, 0}};
  return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}
