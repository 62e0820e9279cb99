#include "date_picture.h"

#include "date64.h"
#include "locale_settings.h"

namespace {

std::string Number(int32_t value, size_t minDigits) {
  std::string digits = std::to_string(value);
  if (digits.size() < minDigits) digits.insert(0, minDigits - digits.size(), '0');
  return digits;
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
  const Date64 date = Date64Make(year, month, day, 0, 0, 0);
  const size_t weekday = date < 0 ? 0 : static_cast<size_t>((date / SecondsPerDay + 1) % 7);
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
        out += run == 1   ? Number(day, 1)
               : run == 2 ? Number(day, 2)
               : run == 3 ? names.abbrevDayNames[weekday]
                          : names.dayNames[weekday];
        break;
      case 'M':
        out += run == 1   ? Number(month, 1)
               : run == 2 ? Number(month, 2)
               : run == 3 ? names.abbrevMonthNames[monthIndex]
                          : names.monthNames[monthIndex];
        break;
      case 'y':
        out += run == 1 ? Number(year % 100, 1) : run == 2 ? Number(year % 100, 2) : Number(year, 4);
        break;
      default:
        out.append(run, c);
        break;
    }
    pos += run;
  }
  return out;
}
