#pragma once
// What the programs read of the user's locale, or what a test injects: the
// separators, the short-date picture, the month and day names and the currency
// format. LocaleSetup turns it into the program-wide values.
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
