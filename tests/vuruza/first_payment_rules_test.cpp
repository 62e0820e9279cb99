// The first payment dates the form derives: semi-monthly due days, irregular
// first payments, and the term carried between weeks and years.
#include <gtest/gtest.h>

#include <string>

#include "date64.h"
#include "first_payment_dates.h"
#include "frequency_basis_rules.h"
#include "loan_terms.h"
#include "shell_test_env.h"
#include "test_dates.h"

namespace {

std::string Iso(Date64 date) { return Date64Format("%yyyy-%mm-%dd", date); }

TEST(FirstPaymentRules, NewSemiMonthlyLoans) {
  struct Case {
    int pair;
    Date64 contract;
    const char* first;
    int half;
    bool stood;
  };
  const Case cases[] = {
      {2, Day(2024, 1, 10), "2024-01-20", 2, false},
      {1, Day(2024, 12, 20), "2025-01-01", 1, false},
      {4, Day(2023, 2, 23), "2023-03-15", 1, false},
      {4, Day(2023, 2, 20), "2023-02-28", 2, false},
      {1, Day(2024, 1, 27), "2024-02-01", 1, true},
      {3, Day(2024, 1, 1), "2024-01-10", 1, false},
  };
  for (const Case& c : cases) {
    const auto [d1, d2] = SemiMonthlyPairs[c.pair];
    const SemiMonthlyStart start = SemiMonthlyFirstPayment(c.contract, d1, d2);
    EXPECT_EQ(Iso(start.due.date), c.first) << Iso(c.contract);
    EXPECT_EQ(start.due.half, c.half) << Iso(c.contract);
    EXPECT_EQ(start.stood, c.stood) << Iso(c.contract);
  }
}

TEST(FirstPaymentRules, SteppedPastTheContractDate) {
  EXPECT_EQ(Iso(StepPastContract(Day(2024, 3, 1), Day(2024, 3, 10), 1, 16).date), "2024-03-16");
  EXPECT_EQ(Iso(StepPastContract(Day(2024, 1, 30), Day(2024, 2, 20), 15, 30).date), "2024-02-29");
  EXPECT_EQ(Iso(StepPastContract(Day(2024, 12, 16), Day(2024, 12, 20), 1, 16).date), "2025-01-01");
}

TEST(FirstPaymentRules, OddDaysNotes) {
  EXPECT_EQ(SemiMonthlyOddDaysNote(15, 0), "");
  EXPECT_EQ(SemiMonthlyOddDaysNote(6, 0), OddDaysConsiderNote);
  EXPECT_EQ(SemiMonthlyOddDaysNote(6, -9), "");
  EXPECT_EQ(SemiMonthlyOddDaysNote(6, 4), OddDaysCheckNote);
}

TEST(FirstPaymentRules, IrregularFirstPayments) {
  EXPECT_FALSE(IsIrregularFirstPayment(Day(2024, 1, 1), Day(2024, 2, 1), 12, 0, 0));
  EXPECT_TRUE(IsIrregularFirstPayment(Day(2024, 1, 1), Day(2024, 2, 5), 12, 0, 0));
  EXPECT_FALSE(IsIrregularFirstPayment(Day(2024, 1, 1), Day(2024, 1, 15), 26, 0, 0));
  EXPECT_FALSE(IsIrregularFirstPayment(Day(2024, 2, 1), Day(2024, 2, 29), 24, 15, 30));
  EXPECT_TRUE(IsIrregularFirstPayment(Day(2024, 2, 1), Day(2024, 2, 28), 24, 15, 30));
}

TEST(FirstPaymentRules, TermBetweenWeeksAndYears) {
  UseLocale(".", ",");
  EXPECT_EQ(WeeksForMonths(60), "260");
  EXPECT_EQ(WeeksForMonths(30), "130");
  EXPECT_EQ(WeeksForMonths(0), "0");
  // The most weeks the field shows, and a term whose weeks it cannot show: none,
  // never its last digits (9999 years are 519,948 weeks, not 19948).
  EXPECT_EQ(WeeksForMonths(2307), "9997");
  EXPECT_EQ(WeeksForMonths(2400), "0");
  EXPECT_EQ(WeeksForMonths(9999 * 12), "0");
  struct Case {
    int weeks;
    const char* years;
    const char* months;
  };
  for (const Case& c : {Case{130, "2", "6"}, Case{52, "1", "0"}, Case{39, "0", "9"}, Case{0, "0", "0"}}) {
    const YearsAndMonths term = YearsAndMonthsForWeeks(c.weeks);
    EXPECT_EQ(term.years, c.years) << c.weeks;
    EXPECT_EQ(term.months, c.months) << c.weeks;
  }
}

TEST(FirstPaymentRules, BasisCorrections) {
  struct Case {
    int frequency, basis, before;
    const char* start;  // "" when the basis stands
    int corrected;
  };
  const Case cases[] = {
      {FreqMonthlyCdn, Basis365x365, Basis360x360, "ALL Canadian Mortgage loans are computed using 360/360", 0},
      {FreqSemiMonthly5th20th, Basis365x360, Basis360x360, "Your current 'Pymt frequency' selection is:  X...", 0},
      {FreqWeekly, Basis360x360, Basis365x360, "Your current 'Pymt frequency' selection is:  X...", 2},
      {FreqWeekly, Basis360x360, Basis360x360, "Your current 'Pymt frequency' selection is:  X...", 1},
      {FreqMonthly, Basis365x365, Basis360x360, "", 1},
  };
  for (const Case& c : cases) {
    const BasisCorrection correction = CorrectBasis(c.frequency, "X", c.basis, c.before);
    EXPECT_TRUE(correction.message.starts_with(c.start)) << correction.message;
    EXPECT_EQ(correction.message.empty(), *c.start == '\0');
    EXPECT_EQ(correction.basis, c.corrected) << c.frequency;
  }
}

}  // namespace
