// How long a long schedule takes to build: 40 years of weekly payments.
#include <benchmark/benchmark.h>

#include "bench_loan.h"
#include "engine_state.h"
#include "ids.h"
#include "loan_engine.h"
#include "locale_settings.h"
#include "memory_form.h"
#include "scripted_ui.h"
#include "test_locales.h"

namespace {

void WeeklyFortyYears(benchmark::State& bench) {
  LocaleSetup(DotLocale());
  MemoryForm form;
  ScriptedUi ui;
  ProgramState program;
  LoanEngine engine(form, ui, program);
  FillWeeklyFortyYears(form);

  for (auto _ : bench) {
    // The derived payment is written back; clear it so every round derives it again.
    form.SetText(GadgetPeriodicPayment, "0.00");
    if (engine.AcceptLoanInput() != 1 || form.ListRowCount(GadgetScheduleGrid) != 2080)
      bench.SkipWithError("the schedule was not built");
  }
  bench.counters["rows"] = form.ListRowCount(GadgetScheduleGrid);
}
BENCHMARK(WeeklyFortyYears)->Unit(benchmark::kMillisecond);

}  // namespace
