#pragma once
// Interest on the 360/360 basis from one date to another, as every path
// charges it: the calculation of a schedule, the recalculation of its rows,
// the re-accrual of an edited row and an inserted payment's interest. The
// days are counted as day_count_360.h counts them; a span's whole periods
// are charged one period's interest each, worked out as the calculation
// charges a payment, and the days left over at the daily rate that makes up
// a period. So a regular period costs the same on whatever path it is
// charged, to the last bit, and the interest of a span grows with its days
// alone.
#include <cstdint>

#include "date64.h"
#include "day_count_360.h"

struct Accrual360 {
  DayCount360 count;
  double periodicRate = 0;  // one period's rate, a fraction
  double dailyRate = 0;     // one day's
};

// The accrual of a loan at `ratePercent` whose frequency item carries
// `periodsCode` (260 and 520 paying 26 and 52 times a year) and whose
// payments are due on `dueDay`. A Canadian loan compounds semi-annually: its
// period's rate is spread over the period's days.
Accrual360 Accrual360Of(double ratePercent, bool canadian, int periodsCode, int dueDay);

// Unrounded interest on `balance` for `days` days; 0 for none or fewer.
double Accrue360Days(const Accrual360& accrual, double balance, int64_t days);

// The same from `from` to `to`; 0 when `to` is not later.
inline double Accrue360(const Accrual360& accrual, double balance, Date64 from, Date64 to) {
  return Accrue360Days(accrual, balance, accrual.count.Days(from, to));
}
