// The test doubles of the ports must fail loudly where the real user or window would differ.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "ids.h"
#include "memory_form.h"
#include "message_box_codes.h"
#include "scripted_ui.h"

namespace {

TEST(ScriptedUi, AnswersInOrderAndRecords) {
  ScriptedUi ui{mb::IdYes, mb::IdOk};
  ui.ShowPleaseWait();
  ui.SetPleaseWaitOnTop(false);
  EXPECT_EQ(ui.MessageBox("Continue?", "Please confirm...", mb::YesNo | mb::IconQuestion),
            mb::IdYes);
  EXPECT_EQ(ui.MessageBox("Done.", "Note", mb::IconInformation), mb::IdOk);
  ASSERT_EQ(ui.Asked().size(), 2u);
  EXPECT_EQ(ui.Asked()[0].title, "Please confirm...");
  EXPECT_EQ(ui.Asked()[0].pleaseWaitOnTop, false);
  EXPECT_EQ(ui.AnswersLeft(), 0u);
}

TEST(ScriptedUi, UnexpectedOrImpossibleAnswersThrow) {
  ScriptedUi none;
  EXPECT_THROW(none.MessageBox("?", "t", mb::Ok), UnexpectedMessageBox);
  ScriptedUi wrong{mb::IdYes};
  EXPECT_THROW(wrong.MessageBox("!", "t", mb::Ok | mb::IconStop), UnexpectedMessageBox);
}

TEST(MemoryForm, ColoursFollowTheirRowWhenARowAboveIsDeleted) {
  MemoryForm form;
  for (int r = 0; r < 3; ++r) form.AppendListRow(GadgetScheduleGrid, {"", std::to_string(r)});
  form.SetListRowColour(GadgetScheduleGrid, 2, 255, 0xFFFFFF);
  form.SetListCellColour(GadgetScheduleGrid, 2, 1, 16711935, 0xFFFFFF);
  form.DeleteListRow(GadgetScheduleGrid, 0);
  EXPECT_EQ(form.ListCell(GadgetScheduleGrid, 1, 1), "2");
  EXPECT_TRUE(form.ListRowColour(GadgetScheduleGrid, 1).has_value());
  EXPECT_TRUE(form.ListCellColour(GadgetScheduleGrid, 1, 1).has_value());
  EXPECT_FALSE(form.ListRowColour(GadgetScheduleGrid, 2).has_value());
  // A deleted row's colours go with it, not to the row above.
  form.DeleteListRow(GadgetScheduleGrid, 1);
  EXPECT_FALSE(form.ListRowColour(GadgetScheduleGrid, 0).has_value());
  EXPECT_FALSE(form.ListCellColour(GadgetScheduleGrid, 0, 1).has_value());
  form.ClearList(GadgetScheduleGrid);
  EXPECT_EQ(form.ListRowCount(GadgetScheduleGrid), 0);
  EXPECT_FALSE(form.ListRowColour(GadgetScheduleGrid, 1).has_value());
}

TEST(MemoryForm, WritingARowThatDoesNotExistIsAFault) {
  MemoryForm form;
  EXPECT_THROW(form.SetListCell(GadgetScheduleGrid, 0, 1, "x"), std::out_of_range);
}

}  // namespace
