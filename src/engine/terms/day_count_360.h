#pragma once
// The days of the 360/360 basis ("Equal 30 day mos") between two dates, as
// one count that the calculation, the recalculation, an edited row, an
// inserted payment and the odd days all go by. A month-based or semi-monthly
// loan counts on a calendar of 30-day months: the 31st counts as the 30th,
// and February's last day as its 30th, or as the due day of a loan due on the
// 28th or 29th, whose February payment falls on that day. Each date has a day
// number on that calendar and the days between two dates are the difference
// of their numbers, so a month between two due dates is always 30 days, no
// day number ever goes back, and for dates a <= b <= c the days from a to b
// and from b to c are the days from a to c. A weekly-type loan's periods are
// 7 or 14 calendar days, and it counts calendar days.
#include <cstdint>

#include "date64.h"

// The date's day number on the 30-day-month calendar of a loan due on
// `dueDay` (1-31).
int64_t DayNumber360(Date64 date, int dueDay);

// The days one payment period of the frequency with `periodsCode` accrues:
// 30 a month, 15 a half-month, 7 a week.
int PeriodDays360(int periodsCode);

struct DayCount360 {
  bool calendarDays = false;  // weekly-type periods
  int dueDay = 30;            // the day of the 30-day calendar February's last day may stand for
  int periodDays = 30;        // the days of one period

  // The date's day number on the loan's count: on the 30-day-month calendar,
  // or the calendar day of a weekly-type loan. The days between two dates
  // are the difference of their numbers.
  int64_t Number(Date64 date) const;

  // The days from `from` to `to`; negative when `to` is the earlier.
  int64_t Days(Date64 from, Date64 to) const { return Number(to) - Number(from); }
};

// How a loan with `periodsCode` due on `dueDay` (the day of the first
// payment its schedule was calculated from) counts its days.
DayCount360 DayCount360Of(int periodsCode, int dueDay);
