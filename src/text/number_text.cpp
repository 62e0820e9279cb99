#include "number_text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "currency_format.h"
#include "decimal_text.h"
#include "locale_settings.h"
#include "text_scan.h"

namespace {

constexpr int kPlainDecimals = 10;

// The decimals of the text a value is cut from: ten, but no more than the
// fifteen digits a double holds leave beside its whole digits. From a million
// up, ten decimals reach below the double's precision: 1234567.13 is stored as
// 1234567.12999999988..., whose ten-decimal text 1234567.1299999999 would be
// cut to a cent less than was typed. Fifteen digits give every value typed or
// rounded to cents back as it was; what a computed value holds beyond them is
// binary error, not a digit to cut.
int PlainDecimals(double value) {
  constexpr int kHeldDigits = std::numeric_limits<double>::digits10;
  const double magnitude = std::fabs(value);
  int wholeDigits = 1;
  for (double bound = 10; magnitude >= bound && wholeDigits < kHeldDigits; bound *= 10) ++wholeDigits;
  return std::min(kPlainDecimals, kHeldDigits - wholeDigits);
}

bool SameLetters(std::string_view text, std::string_view upper) {
  if (text.size() != upper.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i] >= 'a' && text[i] <= 'z' ? static_cast<char>(text[i] - 'a' + 'A') : text[i];
    if (c != upper[i]) return false;
  }
  return true;
}

// The text is built from its right end: each piece is appended reversed and
// the whole turned round once at the end.
void AppendReversed(std::string& reversed, std::string_view piece) {
  reversed.append(piece.rbegin(), piece.rend());
}

// Whether the text built so far begins with no number above zero: after any
// blanks, its leading digits (if any) are all zeros.
bool StartsWithoutNumber(const std::string& reversed) {
  size_t i = reversed.size();
  while (i > 0 && (reversed[i - 1] == ' ' || reversed[i - 1] == '\t')) --i;
  for (; i > 0 && textkit::IsDigit(reversed[i - 1]); --i)
    if (reversed[i - 1] != '0') return false;
  return true;
}

// The decimal part with its leading separator, reversed; nothing when nothing shows.
void AppendDecimalPart(std::string& reversed, std::string_view maskDecimals,
                       std::string_view numberText) {
  const size_t maskLength = maskDecimals.size();
  const size_t point = numberText.find('.');
  if (point == std::string_view::npos) {
    for (size_t pos = maskLength; pos >= 1; --pos)
      if (maskDecimals[pos - 1] == '0') reversed += '0';
  } else {
    std::string_view digits = numberText.substr(point + 1);
    for (size_t pos = maskLength; pos > digits.size(); --pos) {
      const char m = maskDecimals[pos - 1];
      if (m == '0') reversed += '0';
      else if (m == '.') AppendReversed(reversed, DecimalSeparator);
      else if (m != '#') reversed += m;
    }
    // Cut, never rounded: rounding happened (or was meant not to) before.
    if (digits.size() > maskLength) digits = digits.substr(0, maskLength);
    for (size_t pos = digits.size(); pos >= 1; --pos) {
      const char m = maskDecimals[pos - 1];
      const char digit = digits[pos - 1];
      if (m != '#' && m != '0') reversed += m;
      else if (m == '#' && digit == '0' && StartsWithoutNumber(reversed)) continue;
      else reversed += digit;
    }
  }
  if (!reversed.empty()) AppendReversed(reversed, DecimalSeparator);
}

// Whether the reversed text, less its last `skip` characters, ends with `piece` reversed.
bool EndsWithReversed(const std::string& reversed, size_t skip, std::string_view piece) {
  if (reversed.size() < skip + piece.size()) return false;
  const auto end = reversed.end() - static_cast<ptrdiff_t>(skip);
  return std::equal(piece.rbegin(), piece.rend(), end - static_cast<ptrdiff_t>(piece.size()));
}

}  // namespace

std::string_view ExpandedMask(std::string_view mask) {
  if (SameLetters(mask, "FIXED")) return "#########.##";
  if (SameLetters(mask, "STANDARD")) return "###,###,##0.00";
  return mask;
}

std::string FormatNumber(double value, std::string_view maskText, bool rounding) {
  // The rounding decision reads the mask as passed: keyword masks hold no ".".
  const size_t passedPoint = maskText.find('.');
  const textkit::FixedPointDigits digits(
      value, rounding && passedPoint != std::string_view::npos
                 ? static_cast<int>(maskText.size() - passedPoint - 1)
                 : PlainDecimals(value));
  const std::string_view number = digits.Text();
  if (textkit::Trim(maskText).empty()) return "";
  const std::string_view mask = ExpandedMask(maskText);

  std::string reversed;
  const size_t maskPoint = mask.find('.');
  if (maskPoint != std::string_view::npos)
    AppendDecimalPart(reversed, mask.substr(maskPoint + 1), number);

  const std::string_view maskInt = mask.substr(0, maskPoint);
  const std::string_view numberInt = textkit::Trim(number.substr(0, number.find('.')));
  ptrdiff_t n = static_cast<ptrdiff_t>(numberInt.size());
  for (size_t i = maskInt.size(); i-- > 0;) {
    const char m = maskInt[i];
    if (m == '0' && n <= 0) {
      reversed += '0';
    } else if (m == '#' || m == '0') {
      if (n > 0) reversed += numberInt[static_cast<size_t>(n - 1)];
      --n;
    } else if (m == ',') {
      if (!reversed.empty() && (n > 0 || (i > 0 && maskInt[i - 1] == '0')))
        AppendReversed(reversed, ThousandsSeparator);
    } else {
      reversed += m;
    }
  }

  // No separator before the first digit.
  const std::string_view separator = ThousandsSeparator;
  if (!separator.empty()) {
    if (EndsWithReversed(reversed, 0, separator))
      reversed.resize(reversed.size() - separator.size());
    else if (!reversed.empty() && reversed.back() == '-' && EndsWithReversed(reversed, 1, separator))
      reversed.erase(reversed.size() - 1 - separator.size(), separator.size());
  }
  return std::string(reversed.rbegin(), reversed.rend());
}

std::string StripThousands(std::string_view text) {
  return textkit::ReplaceAll(text, ThousandsSeparator, "");
}

double ValLocale(std::string_view text) {
  // Both arms are views: a mixed conditional would make a temporary string the view outlives.
  const std::string_view separator =
      DecimalSeparator.empty() ? std::string_view(".") : std::string_view(DecimalSeparator);
  // Copied only when a separator has to go or to become ".".
  const bool hasThousands =
      !ThousandsSeparator.empty() && text.find(ThousandsSeparator) != std::string_view::npos;
  const bool otherPoint = separator != "." && text.find(separator) != std::string_view::npos;
  if (!hasThousands && !otherPoint) return textkit::ParseDoublePrefix(text);
  std::string plain = StripThousands(text);
  const size_t point = plain.find(separator);
  if (point != std::string::npos) plain.replace(point, separator.size(), 1, '.');
  return textkit::ParseDoublePrefix(plain);
}

int32_t ValidateNumberText(std::string_view text, std::string_view decimalSeparator,
                           std::string_view thousandsSeparator, double* value) {
  std::string working;  // digits and "." only; the sign is kept apart
  bool negative = false;
  bool currency = false;
  bool decimalSeen = false;
  bool thousandsSeen = false;
  bool ended = false;
  size_t groupDigits = 0;
  size_t decimalDigits = 0;
  const auto at = [&](size_t pos, std::string_view what) {
    return !what.empty() && text.substr(pos, what.size()) == what;
  };
  for (size_t pos = 0; pos < text.size();) {
    const char c = text[pos];
    if (ended) {
      if (c != ' ') return 0;
      ++pos;
    } else if (textkit::IsDigit(c)) {
      ++(decimalSeen ? decimalDigits : groupDigits);
      working += c;
      ++pos;
    } else if (c == '-') {
      negative = true;
      ++pos;
    } else if (c == '$') {
      currency = true;
      ++pos;
    } else if (at(pos, thousandsSeparator)) {
      if (decimalSeen || currency || (thousandsSeen && groupDigits < 3)) return 0;
      groupDigits = 0;
      thousandsSeen = true;
      pos += thousandsSeparator.size();
    } else if (at(pos, decimalSeparator)) {
      if (decimalSeen || currency || (thousandsSeen && groupDigits < 3)) return 0;
      decimalSeen = true;
      working += '.';
      pos += decimalSeparator.size();
    } else if (c == ' ') {
      ended = groupDigits + decimalDigits > 0 || thousandsSeen || decimalSeen;
      ++pos;
    } else {
      return 0;
    }
  }
  if (thousandsSeen && groupDigits < 3) return 0;
  int32_t code = 0;
  if (decimalSeen && decimalDigits > 0) code = 2;
  else if (groupDigits > 0) code = 1;
  if (code == 0) return 0;
  // The whole number is stored as a double too: the pointer always points at one.
  if (value != nullptr) {
    const double magnitude = textkit::ParseDoublePrefix(
        code == 2 ? std::string_view(working) : std::string_view(working).substr(0, working.find('.')));
    *value = negative ? -magnitude : magnitude;
  }
  return negative ? -code : code;
}

std::string FormatCurrencyLocale(std::string_view numberText) {
  std::string plain(numberText);
  if (DecimalSeparator != ".") plain = textkit::ReplaceAll(plain, DecimalSeparator, ".");
  const auto formatted = ApplyCurrencyFormat(plain, LocaleCurrencyFormat());
  return formatted ? std::string(textkit::Trim(*formatted)) : std::string();
}
