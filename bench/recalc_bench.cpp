// Recalculating a long schedule after an edit of its first payment.
#include <benchmark/benchmark.h>

#include "bench_loan.h"
#include "form_values.h"
#include "loan_engine.h"
#include "locale_settings.h"
#include "memory_form.h"
#include "number_text.h"
#include "recalc_schedule.h"
#include "scripted_ui.h"

namespace {

struct Loan {
  const char* frequency;
  int frequencyIndex;
  int basis;
  int weeks, years;
  const char* firstPayment;
};

// A calculated loan whose payment after the first is edited and carried to
// every later payment; the run recomputes all rows after it.
void RecalcAfterFirstRowEdit(benchmark::State& state, const Loan& loan) {
  LocaleSetup(DotLocale());

  MemoryForm form;
  ScriptedUi ui;
  MemoryWindowExtras window;
  NoFileDialogs dialogs;
  ProgramState program;
  SessionState session;
  LoanEngine engine{form, ui, program};
  Workbench bench{form, ui, window, dialogs, engine, program, session, {}};
  AddLoanFormItems(form);
  form.SetText(GadgetLoanAmount, "250,000.00");
  form.SetText(GadgetInterestRate, "6.0000");
  form.SetState(GadgetInterestBasis, loan.basis);
  form.SetState(GadgetRateType, 0);
  form.SetState(GadgetFrequency, loan.frequencyIndex);
  form.SetText(GadgetTermWeeks, std::to_string(loan.weeks));
  form.SetText(GadgetTermYears, std::to_string(loan.years));
  form.SetText(GadgetTermMonths, "0");
  form.SetText(GadgetContractDate, "1/1/2024");
  form.SetText(GadgetFirstPaymentDate, loan.firstPayment);
  form.SetText(GadgetPeriodicPayment, "0.00");
  form.SetState(GadgetCalcIfZero, 1);
  form.SetText(GadgetOddDays, "0");
  for (GadgetId list : {GadgetFixedPrincipal, GadgetFullPayLast, GadgetEqualize, GadgetExtend})
    form.SetState(list, 0);
  for (GadgetId field : {GadgetInsuranceEscrow, GadgetTaxEscrow, GadgetOtherPayment})
    form.SetText(field, "0.00");
  form.SetText(GadgetInterestFreeCount, "0");
  form.SetText(GadgetInterestOnlyCount, "0");
  if (engine.AcceptLoanInput() != 1) {
    state.SkipWithError("the loan was not calculated");
    return;
  }
  const AmortizationGrid built = engine.state.ScheduleGrid;
  const double payment = AmountOf(form, GadgetPeriodicPayment);

  ScheduleEdit edit;
  edit.CalcFirstPaymentText = form.Text(GadgetFirstPaymentDate);
  edit.ApplyToLater[ApplyPayment] = 1;
  edit.EditValue = FormatNumber(payment - 1, "Standard", true);
  session.EditColumn = 3;
  for (auto _ : state) {
    state.PauseTiming();
    engine.state.ScheduleGrid = built;
    session.FormParam = ModeChange;
    state.ResumeTiming();
    RecalcSchedule(bench, edit, 1, false);
  }
  state.counters["rows"] = engine.state.ScheduleGrid.RowCount();
}

const Loan WeeklyExactDays{"weekly 365/365, 40 years", 9, 1, 2080, 0, "1/8/2024"};
const Loan MonthlyByMonths{"monthly 360/360, 50 years", 2, 0, 0, 50, "2/1/2024"};

}  // namespace

BENCHMARK_CAPTURE(RecalcAfterFirstRowEdit, Weekly2080Rows, WeeklyExactDays)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RecalcAfterFirstRowEdit, Monthly600Rows, MonthlyByMonths)
    ->Unit(benchmark::kMillisecond);
