#pragma once
// Amounts between doubles, Currency64 and text.
#include <string>

#include "currency64.h"

// A double enters Currency64 through its text with ten decimals.
Currency64 CurrencyOf(double amount);
// Plain number text with two decimals, for the locale currency format in messages.
std::string PlainAmountText(double amount);
