#include <filesystem>
#include <system_error>

#include "canadian_solver.h"
#include "date_text.h"
#include "form_values.h"
#include "loan_engine.h"
#include "loan_terms.h"
#include "locale_settings.h"
#include "canadian_period_days.h"
#include "money_rounding.h"
#include "money_text.h"
#include "number_text.h"

namespace {

Date64 WithDay(Date64 date, int day) {
  return Date64Make(Date64Year(date), Date64Month(date), day, 0, 0, 0);
}

int DaysInMonthOf(Date64 date) { return Date64DaysInMonth(Date64Year(date), Date64Month(date)); }

// The first rate adjustment: the contract date moved onto the due day, plus
// the months to the first adjustment; without them, beyond any term.
Date64 FirstAdjustmentDate(Date64 contract, int dueDay, int months) {
  if (months <= 0) return AddToDate(contract, DateUnitMonths, 601, 0);
  Date64 start = contract;
  if (Date64Day(start) != dueDay) {
    int day = dueDay;
    if (Date64Month(start) == 2 && dueDay > 28)
      day = 28;
    else if (dueDay > 30)
      day = 30;
    start = WithDay(start, day);
  }
  return AddToDate(start, DateUnitMonths, months, 0);
}

int MonthsOf(const std::string& years, const std::string& months) {
  return static_cast<int>(ValLocale(years) * 12 + ValLocale(months));
}

}  // namespace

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
  auto& opts = s.VarRateOpts;

  // Preparation.
  int n = s.OriginalTerm;
  s.InterestOnlyCount = CountOf(form_, GadgetInterestOnlyCount);
  s.PrintPaymentNumbers = form_.State(GadgetPrintNumbers) == 1;
  // Interest-only payments on top of the amortizing ones.
  if (s.InterestOnlyCount > 0 && form_.State(GadgetExtend) == 1) {
    n += s.InterestOnlyCount;
    s.OriginalTerm = n;
  }
  s.ScheduleGrid.Reset(n);
  program_.GridModified = false;
  program_.SaveModifiedSchedule = false;

  const bool variable = form_.State(GadgetRateType) == RateVariable;
  Date64 adjustment = 0;
  if (variable) {
    const Date64 contract = TextToDate(form_.Text(GadgetContractDate), UserDateMask);
    const int months = MonthsOf(opts[0], opts[1]);
    adjustment = FirstAdjustmentDate(contract, s.DueDay, months);
    s.FirstRateAdjustText = months <= 0 ? "{...not furnished...}" : FormatDate64Locale(adjustment);
  } else {
    s.FirstRateAdjustText = "";
  }

  ui_.SetCursorShape(CursorShape::Wait);
  if (!ui_.PleaseWaitOpen()) ui_.ShowPleaseWait();
  // Wide enough for every digit: weekly schedules run to thousands of payments.
  ui_.SetPleaseWaitText("Calculating " + FormatNumber(n, "#########0", false) + " payments ...");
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
  const Currency64 escrow = CurrencyOf(s.PaymentEscrow[0] + s.PaymentEscrow[1]);
  const std::string escrowText = FormatNumber(s.PaymentEscrow[0], "Standard", true);
  const std::string otherText = FormatNumber(s.PaymentEscrow[1], "Standard", true);
  const std::string zeroText = FormatNumber(0, "Standard", true);

  Currency64 balance = CurrencyOf(s.Principal);
  Date64 previous = 0;
  // The regular payment while a row's payment differs from it.
  double regularPayment = 0;
  bool paymentSwapped = false;
  bool rateChanged = false;
  bool worstCase = false;
  int rows = n;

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
      const int64_t days = (s.WorkDate - previous) / SecondsPerDay;
      interest = days365x360 ? s.Principal * (s.AnnualRate / 360 * 365) / 365 * days
                             : s.Principal * s.AnnualRate / 365 * days;
    } else {
      interest = s.Principal * s.PeriodicRate;
    }
    interest = CentsHalfAway(interest);
    previous = s.WorkDate;

    // 2. The first payment carries the odd days' interest.
    if (!s.ExactDays && i == 1 && s.InterestFreeCount <= 0) {
      double odd = 0;
      if (s.OddDays != 0) {
        odd = canadian ? s.Principal * s.PeriodicRate / CanadianPeriodDays(s.PeriodsPerYear) *
                             s.OddDays
                       : s.Principal * s.AnnualRate / 360 * s.OddDays;
      }
      odd = CentsHalfAway(odd);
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

    // 4. to 6. Exact money.
    const Currency64 I = CurrencyOf(interest);
    Currency64 P = CurrencyOf(s.PeriodicPayment);
    Currency64 Q = CurrencyOf(principal);
    bool last = false;
    if (balance < Q) {
      Q = balance;
      s.FixedPrincipalAmount = s.Principal;
      P = Q + I;
      last = true;
    }
    balance -= Q;
    std::string balanceText = FormatCurrencyAmount(balance, 2, 0);
    s.Principal = ValLocale(StripThousands(balanceText));
    if (s.Principal <= 0) last = true;
    if (s.FullPayLast && i == n && s.Principal != 0) {
      P += balance;
      Q = P - I;
      balance = 0;
      balanceText = zeroText;
    }

    // 7. The row.
    auto& row = s.ScheduleGrid[i - 1];
    row[ColDate] = FormatDate64Locale(s.WorkDate);
    row[ColRate] = FormatNumber(s.AnnualRate * 100, "##0.0000", true);
    row[ColPayment] = FormatCurrencyAmount(interestOnly ? P : P + escrow, 2, 0);
    row[ColInterest] = FormatCurrencyAmount(I, 2, 0);
    row[ColPrincipal] = FormatCurrencyAmount(Q, 2, 0);
    row[ColEscrow] = interestOnly ? zeroText : escrowText;
    row[ColOther] = interestOnly ? zeroText : otherText;
    row[ColBalance] = balanceText;
    row[ColNoIntPaid] = "0";
    row[ColStatus] = "0,0";
    form_.AppendListRow(GadgetScheduleGrid, ListCells(row));
    const std::string plainBalance = StripThousands(balanceText);
    balance = TextToCurrency(plainBalance);
    s.Principal = ValLocale(plainBalance);

    // 8. The first payment after a rate adjustment.
    if (rateChanged) {
      row[ColStatus] = StatusText(StatusRateAdjusted, ColourRateAdjusted);
      form_.SetListCellColour(GadgetScheduleGrid, i - 1, 1, ColourRateAdjusted, ColourWhite);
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

    // 12. Variable rate.
    if (variable) {
      if (s.WorkDate / SecondsPerDay > adjustment / SecondsPerDay) {
        if (ValLocale(opts[6]) == 1) {
          worstCase = true;
          const double cap = ValLocale(opts[4]);
          const double change = ValLocale(opts[5]);
          double rate;
          bool newPayment = true;
          if (cap > 0 && s.AnnualRate * 100 + change > cap) {
            rate = cap / 100;
            newPayment = rate != s.AnnualRate;
          } else {
            rate = (s.AnnualRate * 100 + change) * 0.01;
          }
          s.AnnualRate = rate;
          SetPeriodicRateForRate(canadian);
          if (newPayment && (i + 1) * (12 / s.PeriodsPerYear) < s.PaymentCount && s.Principal > 0)
            CalcPeriodicPayment(i);
        }
        rateChanged = true;
        const int interval = MonthsOf(opts[2], opts[3]);
        adjustment = AddToDate(adjustment, DateUnitMonths, interval > 0 ? interval : 601, 0);
      } else {
        rateChanged = false;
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
  s.InterestOnlyCount = CountOf(form_, GadgetInterestOnlyCount);
  if (worstCase) {
    s.PeriodicPayment = AmountOf(form_, GadgetPeriodicPayment);
    s.AnnualRate = AmountOf(form_, GadgetInterestRate) / 100;
    SetPeriodicRateForRate(canadian);
  }
  form_.SetText(GadgetGridCaption, worstCase  ? CaptionScheduleWorstCase
                                   : canadian ? CaptionScheduleCanadian
                                              : CaptionSchedule);
  if (updateCommandStates) updateCommandStates();
  form_.SetEnabled(GadgetScheduleGrid, true);
  s.WorkDate = firstPayment;
  ui_.ClosePleaseWait();
  form_.SetFocus(GadgetScheduleGrid);
  ui_.SetCursorShape(CursorShape::Normal);
  return form_.ListRowCount(GadgetScheduleGrid);
}

// The due date after the one in WorkDate.
void LoanEngine::AdvanceDueDate() {
  EngineState& s = state;
  auto& pair = s.SemiMonthlyDays;
  const Date64 due = s.WorkDate;
  const bool fromFebruary = Date64Month(due) == 2;

  // A semi-monthly step out of February, whose second due day 30 is its last day.
  int extra = 0;
  if (s.PeriodsPerYear == 24 && fromFebruary && pair[2] == 30) {
    const int days = DaysInMonthOf(due);
    extra = pair[3] == 1 ? days - 30 : 30 - days;
  }
  s.WorkDate = AddToDate(s.WorkDate, s.DateStepUnit, s.DateStepAmount + extra, 0);

  if (s.PeriodsPerYear < 13) {
    const bool toFebruary = Date64Month(s.WorkDate) == 2;
    if (Date64Day(s.WorkDate) != s.DueDay) {
      if (s.DueDay > 28 && fromFebruary) {
        // Back on the due day after February; a step from February into
        // February (annual loans) lands on its last day in common years.
        s.WorkDate = WithDay(s.WorkDate, std::min(s.DueDay, DaysInMonthOf(s.WorkDate)));
      } else if (s.DueDay >= 30 && !toFebruary) {
        const Date64 onDueDay = WithDay(s.WorkDate, s.DueDay);
        if (onDueDay != Date64Invalid) s.WorkDate = onDueDay;
      } else if (toFebruary) {
        s.WorkDate = WithDay(s.WorkDate, DaysInMonthOf(s.WorkDate));
      }
    }
  } else if (s.PeriodsPerYear == 24) {
    if (pair[3] == 2) {
      pair[3] = 1;
      while (Date64Month(s.WorkDate) == s.WorkMonth)
        s.WorkDate = AddToDate(s.WorkDate, DateUnitDays, 1, 0);
    } else {
      pair[3] = 2;
    }
    const int day = pair[pair[3]];
    if (!(Date64Month(s.WorkDate) == 2 && day == 30)) s.WorkDate = WithDay(s.WorkDate, day);
  }
  s.WorkMonth = Date64Month(s.WorkDate);
}
