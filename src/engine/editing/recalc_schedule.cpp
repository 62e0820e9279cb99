#include "recalc_schedule.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "accrual_360.h"
#include "calculated_rates.h"
#include "canadian_solver.h"
#include "currency64.h"
#include "date64.h"
#include "date_text.h"
#include "due_date_steps.h"
#include "first_period.h"
#include "fixed_principal_choice.h"
#include "engine_state.h"
#include "form.h"
#include "form_values.h"
#include "ids.h"
#include "interest_through.h"
#include "interest_left_unpaid.h"
#include "loan_terms.h"
#include "loan_messages.h"
#include "locale_settings.h"
#include "message_box_codes.h"
#include "money_rounding.h"
#include "money_text.h"
#include "number_masks.h"
#include "number_text.h"
#include "odd_days.h"
#include "payment_in_force.h"
#include "periodic_payment.h"
#include "program_modes.h"
#include "rate_adjustments.h"
#include "recorded_payment.h"
#include "regular_payments.h"
#include "row_money.h"
#include "schedule_grid.h"
#include "schedule_limits.h"
#include "schedule_snapshot.h"
#include "text_scan.h"
#include "ui.h"
#include "whole_number.h"

namespace {

std::string OverTermText(int rows, int originalTerm, int inserted) {
  return "The number of payments in this recalculation [" + WholeNumberText(rows) + "]" +
         " EXCEEDS the original term (number of payments) plus the current 'inserted' payments [" +
         WholeNumberText(originalTerm + inserted) + "].  " +
         "(Original term = " + WholeNumberText(originalTerm) +
         " payments;  'Inserted' payments = " + WholeNumberText(inserted) + ")\r\n" + "\r\n" +
         "This recalculation may lead to unpredictable/unwanted results since " +
         "the grid will have to be reset to display the actual number of payments calculated " +
         "and ignore the original term (number of payments) stated in your Data Input section.\r\n" +
         "You may want to review your original input to verify it's validity.";
}

// The number of payments the schedule was calculated for (interest-only
// payments that extend it included); a schedule loaded without one takes it
// from the form's term, and keeps it.
int ScheduleOriginalTerm(Workbench& bench) {
  EngineState& s = bench.engine.state;
  const Form& form = bench.form;
  if (s.OriginalTerm == 0) {
    s.PaymentCount = s.DateStepUnit == DateUnitWeeks
                         ? TermFieldOf(form, GadgetTermWeeks)
                         : TermFieldOf(form, GadgetTermYears) * 12 + TermFieldOf(form, GadgetTermMonths);
    s.PeriodsPerYear = PaymentsPerYear(SelectedPeriodsCode(form));
    s.OriginalTerm = NumberOfPayments(s.PeriodsPerYear, s.PaymentCount) +
                     ExtendingInterestOnlyPayments(form, s.InterestOnlyCount);
  }
  return s.OriginalTerm;
}

class Recalculation {
 public:
  Recalculation(Workbench& bench, const ScheduleEdit& edit, int startRow, bool keepInterestOnly)
      : bench_(bench),
        form_(bench.form),
        ui_(bench.ui),
        s_(bench.engine.state),
        grid_(bench.engine.state.ScheduleGrid),
        edit_(edit),
        start_(startRow),
        keepInterestOnly_(keepInterestOnly),
        insert_(bench.session.FormParam == FormParamValue::ModeActive),
        change_(bench.session.FormParam == FormParamValue::ModeChange),
        delete_(bench.session.FormParam == FormParamValue::ModeDelRow) {}

  // 0, or 1 when the run stopped with a message.
  int Run() {
    ui_.SetCursorShape(CursorShape::Wait);
    const ScheduleSnapshot found =
        edit_.Before ? ScheduleSnapshot{} : TakeScheduleSnapshot(bench_);
    Prepare();
    const StartPoint start = FindStartPoint();
    if (start == StartPoint::BeyondDates) return Stop(edit_.Before ? *edit_.Before : found);
    if (start == StartPoint::Found) {
      regularBefore_ = RegularPaymentsBefore(grid_, start_);
      TakeRunValues();
      // A row before the start that paid the loan off ends the schedule: no
      // payment follows a balance of zero.
      if (start_ > 0 && balance_ <= 0) endedAt_ = start_ - 1;
      for (int r = start_; r <= last_ && endedAt_ < 0; ++r) {
        const RowEnd end = Row(r);
        if (end == RowEnd::Stopped) return Stop(edit_.Before ? *edit_.Before : found);
        if (ui_.PleaseWaitOpen())
          ui_.SetPleaseWaitProgress(static_cast<int>(std::lround((r - start_ + 1) * progressStep_)));
        if (end == RowEnd::PaidOff) {
          endedAt_ = r;
          break;
        }
        if (!MoveToRowAfter(r)) return Stop(edit_.Before ? *edit_.Before : found);
      }
    } else {
      // Nothing is recomputed, but the list still shows what the caller
      // changed in the grid.
      for (int r = start_; r <= highest_; ++r) ShowRow(r);
    }
    Finish();
    return 0;
  }

 private:
  enum class RowEnd { GoesOn, PaidOff, Stopped };
  // NoneToCompute: no row to start from, or a date it needs cannot be read.
  enum class StartPoint { Found, NoneToCompute, BeyondDates };

  // The schedule cannot go on: the user is told, and it goes back to `before`.
  int Stop(const ScheduleSnapshot& before) {
    StopScheduleEdit(bench_, before, stopText_, stopTitle_, stopIcon_);
    return 1;
  }

  bool Applies(ApplyToLaterItem item) const { return edit_.ApplyToLater[item] != 0; }
  double EditNumber() const { return CellNumber(edit_.EditValue); }

  void Prepare() {
    highest_ = grid_.HighestRow();
    firstNewRow_ = highest_ + 1;
    // After a delete too: how far the schedule runs is the terms' and the
    // rows' alone, whatever edit comes next.
    last_ = std::max(highest_, ScheduleTermRows(bench_) - 1);

    int flagged = 0;
    for (int r = 0; r <= highest_; ++r) flagged += IsFlaggedRow(grid_[r][ColStatus]) ? 1 : 0;
    if (highest_ + 1 > s_.OriginalTerm + flagged)
      AskOverPleaseWait(ui_, OverTermText(highest_ + 1, s_.OriginalTerm, flagged),
                        "Conflicting data detected...", mb::Ok | mb::IconExclamation);

    if (!ui_.PleaseWaitOpen()) ui_.ShowPleaseWait();
    ui_.SetPleaseWaitText("Recalculating payments " + FormatNumber(start_ + 1, RecalcPleaseWaitMask, false) +
                          " thru " + FormatNumber(last_ + 1, RecalcPleaseWaitMask, false) + "...");
    ui_.SetPleaseWaitProgress(0);
    const int count = last_ - start_ + 1;
    progressStep_ = count > 0 ? 100.0 / count : 100;

    s_.OddDays = s_.ExactDays ? 0 : CountOf(form_, GadgetOddDays);
    s_.InterestOnlyCount = CountOf(form_, GadgetInterestOnlyCount);
    s_.InterestFreeCount = s_.InterestOnlyCount < 1 ? CountOf(form_, GadgetInterestFreeCount) : 0;

    s_.DueDay = ScheduleDueDay(bench_);
    // Whatever a calculation just built a loan without interest as.
    s_.FixedPrincipal = FixedPrincipalChosen(form_);
    canadian_ = IsCanadian(form_.State(GadgetFrequency));
    variable_ = form_.State(GadgetRateType) == RateVariable;
    projected_ = variable_ && RateAdjustmentTermsOf(s_.VarRateOpts).worstCase;
    days365x360_ = s_.ExactDays && form_.State(GadgetInterestBasis) == Basis365x360;
    calcIfZero_ = form_.State(GadgetCalcIfZero) != 0;
  }

  // Where the run starts from: the loan itself before row 0, else the row
  // before the start. Accrual needs both dates, so an unreadable one stops
  // the run before anything is recomputed. A start just after the last row
  // is a row to append while the balance before it is owed short of the
  // term, as any later row is appended.
  StartPoint FindStartPoint() {
    if (start_ < 0 || start_ > highest_ + 1 || start_ > last_) return StartPoint::NoneToCompute;
    Date64 previous;
    if (start_ == 0) {
      s_.Principal = AmountOf(form_, GadgetLoanAmount);
      previous = TextToDate(form_.Text(GadgetContractDate), UserDateMask);
      // The first payment's own date: a deleted first payment's successor is
      // recalculated before the form's first payment date follows it.
      s_.WorkDate = TextToDate(InterestThroughText(grid_[0]), UserDateMask);
      const bool interestFree = s_.InterestFreeCount > 0;
      if (previous <= 0 && !interestFree) {
        ShowContractDateInvalid(ui_);
        return StartPoint::NoneToCompute;
      }
    } else {
      const auto& before = grid_[start_ - 1];
      s_.Principal = CellNumber(before[ColBalance]);
      previous = TextToDate(InterestThroughText(before), UserDateMask);
      if (start_ > highest_) {
        // Nothing follows a payoff.
        if (previous <= 0 || s_.Principal <= 0) return StartPoint::NoneToCompute;
        s_.WorkDate = previous;
        if (!AppendStartRow()) return StartPoint::BeyondDates;
      } else {
        s_.WorkDate = TextToDate(InterestThroughText(grid_[start_]), UserDateMask);
      }
    }
    if (s_.WorkDate <= 0) return StartPoint::NoneToCompute;
    previous_ = previous;
    balance_ = CurrencyOf(s_.Principal);
    return StartPoint::Found;
  }

  // The row after the schedule's last, due one period on, holding what an
  // appended row pays: the loan's periodic payment (the fixed principal of a
  // fixed-principal loan) with the escrows of the last regular payment before
  // it (an inserted one keeps escrows of its own), or the loan's own when that
  // is an interest-only payment, which collects none, or there is none. False
  // when its date would fall after the last the program holds.
  bool AppendStartRow() {
    const int before = start_ - 1;
    if (!MoveToRowAfter(before)) return false;
    const int regular = LastRegularRow(before);
    double escrow = AmountOf(form_, GadgetInsuranceEscrow) + AmountOf(form_, GadgetTaxEscrow);
    double other = AmountOf(form_, GadgetOtherPayment);
    if (regular >= 0 && !IsInterestOnlyPayment(grid_, regular, s_.InterestOnlyCount)) {
      escrow = CellNumber(grid_[regular][ColEscrow]);
      other = CellNumber(grid_[regular][ColOther]);
    }
    auto& row = grid_[start_];
    const double periodic = AmountOf(form_, GadgetPeriodicPayment);
    row[ColPayment] = StandardText(periodic + escrow + other);
    if (s_.FixedPrincipal) row[ColPrincipal] = StandardText(periodic);
    row[ColEscrow] = StandardText(escrow);
    row[ColOther] = StandardText(other);
    return true;
  }

  // The rate, payment, fixed principal and escrows the run starts with: from
  // the edit where it asks for them, else from the start row.
  void TakeRunValues() {
    const auto& row = grid_[start_];
    if (insert_ && Applies(ApplyRate))
      rate_ = AmountOf(form_, GadgetInsRate);
    else if (change_ && Applies(ApplyRate))
      rate_ = EditNumber();
    else
      rate_ = CellNumber(row[ColRate]);
    SetRate();
    s_.FullPayLast = form_.State(GadgetFullPayLast) != 0;

    const int editColumn = bench_.session.EditColumn;
    const bool paymentInserted = insert_ && Applies(ApplyPayment);
    const bool paymentTyped = change_ && Applies(ApplyPayment) && editColumn == 3;
    if (paymentInserted)
      payment_ = AmountOf(form_, GadgetInsPayment);
    else if (paymentTyped)
      payment_ = EditNumber();
    else
      payment_ = CellNumber(row[ColPayment]);

    if (s_.FixedPrincipal) {
      if (insert_ && Applies(ApplyFixedPrincipal))
        s_.FixedPrincipalAmount = AmountOf(form_, GadgetInsPrincipal);
      else if (change_ && Applies(ApplyFixedPrincipal))
        s_.FixedPrincipalAmount = EditNumber();
      else if (!IsInsertedRow(row) && PaysPrincipalInForce(start_))
        // A last row capped at the balance holds what was left, not the
        // principal in force: as the rows after the start, it repays what
        // the regular rows before it repay.
        s_.FixedPrincipalAmount = PaymentInForceAt(start_, regularBefore_);
      else
        s_.FixedPrincipalAmount = CellNumber(row[ColPrincipal]);
    } else {
      s_.FixedPrincipalAmount = 0;
    }

    if (insert_ && Applies(ApplyEscrow))
      escrow_ = AmountOf(form_, GadgetInsEscrow);
    else if (change_ && Applies(ApplyEscrow) && editColumn == 6)
      escrow_ = EditNumber();
    else
      escrow_ = CellNumber(row[ColEscrow]);
    if (insert_ && Applies(ApplyOther))
      other_ = AmountOf(form_, GadgetInsOther);
    else if (change_ && Applies(ApplyOther) && editColumn == 7)
      other_ = EditNumber();
    else
      other_ = CellNumber(row[ColOther]);

    // Column 2 holds the total payment: the run's is without escrows. (A
    // delete left the row as it was, an inserted or typed payment with it,
    // which the row reads again as its total.)
    if (insert_ || change_ || delete_) payment_ -= CellNumber(row[ColEscrow]) + CellNumber(row[ColOther]);
    // A start row grown back, or a last one that paid the loan off, pays the
    // payment in force there.
    if (!paymentInserted && !paymentTyped && !IsInsertedRow(row) && PaysPaymentInForce(start_, regularBefore_))
      payment_ = PaymentInForceAt(start_, regularBefore_);
  }

  // Whether row r, `regularBefore` regular payments before it, pays the
  // payment in force where it stands rather than its own: a row grown back, a
  // last row that paid the loan off with a payment the user did not type
  // and, on a projected worst case, every payment the user did not type: the
  // one a new rate recalculates where it starts (at a rate typed there too),
  // and after it the one it set. A build projects each such payment from the
  // balance then owed; a recalculation after any edit does so as well, so
  // that an insert, a typed payment and a delete give the same rows in any
  // order. The first scheduled payment keeps the payment it has, with its odd
  // days, however many payments are inserted before it and in whatever
  // order, unless it takes the place of a deleted one.
  bool PaysPaymentInForce(int r, int regularBefore) const {
    if (regularBefore == 0 && !edit_.FirstPaymentDeleted) return false;
    return r >= firstNewRow_ || (r == highest_ && PaidOffByTheProgram(grid_[r])) ||
           (projected_ && !PaymentTypedIn(grid_[r]));
  }

  // Whether row r of a fixed-principal loan repays the principal in force
  // where it stands rather than its own: a row grown back, or a last row the
  // program capped at the balance.
  bool PaysPrincipalInForce(int r) const {
    return r >= firstNewRow_ || (r == highest_ && PaidOffByTheProgram(grid_[r]));
  }

  // The payment in force at row r, on the balance and rate the run holds.
  double PaymentInForceAt(int r, int regularBefore) const {
    return ::PaymentInForceAt(form_, s_, r, regularBefore, s_.Principal, rate_);
  }

  void SetRate() {
    s_.AnnualRate = rate_ / 100;
    if (days365x360_) {
      s_.PeriodicRate = s_.AnnualRate / 360 * 365 / s_.PeriodsPerYear;
    } else if (canadian_) {
      s_.PeriodsPerYear = PaymentsPerYear(s_.PeriodsPerYear);
      s_.PeriodicRate = CanadianPeriodicRate(rate_, s_.PeriodsPerYear);
    } else {
      s_.PeriodicRate = s_.AnnualRate / s_.PeriodsPerYear;
    }
  }

  // A row that pays differently from the run keeps the run's payment aside.
  void RememberPayment() {
    if (!paymentSaved_) regularPayment_ = payment_;
    paymentSaved_ = true;
  }

  // Recomputes row r: whether the balance runs out with it, or the row's
  // amounts lie beyond what the program can hold.
  RowEnd Row(int r) {
    auto& row = grid_[r];
    const bool inserted = IsInsertedRow(row);
    // The loan's interest-free and interest-only payments are its first
    // regular ones; an inserted payment is none of them.
    const int regularBefore = regularBefore_;
    if (!inserted) ++regularBefore_;
    const bool interestOnly = IsInterestOnlyPayment(inserted, regularBefore, s_.InterestOnlyCount);
    const PaymentKind kind = KindOfPayment(inserted, interestOnly);
    // What the user recorded of the payment stays what it was, however the
    // row is recomputed.
    const RecordedPayment recorded = RecordedOf(row);
    const std::optional<double> received = AmountReceivedOf(recorded, kind);
    // The first scheduled payment pays the odd days' interest, whatever was
    // inserted before it, and is charged them right after the first period's
    // start (first_period.h), from which the payments inserted before it are
    // charged too: none that takes more days off it than its period has,
    // before anything is asked about it.
    const bool carriesOddDays = !s_.ExactDays && !inserted && regularBefore == 0 && s_.InterestFreeCount <= 0;
    if (carriesOddDays && OddDaysBeyondPeriod(s_.OddDays, SelectedPeriodsCode(form_))) {
      stopText_ = OddDaysBeyondPeriodText(s_.OddDays, SelectedPeriodsCode(form_));
      stopTitle_ = TitleError;
      stopIcon_ = mb::IconStop;
      return RowEnd::Stopped;
    }

    // 1. The row's own values unless the edit holds for later rows too.
    if (r > start_) {
      if (!Applies(ApplyRate)) {
        // The last row keeps its own rate too, a 0 among them (typed for it
        // alone, or a variable rate's adjustment): a recalculation from an
        // earlier row changes no rate. A row grown back holds the rate in
        // force already.
        rate_ = rateNumber_.Of(row[ColRate]);
      }
      if (r < highest_ && !inserted) {
        if (!Applies(ApplyEscrow)) escrow_ = escrowNumber_.Of(row[ColEscrow]);
        if (!Applies(ApplyOther)) other_ = otherNumber_.Of(row[ColOther]);
      }
    }
    SetRate();

    // 2. Interest.
    double interest = 0;
    double odd = 0;
    double oddPaid = 0;
    const bool interestFree = InInterestFreePeriod(regularBefore, s_.InterestFreeCount);
    if (interestFree) {
      interest = 0;
    } else if (s_.ExactDays) {
      const double days = static_cast<double>(Date64WholeDaysIfLater(previous_, s_.WorkDate));
      interest = ExactDaysInterest(s_.Principal, s_.AnnualRate, days, days365x360_);
    } else if (carriesOddDays) {
      const FirstPaymentInterest first =
          FirstScheduledInterest(bench_, s_.OddDays, s_.Principal, rate_, r == 0, previous_, s_.WorkDate);
      interest = first.days;
      odd = first.odd;
      oddPaid = first.oddPaid;
    } else if (inserted && regularBefore == 0) {
      interest = FirstPeriodAccrual(bench_, s_.OddDays, s_.Principal, rate_, r == 0, previous_, s_.WorkDate);
    } else {
      interest = Accrue360(ScheduleAccrual(bench_, rate_), s_.Principal, previous_, s_.WorkDate);
    }
    interest = CentsHalfAway(interest);

    // 3. and 4. Interest the row before left unpaid is due with this one,
    // and an overage received with it is deducted, unless this one is
    // inserted, which passes the overage on. A row that left part of its
    // interest unpaid pays what it paid and carries the rest on; every other
    // row pays all that is due. The first payment's odd days are due with it
    // too (step 7).
    const CarriedIn carried = CarriedInto(kind, r >= 1 ? carriedNumber_.Of(grid_[r - 1][ColNoIntPaid]) : 0);
    interest += carried.due;
    const std::optional<double> paidOfDue = InterestPaidOf(recorded, kind, interest + odd);
    if (carried.due < 0 && !paidOfDue && CentsHalfAway(interest) < 0) {
      stopText_ = OverageBeyondInterestText(row[ColDate], StandardText(-carried.due));
      stopTitle_ = TitleOverageBeyondInterest;
      stopIcon_ = mb::IconExclamation;
      return RowEnd::Stopped;
    }
    double carriedOn = (paidOfDue ? interest - *paidOfDue : 0) + carried.passedOn;
    if (paidOfDue) interest = *paidOfDue;

    // 5.
    previous_ = s_.WorkDate;

    // The row's own payment, unless the edit holds for later rows too: the
    // first scheduled payment behind inserted ones pays the odd days' interest
    // in it.
    const bool paysOwnPayment = !interestOnly && !s_.FixedPrincipal;
    if (paysOwnPayment && r > start_ && !Applies(ApplyPayment))
      payment_ = PaysPaymentInForce(r, regularBefore)
                     ? PaymentInForceAt(r, regularBefore)
                     : CellNumber(row[ColPayment]) -
                           (escrowNumber_.Of(row[ColEscrow]) + otherNumber_.Of(row[ColOther]));

    // 6. A payment that takes the place of a deleted first one, the first
    // scheduled payment now, may not cover its interest. It is asked about
    // where the calculation of the loan would find its payment below one
    // period's interest: the odd days are paid on top of it, and a longer
    // first period on exact days the calculation charges as it comes.
    const bool newFirstPayment = edit_.FirstPaymentDeleted && !inserted && regularBefore == 0;
    if (newFirstPayment && paysOwnPayment && interest > payment_ &&
        PaymentBelowPeriodInterest(payment_, s_.Principal, s_.PeriodicRate, canadian_)) {
      const int answer = AskOverPleaseWait(
          ui_, PaymentBelowInterestText(row[ColDate], StandardText(payment_), StandardText(interest)),
          TitlePaymentBelowInterest, mb::YesNo | mb::IconQuestion);
      if (answer == mb::IdYes) payment_ = interest;
    }

    // 7. The first payment pays the odd days' interest, and is charged it
    // right after the first period's start. Due with the row: a row that
    // left its interest unpaid carries it on. A payment that takes the place
    // of a deleted first one pays it on top of the regular payment; any
    // other keeps the payment it has, which pays it already.
    if (carriesOddDays) {
      (paidOfDue ? carriedOn : interest) += odd;
      if (newFirstPayment) {
        RememberPayment();
        if (payment_ != 0 || calcIfZero_) payment_ += oddPaid;
        payment_ = CentsHalfAway(payment_);
      }
    }
    s_.FirstPeriodInterest = interest;
    carriedOn = CentsHalfAway(carriedOn);
    // The interest carried on is one of the row's amounts too.
    const bool carriedFits = AmountWithinRange(carriedOn);
    row[ColNoIntPaid] = carriedOn != 0 ? StandardText(carriedOn) : std::string("0");

    // 8. Principal. An amount received for an interest-only payment stays
    // what was received, as any payment the user entered does.
    double principal = 0;
    if (interestOnly) {
      RememberPayment();
      if (received) {
        payment_ = *received;
        principal = payment_ - interest;
      } else if (keepInterestOnly_ && !paidOfDue) {
        payment_ = CellNumber(row[ColPayment]);
        principal = payment_ - interest;
      } else {
        payment_ = interest;
        principal = 0;
      }
    } else if (s_.FixedPrincipal && PaymentTypedIn(row) && !Applies(ApplyFixedPrincipal)) {
      // A payment the user typed is the row's payment, whatever its interest
      // comes to now: the principal takes the rest.
      payment_ = CellNumber(row[ColPayment]) - (escrowNumber_.Of(row[ColEscrow]) + otherNumber_.Of(row[ColOther]));
      principal = payment_ - interest;
    } else if (s_.FixedPrincipal) {
      if (r > start_ && !Applies(ApplyFixedPrincipal))
        s_.FixedPrincipalAmount =
            PaysPrincipalInForce(r) ? PaymentInForceAt(r, regularBefore) : CellNumber(row[ColPrincipal]);
      payment_ = s_.FixedPrincipalAmount + interest;
      principal = s_.FixedPrincipalAmount;
    } else {
      principal = payment_ - interest;
    }
    principal = CentsHalfAway(principal);

    // 9. An inserted payment keeps its own payment and escrows. On a
    // fixed-principal loan what the user gave for it is its principal, as the
    // insert takes it: its payment follows its interest.
    const double runEscrow = escrow_;
    const double runOther = other_;
    if (inserted) {
      RememberPayment();
      escrow_ = CellNumber(row[ColEscrow]);
      other_ = CellNumber(row[ColOther]);
      if (s_.FixedPrincipal) {
        principal = CellNumber(row[ColPrincipal]);
        payment_ = principal + interest;
      } else {
        payment_ = CellNumber(row[ColPayment]) - (escrow_ + other_);
        principal = CentsHalfAway(payment_ - interest);
      }
    }

    // 10. to 12. Exact money, and the row.
    const RowMoney money =
        SettleRowMoney(balance_, interest, payment_, principal, s_.FullPayLast && r == last_);
    if (!carriedFits || !RowMoneyFits(money, escrow_, other_, interestOnly)) {
      stopText_ = AmountsBeyondRangeText(r + 1);
      stopTitle_ = TitleError;
      stopIcon_ = mb::IconStop;
      return RowEnd::Stopped;
    }
    if (money.capped) s_.FixedPrincipalAmount = s_.Principal;
    const bool ends = (money.capped && r < last_) || money.exhausted;
    WriteRowColumns(row, s_.WorkDate, s_.AnnualRate, money, escrow_, other_, interestOnly, columnTexts_);
    balance_ = money.balance;
    s_.Principal = money.balanceNumber;
    ShowRow(r);

    // 13.
    if (paymentSaved_) {
      payment_ = regularPayment_;
      paymentSaved_ = false;
    }
    escrow_ = runEscrow;
    other_ = runOther;
    return ends ? RowEnd::PaidOff : RowEnd::GoesOn;
  }

  // The date of the row after r: its own when it exists, else a new row one
  // period on; false when that would fall after the last date the program
  // can hold.
  bool MoveToRowAfter(int r) {
    if (r < highest_) {
      s_.WorkDate = TextToDate(InterestThroughText(grid_[r + 1]), UserDateMask);
      s_.WorkMonth = Date64Month(s_.WorkDate);
      return true;
    }
    if (r == last_) return true;

    // An inserted payment is one between two due dates, at a rate of its own:
    // the payments after it keep to the due dates and the rate of the regular
    // payments before it.
    const Date64 last = s_.WorkDate;
    const int regular = LastRegularRow(r);
    const int model = regular >= 0 ? regular : r;
    const Date64 modelDue = model == r ? last : TextToDate(InterestThroughText(grid_[model]), UserDateMask);
    const Date64 due = modelDue > 0 ? modelDue : last;
    auto& pair = s_.SemiMonthlyDays;
    const DueDateSteps steps{s_.PeriodsPerYear, s_.DateStepUnit, s_.DateStepAmount, s_.DueDay};
    Date64 next = due;
    do {
      const Date64 from = next;
      if (s_.PeriodsPerYear == 24) {
        // February's last day stands for a second due day of 30.
        const int day = Date64Day(from);
        if (day == pair[1])
          pair[3] = 1;
        else if (day == pair[2] || (pair[2] > day && Date64IsLastDayOfFebruary(from)))
          pair[3] = 2;
      }
      next = NextDueDate(from, steps, pair, Date64Month(from), DueDateVariant::Recalc);
      if (next <= from) next = Date64Invalid;
    } while (next > 0 && next <= last);
    if (next <= 0 || next > LastDueDate()) {
      stopText_ = DatesBeyondRangeText(r + 2);
      stopTitle_ = TitleCheckDates;
      stopIcon_ = mb::IconExclamation;
      return false;
    }
    grid_.Resize(r + 2);
    highest_ = r + 1;
    auto& grown = grid_[r + 1];
    grown[ColRate] = grid_[model][ColRate];
    // The rate in force there, which a variable rate adjusts where the
    // calculation adjusts it. A rate of 0 typed for the payment before it
    // alone, the payments before that one charging interest, is no rate in
    // force: the one that payment would have had is; a rate typed for every
    // later payment holds.
    const int before = LastRegularRow(model - 1);
    const bool zeroForItself = !grown_ && !Applies(ApplyRate) && before >= 0 &&
                               CellNumber(grid_[model][ColRate]) == 0 && CellNumber(grid_[before][ColRate]) != 0;
    if (variable_ || zeroForItself) {
      if (!grown_) grown_ = AdjustmentsThrough(bench_, grid_, zeroForItself ? before : model);
      double rate = CellNumber(grid_[model][ColRate]) / 100;
      if (zeroForItself) rate = grown_->Next(due, CellNumber(grid_[before][ColRate]) / 100).annualRate;
      const CalculatedRate inForce = grown_->Next(next, rate);
      grown[ColRate] = RatePercentText(inForce.annualRate * 100);
      if (inForce.adjusted) MarkRateAdjusted(grown, true);
    }
    rate_ = CellNumber(grown[ColRate]);
    grown[ColDate] = FormatDate64Locale(next);
    s_.WorkDate = next;
    s_.WorkMonth = Date64Month(next);
    return true;
  }

  // The last row up to `r` that is a payment of the term, not one inserted
  // between two due dates; -1 when every one is inserted.
  int LastRegularRow(int r) const {
    while (r >= 0 && StatusCode(grid_[r][ColStatus]) == StatusInserted) --r;
    return r;
  }

  // List row r shows grid row r, in the colours of its status.
  void ShowRow(int r) {
    ProgramState& program = bench_.program;
    program.SuppressEvents = true;
    const auto& row = grid_[r];
    if (r < form_.ListRowCount(GadgetScheduleGrid)) {
      // List column c shows grid column c - 1.
      for (int column = 1; column <= 8; ++column)
        form_.SetListCell(GadgetScheduleGrid, r, column, row[column - 1]);
    } else {
      form_.AppendListRow(GadgetScheduleGrid, ListCells(row));
    }
    ShowRowStatusAfresh(form_, grid_, r);
    program.SuppressEvents = false;
  }

  void Finish() {
    if (ui_.PleaseWaitOpen()) ui_.SetPleaseWaitProgress(100);
    if (endedAt_ >= 0 && endedAt_ < last_) {
      last_ = endedAt_;
      grid_.Resize(endedAt_ + 1);
      highest_ = endedAt_;
    }

    ProgramState& program = bench_.program;
    program.SuppressEvents = true;
    for (int row = form_.ListRowCount(GadgetScheduleGrid) - 1; row > highest_; --row)
      form_.DeleteListRow(GadgetScheduleGrid, row);
    program.SuppressEvents = false;

    form_.SetText(GadgetGridCaption, CaptionScheduleModified);
    program.GridModified = true;
    program.SaveModifiedSchedule = true;
    bench_.session.DataModified = true;

    const int rows = form_.ListRowCount(GadgetScheduleGrid);
    int& selected = bench_.session.SelectedRow;
    if (rows > 0) {
      selected = std::clamp(selected, 0, rows - 1);
      program.SuppressEvents = true;
      form_.SelectListRow(GadgetScheduleGrid, selected);
      program.SuppressEvents = false;
    }

    s_.WorkDate = TextToDate(form_.Text(GadgetFirstPaymentDate), UserDateMask);
    ui_.ClosePleaseWait();
    ui_.SetCursorShape(CursorShape::Normal);
  }

  Workbench& bench_;
  Form& form_;
  Ui& ui_;
  EngineState& s_;
  AmortizationGrid& grid_;
  const ScheduleEdit& edit_;
  const int start_;
  const bool keepInterestOnly_;
  const bool insert_;
  const bool change_;
  const bool delete_;

  bool canadian_ = false;
  bool variable_ = false;
  // A delete on a loan whose worst case is projected: the payments the
  // calculation set at the adjustments were worked out on balances and counts
  // of payments left that the delete changed.
  bool projected_ = false;
  bool days365x360_ = false;
  bool calcIfZero_ = false;
  int highest_ = 0;  // H: the grid's highest row index, as rows are appended
  int firstNewRow_ = 0;  // the first row the run appends
  int last_ = 0;     // L: the last row to compute
  int endedAt_ = -1;
  double progressStep_ = 100;
  // Why the run stopped.
  std::string stopText_;
  std::string stopTitle_;
  int stopIcon_ = 0;

  // The run.
  Currency64 balance_ = 0;
  Date64 previous_ = 0;
  double rate_ = 0;  // percent
  double payment_ = 0;  // without escrows
  double escrow_ = 0;
  double other_ = 0;
  double regularPayment_ = 0;
  bool paymentSaved_ = false;
  int regularBefore_ = 0;  // the regular payments before the row being computed
  RepeatedColumnTexts columnTexts_;
  // A variable rate's adjustments passed by the regular payments up to the
  // last one grown back, once one is.
  std::optional<CalculatedAdjustments> grown_;
  // The columns read on every row whose texts mostly repeat.
  RepeatedCellNumber rateNumber_;
  RepeatedCellNumber escrowNumber_;
  RepeatedCellNumber otherNumber_;
  RepeatedCellNumber carriedNumber_;
};

}  // namespace

int ScheduleTermRows(Workbench& bench) {
  const AmortizationGrid& grid = bench.engine.state.ScheduleGrid;
  int inserted = 0;
  for (int r = 0; r < grid.RowCount(); ++r) inserted += StatusCode(grid[r][ColStatus]) == StatusInserted ? 1 : 0;
  return ScheduleOriginalTerm(bench) + inserted;
}

bool PaymentFollows(Workbench& bench, int row, double balanceAfter) {
  if (balanceAfter <= 0) return false;
  return row < bench.engine.state.ScheduleGrid.HighestRow() || row < ScheduleTermRows(bench) - 1;
}

int RecalcSchedule(Workbench& bench, const ScheduleEdit& edit, int startRow,
                   bool keepInterestOnlyPayments) {
  return Recalculation(bench, edit, startRow, keepInterestOnlyPayments).Run();
}
