#include "numeric_entry.h"

#include <cmath>
#include <cstddef>

#include "locale_settings.h"
#include "number_text.h"
#include "text_scan.h"
#include "whole_number.h"

namespace {

// Decimals the mask shows (keyword masks included).
int MaskDecimals(std::string_view keywordOrMask) {
  const std::string_view mask = ExpandedMask(keywordOrMask);
  const size_t point = mask.find('.');
  return point == std::string_view::npos ? 0 : static_cast<int>(mask.size() - point - 1);
}

NumberEntryFault ScanFault(std::string_view text) {
  const std::string_view separator = DecimalSeparator;
  bool separatorSeen = false;
  for (size_t pos = 0; pos < text.size();) {
    if (!separator.empty() && text.substr(pos, separator.size()) == separator) {
      if (separatorSeen) return NumberEntryFault::SecondDecimalPoint;
      separatorSeen = true;
      pos += separator.size();
      continue;
    }
    const char c = text[pos];
    if (c < '-' || c > '9' || c == '/') return NumberEntryFault::IllegalCharacter;
    // A sign anywhere but in front would be dropped with what follows it.
    if (c == '-' && pos != 0) return NumberEntryFault::IllegalCharacter;
    ++pos;
  }
  return NumberEntryFault::None;
}

// A thousands separator the scan lets through (the "." of a locale that writes
// its decimals with ",") stands only where a formatted number shows one:
// between groups of three digits before the decimal separator. Anywhere else
// it was meant as a decimal point, and leaving it out would read another
// number ("7.5" as 75).
bool MisplacedThousands(std::string_view text) {
  const std::string_view thousands = ThousandsSeparator;
  if (thousands.empty() || text.find(thousands) == std::string_view::npos) return false;
  const size_t point = DecimalSeparator.empty() ? std::string_view::npos : text.find(DecimalSeparator);
  if (point != std::string_view::npos && text.find(thousands, point) != std::string_view::npos) return true;
  std::string_view whole = text.substr(0, point);
  if (!whole.empty() && whole.front() == '-') whole.remove_prefix(1);
  for (bool first = true;; first = false) {
    const size_t end = whole.find(thousands);
    const std::string_view group = whole.substr(0, end);
    const bool digits = group.find_first_not_of("0123456789") == std::string_view::npos;
    if (!digits || group.empty() || group.size() > 3 || (!first && group.size() != 3)) return true;
    if (end == std::string_view::npos) return false;
    whole.remove_prefix(end + thousands.size());
  }
}

}  // namespace

NumberEntry CheckNumberEntry(std::string_view text, std::string_view mask, bool roundToMask) {
  const std::string_view trimmed = textkit::Trim(text);
  if (trimmed.empty()) return {NumberEntryFault::None, "0"};
  if (const NumberEntryFault fault = ScanFault(trimmed); fault != NumberEntryFault::None) return {fault, {}};
  if (MisplacedThousands(trimmed)) return {NumberEntryFault::IllegalCharacter, {}};

  std::optional<std::string> formatted = FieldNumberText(ValLocale(trimmed), mask, roundToMask);
  if (!formatted) return {NumberEntryFault::TooManyDigits, {}};
  if (ValLocale(*formatted) == 0) *formatted = textkit::Trim(FormatNumber(0, mask, roundToMask));  // no "-0.00"
  return {NumberEntryFault::None, *formatted};
}

std::string WithoutShownThousands(std::string_view text) {
  const std::string_view trimmed = textkit::Trim(text);
  return MisplacedThousands(trimmed) ? std::string(text) : StripThousands(text);
}

bool MaskHolds(double value, std::string_view mask, bool roundToMask) {
  return FieldNumberText(value, mask, roundToMask).has_value();
}

std::optional<std::string> FieldNumberText(double value, std::string_view mask, bool roundToMask) {
  // The shown text must stand for the value to within the mask's last place; a
  // mask too narrow for the integer digits (or the sign) would cut them off.
  if (!std::isfinite(value)) return std::nullopt;
  std::string shown(textkit::Trim(FormatNumber(value, mask, roundToMask)));
  if (!(std::fabs(ValLocale(shown) - value) < std::pow(10.0, -MaskDecimals(mask)))) return std::nullopt;
  return shown;
}

int64_t LargestWholeOf(std::string_view keywordOrMask) { return LargestWholeOfPlaces(ExpandedMask(keywordOrMask)); }

const char* NumberEntryFaultText(NumberEntryFault fault) {
  switch (fault) {
    case NumberEntryFault::SecondDecimalPoint:
      return "Your entry contains more than one decimal point... please try again.";
    case NumberEntryFault::TooManyDigits: return "Your entry has more digits than this field can hold... please try again.";
    default: return "Your entry contains an illegal character... please try again.";
  }
}

bool IsNegativeAmount(std::string_view text) { return ValLocale(StripThousands(text)) < 0; }

bool IsNegativeCount(std::string_view text) { return LeadingWholeNumber(text) < 0; }

std::string ZeroEntryText(std::string_view mask) { return FormatNumber(0, mask, true); }
