// How long the schedule report of a long loan takes to compose and save:
// 40 years of weekly payments, 2,080 rows, with annual totals.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "answering_ui.h"
#include "bench_loan.h"
#include "file_dialog_doubles.h"
#include "ids.h"
#include "locale_settings.h"
#include "memory_workbench.h"
#include "pdf.h"
#include "pdf_reports.h"
#include "report_input.h"
#include "report_input_fill.h"
#include "test_locales.h"

namespace {

struct Loan : MemoryWorkbench<AnsweringUi, NoFileDialogs> {
  std::string path = (std::filesystem::temp_directory_path() /
                      ("reports-bench-" + std::to_string(::getpid()) + ".pdf"))
                         .string();
  ReportInput input;

  Loan() {
    LocaleSetup(DotLocale());
    FillWeeklyFortyYears(form);
    form.SetState(GadgetAnnualTotals, 1);
    engine.AcceptLoanInput();
    input = FillReportInput(form, engine.state, session, ".");
  }
  ~Loan() { std::filesystem::remove(path); }
};

void WeeklyScheduleReport(benchmark::State& state) {
  Loan loan;
  if (loan.input.rows.size() != 2080) state.SkipWithError("the schedule was not built");
  PdfInit();
  for (auto _ : state)
    if (!WritePdfSchedule(loan.input, loan.path).empty()) state.SkipWithError("not saved");
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(loan.path));
}
BENCHMARK(WeeklyScheduleReport)->Unit(benchmark::kMillisecond);

void WeeklySummaryReport(benchmark::State& state) {
  Loan loan;
  PdfInit();
  for (auto _ : state)
    if (!WritePdfSummary(loan.input, loan.path).empty()) state.SkipWithError("not saved");
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(loan.path));
}
BENCHMARK(WeeklySummaryReport)->Unit(benchmark::kMillisecond);

}  // namespace
