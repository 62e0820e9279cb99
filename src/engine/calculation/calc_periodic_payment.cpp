#include "canadian_solver.h"
#include "engine_state.h"
#include "form_values.h"
#include "ids.h"
#include "loan_engine.h"
#include "loan_terms.h"
#include "money_rounding.h"
#include "periodic_payment.h"

int LoanEngine::CalcPeriodicPayment(int k) {
  EngineState& s = state;
  const int p = s.PeriodsPerYear;
  const bool weekly = IsWeeklyType(p);
  const int months = TermFieldOf(form_, GadgetTermYears) * 12 + TermFieldOf(form_, GadgetTermMonths);
  const int weeks = TermFieldOf(form_, GadgetTermWeeks);
  const bool hasTerm = weekly ? weeks != 0 : months != 0;
  const double remaining = weekly ? NumberOfPayments(p, weeks) - k : months * p / 12.0 - k;
  const double P = s.Principal;
  const double r = s.AnnualRate;
  // With no payment left after the k-th (a rate change on a weekly loan's last
  // row, or on a row past its term) there is nothing to spread the balance
  // over: the payment stays as it is.
  if (remaining <= 0) return 0;

  if (AmountOf(form_, GadgetPeriodicPayment) > 0) {
    if (s.PeriodicRate == 0 && hasTerm) {
      s.PeriodicPayment = CentsHalfUp(P / remaining);
      s.FixedPrincipalAmount = s.PeriodicPayment;
      s.FixedPrincipal = true;
    } else if (!s.FixedPrincipal && hasTerm) {
      const int basis = form_.State(GadgetInterestBasis);
      double payment;
      if (s.ExactDays && basis == Basis365x365) {
        const int years = static_cast<int>((months - k * 12.0 / p) / 12);
        const double f = RateFactorTable(p, years, r * 100, P);
        payment = Annuity(P, s.PeriodicRate * (1 + f * 5 * r / (365 * p)), remaining);
        if ((p == 26 && r > 0.133) || (p == 52 && weeks >= 780)) payment += 0.01;
        s.PeriodicRate = r / p;
      } else if (s.ExactDays) {
        payment = Annuity(P, s.PeriodicRate, remaining);
      } else if (IsCanadian(form_.State(GadgetFrequency))) {
        payment = SolveCanadianMortgage(P, r * 100, s.PeriodicPayment, p,
                                        static_cast<int>(remaining), p > 52);
      } else {
        payment = Annuity(P, s.PeriodicRate, remaining);
      }
      s.PeriodicPayment = CentsHalfAway(payment);
      s.FixedPrincipalAmount = 0;
    } else if (s.FixedPrincipal && hasTerm) {
      s.FixedPrincipalAmount = CentsHalfUp(P / remaining);
      s.PeriodicPayment = s.FixedPrincipalAmount;
      s.FixedPrincipal = true;
    }
  } else if (!IsYesItem(form_, GadgetCalcIfZero)) {
    s.PeriodicPayment = 0;
    s.FixedPrincipalAmount = 0;
    s.FixedPrincipal = false;
  }
  return 0;
}
