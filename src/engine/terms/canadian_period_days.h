#pragma once
// Days in one payment period of a Canadian loan, by payments per year: its
// periodic rate is spread over these days for odd days, or stretched from them
// to a 30-day month for the 360/360 accrual.
constexpr int CanadianPeriodDays(int paymentsPerYear) {
  switch (paymentsPerYear) {
    case 52: return 7;
    case 26: return 14;
    case 2: return 180;
    case 1: return 360;
    default: return 30;
  }
}
