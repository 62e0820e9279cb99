#include "day_count_360.h"

#include <algorithm>

#include "loan_terms.h"

int64_t DayNumber360(Date64 date, int dueDay) {
  const Date64Parts parts = Date64Split(date);
  int day = std::min(parts.day, 30);
  // February's last day stands for the 30th, but on a loan due on the 28th
  // or 29th it is the due day itself when the payment falls there, so that
  // the month to it and the month from it have 30 days each. In a leap year a
  // loan due on the 28th is paid on the 28th, and the 29th is the month's end.
  if (parts.month == 2 && parts.day == Date64DaysInMonth(parts.year, 2))
    day = dueDay >= parts.day && dueDay < 30 ? dueDay : 30;
  return int64_t{parts.year} * 360 + int64_t{parts.month - 1} * 30 + day;
}

int PeriodDays360(int periodsCode) {
  const DateStep step = DateStepOf(periodsCode);
  switch (step.unit) {
    case DateUnitMonths: return 30 * step.amount;
    case DateUnitWeeks: return 7 * step.amount;
    default: return step.amount;
  }
}

int64_t DayCount360::Number(Date64 date) const {
  return calendarDays ? Date64WholeDays(0, date) : DayNumber360(date, dueDay);
}

DayCount360 DayCount360Of(int periodsCode, int dueDay) {
  DayCount360 count;
  count.calendarDays = IsWeeklyType(periodsCode);
  // A semi-monthly second day of 30 falls on February's last day, which
  // counts as that 30th whatever day the first payment fell on.
  count.dueDay = periodsCode == 24 || dueDay < 1 ? 30 : dueDay;
  count.periodDays = PeriodDays360(periodsCode);
  return count;
}
