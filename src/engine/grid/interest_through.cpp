#include "interest_through.h"

const std::string& InterestThroughText(const AmortizationGrid::Row& row) {
  return row[ColInterestThrough].empty() ? row[ColDate] : row[ColInterestThrough];
}

void RecordReceivedDate(AmortizationGrid::Row& row, const std::string& received) {
  if (row[ColInterestThrough].empty()) row[ColInterestThrough] = row[ColDate];
  row[ColDate] = received;
  if (row[ColDate] == row[ColInterestThrough]) row[ColInterestThrough].clear();
}

void SetInterestThrough(AmortizationGrid::Row& row, const std::string& due) {
  if (row[ColInterestThrough].empty() || due == row[ColDate]) {
    row[ColDate] = due;
    row[ColInterestThrough].clear();
  } else {
    row[ColInterestThrough] = due;
  }
}
