// ReadLoanInput, SetSemiMonthlyDays and StepDateField.
#include "loan_form_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "date64.h"
#include "date_text.h"
#include "engine_state.h"
#include "ids.h"
#include "loan_terms.h"
#include "locale_settings.h"
#include "test_locales.h"

namespace {

class LoanStateRoutines : public testing::TestWithParam<TestLocale> {
 protected:
  void SetUp() override { UseLocale(GetParam()); }
};

TEST_P(LoanStateRoutines, ReadLoanInputAfterAnAcceleratedLoanIsLoaded) {
  LoanForm loan;
  LoanTerms t;
  t.freq = FreqAccelBiWeeklyCdn;
  t.term = 650;
  t.noint = 2;
  t.intonly = 3;
  t.fixd = 1;
  loan.Fill(t);
  EXPECT_EQ(loan.engine.ReadLoanInput(), 0);
  const EngineState& s = loan.engine.state;
  EXPECT_EQ(s.PeriodsPerYear, 260);
  EXPECT_EQ(s.DateStepUnit, 2);
  EXPECT_EQ(s.DateStepAmount, 2);
  EXPECT_EQ(s.PaymentCount, 650);
  EXPECT_EQ(s.OriginalTerm, 325);
  EXPECT_DOUBLE_EQ(s.Principal, 100000);
  EXPECT_EQ(s.InterestFreeCount, 2);
  EXPECT_EQ(s.InterestOnlyCount, 0);
  EXPECT_TRUE(s.FixedPrincipal);
  EXPECT_EQ(s.WorkDate, Date64Make(2024, 2, 1, 0, 0, 0));
  for (GadgetId button : {GadgetInsertButton, GadgetDeleteButton, GadgetPrintButton,
                          GadgetExportButton, GadgetResetButton})
    EXPECT_FALSE(loan.form.Enabled(button));
}

// Interest-only payments that extend the schedule are payments of its term,
// as the calculation counts them; without the extension they are part of it.
TEST_P(LoanStateRoutines, ReadLoanInputCountsExtendingInterestOnlyPaymentsInTheTerm) {
  for (const auto& [extend, term] : {std::pair{1, 363}, {0, 360}}) {
    LoanForm loan;
    LoanTerms t;
    t.intonly = 3;
    t.xtnd = extend;
    loan.Fill(t);
    loan.engine.ReadLoanInput();
    EXPECT_EQ(loan.engine.state.OriginalTerm, term) << extend;
    ASSERT_NE(loan.engine.AcceptLoanInput(), 0);
    EXPECT_EQ(loan.engine.state.OriginalTerm, term) << "as the calculation counts them";
  }
}

// A rate change with no payment left after it (a weekly loan's term counts
// its weeks, so every row passes the test of months left) leaves the payment
// as it is: there is nothing to spread the balance over.
TEST_P(LoanStateRoutines, APaymentAfterTheLastOfTheTermStaysAsItIs) {
  LoanForm loan;
  LoanTerms t;
  t.freq = FreqWeekly;
  t.calc = 1;
  t.term = 360;
  t.ppmt = 213165;
  loan.Fill(t);
  ASSERT_EQ(loan.engine.ReadLoanInput(), 0);
  EngineState& s = loan.engine.state;
  for (const int k : {360, 361}) {
    s.Principal = 0.01;
    s.AnnualRate = 3.6;
    s.PeriodicRate = 3.6 / 52;
    s.PeriodicPayment = 2131.65;
    EXPECT_EQ(loan.engine.CalcPeriodicPayment(k), 0);
    EXPECT_EQ(s.PeriodicPayment, 2131.65) << k;
  }
}

TEST_P(LoanStateRoutines, ReadLoanInputCountsPaymentsAndEnablesTheCommands) {
  LoanForm loan;
  LoanTerms t;
  t.freq = FreqSemiAnnual;
  t.term = 18;
  loan.Fill(t);
  loan.form.AppendListRow(GadgetScheduleGrid, {"", "x"});
  loan.engine.ReadLoanInput();
  EXPECT_EQ(loan.engine.state.PaymentCount, 3);
  EXPECT_EQ(loan.engine.state.DateStepAmount, 6);
  EXPECT_TRUE(loan.form.Enabled(GadgetResetButton));
}

TEST_P(LoanStateRoutines, WeeksWithAThousandsSeparator) {
  LoanForm loan;
  LoanTerms t;
  t.freq = FreqWeekly;
  loan.Fill(t);
  loan.form.SetText(GadgetTermWeeks, InLocale("1,300"));
  loan.engine.ReadLoanInput();
  EXPECT_EQ(loan.engine.state.PaymentCount, 1300);
}

TEST_P(LoanStateRoutines, SetSemiMonthlyDaysTakesThePairOfTheItem) {
  LoanForm loan;
  loan.form.SetState(GadgetFrequency, FreqSemiMonthly15th30th);
  loan.engine.SetSemiMonthlyDays();
  EXPECT_EQ(loan.engine.state.SemiMonthlyDays[0], 4);
  EXPECT_EQ(loan.engine.state.SemiMonthlyDays[1], 15);
  EXPECT_EQ(loan.engine.state.SemiMonthlyDays[2], 30);
  loan.form.SetState(GadgetFrequency, FreqMonthly);
  loan.engine.SetSemiMonthlyDays();
  EXPECT_EQ(loan.engine.state.SemiMonthlyDays[0], 4);
  EXPECT_EQ(loan.engine.state.SemiMonthlyDays[2], 30);
}

TEST_P(LoanStateRoutines, StepDateFieldMovesOneDay) {
  struct Case {
    int key;
    Date64 from, to;
  };
  const Case cases[] = {
      {43, Date64Make(2023, 12, 31, 0, 0, 0), Date64Make(2024, 1, 1, 0, 0, 0)},
      {107, Date64Make(2024, 2, 28, 0, 0, 0), Date64Make(2024, 2, 29, 0, 0, 0)},
      {45, Date64Make(2024, 3, 1, 0, 0, 0), Date64Make(2024, 2, 29, 0, 0, 0)},
      {109, Date64Make(2024, 1, 1, 0, 0, 0), Date64Make(2023, 12, 31, 0, 0, 0)},
      {65, Date64Make(2024, 1, 1, 0, 0, 0), Date64Make(2024, 1, 1, 0, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    LoanForm loan;
    loan.program.LastFocusGadget = GadgetFirstPaymentDate;
    loan.form.SetText(GadgetFirstPaymentDate, FormatDate64Locale(c.from));
    EXPECT_EQ(loan.engine.StepDateField(c.key), 0);
    EXPECT_EQ(loan.form.Text(GadgetFirstPaymentDate), FormatDate64Locale(c.to));
    EXPECT_TRUE(loan.form.AllTextSelected(GadgetFirstPaymentDate));
  }
}

TEST_P(LoanStateRoutines, StepDateFieldPicksItsField) {
  LoanForm loan;
  const std::string contract = DateText(2024, 5, 10);
  const std::string insert = DateText(2024, 7, 1);
  loan.form.SetText(GadgetContractDate, contract);
  loan.form.SetText(GadgetInsDate, insert);
  loan.form.OpenWindow(WindowInsertPayment);
  loan.program.LastFocusGadget = GadgetContractDate;
  loan.engine.StepDateField(43);
  EXPECT_EQ(loan.form.Text(GadgetContractDate), DateText(2024, 5, 11));
  EXPECT_EQ(loan.form.Text(GadgetInsDate), insert);

  loan.form.SetFocus(GadgetInsDate);
  loan.engine.StepDateField(45);
  EXPECT_EQ(loan.form.Text(GadgetInsDate), DateText(2024, 6, 30));
  EXPECT_EQ(loan.form.Text(GadgetContractDate), DateText(2024, 5, 11));

  // With no date field in view the key does nothing at all.
  LoanForm other;
  other.program.LastFocusGadget = GadgetLoanAmount;
  other.form.SetText(GadgetContractDate, contract);
  other.engine.StepDateField(43);
  EXPECT_EQ(other.form.Text(GadgetContractDate), contract);
  EXPECT_FALSE(other.form.AllTextSelected(GadgetContractDate));
}

TEST_P(LoanStateRoutines, StepDateFieldCompletesAShortYear) {
  LoanForm loan;
  loan.program.LastFocusGadget = GadgetContractDate;
  std::string text = DateText(2071, 6, 15);
  text.erase(text.find("2071"), 2);  // "71"
  loan.form.SetText(GadgetContractDate, text);
  loan.engine.StepDateField(43);
  EXPECT_EQ(loan.form.Text(GadgetContractDate), DateText(1971, 6, 16));
}

TEST_P(LoanStateRoutines, StepDateFieldReplacesANonDateWithToday) {
  LoanForm loan;
  loan.program.LastFocusGadget = GadgetContractDate;
  loan.form.SetText(GadgetContractDate, "13" + DateSeparator + "45" + DateSeparator + "2024");
  loan.engine.StepDateField(43);
  EXPECT_EQ(loan.form.Text(GadgetContractDate), FormatDate64Locale(Date64Now()));
}

INSTANTIATE_TEST_SUITE_P(BothLocales, LoanStateRoutines,
                         testing::Values(TestLocale::Dot, TestLocale::Comma), LocaleName);

}  // namespace
