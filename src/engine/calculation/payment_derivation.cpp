#include <cmath>
#include <cstdint>
#include <tuple>

#include "canadian_solver.h"
#include "engine_state.h"
#include "form_values.h"
#include "ids.h"
#include "loan_engine.h"
#include "loan_messages.h"
#include "loan_terms.h"
#include "message_box_codes.h"
#include "money_rounding.h"
#include "money_text.h"
#include "number_masks.h"
#include "number_text.h"
#include "periodic_payment.h"
#include "row_money.h"
#include "text_scan.h"
#include "whole_number.h"

namespace {

// The correction of the periodic rate for the exact-day bases, weekly and bi-weekly loans.
double CorrectedRate(double rate, double annualRate, int periodsCode, double factor) {
  return rate * (1 + factor * 5 * annualRate / (365 * periodsCode));
}

std::string PaymentText(double payment) { return FormatCurrencyLocale(PlainAmountText(payment)); }

}  // namespace

// Periods of the term as a real number: 18 months annual are 1.5 periods.
double LoanEngine::TermInPeriods(int periodsCode) const {
  if (IsWeeklyType(periodsCode)) return NumberOfPayments(periodsCode, state.PaymentCount);
  return state.PaymentCount * periodsCode / 12.0;
}

bool LoanEngine::DeriveFixedPrincipalTerm(int p) {
  EngineState& s = state;
  const double n = CentsHalfUp(s.Principal / s.PeriodicPayment);
  // The term is the whole payments, a fraction of one past them left out. One
  // beyond the limit is refused before it is written: the term fields cannot
  // show it, and what they showed would be saved as the loan's term.
  if (IsWeeklyType(p)) {
    const double weeks = std::trunc(CentsHalfUp(n * (52.0 / p)));
    if (weeks > MaxTermWeeks) {
      StopWith(GadgetTermWeeks, MsgMaxTermWeeks, TitleError, mb::IconStop, true);
      return false;
    }
    s.PaymentCount = static_cast<int>(weeks);
    form_.SetText(GadgetTermWeeks, WholeNumberText(s.PaymentCount));
  } else {
    const double months = std::trunc(CentsHalfUp(n * (12.0 / p)));
    if (months > MaxTermMonths) {
      StopWith(GadgetTermYears, MsgMaxTermMonths, TitleError, mb::IconStop, true);
      return false;
    }
    s.PaymentCount = static_cast<int>(months);
    ShowTermMonths(s.PaymentCount);
  }
  return true;
}

bool LoanEngine::DerivePayment(int p, bool canadian) {
  EngineState& s = state;
  const double P = s.Principal;
  const double r = s.AnnualRate;
  const bool hasTerm = s.PaymentCount != 0;

  if (canadian) {
    if (s.PeriodicRate == 0) {
      s.PeriodicPayment = CentsHalfUp(P / TermInPeriods(p));
      ShowPayment(s.PeriodicPayment);
    } else {
      s.PeriodicPayment = SolveCanadianMortgage(P, AmountOf(form_, GadgetInterestRate), 0, p,
                                                NumberOfPayments(p, s.PaymentCount), p > 52);
      program_.SuppressEvents = true;
      ShowPayment(s.PeriodicPayment);
      program_.SuppressEvents = false;
    }
    return true;
  }

  // Without interest every payment is the same share of the principal.
  if ((s.PeriodicRate == 0 || s.FixedPrincipal) && hasTerm) {
    s.PeriodicPayment = CentsHalfUp(P / TermInPeriods(p));
    ShowPayment(s.PeriodicPayment);
    s.FixedPrincipalAmount = s.PeriodicPayment;
    s.FixedPrincipal = true;
    return true;
  }
  if (s.FixedPrincipal) {
    StopWith(GadgetPeriodicPayment,
             "Either Term OR Periodic Payment\r\n          MUST contain a value!", TitleError,
             mb::IconExclamation, false);
    return false;
  }

  const int basis = form_.State(GadgetInterestBasis);
  const int term = s.PaymentCount;  // weeks for weekly-type codes, else months
  double payment;
  if (p == 52) {
    s.PeriodicRate = CorrectedRate(s.PeriodicRate, r, 52, RateFactorTable(52, term, r * 100, P));
    payment = Annuity(P, s.PeriodicRate, term);
    if (term / 52 >= 15) payment += 0.01;
  } else if (p == 26) {
    s.PeriodicRate = CorrectedRate(s.PeriodicRate, r, 26, RateFactorTable(26, term, r * 100, P));
    payment = Annuity(P, s.PeriodicRate, term / 2.0);
    if (r > 0.133) payment += 0.01;
  } else if (p == 24) {
    s.PeriodicRate = r / 24;
    payment = Annuity(P, s.PeriodicRate, term * 2.0);
  } else if (s.ExactDays && basis == Basis365x365) {
    const double f = RateFactorTable(p, term / 12, r * 100, P);
    payment = Annuity(P, CorrectedRate(s.PeriodicRate, r, p, f), TermInPeriods(p));
    s.PeriodicRate = r / p;
  } else if (s.ExactDays && basis == Basis365x360) {
    s.PeriodicRate = r / 360 * 365 / p;
    payment = Annuity(P, s.PeriodicRate, TermInPeriods(p));
  } else {
    payment = Annuity(P, r / p, TermInPeriods(p));
  }
  s.PeriodicPayment = CentsHalfUp(payment);
  ShowPayment(s.PeriodicPayment);
  s.FixedPrincipalAmount = 0;
  return true;
}

void LoanEngine::ShowDerivedPayment() {
  if (AmountOf(form_, GadgetPeriodicPayment) != 0 || !IsYesItem(form_, GadgetCalcIfZero)) return;
  const int p = SelectedPeriodsCode(form_);
  const bool canadian = IsCanadian(form_.State(GadgetFrequency));
  const int months = TermFieldOf(form_, GadgetTermYears) * 12 + TermFieldOf(form_, GadgetTermMonths);
  const int term = IsWeeklyType(p) ? TermFieldOf(form_, GadgetTermWeeks) : months;
  if (AmountOf(form_, GadgetLoanAmount) <= 0 || NumberOfPayments(p, term) < 1) return;

  // The terms as a calculation holds them when it derives the payment; the
  // state the open filled in is kept but for the payment.
  EngineState& s = state;
  auto terms = std::tie(s.ExactDays, s.Principal, s.AnnualRate, s.PeriodicRate, s.PaymentCount, s.FixedPrincipal,
                        s.FixedPrincipalAmount, s.PeriodicPayment);
  const std::tuple<bool, double, double, double, int, bool, double, double> opened = terms;
  const int basis = form_.State(GadgetInterestBasis);
  s.ExactDays = !canadian && p != 24 && basis != Basis360x360;
  s.Principal = AmountOf(form_, GadgetLoanAmount);
  s.AnnualRate = AmountOf(form_, GadgetInterestRate) * 0.01;
  s.PeriodicRate = s.ExactDays && basis == Basis365x360 ? s.AnnualRate / 360 * 365 / p : s.AnnualRate / p;
  s.PaymentCount = term;
  s.FixedPrincipal = !canadian && IsNotNoItem(form_, GadgetFixedPrincipal);
  const std::string shown = form_.Text(GadgetPeriodicPayment);
  const bool suppressed = program_.SuppressEvents;
  program_.SuppressEvents = true;
  const bool derived = DerivePayment(p, canadian);
  program_.SuppressEvents = true;  // a Canadian derivation ends its own suppression
  const double payment = s.PeriodicPayment;
  terms = opened;
  // A term a calculation would refuse gives no payment to show.
  if (derived && std::isfinite(payment) && payment > 0 && payment <= LargestAmount)
    s.PeriodicPayment = payment;
  else
    form_.SetText(GadgetPeriodicPayment, shown);
  program_.SuppressEvents = suppressed;
}

bool LoanEngine::ConfirmPayoffTime(int p, bool canadian) {
  EngineState& s = state;
  const double payment = s.PeriodicPayment;
  const double P = s.Principal;
  double n;
  if (s.FixedPrincipal || s.PeriodicRate == 0) {
    // A zero payment never pays off, like one that does not cover the interest.
    n = payment > 0 ? P / payment : s.PaymentCount;
  } else {
    if (canadian)
      s.PeriodicRate = CanadianPeriodicRate(AmountOf(form_, GadgetInterestRate), PaymentsPerYear(p));
    const double i = s.PeriodicRate;
    // A payment equal to one period's interest never pays off either (the
    // formula below would divide by zero).
    if (P * i - payment >= 0)
      n = s.PaymentCount;
    else
      n = std::ceil(std::log(payment / (payment - P * i)) / std::log(1 + i));
  }
  if (canadian && PaymentsPerYear(p) == 26) {
    n = 2 * n;
    if (static_cast<int64_t>(n) % 2 != 0) n += 1;
  }
  if (p <= 24) n = std::ceil(n * 12 / p);

  const auto count = static_cast<int64_t>(n);
  const std::string name = textkit::LowerAscii(FrequencyName(p));
  if (p > 52) {
    std::string extra;
    if (count > 52) {
      extra = "(" + FormatNumber(n / 52, PayoutYearsMask, true) + " years";
      if (p == 260) extra += " / " + WholeNumberText(count / 2) + " payments";
      extra += ") ";
    }
    Show("Loan will pay out in " + WholeNumberText(count) + " weeks " + extra +
             "using an ACCELERATED " + name + " payment of " + PaymentText(payment),
         "For your information...", mb::IconInformation, false);
    Resume(false);
  } else if (s.PaymentCount > n + 1) {
    const char* unit = form_.Visible(GadgetTermWeeks) ? "weeks" : "months";
    if (Show("Loan will pay out in " + WholeNumberText(count) + " " + unit + " (instead of " +
                 WholeNumberText(s.PaymentCount) + ") using a " + name + " payment of " +
                 PaymentText(payment) + "\r\n\r\nIs this what you really wanted?",
             TitlePleaseConfirm, mb::YesNo | mb::IconQuestion, false) == mb::IdNo) {
      Stop(GadgetPeriodicPayment);
      return false;
    }
    Resume(false);
  }
  return true;
}

double LoanEngine::EqualizedPaymentPrompt(double annualRate, int paymentCount, bool canadian) {
  constexpr double NoPayment = -99;
  const double r = annualRate;
  const int p = SelectedPeriodsCode(form_);
  const int basis = form_.State(GadgetInterestBasis);

  double i;
  if (canadian) {
    i = CanadianPeriodicRate(AmountOf(form_, GadgetInterestRate), PaymentsPerYear(p));
  } else if (p == 24) {
    i = r / 24;
    state.ExactDays = false;
  } else if (p == 26) {
    i = r / 365 * 14;
  } else if (p == 52) {
    i = r / 365 * 7;
  } else if (state.ExactDays && basis == Basis365x360) {
    i = r / 360 * 365 / p;
  } else if (state.ExactDays && basis == Basis365x365) {
    i = r / p;
    i += i * (r / 365 * 5 / p) * RateFactorTable(p, paymentCount / 12, r * 100, state.Principal);
  } else {
    i = r / p;
  }

  double equalized = NoPayment;
  const int k = CountOf(form_, GadgetInterestFreeCount);
  if (k > 0) {
    const double s0 = AmountOf(form_, GadgetPeriodicPayment);
    const double P = AmountOf(form_, GadgetLoanAmount);
    int N;
    if (IsWeeklyType(p))
      N = IsBiWeeklyCode(p) ? paymentCount / 2 : paymentCount;
    else if (p == 24)
      N = paymentCount * 2;  // two payments a month
    else
      N = paymentCount / (12 / p);
    // With every payment interest-free there is nothing left to spread.
    if (N - k > 0) {
      const double p1 = Annuity(P - k * s0, i, N - k);
      const double s1 = p1 + (s0 - p1) * k / N;
      const double p2 = Annuity(P - k * s1, i, N - k);
      const double eq = s1 + (p2 - s1) * (N - k) / N;
      if (std::isfinite(eq)) equalized = CentsHalfAway(eq);
    }
  }

  if (equalized > 0) {
    const int answer = Show(
        "The 'standard' periodic payment for this loan is:  " +
            FormatCurrencyLocale(StripThousands(form_.Text(GadgetPeriodicPayment))) +
            "\r\n\r\nThe 'equalized' periodic payment (taking into account the " +
            form_.Text(GadgetInterestFreeCount) +
            " Interest Free Payments as the start of the payback schedule) is:  *** " +
            PaymentText(equalized) +
            " ***\r\n(Please remember that this 'equalized' payment amount is a rough estimate to "
            "keep the original term and all payments the same... see the Help file for info on "
            "further refining this number.)\r\n\r\nDo you want to use this equalized payment "
            "amount as the 'Periodic Payment' on the generated schedule?",
        "Equalized Payment Calculation", mb::YesNo | mb::IconQuestion, false);
    Resume(false);
    return answer == mb::IdYes ? equalized : NoPayment;
  }
  Show("No 'equalized' payment amount was generated...\r\n\r\nthe 'standard' computed payment "
       "amount will be used in the generated schedule.",
       "Equalized Payment Calculation", mb::IconInformation, false);
  Resume(false);
  return NoPayment;
}
