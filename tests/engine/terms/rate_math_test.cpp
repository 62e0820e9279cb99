// Periodic rate, level payment, the rate factor and the Canadian solver.
#include <gtest/gtest.h>

#include <cmath>

#include "canadian_solver.h"
#include "loan_terms.h"
#include "periodic_payment.h"

namespace {

TEST(RateFactorTable, TableValues) {
  struct Case {
    int p, t;
    double rate, principal, expected;
  };
  const Case cases[] = {
      {12, 30, 6.0, 100000, 5.3},
      {12, 2, 6.0, 100000, 2.0},
      {12, 60, 6.0, 100000, 2.0},
      {13, 12, 6.0, 100000, 5.0},
      {4, 10, 8.0, 100000, 0.339 * 1.479 / 8 * 10},
      {1, 2, 8.0, 100000, 0},
      {2, 1, 8.0, 100000, 1.05 * 1.965 / 8 * 10},
      {1, 29, 8.0, 100000, 0.416 / 8 * 10},
      {3, 45, 8.0, 100000, 0.4269 / 8 * 10},
      {52, 7, 6.0, 100000, -180},
      {26, 300, 6.0, 100000, -90},
      {6, 10, 6.0, 100000, 0},
      // Semi-monthly: the additions and the division by the rate.
      {24, 2, 6.0, 100000, (2.0 + 2 * 1.06) / 0.6},
      {24, 12, 6.0, 100000, (5.0 + 9 - 0.25) / 0.6},
      {24, 17, 6.0, 4000, (5.1 + 5.1 * 1.06 + 0.1) / 0.6},
      {24, 17, 6.0, 8000, (5.1 + (0.06 - 0.1) / 0.8 + 5.3) / 0.6},
      {24, 17, 6.0, 20000, (5.1 + 0.6 - 1 + 5.4) / 0.6},
      {24, 22, 6.0, 100000, (22 / 0.6 + 5.2) / 0.6},
      // No rate, no correction, and no division by zero.
      {24, 5, 0.0, 100000, 0},
      {52, 5, 0.0, 100000, 0},
      {2, 10, 0.0, 100000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "p " << c.p << " t " << c.t << " r " << c.rate);
    EXPECT_NEAR(RateFactorTable(c.p, c.t, c.rate, c.principal), c.expected, 1e-9);
  }
}

TEST(RateFactorTable, WeeklyCorrectionDoesNotDependOnTheRate) {
  for (double rate : {0.05, 0.10}) {
    const double f = RateFactorTable(52, 520, rate * 100, 100000);
    EXPECT_NEAR(f * 5 * rate / (365 * 52), -54.0 / (365 * 52), 1e-15);
  }
}

TEST(Annuity, LevelPaymentAndZeroRate) {
  EXPECT_NEAR(Annuity(100000, 0.005, 360), 599.5505, 1e-4);
  EXPECT_DOUBLE_EQ(Annuity(12000, 0, 120), 100);
}

TEST(SolveCanadianMortgage, PaymentsAndTheirRounding) {
  EXPECT_DOUBLE_EQ(SolveCanadianMortgage(100000, 6, 0, 12, 300, false), 639.81);
  // Half of the unrounded monthly payment, rounded only then.
  EXPECT_DOUBLE_EQ(SolveCanadianMortgage(100000, 6, 0, 260, 650, true), 319.90);
  // Semi-annual and annual payments at their own periodic rate, 0.03 and 0.0609.
  EXPECT_DOUBLE_EQ(SolveCanadianMortgage(100000, 6, 0, 2, 50, false), 3886.55);
  EXPECT_DOUBLE_EQ(SolveCanadianMortgage(100000, 6, 0, 1, 25, false), 7889.70);
  EXPECT_NEAR(CanadianPeriodicRate(6, 12), 0.0049386, 1e-7);
  EXPECT_NEAR(CanadianPeriodicRate(6, 2), 0.03, 1e-15);
  EXPECT_NEAR(CanadianPeriodicRate(6, 1), 0.0609, 1e-12);
}

TEST(SolveCanadianMortgage, RateFromARoundedPayment) {
  EXPECT_DOUBLE_EQ(SolveCanadianMortgage(100000, 0, 639.81, 12, 300, false), 6.0001);
}

TEST(SolveCanadianMortgage, TermAndItsFailureValue) {
  const double i = CanadianPeriodicRate(6, 12);
  EXPECT_NEAR(SolveCanadianMortgage(100000, 6, 639.81, 12, 0, false), 300, 0.01);
  EXPECT_DOUBLE_EQ(SolveCanadianMortgage(100000, 6, 400, 12, 0, false), -(1 + i * 100000));
  // A payment of exactly one period's interest never pays the loan off.
  EXPECT_LT(SolveCanadianMortgage(100000, 6, i * 100000, 12, 0, false), 0);
}

TEST(SolveCanadianMortgage, PrincipalFromThePayment) {
  // The payments were rounded to cents, so the loans come back a little off.
  EXPECT_DOUBLE_EQ(SolveCanadianMortgage(0, 6, 639.81, 12, 300, false), 100000.53);
  EXPECT_DOUBLE_EQ(SolveCanadianMortgage(0, 6, 319.90, 260, 650, true), 99998.96);
}

TEST(LoanTerms, NumberOfPayments) {
  struct Case {
    int code, term, payments;
  };
  for (const Case& c : {Case{12, 360, 360}, Case{1, 18, 1}, Case{2, 18, 3}, Case{24, 13, 26},
                        Case{26, 104, 52}, Case{52, 2600, 2600}, Case{260, 650, 325},
                        Case{4, 2, 0}}) {
    SCOPED_TRACE(testing::Message() << c.code << " " << c.term);
    EXPECT_EQ(NumberOfPayments(c.code, c.term), c.payments);
  }
}

TEST(LoanTerms, NamesAndDateSteps) {
  EXPECT_EQ(FrequencyName(260), "Bi-Weekly");
  EXPECT_EQ(FrequencyName(520), "Weekly");
  EXPECT_EQ(FrequencyName(24), "Semi-Monthly");
  EXPECT_EQ(FrequencyName(99), "Unknown");
  EXPECT_EQ(DateStepOf(4).amount, 3);
  EXPECT_EQ(DateStepOf(24).unit, 3);
  EXPECT_EQ(DateStepOf(24).amount, 15);
  EXPECT_EQ(DateStepOf(260).amount, 2);
  EXPECT_EQ(DateStepOf(520).unit, 2);
  EXPECT_EQ(DateStepOf(520).amount, 1);
}

}  // namespace
