#pragma once
// Amounts between doubles, Currency64 and text.
#include <string>

#include "currency64.h"

// A double enters Currency64 through its text with ten decimals.
Currency64 CurrencyOf(double amount);
// The amount rounded to whole cents (halves away from zero, from its exact
// ten-thousandths, however large), with no sign left on a zero.
Currency64 CentsOf(double amount);
// CentsOf as the mask "###,###,##0.00" shows it in the locale's separators,
// every whole digit kept: how the engine writes an amount into a field or a
// cell.
std::string MoneyText(double amount);
// Plain number text with two decimals, for the locale currency format in messages.
std::string PlainAmountText(double amount);
