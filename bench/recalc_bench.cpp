// Recalculating a long schedule after an edit of its first payment.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_loan.h"
#include "file_dialog_doubles.h"
#include "form_values.h"
#include "ids.h"
#include "loan_engine.h"
#include "locale_settings.h"
#include "memory_form.h"
#include "memory_workbench.h"
#include "number_text.h"
#include "program_modes.h"
#include "recalc_schedule.h"
#include "schedule_edit.h"
#include "schedule_grid.h"
#include "scripted_ui.h"
#include "test_locales.h"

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

  MemoryWorkbench<ScriptedUi, NoFileDialogs> wb;
  AddLoanFormItems(wb.form);
  wb.form.SetText(GadgetLoanAmount, "250,000.00");
  wb.form.SetText(GadgetInterestRate, "6.0000");
  wb.form.SetState(GadgetInterestBasis, loan.basis);
  wb.form.SetState(GadgetRateType, 0);
  wb.form.SetState(GadgetFrequency, loan.frequencyIndex);
  wb.form.SetText(GadgetTermWeeks, std::to_string(loan.weeks));
  wb.form.SetText(GadgetTermYears, std::to_string(loan.years));
  wb.form.SetText(GadgetTermMonths, "0");
  wb.form.SetText(GadgetContractDate, "1/1/2024");
  wb.form.SetText(GadgetFirstPaymentDate, loan.firstPayment);
  wb.form.SetText(GadgetPeriodicPayment, "0.00");
  wb.form.SetState(GadgetCalcIfZero, 1);
  wb.form.SetText(GadgetOddDays, "0");
  for (GadgetId list : {GadgetFixedPrincipal, GadgetFullPayLast, GadgetEqualize, GadgetExtend})
    wb.form.SetState(list, 0);
  for (GadgetId field : {GadgetInsuranceEscrow, GadgetTaxEscrow, GadgetOtherPayment})
    wb.form.SetText(field, "0.00");
  wb.form.SetText(GadgetInterestFreeCount, "0");
  wb.form.SetText(GadgetInterestOnlyCount, "0");
  if (wb.engine.AcceptLoanInput() != 1) {
    state.SkipWithError("the loan was not calculated");
    return;
  }
  const AmortizationGrid built = wb.engine.state.ScheduleGrid;
  const double payment = AmountOf(wb.form, GadgetPeriodicPayment);

  ScheduleEdit edit;
  edit.ApplyToLater[ApplyPayment] = 1;
  edit.EditValue = FormatNumber(payment - 1, "Standard", true);
  wb.session.EditColumn = 3;
  for (auto _ : state) {
    state.PauseTiming();
    wb.engine.state.ScheduleGrid = built;
    wb.session.FormParam = FormParamValue::ModeChange;
    state.ResumeTiming();
    RecalcSchedule(wb.bench, edit, 1, false);
  }
  state.counters["rows"] = wb.engine.state.ScheduleGrid.RowCount();
}

const Loan WeeklyExactDays{"weekly 365/365, 40 years", 9, 1, 2080, 0, "1/8/2024"};
const Loan MonthlyByMonths{"monthly 360/360, 50 years", 2, 0, 0, 50, "2/1/2024"};

}  // namespace

BENCHMARK_CAPTURE(RecalcAfterFirstRowEdit, Weekly2080Rows, WeeklyExactDays)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RecalcAfterFirstRowEdit, Monthly600Rows, MonthlyByMonths)
    ->Unit(benchmark::kMillisecond);
