#include "data_file_fit.h"

#include <string_view>

#include "fiscal_year_days.h"
#include "loan_terms.h"
#include "number_masks.h"
#include "numeric_entry.h"
#include "shown_value.h"

namespace {

// The rules take a value the loan's fields and lists show, and no other.
static_assert(LargestWholeOfPlaces(LoanTermMask) == datafile::LargestTerm);
static_assert(LargestWholeOfPlaces(OddDaysMask) == datafile::LargestOddDays);
static_assert(LargestWholeOfPlaces(PaymentCountMask) == datafile::LargestPaymentCount);
static_assert(LargestWholeOfPlaces(VarRateTermMask) == datafile::LargestVarRateTerm);
static_assert(LargestWholeOfPlaces(LateFeeDaysMask) == datafile::LargestLateFeeDays);
static_assert(InterestBasisItems.size() == datafile::InterestBasisItemCount);
static_assert(RateTypeItems.size() == datafile::RateTypeItemCount);
static_assert(FrequencyItems.size() == datafile::FrequencyItemCount);
static_assert(FreqCanadianSeparator == datafile::FrequencySeparatorItem);
static_assert(YesNoItems.size() == datafile::YesNoItemCount);
static_assert(FiscalMonthItems.size() == datafile::FiscalMonthItems);
constexpr bool FiscalDaysAgree() {
  for (int month = 0; month < datafile::FiscalMonthItems; ++month)
    if (FiscalMonthDays(month) != datafile::FiscalMonthDayCount(month)) return false;
  return FiscalMonthDays(0) + 1 == datafile::FiscalDayItems;
}
static_assert(FiscalDaysAgree());

}  // namespace

std::string UnfitValueMessage(const std::string& path, const UnfitValue& unfit) {
  return "The file you selected:\r\n\t" + path + "\r\n" + UnfitReason(unfit.why) + ":\r\n\t[" + unfit.section +
         "] " + unfit.key + "=" + ShownValue(unfit.value) + "\r\n\r\nThe file cannot be loaded. It has not been changed.";
}

std::string DefaultedOptionsMessage(const std::string& path, const std::vector<DefaultedOption>& options) {
  std::string text = "The file you selected:\r\n\t" + path + "\r\n" +
                     "holds report or display options their lists do not have, each read as its default:";
  for (const DefaultedOption& option : options)
    text += "\r\n\t[" + option.section + "] " + option.key + "=" + ShownValue(option.value) + " (read as " + option.byDefault + ")";
  return text + "\r\n\r\nNo figure of the loan depends on them. The next save writes the defaults.";
}
