#pragma once
// Writes plain number text ("-1234.5") as a currency amount by a format of
// separators, grouping, symbol and sign pattern.
#include <optional>
#include <string>
#include <string_view>

// Texts held as Text: std::string in a format of its own, std::string_view in a
// view of texts that outlive it.
template <class Text>
struct BasicCurrencyFormat {
  int numDigits = 2;  // 0-9
  bool leadingZero = true;
  int groupFirst = 3;
  int groupRest = 3;
  Text decimalSeparator;
  Text thousandsSeparator;
  Text symbol;
  int positivePattern = 0;  // 0-3, as LocaleSource::currencyPositivePattern
  int negativePattern = 1;  // 0-15, as LocaleSource::currencyNegativePattern
};

using CurrencyFormat = BasicCurrencyFormat<std::string>;

struct CurrencyFormatView : BasicCurrencyFormat<std::string_view> {
  CurrencyFormatView() = default;
  // Implicit, as a string converts to a string_view.
  CurrencyFormatView(const CurrencyFormat& f)
      : BasicCurrencyFormat<std::string_view>{f.numDigits, f.leadingZero, f.groupFirst,
                                              f.groupRest, f.decimalSeparator,
                                              f.thousandsSeparator, f.symbol,
                                              f.positivePattern, f.negativePattern} {}
};

// The locale's own currency format as LocaleSetup received it.
CurrencyFormat LocaleCurrencyFormat();

// Extra decimals are rounded half up on the magnitude, missing ones are zeros.
// Nothing for text that is not a plain number or a format out of range.
std::optional<std::string> ApplyCurrencyFormat(std::string_view plainNumber,
                                               const CurrencyFormat& format);

// The same for a number already rounded, given as its sign, its whole digits
// without leading zeros ("" for none) and exactly format.numDigits decimals,
// written into `out` in place of what it held. False, with `out` unchanged,
// for a format out of range.
bool WriteCurrencyFormat(std::string& out, bool negative, std::string_view wholeDigits,
                         std::string_view decimalDigits, const CurrencyFormatView& format);
