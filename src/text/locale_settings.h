#pragma once
// The user's locale, read once at start-up into program-wide values. The
// programs fill a LocaleSource from the desktop's locale; tests inject their own.
#include <string>

#include "locale_source.h"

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
