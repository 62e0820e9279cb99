// Edits of a saved schedule on the real window, then Ctrl+S: the file holds
// the schedule the window shows, and opened again gives it back.
#include <QDir>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

#include "form_fields_env.h"
#include "gadget_registry.h"
#include "ids.h"
#include "loan_window_env.h"
#include "message_box_codes.h"
#include "program_state.h"
#include "schedule_edit.h"
#include "schedule_grid.h"
#include "window_wait.h"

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

// The loan of twelve interest-only payments: the third received as
// 400.00 (to the principal), then its rate changed to 7.5 %, saved, opened
// again and the first payment's rate changed. The 400.00 stays what was
// received: 312.50 interest at 7.5 % and 87.50 principal.
TEST_F(SavedScheduleEditsTest, AnAmountReceivedStaysThroughItsRateEditASaveAndAnEarlierEdit) {
  const std::string loan = Loan("E16_twelve_interest_only.vnx");
  Open(loan);
  ReceiveInterestOnly(2, "400");
  {
    Answers boxes({mb::IdYes});  // the rate of an interest-only payment is to change
    EditCell(2, 2, "7.5");
  }
  ASSERT_EQ(Grid()[2][ColRate], "7.5000");
  {
    Answers boxes({mb::IdYes});  // the modified schedule saved with the loan
    Keys(Qt::Key_S);
  }
  EXPECT_EQ(Stored(loan, "rcvd2"), "40000");
  Open(loan);
  {
    Answers boxes({mb::IdYes});
    EditCell(0, 2, "7.25");
  }
  const AmortizationGrid& grid = Grid();
  EXPECT_EQ(grid[2][ColPayment], "400.00");
  EXPECT_EQ(grid[2][ColInterest], "312.50");
  EXPECT_EQ(grid[2][ColPrincipal], "87.50");
  EXPECT_EQ(grid[2][ColBalance], "49,912.50");
  ExpectTableShowsGrid();
}

// 10,000.00 at 12 % with 25.00 insurance: 100.00 inserted on 3/16/2024 paying
// none of its 46.27 interest, as confirmed in the insert window. Its rate set
// to 0, saved, opened again and typed back as 12.5 %: it still pays no
// interest and carries the 48.20 due at 12.5 % to the next payment.
TEST_F(SavedScheduleEditsTest, AnInsertedPaymentThatPaidNoInterestKeepsItThroughARateOfZeroAndBack) {
  const std::string loan = Loan("E17_insert_unpaid_interest.vnx");
  Open(loan);
  {
    Answers boxes({mb::IdYes});  // "Are you sure you don't want accrued interest paid with this new payment?"
    SelectRow(2);
    WhenActive(WindowInsertPayment, [](QWidget&) {
      const auto type = [](GadgetId id, const char* text) {
        auto* field = qobject_cast<QLineEdit*>(GadgetWidget(id));
        field->setFocus(Qt::TabFocusReason);
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
      };
      type(GadgetInsDate, "3/16/2024");
      type(GadgetInsPayment, "100");
      type(GadgetInsInterest, "0");
      QTest::mouseClick(GadgetWidget(GadgetInsAccept), Qt::LeftButton);
    });
    QTest::mouseClick(GadgetWidget(GadgetInsertButton), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([] { return WindowWidget(WindowInsertPayment) == nullptr; }));
    ASSERT_EQ(boxes.Asked().size(), 1u);
  }
  ASSERT_EQ(Grid()[2][ColDate], "3/16/2024");
  ASSERT_EQ(Grid()[2][ColNoIntPaid], "46.27");
  EditCell(2, 2, "0");
  {
    Answers boxes({mb::IdYes});
    Keys(Qt::Key_S);
  }
  Open(loan);
  EditCell(2, 2, "12.5");
  const AmortizationGrid& grid = Grid();
  EXPECT_EQ(grid[2][ColInterest], "0.00");
  EXPECT_EQ(grid[2][ColNoIntPaid], "48.20");
  EXPECT_EQ(grid[3][ColInterest], "94.10");
  EXPECT_EQ(grid[3][ColBalance], "8,803.20");
  ExpectTableShowsGrid();
}

}  // namespace
