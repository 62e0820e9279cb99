#pragma once
// Two injectable locales for tests: "." decimals (US-like, M/d/yyyy) and ","
// decimals (German-like, dd.MM.yyyy). Both take 5 March 2010 as today. Texts
// written for the "." locale are turned into the active one by InLocale.
#include <string>

#include "date64.h"
#include "locale_settings.h"
#include "locale_source.h"

inline LocaleSource DotLocale() {
  LocaleSource locale;
  locale.thousandsSeparator = ",";
  locale.decimalSeparator = ".";
  locale.dateSeparator = "/";
  locale.localeDateSeparator = "/";
  locale.shortDatePicture = "M/d/yyyy";
  locale.monthNames = {"January", "February", "March",     "April",   "May",      "June",
                       "July",    "August",   "September", "October", "November", "December"};
  locale.abbrevMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  locale.dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  locale.abbrevDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  locale.currencySymbol = "$";
  locale.currencyDecimals = 2;
  locale.currencyPositivePattern = 0;  // $1.1
  locale.currencyNegativePattern = 0;  // ($1.1)
  locale.today = Date64Make(2010, 3, 5, 0, 0, 0);
  return locale;
}

inline LocaleSource CommaLocale() {
  LocaleSource locale;
  locale.thousandsSeparator = ".";
  locale.decimalSeparator = ",";
  locale.dateSeparator = ".";
  locale.localeDateSeparator = ".";
  locale.shortDatePicture = "dd.MM.yyyy";
  locale.monthNames = {"Januar", "Februar", "M\u00E4rz",     "April",   "Mai",      "Juni",
                       "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
  locale.abbrevMonthNames = {"Jan", "Feb", "M\u00E4r", "Apr", "Mai", "Jun",
                             "Jul", "Aug", "Sep",      "Okt", "Nov", "Dez"};
  locale.dayNames = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                     "Donnerstag", "Freitag", "Samstag"};
  locale.abbrevDayNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
  locale.currencySymbol = "\u20AC";
  locale.currencyDecimals = 2;
  locale.currencyPositivePattern = 3;  // 1,1 €
  locale.currencyNegativePattern = 8;  // -1,1 €
  locale.today = Date64Make(2010, 3, 5, 0, 0, 0);
  return locale;
}

// "99,900.45" as the active locale writes it.
inline std::string InLocale(const std::string& dotText) {
  std::string out;
  for (char c : dotText) {
    if (c == ',') out += ThousandsSeparator;
    else if (c == '.') out += DecimalSeparator;
    else out += c;
  }
  return out;
}
