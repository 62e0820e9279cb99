#include "numeric_entry.h"

#include <cmath>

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

}  // namespace

NumberEntry CheckNumberEntry(std::string_view text, std::string_view mask, bool roundToMask) {
  const std::string_view trimmed = textkit::Trim(text);
  if (trimmed.empty()) return {NumberEntryFault::None, "0"};
  if (const NumberEntryFault fault = ScanFault(trimmed); fault != NumberEntryFault::None) return {fault, {}};

  std::optional<std::string> formatted = FieldNumberText(ValLocale(trimmed), mask, roundToMask);
  if (!formatted) return {NumberEntryFault::TooManyDigits, {}};
  if (ValLocale(*formatted) == 0) *formatted = textkit::Trim(FormatNumber(0, mask, roundToMask));  // no "-0.00"
  return {NumberEntryFault::None, *formatted};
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

int64_t LargestWholeOf(std::string_view keywordOrMask) {
  const std::string_view mask = ExpandedMask(keywordOrMask);
  int64_t largest = 0;
  for (const char c : mask.substr(0, mask.find('.')))
    if (c == '#' || c == '0') largest = largest * 10 + 9;
  return largest;
}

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
