#include "interest_through.h"

const std::string& InterestThroughText(const AmortizationGrid::Row& row) {
  const std::string& through = row.Keeps().interestThrough;
  return through.empty() ? row[ColDate] : through;
}

void RecordReceivedDate(AmortizationGrid::Row& row, const std::string& received) {
  if (row.Keeps().interestThrough.empty()) row.KeepsToChange().interestThrough = row[ColDate];
  row[ColDate] = received;
  if (row[ColDate] == row.Keeps().interestThrough) row.KeepsToChange().interestThrough.clear();
}

void SetInterestThrough(AmortizationGrid::Row& row, const std::string& due) {
  if (row.Keeps().interestThrough.empty() || due == row[ColDate]) {
    row[ColDate] = due;
    ForgetInterestThrough(row);
  } else {
    row.KeepsToChange().interestThrough = due;
  }
}

void ForgetInterestThrough(AmortizationGrid::Row& row) {
  if (!row.Keeps().interestThrough.empty()) row.KeepsToChange().interestThrough.clear();
}
