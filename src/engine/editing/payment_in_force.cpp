#include "payment_in_force.h"

#include <cmath>

#include "adjusted_payment.h"
#include "canadian_solver.h"
#include "engine_state.h"
#include "form.h"
#include "form_values.h"
#include "ids.h"
#include "loan_terms.h"
#include "money_rounding.h"
#include "number_text.h"
#include "rate_adjustments.h"
#include "regular_payments.h"
#include "schedule_edit.h"

namespace {

// The row's payment less its escrows.
double PaymentOf(const AmortizationGrid::Row& row) {
  return CellNumber(row[ColPayment]) - (CellNumber(row[ColEscrow]) + CellNumber(row[ColOther]));
}

// What the row pays that is in force from row to row: its payment less its
// escrows, on a fixed-principal loan its principal.
double PaidOf(const AmortizationGrid::Row& row, const LoanPayments& loan) {
  return loan.fixedPrincipal ? CellNumber(row[ColPrincipal]) : PaymentOf(row);
}

bool SameCents(double a, double b) { return std::llround(a * 100) == std::llround(b * 100); }

// The nearest grid row before `row` that is no inserted one, or -1.
int RegularRowBefore(const AmortizationGrid& grid, int row) {
  int before = row - 1;
  while (before >= 0 && IsInsertedRow(grid[before])) --before;
  return before;
}

// The first payment of a new rate, whose payment a variable-rate loan may
// have recalculated: it starts what the later rows pay.
bool StartsNewRate(const AmortizationGrid::Row& row) {
  return StatusCode(row[ColStatus]) >= StatusRateAdjusted && !PaymentTypedIn(row);
}

// The first payment of a new rate whose rate the user typed for it alone,
// the regular row after it being at `nextPercent`, another rate: on a
// projected worst case it pays the payment in force at its own rate, which
// the rows after it, at the projection's rate, do not. (A rate of 0 typed
// for the later payments too keeps the payment in force.)
bool RateTypedAtNewRate(const AmortizationGrid::Row& row, double nextPercent) {
  return StatusCode(row[ColStatus]) == StatusRateAdjusted + ColRate + 1 &&
         ShownRatePercent(CellNumber(row[ColRate])) != ShownRatePercent(nextPercent);
}

// The rows that pay the loan's payment, from the nearest before `row` back.
class RegularRowsBack {
 public:
  RegularRowsBack(const AmortizationGrid& grid, int regularBefore, const LoanPayments& loan)
      : grid_(grid), regularBefore_(regularBefore), interestOnly_(loan.interestOnly),
        firstCarriesOddDays_(loan.firstCarriesOddDays) {}

  // The nearest such row before `row`, or -1: none inserted, and none of the
  // loan's first payments that pay something else, nor any before them.
  int Before(int row) {
    for (int r = row - 1; r >= 0; --r) {
      if (IsInsertedRow(grid_[r])) continue;
      --regularBefore_;  // now the regular payments before row r
      if (regularBefore_ < interestOnly_ || (regularBefore_ == 0 && firstCarriesOddDays_)) return -1;
      return r;
    }
    return -1;
  }

 private:
  const AmortizationGrid& grid_;
  int regularBefore_;
  const int interestOnly_;
  const bool firstCarriesOddDays_;
};

}  // namespace

bool PaymentTypedIn(const AmortizationGrid::Row& row) {
  const int code = StatusCode(row[ColStatus]);
  return code == ColPayment + 1 || code == StatusRateAdjusted + ColPayment + 1;
}

bool PaidOffByTheProgram(const AmortizationGrid::Row& row) {
  return !PaymentTypedIn(row) && CellNumber(row[ColBalance]) <= 0;
}

double PaymentInForce(const AmortizationGrid& grid, int row, int regularBefore, const LoanPayments& loan) {
  RegularRowsBack rows(grid, regularBefore, loan);
  // What the regular row after the one looked at pays; nothing for a row not
  // yet computed.
  std::optional<double> after;
  if (row < grid.RowCount() && !grid[row][ColPayment].empty()) after = PaidOf(grid[row], loan);
  // The row's own payoff, in cents, where the program capped it.
  const bool paidOff = after && PaidOffByTheProgram(grid[row]);
  const long long payoff = paidOff ? std::llround(*after * 100) : 0;
  const auto tellsNothing = [&loan](const AmortizationGrid::Row& payment, const AmortizationGrid::Row& next) {
    return PaymentTypedIn(payment) || (loan.projected && RateTypedAtNewRate(payment, CellNumber(next[ColRate])));
  };
  for (int r = rows.Before(row); r >= 0;) {
    const int earlier = rows.Before(r);
    const double paid = PaidOf(grid[r], loan);
    const bool followed = after && SameCents(paid, *after);
    // A row right after a payment that tells nothing of what is in force
    // pays what is.
    const bool alone = !followed && !StartsNewRate(grid[r]) &&
                       (PaymentTypedIn(grid[r]) || (earlier >= 0 && !tellsNothing(grid[earlier], grid[r]) &&
                                                    !SameCents(paid, PaidOf(grid[earlier], loan))));
    if (!alone) return paid;
    if (paidOff) {
      // Right before the payoff: what was in force before it decides.
      const double before = PaymentInForce(grid, r, regularBefore - 1, loan);
      return payoff > std::llround(before * 100) && payoff <= std::llround(paid * 100) ? paid : before;
    }
    after = paid;
    r = earlier;
  }
  return loan.payment;
}

namespace {

bool WorstCaseProjected(const Form& form, const EngineState& s) {
  return form.State(GadgetRateType) == RateVariable && ValLocale(s.VarRateOpts[6]) == 1;
}

// The payment a worst case projects at grid row `row`, the first of a new
// rate, whether or not the user typed another there.
std::optional<double> ProjectedAt(const Form& form, const EngineState& s, int row, int regularBefore, double balance,
                                  double ratePercent) {
  const AmortizationGrid& grid = s.ScheduleGrid;
  if (!WorstCaseProjected(form, s)) return std::nullopt;
  if (row >= grid.RowCount() || balance <= 0) return std::nullopt;
  // A rate held at its cap keeps the payment: the rates as shown tell, as
  // in a build.
  const int before = RegularRowBefore(grid, row);
  if (before < 0 || ShownRatePercent(CellNumber(grid[before][ColRate])) == ShownRatePercent(ratePercent))
    return std::nullopt;

  const bool canadian = IsCanadian(form.State(GadgetFrequency));
  const int code = SelectedPeriodsCode(form);
  const int p = canadian ? PaymentsPerYear(code) : code;
  const bool weekly = IsWeeklyType(p);
  const int term = weekly ? TermFieldOf(form, GadgetTermWeeks)
                          : TermFieldOf(form, GadgetTermYears) * 12 + TermFieldOf(form, GadgetTermMonths);
  // Whole months a period, as a build counts them: none for a loan paid
  // more often than monthly, whose every adjustment recalculates.
  const int monthsEach = 12 / p;
  const double remaining = PaymentsLeftAfter(form, p, regularBefore);
  if ((regularBefore + 1) * monthsEach >= term || term == 0 || remaining <= 0) return std::nullopt;
  if (AmountOf(form, GadgetPeriodicPayment) <= 0 || s.FixedPrincipal) return std::nullopt;

  const double rate = ratePercent / 100;
  const bool days365x360 = s.ExactDays && form.State(GadgetInterestBasis) == Basis365x360;
  const double periodicRate = days365x360 ? rate / 360 * 365 / p
                              : canadian  ? CanadianPeriodicRate(ratePercent, p)
                                          : rate / p;
  if (periodicRate == 0) return CentsHalfUp(balance / remaining);
  return CentsHalfAway(LevelPaymentOver(form, {balance, rate, periodicRate, p, s.ExactDays}, remaining, regularBefore));
}

// The rate the projection set at grid row `before`, the first payment of a
// new rate whose rate the user typed for it alone, the next regular row
// being `row` at `ratePercent`: the rate of the rows after it, which keep the
// projection's (a rate typed for the later payments too leaves no
// projection), unless `row` starts a new rate itself, where it is one step
// on from the rate before `before`.
double ProjectionRateAt(const EngineState& s, int before, int row, double ratePercent) {
  const AmortizationGrid& grid = s.ScheduleGrid;
  const int earlier = RegularRowBefore(grid, before);
  if (row >= grid.RowCount() || StatusCode(grid[row][ColStatus]) < StatusRateAdjusted || earlier < 0)
    return ratePercent;
  const double from = CellNumber(grid[earlier][ColRate]) / 100;
  return WorstCaseRate(RateAdjustmentTermsOf(s.VarRateOpts), from).annualRate * 100;
}

// Right after the first payment of a new rate whose payment or rate the user
// typed for it alone: the payment the projection sets there for the rows
// after it, at the projection's rate there, which the typed one does not
// change.
std::optional<double> ProjectedBehindTypedPayment(const Form& form, const EngineState& s, int row,
                                                  int regularBefore, double ratePercent) {
  const AmortizationGrid& grid = s.ScheduleGrid;
  const int before = RegularRowBefore(grid, row);
  if (before < 0 || regularBefore < 1) return std::nullopt;
  const bool paymentTyped = StatusCode(grid[before][ColStatus]) == StatusRateAdjusted + ColPayment + 1;
  if (!paymentTyped && !RateTypedAtNewRate(grid[before], ratePercent)) return std::nullopt;
  const double balance =
      before == 0 ? AmountOf(form, GadgetLoanAmount) : CellNumber(grid[before - 1][ColBalance]);
  return ProjectedAt(form, s, before, regularBefore - 1, balance,
                     paymentTyped ? CellNumber(grid[before][ColRate]) : ProjectionRateAt(s, before, row, ratePercent));
}

}  // namespace

std::optional<double> PaymentRecalculatedAt(const Form& form, const EngineState& s, int row, int regularBefore,
                                            double balance, double ratePercent) {
  const AmortizationGrid& grid = s.ScheduleGrid;
  if (row >= grid.RowCount() || !StartsNewRate(grid[row])) return std::nullopt;
  return ProjectedAt(form, s, row, regularBefore, balance, ratePercent);
}

double PaymentInForceAt(const Form& form, const EngineState& s, int row, int regularBefore, double balance,
                        double ratePercent) {
  if (const auto recalculated = PaymentRecalculatedAt(form, s, row, regularBefore, balance, ratePercent))
    return *recalculated;
  if (const auto projected = ProjectedBehindTypedPayment(form, s, row, regularBefore, ratePercent)) return *projected;
  LoanPayments loan;
  loan.interestOnly = s.InterestOnlyCount;
  loan.firstCarriesOddDays = !s.ExactDays && s.OddDays != 0 && s.InterestFreeCount <= 0;
  loan.projected = WorstCaseProjected(form, s);
  loan.fixedPrincipal = s.FixedPrincipal;
  loan.payment = AmountOf(form, GadgetPeriodicPayment);
  return PaymentInForce(s.ScheduleGrid, row, regularBefore, loan);
}

std::optional<double> FirstPaymentInForce(const AmortizationGrid::Row& row, double oddDaysPaid) {
  if (!StartsNewRate(row)) return std::nullopt;
  return CentsHalfAway(PaymentOf(row) - oddDaysPaid);
}
