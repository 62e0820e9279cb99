// Edits of a saved schedule on the real window, then Ctrl+S: the file holds
// the schedule the window shows, and opened again gives it back.
#include <QDir>
#include <QLineEdit>

#include "loan_window_env.h"
#include "schedule_edit.h"

namespace {

class SavedScheduleEditsTest : public LoanWindowTest {
 protected:
  // Right-clicks the payment of interest-only row `row`, types `received`
  // into the dialog and accepts it, the difference to the principal balance.
  void ReceiveInterestOnly(int row, const char* received) {
    WhenActive(WindowIntOnlyPayment, [received](QWidget&) {
      auto* field = qobject_cast<QLineEdit*>(GadgetWidget(GadgetIntOnlyPaid));
      field->setFocus(Qt::TabFocusReason);
      field->selectAll();
      QTest::keyClicks(field, received);
      QTest::keyClick(field, Qt::Key_Return);
      QTest::mouseClick(GadgetWidget(GadgetIntOnlyAccept), Qt::LeftButton);
    });
    Answers boxes({mb::IdYes});
    Activate();
    RightClick(row, 3);
    ASSERT_TRUE(QTest::qWaitFor([] { return WindowWidget(WindowIntOnlyPayment) == nullptr; }));
  }

  // Every balance is the one before less the principal, the last one 0.00.
  void ExpectBalancesRunToZero() {
    const AmortizationGrid& grid = Grid();
    double before = CellNumber(shell_->form.Text(GadgetLoanAmount));
    for (int r = 0; r <= grid.HighestRow(); ++r) {
      ASSERT_GT(before, 0) << r;
      const double balance = CellNumber(grid[r][ColBalance]);
      EXPECT_EQ(StandardText(before - CellNumber(grid[r][ColPrincipal])), grid[r][ColBalance]) << r;
      before = balance;
    }
    EXPECT_EQ(grid[grid.HighestRow()][ColBalance], "0.00");
  }
};

// The third payment, interest-only, received as 10,000.00: the loan's payoff,
// and the schedule ends with it. Received again as 1,000.00: the balance it
// leaves is paid by the payments that follow, appended again up to the payoff.
TEST_F(SavedScheduleEditsTest, APayoffReceivedAndChangedAgainSavesTheWholeSchedule) {
  const std::string loan = Loan("S1_interest_only_saved.vnx");
  Open(loan);
  ReceiveInterestOnly(2, "10000");
  ASSERT_EQ(Grid().RowCount(), 3);
  EXPECT_EQ(Grid()[2][ColBalance], "0.00");

  ReceiveInterestOnly(2, "1000");
  EXPECT_EQ(Grid()[2][ColPayment], "1,000.00");
  EXPECT_EQ(Grid()[2][ColBalance], "7,982.88");
  ASSERT_EQ(Grid().RowCount(), 22);
  EXPECT_EQ(Grid()[3][ColDate], "4/15/2025");
  ExpectBalancesRunToZero();
  ExpectTableShowsGrid();
  Window().grab().save(QDir::temp().filePath("schedule_payoff_changed_again.png"));

  {
    Answers boxes({mb::IdYes});  // the modified schedule saved with the loan
    Keys(Qt::Key_S);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Modified data present...");
  }
  EXPECT_FALSE(Session.DataModified);
  EXPECT_EQ(Stored(loan, "totp"), "21");
  EXPECT_EQ(Stored(loan, "2"), "2025-03-15|52500|100000|3913|96087|000|000|798288|0|3,16711680");
  const AmortizationGrid shown = Grid();
  Open(loan);
  ASSERT_EQ(Grid().RowCount(), shown.RowCount());
  for (int r = 0; r <= shown.HighestRow(); ++r) {
    for (int c = ColDate; c <= ColBalance; ++c) EXPECT_EQ(Grid()[r][c], shown[r][c]) << r << ":" << c;
    EXPECT_EQ(CellNumber(Grid()[r][ColNoIntPaid]), CellNumber(shown[r][ColNoIntPaid])) << r;
    EXPECT_EQ(StatusCode(Grid()[r][ColStatus]), StatusCode(shown[r][ColStatus])) << r;
  }
}

}  // namespace
