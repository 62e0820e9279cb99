#include "odd_days.h"

#include "date_text.h"
#include "loan_terms.h"
#include "locale_settings.h"
#include "number_masks.h"
#include "numeric_entry.h"
#include "whole_number.h"

namespace {

// Whole months by anniversaries; 0 unless `to` is at least a month after `from`.
int WholeMonths(Date64 from, Date64 to) {
  if (to <= from) return 0;
  return static_cast<int>(DateDiff(Date64Format(StorageDateMask, from), StorageDateMask,
                                   Date64Format(StorageDateMask, to), StorageDateMask, nullptr, 1));
}

// The half-month periods: a first period that crosses the end of a month of 31
// days, or February, is evened out to 30-day months.
int SemiMonthlyCorrection(int days, Date64 contract, Date64 regular, Date64 first) {
  const int regularMonth = Date64Month(regular);
  const int firstMonth = Date64Month(first);
  // A first payment in February against a regular one in March: thirty days
  // after a March date always lie after February, so the month is evened out.
  if (regularMonth == 3 && firstMonth == 2) return days - Date64LastDayOfFebruary(contract) + 30;
  if (firstMonth > regularMonth) return Date64HasThirtyOneDays(regularMonth) ? days - 1 : days;
  if (Date64Month(contract) == 2 && regularMonth == 3) return days - Date64LastDayOfFebruary(contract) + 30;
  return days;
}

// Month-based periods: whole months count 30 days each, the days beyond the
// last whole month are evened out at the month's end.
int MonthlyCorrection(int days, Date64 contract, Date64 first, int stepMonths) {
  const int months = WholeMonths(contract, first);
  const int monthDays = 30 * months;
  if (days != monthDays) {
    const Date64 anniversary = AddToDate(contract, DateUnitMonths, months, 0);
    days = static_cast<int>(Date64WholeDays(anniversary, first));
    const int lastOfFebruary = Date64LastDayOfFebruary(first);
    const int anniversaryMonth = Date64Month(anniversary);
    if (Date64Month(first) > anniversaryMonth) {
      if (Date64HasThirtyOneDays(anniversaryMonth)) days -= 1;
      else if (anniversaryMonth == 2) days = days - lastOfFebruary + 30;
    } else if (Date64Day(first) == 31) {
      days -= 1;
    } else if (Date64IsLastDayOfFebruary(first)) {
      days = days - lastOfFebruary + 30;
    }
    days += monthDays;
  }
  return days - 30 * stepMonths;
}

}  // namespace

int OddDaysBetween(Date64 contract, Date64 firstPayment, int periodsCode) {
  const DateStep step = DateStepOf(periodsCode);
  const Date64 regular = AddToDate(contract, step.unit, step.amount, 0);
  if (firstPayment == regular) return 0;
  const int days = static_cast<int>(Date64WholeDays(regular, firstPayment));
  if (periodsCode == 24) return SemiMonthlyCorrection(days, contract, regular, firstPayment);
  if (periodsCode < 24) return MonthlyCorrection(days, contract, firstPayment, step.amount);
  return days;
}

int PeriodDays360(int periodsCode) {
  const DateStep step = DateStepOf(periodsCode);
  switch (step.unit) {
    case DateUnitMonths: return 30 * step.amount;
    case DateUnitWeeks: return 7 * step.amount;
    default: return step.amount;
  }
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
