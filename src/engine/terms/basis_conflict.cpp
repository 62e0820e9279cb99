#include "basis_conflict.h"

#include "loan_terms.h"

BasisConflict BasisConflictOf(bool canadian, int periodsCode, int basis) {
  const bool equalMonths = basis == Basis360x360;
  if (canadian) return equalMonths ? BasisConflict::None : BasisConflict::CanadianNeedsEqualMonths;
  if (IsWeeklyType(periodsCode)) return equalMonths ? BasisConflict::NeedsExactDays : BasisConflict::None;
  if (periodsCode == 24) return equalMonths ? BasisConflict::None : BasisConflict::NeedsEqualMonths;
  return BasisConflict::None;
}
