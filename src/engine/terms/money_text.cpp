#include "money_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "decimal_text.h"

namespace {

// Below this magnitude the amount is converted directly; its ten-thousandths
// fit 64 bits with room to spare.
constexpr double kDirectBelow = 1e14;
constexpr int kTextDecimals = 10;
constexpr uint64_t kDroppedDecimals = 1'000'000;  // decimals five to ten

}  // namespace

Currency64 CurrencyOf(double amount) {
  const double magnitude = std::fabs(amount);
  if (magnitude < kDirectBelow) {
    // The ten-decimal text rounds halves to even, as it is written; then
    // TextToCurrency reads it to four decimals, half up at the fifth.
    unsigned __int128 tenDecimals = 0;
    textkit::ScaledToWhole(magnitude, kTextDecimals, textkit::Ties::ToEven, tenDecimals);
    const auto units = static_cast<Currency64>((tenDecimals + kDroppedDecimals / 2) / kDroppedDecimals);
    return amount < 0 ? -units : units;
  }
  // The plain text with ten decimals and "." (independent of the locale), which
  // TextToCurrency reads in every locale.
  char buffer[64];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed, kTextDecimals).ptr;
  return TextToCurrency(std::string_view(buffer, end - buffer));
}

std::string PlainAmountText(double amount) { return CurrencyToText(CurrencyOf(amount), 2); }
