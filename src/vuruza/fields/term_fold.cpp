#include "term_fold.h"

#include "number_masks.h"
#include "number_text.h"
#include "whole_number.h"

std::optional<FoldedTerm> FoldMonths(int64_t months) {
  if (months < 12) return std::nullopt;
  return FoldedTerm{months / 12, months % 12};
}

std::string TermFoldQuestion(std::string_view yearsText, FoldedTerm folded) {
  const auto count = [](int64_t n) { return FormatNumber(static_cast<double>(n), TermYearsMonthsMask, false); };
  std::string text = "You have already entered '" + std::string(yearsText) +
                     "' in the Years field ... your current 'Months' entry would equate to " + count(folded.years) +
                     (folded.years == 1 ? " year" : " years") + " and " + count(folded.months) + " months.\r\n\r\n";
  text += folded.years == LeadingWholeNumber(yearsText) ? "Is this what you want as the Loan Term?"
                                                        : "Do you want to replace the existing Years entry?";
  return text;
}
