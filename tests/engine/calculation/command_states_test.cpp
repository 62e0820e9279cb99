// Which commands are offered in which conditions, and the tool tips.
#include "command_states.h"

#include <gtest/gtest.h>

#include "data_file_workbench.h"
#include "ids.h"
#include "ui.h"

namespace {

TEST(UpdateCommandStates, ScheduleCommandsFollowRowsTabAndFocus) {
  const struct {
    int rows, tab;
    bool gridFocus, gridModified;
    bool print, exportTool, edit, reset, copy;
  } cases[] = {
      {3, 0, false, true, true, true, false, false, false},
      {3, 0, true, false, true, true, true, false, false},
      {3, 0, true, true, true, true, true, true, false},
      {3, 1, true, true, true, false, false, false, false},
      {3, 2, true, true, false, false, false, false, true},
      {0, 0, true, true, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "rows " << c.rows << " tab " << c.tab << " focus "
                                    << c.gridFocus << " modified " << c.gridModified);
    TestBench t;
    for (int r = 0; r < c.rows; ++r) t.form.AppendListRow(GadgetScheduleGrid, {"", "1/1/2024"});
    t.form.SetFocus(c.gridFocus ? GadgetScheduleGrid : GadgetLoanName);
    t.session.CurrentTab = c.tab;
    t.program.GridModified = c.gridModified;
    EXPECT_EQ(UpdateCommandStates(t.bench), 0);
    EXPECT_EQ(t.window.PrintSubmenuEnabled(), c.print);
    EXPECT_EQ(t.window.ToolbarButtonEnabled(MenuPrintCoupons), c.print);
    EXPECT_EQ(t.form.Enabled(GadgetPrintButton), c.print);
    EXPECT_EQ(t.form.Enabled(GadgetExportButton), c.print);
    EXPECT_EQ(t.window.ToolbarButtonEnabled(MenuToolExportGrid), c.exportTool);
    EXPECT_EQ(t.form.Enabled(GadgetInsertButton), c.edit);
    EXPECT_EQ(t.window.ToolbarButtonEnabled(MenuToolDeletePayment), c.edit);
    EXPECT_EQ(t.form.Enabled(GadgetResetButton), c.reset);
    EXPECT_EQ(t.window.ToolbarButtonEnabled(MenuToolCopyCalcValues), c.copy);
    EXPECT_EQ(t.window.MenuRedraws(), 1);
  }
}

TEST(UpdateCommandStates, SavingNeedsUnsavedChanges) {
  TestBench t;
  UpdateCommandStates(t.bench);
  EXPECT_FALSE(t.window.MenuItemEnabled(MenuFileSave));
  EXPECT_FALSE(t.window.MenuItemEnabled(MenuFileSaveAs));
  t.session.DataModified = true;
  UpdateCommandStates(t.bench);
  EXPECT_TRUE(t.window.MenuItemEnabled(MenuFileSaveAs));
  EXPECT_TRUE(t.window.ToolbarButtonEnabled(MenuFileSave));
}

TEST(UpdateCommandStates, StartUpModeSurvivesTheCall) {
  TestBench t;
  t.session.FormParam = "START";
  UpdateCommandStates(t.bench);
  EXPECT_EQ(t.session.FormParam, "START");
  EXPECT_EQ(t.ui.Cursor(), CursorShape::Startup);  // the starting arrow, not the hourglass
}

TEST(SetMainToolTips, TheMenuTickGivesOrTakesEveryTip) {
  TestBench t;
  t.window.SetMenuItemChecked(MenuShowToolTips, true);
  SetMainToolTips(t.bench);
  EXPECT_EQ(t.window.ToolTip(static_cast<GadgetId>(295)), "Print this comment in Bold text");
  EXPECT_EQ(t.window.ToolTip(GadgetBreakevenCalc),
            "Calculate the number of months it will to recoup the cost of refinancing");
  t.window.SetMenuItemChecked(MenuShowToolTips, false);
  SetMainToolTips(t.bench);
  for (int gadget : {275, 276, 418, 268, 269, 270, 271, 272, 273, 274, 293, 297, 315, 316, 317,
                     370, 371, 372, 373, 374})
    EXPECT_EQ(t.window.ToolTip(static_cast<GadgetId>(gadget)), "") << gadget;
}

}  // namespace
