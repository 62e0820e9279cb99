#pragma once
// The last due date a schedule can hold, and the message that stops a loan
// whose payment would fall after it.
#include <string>

#include "date64.h"

// 12/31/9999: a step of days or weeks may go past the year range without
// becoming invalid, so dates are held against it.
Date64 LastDueDate();

// "The due date of payment N falls after 12/31/9999, ..." (title "Check Dates Entered...").
std::string DatesBeyondRangeText(int payment);
