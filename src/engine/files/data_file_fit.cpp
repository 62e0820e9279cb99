#include "data_file_fit.h"

#include <cstdlib>

#include "data_file_format.h"
#include "data_file_numbers.h"
#include "ini_snapshot.h"
#include "whole_number.h"

namespace {

// When the loader takes a stored number as it is; otherwise it shows zero or a default.
enum class Shown {
  Always,       // counts
  Positive,     // decimal above 0
  NonZero,      // decimal other than 0
  WholePositive // its whole part above 0
};

struct StoredKey {
  const char* section;
  const char* key;
  Shown when;
  const FieldShape* shape;  // nullptr for a count
  long long largestCount = 0;
};

// Counts shown as "##0", and the late fee's days as "####0".
constexpr long long kCount = 999;
constexpr long long kDays = 99999;
// A term in weeks shows in four digits; one in months as years of three digits, once a
// calculation writes it back.
constexpr long long kTermWeeks = 9999;
constexpr long long kTermMonths = 999 * 12 + 11;

constexpr StoredKey kStoredKeys[] = {
    {"input", "prin", Shown::Positive, &AmountField},
    {"input", "lnrt", Shown::Positive, &RateField},
    {"input", "ppmt", Shown::WholePositive, &AmountField},
    {"input", "insesc", Shown::NonZero, &AmountField},
    {"input", "taxesc", Shown::NonZero, &AmountField},
    {"input", "othesc", Shown::NonZero, &AmountField},
    {"input", "noint", Shown::Always, nullptr, kCount},
    {"input", "intonly", Shown::Always, nullptr, kCount},
    {"input", "vrt0", Shown::Always, nullptr, kCount},
    {"input", "vrt1", Shown::Always, nullptr, kCount},
    {"input", "vrt2", Shown::Always, nullptr, kCount},
    {"input", "vrt3", Shown::Always, nullptr, kCount},
    {"input", "vrt4", Shown::NonZero, &WideRateField},
    {"input", "vrt5", Shown::NonZero, &WideRateField},
    {"coupons", "lf1", Shown::WholePositive, nullptr, kDays},
    {"coupons", "lf2", Shown::WholePositive, &AmountField},
    {"coupons", "lf3", Shown::WholePositive, &WideRateField},
};

bool TakenAsStored(Shown when, const std::string& value) {
  switch (when) {
    case Shown::Always: return true;
    case Shown::Positive: return StoredValueSign(value) > 0;
    case Shown::NonZero: return StoredValueSign(value) != 0;
    case Shown::WholePositive: return LeadingWholeNumber(value) > 0;
  }
  return true;
}

bool Fits(const StoredKey& stored, const std::string& value) {
  if (stored.shape != nullptr) return StoredValueText(value, *stored.shape).has_value();
  return std::llabs(LeadingWholeNumber(value)) <= stored.largestCount;
}

}  // namespace

std::optional<UnfitValue> FirstUnfitValue(const IniSnapshot& file) {
  for (const StoredKey& stored : kStoredKeys) {
    const std::string value = file.Text(stored.section, stored.key);
    if (TakenAsStored(stored.when, value) && !Fits(stored, value))
      return UnfitValue{stored.section, stored.key, value};
  }
  const long long frequency = LeadingWholeNumber(file.Text("input", "freq"));
  const bool weeks = TermInWeeks(frequency);
  const std::string term = file.Text("input", "term");
  if (std::llabs(LeadingWholeNumber(term)) > (weeks ? kTermWeeks : kTermMonths))
    return UnfitValue{"input", "term", term};
  return std::nullopt;
}

std::string UnfitValueMessage(const std::string& path, const UnfitValue& unfit) {
  return "The file you selected:\r\n\t" + path + "\r\n" +
         "holds a value too large for its field:\r\n\t[" + unfit.section + "] " + unfit.key +
         "=" + unfit.value + "\r\n\r\nThe file cannot be loaded. It has not been changed.";
}
