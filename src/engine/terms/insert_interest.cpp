#include "insert_interest.h"

#include <cmath>
#include <cstdint>

#include "canadian_period_days.h"
#include "canadian_solver.h"
#include "date_text.h"
#include "due_date_steps.h"
#include "locale_settings.h"
#include "loan_terms.h"

namespace {

// The 30-day-month convention on the month the period ends in: the 31st does
// not count, and February is as long as any other month.
int64_t MonthEndCorrection(Date64 start, Date64 date, int64_t days) {
  const int year = Date64Year(start);
  const int month = Date64Month(start);
  const int last = Date64DaysInMonth(year, month);
  const Date64 lastDay = Date64Make(year, month, last, 0, 0, 0);
  if (last == 31) {
    if (date >= lastDay || start == lastDay) return days > 0 ? days - 1 : 0;
  } else if (month == 2 && start != lastDay && date >= lastDay) {
    return days + (last == 29 ? 1 : 2);
  }
  return days;
}

double Accrue360(const InsertAccrual& in, Date64 date, int64_t days, double r, bool canadian, int* periodsPerYear) {
  double monthly = r / 12;
  if (canadian) {
    const int n = PaymentsPerYear(in.periodsCode);
    if (periodsPerYear) *periodsPerYear = n;
    const int divisor = CanadianPeriodDays(n);
    monthly = CanadianPeriodicRate(in.ratePercent, n);
    if (divisor != 30) monthly = monthly / divisor * 30;
  }
  const double monthInterest = in.balance * monthly;
  Date64 start = in.start;
  const int64_t wholeMonths =
      days < DaysInMonthOf(start) ? 0 : DateDiff(in.startText, UserDateMask, in.dateText, UserDateMask, nullptr, 1);
  double accrued = 0;
  for (int64_t i = 1; i <= wholeMonths; ++i) {
    accrued += monthInterest;
    start = AddToDate(start, DateUnitMonths, 1);
    if (date <= start) {
      days = 0;
      break;
    }
    const int64_t left = Date64WholeDays(start, date);
    if (left < DaysInMonthOf(start)) {
      days = left < 0 ? 0 : left;
      break;
    }
  }
  days = MonthEndCorrection(start, date, days);
  if (days > 0 || accrued == 0)
    accrued += canadian ? in.balance * (monthly / 30) * days : in.balance * r / 360 * days;
  return accrued;
}

}  // namespace

double InsertedPaymentInterest(const InsertAccrual& in, int* periodsPerYear) {
  if (in.ratePercent <= 0) return 0;
  const Date64 date = TextToDate(in.dateText, UserDateMask);
  const int64_t days = DateDiff(in.startText, UserDateMask, in.dateText, UserDateMask, nullptr, DateUnitDays);
  const double r = in.ratePercent / 100;
  const bool canadian = IsCanadian(in.frequency);
  double accrued = 0;
  if (in.basis == Basis360x360 || canadian)
    accrued = Accrue360(in, date, days, r, canadian, periodsPerYear);
  else if (in.basis == Basis365x360)
    accrued = in.balance * (r / 360 * 365) / 365 * days;
  else
    accrued = in.balance * r / 365 * days;
  return std::floor(accrued * 100 + 0.5) / 100;
}
