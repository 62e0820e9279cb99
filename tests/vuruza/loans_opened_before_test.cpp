// Nothing of one loan reaches the next on the real main window: each case runs
// once on the first loan of the process and once after another loan was
// opened, with the same expected result. Files are opened with Ctrl+O and the
// file dialog, and the loans the cases open are copies in a folder of the
// test's own.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "command_steps.h"
#include "comment_lines.h"
#include "gadget_registry.h"
#include "ids.h"
#include "loan_window_env.h"
#include "pdf_test_support.h"
#include "program_state.h"
#include "window_helpers.h"
#include "window_wait.h"

namespace {

namespace fs = std::filesystem;

class LoansOpenedBeforeWindowTest : public LoanWindowTest, public testing::WithParamInterface<bool> {
 protected:
  bool AfterAnother() const { return GetParam(); }

  // The case's own loan, after another one when the case runs that way.
  void OpenAfter(const char* another, const std::string& loan) {
    if (AfterAnother()) Open(Loan(another));
    Open(Loan(loan));
  }
  void SelectRow(int row) {
    Activate();
    List()->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() == List(); }));
    List()->selectRow(row);
  }
  int RowDated(const std::string& date) const {
    for (int r = 0; r <= Grid().HighestRow(); ++r)
      if (Grid()[r][ColDate] == date) return r;
    return -1;
  }
  // A new first payment date typed into the first row's date cell, with these
  // odd days in the first-payment dialog.
  void MoveFirstPayment(const char* date, const char* oddDays) {
    WhenActive(WindowCellEdit, [date, oddDays](QWidget&) {
      WhenActive(WindowFirstPaymentMod, [oddDays](QWidget&) {
        qobject_cast<QLineEdit*>(GadgetWidget(GadgetFirstPymtOddDays))->setText(oddDays);
        QTest::mouseClick(GadgetWidget(GadgetFirstPymtOkay), Qt::LeftButton);
      });
      EditorField()->setText(date);
      QTest::keyClick(EditorField(), Qt::Key_Return);
    });
    Activate();
    RightClick(0, 1);
    ASSERT_TRUE(QTest::qWaitFor([] { return WindowWidget(WindowCellEdit) == nullptr; }));
  }
  // The schedule's PDF as Print Schedule writes it, as text; a copy named
  // after the case and `kept` stays in the temporary folder.
  std::string PrintedSchedule(const char* kept) {
    Activate();
    Window().MenuItem(MenuPrintSchedule)->trigger();
    const std::string pdf = Folder() + "/~tmpSchd.pdf";
    if (!fs::exists(pdf)) return "";
    // Kept where a person can look at it after the run.
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    fs::copy_file(pdf, fs::temp_directory_path() / (name + "_" + kept + ".pdf"), fs::copy_options::overwrite_existing);
    return pdftest::RunCommand("pdftotext -layout '" + pdf + "' -").output;
  }
};

// The payment inserted on 5/1/2025 into a loan saved with three interest-only
// payments accrues from the loan's own due day (the 15th), not from the day of
// an annual loan due on the 1st opened before: 3,979.98 x 5.25 % / 12.
TEST_P(LoansOpenedBeforeWindowTest, InsertedPaymentAccruesFromTheLoansOwnDueDay) {
  OpenAfter("annual_from_march.vnx", "S1_interest_only_saved.vnx");
  SelectRow(RowDated("5/15/2025"));
  WhenActive(WindowInsertPayment, [](QWidget&) {
    auto* date = qobject_cast<QLineEdit*>(GadgetWidget(GadgetInsDate));
    date->setFocus(Qt::TabFocusReason);
    date->selectAll();
    QTest::keyClicks(date, "5/1/2025");
    QTest::keyClick(date, Qt::Key_Return);
    QTest::mouseClick(GadgetWidget(GadgetInsAccept), Qt::LeftButton);
  });
  QTest::mouseClick(GadgetWidget(GadgetInsertButton), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([] { return WindowWidget(WindowInsertPayment) == nullptr; }));
  const int row = RowDated("3/15/2026");
  ASSERT_GE(row, 0);
  EXPECT_EQ(Grid()[row][ColInterest], "17.41");
  EXPECT_EQ(Grid()[row][ColBalance], "3,557.56");
  ExpectTableShowsGrid();
  List()->scrollToItem(List()->item(row, 1));
  Window().grab().save(QDir::temp().filePath(AfterAnother() ? "inserted_after_another_loan.png" : "inserted.png"));
}

// Reset after a first-payment edit goes back to the loan as it was opened:
// its own first payment date and odd days, recalculated without a word.
TEST_P(LoansOpenedBeforeWindowTest, ResetReturnsToTheLoanAsOpened) {
  OpenAfter("E2.vnx", "S2_odd_days_saved.vnx");
  MoveFirstPayment("6/25/2013", "5");
  ASSERT_EQ(Text(GadgetFirstPaymentDate), "6/25/2013");
  ASSERT_EQ(Text(GadgetOddDays), "5");

  SelectRow(3);
  QTest::mouseClick(GadgetWidget(GadgetResetButton), Qt::LeftButton);
  EXPECT_EQ(Text(GadgetFirstPaymentDate), "6/20/2013");
  EXPECT_EQ(Text(GadgetOddDays), "10");
  EXPECT_EQ(ListRows(), 36);
  EXPECT_EQ(Grid()[0][ColDate], "6/20/2013");
  EXPECT_EQ(Grid()[0][ColInterest], "201.39");

  const std::string saved = Folder() + "/reset.vnx";
  SaveAs(saved);
  EXPECT_EQ(Stored(saved, "pmt1"), "2013-06-20");
  EXPECT_EQ(Stored(saved, "oddy"), "10");
}

// A new first payment date on a saved schedule that grows back to its term:
// every payment after it stays on the loan's own due day, the 20th.
TEST_P(LoansOpenedBeforeWindowTest, FirstPaymentEditKeepsTheLoansDueDay) {
  OpenAfter("E2.vnx", "S7_first_payments_saved.vnx");
  ASSERT_EQ(ListRows(), 3);
  MoveFirstPayment("6/25/2013", "0");
  ASSERT_EQ(ListRows(), 360);
  EXPECT_EQ(Grid()[0][ColDate], "6/25/2013");
  for (int r = 1; r < ListRows(); ++r) {
    const std::string& date = Grid()[r][ColDate];
    ASSERT_EQ(date.substr(date.find('/') + 1, 3), "20/") << date;
  }
  const int february = RowDated("2/20/2014");
  ASSERT_GE(february, 0);
  EXPECT_EQ(Grid()[february + 1][ColDate], "3/20/2014");
  EXPECT_EQ(Grid()[february + 2][ColDate], "4/20/2014");
}

// The PDF schedule's title block describes the loan printed: its own odd days
// and its own first rate adjustment, whatever loan was printed before.
TEST_P(LoansOpenedBeforeWindowTest, PdfTitleDescribesTheLoanPrinted) {
  OpenAfter("E2.vnx", "S2_odd_days_saved.vnx");
  const std::string oddDays = PrintedSchedule("odd_days");
  EXPECT_NE(oddDays.find("Odd days to first scheduled payment = 10"), std::string::npos) << oddDays;

  if (AfterAnother()) Open(Loan("E1_worst_case.vnx"));
  Open(Loan("S3_variable_rate_saved.vnx"));
  const std::string variable = PrintedSchedule("variable_rate");
  EXPECT_NE(variable.find("Variable Rate Loan : First rate adjustment due 3/10/2022"), std::string::npos)
      << variable;
  EXPECT_EQ(variable.find("Odd days"), std::string::npos) << variable;
}

// Copy Values starts a new loan without a file name: Save asks for one and
// the file the loan before came from stays as it was.
TEST_P(LoansOpenedBeforeWindowTest, CopyValuesLeavesThePreviousFileAlone) {
  OpenAfter("E2.vnx", "S2_odd_days_saved.vnx");
  const std::string previous = Session.DataFileName;
  const std::string before = Bytes(previous);
  SelectTab(TabCalculators);
  Activate();
  for (const auto& [field, text] : {std::pair{GadgetCalcAmount, "20000"}, std::pair{GadgetCalcRate, "5"},
                                     std::pair{GadgetCalcYears, "5"}, std::pair{GadgetCalcPayment, "0"}}) {
    Focus(field);
    Type(text);
  }
  ClickButton(GadgetWidget(GadgetCalcButtonCalc));
  ClickButton(GadgetWidget(GadgetCalcButtonCopy));
  EXPECT_EQ(Session.DataFileName, "");
  EXPECT_EQ(shell_->form.Text(GadgetFileNameLabel), "Filename:  (none)");
  Activate();
  Window().Shortcut(KeyCalcSchedule)->trigger();
  ASSERT_EQ(ListRows(), 60);

  AnswerFileDialog("");
  Keys(Qt::Key_S);
  ASSERT_EQ(dialogTitles_.size(), AfterAnother() ? 3u : 2u);
  EXPECT_EQ(dialogTitles_.back(), "Save As...");
  EXPECT_EQ(Bytes(previous), before);
}

// New forgets the loan before: the semi-monthly pair of a fresh start is
// saved, and a comment line New empties has no bold toggle to press. The
// account number stays for the next loan of the same borrower.
TEST_P(LoansOpenedBeforeWindowTest, NewStartsFromNothingOfTheLoanBefore) {
  if (AfterAnother()) {
    Open(Loan("S4_semi_monthly_saved.vnx"));
    ASSERT_TRUE(GadgetWidget(BoldToggleOf(1))->isEnabled());
  }
  Fill(GadgetAccountNumber, "A-1001");
  Keys(Qt::Key_N);
  EXPECT_EQ(shell_->form.Text(CommentEditorOf(1)), "");
  EXPECT_FALSE(GadgetWidget(BoldToggleOf(1))->isEnabled());
  EXPECT_EQ(Text(GadgetAccountNumber), "A-1001");
  // A name, so there is something to save.
  Focus(GadgetLoanName);
  Type("New loan");
  Focus(GadgetLoanAmount);
  const std::string saved = Folder() + "/new.vnx";
  SaveAs(saved);
  EXPECT_EQ(Stored(saved, "smdt"), "0");
  SelectTab(TabReport);
  Window().grab().save(QDir::temp().filePath(AfterAnother() ? "new_after_loan_report_tab.png" : "new_report_tab.png"));
}

// A loan opened and left untouched, then New in each of its ways: the blank
// loan counts as unchanged when the tab changes, and Open asks nothing.
TEST_P(LoansOpenedBeforeWindowTest, NewLoanIsUnchangedUntilTouched) {
  if (AfterAnother()) Open(Loan("E9.vnx"));
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"Ctrl+N", [this] { Keys(Qt::Key_N); }},
      {"toolbar", [this] { Activate(); Window().ToolButton(MenuFileNew)->trigger(); }},
      {"menu", [this] { Activate(); Window().MenuItem(MenuFileNew)->trigger(); }},
      {"Clear Values", [this] { Activate(); QTest::mouseClick(GadgetWidget(GadgetClearButton), Qt::LeftButton); }},
  };
  QTabBar* tabs = Window().TabPanel()->tabBar();
  for (const auto& [way, clear] : ways) {
    SCOPED_TRACE(way);
    Open(Loan("S2_odd_days_saved.vnx"));
    ASSERT_EQ(Text(GadgetLoanName), "Saved: odd days 10");
    clear();
    ASSERT_EQ(ListRows(), 0);
    Activate();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(TabReport).center());
    ASSERT_EQ(Window().TabPanel()->currentIndex(), TabReport);
    EXPECT_FALSE(Session.DataModified);
    EXPECT_FALSE(Window().MenuItem(MenuFileSave)->isEnabled());
    EXPECT_FALSE(Window().ToolButton(MenuFileSave)->isEnabled());
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(TabSchedule).center());
    // Open asks nothing about the blank loan: the guard fails any question.
    AnswerFileDialog("");
    Keys(Qt::Key_O);
    EXPECT_FALSE(Session.DataModified);
    EXPECT_FALSE(Window().MenuItem(MenuFileSave)->isEnabled());
  }
}

// A new loan saved under a name: the name it was saved with is its own, so
// passing through the name field afterwards changes nothing.
TEST_P(LoansOpenedBeforeWindowTest, SavedNameIsTheLoansOwn) {
  if (AfterAnother()) Open(Loan("S2_odd_days_saved.vnx"));
  Keys(Qt::Key_N);
  Focus(GadgetLoanName);
  Type("Saved under a name");
  Focus(GadgetLoanAmount);
  ASSERT_TRUE(Session.DataModified);
  SaveAs(Folder() + "/named.vnx");
  ASSERT_FALSE(Session.DataModified);
  Activate();
  Focus(GadgetLoanName);
  ASSERT_EQ(Focused(), GadgetWidget(GadgetLoanName));
  Focus(GadgetLoanAmount);
  ASSERT_EQ(Focused(), GadgetWidget(GadgetLoanAmount));
  EXPECT_FALSE(Session.DataModified);
  EXPECT_FALSE(Window().MenuItem(MenuFileSave)->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(FirstOrAfterAnother, LoansOpenedBeforeWindowTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("AfterAnotherLoan") : std::string("FirstLoan");
                         });

}  // namespace
