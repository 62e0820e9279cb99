#include "decimal_text.h"

#include "text_scan.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>
#include <system_error>

namespace textkit {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Every finite double has at most 1074 decimals, so this many gives the value
// exactly, with no rounding by the conversion itself.
constexpr int kExactDecimals = 1074;
}  // namespace

void RoundDecimalDigits(std::string& intDigits, std::string& fracDigits, size_t keep) {
  const bool up = fracDigits.size() > keep && fracDigits[keep] >= '5';
  fracDigits.resize(keep, '0');
  if (!up) return;
  for (size_t i = fracDigits.size(); i-- > 0;) {
    if (fracDigits[i] != '9') {
      ++fracDigits[i];
      return;
    }
    fracDigits[i] = '0';
  }
  for (size_t i = intDigits.size(); i-- > 0;) {
    if (intDigits[i] != '9') {
      ++intDigits[i];
      return;
    }
    intDigits[i] = '0';
  }
  intDigits.insert(intDigits.begin(), '1');
}

std::string FixedPointText(double value, int decimals) {
  if (!std::isfinite(value)) value = 0.0;
  if (decimals < 0) decimals = 0;
  const bool negative = value < 0;
  char buffer[2 + 309 + 1 + kExactDecimals];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                       std::chars_format::fixed, kExactDecimals);
  std::string_view exact(buffer, ec == std::errc() ? static_cast<size_t>(end - buffer) : 0);
  const size_t point = exact.find('.');
  std::string intDigits(exact.substr(0, point));
  std::string fracDigits(point == std::string_view::npos ? std::string_view()
                                                         : exact.substr(point + 1));
  if (intDigits.empty()) intDigits.push_back('0');
  RoundDecimalDigits(intDigits, fracDigits, static_cast<size_t>(decimals));
  std::string text = negative ? "-" : "";
  text += intDigits;
  if (decimals > 0) {
    text += '.';
    text += fracDigits;
  }
  return text;
}

double ParseDoublePrefix(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  const size_t start = pos;
  size_t digits = 0;
  while (pos < text.size() && IsDigit(text[pos])) ++pos, ++digits;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos, ++digits;
  }
  if (digits == 0) return 0.0;
  const size_t mantissaEnd = pos;
  int64_t exponent = 0;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    size_t exp = pos + 1;
    bool expNegative = false;
    if (exp < text.size() && (text[exp] == '+' || text[exp] == '-')) expNegative = text[exp++] == '-';
    if (exp < text.size() && IsDigit(text[exp])) {
      exponent = ReadDigitRun(text, exp, 1000000);
      if (expNegative) exponent = -exponent;
      pos = exp;
    }
  }
  double value = 0.0;
  const auto result =
      std::from_chars(text.data() + start, text.data() + pos, value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    // Too large reads as infinity, too small as zero, as the usual rule has it.
    const std::string_view mantissa = text.substr(start, mantissaEnd - start);
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t firstNonZero = mantissa.find_first_not_of("0.");
    const int64_t order = firstNonZero == std::string_view::npos ? -1
                          : firstNonZero < point ? static_cast<int64_t>(point - firstNonZero) - 1
                                                 : -static_cast<int64_t>(firstNonZero - point);
    value = order + exponent < 0 ? 0.0 : std::numeric_limits<double>::infinity();
  }
  return negative ? -value : value;
}

}  // namespace textkit
