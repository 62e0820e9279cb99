#pragma once
// The interest basis a payment frequency needs: weekly and bi-weekly loans
// accrue exact days (365/365 or 365/360); semi-monthly loans and every Canadian
// mortgage accrue 360/360, equal 30-day months; the other frequencies take any
// basis. The loan form, the calculation, the loan calculator and the
// preferences all ask this one rule, and each tells the user in its own words.

// What the frequency needs that the basis does not give. A Canadian mortgage is
// told apart from a semi-monthly loan: its basis is put right without a question.
enum class BasisConflict { None, NeedsExactDays, NeedsEqualMonths, CanadianNeedsEqualMonths };

// `canadian`: a frequency of the Canadian list; `periodsCode`: the frequency's
// PeriodsCode (24 semi-monthly; above 24 weekly-type); `basis`: an
// InterestBasis, any other than Basis360x360 counting as exact days.
BasisConflict BasisConflictOf(bool canadian, int periodsCode, int basis);
