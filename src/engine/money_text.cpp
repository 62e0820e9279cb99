#include "money_text.h"

#include <charconv>

Currency64 CurrencyOf(double amount) {
  // The plain text with ten decimals and "." (independent of the locale), which
  // TextToCurrency reads in every locale.
  char buffer[64];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed, 10).ptr;
  return TextToCurrency(std::string_view(buffer, end - buffer));
}

std::string PlainAmountText(double amount) { return CurrencyToText(CurrencyOf(amount), 2); }
