// The report tab's style, totals and print-format choices: what each enables,
// and which of them count as a change of the loan.
#include "tab_options_env.h"

#include <gtest/gtest.h>

#include "gadget_registry.h"
#include "ids.h"
#include "loan_engine.h"
#include "memory_form.h"
#include "program_state.h"

namespace {

class ReportStyleOptionsTest : public TabOptionsTest {
 protected:
  void SetUp() override {
    TabOptionsTest::SetUp();
    ShowTab(TabReport);
    Unchanged();
  }
  void SetYearType(GadgetId option) {
    Program.SuppressEvents = true;
    shell_->form.SetState(option, 1);
    Program.SuppressEvents = false;
  }
};

TEST_F(ReportStyleOptionsTest, SummaryTicksAnnualTotalsAndHoldsBothBoxes) {
  Program.SuppressEvents = true;
  shell_->form.SetState(GadgetAnnualTotals, 0);
  for (GadgetId option : {GadgetCalendarYear, GadgetFiscalYear}) shell_->form.SetEnabled(option, false);
  Program.SuppressEvents = false;
  Click(GadgetStyleSummary);
  EXPECT_EQ(Session.ReportStyleOption, 3);
  EXPECT_EQ(State(GadgetAnnualTotals), 1);
  EXPECT_TRUE(Session.DataModified) << "ticking the totals is a change";
  EXPECT_FALSE(Enabled(GadgetPrintNumbers));
  EXPECT_FALSE(Enabled(GadgetAnnualTotals));
  EXPECT_TRUE(Enabled(GadgetCalendarYear)) << "the totals now printed may go by either year";
  EXPECT_TRUE(Enabled(GadgetFiscalYear));

  Click(GadgetStyleFancyGrid);
  EXPECT_EQ(Session.ReportStyleOption, 2);
  EXPECT_TRUE(Enabled(GadgetPrintNumbers));
  EXPECT_TRUE(Enabled(GadgetAnnualTotals));
}

TEST_F(ReportStyleOptionsTest, SummaryWithTotalsTickedChangesTheLoanOnlyWhenLeft) {
  Click(GadgetStyleSummary);
  EXPECT_FALSE(Session.DataModified);
  Focus(GadgetCalendarYear);
  EXPECT_TRUE(Session.DataModified);
  EXPECT_TRUE(SaveButtonEnabled());
}

TEST_F(ReportStyleOptionsTest, AnnualTotalsSwitchTheYearOptionsAndTheFiscalLists) {
  struct Case {
    GadgetId yearType;
    bool listsWithTotals;
  };
  for (const Case& c : {Case{GadgetFiscalYear, true}, Case{GadgetCalendarYear, false}}) {
    SetYearType(c.yearType);
    Click(GadgetAnnualTotals);  // off
    EXPECT_EQ(State(GadgetAnnualTotals), 0);
    for (GadgetId id : {GadgetCalendarYear, GadgetFiscalYear, GadgetFiscalMonth, GadgetFiscalDay})
      EXPECT_FALSE(Enabled(id)) << id;
    Click(GadgetAnnualTotals);  // on again
    EXPECT_TRUE(Enabled(GadgetCalendarYear));
    EXPECT_TRUE(Enabled(GadgetFiscalYear));
    EXPECT_EQ(Enabled(GadgetFiscalMonth), c.listsWithTotals) << c.yearType;
    EXPECT_EQ(Enabled(GadgetFiscalDay), c.listsWithTotals) << c.yearType;
  }
}

TEST_F(ReportStyleOptionsTest, YearOptionsSwitchTheFiscalLists) {
  Click(GadgetFiscalYear);
  EXPECT_TRUE(Enabled(GadgetFiscalMonth));
  EXPECT_TRUE(Enabled(GadgetFiscalDay));
  Focus(GadgetCalendarYear);
  Key(Qt::Key_Down);  // wraps from the calendar year to the fiscal year and back
  Key(Qt::Key_Down);
  EXPECT_EQ(State(GadgetCalendarYear), 1);
  EXPECT_FALSE(Enabled(GadgetFiscalMonth));
  EXPECT_FALSE(Enabled(GadgetFiscalDay));
  EXPECT_TRUE(Session.DataModified);
}

TEST_F(ReportStyleOptionsTest, ArrowsWrapRoundTheirGroup) {
  struct Case {
    GadgetId from;
    Qt::Key key;
    GadgetId to;
  };
  const Case cases[] = {
      {GadgetStyleSummary, Qt::Key_Right, GadgetStyleColumnar},
      {GadgetStyleColumnar, Qt::Key_Up, GadgetStyleSummary},
      {GadgetStylePlainGrid, Qt::Key_Down, GadgetStyleFancyGrid},
      {static_cast<GadgetId>(408), Qt::Key_Left, GadgetUsePdf},
      {GadgetUsePdf, Qt::Key_Right, static_cast<GadgetId>(408)},
  };
  for (const Case& c : cases) {
    shell_->form.SetState(c.from, 1);
    Focus(c.from);
    Key(c.key);
    EXPECT_EQ(State(c.to), 1) << c.from << " -> " << c.to;
    EXPECT_EQ(Focused(), GadgetWidget(c.to)) << c.from << " -> " << c.to;
  }
  // An arrow chooses a style as a click does.
  EXPECT_EQ(Session.ReportStyleOption, 2);
}

TEST_F(ReportStyleOptionsTest, ThePrintFormatIsNoChangeOfTheLoan) {
  Click(GadgetUsePdf);
  Focus(static_cast<GadgetId>(408));
  Key(Qt::Key_Left);
  Key(Qt::Key_Left);
  Key(Qt::Key_Return);
  EXPECT_NE(Focused(), GadgetWidget(GadgetUsePdf)) << "Enter moves on";
  EXPECT_EQ(State(static_cast<GadgetId>(408)), 1);
  EXPECT_FALSE(Session.DataModified);
  EXPECT_FALSE(SaveButtonEnabled());
}

TEST_F(ReportStyleOptionsTest, ABoxLeftAsFoundIsNoChange) {
  Focus(GadgetPrintNumbers);
  Focus(GadgetAnnualTotals);
  Focus(GadgetStyleColumnar);
  EXPECT_FALSE(Session.DataModified);
  Click(GadgetPrintNumbers);
  Click(GadgetPrintNumbers);
  Focus(GadgetAnnualTotals);
  EXPECT_FALSE(Session.DataModified) << "ticked and unticked again";
  Click(GadgetAnnualTotals);
  Focus(GadgetPrintNumbers);
  EXPECT_TRUE(Session.DataModified);
  EXPECT_TRUE(SaveButtonEnabled()) << "at once, not at the next command-state update";
}

TEST_F(ReportStyleOptionsTest, EnterMovesOnFromEveryChoice) {
  for (GadgetId id : {GadgetStyleColumnar, GadgetPrintNumbers, GadgetAnnualTotals, GadgetCalendarYear}) {
    Focus(id);
    Key(Qt::Key_Return);
    EXPECT_NE(Focused(), GadgetWidget(id)) << id;
    EXPECT_EQ(State(GadgetPrintNumbers), 0) << "Enter ticks nothing";
  }
}

TEST_F(ReportStyleOptionsTest, TheMonthListRefillsTheDays) {
  Click(GadgetFiscalYear);
  Choose(GadgetFiscalMonth, 1);
  Choose(GadgetFiscalDay, 31);
  Choose(GadgetFiscalMonth, 2);
  EXPECT_EQ(shell_->form.ItemCount(GadgetFiscalDay), 29);
  EXPECT_EQ(shell_->form.ItemText(GadgetFiscalDay, 1), "1") << "as the list the window starts with";
  EXPECT_EQ(State(GadgetFiscalDay), 28);
  Choose(GadgetFiscalMonth, 0);
  EXPECT_EQ(shell_->form.ItemCount(GadgetFiscalDay), 32);
  EXPECT_EQ(State(GadgetFiscalDay), 0);
  // A choice in the day list changes nothing else.
  Choose(GadgetFiscalDay, 12);
  EXPECT_EQ(State(GadgetFiscalMonth), 0);
  EXPECT_EQ(shell_->form.ItemCount(GadgetFiscalDay), 32);
}

// The reports read the lists' texts: the window's and a form without the
// window hold the same.
TEST_F(ReportStyleOptionsTest, TheFiscalListsAreTheLoanFormsOwn) {
  MemoryForm headless;
  AddLoanFormItems(headless);
  for (GadgetId list : {GadgetFiscalMonth, GadgetFiscalDay}) {
    ASSERT_EQ(shell_->form.ItemCount(list), headless.ItemCount(list)) << list;
    for (int item = 0; item < headless.ItemCount(list); ++item)
      EXPECT_EQ(shell_->form.ItemText(list, item), headless.ItemText(list, item)) << list << " " << item;
  }
  EXPECT_EQ(shell_->form.ItemText(GadgetFiscalMonth, 12), "December");
}

TEST_F(ReportStyleOptionsTest, EscapeInTheMonthListBringsBackItsMonthOnly) {
  Click(GadgetFiscalYear);
  Choose(GadgetFiscalMonth, 6);
  Choose(GadgetFiscalDay, 30);
  Focus(GadgetFiscalYear);
  Unchanged();
  Choose(GadgetFiscalMonth, 2);
  EXPECT_EQ(State(GadgetFiscalDay), 28);
  Key(Qt::Key_Escape);
  EXPECT_EQ(State(GadgetFiscalMonth), 6);
  EXPECT_EQ(shell_->form.ItemCount(GadgetFiscalDay), 29) << "the day list is left alone";
  EXPECT_EQ(State(GadgetFiscalDay), 28);
  Focus(GadgetFiscalYear);
  EXPECT_FALSE(Session.DataModified) << "the month is back as it was";
  Choose(GadgetFiscalDay, 3);
  Focus(GadgetFiscalYear);
  EXPECT_TRUE(Session.DataModified);
}

}  // namespace
