#include "canadian_solver.h"

#include <cmath>
#include <cstdint>

#include "money_rounding.h"

double CanadianPeriodicRate(double ratePercent, int paymentsPerYear) {
  return std::pow(1 + ratePercent / 200, 2.0 / paymentsPerYear) - 1;
}

namespace {

double YearsOf(int term, int p) { return p > 24 ? static_cast<double>(term) / p : term / 12.0; }

}  // namespace

double SolveRate(double principal, double ratePercent, double payment, int periodsCode, int term) {
  const double n = term;
  double x = ratePercent != 0 ? 1 + ratePercent / periodsCode / 100
                              : std::pow(n * payment / (principal + 0.1), 2 / (n + 0.1));
  double i = x - 1;
  double a = (1 - std::pow(x, -n)) / i + (term == 0 ? 1 : 0);
  if (principal == 0) principal = payment * a;
  if (payment == 0) payment = principal / a;
  const double q = principal / payment;
  double periods = n;
  if (term == 0) periods = std::round(-std::log(1 - i * q) / std::log(x));
  for (int step = 0; step < 5; ++step) {
    x = x - (std::pow(x, -periods) - 1 + q * i) / (q - periods * std::pow(x, -(periods + 1)));
    i = x - 1;
  }
  return i;
}

double SolveCanadianMortgage(double principal, double ratePercent, double payment,
                             int periodsCode, int term, bool accelerated) {
  int p = accelerated && periodsCode > 52 ? periodsCode / 10 : periodsCode;

  if (ratePercent == 0) {
    if (accelerated && p >= 26) {
      payment *= p / 13;
      term = static_cast<int>(std::floor(term * 12.0 / p + 0.5));
      p = 12;
    }
    const double i = SolveRate(principal, 0, payment, p, term);
    const double rate = 2 * (std::pow(1 + i, p / 2.0) - 1) * 100;
    if (!std::isfinite(rate)) return -1;
    return static_cast<double>(static_cast<int64_t>(rate * 10000 + 0.5)) / 10000;
  }

  const double i = CanadianPeriodicRate(ratePercent, p);
  if (term == 0) {
    // A payment equal to one period's interest never repays the loan either.
    const double shortfall = i * principal - payment;
    if (shortfall >= 0) return -(1 + i * principal);
    return std::log(payment / (payment - i * principal)) / std::log(1 + i);
  }

  // The monthly rate behind the monthly and accelerated payments.
  const double iM = CanadianPeriodicRate(ratePercent, 12);
  const double years = YearsOf(term, p);
  const bool acceleratedKind = accelerated && (p == 26 || p == 52);
  if (principal == 0) {
    if (acceleratedKind) {
      const double monthly = payment * p / 13;
      return CentsHalfAway(monthly / iM * (1 - 1 / std::pow(1 + iM, 12 * years)));
    }
    return CentsHalfAway(payment / i * (1 - std::pow(1 + i, -term)));
  }

  const double monthly = principal * iM / (1 - 1 / std::pow(1 + iM, 12 * years));
  if (acceleratedKind) return CentsHalfAway(monthly / (p / 13.0));
  if (p == 52 || p == 26 || p == 2 || p == 1)
    return CentsHalfAway(principal * i / (1 - std::pow(1 + i, -term)));
  return CentsHalfAway(monthly);
}
