#include "accrual_360.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include "canadian_period_days.h"
#include "canadian_solver.h"
#include "loan_terms.h"

Accrual360 Accrual360Of(double ratePercent, bool canadian, int periodsCode, int dueDay) {
  Accrual360 accrual;
  accrual.count = DayCount360Of(periodsCode, dueDay);
  const int paymentsPerYear = PaymentsPerYear(periodsCode);
  if (canadian) {
    accrual.periodicRate = CanadianPeriodicRate(ratePercent, paymentsPerYear);
    accrual.dailyRate = accrual.periodicRate / accrual.count.periodDays;
  } else {
    // As the calculation works the rate of a payment out from the rate field.
    accrual.periodicRate = ratePercent * 0.01 / paymentsPerYear;
    accrual.dailyRate = ratePercent / 100 / 360;
  }
  return accrual;
}

double Accrue360Days(const Accrual360& accrual, double balance, int64_t days) {
  if (days <= 0) return 0;
  const int64_t periods = days / accrual.count.periodDays;
  const int64_t left = days % accrual.count.periodDays;
  double interest = static_cast<double>(periods) * (balance * accrual.periodicRate);
  if (left > 0) interest += balance * accrual.dailyRate * static_cast<double>(left);
  return interest;
}
