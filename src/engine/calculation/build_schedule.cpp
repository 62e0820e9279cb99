#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "canadian_solver.h"
#include "colours.h"
#include "currency64.h"
#include "date64.h"
#include "date_text.h"
#include "due_date_steps.h"
#include "engine_state.h"
#include "form_values.h"
#include "ids.h"
#include "loan_engine.h"
#include "loan_messages.h"
#include "loan_terms.h"
#include "locale_settings.h"
#include "message_box_codes.h"
#include "money_rounding.h"
#include "money_text.h"
#include "number_masks.h"
#include "number_text.h"
#include "rate_adjustments.h"
#include "row_money.h"
#include "schedule_limits.h"
#include "ui.h"
#include "whole_number.h"

Date64 LoanEngine::SetFirstRateAdjustment() {
  EngineState& s = state;
  if (form_.State(GadgetRateType) != RateVariable) {
    s.FirstRateAdjustText = "";
    return 0;
  }
  const Date64 contract = TextToDate(form_.Text(GadgetContractDate), UserDateMask);
  const int months = RateAdjustmentTermsOf(s.VarRateOpts).firstMonths;
  const Date64 adjustment = FirstAdjustmentDate(contract, s.DueDay, months);
  s.FirstRateAdjustText = months <= 0 ? "{...not furnished...}" : FormatDate64Locale(adjustment);
  return adjustment;
}

void LoanEngine::SetPeriodicRateForRate(bool canadian) {
  EngineState& s = state;
  if (s.ExactDays && form_.State(GadgetInterestBasis) == Basis365x360)
    s.PeriodicRate = s.AnnualRate / 360 * 365 / s.PeriodsPerYear;
  else if (canadian)
    s.PeriodicRate = CanadianPeriodicRate(s.AnnualRate * 100, s.PeriodsPerYear);
  else
    s.PeriodicRate = s.AnnualRate / s.PeriodsPerYear;
}

int LoanEngine::BuildSchedule() {
  EngineState& s = state;

  // Preparation.
  s.InterestOnlyCount = CountOf(form_, GadgetInterestOnlyCount);
  s.PrintPaymentNumbers = form_.State(GadgetPrintNumbers) == 1;
  s.OriginalTerm += ExtendingInterestOnlyPayments(form_, s.InterestOnlyCount);
  const int n = s.OriginalTerm;
  s.ScheduleGrid.Reset(n);
  program_.GridModified = false;
  program_.SaveModifiedSchedule = false;

  const bool variable = form_.State(GadgetRateType) == RateVariable;
  const RateAdjustmentTerms adjustmentTerms = RateAdjustmentTermsOf(s.VarRateOpts);
  AdjustmentDates adjustments(adjustmentTerms, SetFirstRateAdjustment());

  ui_.SetCursorShape(CursorShape::Wait);
  if (!ui_.PleaseWaitOpen()) ui_.ShowPleaseWait();
  // Wide enough for every digit: weekly schedules run to thousands of payments.
  ui_.SetPleaseWaitText("Calculating " + FormatNumber(n, PleaseWaitCountMask, false) + " payments ...");
  ui_.SetPleaseWaitProgress(0);
  const double progressStep = 100.0 / n;

  if (!program_.ProgramFolder.empty()) {
    std::error_code ignored;
    std::filesystem::remove(program_.ProgramFolder + "/Data/~amort.tmp", ignored);
  }

  const bool canadian = IsCanadian(form_.State(GadgetFrequency));
  if (canadian) {
    s.PeriodsPerYear = PaymentsPerYear(s.PeriodsPerYear);
    s.PeriodicRate = CanadianPeriodicRate(AmountOf(form_, GadgetInterestRate), s.PeriodsPerYear);
  }
  if (form_.ListRowCount(GadgetScheduleGrid) > 0) {
    form_.ClearList(GadgetScheduleGrid);
    form_.SetText(GadgetGridCaption, CaptionSchedule);
  }

  const Date64 firstPayment = TextToDate(form_.Text(GadgetFirstPaymentDate), UserDateMask);
  const bool days365x360 = form_.State(GadgetInterestBasis) == Basis365x360;
  const bool calcIfZero = form_.State(GadgetCalcIfZero) != 0;

  Currency64 balance = CurrencyOf(s.Principal);
  Date64 previous = 0;
  // The regular payment while a row's payment differs from it.
  double regularPayment = 0;
  bool paymentSwapped = false;
  bool rateChanged = false;
  bool worstCase = false;
  int rows = n;
  RepeatedColumnTexts columnTexts;

  // What the finish puts back, also after a stop.
  const auto restoreState = [&] {
    s.InterestOnlyCount = CountOf(form_, GadgetInterestOnlyCount);
    if (worstCase) {
      s.PeriodicPayment = AmountOf(form_, GadgetPeriodicPayment);
      s.AnnualRate = AmountOf(form_, GadgetInterestRate) / 100;
      SetPeriodicRateForRate(canadian);
    }
    s.WorkDate = firstPayment;
  };
  // A schedule that cannot go on is no schedule of the loan: none is left on
  // screen, and the user is sent to the field to correct.
  const auto stop = [&](GadgetId field, const std::string& text, const std::string& title, int icon) {
    s.ScheduleGrid.Reset(1);
    form_.ClearList(GadgetScheduleGrid);
    form_.SetText(GadgetGridCaption, CaptionSchedule);
    restoreState();
    if (updateCommandStates) updateCommandStates();
    ui_.SetCursorShape(CursorShape::Normal);
    StopWith(field, text, title, icon, true);
    ui_.ClosePleaseWait();
    return 0;
  };

  for (int i = 1; i <= n; ++i) {
    // 1. Interest.
    double interest;
    if (s.InterestFreeCount > 0 && i <= s.InterestFreeCount) {
      interest = 0;
      if (i == 1) s.WorkDate = firstPayment;
    } else if (s.ExactDays) {
      if (i == 1) {
        previous = TextToDate(form_.Text(GadgetContractDate), UserDateMask);
        s.WorkDate = firstPayment;
      }
      const int64_t days = Date64WholeDays(previous, s.WorkDate);
      interest = ExactDaysInterest(s.Principal, s.AnnualRate, static_cast<double>(days),
                                   days365x360);
    } else {
      interest = s.Principal * s.PeriodicRate;
    }
    interest = CentsHalfAway(interest);
    previous = s.WorkDate;

    // 2. The first payment carries the odd days' interest.
    if (!s.ExactDays && i == 1 && s.InterestFreeCount <= 0) {
      const double odd = OddDaysInterest(s.Principal, s.OddDays, s.AnnualRate, canadian,
                                         s.PeriodicRate, s.PeriodsPerYear);
      interest += odd;
      regularPayment = s.PeriodicPayment;
      paymentSwapped = true;
      if (s.PeriodicPayment != 0 || calcIfZero) s.PeriodicPayment += odd;
    }
    s.FirstPeriodInterest = interest;

    // 3. Principal.
    const bool interestOnly = s.InterestOnlyCount > 0;
    double principal;
    if (interestOnly) {
      if (!paymentSwapped) regularPayment = s.PeriodicPayment;
      paymentSwapped = true;
      s.PeriodicPayment = interest;
      principal = 0;
    } else if (s.FixedPrincipal) {
      s.PeriodicPayment = s.FixedPrincipalAmount + interest;
      principal = s.FixedPrincipalAmount;
    } else {
      principal = s.PeriodicPayment - interest;
    }
    principal = CentsHalfAway(principal);

    // 4. to 7. Exact money, and the row.
    const RowMoney money =
        SettleRowMoney(balance, interest, s.PeriodicPayment, principal, s.FullPayLast && i == n);
    if (!RowMoneyFits(money, s.PaymentEscrow[0], s.PaymentEscrow[1], interestOnly))
      return stop(GadgetPeriodicPayment, AmountsBeyondRangeText(i), TitleError, mb::IconStop);
    if (money.capped) s.FixedPrincipalAmount = s.Principal;
    const bool last = money.capped || money.exhausted;
    auto& row = s.ScheduleGrid[i - 1];
    WriteRowColumns(row, s.WorkDate, s.AnnualRate, money, s.PaymentEscrow[0], s.PaymentEscrow[1],
                    interestOnly, columnTexts);
    row[ColNoIntPaid] = "0";
    row[ColStatus] = "0,0";
    form_.AppendListRow(GadgetScheduleGrid, ListCells(row));
    balance = money.balance;
    s.Principal = money.balanceNumber;

    // 8. The first payment after a rate adjustment.
    if (rateChanged) {
      row[ColStatus] = StatusText(StatusRateAdjusted, ColourRateAdjusted);
      form_.SetListCellColour(GadgetScheduleGrid, i - 1, 1, ColourRateAdjusted, palette::White);
      rateChanged = false;
    }

    // 10.
    if (s.InterestOnlyCount > 0) --s.InterestOnlyCount;
    if (paymentSwapped) {
      s.PeriodicPayment = regularPayment;
      paymentSwapped = false;
    }

    // 11.
    AdvanceDueDate();
    if (!last && i < n && (s.WorkDate <= 0 || s.WorkDate > LastDueDate()))
      return stop(GadgetFirstPaymentDate, DatesBeyondRangeText(i + 1), TitleCheckDates,
                  mb::IconExclamation);

    // 12. Variable rate.
    if (variable) {
      rateChanged = adjustments.PassedBy(s.WorkDate);
      if (rateChanged && adjustmentTerms.worstCase) {
        worstCase = true;
        const ProjectedRate projected = WorstCaseRate(adjustmentTerms, s.AnnualRate);
        s.AnnualRate = projected.annualRate;
        SetPeriodicRateForRate(canadian);
        if (projected.newPayment && (i + 1) * (12 / s.PeriodsPerYear) < s.PaymentCount && s.Principal > 0)
          CalcPeriodicPayment(i);
      }
    }

    // 13.
    if (ui_.PleaseWaitOpen()) ui_.SetPleaseWaitProgress(static_cast<int>(i * progressStep + 0.5));

    if (last) {
      rows = i;
      break;
    }
  }

  // Finish.
  if (ui_.PleaseWaitOpen()) ui_.SetPleaseWaitProgress(100);
  if (rows < n) s.ScheduleGrid.Resize(rows);
  restoreState();
  form_.SetText(GadgetGridCaption, worstCase  ? CaptionScheduleWorstCase
                                   : canadian ? CaptionScheduleCanadian
                                              : CaptionSchedule);
  if (updateCommandStates) updateCommandStates();
  form_.SetEnabled(GadgetScheduleGrid, true);
  ui_.ClosePleaseWait();
  form_.SetFocus(GadgetScheduleGrid);
  ui_.SetCursorShape(CursorShape::Normal);
  return form_.ListRowCount(GadgetScheduleGrid);
}

// The due date after the one in WorkDate.
void LoanEngine::AdvanceDueDate() {
  EngineState& s = state;
  const DueDateSteps steps{s.PeriodsPerYear, s.DateStepUnit, s.DateStepAmount, s.DueDay};
  s.WorkDate = NextDueDate(s.WorkDate, steps, s.SemiMonthlyDays, static_cast<int>(s.WorkMonth),
                           DueDateVariant::Build);
  s.WorkMonth = Date64Month(s.WorkDate);
}
