// The print commands' guards: a schedule must exist, fiscal-year totals need
// their year end, and coupons ask about missing borrower lines.
#include <QTabWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

#include "gadget_registry.h"
#include "ids.h"
#include "menu_command_env.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "preview_closer.h"
#include "print_commands.h"
#include "program_state.h"
#include "qt_test_env.h"
#include "window_wait.h"

namespace {

class PrintCommandsTest : public MenuCommandTest {
 protected:
  void AddScheduleRow() {
    shell_->form.AppendListRow(GadgetScheduleGrid, {"", "06/20/2013", "7.2500", "923.57", "725.00", "73.57",
                                                    "125.00", "0.00", "119,926.43"});
  }
  int ShownTab() { return Window().TabPanel()->currentIndex(); }
};

TEST_F(PrintCommandsTest, NothingPrintsWithoutASchedule) {
  for (auto command : {PrintScheduleCommand, PrintCouponsCommand}) {
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    command(*bench);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Unable to proceed...");
    EXPECT_EQ(boxes.Asked()[0].text,
              "You must generate (or load) an Amortization Schedule before attempting to print.");
    EXPECT_EQ(boxes.Asked()[0].flags, mb::Ok | mb::IconInformation);
  }
}

TEST_F(PrintCommandsTest, FiscalYearTotalsNeedMonthAndDay) {
  AddScheduleRow();
  shell_->form.SetState(GadgetAnnualTotals, 1);
  shell_->form.SetState(GadgetFiscalYear, 1);
  for (GadgetId combo : {GadgetFiscalMonth, GadgetFiscalDay}) shell_->form.SetEnabled(combo, true);
  struct Case {
    int month;
    int day;
    GadgetId focused;
  };
  for (const Case& c : {Case{0, 5, GadgetFiscalMonth}, Case{6, 0, GadgetFiscalDay}}) {
    Window().TabPanel()->setCurrentIndex(TabBorrower);
    Session.CurrentTab = TabBorrower;
    shell_->form.SetState(GadgetFiscalMonth, c.month);
    shell_->form.SetState(GadgetFiscalDay, c.day);
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    PrintScheduleCommand(*bench);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Incomplete entry");
    EXPECT_EQ(boxes.Asked()[0].text,
              "When using the 'Fiscal Year' totals option you MUST select a month and day for the fiscal year "
              "end....\r\n- OR -\r\nChange your selection to the 'Calendar Year' option.");
    EXPECT_EQ(boxes.Asked()[0].flags, mb::Ok | mb::IconExclamation);
    EXPECT_EQ(ShownTab(), TabReport);
    EXPECT_EQ(Session.CurrentTab, TabReport);
    EXPECT_TRUE(shell_->form.HasFocus(c.focused));
    EXPECT_FALSE(Program.IgnoreLostFocus);
  }
}

TEST_F(PrintCommandsTest, APrintRunPutsEverythingBack) {
  AddScheduleRow();
  ScriptedMessageBoxes boxes({}, FailOnUnexpectedBox());
  const PreviewCloser closer;
  PrintScheduleCommand(*bench);
  const QWidget* wait = WindowWidget(WindowPleaseWait);
  EXPECT_TRUE(!wait || !wait->isVisible());
  EXPECT_EQ(Session.FormParam, "");
  EXPECT_FALSE(Program.SuppressEvents);
  EXPECT_TRUE(Window().isEnabled());
}

TEST_F(PrintCommandsTest, CouponsAskAboutEachMissingBorrowerLine) {
  AddScheduleRow();
  struct Case {
    GadgetId empty;
    const char* label;
  };
  for (const Case& c : {Case{GadgetBorrowerName, "Borrower's Name:"}, Case{GadgetBorrowerAddress1, "Address 1:"},
                        Case{GadgetBorrowerCity, "City, State, Postal Code:"}}) {
    for (GadgetId field : {GadgetBorrowerName, GadgetBorrowerAddress1, GadgetBorrowerCity})
      shell_->form.SetText(field, field == c.empty ? " " : "filled");
    Window().TabPanel()->setCurrentIndex(TabSchedule);
    ScriptedMessageBoxes boxes({mb::IdNo}, FailOnUnexpectedBox());
    PrintCouponsCommand(*bench);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Missing data");
    EXPECT_EQ(boxes.Asked()[0].text,
              std::string("The ") + c.label + " field on the Borrower's Info tab is incomplete...\r\n\r\n" +
                  "Do you want to print the Payment Coupons without this information?");
    EXPECT_EQ(boxes.Asked()[0].flags, mb::YesNo | mb::IconQuestion | mb::DefButton2);
    EXPECT_EQ(ShownTab(), TabBorrower);
    EXPECT_TRUE(shell_->form.HasFocus(c.empty));
  }
}

TEST_F(PrintCommandsTest, CouponsAcceptedOnceAskNoMoreAndAnEmptySecondLineIsFine) {
  AddScheduleRow();
  // Name and city empty: Yes to the first question prints without the second.
  shell_->form.SetText(GadgetBorrowerAddress1, "12 Elm Street");
  ScriptedMessageBoxes yes({mb::IdYes}, FailOnUnexpectedBox());
  WhenActive(WindowCouponStyle, [](QWidget& style) { style.close(); });
  PrintCouponsCommand(*bench);
  EXPECT_EQ(yes.Asked().size(), 1u);
  EXPECT_EQ(Session.FormParam, "");

  for (GadgetId field : {GadgetBorrowerName, GadgetBorrowerCity}) shell_->form.SetText(field, "filled");
  shell_->form.SetText(GadgetBorrowerAddress2, "");
  ScriptedMessageBoxes none({}, FailOnUnexpectedBox());
  WhenActive(WindowCouponStyle, [](QWidget& style) { style.close(); });
  PrintCouponsCommand(*bench);
  EXPECT_TRUE(none.Asked().empty());
}

}  // namespace
