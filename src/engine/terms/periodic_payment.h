#pragma once
// Periodic rate and level payment.

// The level payment that repays `principal` in `periods` payments (a real
// number) at `rate` per period; at a rate of 0 the principal divided by the periods.
double Annuity(double principal, double rate, double periods);

// Whether `payment` falls below one period's interest on `principal` at
// `periodicRate`: the loan amortizes negatively. A Canadian loan's interest
// at its compounded rate counts to the cent.
bool PaymentBelowPeriodInterest(double payment, double principal, double periodicRate, bool canadian);

// The empirical factor that corrects the periodic rate of 365/365 loans and of
// weekly and bi-weekly loans when their payment is derived. `term` is the term
// in whole years for month-based codes and in weeks for weekly-type codes;
// `principal` is the amount being amortized (semi-monthly terms of 16 to 20
// years depend on it). A rate of 0 gives 0.
double RateFactorTable(int periodsCode, int term, double ratePercent, double principal);
