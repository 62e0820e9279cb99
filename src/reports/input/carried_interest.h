#pragma once
// What a schedule row carries on to the next payment's interest, as the
// schedule reports mark it beside the row's interest and explain it below
// the table: "[+]" for interest the row left unpaid, added to the next
// payment's; "[-]" for interest it paid beyond its own, deducted from the
// next payment's.
#include <string>

#include "schedule_grid.h"

inline constexpr const char* LegendUnpaidInterest =
    "Legend:  [+] = Unpaid accrued interest due has been carried forward to the next payment";
inline constexpr const char* LegendInterestOverage =
    "Legend:  [-] = Interest paid beyond the accrued interest due has been deducted from the next payment";

// Which marks a schedule printed, for its legend lines.
struct CarriedMarksShown {
  bool unpaid = false;
  bool overage = false;
  // `interest`, the row's interest text, with the row's mark before it; the
  // mark is noted as shown.
  std::string Marked(const AmortizationGrid::Row& row, const std::string& interest);
};
