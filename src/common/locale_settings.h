#pragma once
// The user's locale, read once at start-up into program-wide values. The
// programs fill a LocaleSource from the desktop's locale; tests inject their own.
#include <array>
#include <string>

#include "date64.h"

struct LocaleSource {
  std::string thousandsSeparator;
  std::string decimalSeparator;
  std::string dateSeparator;        // the user's, possibly overridden
  std::string localeDateSeparator;  // the locale's own, without user override
  std::string shortDatePicture;     // e.g. "M/d/yyyy" (d, M, y and quoted literals)

  std::array<std::string, 12> monthNames;        // January first
  std::array<std::string, 12> abbrevMonthNames;
  std::array<std::string, 7> dayNames;           // Sunday first
  std::array<std::string, 7> abbrevDayNames;

  // The locale's currency format. Amounts use the number separators above.
  std::string currencySymbol;
  int currencyDecimals = 2;
  bool leadingZero = true;
  int currencyGroupFirst = 3;  // digits in the group next to the decimal point; 0: no grouping
  int currencyGroupRest = 3;   // digits in each further group; 0: the rest stays together
  // 0 "$1.1", 1 "1.1$", 2 "$ 1.1", 3 "1.1 $"
  int currencyPositivePattern = 0;
  // 0 "($1.1)", 1 "-$1.1", 2 "$-1.1", 3 "$1.1-", 4 "(1.1$)", 5 "-1.1$", 6 "1.1-$",
  // 7 "1.1$-", 8 "-1.1 $", 9 "-$ 1.1", 10 "1.1 $-", 11 "$ 1.1-", 12 "$ -1.1",
  // 13 "1.1- $", 14 "($ 1.1)", 15 "(1.1 $)"
  int currencyNegativePattern = 1;

  // The example in the date-format warning; an invalid date means the clock.
  Date64 today = Date64Invalid;
};

// Program-wide values, filled by LocaleSetup and read-only afterwards.
extern std::string ThousandsSeparator;
extern std::string DecimalSeparator;
extern std::string DateSeparator;
extern std::string ShortDateFormat;    // the user's short-date picture, all-numeric, 4-digit year
extern bool ShortDateFixed;            // ShortDateFormat had to be changed
extern std::string DateFormatWarning;  // start-up shows it when not blank
extern std::string DateFormatHint;     // lower-case "%" mask of ShortDateFormat
extern std::string UserDateMask;       // DateFormatHint widened: "%mm/%dd/%yyyy"
extern std::string StorageDateMask;    // "%yyyy-%mm-%dd"

void LocaleSetup(const LocaleSource& source);
// The source LocaleSetup was last given (names and the currency format).
const LocaleSource& ActiveLocale();
