#include "first_payment_dates.h"

#include "date_text.h"
#include "loan_terms.h"

Date64 SemiMonthlyDueDate(int year, int month, int dueDay) {
  if (month == 2 && dueDay == 30) dueDay = Date64DaysInMonth(year, 2);
  return Date64Make(year, month, dueDay, 0, 0, 0);
}

SemiMonthlyDue NextSemiMonthlyDue(SemiMonthlyDue due, int d1, int d2) {
  int year = Date64Year(due.date);
  int month = Date64Month(due.date);
  if (due.half == 1) return {SemiMonthlyDueDate(year, month, d2), 2};
  if (++month > 12) {
    month = 1;
    ++year;
  }
  return {SemiMonthlyDueDate(year, month, d1), 1};
}

SemiMonthlyDue StepPastContract(Date64 firstPayment, Date64 contract, int d1, int d2) {
  SemiMonthlyDue due{firstPayment, Date64Day(firstPayment) == d1 ? 1 : 2};
  while (due.date > 0 && due.date <= contract) due = NextSemiMonthlyDue(due, d1, d2);
  return due;
}

SemiMonthlyStart SemiMonthlyFirstPayment(Date64 contract, int d1, int d2) {
  const Date64 limit = AddToDate(contract, DateUnitDays, 5, 0);
  const int day = Date64Day(limit);
  if (day == d1 || day == d2) return {{limit, day == d1 ? 1 : 2}, true};
  const int year = Date64Year(limit);
  const int month = Date64Month(limit);
  SemiMonthlyDue due = d1 >= day ? SemiMonthlyDue{SemiMonthlyDueDate(year, month, d1), 1}
                                 : SemiMonthlyDue{SemiMonthlyDueDate(year, month, d2), 2};
  while (due.date > 0 && due.date <= limit) due = NextSemiMonthlyDue(due, d1, d2);
  return {due, false};
}

bool IsIrregularFirstPayment(Date64 contract, Date64 firstPayment, int periodsCode, int d1, int d2) {
  if (periodsCode == 24) {
    const int day = Date64Day(firstPayment);
    const Date64 second = SemiMonthlyDueDate(Date64Year(firstPayment), Date64Month(firstPayment), d2);
    return day != d1 && day != Date64Day(second);
  }
  const DateStep step = DateStepOf(periodsCode);
  return firstPayment != AddToDate(contract, step.unit, step.amount, 0);
}

std::string SemiMonthlyOddDaysNote(int64_t days, int64_t oddDays) {
  if (days == 15) return "";
  if (oddDays == 0) return OddDaysConsiderNote;
  return days - 15 != oddDays ? OddDaysCheckNote : "";
}
