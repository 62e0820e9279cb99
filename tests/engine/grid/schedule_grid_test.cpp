// The schedule grid's shape, its status codes and its list rows.
#include <gtest/gtest.h>

#include <string>

#include "colours.h"
#include "schedule_grid.h"

namespace {

TEST(ScheduleGrid, EmptyGridIsOneRowOfEmptyTexts) {
  AmortizationGrid grid;
  EXPECT_EQ(grid.HighestRow(), 0);
  EXPECT_EQ(grid[0][ColDate], "");
  grid.Reset(0);
  EXPECT_EQ(grid.RowCount(), 1);
}

TEST(ScheduleGrid, ShrinkingKeepsTheRowsThatRemain) {
  AmortizationGrid grid;
  grid.Reset(360);
  for (int r = 0; r < 360; ++r) grid[r][ColDate] = std::to_string(r);
  grid.Resize(300);
  EXPECT_EQ(grid.HighestRow(), 299);
  EXPECT_EQ(grid[299][ColDate], "299");
  grid.Resize(301);
  EXPECT_EQ(grid[299][ColDate], "299");
  EXPECT_EQ(grid[300][ColDate], "");
}

TEST(ScheduleGrid, StatusCodes) {
  struct Case {
    const char* status;
    int code;
    Colour colour;
    bool flagged;
  };
  for (const Case& c : {Case{"", 0, 0, false}, Case{"0,0", 0, 0, false},
                        Case{"8,255", 8, 255, true}, Case{"3,16711680", 3, 16711680, true},
                        Case{"9990,16711935", 9990, 16711935, false},
                        Case{"9993,16711680", 9993, 16711680, true}, Case{"5", 5, 0, false}}) {
    SCOPED_TRACE(c.status);
    EXPECT_EQ(StatusCode(c.status), c.code);
    EXPECT_EQ(StatusColour(c.status), c.colour);
    EXPECT_EQ(IsFlaggedRow(c.status), c.flagged);
  }
  EXPECT_EQ(StatusText(StatusRateAdjusted, ColourRateAdjusted), "9990,16711935");
}

TEST(ScheduleGrid, ListRowHasAHiddenFirstColumn) {
  AmortizationGrid::Row row;
  for (int c = 0; c < GridColumns; ++c) row[c] = "c" + std::to_string(c);
  const auto cells = ListCells(row);
  ASSERT_EQ(cells.size(), 9u);
  EXPECT_EQ(cells[0], "");
  EXPECT_EQ(cells[1], "c0");
  EXPECT_EQ(cells[8], "c7");
}

}  // namespace
