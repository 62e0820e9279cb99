#include "pdf_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

constexpr std::uint64_t kPowersOfTen[] = {1, 10, 100, 1000};

// A magnitude below 10^15 times 10^decimals (0 to 3), rounded to the nearest
// whole number, ties to even: what printf's fixed notation shows, digit for
// digit. Exact, because the 53-bit significand times 1000 fits in 64 bits.
std::uint64_t ScaledWhole(double magnitude, int decimals) {
  int exponent = 0;
  const double fraction = std::frexp(magnitude, &exponent);  // magnitude = fraction * 2^exponent
  const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  const std::uint64_t product = significand * kPowersOfTen[decimals];
  const int shift = 53 - exponent;  // magnitude * 10^decimals = product / 2^shift, shift > 3
  if (shift > 63) return 0;         // below one half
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
  const std::uint64_t whole = ScaledWhole(magnitude, decimals);
  // Zeros ahead of the digits give at least one digit before the point.
  char buf[4 + 20] = {'0', '0', '0', '0'};
  const char* end = std::to_chars(buf + 4, buf + sizeof buf, whole).ptr;
  const char* begin = std::min<const char*>(buf + 4, end - (decimals + 1));
  if (value < 0 && whole != 0) out += '-';
  out.append(begin, end - decimals);
  if (decimals > 0) {
    out += '.';
    out.append(end - decimals, end);
  }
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
