#pragma once
// The due date one period after another: a month-based step kept on the
// loan's due day through February and the short months, a semi-monthly step
// between the pair's two days, or a plain step of weeks. The schedule build
// and the recalculation that appends rows step with these; a semi-monthly
// first payment is found by stepping along the pair's due days.
#include <array>
#include <cstdint>

#include "date64.h"

// The day of `date`'s month set to `day` (1-31), at midnight; Date64Invalid
// when that month lacks the day.
Date64 WithDay(Date64 date, int day);

// 28 to 31: the days of `date`'s month.
int DaysInMonthOf(Date64 date);

// The build and the recalculation put a stepped date back on the due day by
// rules of their own. They agree while the dates lie on the schedule's due
// days; after a date off them (an edited row's) they part:
// - Build: a month-based date goes back to the due day whenever its month has
//   that day (above the 28th only after February, the 30th or 31st elsewhere),
//   else to February's last day; a semi-monthly step out of February, whose
//   second day 30 is its last day, counts February's own days.
// - Recalc: a month-based date after February goes back to the due day; a due
//   day of 31 is restored from the 30th, or from the 1st by one day back; a
//   semi-monthly second day of 30 after a February date is that February's
//   last day.
enum class DueDateVariant { Build, Recalc };

struct DueDateSteps {
  int periodsPerYear;  // 1-12 month-based, 24 semi-monthly, above 24 weekly-type
  int stepUnit;        // AddToDate unit and amount of one period
  int stepAmount;
  int dueDay;          // 1-31: the day month-based payments fall on
};

// The due date one period after `due`. Semi-monthly, `semiMonthly` holds the
// pair's two days in elements 1 and 2 and in element 3 which of them `due`
// falls on (1 or 2), turned to the new date's; a step from the second day
// moves on out of `monthLeft` (1-12) before it takes the first day. Other
// frequencies leave both alone.
Date64 NextDueDate(Date64 due, const DueDateSteps& steps, std::array<int16_t, 4>& semiMonthly,
                   int monthLeft, DueDateVariant variant);

// A semi-monthly due date on the pair d1/d2 (SemiMonthlyDays[1] and [2]) and
// which of the two days it falls on (1 or 2).
struct SemiMonthlyDue {
  Date64 date = Date64Invalid;
  int half = 1;
};

// The pair's due day `dueDay` in that month, at midnight; a due day of 30
// falls on February's last day.
Date64 SemiMonthlyDueDate(int year, int month, int dueDay);
// The due date after `due`: d2 in the same month, or d1 in the next.
SemiMonthlyDue NextSemiMonthlyDue(SemiMonthlyDue due, int d1, int d2);
// Where a first payment starts looking: `date` itself when its day is d1 or
// d2, else the due date in its month on d1 when d1 is the later day, else on
// d2 (which may lie before `date`).
SemiMonthlyDue SemiMonthlyDueFrom(Date64 date, int d1, int d2);
// `due` stepped along the pair's due dates until it lies after `limit`; it
// stops at Date64Invalid should the steps leave the years 1-9999.
SemiMonthlyDue SemiMonthlyDueAfter(SemiMonthlyDue due, Date64 limit, int d1, int d2);
