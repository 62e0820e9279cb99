#include "var_rate_rules.h"

#include "number_masks.h"
#include "number_text.h"
#include "whole_number.h"

std::optional<FoldedTerm> FoldFirstAdjustmentMonths(int64_t months) {
  if (months <= 12) return std::nullopt;
  return FoldMonths(months);
}

std::string FirstAdjustmentFoldQuestion(std::string_view yearsText, FoldedTerm folded) {
  const int64_t years = LeadingWholeNumber(yearsText);
  return "You have already entered '" + std::string(yearsText) +
         "' in the Years field ... your current 'Months' entry would equate to " +
         FormatNumber(static_cast<double>(folded.years), TermYearsMonthsMask, false) +
         (folded.years == 1 ? " year" : " years") +
         " and " + FormatNumber(static_cast<double>(folded.months), TermYearsMonthsMask, false) +
         (folded.months <= 1 ? " month." : " months.") + "\r\n\r\n" +
         (folded.years == years ? "Is this what you want as the First Rate Adjustment period?"
                                : "Do you want to replace the existing Years entry?");
}

VarRateDoubt DoubtAbout(const VarRateEntries& e) {
  if (12 * e.firstYears + e.firstMonths <= 0) return VarRateDoubt::NoFirstAdjustment;
  if (12 * e.everyYears + e.everyMonths <= 0) return VarRateDoubt::NoLaterAdjustments;
  if (e.worstCase && e.maxChange == 0) return VarRateDoubt::NoMaxChange;
  return VarRateDoubt::None;
}

std::string VarRateDoubtQuestion(VarRateDoubt doubt) {
  switch (doubt) {
    case VarRateDoubt::NoFirstAdjustment:
      return "The 'First rate adjustment due' fields are blank, which will effectively create a fixed rate "
             "schedule.\r\rDo you want to continue?   (Clicking YES will change the Interest Rate Type back to "
             "'Fixed Rate.')";
    case VarRateDoubt::NoLaterAdjustments:
      return "The 'Rate adjustments due...' fields are blank, which will result in no additional rate changes after "
             "the first.\r\n\r\nDo you want to continue?";
    case VarRateDoubt::NoMaxChange:
      return "The 'Max rate change per adjustment' field equals zero, which will effectively 'project' a fixed rate "
             "schedule.\r\n\r\nDo you want to continue?   (Clicking YES will uncheck the 'Project worst case "
             "scenario' field)";
    case VarRateDoubt::None: break;
  }
  return "";
}
