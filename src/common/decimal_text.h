#pragma once
// Exact decimal text of doubles, and decimal rounding on digit strings. Ties
// go away from zero, decided on the double's exact binary value: 0.125 is a
// tie, 1.005 (stored as 1.00499999...) is not.
#include <string>
#include <string_view>

namespace textkit {

// The value in fixed point with `decimals` decimals, "." as the point, no
// grouping, a leading "-" for any negative value (also one that rounds to
// zero). Infinities and NaN read as 0.
std::string FixedPointText(double value, int decimals);

// Rounds the unsigned decimal number intDigits.fracDigits to `keep` decimals
// (half up on the magnitude), carrying into the integer digits; fracDigits
// comes back exactly `keep` long (zero-padded).
void RoundDecimalDigits(std::string& intDigits, std::string& fracDigits, size_t keep);

// The usual text-to-double rule: leading blanks, an optional sign, digits, an
// optional "." with digits and an optional exponent; stops at the first other
// character; 0.0 when no number stands there.
double ParseDoublePrefix(std::string_view text);

}  // namespace textkit
