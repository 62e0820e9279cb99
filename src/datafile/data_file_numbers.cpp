#include "data_file_numbers.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "decimal_text.h"
#include "text_scan.h"

namespace {

// digits x 10^exponent, with its sign.
struct ExactDecimal {
  bool negative = false;
  std::string digits;
  int64_t exponent = 0;
};

// An exponent this far out already makes a value no field holds (or one whose
// digits all fall below the last decimal shown), so larger ones change nothing.
constexpr int64_t kExponentBound = 400;

// Where the number the text begins with lies, as the data file's decimal read
// takes it: blanks, a sign, digits, "." and digits, an exponent. Nothing when
// no digit stands there.
struct DecimalSpan {
  bool negative = false;
  std::string_view whole;     // the digits before the point
  std::string_view decimals;  // the digits after it
  int64_t shift = 0;          // the exponent, at most kExponentBound either way
};

std::optional<DecimalSpan> ScanDecimal(std::string_view text) {
  const auto digitsFrom = [&text](size_t pos) {
    size_t end = pos;
    while (end < text.size() && textkit::IsDigit(text[end])) ++end;
    return end;
  };
  size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  DecimalSpan span;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) span.negative = text[pos++] == '-';
  size_t end = digitsFrom(pos);
  span.whole = text.substr(pos, end - pos);
  pos = end;
  if (pos < text.size() && text[pos] == '.') {
    end = digitsFrom(++pos);
    span.decimals = text.substr(pos, end - pos);
    pos = end;
  }
  if (span.whole.empty() && span.decimals.empty()) return std::nullopt;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    size_t at = pos + 1;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    if (at < text.size() && textkit::IsDigit(text[at])) {
      const int64_t shift = textkit::ReadDigitRun(text, at, kExponentBound);
      span.shift = negative ? -shift : shift;
    }
  }
  return span;
}

// The number the text begins with (ScanDecimal) as its digits and exponent.
std::optional<ExactDecimal> ReadDecimal(std::string_view text) {
  const std::optional<DecimalSpan> span = ScanDecimal(text);
  if (!span) return std::nullopt;
  ExactDecimal value;
  value.negative = span->negative;
  value.digits.reserve(span->whole.size() + span->decimals.size());
  value.digits.append(span->whole).append(span->decimals);
  value.exponent = std::clamp(span->shift - static_cast<int64_t>(span->decimals.size()), -2 * kExponentBound,
                              kExponentBound);
  return value;
}

// The whole digits (no leading zeros, "0" for none) and all the decimals.
void SplitAtPoint(const ExactDecimal& value, std::string& whole, std::string& fraction) {
  const std::string& d = value.digits;
  if (value.exponent >= 0) {
    whole = d + std::string(static_cast<size_t>(value.exponent), '0');
    fraction.clear();
  } else {
    const auto decimals = static_cast<size_t>(-value.exponent);
    if (decimals >= d.size()) {
      whole = "0";
      fraction = std::string(decimals - d.size(), '0') + d;
    } else {
      whole = d.substr(0, d.size() - decimals);
      fraction = d.substr(d.size() - decimals);
    }
  }
  const size_t first = whole.find_first_not_of('0');
  whole = first == std::string::npos ? "0" : whole.substr(first);
}

bool AllZeros(std::string_view digits) { return digits.find_first_not_of('0') == std::string_view::npos; }

// Whether the trimmed text is one sign at most, then groups of digits joined
// by up to `points` single points, an empty group only beside the one point of
// a decimal number (".5", "5.").
bool IsPointedNumber(std::string_view stored, int points) {
  std::string_view text = textkit::Trim(stored);
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  int seen = 0;
  bool emptyGroup = false;
  size_t groupStart = 0;
  for (size_t pos = 0; pos <= text.size(); ++pos) {
    if (pos < text.size() && textkit::IsDigit(text[pos])) continue;
    if (pos < text.size() && (text[pos] != '.' || ++seen > points)) return false;
    emptyGroup = emptyGroup || pos == groupStart;
    groupStart = pos + 1;
  }
  return text.find_first_of("0123456789") != std::string_view::npos && (!emptyGroup || points == 1);
}

}  // namespace

std::string StoredWholeNumber(std::string_view number, int decimals, StoredRounding rounding) {
  std::optional<ExactDecimal> value = ReadDecimal(number);
  if (!value) return "0";
  value->exponent += decimals;
  std::string whole, fraction;
  SplitAtPoint(*value, whole, fraction);
  if (rounding == StoredRounding::Nearest) textkit::RoundDecimalDigits(whole, fraction, 0);
  return (value->negative && !AllZeros(whole) ? "-" : "") + whole;
}

std::string CentsValue(std::string_view number) { return StoredWholeNumber(number, 2); }

std::string RateValue(std::string_view number) { return StoredWholeNumber(number, 4); }

StoredDigits StoredValueDigits(std::string_view stored, int decimals) {
  ExactDecimal value = ReadDecimal(stored).value_or(ExactDecimal{false, "0", 0});
  value.exponent -= decimals;
  StoredDigits digits;
  digits.negative = value.negative;
  SplitAtPoint(value, digits.whole, digits.fraction);
  return digits;
}

bool StoredDigits::IsZero() const { return AllZeros(whole) && AllZeros(fraction); }

bool IsWholeStoredNumber(DataFileEncoding encoding, std::string_view stored) {
  switch (encoding) {
    case DataFileEncoding::Cents:
    case DataFileEncoding::Rate: return IsPointedNumber(stored, 1);
    case DataFileEncoding::State:
    case DataFileEncoding::WholeNumber: return StoredInteger(stored).has_value();
    case DataFileEncoding::Version: return IsPointedNumber(stored, 2);
    default: return false;
  }
}

std::optional<int64_t> StoredInteger(std::string_view stored) { return textkit::WholeNumber(stored); }

int StoredValueSign(std::string_view stored) {
  const std::optional<ExactDecimal> value = ReadDecimal(stored);
  if (!value || AllZeros(value->digits)) return 0;
  return value->negative ? -1 : 1;
}
