#pragma once
// Canadian mortgages: a nominal annual rate compounded semi-annually whatever
// the payment frequency; the accelerated kinds pay half or a quarter of the
// monthly payment every two weeks or every week.

// Periodic rate of a Canadian loan at `ratePercent` with `paymentsPerYear` payments.
double CanadianPeriodicRate(double ratePercent, int paymentsPerYear);

// Solves for whichever of rate, term and principal is 0 (checked in that order),
// else for the periodic payment. `periodsCode` may be 260 or 520 with
// `accelerated` set. Results: the annual rate in percent to 4 decimals (-1 when
// the payment and term admit no rate); the number of payments, unrounded, or
// -(1 + one period's interest) when the payment does not exceed that interest;
// the principal or the payment in cents.
double SolveCanadianMortgage(double principal, double ratePercent, double payment,
                             int periodsCode, int term, bool accelerated);

// The periodic rate (a fraction) for which `payment` repays `principal` in
// `term` payments at `periodsCode` payments a year: five Newton steps from an
// estimate. `ratePercent` seeds the estimate when above 0.
double SolveRate(double principal, double ratePercent, double payment, int periodsCode, int term);
