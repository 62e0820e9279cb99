#pragma once
// Interest on the 360/360 basis from one due date to another that an edit may
// have moved: whole months at one month's interest each, then the days left
// over at a 360-day-year daily rate with the 30-day-month conventions (the 31st
// does not count, February counts as 30 days).
#include "date64.h"

// The recalculation of following rows and the re-accrual of one edited row
// count the month thresholds and leftover days slightly differently.
enum class AccrualVariant { Recalc, Edit };

struct AccrualRates {
  double monthly;  // one month's interest on the balance
  double daily;    // rate per day
};

// For a Canadian loan `ratePercent` compounds semi-annually over
// `periodsPerYear` payments (260 and 520 count as 26 and 52).
AccrualRates Accrual360Rates(double balance, double ratePercent, bool canadian,
                             int periodsPerYear);

// Unrounded interest on `balance` from `previous` to `current`.
double Accrue360(AccrualVariant variant, Date64 previous, Date64 current, double balance,
                 const AccrualRates& rates, int dueDay);
