#pragma once
// Exact decimal text of doubles, and decimal rounding on digit strings. Ties
// go away from zero, decided on the double's exact binary value: 0.125 is a
// tie, 1.005 (stored as 1.00499999...) is not.
#include <cstddef>
#include <string>
#include <string_view>

namespace textkit {

// How an exact half is rounded.
enum class Ties { ToEven, AwayFromZero };

// The magnitude (not negative) times 10^decimals, rounded to a whole number
// on its exact binary value; false, with nothing stored, when the magnitude
// is 2^53 or more or not finite, or decimals lies outside 0 to 17.
bool ScaledToWhole(double magnitude, int decimals, Ties ties, unsigned __int128& whole);

// The value in fixed point with `decimals` decimals, "." as the point, no
// grouping, a leading "-" for any negative value (also one that rounds to
// zero). Infinities and NaN read as 0.
std::string FixedPointText(double value, int decimals);

// FixedPointText's text without a string of its own when it is short, as
// nearly every amount's is. Refers to itself: neither copied nor moved.
class FixedPointDigits {
 public:
  FixedPointDigits(double value, int decimals);
  FixedPointDigits(const FixedPointDigits&) = delete;
  FixedPointDigits& operator=(const FixedPointDigits&) = delete;
  std::string_view Text() const { return text_; }

 private:
  char room_[40];
  std::string long_;  // texts that do not fit room_
  std::string_view text_;
};

// Rounds the unsigned decimal number intDigits.fracDigits to `keep` decimals
// (half up on the magnitude), carrying into the integer digits; fracDigits
// comes back exactly `keep` long (zero-padded).
void RoundDecimalDigits(std::string& intDigits, std::string& fracDigits, size_t keep);

// The usual text-to-double rule: leading blanks, an optional sign, digits, an
// optional "." with digits and an optional exponent; stops at the first other
// character; 0.0 when no number stands there.
double ParseDoublePrefix(std::string_view text);

}  // namespace textkit
