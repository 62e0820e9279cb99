#pragma once
// The loan form's side of the rules between the payment frequency, the interest
// basis and the term: what it says when the basis a frequency needs
// (basis_conflict.h) is not the one chosen, and the term in weeks for
// weekly-type loans, in years and months for all others.
#include <string>

#include "basis_conflict.h"

enum class FrequencyClass { WeeklyType, SemiMonthly, MonthlyType };
FrequencyClass FrequencyClassOf(int periodsCode);

// The engine's period values of a frequency item (the accelerated weekly code
// is kept as 52).
struct PeriodValues {
  int periodsPerYear = 12;
  int dateStepUnit = 1;
  int dateStepAmount = 1;
};
PeriodValues PeriodValuesOf(int periodsCode);

// The question when a new frequency needs exact days or equal months.
inline constexpr const char* ConflictTitle = "Conflicting Options...";
std::string BasisConflictQuestion(BasisConflict conflict);

inline constexpr const char* SeparatorTitle = "Please note...";
inline constexpr const char* SeparatorRefusal =
    "The '-- Canadian Mortgages --' selection is not a valid payment frequency.\r\n\r\n"
    "Please select a frequency option BELOW this 'separator title' for a Canadian mortgage.";

// A basis chosen against the frequency and put right at once: the message and
// the basis that replaces the choice (exact days: the basis before the choice
// when it was one, else 365/365). `message` is "" when the choice stands.
struct BasisCorrection {
  std::string message;
  int basis = 0;
  bool resetOddDaysColour = false;
};
inline constexpr const char* BasisCorrectionTitle = "Please note...";
BasisCorrection CorrectBasis(int frequencyIndex, const std::string& frequencyText, int basis, int basisBefore);

// A term in months as weeks (52 a year), and weeks as years and months, as the
// term fields show them.
std::string WeeksForMonths(int months);
struct YearsAndMonths {
  std::string years;
  std::string months;
  bool any = false;  // the weeks came to more than nothing
};
YearsAndMonths YearsAndMonthsForWeeks(int weeks);

// The notes that a frequency change carries into its next message.
inline constexpr const char* WeeksNote = "Please enter (or verify) the number of weeks for this loan term.\r\n\r\n";
inline constexpr const char* YearsNote = "Please verify (or enter) the 'Loan Term - Years/Mos.' information.\r\n\r\n";
