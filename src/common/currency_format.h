#pragma once
// Writes plain number text ("-1234.5") as a currency amount by a format of
// separators, grouping, symbol and sign pattern.
#include <optional>
#include <string>
#include <string_view>

struct CurrencyFormat {
  int numDigits = 2;  // 0-9
  bool leadingZero = true;
  int groupFirst = 3;
  int groupRest = 3;
  std::string decimalSeparator;
  std::string thousandsSeparator;
  std::string symbol;
  int positivePattern = 0;  // 0-3, as LocaleSource::currencyPositivePattern
  int negativePattern = 1;  // 0-15, as LocaleSource::currencyNegativePattern
};

// A CurrencyFormat whose texts are views of texts that outlive it.
struct CurrencyFormatView {
  CurrencyFormatView() = default;
  // Implicit, as a string converts to a string_view.
  CurrencyFormatView(const CurrencyFormat& format)
      : numDigits(format.numDigits),
        leadingZero(format.leadingZero),
        groupFirst(format.groupFirst),
        groupRest(format.groupRest),
        decimalSeparator(format.decimalSeparator),
        thousandsSeparator(format.thousandsSeparator),
        symbol(format.symbol),
        positivePattern(format.positivePattern),
        negativePattern(format.negativePattern) {}

  int numDigits = 2;
  bool leadingZero = true;
  int groupFirst = 3;
  int groupRest = 3;
  std::string_view decimalSeparator;
  std::string_view thousandsSeparator;
  std::string_view symbol;
  int positivePattern = 0;
  int negativePattern = 1;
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
