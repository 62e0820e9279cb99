// How long a long schedule takes to build: 40 years of weekly payments.
#include <benchmark/benchmark.h>

#include "date64.h"
#include "date_text.h"
#include "loan_engine.h"
#include "loan_terms.h"
#include "locale_settings.h"
#include "memory_form.h"
#include "scripted_ui.h"

namespace {

LocaleSource BenchLocale() {
  LocaleSource locale;
  locale.thousandsSeparator = ",";
  locale.decimalSeparator = ".";
  locale.dateSeparator = "/";
  locale.localeDateSeparator = "/";
  locale.shortDatePicture = "M/d/yyyy";
  locale.currencySymbol = "$";
  return locale;
}

void WeeklyFortyYears(benchmark::State& bench) {
  LocaleSetup(BenchLocale());
  MemoryForm form;
  ScriptedUi ui;
  ProgramState program;
  LoanEngine engine(form, ui, program);
  AddLoanFormItems(form);
  form.SetText(GadgetLoanAmount, "250,000.00");
  form.SetText(GadgetInterestRate, "6.5000");
  form.SetState(GadgetInterestBasis, Basis365x365);
  form.SetState(GadgetRateType, RateFixed);
  form.SetState(GadgetFrequency, FreqWeekly);
  form.SetText(GadgetTermWeeks, "2080");
  form.SetText(GadgetPeriodicPayment, "0.00");
  form.SetState(GadgetCalcIfZero, 1);
  form.SetState(GadgetFixedPrincipal, 0);
  form.SetState(GadgetFullPayLast, 1);
  form.SetText(GadgetContractDate, FormatDate64Locale(Date64Make(2024, 1, 1, 0, 0, 0)));
  form.SetText(GadgetFirstPaymentDate, FormatDate64Locale(Date64Make(2024, 1, 8, 0, 0, 0)));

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
