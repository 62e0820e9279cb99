#include "date_picture.h"

#include <charconv>
#include <cstddef>

#include "date64.h"

namespace {

void AppendNumber(std::string& out, int32_t value, size_t minDigits) {
  char digits[16];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  const auto length = static_cast<size_t>(end - digits);
  if (length < minDigits) out.append(minDigits - length, '0');
  out.append(digits, length);
}

size_t RunLength(std::string_view picture, size_t pos) {
  size_t end = pos;
  while (end < picture.size() && picture[end] == picture[pos]) ++end;
  return end - pos;
}

}  // namespace

std::string FormatDatePicture(std::string_view picture, int32_t year, int32_t month, int32_t day,
                              const LocaleSource& names) {
  const size_t monthIndex = static_cast<size_t>(month - 1) % 12;
  // 0001-01-01 was a Monday; the names start on Sunday.
  const auto weekday = [&] {
    const Date64 date = Date64Make(year, month, day, 0, 0, 0);
    return date < 0 ? 0 : static_cast<size_t>((date / SecondsPerDay + 1) % 7);
  };
  std::string out;
  for (size_t pos = 0; pos < picture.size();) {
    const char c = picture[pos];
    if (c == '\'') {
      size_t end = pos + 1;
      for (; end < picture.size(); ++end) {
        if (picture[end] != '\'') {
          out += picture[end];
        } else if (end + 1 < picture.size() && picture[end + 1] == '\'') {
          out += '\'';
          ++end;
        } else {
          break;
        }
      }
      pos = end + 1;
      continue;
    }
    const size_t run = RunLength(picture, pos);
    switch (c) {
      case 'd':
        if (run <= 2) AppendNumber(out, day, run);
        else out += run == 3 ? names.abbrevDayNames[weekday()] : names.dayNames[weekday()];
        break;
      case 'M':
        if (run <= 2) AppendNumber(out, month, run);
        else out += run == 3 ? names.abbrevMonthNames[monthIndex] : names.monthNames[monthIndex];
        break;
      case 'y':
        if (run <= 2) AppendNumber(out, year % 100, run);
        else AppendNumber(out, year, 4);
        break;
      default:
        out.append(run, c);
        break;
    }
    pos += run;
  }
  return out;
}
