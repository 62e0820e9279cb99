#pragma once
// Date text on the user's masks and date arithmetic. Bad input beeps
// (BeepAsterisk) and gives a failure value; nothing here shows a message.
// An empty mask (after trimming) means UserDateMask.
#include <cstdint>
#include <string>
#include <string_view>

#include "date64.h"

struct DateDiffParts {
  int32_t TotalDays = 0;
  int32_t Years = 0;
  int32_t Months = 0;
  int32_t Days = 0;
  int32_t Hours = 0;
  int32_t Minutes = 0;
  int32_t Seconds = 0;
};

// -1 with a beep for blank text; -1 without a beep for text that is no valid date.
Date64 TextToDate(std::string_view text, std::string_view mask);
// 1 when the text (as typed, no year completion) is a valid date by the mask.
uint8_t TextToDateStrict(std::string_view text, std::string_view mask);
// Completes a missing, one- or two-digit year (70 -> 2070, 71 -> 1971).
std::string NormaliseDateText(std::string_view text, std::string_view mask);
// "" with a beep for a value of 0 or below.
std::string DateToText(Date64 date, std::string_view mask);
// In ShortDateFormat; "" for an invalid date or a year before 1601.
std::string FormatDate64Locale(Date64 date);
// A month or year step onto a day the target month lacks lands on its last
// day. -1 with a beep for a value of 0 or below or a step out of the years
// 1-9999. `flag` is reserved: callers pass 0.
Date64 AddToDate(Date64 date, int32_t unit, int32_t amount, uint8_t flag = 0);
// Years for unit 0, whole months for unit 1, days otherwise. 0 with a beep
// (parts untouched) for blank or invalid dates; 0 and zero parts when the
// first date is after the second. `parts` may be null.
int64_t DateDiff(std::string_view first, std::string_view firstMask, std::string_view second,
                 std::string_view secondMask, DateDiffParts* parts, int32_t unit);
