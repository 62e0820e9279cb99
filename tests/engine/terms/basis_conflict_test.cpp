// The one rule between the payment frequency and the interest basis, over every
// frequency of the loan form's list on each of the three bases.
#include "basis_conflict.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "loan_terms.h"

namespace {

constexpr BasisConflict None = BasisConflict::None;
constexpr BasisConflict Exact = BasisConflict::NeedsExactDays;
constexpr BasisConflict Equal = BasisConflict::NeedsEqualMonths;
constexpr BasisConflict Canadian = BasisConflict::CanadianNeedsEqualMonths;

TEST(BasisConflict, EveryFrequencyOnEveryBasis) {
  // By frequency item; the columns are 360/360, 365/365 and 365/360.
  const std::array<std::array<BasisConflict, 3>, FrequencyItems.size()> expected{{
      {None, None, None},              // Annual
      {Exact, None, None},             // Bi-Weekly
      {None, None, None},              // Monthly
      {None, None, None},              // Quarterly
      {None, None, None},              // Semi-Annual
      {None, Equal, Equal},            // Semi-Mthly (1st/16th)
      {None, Equal, Equal},            // Semi-Mthly (5th/20th)
      {None, Equal, Equal},            // Semi-Mthly (10th/25th)
      {None, Equal, Equal},            // Semi-Mthly (15th/30th)
      {Exact, None, None},             // Weekly
      {None, Canadian, Canadian},      // -- Canadian Mortgages --
      {None, Canadian, Canadian},      // Annual (CDN)
      {None, Canadian, Canadian},      // Semi-Annual (CDN)
      {None, Canadian, Canadian},      // Monthly (CDN)
      {None, Canadian, Canadian},      // Bi-Weekly (CDN)
      {None, Canadian, Canadian},      // Weekly (CDN)
      {None, Canadian, Canadian},      // Accel. Bi-Wkly (CDN)
      {None, Canadian, Canadian},      // Accel. Weekly (CDN)
  }};
  for (int frequency = 0; frequency < static_cast<int>(FrequencyItems.size()); ++frequency) {
    for (int basis : {Basis360x360, Basis365x365, Basis365x360}) {
      SCOPED_TRACE(std::string(FrequencyItems[frequency].text) + " on " + InterestBasisItems[basis]);
      EXPECT_EQ(BasisConflictOf(IsCanadian(frequency), FrequencyItems[frequency].periodsCode, basis),
                expected[frequency][basis]);
    }
  }
}

// A basis the list does not hold (none selected) counts as exact days, as the
// calculation has always read it.
TEST(BasisConflict, AnyOtherBasisCountsAsExactDays) {
  EXPECT_EQ(BasisConflictOf(false, 52, -1), None);
  EXPECT_EQ(BasisConflictOf(false, 24, -1), Equal);
  EXPECT_EQ(BasisConflictOf(true, 12, 3), Canadian);
}

}  // namespace
