#include "money_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

using Wide = unsigned __int128;

// Below this magnitude the amount is converted directly; its ten-thousandths
// fit 64 bits with room to spare.
constexpr double kDirectBelow = 1e14;
constexpr uint64_t kTenDecimals = 10'000'000'000;
constexpr uint64_t kDroppedDecimals = 1'000'000;  // decimals five to ten

// The magnitude's text with ten decimals, as a whole number of 10^-10: the
// exact binary value m / 2^shift rounded to the nearest, halves to even, as
// the text is written.
Wide TenDecimalUnits(double magnitude) {
  int exponent = 0;
  const double fraction = std::frexp(magnitude, &exponent);
  const auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
  const int shift = 53 - exponent;  // at least 7 below kDirectBelow
  const Wide scaled = static_cast<Wide>(mantissa) * kTenDecimals;  // below 2^87
  if (shift > 88) return 0;  // below half a unit
  Wide units = scaled >> shift;
  const Wide rest = scaled - (units << shift);
  const Wide half = static_cast<Wide>(1) << (shift - 1);
  if (rest > half || (rest == half && (units & 1) != 0)) ++units;
  return units;
}

}  // namespace

Currency64 CurrencyOf(double amount) {
  const double magnitude = std::fabs(amount);
  if (magnitude < kDirectBelow) {
    // As TextToCurrency reads the ten-decimal text: four decimals, half up
    // at the fifth.
    const auto units =
        static_cast<Currency64>((TenDecimalUnits(magnitude) + kDroppedDecimals / 2) / kDroppedDecimals);
    return amount < 0 ? -units : units;
  }
  // The plain text with ten decimals and "." (independent of the locale), which
  // TextToCurrency reads in every locale.
  char buffer[64];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed, 10).ptr;
  return TextToCurrency(std::string_view(buffer, end - buffer));
}

std::string PlainAmountText(double amount) { return CurrencyToText(CurrencyOf(amount), 2); }
