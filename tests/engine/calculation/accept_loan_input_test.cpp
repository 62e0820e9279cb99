// Corrections, questions answered Yes, and the faults AcceptLoanInput must
// survive without a crash, a hang or a wrong schedule.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "colours.h"
#include "ids.h"
#include "loan_form_fixture.h"
#include "loan_terms.h"
#include "memory_form.h"
#include "message_box_codes.h"
#include "number_text.h"
#include "schedule_grid.h"

namespace {

class AcceptLoanInput : public testing::Test {
 protected:
  void SetUp() override { UseLocale(TestLocale::Dot); }
};

TEST_F(AcceptLoanInput, CanadianLoanIsMovedTo360WithANote) {
  LoanForm loan;
  LoanTerms t;
  t.freq = FreqMonthlyCdn;
  t.term = 300;
  t.calc = Basis365x365;
  loan.Fill(t);
  loan.ui.Answer(mb::IdOk);
  ASSERT_EQ(loan.engine.AcceptLoanInput(), 1);
  EXPECT_EQ(loan.ui.Asked()[0].title, "Please note...");
  EXPECT_EQ(loan.ui.Asked()[0].flags, 0x40);
  EXPECT_EQ(loan.form.State(GadgetInterestBasis), Basis360x360);
  EXPECT_EQ(loan.form.Text(GadgetPeriodicPayment), "639.81");
}

TEST_F(AcceptLoanInput, CanadianLoanGetsBlendedPayments) {
  LoanForm loan;
  LoanTerms t;
  t.freq = FreqMonthlyCdn;
  t.term = 300;
  t.fixd = 1;
  loan.Fill(t);
  loan.ui.ShowPleaseWait();
  loan.ui.Answer(mb::IdOk);
  ASSERT_EQ(loan.engine.AcceptLoanInput(), 1);
  EXPECT_EQ(loan.ui.Asked()[0].text,
            "ALL Canadian Mortgage loans are calculated with 'blended payments' (normal P&I). "
            "\r\n\r\nThe 'Fixed prin pymts?' field will be changed to read 'No.'");
  EXPECT_EQ(loan.ui.Asked()[0].pleaseWaitOnTop, false);
  EXPECT_EQ(loan.form.State(GadgetFixedPrincipal), 0);
  EXPECT_FALSE(loan.engine.state.FixedPrincipal);
  EXPECT_EQ(loan.Rows(), 300);
}

TEST_F(AcceptLoanInput, MonthsAreRewrittenBelowTwelve) {
  LoanForm loan;
  loan.Fill({});
  loan.form.SetText(GadgetTermYears, "15");
  loan.form.SetText(GadgetTermMonths, "30");
  ASSERT_EQ(loan.engine.AcceptLoanInput(), 1);
  EXPECT_EQ(loan.form.Text(GadgetTermYears), "17");
  EXPECT_EQ(loan.form.Text(GadgetTermMonths), "6");
  EXPECT_EQ(loan.Rows(), 210);
}

// A count's field groups its thousands; the calculation takes the whole count,
// not the digits before the separator.
TEST_F(AcceptLoanInput, ACountOfAThousandOrMoreIsTakenWhole) {
  for (const TestLocale locale : {TestLocale::Dot, TestLocale::Comma}) {
    UseLocale(locale);
    LoanForm loan;
    LoanTerms t;
    t.freq = FreqWeekly;
    t.calc = Basis365x365;
    t.term = 2080;
    t.intonly = 1040;
    t.pmt1[2] = 8;
    loan.Fill(t);
    ASSERT_NE(loan.form.Text(GadgetInterestOnlyCount), "1040");
    ASSERT_EQ(loan.engine.AcceptLoanInput(), 1);
    EXPECT_EQ(loan.engine.state.InterestOnlyCount, 1040);
    EXPECT_EQ(ValLocale(StripThousands(loan.Row(1040)[ColPrincipal])), 0);
    EXPECT_GT(ValLocale(StripThousands(loan.Row(1041)[ColPrincipal])), 0);
  }
}

TEST_F(AcceptLoanInput, SemiMonthlyFirstPaymentIsCorrected) {
  struct Case {
    int contract[3];
    int expected[3];  // the first payment
    int second[3];    // and the payment after it
  };
  const Case cases[] = {
      {{2024, 3, 10}, {2024, 3, 16}, {2024, 4, 1}},
      {{2024, 3, 14}, {2024, 4, 1}, {2024, 4, 16}},
      {{2024, 3, 31}, {2024, 4, 16}, {2024, 5, 1}},
      // From the second day of November into December, and of December into January.
      {{2024, 11, 14}, {2024, 12, 1}, {2024, 12, 16}},
      {{2024, 11, 20}, {2024, 12, 1}, {2024, 12, 16}},
      {{2024, 11, 30}, {2024, 12, 16}, {2025, 1, 1}},
      {{2024, 12, 20}, {2025, 1, 1}, {2025, 1, 16}},
      {{2024, 12, 31}, {2025, 1, 16}, {2025, 2, 1}},
  };
  for (const Case& c : cases) {
    const std::string expected = DateText(c.expected[0], c.expected[1], c.expected[2]);
    SCOPED_TRACE(DateText(c.contract[0], c.contract[1], c.contract[2]) + " -> " + expected);
    LoanForm loan;
    LoanTerms t;
    t.freq = FreqSemiMonthly1st16th;
    t.term = 12;
    std::copy(std::begin(c.contract), std::end(c.contract), t.lndt);
    t.pmt1[0] = c.contract[0], t.pmt1[1] = c.contract[1], t.pmt1[2] = 20;
    loan.Fill(t);
    loan.ui.Answer(mb::IdYes);
    ASSERT_EQ(loan.engine.AcceptLoanInput(), 1);
    EXPECT_EQ(loan.form.Text(GadgetFirstPaymentDate), expected);
    ExpectRow(loan, 1, "", "", "", "", "");
    EXPECT_EQ(loan.Row(1)[ColDate], expected);
    EXPECT_EQ(loan.Row(2)[ColDate], DateText(c.second[0], c.second[1], c.second[2]));
    EXPECT_EQ(loan.Rows(), 24);
  }
}

TEST_F(AcceptLoanInput, SemiMonthlyLastOfFebruaryIsTheThirtieth) {
  LoanForm loan;
  LoanTerms t;
  t.freq = FreqSemiMonthly15th30th;
  t.term = 12;
  t.lndt[0] = 2023, t.lndt[1] = 2, t.lndt[2] = 1;
  t.pmt1[0] = 2023, t.pmt1[1] = 2, t.pmt1[2] = 28;
  loan.Fill(t);
  ASSERT_EQ(loan.engine.AcceptLoanInput(), 1);
  ExpectRow(loan, 2, "2023-03-15", "", "", "", "");
  ExpectRow(loan, 3, "2023-03-30", "", "", "", "");
}

TEST_F(AcceptLoanInput, PaymentOfExactlyTheInterestNeverPaysOff) {
  LoanForm loan;
  LoanTerms t;
  t.ppmt = 50000;
  loan.Fill(t);
  ASSERT_EQ(loan.engine.AcceptLoanInput(), 1);
  EXPECT_TRUE(loan.ui.Asked().empty());
  ASSERT_EQ(loan.Rows(), 360);
  ExpectRow(loan, 360, "", "500.00", "500.00", "0.00", "100,000.00");
}

TEST_F(AcceptLoanInput, LoansDueOnTheTwentyNinthOfFebruary) {
  struct Case {
    int frequency;
    std::vector<const char*> dates;
  };
  const Case cases[] = {
      {FreqAnnual, {"2024-02-29", "2025-02-28", "2026-02-28", "2027-02-28", "2028-02-29"}},
      {FreqSemiAnnual, {"2024-02-29", "2024-08-29", "2025-02-28", "2025-08-29", "2026-02-28"}},
      {FreqQuarterly, {"2024-02-29", "2024-05-29", "2024-08-29", "2024-11-29", "2025-02-28",
                       "2025-05-29"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frequency);
    LoanForm loan;
    LoanTerms t;
    t.freq = c.frequency;
    t.term = 120;
    t.pmt1[0] = 2024, t.pmt1[1] = 2, t.pmt1[2] = 29;
    loan.Fill(t);
    ASSERT_EQ(loan.engine.AcceptLoanInput(), 1);
    for (size_t i = 0; i < c.dates.size(); ++i)
      ExpectRow(loan, static_cast<int>(i) + 1, c.dates[i], "", "", "", "");
  }
}

TEST_F(AcceptLoanInput, FixedPrincipalBelowTheInterestAsksNothing) {
  LoanForm loan;
  LoanTerms t;
  t.fixd = 1;
  t.ppmt = 10000;
  t.bldu = 1;
  loan.Fill(t);
  ASSERT_EQ(loan.engine.AcceptLoanInput(), 1);
  EXPECT_TRUE(loan.ui.Asked().empty());
  ExpectRow(loan, 1, "", "600.00", "500.00", "100.00", "99,900.00");
}

// The equalized payment is a level payment of principal and interest; a
// fixed-principal loan has none, and its saved file keeps the payment shown.
TEST_F(AcceptLoanInput, AFixedPrincipalLoanWithInterestFreePaymentsIsNotEqualized) {
  const auto schedule = [](long long ppmt, int eqpmt) {
    LoanForm loan;
    LoanTerms t;
    t.prin = 12000000;
    t.lnrt = 72500;
    t.term = 364;
    t.ppmt = ppmt;
    t.fixd = 1;
    t.noint = 3;
    t.eqpmt = eqpmt;
    loan.Fill(t);
    loan.ui.Answer(mb::IdYes);
    EXPECT_EQ(loan.engine.AcceptLoanInput(), 1);
    EXPECT_TRUE(loan.ui.Asked().empty()) << loan.ui.Asked()[0].text;
    EXPECT_EQ(loan.form.Text(GadgetPeriodicPayment), "329.67");
    std::vector<AmortizationGrid::Row> rows;
    for (int row = 1; row <= loan.Rows(); ++row) rows.push_back(loan.Row(row));
    return rows;
  };
  const auto derived = schedule(0, 1);
  ASSERT_EQ(derived.size(), 364u);
  EXPECT_EQ(derived[0][ColPrincipal], "329.67");
  EXPECT_EQ(derived[3][ColPrincipal], "329.67");
  EXPECT_EQ(schedule(32967, 0), derived);
}

TEST_F(AcceptLoanInput, SemiMonthlyEqualizedPaymentCountsTwoPaymentsAMonth) {
  LoanForm loan;
  LoanTerms t;
  t.prin = 1200000;
  t.freq = FreqSemiMonthly15th30th;
  t.term = 12;
  t.lndt[0] = 2025, t.lndt[1] = 1, t.lndt[2] = 5;
  t.pmt1[0] = 2025, t.pmt1[1] = 1, t.pmt1[2] = 15;
  t.noint = 2;
  t.eqpmt = 1;
  loan.Fill(t);
  loan.ui.Answer(mb::IdYes);
  ASSERT_EQ(loan.engine.AcceptLoanInput(), 1);
  // Two interest-free payments of 24 take a little off every payment.
  const double equalized = loan.engine.state.PeriodicPayment;
  EXPECT_LT(equalized, 515.77);
  EXPECT_GT(equalized, 500.00);
  EXPECT_EQ(loan.Rows(), 24);
}

// A derived term is its whole payments, the fraction of one past them left
// out: 600 payments and a half of fixed principal are a term of 600 payments,
// within the limit, not one beyond it.
TEST_F(AcceptLoanInput, AFixedPrincipalTermAFractionPastTheLimitCountsItsWholePayments) {
  const struct {
    int freq;
    int calc;
    long long prin;
    GadgetId field;
    const char* shown;
    int rows;
  } cases[] = {{FreqMonthly, 0, 6005000, GadgetTermYears, "50", 600},
               {FreqWeekly, Basis365x365, 26005000, GadgetTermWeeks, "2600", 2600}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    LoanForm loan;
    LoanTerms t;
    t.freq = c.freq;
    t.calc = c.calc;
    t.prin = c.prin;
    t.term = 0;
    t.fixd = 1;
    t.ppmt = 10000;
    t.pmt1[2] = c.freq == FreqWeekly ? 8 : 1;
    loan.Fill(t);
    ASSERT_EQ(loan.engine.AcceptLoanInput(), 1) << (loan.ui.Asked().empty() ? "" : loan.ui.Asked()[0].text);
    EXPECT_EQ(loan.form.Text(c.field), c.shown);
    EXPECT_EQ(loan.Rows(), c.rows);
  }
}

TEST_F(AcceptLoanInput, ZeroPaymentOnAFixedPrincipalLoanWithoutTermIsRefused) {
  LoanForm loan;
  LoanTerms t;
  t.term = 0;
  t.fixd = 1;
  t.clcpmt = 0;
  loan.Fill(t);
  loan.ui.Answer(mb::IdYes);
  loan.ui.Answer(mb::IdOk);
  EXPECT_EQ(loan.engine.AcceptLoanInput(), 0);
  EXPECT_EQ(loan.ui.Asked().back().text,
            "Term MUST contain a value except\r\nwhen using 'Fixed Principal Payments'");
  EXPECT_EQ(loan.form.State(GadgetFixedPrincipal), 0);
  EXPECT_EQ(loan.form.FocusedGadget(), GadgetTermYears);
  EXPECT_EQ(loan.Rows(), 0);
}

// The odd days' interest is added to the balance with the rest: a payment of
// zero stays zero on the first row too.
TEST_F(AcceptLoanInput, ZeroPaymentKeptAddsTheInterestToTheBalance) {
  struct Case {
    int oddDays;
    const char *interest, *principal, *balance;
  };
  for (const Case& c : {Case{0, "500.00", "-500.00", "100,500.00"},
                        Case{15, "750.00", "-750.00", "100,750.00"}}) {
    SCOPED_TRACE(c.oddDays);
    LoanForm loan;
    LoanTerms t;
    t.clcpmt = 0;
    t.term = 12;
    t.oddy = c.oddDays;
    loan.Fill(t);
    loan.ui.Answer(mb::IdYes);
    ASSERT_EQ(loan.engine.AcceptLoanInput(), 1);
    ExpectRow(loan, 1, "", "0.00", c.interest, c.principal, c.balance);
    ExpectRow(loan, 2, "", "0.00", "", "", "");
    EXPECT_EQ(loan.Rows(), 12);
  }
}

class VariableRate : public AcceptLoanInput {
 protected:
  // 6 % for five years, then a change every year.
  void Calculate(LoanForm& loan, const std::array<std::string, 7>& options) {
    LoanTerms t;
    t.fixvar = RateVariable;
    loan.Fill(t);
    loan.engine.state.VarRateOpts = options;
    ASSERT_EQ(loan.engine.AcceptLoanInput(), 1);
  }
};

TEST_F(VariableRate, WorstCaseRaisesTheRateUpToTheCap) {
  LoanForm loan;
  Calculate(loan, {"5", "0", "1", "0", "8.0000", "1.0000", "1"});
  EXPECT_EQ(loan.engine.state.FirstRateAdjustText, DateText(2029, 1, 1));
  const char* expected[][2] = {{"6.0000", "0,0"}, {"7.0000", "9990,16711935"}, {"7.0000", "0,0"}};
  // Row 60 falls on the adjustment date; the first payment after it is flagged.
  ExpectRow(loan, 60, "2029-01-01", "", "", "", "");
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(loan.Row(60 + i)[ColRate], expected[i][0]);
    EXPECT_EQ(loan.Row(60 + i)[ColStatus], expected[i][1]);
  }
  EXPECT_EQ(loan.form.ListCellColour(GadgetScheduleGrid, 60, 1),
            (MemoryForm::ColourPair{ColourRateAdjusted, palette::White}));
  EXPECT_FALSE(loan.form.ListCellColour(GadgetScheduleGrid, 59, 1).has_value());
  // A new payment for the rest of the term at 7 %.
  EXPECT_NE(loan.Row(61)[ColPayment], loan.Row(60)[ColPayment]);
  EXPECT_EQ(loan.Row(61)[ColPayment], loan.Row(62)[ColPayment]);
  EXPECT_EQ(loan.Row(73)[ColRate], "8.0000");
  EXPECT_EQ(loan.Row(85)[ColRate], "8.0000");  // capped
  EXPECT_EQ(loan.Row(85)[ColStatus], "9990,16711935");
  EXPECT_EQ(loan.form.Text(GadgetGridCaption), CaptionScheduleWorstCase);
  EXPECT_DOUBLE_EQ(loan.engine.state.AnnualRate, 0.06);
  EXPECT_DOUBLE_EQ(loan.engine.state.PeriodicPayment, 599.55);
}

// A saved file keeps the derived payment: typed back in, it must give the same schedule.
TEST_F(VariableRate, AZeroRateLoanGivesOneScheduleWhetherItsPaymentIsDerivedOrTyped) {
  const auto schedule = [this](long long ppmt, bool shorterTerm = false) {
    LoanForm loan;
    LoanTerms t;
    t.lnrt = 0;
    t.ppmt = ppmt;
    t.fixvar = RateVariable;
    loan.Fill(t);
    loan.engine.state.VarRateOpts = {"5", "0", "1", "0", "8.0000", "1.0000", "1"};
    if (shorterTerm) loan.ui.Answer(mb::IdYes);  // "Loan will pay out in 334 months..."
    EXPECT_EQ(loan.engine.AcceptLoanInput(), 1);
    std::vector<AmortizationGrid::Row> rows;
    for (int row = 1; row <= loan.Rows(); ++row) rows.push_back(loan.Row(row));
    return rows;
  };
  const auto derived = schedule(0);
  ASSERT_EQ(derived.size(), 360u);
  EXPECT_EQ(derived[0][ColPayment], "277.78");
  // Fixed principal after the change to 1 %: 277.78 of principal plus the month's interest.
  EXPECT_EQ(derived[60][ColPayment], "347.22");
  EXPECT_EQ(derived[61][ColPayment], "346.99");
  EXPECT_EQ(schedule(27778), derived);
  // Another payment stays a blended loan: one level payment after the change.
  const auto typed = schedule(30000, true);
  EXPECT_EQ(typed[60][ColPayment], typed[61][ColPayment]);
}

// The corrected first payment date is what a saved file keeps: typed in, it gives the same schedule.
TEST_F(VariableRate, ACorrectedSemiMonthlyDateGivesTheScheduleOfTheDateTyped) {
  const auto schedule = [this](int month, int day, bool corrected) {
    LoanForm loan;
    LoanTerms t;
    t.freq = FreqSemiMonthly1st16th;
    t.fixvar = RateVariable;
    t.pmt1[1] = month, t.pmt1[2] = day;
    loan.Fill(t);
    loan.engine.state.VarRateOpts = {"5", "0", "1", "0", "8.0000", "0.1000", "1"};
    if (corrected) loan.ui.Answer(mb::IdYes);  // "...correct the 1st payment date?"
    EXPECT_EQ(loan.engine.AcceptLoanInput(), 1);
    EXPECT_EQ(loan.form.Text(GadgetFirstPaymentDate), DateText(2024, 1, 16));
    std::vector<AmortizationGrid::Row> rows;
    for (int row = 1; row <= loan.Rows(); ++row) rows.push_back(loan.Row(row));
    return rows;
  };
  const auto corrected = schedule(2, 10, true);
  ASSERT_EQ(corrected.size(), 720u);
  // The contract date on the 16th plus five years: the first payment after it is 1 February 2029.
  EXPECT_EQ(corrected[120][ColDate], DateText(2029, 1, 16));
  EXPECT_EQ(corrected[120][ColRate], "6.0000");
  EXPECT_EQ(corrected[121][ColRate], "6.1000");
  EXPECT_EQ(schedule(1, 16, false), corrected);
}

TEST_F(VariableRate, WithoutProjectionOnlyTheAdjustmentRowsAreFlagged) {
  LoanForm loan;
  Calculate(loan, {"5", "0", "1", "0", "8.0000", "1.0000", "0"});
  EXPECT_EQ(loan.Row(61)[ColStatus], "9990,16711935");
  EXPECT_EQ(loan.Row(61)[ColRate], "6.0000");
  EXPECT_EQ(loan.Row(62)[ColStatus], "0,0");
  EXPECT_EQ(loan.Row(73)[ColStatus], "9990,16711935");
  EXPECT_EQ(loan.form.Text(GadgetGridCaption), CaptionSchedule);
}

TEST_F(VariableRate, WithoutFirstAdjustmentNothingIsFlagged) {
  LoanForm loan;
  Calculate(loan, {"0", "0", "1", "0", "0", "0", "1"});
  EXPECT_EQ(loan.engine.state.FirstRateAdjustText, "{...not furnished...}");
  for (int row = 1; row <= 360; ++row) ASSERT_EQ(loan.Row(row)[ColStatus], "0,0") << row;
}

}  // namespace
