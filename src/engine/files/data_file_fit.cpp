#include "data_file_fit.h"

#include <cstdlib>

#include "data_file_format.h"
#include "data_file_numbers.h"
#include "ini_snapshot.h"
#include "loan_terms.h"
#include "number_masks.h"
#include "numeric_entry.h"
#include "stored_field_text.h"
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
  const DataFileKey* key;
  Shown when;
  const FieldShape* shape;          // nullptr for a count
  const char* countMask = nullptr;  // a count's field: the largest count it shows
};

constexpr StoredKey kStoredKeys[] = {
    {&datafile::LoanAmount, Shown::Positive, &AmountField},
    {&datafile::InterestRate, Shown::Positive, &RateField},
    {&datafile::PeriodicPayment, Shown::WholePositive, &AmountField},
    {&datafile::InsuranceEscrow, Shown::NonZero, &AmountField},
    {&datafile::TaxEscrow, Shown::NonZero, &AmountField},
    {&datafile::OtherPayment, Shown::NonZero, &AmountField},
    {&datafile::InterestFreeCount, Shown::Always, nullptr, PaymentCountMask},
    {&datafile::InterestOnlyCount, Shown::Always, nullptr, PaymentCountMask},
    {&datafile::VariableRateOptions[0], Shown::Always, nullptr, VarRateTermMask},
    {&datafile::VariableRateOptions[1], Shown::Always, nullptr, VarRateTermMask},
    {&datafile::VariableRateOptions[2], Shown::Always, nullptr, VarRateTermMask},
    {&datafile::VariableRateOptions[3], Shown::Always, nullptr, VarRateTermMask},
    {&datafile::VariableRateOptions[4], Shown::NonZero, &WideRateField},
    {&datafile::VariableRateOptions[5], Shown::NonZero, &WideRateField},
    {&datafile::LateFeeDays, Shown::WholePositive, nullptr, LateFeeDaysMask},
    {&datafile::LateFeeAmount, Shown::WholePositive, &AmountField},
    {&datafile::LateFeePercent, Shown::WholePositive, &WideRateField},
};

// Each field reads its number in the units its key is written in: hundredths
// for an amount, ten-thousandths for a rate, whole units for a count.
constexpr bool ShapesFitEncodings() {
  for (const StoredKey& stored : kStoredKeys) {
    const int decimals = StoredDecimals(stored.key->encoding);
    if (stored.shape != nullptr ? stored.shape->storedDecimals != decimals : decimals != 0) return false;
  }
  return true;
}
// Under AddressSanitizer GCC does not take a global's address as a constant;
// the normal build holds the check.
#if !defined(__SANITIZE_ADDRESS__)
static_assert(ShapesFitEncodings());
#endif

bool TakenAsStored(Shown when, const std::string& value) {
  switch (when) {
    case Shown::Always: return true;
    case Shown::Positive: return StoredValueSign(value) > 0;
    case Shown::NonZero: return StoredValueSign(value) != 0;
    case Shown::WholePositive: return LeadingWholeNumber(value) > 0;
  }
  return true;
}

// Nothing when the value fits.
using Fit = std::optional<Unfit>;

// A count against the largest its field shows.
Fit CountFits(const std::string& value, long long largest) {
  const std::optional<int64_t> count = StoredCount(value);
  if (!count) return Unfit::NoNumber;
  return std::llabs(*count) <= largest ? Fit{} : Unfit::TooLarge;
}

Fit Fits(const StoredKey& stored, const std::string& value) {
  if (stored.shape == nullptr) return CountFits(value, LargestWholeOf(stored.countMask));
  if (!IsStoredNumber(value)) return Unfit::NoNumber;
  return StoredValueText(value, *stored.shape) ? Fit{} : Unfit::TooLarge;
}

// The term's field: weeks as they are, months as the years and the months
// below a year the loader spreads them over.
long long LargestTerm(bool weeks) {
  const long long fieldHolds = LargestWholeOf(LoanTermMask);
  return weeks ? fieldHolds : fieldHolds * 12 + 11;
}

std::optional<UnfitValue> Unfitting(const DataFileKey& key, const std::string& value, Fit fit) {
  if (!fit) return std::nullopt;
  return UnfitValue{key.section, key.name, value, *fit};
}

// The loan's terms picked from the form's lists, with the number of items each
// list holds. A number that names none of them is no choice the user made:
// figured on a choice put in its place, the loan would show other payments
// than it was saved with. The equal-payments choice is read without its sign;
// the line between the ordinary and the Canadian frequencies is no frequency.
struct TermChoice {
  const DataFileKey& key;
  size_t items;
  bool signless = false;
  int separator = -1;
};
const TermChoice kTermChoices[] = {
    {datafile::InterestBasis, InterestBasisItems.size()}, {datafile::RateType, RateTypeItems.size()},
    {datafile::Frequency, FrequencyItems.size(), false, FreqCanadianSeparator},
    {datafile::CalcIfZero, YesNoItems.size()},
    {datafile::FixedPrincipal, YesNoItems.size()},        {datafile::FullPayLast, YesNoItems.size()},
    {datafile::Equalize, YesNoItems.size(), true},        {datafile::Extend, YesNoItems.size()},
};

Fit ChoiceFits(const TermChoice& choice, const std::string& value) {
  const long long stored = LeadingWholeNumber(value);
  const long long item = choice.signless ? std::llabs(stored) : stored;
  if (item < 0 || item >= static_cast<long long>(choice.items) || item == choice.separator) return Unfit::Unlisted;
  return std::nullopt;
}

const char* Reason(Unfit why) {
  switch (why) {
    case Unfit::TooLarge: return "holds a value too large for its field:";
    case Unfit::NoNumber: return "holds a value its field cannot show:";
    case Unfit::Unlisted: return "holds a choice its list does not have:";
  }
  return "";
}

}  // namespace

std::optional<UnfitValue> FirstUnfitValue(const IniSnapshot& file) {
  for (const StoredKey& stored : kStoredKeys) {
    const std::string value = file.Text(stored.key->section, stored.key->name);
    if (!TakenAsStored(stored.when, value)) continue;
    if (auto unfit = Unfitting(*stored.key, value, Fits(stored, value))) return unfit;
  }
  const auto text = [&file](const DataFileKey& key) { return file.Text(key.section, key.name); };
  const long long frequency = LeadingWholeNumber(text(datafile::Frequency));
  const bool weeks = TermInWeeks(frequency);
  const std::string term = text(datafile::Term);
  if (auto unfit = Unfitting(datafile::Term, term, CountFits(term, LargestTerm(weeks)))) return unfit;
  // The odd days are shown on 30-day months only; the other bases show none.
  if (LeadingWholeNumber(text(datafile::InterestBasis)) == 0) {
    const std::string oddDays = text(datafile::OddDays);
    if (auto unfit = Unfitting(datafile::OddDays, oddDays, CountFits(oddDays, LargestWholeOf(OddDaysMask))))
      return unfit;
  }
  for (const TermChoice& choice : kTermChoices) {
    const std::string value = text(choice.key);
    if (auto unfit = Unfitting(choice.key, value, ChoiceFits(choice, value))) return unfit;
  }
  return std::nullopt;
}

std::string UnfitValueMessage(const std::string& path, const UnfitValue& unfit) {
  return "The file you selected:\r\n\t" + path + "\r\n" +
         Reason(unfit.why) +
         "\r\n\t[" + unfit.section + "] " + unfit.key + "=" + unfit.value +
         "\r\n\r\nThe file cannot be loaded. It has not been changed.";
}
