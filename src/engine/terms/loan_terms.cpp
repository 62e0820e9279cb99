#include "loan_terms.h"

std::string FrequencyName(int periodsCode) {
  switch (periodsCode) {
    case 12: return "Monthly";
    case 4: return "Quarterly";
    case 2: return "Semi-Annual";
    case 1: return "Annual";
    case 26:
    case 260: return "Bi-Weekly";
    case 24: return "Semi-Monthly";
    case 52:
    case 520: return "Weekly";
    default: return "Unknown";
  }
}

int NumberOfPayments(int periodsCode, int term) {
  if (periodsCode == 52 || periodsCode == 520) return term;
  if (IsBiWeeklyCode(periodsCode)) return term / 2;
  // Computed in floating point with a small upward nudge, so 13 months
  // semi-monthly give 26 and 18 months annual give 1.
  double periods = term / (12.0 / periodsCode);
  return static_cast<int>((periods * 100 + 0.5) / 100);
}

DateStep DateStepOf(int periodsCode) {
  switch (periodsCode) {
    case 24: return {3, 15};
    case 26:
    case 260: return {2, 2};
    case 52:
    case 520: return {2, 1};
    default: return {1, periodsCode > 0 ? 12 / periodsCode : 0};
  }
}
