#pragma once
// Numbers as text on the locale's separators. Never touches the process locale.
#include <cstdint>
#include <string>
#include <string_view>

// Masks: "#" optional digit, "0" digit, "," thousands separator, first "."
// the decimal point; "FIXED" and "STANDARD" (any case) are whole masks. Digits
// are rounded (halves away from zero) only when `rounding` is set and the mask
// has a "."; otherwise the value's text is cut, written with ten decimals or,
// from 100,000 up, with as many as the fifteen digits a double holds leave (a
// typed 1234567.13 shows as 1,234,567.13, a computed 1234567.129 as .12).
std::string FormatNumber(double value, std::string_view mask, bool rounding);
// The mask a keyword mask stands for; any other mask as it is.
std::string_view ExpandedMask(std::string_view mask);

// Reads locale number text ("1,234.56" / "1.234,56"); 0.0 when there is no number.
double ValLocale(std::string_view text);
std::string StripThousands(std::string_view text);

// 2 / -2: a positive / negative number with decimals; 1 / -1: a whole number;
// 0: not a number. The value is stored through `value` (may be null) on success.
int32_t ValidateNumberText(std::string_view text, std::string_view decimalSeparator,
                           std::string_view thousandsSeparator, double* value);

// Plain number text (digits, one decimal separator, leading "-") in the
// locale's currency format with its symbol; "" for anything else.
std::string FormatCurrencyLocale(std::string_view numberText);
