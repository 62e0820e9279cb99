// The schedule grid's shape, its status codes and its list rows.
#include <gtest/gtest.h>

#include <string>

#include "interest_through.h"
#include "recorded_payment.h"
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

// A row copied, alone or with its grid, keeps what it keeps beside its texts:
// the snapshot an edit that stops is undone from copies every row, and a
// payment received, or the date its interest runs to, lost there would change
// the row's figures at the next recalculation.
TEST(ScheduleGrid, ACopiedRowKeepsWhatItKeepsBesideItsTexts) {
  const RecordedPayment received{RecordedPayment::Kind::Received, 40000};
  AmortizationGrid grid;
  grid.Reset(3);
  grid[1][ColDate] = "02/01/2024";
  RecordReceivedDate(grid[1], "02/05/2024");
  Record(grid[1], received);
  grid[2][ColDate] = "03/01/2024";
  const auto expectKept = [&received](const AmortizationGrid::Row& row) {
    EXPECT_EQ(row[ColDate], "02/05/2024");
    EXPECT_EQ(InterestThroughText(row), "02/01/2024");
    EXPECT_EQ(RecordedOf(row), received);
  };

  const AmortizationGrid::Row constructed(grid[1]);
  expectKept(constructed);
  AmortizationGrid::Row assigned;
  assigned = grid[1];
  expectKept(assigned);
  const AmortizationGrid copied(grid);
  expectKept(copied[1]);
  AmortizationGrid over;
  over = grid;
  expectKept(over[1]);
  // Rows shifted by copies, as an insert and a delete shift them.
  grid[0] = grid[1];
  expectKept(grid[0]);

  // A row that keeps nothing copied over one that does leaves it keeping nothing.
  assigned = grid[2];
  EXPECT_EQ(InterestThroughText(assigned), "03/01/2024");
  EXPECT_EQ(RecordedOf(assigned), RecordedPayment{});
  // The copy is a row of its own.
  Record(grid[0], {});
  expectKept(grid[1]);
  expectKept(copied[1]);
  expectKept(constructed);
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
