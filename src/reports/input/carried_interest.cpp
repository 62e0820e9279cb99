#include "carried_interest.h"

#include "currency64.h"
#include "year_groups.h"

std::string CarriedMarksShown::Marked(const AmortizationGrid::Row& row) {
  const std::string& interest = row[ColInterest];
  const Currency64 carried = RowAmount(row[ColNoIntPaid]);
  if (carried > 0) {
    unpaid = true;
    return "[+]  " + interest;
  }
  if (carried < 0) {
    overage = true;
    return "[-]  " + interest;
  }
  return interest;
}

std::vector<const char*> CarriedMarksShown::LegendLines() const {
  std::vector<const char*> lines;
  if (unpaid)
    lines.push_back("Legend:  [+] = Unpaid accrued interest due has been carried forward to the next payment");
  if (overage)
    lines.push_back(
        "Legend:  [-] = Interest paid beyond the accrued interest due has been deducted from the next payment");
  // A marked row's interest is what it paid, not all that accrued to it: the
  // reader is told what the column and its totals hold.
  if (unpaid || overage) lines.push_back(kInterestPaidLegend);
  return lines;
}
