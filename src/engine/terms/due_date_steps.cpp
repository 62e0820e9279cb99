#include "due_date_steps.h"

#include <algorithm>

#include "date_text.h"

Date64 WithDay(Date64 date, int day) {
  return Date64Make(Date64Year(date), Date64Month(date), day, 0, 0, 0);
}

int DaysInMonthOf(Date64 date) { return Date64DaysInMonth(Date64Year(date), Date64Month(date)); }

namespace {

// `next` is `due` moved on by whole months.
Date64 OnDueDay(Date64 due, Date64 next, int dueDay, DueDateVariant variant) {
  const bool fromFebruary = Date64Month(due) == 2;
  if (variant == DueDateVariant::Build) {
    if (Date64Day(next) == dueDay) return next;
    const bool toFebruary = Date64Month(next) == 2;
    if (dueDay > 28 && fromFebruary) {
      // A step from February into February (annual loans) lands on its last
      // day in common years.
      return WithDay(next, std::min(dueDay, DaysInMonthOf(next)));
    }
    if (dueDay >= 30 && !toFebruary) {
      const Date64 onDueDay = WithDay(next, dueDay);
      return onDueDay != Date64Invalid ? onDueDay : next;
    }
    return toFebruary ? WithDay(next, DaysInMonthOf(next)) : next;
  }
  if (fromFebruary && Date64Day(next) != dueDay)
    return WithDay(next, std::min(dueDay, DaysInMonthOf(next)));
  if (dueDay == 31 && Date64Day(next) == 1) return AddToDate(next, DateUnitDays, -1, 0);
  if (dueDay == 31 && Date64Day(AddToDate(next, DateUnitDays, 1, 0)) == 31)
    return AddToDate(next, DateUnitDays, 1, 0);
  return next;
}

Date64 NextSemiMonthly(Date64 due, const DueDateSteps& steps, std::array<int16_t, 4>& pair,
                       int monthLeft, DueDateVariant variant) {
  const bool build = variant == DueDateVariant::Build;
  const bool fromFebruary = Date64Month(due) == 2;
  int extra = 0;
  if (build && fromFebruary && pair[2] == 30) {
    const int days = DaysInMonthOf(due);
    extra = pair[3] == 1 ? days - 30 : 30 - days;
  }
  Date64 next = AddToDate(due, steps.stepUnit, steps.stepAmount + extra, 0);
  if (pair[3] == 2) {
    pair[3] = 1;
    while (Date64Month(next) == monthLeft) next = AddToDate(next, DateUnitDays, 1, 0);
  } else {
    pair[3] = 2;
  }
  const int day = pair[pair[3]];
  if (build) return Date64Month(next) == 2 && day == 30 ? next : WithDay(next, day);
  return fromFebruary && day == 30 ? WithDay(due, DaysInMonthOf(due)) : WithDay(next, day);
}

}  // namespace

Date64 NextDueDate(Date64 due, const DueDateSteps& steps, std::array<int16_t, 4>& semiMonthly,
                   int monthLeft, DueDateVariant variant) {
  if (steps.periodsPerYear == 24) return NextSemiMonthly(due, steps, semiMonthly, monthLeft, variant);
  const Date64 next = AddToDate(due, steps.stepUnit, steps.stepAmount, 0);
  return steps.periodsPerYear < 13 ? OnDueDay(due, next, steps.dueDay, variant) : next;
}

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

SemiMonthlyDue SemiMonthlyDueFrom(Date64 date, int d1, int d2) {
  const int day = Date64Day(date);
  if (day == d1 || day == d2) return {date, day == d1 ? 1 : 2};
  const int year = Date64Year(date);
  const int month = Date64Month(date);
  return d1 > day ? SemiMonthlyDue{SemiMonthlyDueDate(year, month, d1), 1}
                  : SemiMonthlyDue{SemiMonthlyDueDate(year, month, d2), 2};
}

SemiMonthlyDue SemiMonthlyDueAfter(SemiMonthlyDue due, Date64 limit, int d1, int d2) {
  while (due.date > 0 && due.date <= limit) due = NextSemiMonthlyDue(due, d1, d2);
  return due;
}
