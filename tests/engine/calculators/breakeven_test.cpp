// The refinancing breakeven calculator: totals, savings, the enable rules of
// its buttons, the months and the report request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "breakeven.h"
#include "file_dialog_doubles.h"
#include "ids.h"
#include "locale_settings.h"
#include "locale_source.h"
#include "memory_form.h"
#include "memory_workbench.h"
#include "number_text.h"
#include "scripted_ui.h"
#include "test_locales.h"
#include "ui.h"

namespace {

class Breakeven : public testing::Test {
 protected:
  MemoryForm form;

  void SetUp() override {
    LocaleSetup(DotLocale());
    for (int field = GadgetBreakevenCost1; field <= GadgetBreakevenMonths; ++field)
      form.SetText(static_cast<GadgetId>(field), "0.00");
    form.SetEnabled(GadgetBreakevenCalc, false);
    form.SetEnabled(GadgetBreakevenPrint, false);
  }

  // The user types into a field and leaves it; its snapshot was its text before.
  void Type(GadgetId field, const std::string& text) {
    const std::string snapshot = StripThousands(form.Text(field));
    form.SetText(field, text);
    BreakevenFieldLeft(form, field, snapshot);
  }
};

TEST_F(Breakeven, MonthsToBreakEvenRoundHalfUpToCents) {
  struct Case {
    double costs, savings, months;
  };
  const Case cases[] = {{2000, 100, 20}, {1000, 300, 3.33}, {1000, 600, 1.67}, {1, 200, 0.01}, {1, 300, 0}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(BreakevenMonths(c.costs, c.savings), c.months);
}

TEST_F(Breakeven, TotalsSavingsAndTheCalculation) {
  Type(GadgetBreakevenCost1, "1,500.00");
  Type(GadgetBreakevenCost2, "500.00");
  EXPECT_EQ(form.Text(GadgetBreakevenTotal), "2,000.00");
  EXPECT_FALSE(form.Enabled(GadgetBreakevenCalc));
  Type(GadgetBreakevenPaymentNow, "1,200.00");
  Type(GadgetBreakevenPaymentNew, "1,100.00");
  EXPECT_EQ(form.Text(GadgetBreakevenSavings), "100.00");
  EXPECT_TRUE(form.Enabled(GadgetBreakevenCalc));
  EXPECT_FALSE(form.Enabled(GadgetBreakevenPrint));
  EXPECT_EQ(form.Text(GadgetBreakevenMonths), "- - - ");

  EXPECT_TRUE(CalculateBreakeven(form));
  EXPECT_EQ(form.Text(GadgetBreakevenMonths), "20");
  EXPECT_TRUE(form.Enabled(GadgetBreakevenPrint));

  // A changed cost makes the months stale, and they cannot be printed until
  // calculated again; leaving a field unchanged does not.
  Type(GadgetBreakevenCost3, "0.00");
  EXPECT_EQ(form.Text(GadgetBreakevenMonths), "20");
  EXPECT_TRUE(form.Enabled(GadgetBreakevenPrint));
  Type(GadgetBreakevenCost3, "100.00");
  EXPECT_EQ(form.Text(GadgetBreakevenMonths), "- - - ");
  EXPECT_FALSE(form.Enabled(GadgetBreakevenPrint));
  EXPECT_TRUE(form.Enabled(GadgetBreakevenCalc));
}

// Five costs of the largest amount a field takes: the total and the months
// keep every digit, and the months are worked out from the whole total.
TEST_F(Breakeven, LargestCostsKeepEveryDigit) {
  Type(GadgetBreakevenCost1, "600,000,000.00");
  Type(GadgetBreakevenCost2, "600,000,000.00");
  EXPECT_EQ(form.Text(GadgetBreakevenTotal), "1,200,000,000.00");
  for (GadgetId cost : {GadgetBreakevenCost1, GadgetBreakevenCost2, GadgetBreakevenCost3, GadgetBreakevenCost4,
                        GadgetBreakevenCost5})
    Type(cost, "999,999,999.99");
  EXPECT_EQ(form.Text(GadgetBreakevenTotal), "4,999,999,999.95");
  Type(GadgetBreakevenPaymentNow, "1,000.01");
  Type(GadgetBreakevenPaymentNew, "1,000.00");
  EXPECT_TRUE(CalculateBreakeven(form));
  EXPECT_EQ(form.Text(GadgetBreakevenMonths), "499999999995");
}

// The widest months a cent of savings or a few give, in either locale's
// separators: every whole digit, and the decimals that are not zeros, as the
// months of a small refinancing show them ("3.33", "20").
TEST_F(Breakeven, TheWidestMonthsKeepEveryDigitAndTheirDecimals) {
  struct Case {
    const char* lastCost;
    const char* newPayment;
    const char* months;
  };
  const Case cases[] = {
      {"999,999,999.99", "1,000.00", "499999999995"},
      {"999,999,999.98", "999.98", "166666666664.67"},
      {"999,999,999.99", "999.99", "249999999997.5"},
      {"999,999,999.99", "999.94", "71428571427.86"},
  };
  for (const LocaleSource& locale : {DotLocale(), CommaLocale()}) {
    LocaleSetup(locale);
    for (const Case& c : cases) {
      SCOPED_TRACE(InLocale(c.months));
      for (GadgetId cost : {GadgetBreakevenCost1, GadgetBreakevenCost2, GadgetBreakevenCost3, GadgetBreakevenCost4})
        Type(cost, InLocale("999,999,999.99"));
      Type(GadgetBreakevenCost5, InLocale(c.lastCost));
      Type(GadgetBreakevenPaymentNow, InLocale("1,000.01"));
      Type(GadgetBreakevenPaymentNew, InLocale(c.newPayment));
      ASSERT_TRUE(CalculateBreakeven(form));
      EXPECT_EQ(form.Text(GadgetBreakevenMonths), InLocale(c.months));
    }
  }
}

TEST_F(Breakeven, HigherNewPaymentKeepsTheButtonsOff) {
  Type(GadgetBreakevenCost1, "1,000.00");
  Type(GadgetBreakevenPaymentNow, "900.00");
  Type(GadgetBreakevenPaymentNew, "950.00");
  EXPECT_EQ(form.Text(GadgetBreakevenSavings), "-50.00");
  EXPECT_FALSE(form.Enabled(GadgetBreakevenCalc));
  EXPECT_FALSE(form.Enabled(GadgetBreakevenPrint));
  EXPECT_FALSE(CalculateBreakeven(form));
  EXPECT_EQ(form.Text(GadgetBreakevenMonths), "- - - ");
}

TEST_F(Breakeven, NoCostsAndNoSavingsShowZeroMonths) {
  Type(GadgetBreakevenPaymentNow, "100.00");
  Type(GadgetBreakevenPaymentNow, "0.00");
  EXPECT_EQ(form.Text(GadgetBreakevenMonths), "0.00");
  // Costs that the savings cancel out also add up to zero.
  Type(GadgetBreakevenCost1, "50.00");
  Type(GadgetBreakevenPaymentNew, "50.00");
  EXPECT_EQ(form.Text(GadgetBreakevenMonths), "0.00");
}

TEST_F(Breakeven, MalformedAmountsBecomeZero) {
  form.SetText(GadgetBreakevenCost4, "12.3.4");
  Type(GadgetBreakevenCost1, "300.00");
  EXPECT_EQ(form.Text(GadgetBreakevenCost4), "0.00");
  EXPECT_EQ(form.Text(GadgetBreakevenTotal), "300.00");
  form.SetText(GadgetBreakevenPaymentNew, "");
  Type(GadgetBreakevenPaymentNow, "80.00");
  EXPECT_EQ(form.Text(GadgetBreakevenPaymentNew), "0.00");
  EXPECT_EQ(form.Text(GadgetBreakevenSavings), "80.00");
}

TEST_F(Breakeven, ANewPaymentOfZeroEnablesTheButtonsButIsNamedMissing) {
  Type(GadgetBreakevenCost1, "500.00");
  Type(GadgetBreakevenPaymentNow, "700.00");
  EXPECT_TRUE(form.Enabled(GadgetBreakevenCalc));
  EXPECT_EQ(BreakevenMissingPayment(form), GadgetBreakevenPaymentNew);
  Type(GadgetBreakevenPaymentNew, "600.00");
  EXPECT_EQ(BreakevenMissingPayment(form), 0);
}

TEST(BreakevenReport, NameAskedPleaseWaitShownAndTheModeClearedAfter) {
  struct Case {
    const char* loanName;
    const char* typed;  // nullptr: Cancel
    const char* param;
  };
  const Case cases[] = {
      {"  Ann Smith ", "Ann Smith", "99~Refinancing Breakeven Report~Ann Smith"},
      {"Ann Smith", "Bob Jones", "99~Refinancing Breakeven Report~Bob Jones"},
      {"Ann Smith", nullptr, "99~Refinancing Breakeven Report~"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.param);
    MemoryWorkbench<ScriptedUi, NoFileDialogs> t;
    t.form.SetText(GadgetLoanName, c.loanName);
    t.program.SuppressEvents = true;
    std::string suggested, shownParam, waitText;
    bool waiting = false;
    PrintBreakevenReport(t.bench, {[&](const std::string& name) {
                                     suggested = name;
                                     return std::string(c.typed ? c.typed : "");
                                   },
                                   [&] {
                                     shownParam = t.session.FormParam;
                                     waiting = t.ui.PleaseWaitOpen();
                                     waitText = t.ui.PleaseWaitText();
                                   }});
    EXPECT_EQ(suggested, "Ann Smith");
    EXPECT_EQ(shownParam, c.param);
    EXPECT_TRUE(waiting);
    EXPECT_EQ(waitText, "...Please wait...");
    EXPECT_EQ(t.ui.PleaseWaitProgress(), std::vector<int>{0});
    EXPECT_FALSE(t.ui.PleaseWaitOpen());
    EXPECT_EQ(t.session.FormParam, "");
    EXPECT_FALSE(t.program.SuppressEvents);
    EXPECT_EQ(t.ui.Cursor(), CursorShape::Normal);
    EXPECT_GE(t.ui.Activations(), 1);
  }
}

}  // namespace
