#include "first_payment_dates.h"

#include "date_text.h"
#include "loan_terms.h"

SemiMonthlyDue StepPastContract(Date64 firstPayment, Date64 contract, int d1, int d2) {
  return SemiMonthlyDueAfter({firstPayment, Date64Day(firstPayment) == d1 ? 1 : 2}, contract, d1, d2);
}

SemiMonthlyStart SemiMonthlyFirstPayment(Date64 contract, int d1, int d2) {
  const Date64 limit = AddToDate(contract, DateUnitDays, 5, 0);
  const int day = Date64Day(limit);
  if (day == d1 || day == d2) return {{limit, day == d1 ? 1 : 2}, true};
  return {SemiMonthlyDueAfter(SemiMonthlyDueFrom(limit, d1, d2), limit, d1, d2), false};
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
