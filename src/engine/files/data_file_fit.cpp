#include "data_file_fit.h"

#include <string_view>

#include "loan_terms.h"
#include "number_masks.h"

namespace {

// The largest whole number a mask of '#' and '0' places shows ("###,##0" 999999).
constexpr int64_t LargestOfMask(std::string_view mask) {
  int64_t largest = 0;
  for (const char c : mask.substr(0, mask.find('.')))
    if (c == '#' || c == '0') largest = largest * 10 + 9;
  return largest;
}

// The rules take a value the loan's fields and lists show, and no other.
static_assert(LargestOfMask(LoanTermMask) == datafile::LargestTerm);
static_assert(LargestOfMask(OddDaysMask) == datafile::LargestOddDays);
static_assert(LargestOfMask(PaymentCountMask) == datafile::LargestPaymentCount);
static_assert(LargestOfMask(VarRateTermMask) == datafile::LargestVarRateTerm);
static_assert(LargestOfMask(LateFeeDaysMask) == datafile::LargestLateFeeDays);
static_assert(InterestBasisItems.size() == datafile::InterestBasisItemCount);
static_assert(RateTypeItems.size() == datafile::RateTypeItemCount);
static_assert(FrequencyItems.size() == datafile::FrequencyItemCount);
static_assert(FreqCanadianSeparator == datafile::FrequencySeparatorItem);
static_assert(YesNoItems.size() == datafile::YesNoItemCount);

}  // namespace

std::string UnfitValueMessage(const std::string& path, const UnfitValue& unfit) {
  return "The file you selected:\r\n\t" + path + "\r\n" + UnfitReason(unfit.why) + ":\r\n\t[" + unfit.section +
         "] " + unfit.key + "=" + unfit.value + "\r\n\r\nThe file cannot be loaded. It has not been changed.";
}
