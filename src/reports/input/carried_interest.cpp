#include "carried_interest.h"

#include "year_groups.h"

std::string CarriedMarksShown::Marked(const AmortizationGrid::Row& row, const std::string& interest) {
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
