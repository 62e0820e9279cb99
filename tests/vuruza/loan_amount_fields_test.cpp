// The loan amount, rate and payment fields with their follow-ups, the name
// field and the file-name display.
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPoint>
#include <QWidget>

#include <gtest/gtest.h>

#include <utility>

#include "form_fields_env.h"
#include "gadget_registry.h"
#include "ids.h"
#include "message_box_codes.h"
#include "program_state.h"

namespace {

class LoanAmountFieldsTest : public FormFieldsTest {
 protected:
  bool Enabled(GadgetId id) { return GadgetWidget(id)->isEnabled(); }
};

TEST_F(LoanAmountFieldsTest, AmountIsGroupedAndKeptAsPrincipal) {
  Focus(GadgetLoanAmount);
  Type("250000");
  Leave();
  EXPECT_EQ(Text(GadgetLoanAmount), "250,000.00");
  EXPECT_EQ(shell_->engine.state.Principal, 250000.0);
  EXPECT_TRUE(Session.DataModified);
  Focus(GadgetLoanAmount);
  EXPECT_EQ(Text(GadgetLoanAmount), "250000.00");
}

// An amount dropped on the field from elsewhere is entered as a typed one is:
// the field takes the focus, and leaving it checks and groups the amount.
TEST_F(LoanAmountFieldsTest, AnAmountDroppedOnTheFieldIsEnteredAsTyped) {
  Focus(GadgetLoanName);
  Fill(GadgetLoanAmount, "");
  QMimeData dragged;
  dragged.setText("250000");
  QWidget* field = GadgetWidget(GadgetLoanAmount);
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(field, &enter);
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(field, &drop);
  EXPECT_EQ(Focused(), field);
  Leave();
  EXPECT_EQ(Text(GadgetLoanAmount), "250,000.00");
  EXPECT_EQ(shell_->engine.state.Principal, 250000.0);
}

TEST_F(LoanAmountFieldsTest, RateEnablesTheCounts) {
  struct Case {
    const char* rate;
    const char* onlyCount;
    bool freeEnabled, onlyEnabled;
  };
  const Case cases[] = {{"", "0", false, false}, {"8.5", "2", false, true}, {"8.5", "0", true, true}};
  for (const Case& c : cases) {
    Fill(GadgetInterestOnlyCount, c.onlyCount);
    Enter(GadgetInterestRate, c.rate);
    EXPECT_EQ(Enabled(GadgetInterestFreeCount), c.freeEnabled) << c.rate << " " << c.onlyCount;
    EXPECT_EQ(Enabled(GadgetInterestOnlyCount), c.onlyEnabled) << c.rate << " " << c.onlyCount;
  }
  EXPECT_EQ(Text(GadgetInterestRate), "8.5000");
}

TEST_F(LoanAmountFieldsTest, PaymentSwitchesEqualize) {
  Fill(GadgetInterestFreeCount, "3");
  for (const auto& [payment, enabled] : {std::pair{"0", true}, std::pair{"512.40", false}}) {
    Enter(GadgetPeriodicPayment, payment);
    EXPECT_EQ(Enabled(GadgetEqualize), enabled) << payment;
  }
}

TEST_F(LoanAmountFieldsTest, NameField) {
  Focus(GadgetLoanName);
  EXPECT_EQ(Window().StatusText().toStdString(), "Enter the borrower's name");
  Type("Ann");
  {
    Answers boxes({mb::IdOk});
    Type("\"");
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Please note...");
    EXPECT_EQ(boxes.Asked()[0].text, "The double-quote character cannot be used in this field.");
    EXPECT_EQ(boxes.Asked()[0].flags, mb::Ok | mb::IconInformation);
  }
  Type(" Lee");
  EXPECT_EQ(Text(GadgetLoanName), "Ann Lee");
  Key(Qt::Key_Return);
  EXPECT_EQ(Focused(), GadgetWidget(GadgetLoanAmount));
  EXPECT_TRUE(Session.DataModified);
  EXPECT_EQ(shell_->form.Text(GadgetBorrowerName), "Ann Lee");
}

TEST_F(LoanAmountFieldsTest, FileNameDisplayPassesTheFocusOn) {
  GadgetWidget(GadgetFileNameLabel)->setFocus(Qt::TabFocusReason);
  EXPECT_NE(Focused(), GadgetWidget(GadgetFileNameLabel));
}

}  // namespace
