// "Copy Values": the calculator's loan becomes a new loan on the first tab,
// which then calculates to the calculator's payment.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "calculator_bench.h"
#include "date64.h"
#include "date_text.h"
#include "form.h"
#include "form_reset.h"
#include "ids.h"
#include "loan_calculator.h"
#include "loan_terms.h"
#include "message_box_codes.h"
#include "preferences.h"

namespace {

using namespace calc_kind;

class CopyValues : public testing::Test {
 protected:
  CalculatorBench calc;
  int calculateClicks = 0;
  const Date64 today = Date64Make(2010, 3, 5, 0, 0, 0);

  void SetUp() override {
    PrefFrequency = FreqMonthly;
    ResetLoanForm(calc.bench);
    calc.session.DataModified = false;
    calc.session.CurrentTab = 2;
    calc.bench.clickButton = [this](GadgetId button) {
      if (button == GadgetCalcButtonCalc) ++calculateClicks;
    };
    calc.form.AppendListRow(GadgetScheduleGrid, {"", "1/1/2010"});
    calc.form.SetText(GadgetGridCaption, "old caption");
    calc.Enter("100,000.00", "6.0000", "599.55", "30", "0", "0");
  }

  // Over a loan that is saved.
  int Copy(Date64 on) {
    calc.session.DataModified = false;
    return CopyCalculatorValues(calc.bench, calc.shell, on);
  }
  std::string Date(int y, int m, int d) const { return FormatDate64Locale(Date64Make(y, m, d, 0, 0, 0)); }
};

TEST_F(CopyValues, MonthlyLoanStartsTodayAndCalculatesToTheSamePayment) {
  calc.Choose(Monthly, 2);
  Copy(today);
  Form& form = calc.form;
  EXPECT_EQ(form.Text(GadgetLoanAmount), "100,000.00");
  EXPECT_EQ(form.Text(GadgetInterestRate), "6.0000");
  EXPECT_EQ(form.Text(GadgetTermYears), "30");
  EXPECT_EQ(form.Text(GadgetPeriodicPayment), "599.55");
  EXPECT_EQ(form.State(GadgetFrequency), FreqMonthly);
  EXPECT_EQ(form.State(GadgetInterestBasis), Basis365x360);
  EXPECT_EQ(calc.window.ToolTip(GadgetInterestBasis), "365/360 (Exact # of days)");
  EXPECT_EQ(calc.window.ToolTip(GadgetFrequency), "");
  EXPECT_EQ(form.State(GadgetRateType), RateFixed);
  EXPECT_EQ(form.Text(GadgetContractDate), Date(2010, 3, 5));
  EXPECT_EQ(form.Text(GadgetFirstPaymentDate), Date(2010, 4, 5));
  EXPECT_TRUE(form.Visible(GadgetTermYears));
  EXPECT_FALSE(form.Visible(GadgetTermWeeks));
  EXPECT_EQ(form.Text(GadgetTermYearsLabel), "Loan Term - Years:");
  EXPECT_EQ(form.ListRowCount(GadgetScheduleGrid), 0);
  EXPECT_EQ(form.Text(GadgetGridCaption), CaptionSchedule);
  EXPECT_FALSE(form.Enabled(GadgetEqualize));
  EXPECT_FALSE(form.Enabled(GadgetExtend));
  EXPECT_EQ(calc.engine.state.PeriodsPerYear, 12);
  EXPECT_EQ(calc.engine.state.VarRateOpts[4], "0.0000");
  EXPECT_TRUE(calc.session.DataModified);
  EXPECT_EQ(calc.tabsShown, std::vector<int>{0});
  EXPECT_EQ(calc.form.FocusedGadget(), GadgetLoanName);

  calc.Choose(Monthly, 0);
  Copy(today);
  calc.ui.Answer(mb::IdOk);  // whatever the calculation has to say about the dates
  ASSERT_EQ(calc.engine.AcceptLoanInput(), 1);
  EXPECT_EQ(calc.engine.state.ScheduleGrid[0][ColPayment], "599.55");
}

// The copy carries no payment here, so the schedule derives its own: it must
// come to the calculator's on every kind of frequency and basis that the two
// compute alike.
TEST_F(CopyValues, ScheduleDerivesTheCalculatorsPayment) {
  struct Case {
    const char* name;
    CalcKind kind;
    int basis;
    const char* term;  // "years/months" or weeks
  };
  const Case cases[] = {
      {"annual 360/360", Annual, 0, "30/0"},         {"quarterly 365/365", {false, 3}, 1, "30/0"},
      {"monthly 365/360", Monthly, 2, "30/0"},       {"semi-annual 365/365", {false, 4}, 1, "30/0"},
      {"semi-monthly", SemiMonthly, 0, "30/0"},      {"bi-weekly 365/365", BiWeekly, 1, "1560"},
      {"weekly 365/365", Weekly, 1, "1560"},         {"Canadian annual", AnnualCdn, 0, "25/0"},
      {"Canadian monthly", MonthlyCdn, 0, "25/0"},   {"Canadian bi-weekly", {true, 3}, 0, "1300"},
      {"accelerated bi-weekly", AccelBiWeeklyCdn, 0, "1300"}, {"accelerated weekly", AccelWeeklyCdn, 0, "1300"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CalculatorBench fresh;
    ResetLoanForm(fresh.bench);
    fresh.Choose(c.kind, c.basis);
    const std::string term = c.term;
    const size_t slash = term.find('/');
    if (slash == std::string::npos) fresh.Enter("100,000.00", "6.0000", "0.00", "0", "0", term);
    else fresh.Enter("100,000.00", "6.0000", "0.00", term.substr(0, slash), term.substr(slash + 1), "0");
    fresh.Calculate();
    const std::string payment = fresh.form.Text(GadgetCalcPayment);
    ASSERT_NE(payment, "0.00");

    fresh.form.SetText(GadgetCalcPayment, "0.00");
    fresh.ui.Answer(mb::IdNo);
    fresh.session.DataModified = false;
    CopyCalculatorValues(fresh.bench, fresh.shell, today);
    if (c.kind.canadian && c.kind.item >= AccelBiWeeklyCdn.item) fresh.ui.Answer(mb::IdOk);  // its pay-out note
    ASSERT_EQ(fresh.engine.AcceptLoanInput(), 1);
    EXPECT_EQ(fresh.engine.state.ScheduleGrid[0][ColPayment], payment);
  }
}

TEST_F(CopyValues, FrequencyMapping) {
  struct Case {
    const char* name;
    CalcKind kind;
    int basis;
    int prefFrequency;
    int index;
    int periodsPerYear;
    int basisAfter;
    bool inWeeks;
  };
  const Case cases[] = {
      {"annual", Annual, 0, FreqMonthly, FreqAnnual, 1, 0, false},
      {"bi-weekly", BiWeekly, 1, FreqMonthly, FreqBiWeekly, 26, 1, true},
      {"weekly", Weekly, 1, FreqMonthly, FreqWeekly, 52, 1, true},
      {"semi-monthly, preferred pair", SemiMonthly, 0, FreqSemiMonthly10th25th, FreqSemiMonthly10th25th, 24, 0,
       false},
      {"semi-monthly, no preferred pair", SemiMonthly, 0, FreqQuarterly, FreqSemiMonthly1st16th, 24, 0, false},
      {"Canadian monthly", MonthlyCdn, 0, FreqMonthly, FreqMonthlyCdn, 12, 0, false},
      {"accelerated weekly on 365/365", AccelWeeklyCdn, 1, FreqMonthly, FreqAccelWeeklyCdn, 52, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrefFrequency = c.prefFrequency;
    calc.Choose(c.kind, c.basis);
    Copy(today);
    EXPECT_EQ(calc.form.State(GadgetFrequency), c.index);
    EXPECT_EQ(calc.engine.state.PeriodsPerYear, c.periodsPerYear);
    EXPECT_EQ(calc.form.State(GadgetInterestBasis), c.basisAfter);
    EXPECT_EQ(calc.form.Visible(GadgetTermWeeks), c.inWeeks);
    EXPECT_EQ(calc.form.Visible(GadgetTermMonthsLabel), !c.inWeeks);
    const bool named = c.index >= FreqSemiMonthly1st16th && c.index != FreqWeekly;
    EXPECT_EQ(calc.window.ToolTip(GadgetFrequency), named ? FrequencyItems[c.index].text : "");
  }
}

TEST_F(CopyValues, SemiMonthlyFirstPaymentFitsThePair) {
  struct Case {
    int pref;
    Date64 today;
    Date64 first;
  };
  const Case cases[] = {
      // 15 days ahead is the 12th: the 16th.
      {FreqSemiMonthly1st16th, Date64Make(2010, 2, 25, 0, 0, 0), Date64Make(2010, 3, 16, 0, 0, 0)},
      // the 20th: the 16th of that month, 11 days ahead.
      {FreqSemiMonthly1st16th, Date64Make(2010, 3, 5, 0, 0, 0), Date64Make(2010, 3, 16, 0, 0, 0)},
      // the 30th of a 31-day month: the 16th is a day ahead, so the 1st of the next.
      {FreqSemiMonthly1st16th, Date64Make(2010, 3, 15, 0, 0, 0), Date64Make(2010, 4, 1, 0, 0, 0)},
      // early February on the 15th/30th pair: the last day of February.
      {FreqSemiMonthly15th30th, Date64Make(2010, 2, 3, 0, 0, 0), Date64Make(2010, 2, 28, 0, 0, 0)},
      {FreqSemiMonthly15th30th, Date64Make(2012, 2, 3, 0, 0, 0), Date64Make(2012, 2, 29, 0, 0, 0)},
      // 15 days ahead is the 27th, the 16th is only four days ahead: the 1st of December.
      {FreqSemiMonthly1st16th, Date64Make(2010, 11, 12, 0, 0, 0), Date64Make(2010, 12, 1, 0, 0, 0)},
      // 15 days ahead is the 29th, the 20th is only six days ahead: past December into January.
      {FreqSemiMonthly5th20th, Date64Make(2010, 12, 14, 0, 0, 0), Date64Make(2011, 1, 5, 0, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(FormatDate64Locale(c.today));
    PrefFrequency = c.pref;
    calc.Choose(SemiMonthly, 0);
    Copy(c.today);
    EXPECT_EQ(calc.form.Text(GadgetContractDate), FormatDate64Locale(c.today));
    EXPECT_EQ(calc.form.Text(GadgetFirstPaymentDate), FormatDate64Locale(c.first));
    EXPECT_EQ(calc.engine.state.WorkDate, c.first);
    EXPECT_EQ(calc.engine.state.SemiMonthlyDays[0], c.pref - 4);
  }
}

TEST_F(CopyValues, NoAmountCopiesNothing) {
  for (const char* amount : {"0.00", "12.3.4", "-5.00"}) {
    SCOPED_TRACE(amount);
    calc.form.SetText(GadgetCalcAmount, amount);
    calc.form.SetText(GadgetLoanAmount, "1.00");
    calc.ui.Answer(mb::IdOk);
    Copy(today);
    EXPECT_EQ(calc.ui.Asked().back().text, "No Loan Amount entered!");
    EXPECT_EQ(calc.ui.Asked().back().title, "Unable to proceed...");
    EXPECT_EQ(mb::IconOf(calc.ui.Asked().back().flags), mb::IconExclamation);
    EXPECT_EQ(calc.form.Text(GadgetCalcAmount), "0.00");
    EXPECT_EQ(calc.form.Text(GadgetLoanAmount), "1.00");
    EXPECT_EQ(calc.form.FocusedGadget(), GadgetCalcAmount);
  }
}

// The calculator takes longer terms and higher rates than a loan's fields
// show: such a value is refused, and nothing is copied, rather than written
// into the loan whole and saved in a file that does not open again.
TEST_F(CopyValues, AValueWiderThanTheLoansFieldCopiesNothing) {
  const struct {
    GadgetId field;
    const char* value;
    const char* loanField;
    const char* largest;
  } cases[] = {{GadgetCalcRate, "100.0000", "Interest Rate", "99.9999"},
               {GadgetCalcRate, "203.3106", "Interest Rate", "99.9999"},
               {GadgetCalcYears, "10000", "Loan Term - Years", "9999"},
               {GadgetCalcMonths, "10000", "Mos", "9999"},
               {GadgetCalcWeeks, "10000", "Term - in WEEKS", "9999"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    CalculatorBench fresh;
    fresh.Enter("100,000.00", "6.0000", "599.55", "30", "0", "0");
    fresh.form.SetText(c.field, c.value);
    fresh.form.SetText(GadgetLoanAmount, "1.00");
    fresh.ui.Answer(mb::IdOk);
    CopyCalculatorValues(fresh.bench, fresh.shell, today);
    ASSERT_EQ(fresh.ui.Asked().size(), 1u);
    EXPECT_EQ(fresh.ui.Asked()[0].title, "Unable to proceed...");
    EXPECT_EQ(fresh.ui.Asked()[0].text, std::string("The loan form's '") + c.loanField + "' field cannot hold " +
                                            c.value + " (the most it holds is " + c.largest +
                                            ")... nothing has been copied.\r\n\r\nPlease change the value in the "
                                            "calculator and try again.");
    EXPECT_EQ(fresh.form.FocusedGadget(), c.field);
    EXPECT_EQ(fresh.form.Text(GadgetLoanAmount), "1.00");
  }
  // The widest each loan field shows is copied.
  calc.Enter("100,000.00", "99.9999", "599.55", "9999", "9999", "9999");
  Copy(today);
  EXPECT_EQ(calc.form.Text(GadgetInterestRate), "99.9999");
  EXPECT_EQ(calc.form.Text(GadgetTermMonths), "9999");
}

TEST_F(CopyValues, ZeroPaymentIsCalculatedFirstOrCopiedAsZero) {
  calc.form.SetText(GadgetCalcPayment, "0.00");
  calc.ui.Answer(mb::IdYes);
  Copy(today);
  EXPECT_EQ(calc.ui.Asked().back().text,
            "You have not yet calculated the Periodic Payment amount...\r\n\r\nDo you want to do this now?");
  EXPECT_EQ(calculateClicks, 1);
  EXPECT_EQ(calc.form.FocusedGadget(), GadgetCalcPayment);
  EXPECT_EQ(calc.form.Text(GadgetLoanAmount), "0.00");

  calc.ui.Answer(mb::IdNo);
  Copy(today);
  EXPECT_EQ(calculateClicks, 1);
  EXPECT_EQ(calc.form.Text(GadgetLoanAmount), "100,000.00");
  EXPECT_EQ(calc.form.Text(GadgetPeriodicPayment), "0.00");
}

TEST_F(CopyValues, UnsavedLoanIsOfferedForSavingFirst) {
  struct Case {
    int answer;
    int saveAsRuns;
    bool copied;
  };
  for (const Case& c : {Case{mb::IdYes, 1, false}, Case{mb::IdCancel, 0, false}, Case{mb::IdNo, 0, true}}) {
    SCOPED_TRACE(c.answer);
    CalculatorBench fresh;
    fresh.Enter("100,000.00", "6.0000", "599.55", "30", "0", "0");
    fresh.session.DataModified = true;
    fresh.ui.Answer(c.answer);
    CopyCalculatorValues(fresh.bench, fresh.shell, today);
    EXPECT_EQ(fresh.ui.Asked().back().title, "CAUTION");
    EXPECT_EQ(fresh.ui.Asked().back().flags, mb::YesNoCancel | mb::IconQuestion);
    EXPECT_EQ(fresh.saveAsRuns, c.saveAsRuns);
    EXPECT_EQ(fresh.form.Text(GadgetLoanAmount) == "100,000.00", c.copied);
    EXPECT_EQ(fresh.session.DataModified, true);
  }
}

TEST_F(CopyValues, RateIsCheckedAndNeverNegative) {
  struct Case {
    const char* rate;
    const char* copied;
  };
  for (const Case& c : {Case{"6.5%", "6.5000"}, Case{"6.5.1", "0.0000"}, Case{"-3.0000", "0.0000"},
                        Case{"7.12345", "7.1235"}}) {
    SCOPED_TRACE(c.rate);
    calc.form.SetText(GadgetCalcRate, c.rate);
    Copy(today);
    EXPECT_EQ(calc.form.Text(GadgetInterestRate), c.copied);
  }
}

}  // namespace
