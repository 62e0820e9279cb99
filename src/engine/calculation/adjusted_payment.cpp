#include "adjusted_payment.h"

#include "canadian_solver.h"
#include "form.h"
#include "form_values.h"
#include "ids.h"
#include "loan_terms.h"
#include "periodic_payment.h"

double PaymentsLeftAfter(const Form& form, int periodsCode, int k) {
  if (IsWeeklyType(periodsCode)) return NumberOfPayments(periodsCode, TermFieldOf(form, GadgetTermWeeks)) - k;
  const int months = TermFieldOf(form, GadgetTermYears) * 12 + TermFieldOf(form, GadgetTermMonths);
  return months * periodsCode / 12.0 - k;
}

double LevelPaymentOver(const Form& form, const LevelPaymentTerms& t, double remaining, int k) {
  const int p = t.periodsCode;
  const double r = t.rate;
  if (t.exactDays && form.State(GadgetInterestBasis) == Basis365x365) {
    const int months = TermFieldOf(form, GadgetTermYears) * 12 + TermFieldOf(form, GadgetTermMonths);
    const int weeks = TermFieldOf(form, GadgetTermWeeks);
    const int years = static_cast<int>((months - k * 12.0 / p) / 12);
    const double f = RateFactorTable(p, years, r * 100, t.balance);
    double payment = Annuity(t.balance, t.periodicRate * (1 + f * 5 * r / (365 * p)), remaining);
    if ((p == 26 && r > 0.133) || (p == 52 && weeks >= 780)) payment += 0.01;
    return payment;
  }
  if (!t.exactDays && IsCanadian(form.State(GadgetFrequency)))
    return SolveCanadianMortgage(t.balance, r * 100, 0, p, static_cast<int>(remaining), p > 52);
  return Annuity(t.balance, t.periodicRate, remaining);
}
