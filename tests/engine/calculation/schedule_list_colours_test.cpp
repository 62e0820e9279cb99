// How the schedule list shows each grid row's status.
#include "schedule_list_colours.h"

#include <gtest/gtest.h>

#include "colours.h"
#include "ids.h"
#include "memory_form.h"

namespace {

TEST(ScheduleListColours, RowColoursFollowTheStatus) {
  AmortizationGrid grid;
  grid.Reset(4);
  grid[0][ColStatus] = "8,255";
  grid[1][ColStatus] = "9993,16711680";
  grid[2][ColStatus] = "0,0";
  grid[3][ColStatus] = "6,16711680";
  MemoryForm form;
  for (int r = 0; r < 4; ++r) form.AppendListRow(GadgetScheduleGrid, ListCells(grid[r]));
  form.SetListCellColour(GadgetScheduleGrid, 2, 4, ColourEdited, palette::White);
  for (int r = 0; r < 4; ++r) ShowRowStatus(form, grid, r);

  using C = MemoryForm::ColourPair;
  EXPECT_EQ(form.ListRowColour(GadgetScheduleGrid, 0), (C{255, palette::White}));
  EXPECT_EQ(form.ListCellColour(GadgetScheduleGrid, 1, 3), (C{ColourEdited, palette::White}));
  EXPECT_EQ(form.ListCellColour(GadgetScheduleGrid, 1, 1), (C{ColourRateAdjusted, palette::White}));
  EXPECT_FALSE(form.ListCellColour(GadgetScheduleGrid, 2, 4).has_value());
  EXPECT_EQ(form.ListRowColour(GadgetScheduleGrid, 2), (C{palette::Black, palette::White}));
  EXPECT_EQ(form.ListCellColour(GadgetScheduleGrid, 3, 6), (C{ColourEdited, palette::White}));
}

}  // namespace
