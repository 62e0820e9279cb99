#include "stored_field_text.h"

#include <array>
#include <cstdint>

#include "data_file_numbers.h"
#include "decimal_text.h"
#include "locale_settings.h"
#include "number_text.h"
#include "text_scan.h"

namespace {

std::string Grouped(const std::string& whole) {
  std::string text;
  for (size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) text += ThousandsSeparator;
    text += whole[i];
  }
  return text;
}

constexpr size_t kMostNarrowDigits = 18;  // 10^18 stays below 2^64
constexpr auto kPowersOfTen = [] {
  std::array<uint64_t, kMostNarrowDigits + 1> powers{};
  uint64_t power = 1;
  for (auto& entry : powers) {
    entry = power;
    power *= 10;
  }
  return powers;
}();

// Writes `value` as `count` digits, with leading zeros, from `out` on.
char* PutDigits(char* out, uint64_t value, size_t count) {
  for (size_t i = count; i-- > 0; value /= 10) out[i] = static_cast<char>('0' + value % 10);
  return out + count;
}

char* PutText(char* out, std::string_view text) {
  for (char c : text) *out++ = c;
  return out;
}

// StoredValueText of the usual stored value, a whole number of at most 18
// digits (no point, no exponent) with its sign, into `text` in 64-bit
// arithmetic instead of digit strings: a saved schedule holds thousands.
// False, with `text` untouched, for any other value.
bool NarrowValueText(std::string_view stored, const FieldShape& shape, std::optional<std::string>& text) {
  const auto storedDecimals = static_cast<size_t>(shape.storedDecimals);
  const auto shown = static_cast<size_t>(shape.shownDecimals);
  if (shape.storedDecimals < 0 || shape.shownDecimals < 0 || storedDecimals > kMostNarrowDigits ||
      shown > kMostNarrowDigits)
    return false;
  size_t pos = 0;
  while (pos < stored.size() && (stored[pos] == ' ' || stored[pos] == '\t')) ++pos;
  bool negative = false;
  if (pos < stored.size() && (stored[pos] == '+' || stored[pos] == '-')) negative = stored[pos++] == '-';
  // The digits before the last storedDecimals make the whole, those the fraction.
  const size_t first = pos;
  while (pos < stored.size() && textkit::IsDigit(stored[pos]) && pos - first < kMostNarrowDigits) ++pos;
  if (pos == first || (pos < stored.size() && (textkit::IsDigit(stored[pos]) || stored[pos] == '.' ||
                                               stored[pos] == 'e' || stored[pos] == 'E')))
    return false;
  const size_t point = pos - first > storedDecimals ? pos - storedDecimals : first;
  uint64_t whole = 0;
  uint64_t fraction = 0;
  for (size_t i = first; i < point; ++i) whole = whole * 10 + static_cast<uint64_t>(stored[i] - '0');
  for (size_t i = point; i < pos; ++i) fraction = fraction * 10 + static_cast<uint64_t>(stored[i] - '0');

  // The fraction has storedDecimals decimals; shown with `shown`.
  if (storedDecimals > shown) {
    const uint64_t dropped = kPowersOfTen[storedDecimals - shown];
    const bool up = shape.rounded && fraction % dropped >= dropped / 2;
    fraction = fraction / dropped + (up ? 1 : 0);
    if (fraction == kPowersOfTen[shown]) {
      fraction = 0;
      ++whole;
    }
  } else {
    fraction *= kPowersOfTen[shown - storedDecimals];
  }
  size_t wholeLength = 1;
  while (wholeLength <= kMostNarrowDigits && whole >= kPowersOfTen[wholeLength]) ++wholeLength;
  if (wholeLength > shape.wholeDigits) {
    text.reset();
    return true;
  }

  // Sign, nineteen digits with a separator before every three, the decimals.
  char room[1 + 19 + 6 * 4 + 8 + kMostNarrowDigits];
  const std::string_view separator = ThousandsSeparator;
  const std::string_view decimalSeparator = DecimalSeparator;
  if (separator.size() > 4 || decimalSeparator.size() > 8) return false;
  char* end = room;
  if (negative && (whole != 0 || fraction != 0)) *end++ = '-';
  char digits[kMostNarrowDigits + 1];
  PutDigits(digits, whole, wholeLength);
  if (shape.grouped) {
    const size_t lead = (wholeLength - 1) % 3 + 1;
    end = PutText(end, std::string_view(digits, lead));
    for (size_t at = lead; at < wholeLength; at += 3)
      end = PutText(PutText(end, separator), std::string_view(digits + at, 3));
  } else {
    end = PutText(end, std::string_view(digits, wholeLength));
  }
  if (shown > 0) end = PutDigits(PutText(end, decimalSeparator), fraction, shown);
  text.emplace(room, end);
  return true;
}

}  // namespace

std::string PlainNumber(std::string_view fieldText) {
  const std::string separator = DecimalSeparator.empty() ? "." : DecimalSeparator;
  std::string plain = StripThousands(fieldText);
  const size_t point = plain.find(separator);
  if (point != std::string::npos) plain.replace(point, separator.size(), ".");
  return plain;
}

std::optional<std::string> StoredValueText(std::string_view stored, const FieldShape& shape) {
  if (std::optional<std::string> text; NarrowValueText(stored, shape, text)) return text;
  StoredDigits value = StoredValueDigits(stored, shape.storedDecimals);
  std::string& whole = value.whole;
  std::string& fraction = value.fraction;
  const auto shown = static_cast<size_t>(shape.shownDecimals);
  if (shape.rounded)
    textkit::RoundDecimalDigits(whole, fraction, shown);
  else
    fraction.resize(shown, '0');
  if (whole.size() > shape.wholeDigits) return std::nullopt;

  std::string text = value.negative && !value.IsZero() ? "-" : "";
  text += shape.grouped ? Grouped(whole) : whole;
  if (shown > 0) text += DecimalSeparator + fraction;
  return text;
}
