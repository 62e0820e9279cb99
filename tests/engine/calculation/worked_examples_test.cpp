// Whole calculations through AcceptLoanInput, from the form to the schedule,
// in both test locales.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "date64.h"
#include "ids.h"
#include "loan_form_fixture.h"
#include "loan_terms.h"
#include "message_box_codes.h"
#include "money_text.h"
#include "number_text.h"
#include "schedule_grid.h"
#include "test_locales.h"

namespace {

class WorkedExample : public testing::TestWithParam<TestLocale> {
 protected:
  void SetUp() override { UseLocale(GetParam()); }

  // Calculates the loan; `answers` are the user's answers in order.
  int Calculate(LoanForm& loan, const LoanTerms& terms, std::initializer_list<int> answers = {}) {
    loan.Fill(terms);
    for (int answer : answers) loan.ui.Answer(answer);
    const int result = loan.engine.AcceptLoanInput();
    EXPECT_EQ(loan.ui.AnswersLeft(), 0u);
    return result;
  }
};

TEST_P(WorkedExample, E1MonthlyLoanDerivesItsPayment) {
  LoanForm loan;
  ASSERT_EQ(Calculate(loan, {}), 1);
  EXPECT_EQ(loan.form.Text(GadgetPeriodicPayment), InLocale("599.55"));
  ASSERT_EQ(loan.Rows(), 360);
  ExpectRow(loan, 1, "2024-02-01", "599.55", "500.00", "99.55", "99,900.45");
  ExpectRow(loan, 360, "2054-01-01", "599.55", "2.99", "596.56", "0.45");
  EXPECT_EQ(loan.Row(1)[ColRate], InLocale("6.0000"));
  EXPECT_EQ(loan.Row(1)[ColNoIntPaid], "0");
  EXPECT_EQ(loan.Row(1)[ColStatus], "0,0");
  EXPECT_EQ(loan.form.Text(GadgetGridCaption), CaptionSchedule);
  EXPECT_EQ(loan.form.FocusedGadget(), GadgetScheduleGrid);
  EXPECT_FALSE(loan.ui.PleaseWaitOpen());
  EXPECT_EQ(loan.ui.PleaseWaitText(), "Calculating 360 payments ...");
  EXPECT_EQ(loan.ui.PleaseWaitProgress().back(), 100);
  EXPECT_EQ(loan.engine.state.WorkDate, Date64Make(2024, 2, 1, 0, 0, 0));
}

TEST_P(WorkedExample, E1FullPayLastTakesUpTheRest) {
  LoanForm loan;
  LoanTerms t;
  t.bldu = 1;
  ASSERT_EQ(Calculate(loan, t), 1);
  ExpectRow(loan, 360, "2054-01-01", "600.00", "2.99", "597.01", "0.00");
}

TEST_P(WorkedExample, E1LargerPaymentPaysOutEarlyWhenConfirmed) {
  LoanForm loan;
  LoanTerms t;
  t.ppmt = 80000;
  ASSERT_EQ(Calculate(loan, t, {mb::IdYes}), 1);
  const auto& asked = loan.ui.Asked();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, "Loan will pay out in 197 months (instead of 360) using a monthly payment of " +
                               FormatCurrencyLocale("800.00") +
                               "\r\n\r\nIs this what you really wanted?");
  EXPECT_EQ(asked[0].title, "Please confirm...");
  EXPECT_EQ(asked[0].flags, 0x24);
  ASSERT_EQ(loan.Rows(), 197);
  EXPECT_EQ(loan.engine.state.ScheduleGrid.RowCount(), 197);
  ExpectRow(loan, 197, "", "525.10", "2.61", "522.49", "0.00");
}

TEST_P(WorkedExample, E1LargerPaymentRefusedBuildsNothing) {
  LoanForm loan;
  LoanTerms t;
  t.ppmt = 80000;
  EXPECT_EQ(Calculate(loan, t, {mb::IdNo}), 0);
  EXPECT_EQ(loan.Rows(), 0);
  EXPECT_EQ(loan.form.FocusedGadget(), GadgetPeriodicPayment);
}

TEST_P(WorkedExample, E2OddDaysRideOnTheFirstPayment) {
  LoanForm loan;
  LoanTerms t;
  t.oddy = 15;
  t.bldu = 1;
  ASSERT_EQ(Calculate(loan, t), 1);
  ExpectRow(loan, 1, "", "849.55", "750.00", "99.55", "99,900.45");
  ExpectRow(loan, 2, "", "599.55", "499.50", "100.05", "");
}

TEST_P(WorkedExample, E3ExactDays365) {
  LoanForm loan;
  LoanTerms t;
  t.calc = Basis365x365;
  ASSERT_EQ(Calculate(loan, t), 1);
  EXPECT_EQ(loan.form.Text(GadgetPeriodicPayment), InLocale("599.69"));
  ExpectRow(loan, 1, "", "", "509.59", "", "");
  ExpectRow(loan, 2, "2024-03-01", "", "476.28", "", "");
  ExpectRow(loan, 360, "", "", "", "", "94.61");
}

TEST_P(WorkedExample, E4ExactDays365Over360) {
  LoanForm loan;
  LoanTerms t;
  t.calc = Basis365x360;
  t.bldu = 1;
  ASSERT_EQ(Calculate(loan, t), 1);
  EXPECT_EQ(loan.form.Text(GadgetPeriodicPayment), InLocale("604.92"));
  ExpectRow(loan, 1, "", "", "516.67", "", "");
  ExpectRow(loan, 360, "", "846.69", "4.35", "842.34", "0.00");
}

TEST_P(WorkedExample, E5WeeklyLoanGetsTheCorrectedRate) {
  LoanForm loan;
  LoanTerms t;
  t.calc = Basis365x365;
  t.freq = FreqWeekly;
  t.term = 1560;
  t.pmt1[0] = 2024, t.pmt1[1] = 1, t.pmt1[2] = 8;
  ASSERT_EQ(Calculate(loan, t), 1);
  EXPECT_EQ(loan.form.Text(GadgetPeriodicPayment), InLocale("138.02"));
  ASSERT_EQ(loan.Rows(), 1560);
  ExpectRow(loan, 1, "2024-01-08", "", "115.07", "", "");
  ExpectRow(loan, 2, "2024-01-15", "", "", "", "");
  ExpectRow(loan, 1560, "", "135.81", "0.16", "135.65", "0.00");

  LoanForm shorter;
  t.term = 728;
  ASSERT_EQ(Calculate(shorter, t), 1);
  EXPECT_EQ(shorter.form.Text(GadgetPeriodicPayment), InLocale("202.90"));
}

TEST_P(WorkedExample, E6BiWeeklyCentAboveThirteenPointThreePercent) {
  struct Case {
    long long rate;
    const char* payment;
    const char* firstInterest;
  };
  for (const Case& c : {Case{130000, "687.15", "498.63"}, Case{140000, "714.49", "536.99"}}) {
    SCOPED_TRACE(c.payment);
    LoanForm loan;
    LoanTerms t;
    t.calc = Basis365x365;
    t.freq = FreqBiWeekly;
    t.term = 520;
    t.lnrt = c.rate;
    t.pmt1[0] = 2024, t.pmt1[1] = 1, t.pmt1[2] = 15;
    ASSERT_EQ(Calculate(loan, t), 1);
    EXPECT_EQ(loan.form.Text(GadgetPeriodicPayment), InLocale(c.payment));
    EXPECT_EQ(loan.Rows(), 260);
    ExpectRow(loan, 1, "2024-01-15", "", c.firstInterest, "", "");
    ExpectRow(loan, 2, "2024-01-29", "", "", "", "");
  }
}

TEST_P(WorkedExample, E7CanadianMonthly) {
  LoanForm loan;
  LoanTerms t;
  t.freq = FreqMonthlyCdn;
  t.term = 300;
  ASSERT_EQ(Calculate(loan, t), 1);
  EXPECT_EQ(loan.form.Text(GadgetPeriodicPayment), InLocale("639.81"));
  ASSERT_EQ(loan.Rows(), 300);
  ExpectRow(loan, 1, "", "639.81", "493.86", "145.95", "99,854.05");
  ExpectRow(loan, 300, "", "637.66", "3.13", "634.53", "0.00");
  EXPECT_EQ(loan.form.Text(GadgetGridCaption), CaptionScheduleCanadian);

  LoanForm odd;
  t.oddy = 10;
  ASSERT_EQ(Calculate(odd, t), 1);
  ExpectRow(odd, 1, "", "804.43", "", "", "");
}

// The same 25-year loan paid twice a year and once a year: each period
// compounds to the same semi-annual rate, 3 % and 6.09 %.
TEST_P(WorkedExample, E7CanadianSemiAnnualAndAnnual) {
  struct Case {
    int frequency;
    int firstYear, firstMonth;
    const char *payment, *interest, *principal, *balance;
    int rows;
  };
  for (const Case& c : {Case{FreqSemiAnnualCdn, 2024, 7, "3,886.55", "3,000.00", "886.55", "99,113.45", 50},
                        Case{FreqAnnualCdn, 2025, 1, "7,889.70", "6,090.00", "1,799.70", "98,200.30", 25}}) {
    SCOPED_TRACE(c.payment);
    LoanForm loan;
    LoanTerms t;
    t.freq = c.frequency;
    t.term = 300;
    t.pmt1[0] = c.firstYear, t.pmt1[1] = c.firstMonth;
    ASSERT_EQ(Calculate(loan, t), 1);
    EXPECT_EQ(loan.form.Text(GadgetPeriodicPayment), InLocale(c.payment));
    ASSERT_EQ(loan.Rows(), c.rows);
    EXPECT_EQ(loan.Row(1)[ColDate], DateText(c.firstYear, c.firstMonth, 1));
    ExpectRow(loan, 1, "", c.payment, c.interest, c.principal, c.balance);
    ExpectRow(loan, c.rows, "", "", "", "", "0.00");
  }
}

TEST_P(WorkedExample, E8AcceleratedBiWeeklyNotesItsPayoff) {
  LoanForm loan;
  LoanTerms t;
  t.freq = FreqAccelBiWeeklyCdn;
  t.term = 1300;
  t.pmt1[0] = 2024, t.pmt1[1] = 1, t.pmt1[2] = 15;
  ASSERT_EQ(Calculate(loan, t, {mb::IdOk}), 1);
  EXPECT_EQ(loan.form.Text(GadgetPeriodicPayment), InLocale("319.90"));
  ASSERT_EQ(loan.ui.Asked().size(), 1u);
  EXPECT_EQ(loan.ui.Asked()[0].text,
            "Loan will pay out in 1094 weeks (" + InLocale("21.04") +
                " years / 547 payments) using an ACCELERATED bi-weekly payment of " +
                FormatCurrencyLocale("319.90"));
  EXPECT_EQ(loan.ui.Asked()[0].title, "For your information...");
  EXPECT_EQ(loan.ui.Asked()[0].flags, 0x40);
  ASSERT_EQ(loan.Rows(), 547);
  ExpectRow(loan, 547, "", "262.56", "", "", "");
  ExpectRow(loan, 2, "2024-01-29", "", "", "", "");
  // The build works on the real payments per year.
  EXPECT_EQ(loan.engine.state.PeriodsPerYear, 26);
}

TEST_P(WorkedExample, E9SemiMonthlyFifteenthAndThirtieth) {
  LoanForm loan;
  LoanTerms t;
  t.prin = 1200000;
  t.freq = FreqSemiMonthly15th30th;
  t.term = 12;
  t.lndt[0] = 2025, t.lndt[1] = 1, t.lndt[2] = 5;
  t.pmt1[0] = 2025, t.pmt1[1] = 1, t.pmt1[2] = 15;
  t.bldu = 1;
  ASSERT_EQ(Calculate(loan, t), 1);
  EXPECT_EQ(loan.form.Text(GadgetPeriodicPayment), InLocale("515.77"));
  ASSERT_EQ(loan.Rows(), 24);
  const char* dates[] = {"2025-01-15", "2025-01-30", "2025-02-15", "2025-02-28", "2025-03-15",
                         "2025-03-30", "2025-04-15"};
  for (int i = 0; i < 7; ++i) ExpectRow(loan, i + 1, dates[i], "", "", "", "");
  ExpectRow(loan, 24, "2025-12-30", "515.90", "", "", "0.00");
}

TEST_P(WorkedExample, E10FixedPrincipalDerivesItsTerm) {
  for (int fullPay : {0, 1}) {
    SCOPED_TRACE(fullPay);
    LoanForm loan;
    LoanTerms t;
    t.prin = 1000000;
    t.term = 0;
    t.ppmt = 30000;
    t.fixd = 1;
    t.bldu = fullPay;
    ASSERT_EQ(Calculate(loan, t), 1);
    EXPECT_EQ(loan.form.Text(GadgetTermYears), "2");
    EXPECT_EQ(loan.form.Text(GadgetTermMonths), "9");
    ASSERT_EQ(loan.Rows(), 33);
    ExpectRow(loan, 1, "", "350.00", "50.00", "300.00", "9,700.00");
    if (fullPay)
      ExpectRow(loan, 33, "", "402.00", "2.00", "400.00", "0.00");
    else
      ExpectRow(loan, 33, "", "302.00", "2.00", "300.00", "100.00");
  }
}

TEST_P(WorkedExample, E11InterestOnlyPaymentsExtendTheSchedule) {
  LoanForm loan;
  LoanTerms t;
  t.intonly = 2;
  t.insesc = 7500;
  t.taxesc = 5000;
  t.othesc = 1000;
  t.bldu = 1;
  ASSERT_EQ(Calculate(loan, t), 1);
  ASSERT_EQ(loan.Rows(), 362);
  for (int row : {1, 2}) {
    ExpectRow(loan, row, "", "500.00", "500.00", "0.00", "100,000.00");
    EXPECT_EQ(loan.Row(row)[ColEscrow], InLocale("0.00"));
    EXPECT_EQ(loan.Row(row)[ColOther], InLocale("0.00"));
  }
  ExpectRow(loan, 3, "", "734.55", "500.00", "99.55", "99,900.45");
  EXPECT_EQ(loan.Row(3)[ColEscrow], InLocale("125.00"));
  EXPECT_EQ(loan.Row(3)[ColOther], InLocale("10.00"));
  ExpectRow(loan, 362, "", "", "", "", "0.00");
  EXPECT_EQ(loan.engine.state.InterestOnlyCount, 2);
}

TEST_P(WorkedExample, E12InterestFreePayments) {
  LoanForm loan;
  LoanTerms t;
  t.noint = 3;
  t.oddy = 15;
  t.bldu = 1;
  ASSERT_EQ(Calculate(loan, t), 1);
  for (int row : {1, 2, 3}) ExpectRow(loan, row, "", "599.55", "0.00", "599.55", "");
  EXPECT_EQ(loan.Rows(), 346);

  LoanForm equalized;
  t.eqpmt = 1;
  ASSERT_EQ(Calculate(equalized, t, {mb::IdYes}), 1);
  ASSERT_EQ(equalized.ui.Asked().size(), 1u);
  EXPECT_EQ(equalized.ui.Asked()[0].title, "Equalized Payment Calculation");
  EXPECT_NE(equalized.ui.Asked()[0].text.find("is:  *** " + FormatCurrencyLocale("590.70") + " ***"),
            std::string::npos);
  EXPECT_EQ(equalized.form.Text(GadgetPeriodicPayment), InLocale("590.70"));
  ASSERT_EQ(equalized.Rows(), 360);
  ExpectRow(equalized, 360, "", "589.65", "", "", "0.00");
}

TEST_P(WorkedExample, E13ZeroRateBecomesFixedPrincipal) {
  LoanForm loan;
  LoanTerms t;
  t.prin = 1200000;
  t.lnrt = 0;
  t.term = 120;
  t.pmt1[0] = 2024, t.pmt1[1] = 1, t.pmt1[2] = 31;
  ASSERT_EQ(Calculate(loan, t), 1);
  EXPECT_EQ(loan.form.Text(GadgetPeriodicPayment), InLocale("100.00"));
  EXPECT_TRUE(loan.engine.state.FixedPrincipal);
  ASSERT_EQ(loan.Rows(), 120);
  const char* dates[] = {"2024-01-31", "2024-02-29", "2024-03-31", "2024-04-30", "2024-05-31"};
  for (int i = 0; i < 5; ++i) ExpectRow(loan, i + 1, dates[i], "100.00", "0.00", "100.00", "");
}

INSTANTIATE_TEST_SUITE_P(BothLocales, WorkedExample,
                         testing::Values(TestLocale::Dot, TestLocale::Comma), LocaleName);

}  // namespace
