#pragma once
// Re-accruing one schedule row after its date, rate, payment or principal was
// changed in place.
#include <string>

#include "schedule_edit.h"
#include "workbench.h"

// Recomputes grid row SelectedRow (columns 0 to 7, and column 8 by the carry
// rule) from edit.PriorBalance: its interest from `previousDate` (the contract
// date for row 0, else the date through which the previous row paid interest,
// as text) to its own due date at its own rate, then payment, principal and balance. `editColumn` is the list
// column that changed: 1 date, 2 rate, 3 payment, 5 principal. The caller has
// set InterestOnlyCount, InterestFreeCount and OddDays from the form. The list
// is not touched.
enum class RowReaccrual {
  Recomputed,
  DateUnreadable,     // a date cannot be read: the row is unchanged
  BeyondAmountRange,  // an amount of the row would pass LargestAmount: the row is unchanged
  // The overage the row before received is more than this row's interest,
  // which it would be deducted from: the row is unchanged.
  OverageBeyondInterest,
  // The row is the first, and the odd days it carries take more days off it
  // than its period has: the row is unchanged.
  OddDaysBeyondPeriod,
};
RowReaccrual RecalcRowInterest(Workbench& bench, const ScheduleEdit& edit, int editColumn,
                               const std::string& previousDate);
