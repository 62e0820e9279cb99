#include "odd_days.h"

#include "loan_terms.h"
#include "number_masks.h"
#include "numeric_entry.h"
#include "whole_number.h"

int OddDaysBetween(Date64 contract, Date64 firstPayment, int periodsCode) {
  return OddDaysBetween(contract, firstPayment, periodsCode, Date64Day(firstPayment));
}

int OddDaysBetween(Date64 contract, Date64 firstPayment, int periodsCode, int dueDay) {
  const DayCount360 count = DayCount360Of(periodsCode, dueDay);
  return static_cast<int>(count.Days(contract, firstPayment) - count.periodDays);
}

bool OddDaysBeyondPeriod(int oddDays, int periodsCode) { return oddDays < -PeriodDays360(periodsCode); }

std::string OddDaysBeyondPeriodText(int oddDays, int periodsCode) {
  const std::string days = WholeNumberText(PeriodDays360(periodsCode));
  return "The 'Odd days/1st pmt' entry (" + WholeNumberText(oddDays) +
         ") takes more days off the first payment period than its " + days +
         " days, which would leave the first payment's interest below zero.\r\n\r\nWith " + FrequencyName(periodsCode) +
         " payments the odd days must be a number from -" + days + " to " +
         WholeNumberText(static_cast<int>(LargestWholeOf(OddDaysMask))) + ".";
}

std::string OddDaysQuestion(const std::string& contractText, const std::string& firstPaymentText,
                            const std::string& frequencyText, int oddDays, bool monthUnit) {
  std::string text = "Contract date:\t" + contractText + "\r\n" + "First pymt due:\t" + firstPaymentText + "\r\n" +
                     "Pymt frequency:\t" + frequencyText + "\r\n\r\n" + "The calculated odd days = " +
                     WholeNumberText(oddDays);
  if (monthUnit) text += "\r\n(based on equal 30 day months)";
  return text + "\r\n\r\n" + "Click 'Yes' to accept or 'No' to cancel";
}
