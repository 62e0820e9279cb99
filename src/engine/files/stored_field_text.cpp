#include "stored_field_text.h"

#include <algorithm>
#include <cstddef>

#include "data_file_numbers.h"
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

constexpr size_t kMostNarrowDigits = 18;

char* PutText(char* out, std::string_view text) {
  for (char c : text) *out++ = c;
  return out;
}

// StoredValueText of the usual stored value, a whole number of at most 18
// digits (no point, no exponent) with its sign, for a field that shows at
// least the stored decimals: the field shows the very digits stored, which
// are copied into place beside the separators, with no digit string or sum
// made of them; a saved schedule holds thousands. Such a value is wholly a
// number of any kind. False, with `text` untouched, for any other value or
// field.
bool NarrowValueText(std::string_view stored, const FieldShape& shape, std::optional<std::string>& text) {
  const auto storedDecimals = static_cast<size_t>(shape.storedDecimals);
  const auto shown = static_cast<size_t>(shape.shownDecimals);
  if (shape.storedDecimals < 0 || shape.shownDecimals < shape.storedDecimals || shown > kMostNarrowDigits)
    return false;
  size_t pos = 0;
  while (pos < stored.size() && (stored[pos] == ' ' || stored[pos] == '\t')) ++pos;
  bool negative = false;
  if (pos < stored.size() && (stored[pos] == '+' || stored[pos] == '-')) negative = stored[pos++] == '-';
  const size_t first = pos;
  while (pos < stored.size() && textkit::IsDigit(stored[pos]) && pos - first < kMostNarrowDigits) ++pos;
  const std::string_view digits = stored.substr(first, pos - first);
  while (pos < stored.size() && (stored[pos] == ' ' || stored[pos] == '\t')) ++pos;
  // Digits and blanks alone: anything else after them is for the full read.
  if (digits.empty() || pos < stored.size()) return false;
  // The last storedDecimals digits are the decimals, those before them the whole.
  const size_t point = digits.size() > storedDecimals ? digits.size() - storedDecimals : 0;
  std::string_view whole = digits.substr(0, point);
  const std::string_view decimals = digits.substr(point);
  while (!whole.empty() && whole.front() == '0') whole.remove_prefix(1);
  if (std::max<size_t>(whole.size(), 1) > shape.wholeDigits) {
    text.reset();
    return true;
  }

  // Sign, eighteen digits with a separator before every three, the decimals.
  char room[1 + kMostNarrowDigits + 5 * 4 + 8 + kMostNarrowDigits];
  const std::string_view separator = ThousandsSeparator;
  const std::string_view decimalSeparator = DecimalSeparator;
  if (separator.size() > 4 || decimalSeparator.size() > 8) return false;
  char* end = room;
  if (negative && digits.find_first_not_of('0') != std::string_view::npos) *end++ = '-';
  if (whole.empty()) {
    *end++ = '0';
  } else if (shape.grouped) {
    const size_t lead = (whole.size() - 1) % 3 + 1;
    end = PutText(end, whole.substr(0, lead));
    for (size_t at = lead; at < whole.size(); at += 3) end = PutText(PutText(end, separator), whole.substr(at, 3));
  } else {
    end = PutText(end, whole);
  }
  if (shown > 0) {
    end = PutText(end, decimalSeparator);
    end = std::fill_n(end, storedDecimals - decimals.size(), '0');
    end = PutText(end, decimals);
    end = std::fill_n(end, shown - storedDecimals, '0');
  }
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
  const std::optional<StoredDigits> value = ShownDigits(stored, shape);
  if (!value) return std::nullopt;
  std::string text = value->negative && !value->IsZero() ? "-" : "";
  text += shape.grouped ? Grouped(value->whole) : value->whole;
  if (shape.shownDecimals > 0) text += DecimalSeparator + value->fraction;
  return text;
}

std::optional<std::string> StoredFieldText(std::string_view stored, DataFileEncoding kind, const FieldShape& shape) {
  // The usual value reads in one pass; any other is first checked whole.
  if (std::optional<std::string> text; NarrowValueText(stored, shape, text)) return text;
  if (!IsWholeStoredNumber(kind, stored)) return std::nullopt;
  return StoredValueText(stored, shape);
}
