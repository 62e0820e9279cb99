#include "loan_calculator_solve.h"

#include <cmath>

#include "canadian_solver.h"
#include "loan_calculator_messages.h"
#include "loan_terms.h"
#include "message_box_codes.h"
#include "money_rounding.h"
#include "number_masks.h"
#include "number_text.h"
#include "periodic_payment.h"

namespace {

// Halves go to the even neighbour: 18 months on an annual code are 2 payments, 30 months too.
int RoundHalfEven(double x) {
  const double whole = std::floor(x);
  const double rest = x - whole;
  if (rest > 0.5) return static_cast<int>(whole) + 1;
  if (rest < 0.5) return static_cast<int>(whole);
  return static_cast<int>(std::fmod(whole, 2) == 0 ? whole : whole + 1);
}

// The correction of the 365/365 periodic rate without its factor.
double ExactDaysStretch(const CalculatorTerms& t) { return t.ratePercent / 100 / 365 * 5 / t.code; }

// Step 8 of a standard solve: the payment, from a rate in percent per payment.
double StandardPayment(const CalculatorSolve& s) {
  const CalculatorTerms& t = s.terms;
  const double i = s.periodicRate / 100;
  double count = s.enteredTerm / (12.0 / t.code);
  if (t.code == 52) count = t.weeks;
  if (t.code == 26) count = t.weeks / 2;
  if (t.basis != 1) return Annuity(t.amount, i, count);
  const int factorTerm = IsWeeklyType(t.code) ? t.weeks : s.enteredTerm / 12;
  const double k = RateFactorTable(t.code, factorTerm, t.ratePercent, t.amount);
  double payment = Annuity(t.amount, i * (1 + ExactDaysStretch(t) * k), count);
  if (t.code == 52 && t.weeks / 52 >= 15) payment += 0.01;
  if (t.code == 26 && t.ratePercent / 100 > 0.133) payment += 0.01;
  return payment;
}

std::string AtLeast(double payment) {
  return std::string(CalcMsgPaymentAtLeast) + FormatNumber(payment, MoneyMask, true) + ")";
}

}  // namespace

int EnteredTerm(const CalculatorTerms& t) {
  return IsWeeklyType(t.code) ? t.weeks : t.years * 12 + t.months;
}

int CalculatorPaymentCount(const CalculatorTerms& t) {
  if (IsWeeklyType(t.code)) return t.weeks;
  // 12 / code as a real number: semi-monthly makes two payments of every month.
  return RoundHalfEven(EnteredTerm(t) / (12.0 / t.code));
}

double CalculatorPeriodicRate(const CalculatorTerms& t) {
  if (t.canadian) return CanadianPeriodicRate(t.ratePercent, PaymentsPerYear(t.code));
  if (t.basis == 2) return t.ratePercent / 360 * 365 / t.code;
  return t.ratePercent / t.code;
}

CalculatorSolve PrepareCalculatorSolve(const CalculatorTerms& terms) {
  CalculatorSolve s{terms, EnteredTerm(terms), CalculatorPaymentCount(terms), CalculatorPeriodicRate(terms)};
  if (s.terms.payment > 0 && s.terms.amount > 0 && s.payments > 0 && s.periodicRate > 0) s.terms.payment = 0;
  return s;
}

bool HasValuesToSolve(const CalculatorSolve& s) {
  return s.terms.payment + s.terms.amount + s.payments + s.periodicRate > 0;
}

CalcUnknown CanadianUnknown(const CalculatorSolve& s) {
  if (s.terms.amount == 0) return CalcUnknown::Amount;
  if (s.terms.ratePercent == 0) return CalcUnknown::Rate;
  if (s.payments <= 0) return CalcUnknown::Term;
  return CalcUnknown::Payment;
}

CalculatorOutcome SolveStandardCalculator(const CalculatorSolve& s) {
  const CalculatorTerms& t = s.terms;
  if (t.payment == 0) {
    StandardShown shown{t.amount, static_cast<double>(s.payments), StandardPayment(s), s.periodicRate / 100};
    return ShowStandardSolve(s, CalcUnknown::Payment, shown);
  }

  double n = t.code == 26 ? t.weeks / 2 : s.payments;
  double i = s.periodicRate;
  if (t.basis == 1 && i > 0) i = i + i * ExactDaysStretch(t) * 5.1;
  const CalcUnknown sought = i <= 0 ? CalcUnknown::Rate : n <= 0 ? CalcUnknown::Term : CalcUnknown::Amount;
  double amount = t.amount;
  const double payment = t.payment;
  // Without more paid in total than lent there is no positive rate to find.
  if (sought == CalcUnknown::Rate && n * payment <= amount)
    return CalculatorRefusal(sought, CalcMsgNoPositiveRate, CalcTitleUnable);

  // One period's interest is taken at the rate itself: x - 1 carries the
  // rounding of 1 + i, which put 0.5 % of 100,000.00 a hair below 500.00 and
  // let a payment of 500.00 be solved as a term of centuries.
  const double interest = amount * (i / 100);
  double x = sought == CalcUnknown::Rate ? std::pow(n * payment / (amount + 0.1), 2 / (n + 0.1)) : 1 + i / 100;
  i = x - 1;
  const double v = sought == CalcUnknown::Term ? 1 : (1 - std::pow(x, -n)) / i;
  if (sought == CalcUnknown::Amount) amount = payment * v;
  const double q = amount / payment;
  if (sought == CalcUnknown::Term) {
    if (interest >= payment) return CalculatorRefusal(sought, AtLeast(interest + 1), CalcTitleUnableStandard);
    n = std::round(-std::log(static_cast<double>(static_cast<float>(1 - i * q))) / std::log(x));
  }
  // A fixed five steps: they leave a known rate as it is, fit the rate to a
  // rounded term, and refine the first estimate of a sought rate.
  for (int step = 0; step < 5; ++step) {
    x = x - (std::pow(x, -n) - 1 + q * (x - 1)) / (q - n * std::pow(x, -n - 1));
    i = x - 1;
  }
  return ShowStandardSolve(s, sought, {CentsHalfUp(amount), n, payment, i});
}

CalculatorOutcome SolveCanadianCalculator(const CalculatorSolve& s) {
  const CalculatorTerms& t = s.terms;
  const CalcUnknown unknown = CanadianUnknown(s);
  const int ppy = PaymentsPerYear(t.code);
  const bool accelerated = t.code > 52;
  int n = s.payments;
  if (IsWeeklyType(t.code)) n = t.weeks / (52 / ppy);
  if (unknown == CalcUnknown::Rate && n * t.payment <= t.amount)
    return CalculatorRefusal(unknown, CalcMsgNoPositiveRate, CalcTitleUnable);

  const double result = SolveCanadianMortgage(t.amount, t.ratePercent, t.payment, t.code, n, accelerated);
  if (unknown == CalcUnknown::Term && result < 0) return CalculatorRefusal(unknown, AtLeast(-result), CalcTitleUnable);
  if (!std::isfinite(result) || result <= 0)
    return CalculatorRefusal(unknown, unknown == CalcUnknown::Rate ? CalcMsgNoPositiveRate : "", CalcTitleUnable);
  return ShowCanadianSolve(s, unknown, result);
}
