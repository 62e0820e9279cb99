// The escrow amounts, and the two counts that exclude each other and switch
// the equalize and extend options, as typed and as left.
#include "form_fields_env.h"

#include <gtest/gtest.h>

#include "gadget_registry.h"
#include "ids.h"
#include "message_box_codes.h"
#include "program_state.h"

namespace {

class EscrowCountFieldsTest : public FormFieldsTest {
 protected:
  void SetUp() override {
    FormFieldsTest::SetUp();
    Fill(GadgetInterestRate, "8.5000");
    for (GadgetId id : {GadgetInterestFreeCount, GadgetInterestOnlyCount}) GadgetWidget(id)->setEnabled(true);
  }
  bool Enabled(GadgetId id) { return GadgetWidget(id)->isEnabled(); }
  int State(GadgetId id) { return shell_->form.State(id); }
};

TEST_F(EscrowCountFieldsTest, InterestOnlyExcludesInterestFree) {
  shell_->form.SetState(GadgetExtend, 1);
  Focus(GadgetInterestOnlyCount);
  Type("3");
  EXPECT_EQ(Text(GadgetInterestFreeCount), "0");
  EXPECT_FALSE(Enabled(GadgetInterestFreeCount));
  EXPECT_TRUE(Enabled(GadgetExtend));
  Key(Qt::Key_Backspace);
  EXPECT_TRUE(Enabled(GadgetInterestFreeCount));
  EXPECT_FALSE(Enabled(GadgetExtend));
  EXPECT_EQ(State(GadgetExtend), 1) << "typing only enables and disables";
  Leave();
  EXPECT_EQ(Text(GadgetInterestOnlyCount), "0");
  EXPECT_EQ(State(GadgetExtend), 0);
}

TEST_F(EscrowCountFieldsTest, InterestFreeSwitchesEqualize) {
  struct Case {
    const char* payment;
    bool enabled;
    int stateAfterLeaving;
  };
  for (const Case& c : {Case{"0.00", true, 1}, Case{"850.00", false, 0}}) {
    Fill(GadgetPeriodicPayment, c.payment);
    Fill(GadgetInterestFreeCount, "0");
    GadgetWidget(GadgetInterestOnlyCount)->setEnabled(true);
    shell_->form.SetState(GadgetEqualize, 1);
    Focus(GadgetInterestFreeCount);
    Type("2");
    EXPECT_EQ(Enabled(GadgetEqualize), c.enabled) << c.payment;
    EXPECT_FALSE(Enabled(GadgetInterestOnlyCount));
    EXPECT_FALSE(Enabled(GadgetExtend));
    EXPECT_EQ(State(GadgetEqualize), 1) << c.payment;
    Leave();
    EXPECT_EQ(Enabled(GadgetEqualize), c.enabled) << c.payment;
    EXPECT_EQ(State(GadgetEqualize), c.stateAfterLeaving) << c.payment;
  }
}

TEST_F(EscrowCountFieldsTest, CountsShowThousandsAndCompareWithout) {
  Focus(GadgetInterestOnlyCount);
  Type("1200");
  Leave();
  EXPECT_EQ(Text(GadgetInterestOnlyCount), "1,200");
  Session.DataModified = false;
  ShowSchedule(3);
  Focus(GadgetInterestOnlyCount);
  EXPECT_EQ(Text(GadgetInterestOnlyCount), "1200");
  Leave();
  EXPECT_FALSE(Session.DataModified);
}

TEST_F(EscrowCountFieldsTest, EscrowAsksOnlyWhenChanged) {
  ShowSchedule(3);
  Focus(GadgetInsuranceEscrow);
  Leave();
  EXPECT_FALSE(Session.DataModified);
  Answers boxes({mb::IdYes});
  Focus(GadgetInsuranceEscrow);
  Type("12.5");
  Leave();
  EXPECT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(Text(GadgetInsuranceEscrow), "12.50");
  EXPECT_TRUE(Session.DataModified);
  EXPECT_EQ(ListRows(), 0);
}

}  // namespace
