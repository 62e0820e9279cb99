#pragma once
// The due date one period after another: a month-based step kept on the
// loan's due day through February and the short months, a semi-monthly step
// between the pair's two days, or a plain step of weeks. The schedule build
// and the recalculation that appends rows step with these.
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
