#include "first_period.h"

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

// The first period's regular start as a day number of `count`: one period
// before the first payment the rows were calculated from; `previous`'s when
// no first payment date can be read.
int64_t RegularStart(const Workbench& bench, const DayCount360& count, Date64 previous) {
  const Date64 first = CalculatedFirstPayment(bench);
  return first > 0 ? count.Number(first) - count.periodDays : count.Number(previous);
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

FirstPaymentInterest FirstScheduledInterest(const Workbench& bench, int oddDays, double balance, double ratePercent,
                                            bool fromFunding, Date64 previous, Date64 due) {
  const Accrual360 accrual = ScheduleAccrual(bench, ratePercent);
  const double paid = OddDaysPaid(bench, oddDays, ratePercent);
  if (!fromFunding) return {CentsHalfAway(Accrue360(accrual, balance, previous, due)), 0, paid};
  // Its span runs from the regular start, as the calculation charges it, and
  // the odd days make up the difference to the funding date. The days the
  // form's first payment date moved from the one the rows were calculated
  // from: its span runs over them, and the odd days the form gives for the
  // new date count them too, so the span gives them up.
  const DayCount360& count = accrual.count;
  const Date64 formFirst = FormDate(bench.form, GadgetFirstPaymentDate);
  const Date64 calculatedFirst = CalculatedFirstPayment(bench);
  const int64_t moved = formFirst > 0 && calculatedFirst > 0 ? count.Days(calculatedFirst, formFirst) : 0;
  const int64_t days = count.Number(due) - RegularStart(bench, count, previous) - moved;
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
