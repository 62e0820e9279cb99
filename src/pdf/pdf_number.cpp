#include "pdf_number.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

constexpr std::uint64_t kPowersOfTen[] = {1, 10, 100, 1000};

// A magnitude below 10^15 times 10^decimals (0 to 3), rounded to the nearest
// whole number, ties to even: what printf's fixed notation shows, digit for
// digit. Exact, because the 53-bit significand times 1000 fits in 64 bits.
// Significand and exponent are read from the value's bits, which costs a
// fraction of the library's split and scale calls.
std::uint64_t ScaledWhole(double magnitude, int decimals) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const auto biasedExponent = static_cast<int>(bits >> 52);  // the sign bit is clear
  if (biasedExponent == 0) return 0;                           // zero or far below one half
  constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << 52;
  const std::uint64_t significand = (bits & (kHiddenBit - 1)) | kHiddenBit;
  const std::uint64_t product = significand * kPowersOfTen[decimals];
  const int shift = 1075 - biasedExponent;  // magnitude * 10^decimals = product / 2^shift, shift >= 3
  if (shift > 63) return 0;                 // below one half
  const std::uint64_t whole = product >> shift;
  const std::uint64_t rest = product & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  return whole + (rest > half || (rest == half && (whole & 1) != 0) ? 1 : 0);
}

void AppendWithPrintf(std::string& out, double value, int decimals) {
  char buf[400];
  auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  const char* begin = buf;
  const char* end = result.ptr;
  // "-0.00" says nothing "0.00" does not.
  if (*begin == '-' && std::all_of(begin + 1, end, [](char c) { return c == '0' || c == '.'; }))
    ++begin;
  out.append(begin, end);
}

}  // namespace

// Page content holds tens of thousands of these; the general conversion is
// kept for what the whole-number path cannot hold.
void PdfAppendNumber(std::string& out, double value, int decimals) {
  // A value that is not finite would make the content unreadable.
  if (!std::isfinite(value)) value = 0;
  const double magnitude = std::fabs(value);
  if (decimals < 0 || decimals > 3 || magnitude >= 1e15) {
    AppendWithPrintf(out, value, decimals);
    return;
  }
  std::uint64_t whole = ScaledWhole(magnitude, decimals);
  // "-0.00" says nothing "0.00" does not.
  const bool negative = value < 0 && whole != 0;
  // Written from the last digit back, then appended at once.
  char buf[24];
  char* const end = buf + sizeof buf;
  char* p = end;
  for (int d = 0; d < decimals; ++d, whole /= 10) *--p = static_cast<char>('0' + whole % 10);
  if (decimals > 0) *--p = '.';
  do {
    *--p = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  if (negative) *--p = '-';
  out.append(p, end);
}

std::string PdfFormatNumber(double value, int decimals) {
  std::string out;
  PdfAppendNumber(out, value, decimals);
  return out;
}

void PdfAppendInt(std::string& out, long long value) {
  char buf[24];
  auto result = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, result.ptr);
}

std::string PdfNumberedLine(std::string_view head, long long number, std::string_view tail) {
  std::string line(head);
  PdfAppendInt(line, number);
  line += tail;
  return line;
}
