// A change of the loan terms under a schedule on screen asks first; No keeps
// the old value and the schedule, Yes discards the schedule.
#include <gtest/gtest.h>

#include <string>

#include "confirm_recalc.h"
#include "field_protocol.h"
#include "form_fields_env.h"
#include "ids.h"
#include "message_box_codes.h"
#include "program_state.h"
#include "schedule_grid.h"

namespace {

constexpr int kQuestion = mb::YesNo | mb::IconQuestion | mb::DefButton2;

class ConfirmRecalcTest : public FormFieldsTest {
 protected:
  void SetUp() override {
    FormFieldsTest::SetUp();
    Fill(GadgetInterestRate, "8.5000");
    Fill(GadgetPeriodicPayment, "512.40");
    auto real = shell_->engine.updateCommandStates;
    shell_->engine.updateCommandStates = [this, real] {
      ++commandStateRuns_;
      real();
    };
  }
  // Types a new rate and leaves the field.
  void ChangeRate(const char* rate) {
    Focus(GadgetInterestRate);
    Type(rate);
    Leave();
  }
  int commandStateRuns_ = 0;
};

TEST_F(ConfirmRecalcTest, QuestionTexts) {
  ShowSchedule(3);
  for (bool modified : {false, true}) {
    Program.GridModified = modified;
    Answers boxes({mb::IdNo});
    EXPECT_EQ(ConfirmRecalc(), 1);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Please confirm change...");
    EXPECT_EQ(boxes.Asked()[0].flags, kQuestion);
    EXPECT_EQ(boxes.Asked()[0].text,
              std::string("This change will require a recalculation of the current Amortization Schedule") +
                  (modified ? " and you will lose any unsaved 'modifications' made to that schedule." : ".") +
                  "\r\n\r\nDo you want to continue with this change?");
    EXPECT_TRUE(Program.IgnoreLostFocus) << "left for the caller";
  }
}

TEST_F(ConfirmRecalcTest, NoScheduleAsksNothing) {
  ChangeRate("9");
  EXPECT_EQ(Text(GadgetInterestRate), "9.0000");
  EXPECT_TRUE(Session.DataModified);
  EXPECT_EQ(commandStateRuns_, 0) << "the commands follow at the next update";
}

TEST_F(ConfirmRecalcTest, AOneRowScheduleCountsAsNone) {
  ShowSchedule(1);
  ChangeRate("9");
  EXPECT_TRUE(Session.DataModified);
  EXPECT_EQ(ListRows(), 1) << "the row stays until the next calculation";
}

TEST_F(ConfirmRecalcTest, NoKeepsTheOldValueAndTheSchedule) {
  ShowSchedule(3);
  Program.GridModified = true;
  Answers boxes({mb::IdNo});
  ChangeRate("9");
  EXPECT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(Text(GadgetInterestRate), "8.5000");
  EXPECT_TRUE(RecalcDeclined);
  EXPECT_FALSE(Session.DataModified);
  EXPECT_EQ(ListRows(), 3);
  EXPECT_TRUE(Program.GridModified);
  EXPECT_FALSE(Program.IgnoreLostFocus);
}

TEST_F(ConfirmRecalcTest, YesDiscardsTheScheduleAndAsksAboutThePayment) {
  ShowSchedule(3);
  Program.GridModified = true;
  Program.SaveModifiedSchedule = true;
  struct Case {
    int paymentAnswer;
    const char* payment;
  };
  for (const Case& c : {Case{mb::IdNo, "512.40"}, Case{mb::IdYes, "0.00"}}) {
    ShowSchedule(3);
    Fill(GadgetPeriodicPayment, "512.40");
    Answers boxes({mb::IdYes, c.paymentAnswer});
    ChangeRate(c.paymentAnswer == mb::IdYes ? "7" : "6");
    ASSERT_EQ(boxes.Asked().size(), 2u);
    EXPECT_EQ(boxes.Asked()[1].title, "Recalc payment amount...");
    EXPECT_EQ(boxes.Asked()[1].flags, kQuestion);
    EXPECT_EQ(boxes.Asked()[1].text,
              "Do you want to recalculate the Periodic Payment (currently entered as 512.40) in conjunction with "
              "this change?");
    EXPECT_EQ(Text(GadgetPeriodicPayment), c.payment);
    EXPECT_EQ(ListRows(), 0);
    EXPECT_EQ(shell_->engine.state.ScheduleGrid.HighestRow(), 0);
    EXPECT_EQ(shell_->form.Text(GadgetGridCaption), CaptionSchedule);
    EXPECT_FALSE(Program.GridModified);
    EXPECT_FALSE(Program.SaveModifiedSchedule);
    EXPECT_TRUE(Session.DataModified);
    EXPECT_FALSE(RecalcDeclined);
  }
  EXPECT_EQ(commandStateRuns_, 2);
}

TEST_F(ConfirmRecalcTest, NoPaymentQuestionForThePaymentItselfOrWithoutCalc) {
  ShowSchedule(3);
  {
    Answers boxes({mb::IdYes});
    Focus(GadgetPeriodicPayment);
    Type("600");
    Leave();
    EXPECT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(Text(GadgetPeriodicPayment), "600.00");
  }
  ShowSchedule(3);
  shell_->form.SetState(GadgetCalcIfZero, 0);
  Answers boxes({mb::IdYes});
  ChangeRate("9");
  EXPECT_EQ(boxes.Asked().size(), 1u);
}

TEST_F(ConfirmRecalcTest, GroupedTextCountsAsUnchanged) {
  ShowSchedule(3);
  Fill(GadgetLoanAmount, "1,234.00");
  Focus(GadgetLoanAmount);
  Leave();
  EXPECT_EQ(Text(GadgetLoanAmount), "1,234.00");
  EXPECT_FALSE(Session.DataModified);
  EXPECT_EQ(ListRows(), 3);
}

}  // namespace
