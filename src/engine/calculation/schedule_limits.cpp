#include "schedule_limits.h"

#include "date_text.h"
#include "number_masks.h"
#include "number_text.h"
#include "row_money.h"
#include "whole_number.h"

Date64 LastDueDate() { return Date64Make(9999, 12, 31, 0, 0, 0); }

std::string AmountsBeyondRangeText(int payment) {
  return "The amounts of this schedule grow beyond " +
         FormatNumber(LargestAmount, MoneyMask, true) + ", the largest amount the program can " +
         "hold, at payment " + WholeNumberText(payment) +
         ".\r\n\r\nPlease check the interest rate and the periodic payment.";
}

std::string DatesBeyondRangeText(int payment) {
  return "The due date of payment " + WholeNumberText(payment) + " falls after " +
         FormatDate64Locale(LastDueDate()) +
         ", the last date the program can hold.\r\n\r\nPlease check the dates entered.";
}
