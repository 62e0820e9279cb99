// The loan's interest-free and interest-only payments on the real main
// window: a payment inserted among them through the Insert Payment dialog is
// none of them, and a rate typed as 0 % for every later payment and then as
// another leaves no interest unpaid.
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>

#include "cell_edit_texts.h"
#include "cell_edit_window_env.h"
#include "form_fields_env.h"
#include "gadget_registry.h"
#include "ids.h"
#include "message_box_codes.h"
#include "money_rounding.h"
#include "program_state.h"
#include "schedule_edit.h"
#include "window_helpers.h"
#include "window_wait.h"

namespace {

class LoanTermsWindowTest : public CellEditWindowTest {
 protected:
  // Row `row` selected, "Insert Payment" pressed, a payment of `amount` on
  // `date` typed into the dialog and accepted.
  void InsertThroughTheDialog(int row, const char* date, const char* amount) {
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    List()->setFocus(Qt::OtherFocusReason);
    List()->selectRow(row);
    ASSERT_EQ(Session.SelectedRow, row);
    WhenActive(WindowInsertPayment, [date, amount](QWidget&) {
      for (const auto& [field, text] : {std::pair{GadgetInsDate, date}, std::pair{GadgetInsPayment, amount}}) {
        auto* edit = qobject_cast<QLineEdit*>(GadgetWidget(field));
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
      }
      QTest::mouseClick(GadgetWidget(GadgetInsAccept), Qt::LeftButton);
    });
    QTest::mouseClick(GadgetWidget(GadgetInsertButton), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([] { return WindowWidget(WindowInsertPayment) == nullptr; }));
    ASSERT_EQ(StatusCode(Grid()[row][ColStatus]), StatusInserted);
  }

  double Amount(int row, int column) const { return CellNumber(Grid()[row][column]); }

  // Each row from `first` on pays the interest of its month at `basisPoints`
  // hundredths of a percent on the balance before it, to the cent exactly
  // (half a cent up), and repays principal.
  void ExpectMonthlyInterestFrom(int first, long long basisPoints) const {
    for (int r = first; r <= Grid().HighestRow(); ++r) {
      const long long owedCents = std::llround(Amount(r - 1, ColBalance) * 100);
      const long long interestCents = (owedCents * basisPoints * 2 + 120000) / 240000;
      ASSERT_EQ(Grid()[r][ColInterest], StandardText(static_cast<double>(interestCents) / 100)) << r;
      ASSERT_GT(Amount(r, ColPrincipal), 0) << r;
    }
  }
};

TEST_F(LoanTermsWindowTest, APaymentInsertedAmongThemIsNoneOfThemAndNoRateLeavesInterestUnpaid) {
  // Three interest-only payments: the third regular one, after the inserted
  // payment, still pays interest only and asks before its payment changes.
  Calculate(0, 3);
  InsertThroughTheDialog(1, "2/15/2024", "1000");
  for (int r : {0, 2, 3}) {
    EXPECT_EQ(Grid()[r][ColPrincipal], "0.00") << r;
    EXPECT_EQ(Grid()[r][ColPayment], Grid()[r][ColInterest]) << r;
  }
  EXPECT_GT(Amount(4, ColPrincipal), 0);
  {
    Answers boxes({mb::IdNo});
    // An editor opened instead of the question is closed, so the test ends.
    auto clicked = std::make_shared<bool>(false);
    QTimer::singleShot(2000, [clicked] {
      QWidget* editor = WindowWidget(WindowCellEdit);
      if (*clicked || !editor) return;
      ADD_FAILURE() << "the cell editor opened over an interest-only payment";
      editor->close();
    });
    RightClick(3, 3);
    *clicked = true;
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, InterestOnlyPaymentQuestion());
    EXPECT_EQ(WindowWidget(WindowCellEdit), nullptr);
  }
  // The rate of the first amortizing payment on set to 0 % by mistake, then
  // typed as 6.5 %: every payment from it on pays 6.5 % of its month.
  {
    Answers boxes({mb::IdYes});
    EditCell(4, 2, "0", true);
    EXPECT_EQ(boxes.Asked().size(), 1u);
  }
  EXPECT_EQ(Grid()[5][ColInterest], "0.00");
  EditCell(4, 2, "6.5", true);
  ExpectMonthlyInterestFrom(4, 650);
  ExpectTableShowsGrid();

  // Three interest-free payments: a payment inserted after the first accrues
  // nothing, and the payment after the third pays its own month only.
  Program.SuppressEvents = true;
  shell_->form.SetText(GadgetInterestOnlyCount, "0");
  shell_->form.SetText(GadgetInterestFreeCount, "3");
  Program.SuppressEvents = false;
  {
    Answers boxes({mb::IdYes});  // the edits made above are cleared
    ClickButton(GadgetWidget(GadgetCalcButton));
  }
  ASSERT_EQ(Grid()[2][ColInterest], "0.00");
  InsertThroughTheDialog(1, "2/15/2024", "500");
  for (int r : {0, 1, 2, 3}) EXPECT_EQ(Grid()[r][ColInterest], "0.00") << r;
  ExpectMonthlyInterestFrom(4, 600);
  ExpectTableShowsGrid();
}

}  // namespace
