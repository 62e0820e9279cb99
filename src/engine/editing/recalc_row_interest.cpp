#include "recalc_row_interest.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "accrual_360.h"
#include "date_text.h"
#include "first_period.h"
#include "fixed_principal_choice.h"
#include "canadian_solver.h"
#include "date64.h"
#include "engine_state.h"
#include "form.h"
#include "form_values.h"
#include "ids.h"
#include "interest_through.h"
#include "interest_left_unpaid.h"
#include "loan_terms.h"
#include "locale_settings.h"
#include "message_box_codes.h"
#include "money_rounding.h"
#include "money_text.h"
#include "number_text.h"
#include "odd_days.h"
#include "payment_in_force.h"
#include "periodic_payment.h"
#include "recalc_schedule.h"
#include "recorded_payment.h"
#include "regular_payments.h"
#include "row_money.h"
#include "schedule_edit.h"
#include "schedule_grid.h"
#include "schedule_snapshot.h"
#include "whole_number.h"

namespace {

// The regular payment the first scheduled payment, grid row `row`, paid
// before the edit where that is not the loan's own (FirstPaymentInForce): a
// variable rate's adjustment may have recalculated it. The odd days' interest
// it paid on top is that of the rate and odd days it had then, which the edit
// may have changed since.
std::optional<double> FirstPaymentInForceBefore(const Workbench& bench, const ScheduleEdit& edit, int row,
                                                bool carriedOddDays) {
  if (!edit.Before || row >= edit.Before->grid.RowCount()) return std::nullopt;
  const AmortizationGrid::Row& before = edit.Before->grid[row];
  const int oddDays = static_cast<int>(LeadingWholeNumber(StripThousands(edit.Before->oddDays)));
  return FirstPaymentInForce(before,
                             carriedOddDays ? OddDaysPaid(bench, oddDays, CellNumber(before[ColRate])) : 0);
}

}  // namespace

RowReaccrual RecalcRowInterest(Workbench& bench, const ScheduleEdit& edit, int editColumn,
                               const std::string& previousDate) {
  Form& form = bench.form;
  EngineState& s = bench.engine.state;
  const int row = bench.session.SelectedRow;
  AmortizationGrid::Row& cells = s.ScheduleGrid[row];
  const double balance = edit.PriorBalance;

  // 1. No accrual from or to a date that does not exist.
  const Date64 previous = TextToDate(previousDate, UserDateMask);
  const std::string dueText = InterestThroughText(cells);
  const Date64 due = TextToDate(dueText, UserDateMask);
  if (previous <= 0 || due <= 0) {
    if (row == 0 && previous <= 0) ShowContractDateInvalid(bench.ui);
    return RowReaccrual::DateUnreadable;
  }
  const double ratePercent = CellNumber(cells[ColRate]);
  const double rowRate = ratePercent / 100;
  s.WorkDate = due;
  const int64_t days = DateDiff(previousDate, UserDateMask, dueText, UserDateMask, nullptr, 3);

  // The loan's interest-free and interest-only payments are its first regular
  // ones; an inserted payment is none of them. What the user recorded of the
  // payment stays what it was, whatever the row's new date or rate.
  const int regularBefore = RegularPaymentsBefore(s.ScheduleGrid, row);
  const bool inserted = IsInsertedRow(cells);
  // The first scheduled payment pays the loan's payment and its odd days,
  // whatever was inserted before it; an inserted payment is the user's own:
  // its amount is never the scheduled payment's.
  const bool firstScheduled = !inserted && regularBefore == 0;
  const bool interestOnly = IsInterestOnlyPayment(inserted, regularBefore, s.InterestOnlyCount);
  const PaymentKind kind = KindOfPayment(inserted, interestOnly);
  const RecordedPayment recorded = RecordedOf(cells);
  const std::optional<double> received = AmountReceivedOf(recorded, kind);

  const bool canadian = IsCanadian(form.State(GadgetFrequency));
  const int periodsCode = SelectedPeriodsCode(form);
  if (canadian) s.PeriodsPerYear = PaymentsPerYear(periodsCode);
  // The loan's first scheduled payment pays the odd days' interest, whatever
  // was inserted before it, and is charged it right after the first period's
  // start (first_period.h), from which the payments inserted before it are
  // charged too.
  const bool carriesOddDays = !s.ExactDays && firstScheduled && s.InterestFreeCount <= 0;

  // 2. Interest.
  const bool interestFree = InInterestFreePeriod(regularBefore, s.InterestFreeCount);
  double interest = 0;
  double odd = 0;
  double oddPaid = 0;
  if (interestFree) {
    interest = 0;
  } else if (s.ExactDays) {
    interest = ExactDaysInterest(balance, rowRate, static_cast<double>(days),
                                 form.State(GadgetInterestBasis) == Basis365x360);
  } else if (carriesOddDays) {
    if (OddDaysBeyondPeriod(s.OddDays, periodsCode)) return RowReaccrual::OddDaysBeyondPeriod;
    const FirstPaymentInterest first =
        FirstScheduledInterest(bench, s.OddDays, balance, ratePercent, row == 0, previous, due);
    interest = first.days;
    odd = first.odd;
    oddPaid = first.oddPaid;
  } else if (inserted && regularBefore == 0) {
    interest = FirstPeriodAccrual(bench, s.OddDays, balance, ratePercent, row == 0, previous, due);
  } else {
    interest = Accrue360(ScheduleAccrual(bench, ratePercent), balance, previous, due);
  }
  interest = CentsHalfAway(interest);

  // 3. Interest the previous row left unpaid, or an overage it received,
  // which an inserted row passes on.
  const CarriedIn carriedIn = CarriedInto(kind, row > 0 ? CellNumber(s.ScheduleGrid[row - 1][ColNoIntPaid]) : 0);
  interest += carriedIn.due;

  // 4. The odd days of the first period, none after an inserted payment.
  if (carriesOddDays) interest = CentsHalfAway(interest + odd);

  // 5. A row that left part of its interest unpaid pays what it paid and
  // carries the rest on; every other row pays all that is due. Written with
  // the rest of the row.
  const std::optional<double> paidOfDue = InterestPaidOf(recorded, kind, interest);
  if (carriedIn.due < 0 && !paidOfDue && CentsHalfAway(interest) < 0) return RowReaccrual::OverageBeyondInterest;
  const double carriedOn = CentsHalfAway((paidOfDue ? interest - *paidOfDue : 0) + carriedIn.passedOn);
  const bool carriedFits = AmountWithinRange(carriedOn);
  const std::string carried = carriedOn != 0 ? StandardText(carriedOn) : "0";
  if (paidOfDue) interest = *paidOfDue;

  // 6.
  const double escrow = CellNumber(cells[ColEscrow]);
  const double other = CellNumber(cells[ColOther]);
  // An interest-only payment collects none.
  const double escrows = interestOnly ? 0 : escrow + other;
  s.FixedPrincipal = FixedPrincipalChosen(form);

  // 7. and 8. Payment and principal. An interest-only payment pays its
  // interest, or keeps the amount received for it.
  double payment = 0;
  double principal = 0;
  if (interestOnly) {
    payment = received ? *received : interest;
    principal = std::min(payment - interest, balance);
    payment = principal + interest;
  } else if (s.FixedPrincipal && editColumn != 3) {
    principal = firstScheduled && editColumn != 5 ? AmountOf(form, GadgetPeriodicPayment)
                                                  : CellNumber(cells[ColPrincipal]);
    principal = std::min(principal, balance);
    payment = principal + interest + escrows;
  } else {
    if (firstScheduled && editColumn != 3) {
      // Asked about where the calculation of the loan at the row's rate
      // would find its payment below one period's interest: a longer first
      // period on exact days it charges as it comes.
      const int paymentsPerYear = PaymentsPerYear(periodsCode);
      const double periodicRate =
          canadian ? CanadianPeriodicRate(ratePercent, paymentsPerYear)
          : s.ExactDays && form.State(GadgetInterestBasis) == Basis365x360 ? rowRate / 360 * 365 / paymentsPerYear
                                                                             : rowRate / paymentsPerYear;
      const std::optional<double> inForce = FirstPaymentInForceBefore(bench, edit, row, carriesOddDays);
      const double regular = inForce.value_or(AmountOf(form, GadgetPeriodicPayment));
      payment = regular + oddPaid;
      if (interest > payment && PaymentBelowPeriodInterest(regular, balance, periodicRate, canadian)) {
        const int answer = AskOverPleaseWait(
            bench.ui,
            PaymentBelowInterestText(cells[ColDate],
                                     inForce ? StandardText(*inForce) : form.Text(GadgetPeriodicPayment),
                                     StandardText(interest)),
            TitlePaymentBelowInterest, mb::YesNo | mb::IconQuestion);
        payment = answer == mb::IdYes ? interest + escrows : payment + escrows;
      } else {
        payment += escrows;
      }
    } else if (editColumn != 3 && !inserted && row == s.ScheduleGrid.HighestRow() && PaidOffByTheProgram(cells)) {
      // A payoff the program set is no payment of the row's own: the last
      // row pays the payment in force there.
      payment = PaymentInForceAt(form, s, row, regularBefore, balance, ratePercent) + escrows;
    } else {
      payment = CellNumber(cells[ColPayment]);
    }
    if (editColumn == 5) {
      principal = std::min(CellNumber(cells[ColPrincipal]), balance);
      payment = principal + interest + escrows;
    } else {
      principal = payment - interest - escrows;
      if (principal > balance) {
        principal = balance;
        payment = principal + interest + escrows;
      }
    }
  }

  // 9. The row settles in exact money as every built row does: its columns
  // add up to the cent however large the amounts, or it is not written. The
  // term's last payment pays what is left when the loan is paid in full with
  // it, as a recalculation over it pays it.
  const bool paysInFull = form.State(GadgetFullPayLast) != 0 && row == s.ScheduleGrid.HighestRow() &&
                          row >= ScheduleTermRows(bench) - 1;
  const RowMoney money = SettleRowMoney(CurrencyOf(balance), interest, payment - escrows,
                                        CentsHalfAway(principal), paysInFull);
  if (!carriedFits || !RowMoneyFits(money, escrow, other, interestOnly)) return RowReaccrual::BeyondAmountRange;
  cells[ColNoIntPaid] = carried;
  RepeatedColumnTexts texts;
  WriteRowColumns(cells, due, rowRate, money, escrow, other, interestOnly, texts);
  return RowReaccrual::Recomputed;
}
