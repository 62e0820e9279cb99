#include "first_period.h"

#include <algorithm>
#include <cstdint>

#include "canadian_solver.h"
#include "colours.h"
#include "date_text.h"
#include "day_count_360.h"
#include "form_values.h"
#include "loan_terms.h"
#include "locale_settings.h"
#include "money_rounding.h"
#include "odd_days.h"
#include "row_money.h"
#include "schedule_grid.h"
#include "text_scan.h"
#include "whole_number.h"

namespace {

Date64 FormDate(const Form& form, GadgetId field) { return TextToDate(form.Text(field), UserDateMask); }

// The first payment the rows were calculated from, or the form's when that
// is unknown.
Date64 CalculatedFirstPayment(const Workbench& bench) {
  const std::string& calculated = bench.engine.state.CalcFirstPaymentText;
  const Date64 first = textkit::Trim(calculated).empty() ? Date64Invalid : TextToDate(calculated, UserDateMask);
  return first > 0 ? first : FormDate(bench.form, GadgetFirstPaymentDate);
}

}  // namespace

int ScheduleDueDay(const Workbench& bench) {
  const Date64 first = CalculatedFirstPayment(bench);
  return first > 0 ? Date64Day(first) : 1;
}

Accrual360 ScheduleAccrual(const Workbench& bench, double ratePercent) {
  const Form& form = bench.form;
  return Accrual360Of(ratePercent, IsCanadian(form.State(GadgetFrequency)), SelectedPeriodsCode(form),
                      ScheduleDueDay(bench));
}

int OddDaysImplied(const Workbench& bench, Date64 firstPayment) {
  const Date64 funded = FormDate(bench.form, GadgetContractDate);
  if (funded <= 0 || firstPayment <= 0) return 0;
  return OddDaysBetween(funded, firstPayment, SelectedPeriodsCode(bench.form), ScheduleDueDay(bench));
}

int64_t FirstPeriodStart(const Workbench& bench, int oddDays) {
  const DayCount360 count = ScheduleAccrual(bench, 0).count;
  const Date64 formFirst = FormDate(bench.form, GadgetFirstPaymentDate);
  const Date64 first = formFirst > 0 ? formFirst : CalculatedFirstPayment(bench);
  if (first > 0) return count.Number(first) - count.periodDays - oddDays;
  return count.Number(FormDate(bench.form, GadgetContractDate)) - oddDays;
}

int64_t FirstPeriodAccrualFrom(const Workbench& bench, int oddDays, bool first, Date64 previous) {
  const int64_t start = FirstPeriodStart(bench, oddDays);
  return first ? start : std::max(start, ScheduleAccrual(bench, 0).count.Number(previous));
}

double FirstPeriodAccrual(const Workbench& bench, int oddDays, double balance, double ratePercent, bool first,
                          Date64 previous, Date64 due) {
  const Accrual360 accrual = ScheduleAccrual(bench, ratePercent);
  const int64_t from = FirstPeriodAccrualFrom(bench, oddDays, first, previous);
  return Accrue360Days(accrual, balance, accrual.count.Number(due) - from);
}

FirstPaymentInterest FirstScheduledInterest(const Workbench& bench, int oddDays, double balance, double ratePercent,
                                            bool first, Date64 previous, Date64 due) {
  const double paid = OddDaysPaid(bench, oddDays, ratePercent);
  if (!first) return {CentsHalfAway(FirstPeriodAccrual(bench, oddDays, balance, ratePercent, false, previous, due)), 0,
                      paid};
  // Its own span is the regular period, and the odd days make up the rest
  // from the start, as the calculation charges them. A first payment moved
  // from the one the rows were calculated from keeps the start: the odd days
  // the form gives for the new date count the days it moved by, which its
  // own span gives up.
  const Accrual360 accrual = ScheduleAccrual(bench, ratePercent);
  const int64_t days = accrual.count.Number(due) - FirstPeriodStart(bench, oddDays) - oddDays;
  const double own = days >= 0 ? Accrue360Days(accrual, balance, days) : -Accrue360Days(accrual, balance, -days);
  return {CentsHalfAway(own), paid, paid};
}

// The odd days run on the amount funded, whatever was paid before the first
// scheduled payment: they are paid on top of its regular payment, which stays
// the same in whatever order the payments before it came.
double OddDaysPaid(const Workbench& bench, int oddDays, double ratePercent) {
  const Form& form = bench.form;
  const int paymentsPerYear = PaymentsPerYear(SelectedPeriodsCode(form));
  return OddDaysInterest(AmountOf(form, GadgetLoanAmount), oddDays, ratePercent / 100,
                         IsCanadian(form.State(GadgetFrequency)), CanadianPeriodicRate(ratePercent, paymentsPerYear),
                         paymentsPerYear);
}

void ShowFirstPeriod(Workbench& bench, const std::string& firstPaymentText, int oddDays) {
  ShowFirstPeriodTexts(bench, firstPaymentText, WholeNumberText(oddDays));
}

void ShowFirstPeriodTexts(Workbench& bench, const std::string& firstPaymentText, const std::string& oddDaysText) {
  Form& form = bench.form;
  const EngineState& s = bench.engine.state;
  ProgramState& program = bench.program;
  const bool suppressed = program.SuppressEvents;
  program.SuppressEvents = true;
  const auto show = [&form](GadgetId gadget, const std::string& text, const std::string& calculated) {
    form.SetText(gadget, text);
    form.SetColours(gadget, text != calculated ? ColourEdited : ColorDefault, ColorKeep);
  };
  show(GadgetOddDays, oddDaysText, s.CalcOddDaysText);
  show(GadgetFirstPaymentDate, firstPaymentText, s.CalcFirstPaymentText);
  program.SuppressEvents = suppressed;
}
