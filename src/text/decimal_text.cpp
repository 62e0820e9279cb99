#include "decimal_text.h"

#include "text_scan.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <iterator>
#include <limits>
#include <system_error>
#include <utility>

namespace textkit {

namespace {
constexpr auto kPowersOfTen = [] {
  std::array<uint64_t, 18> powers{};
  uint64_t power = 1;
  for (auto& entry : powers) entry = std::exchange(power, power * 10);
  return powers;
}();

// The integer digits of the largest finite double.
constexpr size_t kIntegerDigits = 309;

// Whether `magnitude` lies exactly halfway between two texts with `decimals`
// decimals: its exact decimal text then ends with a 5 at decimal decimals + 1.
// That holds exactly when magnitude * 2^(decimals + 1) is an odd integer, as
// 10^k = 2^k * 5^k and 5^k is odd. ldexp is exact here; from 2^53 on every
// double is an even integer, and an overflow to infinity is no integer.
bool IsTieAt(double magnitude, int decimals) {
  const double scaled = std::ldexp(magnitude, decimals + 1);
  return std::isfinite(scaled) && scaled == std::floor(scaled) && std::fmod(scaled, 2.0) == 1.0;
}

// The fixed text [first, last) of a tie, with one decimal more than wanted,
// ends in that 5: drops the 5 (and a point left bare), then adds one unit in
// the last place kept. A carry out of the first digit writes a 1 before
// `first` and moves it there. Returns the new end.
char* RoundUpLastDecimalFive(char*& first, char* last, int decimals) {
  --last;
  if (decimals == 0) --last;
  for (char* digit = last; digit-- != first;) {
    if (*digit == '.') continue;
    if (*digit != '9') {
      ++*digit;
      return last;
    }
    *digit = '0';
  }
  *--first = '1';
  return last;
}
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

bool ScaledToWhole(double magnitude, int decimals, Ties ties, unsigned __int128& whole) {
  constexpr int kMostDecimals = 17;  // 10^17 times a mantissa stays below 2^110
  if (!(magnitude >= 0 && magnitude < 0x1p53) || decimals < 0 || decimals > kMostDecimals) return false;
  const uint64_t power = kPowersOfTen[static_cast<size_t>(decimals)];
  // magnitude = mantissa / 2^shift exactly, read from its bits: 52 stored
  // mantissa bits, the implicit leading one of a normal number, and the
  // exponent biased by 1023. Below 2^53 the shift is not negative.
  const auto bits = std::bit_cast<uint64_t>(magnitude);
  const auto biased = static_cast<int>(bits >> 52);
  constexpr uint64_t kStored = (uint64_t{1} << 52) - 1;
  const uint64_t mantissa = biased == 0 ? bits & kStored : (bits & kStored) | (uint64_t{1} << 52);
  const int shift = biased == 0 ? 1074 : 1075 - biased;
  const unsigned __int128 scaled = static_cast<unsigned __int128>(mantissa) * power;
  if (shift == 0 || shift > 120) {  // a whole number, or far below half a unit
    whole = shift == 0 ? scaled : 0;
    return true;
  }
  whole = scaled >> shift;
  const unsigned __int128 rest = scaled - (whole << shift);
  const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
  if (rest > half || (rest == half && (ties == Ties::AwayFromZero || (whole & 1) != 0))) ++whole;
  return true;
}

FixedPointDigits::FixedPointDigits(double value, int decimals) {
  if (!std::isfinite(value)) value = 0.0;
  if (decimals < 0) decimals = 0;
  const double magnitude = std::fabs(value);
  unsigned __int128 whole = 0;
  if (ScaledToWhole(magnitude, decimals, Ties::AwayFromZero, whole)) {
    // Sign, 16 integer digits, point and 17 decimals fit room_.
    const uint64_t power = kPowersOfTen[static_cast<size_t>(decimals)];
    // Most amounts fit 64 bits, whose division is much the cheaper.
    const bool narrow = (whole >> 64) == 0;
    const auto narrowWhole = static_cast<uint64_t>(whole);
    char* end = room_;
    if (value < 0) *end++ = '-';
    end = std::to_chars(end, std::end(room_),
                        narrow ? narrowWhole / power : static_cast<uint64_t>(whole / power))
              .ptr;
    if (decimals > 0) {
      *end++ = '.';
      uint64_t fraction = narrow ? narrowWhole % power : static_cast<uint64_t>(whole % power);
      for (int i = decimals; i-- > 0; fraction /= 10) end[i] = static_cast<char>('0' + fraction % 10);
      end += decimals;
    }
    text_ = std::string_view(room_, static_cast<size_t>(end - room_));
    return;
  }
  // to_chars rounds the exact binary value to the nearest text; only an exact
  // tie needs rounding of our own, as to_chars sends ties to even.
  const bool tie = IsTieAt(magnitude, decimals);
  // Room for the sign or a carry, every integer digit, the point, the
  // decimals and a tie's one more: the conversion cannot fail.
  long_.resize(2 + kIntegerDigits + 1 + static_cast<size_t>(decimals) + 1);
  char* first = long_.data() + 2;
  char* last = std::to_chars(first, long_.data() + long_.size(), magnitude, std::chars_format::fixed,
                             tie ? decimals + 1 : decimals)
                   .ptr;
  if (tie) last = RoundUpLastDecimalFive(first, last, decimals);
  if (value < 0) *--first = '-';
  text_ = std::string_view(first, static_cast<size_t>(last - first));
}

std::string FixedPointText(double value, int decimals) {
  return std::string(FixedPointDigits(value, decimals).Text());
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
