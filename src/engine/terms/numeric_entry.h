#pragma once
// What a number field accepts when it is left, and the text its mask makes of
// the number. Works on text only, with the locale separators of LocaleSetup.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class NumberEntryFault { None, SecondDecimalPoint, IllegalCharacter, TooManyDigits };

struct NumberEntry {
  NumberEntryFault fault = NumberEntryFault::None;
  std::string text;  // the field's new text when there is no fault
};

// Scans the trimmed text (the decimal separator once; "-" only in front; digits
// and "." otherwise, a "." that separates thousands only between groups of
// three digits) and formats its value by the FormatNumber mask. Empty text
// reads as "0". A value the mask cannot show whole is a fault, never cut.
NumberEntry CheckNumberEntry(std::string_view text, std::string_view mask, bool roundToMask);
// The text without the thousands separators a formatted number shows, between
// groups of three digits before the decimal separator; a text that holds one
// anywhere else is returned as it is, for CheckNumberEntry to refuse: "7,5"
// without its separator would read 75.
std::string WithoutShownThousands(std::string_view text);
// Whether the mask shows the value whole, to within its last decimal place:
// "##0.0000" holds 999.9999 but not 1000, which it would show as 000.0000.
bool MaskHolds(double value, std::string_view mask, bool roundToMask);
// The text a field of the mask shows for the value, when the mask shows it
// whole; nothing when it would drop digits. What the program itself writes
// into a number field goes through here, as what is typed goes through
// CheckNumberEntry.
std::optional<std::string> FieldNumberText(double value, std::string_view mask, bool roundToMask);
// The largest whole number the mask shows whole: 999 for "##0", 999999 for
// "###,##0", 99 for "#0.0000".
int64_t LargestWholeOf(std::string_view mask);
// The same of a mask of '#' and '0' places, no keyword: known as the program
// is built, so a limit kept elsewhere can be checked against the field's mask.
constexpr int64_t LargestWholeOfPlaces(std::string_view mask) {
  int64_t largest = 0;
  for (const char c : mask.substr(0, mask.find('.')))
    if (c == '#' || c == '0') largest = largest * 10 + 9;
  return largest;
}

inline constexpr const char* IllegalEntryTitle = "Illegal entry...";
inline constexpr const char* NegativeEntryText =
    "A negative number cannot be entered into this field... please try again.";
// The message of a fault other than None.
const char* NumberEntryFaultText(NumberEntryFault fault);

// The sign tests of the fields: amounts and rates by their value, counts by the
// whole number they begin with.
bool IsNegativeAmount(std::string_view text);
bool IsNegativeCount(std::string_view text);
// The text a field of that mask holds for zero: "0.00", "0.0000", "0".
std::string ZeroEntryText(std::string_view mask);
