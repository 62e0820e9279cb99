#include "adjusted_payment.h"
#include "engine_state.h"
#include "form_values.h"
#include "ids.h"
#include "loan_engine.h"
#include "loan_terms.h"
#include "money_rounding.h"

int LoanEngine::CalcPeriodicPayment(int k) {
  EngineState& s = state;
  const int p = s.PeriodsPerYear;
  const bool weekly = IsWeeklyType(p);
  const int months = TermFieldOf(form_, GadgetTermYears) * 12 + TermFieldOf(form_, GadgetTermMonths);
  const int weeks = TermFieldOf(form_, GadgetTermWeeks);
  const bool hasTerm = weekly ? weeks != 0 : months != 0;
  const double remaining = PaymentsLeftAfter(form_, p, k);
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
      const double payment = LevelPaymentOver(form_, {P, r, s.PeriodicRate, p, s.ExactDays}, remaining, k);
      if (s.ExactDays && form_.State(GadgetInterestBasis) == Basis365x365) s.PeriodicRate = r / p;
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
