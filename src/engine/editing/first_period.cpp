#include "first_period.h"

#include "canadian_solver.h"
#include "colours.h"
#include "date_text.h"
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

}  // namespace

int ScheduleDueDay(const Workbench& bench) {
  const std::string& calculated = bench.engine.state.CalcFirstPaymentText;
  Date64 first = textkit::Trim(calculated).empty() ? Date64Invalid : TextToDate(calculated, UserDateMask);
  if (first <= 0) first = FormDate(bench.form, GadgetFirstPaymentDate);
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
                                            Date64 previous, Date64 due) {
  const Form& form = bench.form;
  const bool canadian = IsCanadian(form.State(GadgetFrequency));
  const int paymentsPerYear = PaymentsPerYear(SelectedPeriodsCode(form));
  const Accrual360 accrual = ScheduleAccrual(bench, ratePercent);
  const auto oddInterest = [&](int days) {
    return OddDaysInterest(balance, days, ratePercent / 100, canadian,
                           CanadianPeriodicRate(ratePercent, paymentsPerYear), paymentsPerYear);
  };
  const Date64 first = FormDate(form, GadgetFirstPaymentDate);
  if (previous == FormDate(form, GadgetContractDate) && due == first)
    return {CentsHalfAway(balance * accrual.periodicRate), oddInterest(oddDays)};
  return {CentsHalfAway(Accrue360(accrual, balance, previous, due)),
          oddInterest(oddDays - OddDaysImplied(bench, first))};
}

void ShowFirstPeriod(Workbench& bench, const std::string& firstPaymentText, int oddDays) {
  Form& form = bench.form;
  const EngineState& s = bench.engine.state;
  ProgramState& program = bench.program;
  const bool suppressed = program.SuppressEvents;
  program.SuppressEvents = true;
  const auto show = [&form](GadgetId gadget, const std::string& text, const std::string& calculated) {
    form.SetText(gadget, text);
    form.SetColours(gadget, text != calculated ? ColourEdited : ColorDefault, ColorKeep);
  };
  show(GadgetOddDays, WholeNumberText(oddDays), s.CalcOddDaysText);
  show(GadgetFirstPaymentDate, firstPaymentText, s.CalcFirstPaymentText);
  program.SuppressEvents = suppressed;
}
