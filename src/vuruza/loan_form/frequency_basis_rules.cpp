#include "frequency_basis_rules.h"

#include "loan_terms.h"
#include "number_masks.h"
#include "number_text.h"
#include "numeric_entry.h"

FrequencyClass FrequencyClassOf(int periodsCode) {
  if (periodsCode > 24) return FrequencyClass::WeeklyType;
  return periodsCode == 24 ? FrequencyClass::SemiMonthly : FrequencyClass::MonthlyType;
}

PeriodValues PeriodValuesOf(int periodsCode) {
  const DateStep step = DateStepOf(periodsCode);
  return {periodsCode == 520 ? 52 : periodsCode, step.unit, step.amount};
}

std::string BasisConflictQuestion(BasisConflict conflict) {
  if (conflict == BasisConflict::NeedsExactDays)
    return "Bi-weekly and Weekly payment schedules REQUIRE that interest be calculated using exact number "
           "of days.\r\n\r\nDo you want to reset the calculation method to 'Exact Days' now?";
  return "Semi-monthly payment schedules REQUIRE that interest be calculated using 360/360 interest calculations "
         "(equal 30 day months).\r\n\r\nDo you want to reset the calculation method to 'Equal 30 Day Months' now?";
}

BasisCorrection CorrectBasis(int frequencyIndex, const std::string& frequencyText, int basis, int basisBefore) {
  const std::string selection = "Your current 'Pymt frequency' selection is:  " + frequencyText + "...\r\n";
  switch (BasisConflictOf(IsCanadian(frequencyIndex), PeriodsCodeOf(frequencyIndex), basis)) {
    case BasisConflict::CanadianNeedsEqualMonths:
      return {"ALL Canadian Mortgage loans are computed using 360/360 interest calculations "
              "(Equal 30 day months).\r\n\r\nThe 'Calc interest using' "
              "field must be changed to an 'Equal 30 Day Months' basis.",
              Basis360x360, true};
    case BasisConflict::NeedsEqualMonths:
      return {selection +
                  "ALL Semi-monthly loans must be computed using 360/360 interest calculations "
                  "(Equal 30 day months).\r\n\r\nThe 'Calc interest using' "
                  "field must be changed back to an 'Equal 30 Day Months' basis.",
              Basis360x360, false};
    case BasisConflict::NeedsExactDays:
      return {selection +
                  "ALL Bi-Weekly and Weekly payment loans must be computed "
                  "using an 'exact number of days' interest calculation.\r\n\r\nThe 'Calc interest using' "
                  "field must be changed back to an 'Exact number of days' basis.",
              basisBefore == Basis365x365 || basisBefore == Basis365x360 ? basisBefore : Basis365x365, false};
    case BasisConflict::None: break;
  }
  return {"", basis, false};
}

std::string WeeksForMonths(int months) {
  // Weeks the field cannot show whole are none: the user is asked to enter them.
  return FieldNumberText(months / 12.0 * 52.0, WeeksOfMonthsMask, false).value_or("0");
}

YearsAndMonths YearsAndMonthsForWeeks(int weeks) {
  if (weeks <= 0) return {"0", "0", false};
  return {FormatNumber(weeks / 52, TermYearsMonthsMask, false),
          FormatNumber((weeks % 52) / 52.0 * 12.0, MonthsBeyondYearsMask, false), true};
}
