// "Calc Schedule" and "Clear Values": the confirmation before a modified
// schedule is dropped, the clearing of the loan, and a loan typed in and
// calculated on the real window.
#include <QColor>
#include <QDir>
#include <QAction>
#include <QPalette>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "attention_colour.h"
#include "file_commands.h"
#include "form_fields_env.h"
#include "gadget_registry.h"
#include "ids.h"
#include "locale_settings.h"
#include "locale_source.h"
#include "main_loop.h"
#include "message_box_codes.h"
#include "program_state.h"
#include "schedule_grid.h"
#include "window_helpers.h"

namespace {

namespace fs = std::filesystem;

class CalcClearButtonsTest : public FormFieldsTest {
 protected:
  void SetUp() override {
    FormFieldsTest::SetUp();
    ClearCancelled = false;
  }
  static void Press(GadgetId button) { ClickButton(GadgetWidget(button)); }
  // Types the text over the field's own, as the user would.
  static void TypeInto(GadgetId field, const char* text) {
    Focus(field);
    Type(text);
  }
};

TEST_F(CalcClearButtonsTest, ModifiedScheduleIsDroppedOnlyWhenConfirmed) {
  ShowSchedule(3);
  Program.GridModified = true;
  Focus(GadgetInterestRate);
  {
    Answers boxes({mb::IdNo});
    Press(GadgetCalcButton);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Please confirm action");
    EXPECT_EQ(boxes.Asked()[0].text,
              "This action will clear any modifications you've made to the 'Review/Modify' grid.\r\n\r\nDo you want "
              "to continue?");
    EXPECT_EQ(boxes.Asked()[0].flags, mb::YesNo | mb::IconQuestion);
  }
  EXPECT_EQ(ListRows(), 3);
  EXPECT_TRUE(Program.GridModified);
  EXPECT_EQ(Focused(), GadgetWidget(GadgetInterestRate));

  // Yes goes on; the empty loan amount stops the calculation with the list empty.
  Answers boxes({mb::IdYes, mb::IdOk});
  Press(GadgetCalcButton);
  ASSERT_EQ(boxes.Asked().size(), 2u);
  EXPECT_EQ(boxes.Asked()[1].text, "Loan Amount MUST contain a value!");
  EXPECT_EQ(ListRows(), 0);
  EXPECT_FALSE(Program.GridModified);
  EXPECT_EQ(shell_->form.Text(GadgetGridCaption), CaptionSchedule);
}

TEST_F(CalcClearButtonsTest, UnsavedChangesKeepTheFormUnlessDiscarded) {
  ShowSchedule(3);
  Session.DataModified = true;
  {
    Answers boxes({mb::IdCancel});
    Press(GadgetClearButton);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "CAUTION");
    EXPECT_EQ(boxes.Asked()[0].text, "You have not saved your current input/changes.\r\n\r\nDo you want to do so now?");
    EXPECT_EQ(boxes.Asked()[0].flags, mb::YesNoCancel | mb::IconQuestion);
  }
  EXPECT_TRUE(ClearCancelled);
  EXPECT_EQ(ListRows(), 3);
  EXPECT_TRUE(Session.DataModified);

  Answers boxes({mb::IdNo});
  Press(GadgetClearButton);
  EXPECT_FALSE(ClearCancelled);
  EXPECT_EQ(ListRows(), 0);
  EXPECT_FALSE(Session.DataModified);
}

TEST_F(CalcClearButtonsTest, ClearingStartsANewLoan) {
  const fs::path folder = fs::temp_directory_path() / "vuruza_clear_test";
  fs::create_directories(folder / "Data");
  const std::vector<fs::path> working = {folder / "Data/~tmpHdr.hdr", folder / "~tmpCoupons.pdf",
                                         folder / "~tmpSchd.pdf"};
  for (const fs::path& path : working) std::ofstream(path) << "x";
  Program.ProgramFolder = folder.string();
  ShowSchedule(2);
  Session.DataFileName = "/home/a/loan.vnx";
  Session.ScheduleComments[0] = {"Paid early", "1"};
  Fill(GadgetLoanAmount, "5,000.00");
  MarkForAttention(GadgetFirstPaymentDate);
  Window().TabPanel()->setCurrentIndex(TabBorrower);
  Session.CurrentTab = TabBorrower;

  Press(GadgetClearButton);
  for (const fs::path& path : working) EXPECT_FALSE(fs::exists(path)) << path;
  EXPECT_EQ(shell_->form.Text(GadgetFileNameLabel), "Filename:  (none)");
  EXPECT_EQ(Session.DataFileName, "");
  EXPECT_EQ(Window().TabPanel()->currentIndex(), TabSchedule);
  EXPECT_EQ(Session.CurrentTab, TabSchedule);
  EXPECT_EQ(ListRows(), 0);
  EXPECT_EQ(shell_->engine.state.ScheduleGrid.HighestRow(), 0);
  EXPECT_EQ(Text(GadgetLoanAmount), "0.00");
  EXPECT_NE(Edit(GadgetFirstPaymentDate)->palette().color(QPalette::Base), QColor(255, 255, 0));
  EXPECT_EQ(Focused(), GadgetWidget(GadgetLoanName));
  EXPECT_FALSE(ClearCancelled);
  fs::remove_all(folder);
}

// New from the menu, the toolbar or Ctrl+N starts a new loan wherever the
// focus is, even on controls that never take the field-check skip on the way:
// the schedule list and "Clear Values" itself.
TEST_F(CalcClearButtonsTest, NewStartsANewLoanFromAnyFocus) {
  MainLoop loop(*shell_);
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"Ctrl+N", [] { QTest::keyClick(Focused(), Qt::Key_N, Qt::ControlModifier); }},
      {"menu", [this] { Window().MenuItem(MenuFileNew)->trigger(); }},
      {"toolbar", [this] { Window().ToolButton(MenuFileNew)->trigger(); }},
  };
  for (GadgetId from : {GadgetScheduleGrid, GadgetClearButton, GadgetInterestRate}) {
    for (const auto& [way, choose] : ways) {
      SCOPED_TRACE(std::string(way) + " from " + std::to_string(from));
      ShowSchedule(3);
      Fill(GadgetLoanAmount, "5,000.00");
      Session.DataModified = true;
      Focus(from);
      ASSERT_EQ(Focused(), GadgetWidget(from));
      Answers boxes({mb::IdNo});
      choose();
      ASSERT_EQ(boxes.Asked().size(), 1u);
      EXPECT_EQ(boxes.Asked()[0].text,
                "You have not saved your current input/changes.\r\n\r\nDo you want to do so now?");
      EXPECT_EQ(ListRows(), 0);
      EXPECT_EQ(Text(GadgetLoanAmount), "0.00");
      EXPECT_FALSE(Session.DataModified);
      EXPECT_FALSE(Program.IgnoreLostFocus);
      EXPECT_EQ(Focused(), GadgetWidget(GadgetLoanName));
    }
  }
}

// Loan E1, typed into the fields as a user would and calculated with Alt+S.
TEST_F(CalcClearButtonsTest, TypedLoanIsCalculated) {
  LocaleSource source = ActiveLocale();
  source.shortDatePicture = "MM/dd/yyyy";
  LocaleSetup(source);
  MainLoop loop(*shell_);

  TypeInto(GadgetLoanAmount, "100000");
  TypeInto(GadgetInterestRate, "6");
  TypeInto(GadgetTermYears, "30");
  TypeInto(GadgetFirstPaymentDate, "02/01/2024");
  TypeInto(GadgetContractDate, "01/01/2024");
  Focus(GadgetLoanName);
  EXPECT_EQ(Text(GadgetLoanAmount), "100,000.00");
  EXPECT_EQ(Text(GadgetContractDate), "01/01/2024");
  Focus(GadgetInterestRate);
  Window().Shortcut(KeyCalcSchedule)->trigger();

  ASSERT_EQ(ListRows(), 360);
  const std::vector<std::string> first = {"02/01/2024", "6.0000", "599.55", "500.00",
                                          "99.55",      "0.00",   "0.00",   "99,900.45"};
  for (int column = 1; column <= 8; ++column)
    EXPECT_EQ(shell_->form.ListCell(GadgetScheduleGrid, 0, column), first[column - 1]) << column;
  EXPECT_EQ(Text(GadgetPeriodicPayment), "599.55");
  EXPECT_EQ(shell_->engine.state.CalcFirstPaymentText, "02/01/2024");
  EXPECT_EQ(shell_->engine.state.CalcOddDaysText, "0");
  EXPECT_EQ(Focused(), GadgetWidget(GadgetScheduleGrid));
  EXPECT_EQ(shell_->form.SelectedListRow(GadgetScheduleGrid), 0);
  // Kept where a person can look at the calculated window after the run.
  Window().grab().save(QDir::temp().filePath("e1_schedule.png"));
}

}  // namespace
