#include "currency64.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <iterator>
#include <limits>
#include <utility>

#include "currency_format.h"
#include "decimal_text.h"
#include "locale_settings.h"
#include "locale_source.h"
#include "text_scan.h"

namespace {

constexpr uint64_t kUnitsPerWhole = 10000;
constexpr size_t kStoredDecimals = 4;

bool IsPlainNumber(std::string_view text) {
  if (text.empty()) return false;
  size_t points = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.') ++points;
    else if (!textkit::IsDigit(c) && !(i == 0 && c == '-')) return false;
  }
  return points <= 1;
}

}  // namespace

Currency64 TextToCurrency(std::string_view textIn) {
  std::string_view text = textkit::Trim(textIn);
  std::string withPoint;  // only for text that holds another decimal separator
  if (DecimalSeparator != "." && !DecimalSeparator.empty() &&
      text.find(DecimalSeparator) != std::string_view::npos) {
    withPoint = textkit::ReplaceAll(text, DecimalSeparator, ".");
    text = withPoint;
  }
  if (!IsPlainNumber(text)) return 0;
  const bool negative = text.front() == '-';
  const std::string_view body = text.substr(negative ? 1 : 0);
  const size_t point = body.find('.');
  const std::string_view whole = body.substr(0, point);
  const std::string_view decimals =
      point == std::string_view::npos ? std::string_view() : body.substr(point + 1);

  // The magnitude is built in 128 bits and saturates at the 64-bit range.
  const unsigned __int128 limit =
      static_cast<unsigned __int128>(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0);
  unsigned __int128 magnitude = 0;
  for (char c : whole) {
    magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
    if (magnitude > limit) magnitude = limit;
  }
  magnitude *= kUnitsPerWhole;
  uint64_t fraction = 0;
  for (size_t i = 0; i < kStoredDecimals; ++i)
    fraction = fraction * 10 + (i < decimals.size() ? static_cast<unsigned>(decimals[i] - '0') : 0);
  magnitude += fraction;
  if (decimals.size() > kStoredDecimals && decimals[kStoredDecimals] >= '5') ++magnitude;
  if (magnitude > limit) magnitude = limit;
  const auto value = static_cast<uint64_t>(magnitude);
  return negative ? static_cast<Currency64>(0 - value) : static_cast<Currency64>(value);
}

std::string CurrencyToText(Currency64 amount, int32_t decimals) {
  const bool negative = amount < 0;
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
  const size_t shown = decimals < 0 ? 0 : std::min(static_cast<size_t>(decimals), kStoredDecimals);
  // Half up at the first decimal not shown: the magnitude is at most 2^63, so
  // adding half of what is dropped cannot overflow.
  uint64_t dropped = 1;
  for (size_t i = shown; i < kStoredDecimals; ++i) dropped *= 10;
  magnitude = (magnitude + dropped / 2) / dropped;

  char text[1 + 20 + 1 + kStoredDecimals];
  char* end = text;
  if (negative) *end++ = '-';
  uint64_t perWhole = kUnitsPerWhole / dropped;  // 10^shown
  end = std::to_chars(end, std::end(text), magnitude / perWhole).ptr;
  *end++ = '.';
  for (uint64_t fraction = magnitude % perWhole; perWhole > 1; fraction %= perWhole) {
    perWhole /= 10;
    *end++ = static_cast<char>('0' + fraction / perWhole);
  }
  return std::string(text, end);
}

namespace {

// The amount in `format`; a local currency format writes a negative amount
// with a leading "-" instead of parentheses.
std::string AmountText(Currency64 amount, const CurrencyFormatView& format, bool localeFormat) {
  // A refused format comes back as a single blank. One text is returned on
  // every path, so it is built in the caller's place, never moved there.
  std::string text;
  if (format.numDigits < 0 || format.numDigits > 9) {
    text = " ";
    return text;
  }
  const size_t shown = static_cast<size_t>(format.numDigits);

  // The amount is rounded to cents first (as its two-decimal text), then to
  // fewer decimals than two if asked: both times half up on the magnitude.
  const bool negative = amount < 0;
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
  constexpr uint64_t unitsPerCent = kUnitsPerWhole / 100;
  const uint64_t cents = (magnitude + unitsPerCent / 2) / unitsPerCent;
  // Each case divides by constants, which costs a fraction of a division by
  // a number known only at run time.
  uint64_t wholeValue = 0;
  uint64_t hundredths = 0;  // the decimals kept, as hundredths
  if (shown >= 2) {
    wholeValue = cents / 100;
    hundredths = cents % 100;
  } else if (shown == 1) {
    const uint64_t tenths = (cents + 5) / 10;
    wholeValue = tenths / 10;
    hundredths = tenths % 10 * 10;
  } else {
    wholeValue = (cents + 50) / 100;
  }
  char whole[20];
  const size_t wholeLength =
      wholeValue == 0 ? 0 : static_cast<size_t>(std::to_chars(whole, std::end(whole), wholeValue).ptr - whole);
  char fraction[9];
  for (size_t i = 0; i < shown; ++i) fraction[i] = '0';
  if (shown > 0) fraction[0] = static_cast<char>('0' + hundredths / 10);
  if (shown > 1) fraction[1] = static_cast<char>('0' + hundredths % 10);
  if (!WriteCurrencyFormat(text, negative, std::string_view(whole, wholeLength),
                           std::string_view(fraction, shown), format)) {
    text = " ";
    return text;
  }
  if (localeFormat && text.find('(') != std::string::npos) {
    text = textkit::ReplaceAll(text, "(", "-");
    if (text.ends_with(')')) text = textkit::ReplaceAll(text, ")", "");
  }
  return text;
}

}  // namespace

std::string FormatCurrencyAmount(Currency64 amount, int32_t decimals, int32_t withSymbol) {
  if (decimals == -1 && withSymbol == -1) return AmountText(amount, LocaleCurrencyFormat(), true);
  const LocaleSource& locale = ActiveLocale();
  CurrencyFormatView format;
  format.numDigits = decimals == -1 ? locale.currencyDecimals : decimals;
  format.leadingZero = locale.leadingZero;
  format.groupFirst = 3;
  format.groupRest = 3;
  format.decimalSeparator = DecimalSeparator;
  format.thousandsSeparator = ThousandsSeparator;
  format.negativePattern = 1;
  format.positivePattern = locale.currencyPositivePattern;
  if (withSymbol != 0) format.symbol = locale.currencySymbol;
  return AmountText(amount, format, false);
}
