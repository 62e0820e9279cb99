#pragma once
// What a schedule row carries on to the next payment's interest, as the
// schedule reports mark it beside the row's interest and explain it below
// the table: "[+]" for interest the row left unpaid, added to the next
// payment's; "[-]" for interest it paid beyond its own, deducted from the
// next payment's. On every row, marked or not, the interest shown is the
// interest paid with the payment, which the totals add up.
#include <string>
#include <vector>

#include "schedule_grid.h"

// The legend's line on what the interest column and its totals hold.
inline constexpr const char* kInterestPaidLegend =
    "Legend:  Interest and its totals = the interest paid with each payment";

// Which marks a schedule printed, for its legend lines.
struct CarriedMarksShown {
  bool unpaid = false;
  bool overage = false;
  // The row's interest text with the row's mark before it; the mark is noted
  // as shown.
  std::string Marked(const AmortizationGrid::Row& row);
  // The legend's line for each mark shown, "[+]" first, then what the
  // interest column holds; none without a mark.
  std::vector<const char*> LegendLines() const;
};
