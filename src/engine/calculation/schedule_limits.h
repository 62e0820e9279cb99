#pragma once
// Where a schedule ends because the program can hold no more: the last due
// date and the largest amount, and the messages that stop a calculation or a
// recalculation there.
#include <string>

#include "date64.h"

// 12/31/9999: a step of days or weeks may go past the year range without
// becoming invalid, so due dates are held against it.
Date64 LastDueDate();

// The stop when an amount of payment `payment` (counted from 1) would pass
// LargestAmount.
std::string AmountsBeyondRangeText(int payment);

// The stop when the due date of payment `payment` would fall after LastDueDate.
std::string DatesBeyondRangeText(int payment);
