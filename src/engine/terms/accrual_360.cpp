#include "accrual_360.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "canadian_period_days.h"
#include "canadian_solver.h"
#include "date_text.h"
#include "due_date_steps.h"
#include "loan_terms.h"

namespace {

// The day `m` months after `from` counts as a month on: the same day of the
// month, else, in a shorter month, the 30th, or the 28th of February (also in
// a leap year, unless the month began on the 29th).
Date64 MonthAnniversary(Date64 from, int64_t m) {
  const int64_t index = int64_t{Date64Year(from)} * 12 + (Date64Month(from) - 1) + m;
  const int year = static_cast<int>(index / 12);
  const int month = static_cast<int>(index % 12) + 1;
  const int startDay = Date64Day(from);
  const int day = startDay <= Date64DaysInMonth(year, month) ? startDay : month == 2 ? 28 : 30;
  return Date64Make(year, month, day, 0, 0, 0);
}

// Whole months from one date to a later one, by month anniversaries; 0 when
// `to` is not a month on. Counted in one step.
int64_t MonthsBetween(Date64 from, Date64 to) {
  if (to <= from) return 0;
  int64_t months = (int64_t{Date64Year(to)} - Date64Year(from)) * 12 +
                   (Date64Month(to) - Date64Month(from));
  if (months > 0 && MonthAnniversary(from, months) > to) --months;
  return std::max<int64_t>(months, 0);
}

// Days below which the span starting at x counts as less than a month.
int Threshold(AccrualVariant variant, Date64 x, Date64 current, int dueDay) {
  const int month = Date64Month(x);
  int a = 0;
  if (month == 2) {
    a = 30 - Date64LastDayOfFebruary(x);
  } else if (Date64HasThirtyOneDays(month)) {
    if (variant == AccrualVariant::Edit)
      a = -1;
    else if (Date64Month(current) == 2 && dueDay > 28)
      a = 30 - Date64LastDayOfFebruary(current);
    else
      a = 1;
  }
  return 30 - a;
}

}  // namespace

AccrualRates Accrual360Rates(double balance, double ratePercent, bool canadian,
                             int periodsPerYear) {
  if (!canadian) {
    const double annual = ratePercent / 100;
    return {balance * annual / 12, annual / 360};
  }
  const int n = PaymentsPerYear(periodsPerYear);
  double k = CanadianPeriodicRate(ratePercent, n);
  const int t = CanadianPeriodDays(n);
  if (t != 30) k = k / t * 30;
  return {balance * k, k / 30};
}

double Accrue360(AccrualVariant variant, Date64 p, Date64 c, double balance,
                 const AccrualRates& rates, int dueDay) {
  const bool recalc = variant == AccrualVariant::Recalc;
  double interest = 0;
  int64_t days = Date64WholeDaysIfLater(p, c);
  int64_t months = days < Threshold(variant, p, c, dueDay) ? 0 : MonthsBetween(p, c);

  bool addDays = true;
  if (months >= 1) {
    bool stopped = false;
    for (int64_t k = 1; k <= months && !stopped; ++k) {
      interest += rates.monthly;
      // A due day February cannot hold stands at its last day: the month
      // after it is due on the due day again. Any other February date (one
      // moved or inserted there, or a weekly loan's) moves a plain month on,
      // or the days between it and the due day would be charged to no payment.
      const bool cutShortByFebruary =
          Date64IsLastDayOfFebruary(p) && Date64Day(p) < dueDay;
      p = AddToDate(p, DateUnitMonths, 1, 0);
      if (recalc && cutShortByFebruary && Date64Day(p) != dueDay) {
        const Date64 onDueDay = WithDay(p, dueDay);
        if (onDueDay != Date64Invalid) p = onDueDay;
      }
      const int threshold = Threshold(variant, p, c, dueDay);
      if (c <= p) {
        stopped = true;
        if (recalc)
          addDays = false;
        else
          days = 0;
      } else if (recalc) {
        const int64_t left = Date64WholeDaysIfLater(p, c);
        if (left < threshold) {
          stopped = true;
          addDays = left > 0;
        }
      } else {
        const int64_t left = Date64WholeDays(p, c);
        if (left < threshold) {
          stopped = true;
          days = std::max<int64_t>(left, 0);
        }
      }
    }
  }
  // After the whole months, the days short of the next one are charged as
  // any others, also when the months ran out with more days left than the
  // threshold: those days are no month, and no later row charges them.
  if (!addDays) return interest;

  if (recalc) days = std::max<int64_t>(Date64WholeDaysIfLater(p, c), 0);
  const int month = Date64Month(p);
  if (Date64HasThirtyOneDays(month)) {
    const Date64 last = WithDay(p, 31);
    const bool cutLast = recalc ? (c >= last && p != last) : (c >= last || p == last);
    if (cutLast) days = std::max<int64_t>(days - 1, 0);
  } else if (month == 2) {
    const int lastDay = Date64LastDayOfFebruary(p);
    if (Date64Day(p) != lastDay && c >= WithDay(p, lastDay)) days += lastDay == 29 ? 1 : 2;
  }
  return interest + balance * rates.daily * days;
}
