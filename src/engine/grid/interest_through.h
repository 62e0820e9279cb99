#pragma once
// The date through which a schedule row pays interest. A new date typed on an
// interest-only payment records when the payment was received and changes
// none of its figures: its interest still runs to the date it was due, and the
// next payment accrues from there, so no day between the two dates is charged
// twice or left uncharged, whatever recalculates the schedule later.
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
