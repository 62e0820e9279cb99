#include "schedule_limits.h"

#include "date_text.h"
#include "whole_number.h"

Date64 LastDueDate() { return Date64Make(9999, 12, 31, 0, 0, 0); }

std::string DatesBeyondRangeText(int payment) {
  return "The due date of payment " + WholeNumberText(payment) + " falls after " +
         FormatDate64Locale(LastDueDate()) +
         ", the last date the program can hold.\r\n\r\nPlease check the dates entered.";
}
