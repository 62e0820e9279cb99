#include "money_text.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "decimal_text.h"
#include "locale_settings.h"

namespace {

// Below this magnitude the amount is converted directly; its ten-thousandths
// fit 64 bits with room to spare.
constexpr double kDirectBelow = 1e14;
constexpr int kTextDecimals = 10;
constexpr uint64_t kDroppedDecimals = 1'000'000;  // decimals five to ten

}  // namespace

Currency64 CurrencyOf(double amount) {
  // No escrow, no other payment: most rows convert zeros.
  if (amount == 0) return 0;
  const double magnitude = std::fabs(amount);
  if (magnitude < kDirectBelow) {
    // The ten-decimal text rounds halves to even, as it is written; then
    // TextToCurrency reads it to four decimals, half up at the fifth.
    unsigned __int128 tenDecimals = 0;
    textkit::ScaledToWhole(magnitude, kTextDecimals, textkit::Ties::ToEven, tenDecimals);
    // Amounts below about 1.8 billion take the far cheaper 64-bit division.
    constexpr uint64_t kNarrowBelow = std::numeric_limits<uint64_t>::max() - kDroppedDecimals / 2;
    const auto units = static_cast<Currency64>(
        tenDecimals < kNarrowBelow
            ? (static_cast<uint64_t>(tenDecimals) + kDroppedDecimals / 2) / kDroppedDecimals
            : (tenDecimals + kDroppedDecimals / 2) / kDroppedDecimals);
    return amount < 0 ? -units : units;
  }
  // The plain text with ten decimals and "." (independent of the locale), which
  // TextToCurrency reads in every locale.
  // The largest double has 309 whole digits: the buffer holds every amount.
  char buffer[400];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed, kTextDecimals);
  return TextToCurrency(std::string_view(buffer, written.ptr - buffer));
}

Currency64 CentsOf(double amount) {
  constexpr Currency64 unitsPerCent = 100;
  const Currency64 units = CurrencyOf(amount);
  // An amount held at Currency64's limit is far beyond any the schedule holds:
  // it is left as it is rather than rounded past the limit.
  if (units > std::numeric_limits<Currency64>::max() - unitsPerCent ||
      units < std::numeric_limits<Currency64>::min() + unitsPerCent)
    return units;
  const Currency64 magnitude = units < 0 ? -units : units;
  const Currency64 cents = (magnitude + unitsPerCent / 2) / unitsPerCent * unitsPerCent;
  return units < 0 ? -cents : cents;
}

std::string MoneyText(double amount) {
  constexpr Currency64 unitsPerCent = 100;
  const Currency64 units = CentsOf(amount);
  const uint64_t cents = (units < 0 ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units)) / unitsPerCent;
  const std::string whole = std::to_string(cents / 100);
  std::string text = units < 0 ? "-" : "";
  for (size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) text += ThousandsSeparator;
    text += whole[i];
  }
  const auto fraction = static_cast<char>(cents % 100);
  return text + DecimalSeparator + static_cast<char>('0' + fraction / 10) +
         static_cast<char>('0' + fraction % 10);
}

std::string PlainAmountText(double amount) { return CurrencyToText(CurrencyOf(amount), 2); }
