// New and Open: the unsaved-changes question, the form emptied through
// "Clear Values", and a calculation only for a file without a saved schedule.
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

#include "event_binding.h"
#include "event_codes.h"
#include "field_protocol.h"
#include "file_commands.h"
#include "gadget_registry.h"
#include "ids.h"
#include "menu_command_env.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "program_state.h"
#include "qt_test_env.h"

namespace {

class OpenCommandTest : public MenuCommandTest {
 protected:
  void SetUp() override {
    MenuCommandTest::SetUp();
    // The two buttons' own handlers belong to the loan form; here they only count.
    SetEventHandler(GadgetWidget(GadgetClearButton), EventClick, [this](EventRecord&) {
      ++clears;
      ClearCancelled = cancelClear;
      return EventPassThrough;
    });
    // Like the real button, it does nothing while the program itself fills the form.
    SetEventHandler(GadgetWidget(GadgetCalcButton), EventClick, [this](EventRecord&) {
      if (Program.SuppressEvents) return EventPassThrough;
      ++calculations;
      formParamWhileCalculating = Session.FormParam;
      return EventPassThrough;
    });
  }

  std::string Fixture(const char* name) { return std::string(TEST_FIXTURES) + "/open_command/" + name; }

  int clears = 0;
  int calculations = 0;
  bool cancelClear = false;
  std::string formParamWhileCalculating;
};

TEST_F(OpenCommandTest, AFileWithoutSavedScheduleIsCalculatedOnce) {
  dialogs.names = {Fixture("terms_only.vnx")};
  ScriptedMessageBoxes boxes({}, FailOnUnexpectedBox());
  OpenCommand(*bench);
  EXPECT_EQ(clears, 1);
  EXPECT_EQ(calculations, 1);
  EXPECT_EQ(formParamWhileCalculating, "OPEN");
  EXPECT_EQ(Session.DataFileName, Fixture("terms_only.vnx"));
  EXPECT_EQ(Session.FormParam, "");
  EXPECT_FALSE(Program.SuppressEvents);
  EXPECT_FALSE(Session.DataModified);
  EXPECT_EQ(OpenedLoanName, shell_->form.Text(GadgetLoanName));
  EXPECT_TRUE(shell_->form.HasFocus(GadgetLoanName));
}

// A report option outside its list is read as its default, and the loan is
// left changed, so that Save writes the default as the message says.
TEST_F(OpenCommandTest, OptionsReadAsTheirDefaultsLeaveTheLoanToBeSaved) {
  dialogs.names = {Fixture("options_outside_lists.vnx")};
  ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
  OpenCommand(*bench);
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "Options read as their defaults...");
  EXPECT_EQ(calculations, 1);
  EXPECT_TRUE(Session.DataModified);
}

TEST_F(OpenCommandTest, AFileWithSavedScheduleIsNotCalculated) {
  dialogs.names = {Fixture("saved_schedule.vnx")};
  ScriptedMessageBoxes boxes({}, FailOnUnexpectedBox());
  OpenCommand(*bench);
  EXPECT_EQ(calculations, 0);
  EXPECT_EQ(shell_->form.ListRowCount(GadgetScheduleGrid), 3);
  EXPECT_EQ(Session.DataFileName, Fixture("saved_schedule.vnx"));
}

TEST_F(OpenCommandTest, UnsavedChangesAnsweredCancelOrYesOpenNothing) {
  for (int answer : {mb::IdCancel, mb::IdYes}) {
    Session.DataModified = true;
    dialogs.requests.clear();
    ScriptedMessageBoxes boxes({answer}, FailOnUnexpectedBox());
    OpenCommand(*bench);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "CAUTION");
    EXPECT_EQ(boxes.Asked()[0].text, "You have not saved your current data.\r\n\r\nDo you want to do so now?");
    EXPECT_EQ(boxes.Asked()[0].flags, mb::YesNoCancel | mb::IconQuestion);
    EXPECT_EQ(clears, 0);
    EXPECT_FALSE(Program.IgnoreLostFocus);
    // Yes saves (the Save As dialog, cancelled here) instead of opening.
    ASSERT_EQ(dialogs.requests.size(), answer == mb::IdYes ? 1u : 0u);
    if (answer == mb::IdYes) {
      EXPECT_EQ(dialogs.requests[0].title, "Save As...");
    }
  }
}

TEST_F(OpenCommandTest, AClearThatKeptTheFormStopsTheOpen) {
  cancelClear = true;
  ScriptedMessageBoxes boxes({}, FailOnUnexpectedBox());
  OpenCommand(*bench);
  EXPECT_EQ(clears, 1);
  EXPECT_TRUE(dialogs.requests.empty());
  EXPECT_FALSE(ClearCancelled);
}

TEST_F(OpenCommandTest, ACancelledDialogLeavesNoDataFile) {
  Session.DataFileName = File("before.vnx");
  ScriptedMessageBoxes boxes({}, FailOnUnexpectedBox());
  OpenCommand(*bench);
  EXPECT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(calculations, 0);
  EXPECT_EQ(Session.DataFileName, "");
  EXPECT_FALSE(Program.SuppressEvents);
  EXPECT_EQ(Session.FormParam, "");
}

TEST_F(OpenCommandTest, NewPressesClearValuesWithTheFieldCheckSkipped) {
  bool skipAtClick = false;
  SetEventHandler(GadgetWidget(GadgetClearButton), EventClick, [&](EventRecord&) {
    skipAtClick = Program.IgnoreLostFocus;
    return EventPassThrough;
  });
  NewCommand(*bench);
  EXPECT_TRUE(skipAtClick);
}

}  // namespace
