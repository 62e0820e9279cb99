#include "data_file_rules.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "data_file_numbers.h"
#include "stored_field_shape.h"
#include "text_scan.h"

namespace {

bool SameKey(const DataFileKey& a, const DataFileKey& b) {
  return std::strcmp(a.section, b.section) == 0 && std::strcmp(a.name, b.name) == 0;
}

bool HoldsNumber(DataFileEncoding encoding) {
  switch (encoding) {
    case DataFileEncoding::Cents:
    case DataFileEncoding::Rate:
    case DataFileEncoding::State:
    case DataFileEncoding::WholeNumber:
    case DataFileEncoding::Version: return true;
    default: return false;
  }
}

// A count or a choice as the program reads it once it is known to be whole: blank reads as 0.
int64_t WholeValue(const std::string& value) { return StoredInteger(value).value_or(0); }

// When the program takes a stored number as it is; otherwise it shows zero or
// a default, whatever the value's width.
enum class Taken {
  Always,        // counts
  Positive,      // above 0
  NonZero,       // other than 0
  WholePositive  // its whole part above 0
};

struct StoredWidth {
  const DataFileKey* key;
  Taken when;
  const FieldShape* shape;   // nullptr for a count
  int64_t largestCount = 0;  // a count's field: the largest count it shows
};

constexpr StoredWidth kStoredWidths[] = {
    {&datafile::LoanAmount, Taken::Positive, &AmountField},
    {&datafile::InterestRate, Taken::Positive, &RateField},
    {&datafile::PeriodicPayment, Taken::WholePositive, &AmountField},
    {&datafile::InsuranceEscrow, Taken::NonZero, &AmountField},
    {&datafile::TaxEscrow, Taken::NonZero, &AmountField},
    {&datafile::OtherPayment, Taken::NonZero, &AmountField},
    {&datafile::InterestFreeCount, Taken::Always, nullptr, datafile::LargestPaymentCount},
    {&datafile::InterestOnlyCount, Taken::Always, nullptr, datafile::LargestPaymentCount},
    {&datafile::VariableRateOptions[0], Taken::Always, nullptr, datafile::LargestVarRateTerm},
    {&datafile::VariableRateOptions[1], Taken::Always, nullptr, datafile::LargestVarRateTerm},
    {&datafile::VariableRateOptions[2], Taken::Always, nullptr, datafile::LargestVarRateTerm},
    {&datafile::VariableRateOptions[3], Taken::Always, nullptr, datafile::LargestVarRateTerm},
    {&datafile::VariableRateOptions[4], Taken::NonZero, &WideRateField},
    {&datafile::VariableRateOptions[5], Taken::NonZero, &WideRateField},
    {&datafile::LateFeeDays, Taken::WholePositive, nullptr, datafile::LargestLateFeeDays},
    {&datafile::LateFeeAmount, Taken::WholePositive, &AmountField},
    {&datafile::LateFeePercent, Taken::WholePositive, &WideRateField},
};

// Each field reads its number in the units its key is written in: hundredths
// for an amount, ten-thousandths for a rate, whole units for a count.
constexpr bool ShapesFitEncodings() {
  for (const StoredWidth& stored : kStoredWidths) {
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

bool IsTaken(Taken when, const std::string& value) {
  switch (when) {
    case Taken::Always: return true;
    case Taken::Positive: return StoredValueSign(value) > 0;
    case Taken::NonZero: return StoredValueSign(value) != 0;
    case Taken::WholePositive: {
      const StoredDigits digits = StoredValueDigits(value, 0);
      return !digits.negative && digits.whole != "0";
    }
  }
  return true;
}

// Nothing when the value fits.
using Fit = std::optional<Unfit>;

// A count, blank or whole, against the largest its field shows.
Fit CountFits(const std::string& value, int64_t largest) {
  return std::llabs(WholeValue(value)) <= largest ? Fit{} : Unfit::TooLarge;
}

Fit Fits(const StoredWidth& stored, const std::string& value) {
  if (stored.shape == nullptr) return CountFits(value, stored.largestCount);
  return ShownDigits(value, *stored.shape) ? Fit{} : Unfit::TooLarge;
}

// The term's field: weeks as they are, months as the years and the months
// below a year the program spreads them over.
int64_t LargestTerm(bool weeks) { return weeks ? datafile::LargestTerm : datafile::LargestTerm * 12 + 11; }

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
    {datafile::InterestBasis, datafile::InterestBasisItemCount},
    {datafile::RateType, datafile::RateTypeItemCount},
    {datafile::Frequency, datafile::FrequencyItemCount, false, datafile::FrequencySeparatorItem},
    {datafile::CalcIfZero, datafile::YesNoItemCount},
    {datafile::FixedPrincipal, datafile::YesNoItemCount},
    {datafile::FullPayLast, datafile::YesNoItemCount},
    {datafile::Equalize, datafile::YesNoItemCount, true},
    {datafile::Extend, datafile::YesNoItemCount},
};

bool IsTermChoice(const DataFileKey& key) {
  for (const TermChoice& choice : kTermChoices)
    if (SameKey(choice.key, key)) return true;
  return false;
}

Fit ChoiceFits(const TermChoice& choice, const std::string& value) {
  const int64_t stored = WholeValue(value);
  const int64_t item = choice.signless ? std::llabs(stored) : stored;
  if (item < 0 || item >= static_cast<int64_t>(choice.items) || item == choice.separator) return Unfit::Unlisted;
  return std::nullopt;
}

}  // namespace

bool TermInWeeks(long long frequency) { return frequency == 1 || frequency == 9 || frequency > 13; }

const char* UnfitReason(Unfit why) {
  switch (why) {
    case Unfit::TooLarge: return "holds a value too large for its field";
    case Unfit::NoNumber: return "holds a value its field cannot show";
    case Unfit::Unlisted: return "holds a choice its list does not have";
  }
  return "";
}

std::optional<UnfitValue> FirstUnfitValue(const StoredValueOf& valueOf) {
  // A value read from the digits it begins with, or as 0, would be one nobody wrote.
  for (const DataFileKey& key : DataFileKeys) {
    if (!HoldsNumber(key.encoding)) continue;
    const std::string value = valueOf(key);
    if (textkit::Trim(value).empty() || IsWholeStoredNumber(key.encoding, value)) continue;
    return UnfitValue{key.section, key.name, value, IsTermChoice(key) ? Unfit::Unlisted : Unfit::NoNumber};
  }
  for (const StoredWidth& stored : kStoredWidths) {
    const std::string value = valueOf(*stored.key);
    if (!IsTaken(stored.when, value)) continue;
    if (auto unfit = Unfitting(*stored.key, value, Fits(stored, value))) return unfit;
  }
  const bool weeks = TermInWeeks(WholeValue(valueOf(datafile::Frequency)));
  const std::string term = valueOf(datafile::Term);
  if (auto unfit = Unfitting(datafile::Term, term, CountFits(term, LargestTerm(weeks)))) return unfit;
  // The odd days are shown on 30-day months only; the other bases show none.
  if (WholeValue(valueOf(datafile::InterestBasis)) == 0) {
    const std::string oddDays = valueOf(datafile::OddDays);
    if (auto unfit = Unfitting(datafile::OddDays, oddDays, CountFits(oddDays, datafile::LargestOddDays)))
      return unfit;
  }
  for (const TermChoice& choice : kTermChoices) {
    const std::string value = valueOf(choice.key);
    if (auto unfit = Unfitting(choice.key, value, ChoiceFits(choice, value))) return unfit;
  }
  return std::nullopt;
}
