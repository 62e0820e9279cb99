#pragma once
// Money summed exactly: signed 64-bit ten-thousandths (1.5 is 15000).
#include <cstdint>
#include <string>
#include <string_view>

using Currency64 = int64_t;

// Plain number text ("-1234.56"; the locale decimal separator is accepted for
// "."); the magnitude is rounded half up at the fifth decimal. 0 for anything
// else. Amounts beyond the 64-bit range saturate.
Currency64 TextToCurrency(std::string_view text);
// "-1234.57" for d = 2: rounded half up on the magnitude for d below 4, all
// four decimals for d of 4 or more; d = 0 ends with ".".
std::string CurrencyToText(Currency64 amount, int32_t decimals);
// The amount at two decimals in the locale's number format (decimals and the
// currency symbol by the arguments; -1 and -1 for the locale's own currency
// format with a leading "-" instead of parentheses). Not trimmed.
std::string FormatCurrencyAmount(Currency64 amount, int32_t decimals, int32_t withSymbol);
