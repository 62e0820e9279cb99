#pragma once
// The date through which a schedule row pays interest. Files saved while a new
// date typed on an interest-only payment only recorded when it was received
// keep the date it was due beside it: its interest runs to that date, and the
// next payment accrues from there, so no day between the two dates is charged
// twice or left uncharged, whatever recalculates the schedule later. A row
// moved to another date is due on it again.
#include <string>

#include "schedule_grid.h"

// The row's due date as text: the one it shows unless it records another.
const std::string& InterestThroughText(const AmortizationGrid::Row& row);

// Shows `received` as the row's date, keeping the date its interest runs to.
void RecordReceivedDate(AmortizationGrid::Row& row, const std::string& received);

// Makes `due` the date the row's interest runs to, as text; the date shown
// stays the one recorded as received where the row holds one.
void SetInterestThrough(AmortizationGrid::Row& row, const std::string& due);

// The row's interest runs to the date it shows, as a row moved or replaced
// does whatever the row before it kept.
void ForgetInterestThrough(AmortizationGrid::Row& row);
