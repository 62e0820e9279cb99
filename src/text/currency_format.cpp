#include "currency_format.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "decimal_text.h"
#include "locale_settings.h"
#include "locale_source.h"
#include "text_scan.h"

namespace {

// Pieces are a few characters: copied in place, cheaper than a call to copy them.
char* Put(char* out, std::string_view text) {
  for (char c : text) *out++ = c;
  return out;
}

// The thousands separators PutGrouped writes into `digits` digits.
size_t SeparatorCount(size_t digits, const CurrencyFormatView& format) {
  const size_t first = format.groupFirst > 0 ? static_cast<size_t>(format.groupFirst) : 0;
  if (first == 0 || digits <= first) return 0;
  const size_t grouped = digits - first;  // digits before the last group
  const size_t rest = format.groupRest > 0 ? static_cast<size_t>(format.groupRest) : grouped;
  return (grouped + rest - 1) / rest;
}

// Writes `digits` with a thousands separator before each group: the last
// group holds groupFirst digits, each one before it groupRest (with no
// groupRest, everything before the last group stays whole). Returns the end.
char* PutGrouped(char* out, std::string_view digits, const CurrencyFormatView& format) {
  const size_t first = format.groupFirst > 0 ? static_cast<size_t>(format.groupFirst) : 0;
  if (first == 0 || digits.size() <= first) return Put(out, digits);
  const size_t grouped = digits.size() - first;  // digits before the last group
  const size_t rest = format.groupRest > 0 ? static_cast<size_t>(format.groupRest) : grouped;
  // In the group being written; the leading one holds 1 to rest. Counted
  // down rather than divided: a division by a size known only here costs
  // more than the whole amount's other work.
  size_t left = grouped;
  while (left > rest) left -= rest;
  for (size_t i = 0; i < grouped; ++i) {
    *out++ = digits[i];
    if (--left == 0) {
      out = Put(out, format.thousandsSeparator);
      left = rest;
    }
  }
  return Put(out, digits.substr(grouped));
}

// "%s" stands for the symbol, "%n" for the number; the patterns as the
// desktop's currency settings number them.
constexpr std::array<std::string_view, 4> kPositive = {"%s%n", "%n%s", "%s %n", "%n %s"};
constexpr std::array<std::string_view, 16> kNegative = {
    "(%s%n)", "-%s%n", "%s-%n", "%s%n-",  "(%n%s)",  "-%n%s",  "%n-%s",  "%n%s-",
    "-%n %s", "-%s %n", "%n %s-", "%s %n-", "%s -%n", "%n- %s", "(%s %n)", "(%n %s)"};

// The pattern with the symbol for "%s" and the number for "%n", written from
// `out` on. Returns the end.
char* PutPattern(char* out, std::string_view pattern, std::string_view intDigits,
                 std::string_view decimalDigits, const CurrencyFormatView& format) {
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%' || i + 1 == pattern.size()) {
      *out++ = pattern[i];
    } else if (pattern[++i] == 's') {
      out = Put(out, format.symbol);
    } else {
      out = PutGrouped(out, intDigits, format);
      if (format.numDigits > 0) {
        out = Put(out, format.decimalSeparator);
        out = Put(out, decimalDigits);
      }
    }
  }
  return out;
}

bool InRange(const CurrencyFormatView& format) {
  return format.numDigits >= 0 && format.numDigits <= 9 && format.positivePattern >= 0 &&
         format.positivePattern < static_cast<int>(kPositive.size()) && format.negativePattern >= 0 &&
         format.negativePattern < static_cast<int>(kNegative.size());
}

}  // namespace

CurrencyFormat LocaleCurrencyFormat() {
  const LocaleSource& locale = ActiveLocale();
  CurrencyFormat format;
  format.numDigits = locale.currencyDecimals;
  format.leadingZero = locale.leadingZero;
  format.groupFirst = locale.currencyGroupFirst;
  format.groupRest = locale.currencyGroupRest;
  format.decimalSeparator = DecimalSeparator;
  format.thousandsSeparator = ThousandsSeparator;
  format.symbol = locale.currencySymbol;
  format.positivePattern = locale.currencyPositivePattern;
  format.negativePattern = locale.currencyNegativePattern;
  return format;
}

std::optional<std::string> ApplyCurrencyFormat(std::string_view plainNumber,
                                               const CurrencyFormat& format) {
  if (!InRange(format)) return std::nullopt;
  const bool negative = plainNumber.starts_with('-');
  std::string_view body = negative ? plainNumber.substr(1) : plainNumber;
  const size_t point = body.find('.');
  const std::string_view intPart = body.substr(0, point);
  const std::string_view fracPart =
      point == std::string_view::npos ? std::string_view() : body.substr(point + 1);
  const auto allDigits = [](std::string_view s) {
    for (char c : s)
      if (!textkit::IsDigit(c)) return false;
    return true;
  };
  if (intPart.size() + fracPart.size() == 0 || !allDigits(intPart) || !allDigits(fracPart))
    return std::nullopt;

  std::string intDigits(intPart.substr(std::min(intPart.find_first_not_of('0'), intPart.size())));
  std::string fracDigits(fracPart);
  textkit::RoundDecimalDigits(intDigits, fracDigits, static_cast<size_t>(format.numDigits));
  std::string text;
  if (!WriteCurrencyFormat(text, negative, intDigits, fracDigits, format)) return std::nullopt;
  return text;
}

bool WriteCurrencyFormat(std::string& out, bool negative, std::string_view wholeDigits,
                         std::string_view decimalDigits, const CurrencyFormatView& format) {
  if (!InRange(format)) return false;
  const std::string_view intDigits = wholeDigits.empty() && format.leadingZero ? "0" : wholeDigits;
  const std::string_view pattern = negative ? kNegative[static_cast<size_t>(format.negativePattern)]
                                            : kPositive[static_cast<size_t>(format.positivePattern)];
  // An amount's text nearly always fits a few dozen bytes: written here and
  // copied once, instead of into a string first sized and filled for it. Its
  // length is bounded without counting the separators, which takes a division.
  char room[64];
  if (pattern.size() + format.symbol.size() + intDigits.size() * (1 + format.thousandsSeparator.size()) +
          format.decimalSeparator.size() + decimalDigits.size() <=
      sizeof room) {
    out.assign(room, PutPattern(room, pattern, intDigits, decimalDigits, format));
    return true;
  }
  // The text is sized exactly first, so a short one never leaves the string's own room.
  const size_t numberLength =
      intDigits.size() + SeparatorCount(intDigits.size(), format) * format.thousandsSeparator.size() +
      (format.numDigits > 0 ? format.decimalSeparator.size() + decimalDigits.size() : 0);
  size_t length = 0;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%' || i + 1 == pattern.size()) ++length;
    else length += pattern[++i] == 's' ? format.symbol.size() : numberLength;
  }
  out.resize(length);
  PutPattern(out.data(), pattern, intDigits, decimalDigits, format);
  return true;
}
