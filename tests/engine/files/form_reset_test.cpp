// A new loan from the preferences: the form, the semi-monthly first payment,
// and the calculators.
#include "form_reset.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "data_file_workbench.h"
#include "date64.h"
#include "date_text.h"
#include "loan_form_fixture.h"
#include "loan_terms.h"
#include "locale_settings.h"
#include "main_window_extras.h"
#include "preferences.h"
#include "test_locales.h"

namespace {

class FormResetTest : public testing::Test {
 protected:
  void SetUp() override {
    LocaleSetup(DotLocale());
    t.program.ProgramFolder = folder.Path();
    t.window.SetMenuItemChecked(MenuShowToolTips, true);
  }

  ScratchFolder folder;
  TestBench t;
};

TEST_F(FormResetTest, AMonthlyDefaultGivesANewLoanOneMonthOut) {
  t.form.SetText(GadgetAccountNumber, "A-1001");
  t.form.SetText(GadgetBorrowerName, "Someone");
  t.session.DataModified = true;
  t.program.GridModified = true;
  ResetLoanForm(t.bench);

  const Date64 today = TextToDate(FormatDate64Locale(Date64Now()), UserDateMask);
  EXPECT_EQ(t.form.Text(GadgetContractDate), FormatDate64Locale(today));
  EXPECT_EQ(t.form.Text(GadgetFirstPaymentDate), FormatDate64Locale(AddToDate(today, 1, 1, 0)));
  EXPECT_EQ(t.engine.state.PeriodsPerYear, 12);
  EXPECT_TRUE(t.form.Visible(GadgetTermYears));
  EXPECT_FALSE(t.form.Visible(GadgetTermWeeks));
  EXPECT_EQ(t.form.Text(GadgetTermYearsLabel), "Loan Term - Years:");
  EXPECT_EQ(t.form.Text(GadgetLoanAmount), "0.00");
  EXPECT_EQ(t.form.Text(GadgetInterestRate), "0.0000");
  EXPECT_EQ(t.form.Text(GadgetAccountNumber), "A-1001");
  EXPECT_EQ(t.form.Text(GadgetBorrowerName), "");
  EXPECT_EQ(t.form.State(GadgetExtend), 1);
  EXPECT_FALSE(t.form.Enabled(GadgetExtend));
  EXPECT_EQ(t.engine.state.VarRateOpts[4], "0.0000");
  EXPECT_FALSE(t.session.DataModified);
  EXPECT_FALSE(t.program.GridModified);
  EXPECT_EQ(t.session.ScheduleComments[0][0], DefaultComments[0][0]);
  EXPECT_EQ(t.window.ToolTip(GadgetClearButton),
            "Clears all current entries and reinitializes form for new data");
}

TEST_F(FormResetTest, AnAcceleratedCanadianDefaultTakesTheTermInWeeks) {
  PrefFrequency = FreqAccelBiWeeklyCdn;
  ResetLoanForm(t.bench);
  EXPECT_TRUE(t.form.Visible(GadgetTermWeeks));
  EXPECT_FALSE(t.form.Visible(GadgetTermMonthsLabel));
  EXPECT_EQ(t.form.Text(GadgetTermYearsLabel), "Term - in WEEKS:");
  const Date64 today = TextToDate(t.form.Text(GadgetContractDate), UserDateMask);
  EXPECT_EQ(t.form.Text(GadgetFirstPaymentDate), FormatDate64Locale(AddToDate(today, 2, 2, 0)));
}

TEST_F(FormResetTest, PreferencesNamingNoChoiceFallBack) {
  PrefFrequency = FreqCanadianSeparator;
  PrefReportStyle = 7;
  ResetLoanForm(t.bench);
  EXPECT_EQ(t.form.State(GadgetFrequency), FreqMonthly);
  EXPECT_EQ(t.engine.state.PeriodsPerYear, 12);
  EXPECT_EQ(PrefFrequency, FreqMonthly);
  EXPECT_EQ(t.form.State(GadgetStyleColumnar), 1);
  EXPECT_EQ(t.session.ReportStyleOption, 0);
}

TEST_F(FormResetTest, BlankDefaultCommentsLeaveTheCommentOptionsOff) {
  DefaultComments[0] = {"   ", "1"};
  ResetLoanForm(t.bench);
  EXPECT_EQ(t.form.Text(static_cast<GadgetId>(310)), "");
  EXPECT_EQ(t.session.ScheduleComments[0][0], "");
  EXPECT_FALSE(t.form.Enabled(GadgetCommentsOnSchedule));
  EXPECT_FALSE(t.form.Enabled(GadgetCommentsOnSummary));

  DefaultComments[2] = {" Bold note ", "1"};
  ResetLoanForm(t.bench);
  EXPECT_EQ(t.form.Text(static_cast<GadgetId>(312)), "Bold note");
  EXPECT_EQ(t.form.State(static_cast<GadgetId>(295)), 1);
  EXPECT_EQ(t.window.Font(static_cast<GadgetId>(312)), ProgramFont::Arial8Bold);
  EXPECT_TRUE(t.form.Enabled(GadgetCommentsOnSchedule));
  DefaultComments[2] = {"", "0"};
}

TEST_F(FormResetTest, SemiMonthlyFirstPaymentMovesOntoThePair) {
  const struct {
    int pair;
    int contract[3];
    int expected[3];
    int k;
  } cases[] = {{4, {2023, 2, 20}, {2023, 2, 28}, 2},
               {4, {2023, 2, 27}, {2023, 3, 15}, 1},
               {1, {2023, 3, 14}, {2023, 4, 1}, 1},
               {1, {2023, 3, 10}, {2023, 3, 16}, 2},
               {1, {2023, 11, 20}, {2023, 12, 1}, 1},
               {1, {2023, 11, 30}, {2023, 12, 16}, 2},
               {1, {2023, 12, 20}, {2024, 1, 1}, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.contract[1]) + "/" + std::to_string(c.contract[2]) + "/" +
                 std::to_string(c.contract[0]));
    EngineState& state = t.engine.state;
    state.SemiMonthlyDays = {static_cast<int16_t>(c.pair),
                             static_cast<int16_t>(SemiMonthlyPairs[c.pair][0]),
                             static_cast<int16_t>(SemiMonthlyPairs[c.pair][1]), 0};
    const Date64 contract = Date64Make(c.contract[0], c.contract[1], c.contract[2], 0, 0, 0);
    t.form.SetText(GadgetContractDate, FormatDate64Locale(contract));
    t.form.SetText(GadgetFirstPaymentDate, FormatDate64Locale(AddToDate(contract, 3, 15, 0)));
    PlaceSemiMonthlyFirstPayment(t.form, state);
    EXPECT_EQ(t.form.Text(GadgetFirstPaymentDate), DateText(c.expected[0], c.expected[1], c.expected[2]));
    EXPECT_EQ(state.SemiMonthlyDays[3], c.k);
  }
}

TEST_F(FormResetTest, ALateFeeDefaultFillsItsFields) {
  PrefLateFee = 1;
  const struct {
    int32_t days;
    double amount, percent;
    const char *daysShown, *amountShown, *percentShown;
  } cases[] = {
      {10, 1234.5, 5, "10", "1,234.50", "5.0000"},
      // Every digit a loan's fields hold: a new loan saved keeps the defaults whole.
      {1234, 0, 100.5, "1234", "0.00", "100.5000"},
      {99999, 999999999.99, 999.9999, "99999", "999,999,999.99", "999.9999"},
      // A default one digit wider than its field is none, never one cut to its
      // last digits (23456, 234,567,890.15, 234.5678).
      {123456, 1234567890.15, 1234.5678, "0", "0.00", "0.0000"},
  };
  for (const auto& c : cases) {
    PrefLateFeeDays = c.days;
    PrefLateFeeAmount = c.amount;
    PrefLateFeePercent = c.percent;
    ResetLoanForm(t.bench);
    EXPECT_EQ(t.form.Text(GadgetLateFeeDays), c.daysShown);
    EXPECT_EQ(t.form.Text(GadgetLateFeeAmount), c.amountShown);
    EXPECT_EQ(t.form.Text(GadgetLateFeePercent), c.percentShown);
    EXPECT_TRUE(t.form.Enabled(GadgetLateFeeDays));
  }
  PrefLateFeeDays = 0;
  PrefLateFeeAmount = PrefLateFeePercent = 0;
}

TEST_F(FormResetTest, ADefaultRateFillsTheRateField) {
  const std::string before = PrefDefaultRate;
  // A default wider than the rate field (stored so by an older program) is
  // none, as a late fee's is, never one cut to its last digits (23.0000).
  for (const auto& [stored, shown] : {std::pair{"7.1250", "7.1250"}, std::pair{"99.9999", "99.9999"},
                                      std::pair{"123.0000", "0.0000"}}) {
    PrefDefaultRate = stored;
    ResetLoanForm(t.bench);
    EXPECT_EQ(t.form.Text(GadgetInterestRate), shown) << stored;
  }
  PrefDefaultRate = before;
}

TEST_F(FormResetTest, ThePrintFormatFollowsItsPreference) {
  const GadgetId useHtml = static_cast<GadgetId>(GadgetUsePdf - 1);
  for (const int8_t pdf : {1, 0}) {
    SCOPED_TRACE(static_cast<int>(pdf));
    PrefPdfFormat = pdf;
    t.form.SetState(GadgetUsePdf, 1 - pdf);
    t.form.SetState(useHtml, pdf);
    ResetLoanForm(t.bench);
    EXPECT_EQ(t.form.State(GadgetUsePdf), pdf);
    EXPECT_EQ(t.form.State(useHtml), 1 - pdf);
  }
}

TEST_F(FormResetTest, TheCalculatorFollowsTheFrequencyPreference) {
  const struct {
    int preference;
    bool canadian;
    int item, cdnItem;
    bool weeks;
  } cases[] = {{FreqAccelBiWeeklyCdn, true, 2, 5, true}, {FreqMonthlyCdn, true, 2, 2, false},
               {FreqSemiMonthly10th25th, false, 5, 2, false}, {FreqWeekly, false, 6, 2, true},
               {FreqCanadianSeparator, false, 2, 2, false},   {25, false, 2, 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.preference);
    PrefFrequency = c.preference;
    PrefInterestBasis = Basis365x360;
    ResetLoanCalculator(t.bench);
    EXPECT_EQ(t.form.State(GadgetCalcCdn), c.canadian ? 1 : 0);
    EXPECT_EQ(t.form.State(GadgetCalcFrequency), c.item);
    EXPECT_EQ(t.form.State(GadgetCalcFrequencyCdn), c.cdnItem);
    EXPECT_EQ(t.form.Enabled(GadgetCalcWeeks), c.weeks);
    EXPECT_EQ(t.form.Enabled(GadgetCalcYears), !c.weeks);
    EXPECT_EQ(t.form.State(GadgetCalcBasis360x360), c.canadian ? 1 : 0);
    EXPECT_EQ(t.form.Text(GadgetCalcRateLabel),
              c.canadian ? "Annual Interest Rate:" : "Nominal Interest Rate:");
    EXPECT_EQ(t.form.Text(GadgetBreakevenMonths), "0.00");
  }
}

// The odd days start at 0 on every basis, and only 30-day months let them
// be typed or calculated: whatever the form showed before.
TEST_F(FormResetTest, TheOddDaysAreOpenOnlyOnThe360Basis) {
  for (const int basis : {Basis360x360, Basis365x365, Basis365x360}) {
    for (const bool before : {false, true}) {
      SCOPED_TRACE(testing::Message() << "basis " << basis << ", enabled before " << before);
      PrefInterestBasis = static_cast<int16_t>(basis);
      t.form.SetText(GadgetOddDays, "12");
      t.form.SetEnabled(GadgetOddDays, before);
      t.form.SetEnabled(GadgetOddDaysButton, before);
      ResetLoanForm(t.bench);
      EXPECT_EQ(t.form.Text(GadgetOddDays), "0");
      EXPECT_EQ(t.form.Enabled(GadgetOddDays), basis == Basis360x360);
      EXPECT_EQ(t.form.Enabled(GadgetOddDaysButton), basis == Basis360x360);
    }
  }
}

}  // namespace
