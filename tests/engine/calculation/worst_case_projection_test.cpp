// The worst-case projection of a variable rate: how far the rate climbs, and
// which adjustments bring a new payment.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "loan_form_fixture.h"
#include "loan_terms.h"
#include "schedule_grid.h"

namespace {

class WorstCaseProjection : public testing::Test {
 protected:
  void SetUp() override { UseLocale(TestLocale::Dot); }

  // 100,000.00 at 6 % from 1 January 2024, monthly, with the options given.
  static void Calculate(LoanForm& loan, int months, const std::array<std::string, 7>& options) {
    LoanTerms t;
    t.fixvar = RateVariable;
    t.term = months;
    loan.Fill(t);
    loan.engine.state.VarRateOpts = options;
    ASSERT_EQ(loan.engine.AcceptLoanInput(), 1);
  }

  // Twelve payments, the first change after payment `after` and the next a
  // year on: that payment is at 6 %, the one after it at 7 %.
  static void ChangeAfter(LoanForm& loan, int after) {
    Calculate(loan, 12, {"0", std::to_string(after), "1", "0", "0.0000", "1.0000", "1"});
    ASSERT_EQ(loan.Rows(), 12);
    EXPECT_EQ(loan.Row(after)[ColRate], "6.0000");
    EXPECT_EQ(loan.Row(after + 1)[ColRate], "7.0000");
  }
};

// First change after five years, then one a year by 1 %: a cap of 0 is no
// cap at all, and the rate keeps climbing to the end of the term.
TEST_F(WorstCaseProjection, TheRateRisesByItsStepUpToTheCapOrWithoutEndWhenThereIsNone) {
  struct Case {
    const char* cap;
    int row;
    const char* rate;
  };
  for (const Case& c : {Case{"8.0000", 60, "6.0000"}, Case{"8.0000", 61, "7.0000"}, Case{"8.0000", 73, "8.0000"},
                        Case{"8.0000", 85, "8.0000"}, Case{"8.0000", 360, "8.0000"},
                        Case{"0.0000", 60, "6.0000"}, Case{"0.0000", 61, "7.0000"}, Case{"0.0000", 73, "8.0000"},
                        Case{"0.0000", 85, "9.0000"}, Case{"0.0000", 349, "31.0000"},
                        Case{"0.0000", 360, "31.0000"}}) {
    SCOPED_TRACE(std::string("cap ") + c.cap + ", row " + std::to_string(c.row));
    LoanForm loan;
    Calculate(loan, 360, {"5", "0", "1", "0", c.cap, "1.0000", "1"});
    ASSERT_EQ(loan.Rows(), 360);
    EXPECT_EQ(loan.Row(c.row)[ColRate], c.rate);
  }
}

// A change brings a new level payment while at least two payments are left
// after the one it follows; a change before the last payment alone raises
// that payment's interest, not the payment.
TEST_F(WorstCaseProjection, AChangeBeforeTheLastTwoPaymentsGivesThemANewPayment) {
  LoanForm twoLeft;
  ASSERT_NO_FATAL_FAILURE(ChangeAfter(twoLeft, 10));
  EXPECT_NE(twoLeft.Row(11)[ColPayment], twoLeft.Row(10)[ColPayment]);
  EXPECT_EQ(twoLeft.Row(12)[ColPayment], twoLeft.Row(11)[ColPayment]);

  LoanForm oneLeft;
  ASSERT_NO_FATAL_FAILURE(ChangeAfter(oneLeft, 11));
  EXPECT_EQ(oneLeft.Row(12)[ColPayment], oneLeft.Row(11)[ColPayment]);
  EXPECT_EQ(oneLeft.Row(11)[ColPayment], twoLeft.Row(10)[ColPayment]);
}

// A yearly loan over five and a half years: each new payment spreads the
// balance over the payments left in the term counted as they fall, half a
// year's included (4.5 after the first), not in whole years, as the first
// payment did.
TEST_F(WorstCaseProjection, APaymentWorkedOutAgainCountsThePaymentsLeftInPartsOfAYear) {
  LoanForm loan;
  LoanTerms t;
  t.fixvar = RateVariable;
  t.freq = FreqAnnual;
  t.term = 66;
  t.pmt1[0] = 2025;
  t.pmt1[1] = 1;
  loan.Fill(t);
  loan.engine.state.VarRateOpts = {"1", "0", "1", "0", "12.0000", "1.0000", "1"};
  ASSERT_EQ(loan.engine.AcceptLoanInput(), 1);
  ASSERT_EQ(loan.Rows(), 5);
  ExpectRow(loan, 1, "2025-01-01", "21,881.94", "6,000.00", "15,881.94", "84,118.06");
  ExpectRow(loan, 2, "2026-01-01", "22,433.08", "5,888.26", "16,544.82", "67,573.24");
  ExpectRow(loan, 5, "2029-01-01", "23,522.72", "3,133.60", "20,389.12", "10,946.87");
}

}  // namespace
