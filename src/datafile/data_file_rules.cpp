#include "data_file_rules.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "data_file_numbers.h"
#include "saved_rows_rules.h"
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
  Positive,      // above 0
  NonZero,       // other than 0
  WholePositive  // its whole part above 0
};

struct StoredWidth {
  const DataFileKey* key;
  Taken when;
  const FieldShape* shape;
};

constexpr StoredWidth kStoredWidths[] = {
    {&datafile::LoanAmount, Taken::Positive, &AmountField},
    {&datafile::InterestRate, Taken::Positive, &RateField},
    {&datafile::PeriodicPayment, Taken::WholePositive, &AmountField},
    {&datafile::InsuranceEscrow, Taken::NonZero, &AmountField},
    {&datafile::TaxEscrow, Taken::NonZero, &AmountField},
    {&datafile::OtherPayment, Taken::NonZero, &AmountField},
    {&datafile::VariableRateOptions[4], Taken::NonZero, &WideRateField},
    {&datafile::VariableRateOptions[5], Taken::NonZero, &WideRateField},
    {&datafile::LateFeeAmount, Taken::WholePositive, &AmountField},
    {&datafile::LateFeePercent, Taken::WholePositive, &WideRateField},
};

// Each field reads its number in the units its key is written in: hundredths
// for an amount, ten-thousandths for a rate, whole units for a count.
constexpr bool ShapesFitEncodings() {
  for (const StoredWidth& stored : kStoredWidths) {
    if (stored.shape->storedDecimals != StoredDecimals(stored.key->encoding)) return false;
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

// A count, blank or whole, against the largest its field shows. The odd days
// may be below zero (a first period shorter than the others), so the
// width is that of the value without its sign.
Fit CountFits(const std::string& value, int64_t largest) {
  return std::llabs(WholeValue(value)) <= largest ? Fit{} : Unfit::TooLarge;
}

// The term's fields take no number below zero.
Fit TermFits(const std::string& value, int64_t largest) {
  if (WholeValue(value) < 0) return Unfit::Negative;
  return CountFits(value, largest);
}

Fit Fits(const StoredWidth& stored, const std::string& value) {
  return ShownDigits(value, *stored.shape) ? Fit{} : Unfit::TooLarge;
}

// The term's field: weeks as they are, months as the years and the months
// below a year the program spreads them over.
int64_t LargestTerm(bool weeks) { return weeks ? datafile::LargestTerm : datafile::LargestTerm * 12 + 11; }

std::optional<UnfitValue> Unfitting(const DataFileKey& key, const std::string& value, Fit fit) {
  if (!fit) return std::nullopt;
  return UnfitValue{key.section, key.name, value, *fit};
}

// Every other count and choice of the file, with the values its field or
// list holds: a number outside them is no value the user saved, and would be
// shown as another, or saved back as another at the next save. A count's
// field takes no number below zero. A choice read without its sign, and every
// check box (checked whenever it is not 0), takes -1 as the old writers'
// "on"; the line between the ordinary and the Canadian frequencies is no
// frequency; the header choice keeps "-99" for none. The late fee's days read
// below zero as none.
constexpr int64_t kNoValue = INT64_MIN;
struct KeyRange {
  const DataFileKey& key;
  int64_t least;
  int64_t most;
  Unfit beyond = Unfit::Unlisted;
  bool signless = false;
  int64_t left = kNoValue;  // a value inside the range that is none
  int64_t also = kNoValue;  // a value outside it that is one
};
const KeyRange kKeyRanges[] = {
    {datafile::InterestBasis, 0, datafile::InterestBasisItemCount - 1},
    {datafile::RateType, 0, datafile::RateTypeItemCount - 1},
    {datafile::Frequency, 0, datafile::FrequencyItemCount - 1, Unfit::Unlisted, false,
     datafile::FrequencySeparatorItem},
    // Below 1 reads as the first pair.
    {datafile::SemiMonthlyDays, INT64_MIN + 1, datafile::SemiMonthlyPairCount},
    {datafile::CalcIfZero, 0, datafile::YesNoItemCount - 1},
    {datafile::FixedPrincipal, 0, datafile::YesNoItemCount - 1},
    {datafile::FullPayLast, 0, datafile::YesNoItemCount - 1},
    {datafile::InterestFreeCount, 0, datafile::LargestPaymentCount, Unfit::TooLarge},
    {datafile::Equalize, 0, datafile::YesNoItemCount - 1, Unfit::Unlisted, true},
    {datafile::InterestOnlyCount, 0, datafile::LargestPaymentCount, Unfit::TooLarge},
    {datafile::Extend, 0, datafile::YesNoItemCount - 1},
    {datafile::VariableRateOptions[0], 0, datafile::LargestVarRateTerm, Unfit::TooLarge},
    {datafile::VariableRateOptions[1], 0, datafile::LargestVarRateTerm, Unfit::TooLarge},
    {datafile::VariableRateOptions[2], 0, datafile::LargestVarRateTerm, Unfit::TooLarge},
    {datafile::VariableRateOptions[3], 0, datafile::LargestVarRateTerm, Unfit::TooLarge},
    {datafile::VariableRateOptions[6], 0, 1, Unfit::Unlisted, true},
    {datafile::LateFeeDays, 0, datafile::LargestLateFeeDays, Unfit::TooLarge, true},
    {datafile::RowsSaved, 0, 1},
};

// The report and display options: how the reports and coupons look, which
// of their parts they show. No figure or row of the loan depends on them, so
// one outside its list is read as its default rather than refuse the loan;
// the default is what the key reads as when blank, but no header for the
// header choice, which reads a blank as the default header.
struct DisplayOption {
  KeyRange range;
  const char* byDefault;
};
const DisplayOption kDisplayOptions[] = {
    {{datafile::ReportStyle, 0, datafile::ReportStyleCount - 1}, "0"},
    {{datafile::PrintNumbers, 0, 1, Unfit::Unlisted, true}, "0"},
    {{datafile::AnnualTotals, 0, 1, Unfit::Unlisted, true}, "0"},
    // Before the year end, which is read for a fiscal year only.
    {{datafile::YearType, 0, 1}, "0"},
    {{datafile::FiscalMonth, 0, datafile::FiscalMonthItems - 1}, "0"},
    {{datafile::FiscalDay, 0, datafile::FiscalDayItems - 1}, "0"},
    {{datafile::CommentsOnSchedule, 0, 1, Unfit::Unlisted, true}, "0"},
    {{datafile::CommentsOnSummary, 0, 1, Unfit::Unlisted, true}, "0"},
    {{datafile::LateFee, 0, 1, Unfit::Unlisted, true}, "0"},
    {{datafile::HeaderChoice, 0, 1, Unfit::Unlisted, false, kNoValue, datafile::NoHeader}, "-99"},
};

bool IsChoice(const DataFileKey& key) {
  for (const KeyRange& range : kKeyRanges)
    if (SameKey(range.key, key)) return range.beyond == Unfit::Unlisted;
  return false;
}

bool IsDisplayOption(const DataFileKey& key) {
  for (const DisplayOption& option : kDisplayOptions)
    if (SameKey(option.range.key, key)) return true;
  return false;
}

Fit InRange(const KeyRange& range, const std::string& value) {
  const int64_t stored = WholeValue(value);
  if (stored == range.also) return std::nullopt;
  const int64_t item = range.signless && stored != INT64_MIN ? std::llabs(stored) : stored;
  if (range.beyond == Unfit::TooLarge && item < range.least) return Unfit::Negative;
  if (item == range.left || item < range.least || item > range.most)
    return range.beyond;
  return std::nullopt;
}

}  // namespace

bool TermInWeeks(long long frequency) { return frequency == 1 || frequency == 9 || frequency > 13; }

const char* UnfitReason(Unfit why) {
  switch (why) {
    case Unfit::TooLarge: return "holds a value too large for its field";
    case Unfit::Negative: return "holds a number below zero, which its field does not take";
    case Unfit::NoNumber: return "holds a value its field cannot show";
    case Unfit::Unlisted: return "holds a choice its list does not have";
    case Unfit::NoDate: return "holds a date no date field can show";
    case Unfit::RowUnread: return "holds a saved schedule the program cannot read whole";
  }
  return "";
}

std::optional<UnfitValue> FirstUnfitValue(const StoredValueOf& valueOf) {
  // A value read from the digits it begins with, or as 0, would be one nobody
  // wrote; a date that is none would be read as today, and the loan figured
  // and saved on a date nobody chose.
  for (const DataFileKey& key : DataFileKeys) {
    if (key.encoding == DataFileEncoding::StorageDate) {
      const std::string value = valueOf(key);
      if (!IsStoredDateValue(value)) return UnfitValue{key.section, key.name, value, Unfit::NoDate};
      continue;
    }
    if (!HoldsNumber(key.encoding) || IsDisplayOption(key)) continue;
    const std::string value = valueOf(key);
    if (textkit::Trim(value).empty() || IsWholeStoredNumber(key.encoding, value)) continue;
    return UnfitValue{key.section, key.name, value, IsChoice(key) ? Unfit::Unlisted : Unfit::NoNumber};
  }

  for (const StoredWidth& stored : kStoredWidths) {
    const std::string value = valueOf(*stored.key);
    if (!IsTaken(stored.when, value)) continue;
    if (auto unfit = Unfitting(*stored.key, value, Fits(stored, value))) return unfit;
  }
  const bool weeks = TermInWeeks(WholeValue(valueOf(datafile::Frequency)));
  const std::string term = valueOf(datafile::Term);
  if (auto unfit = Unfitting(datafile::Term, term, TermFits(term, LargestTerm(weeks)))) return unfit;
  // The odd days are shown on 30-day months only; the other bases show none.
  if (WholeValue(valueOf(datafile::InterestBasis)) == 0) {
    const std::string oddDays = valueOf(datafile::OddDays);
    if (auto unfit = Unfitting(datafile::OddDays, oddDays, CountFits(oddDays, datafile::LargestOddDays)))
      return unfit;
  }
  for (const KeyRange& range : kKeyRanges) {
    const std::string value = valueOf(range.key);
    if (auto unfit = Unfitting(range.key, value, InRange(range, value))) return unfit;
  }
  return std::nullopt;
}

std::vector<DefaultedOption> OptionsReadAsDefaults(const StoredValueOf& valueOf) {
  std::vector<DefaultedOption> defaulted;
  // The fiscal year end is read only for a fiscal year; a calendar year's
  // lists show their first item whatever the file holds there.
  bool fiscal = false;
  // The day list offers the days of the month read before it: a day the
  // month lacks (February 30th) is none the list shows, and a save wrote it as "- day -".
  int64_t fiscalMonth = 0;
  for (const DisplayOption& option : kDisplayOptions) {
    const DataFileKey& key = option.range.key;
    const bool yearEnd = SameKey(key, datafile::FiscalMonth) || SameKey(key, datafile::FiscalDay);
    if (yearEnd && !fiscal) continue;
    const std::string value = valueOf(key);
    bool listed = textkit::Trim(value).empty() ||
                  (IsWholeStoredNumber(key.encoding, value) && !InRange(option.range, value));
    if (listed && SameKey(key, datafile::FiscalDay))
      listed = WholeValue(value) <= datafile::FiscalMonthDayCount(fiscalMonth);
    if (!listed) defaulted.push_back({key.section, key.name, value, option.byDefault});
    const int64_t read = WholeValue(listed ? value : option.byDefault);
    if (SameKey(key, datafile::YearType)) fiscal = read == 1;
    if (SameKey(key, datafile::FiscalMonth)) fiscalMonth = read;
  }
  return defaulted;
}
