// How long saving and loading a loan with a long modified schedule take:
// 40 years of weekly payments, 2,080 rows.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "answering_ui.h"
#include "bench_loan.h"
#include "data_file_load.h"
#include "data_file_save.h"

namespace {

// The user agrees to save the modified rows every time.
struct Loan : MemoryWorkbench<AnsweringUi, NoFileDialogs> {
  std::string path = (std::filesystem::temp_directory_path() /
                      ("datafile-bench-" + std::to_string(::getpid()) + ".vnx"))
                         .string();

  // A calculated 2,080-row schedule marked as modified.
  Loan() {
    LocaleSetup(DotLocale());
    FillWeeklyFortyYears(form);
    engine.AcceptLoanInput();
    program.SaveModifiedSchedule = true;
  }
  ~Loan() { std::filesystem::remove(path); }
  bool Ready() const { return form.ListRowCount(GadgetScheduleGrid) == 2080; }
};

void SaveFresh(benchmark::State& state) {
  Loan loan;
  if (!loan.Ready()) state.SkipWithError("the schedule was not built");
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(loan.path);
    loan.program.SaveModifiedSchedule = true;
    state.ResumeTiming();
    if (SaveDataFile(loan.bench, loan.path) != 1) state.SkipWithError("not saved");
  }
}
BENCHMARK(SaveFresh)->Unit(benchmark::kMillisecond);

void SaveInPlace(benchmark::State& state) {
  Loan loan;
  SaveDataFile(loan.bench, loan.path);
  for (auto _ : state)
    if (SaveDataFile(loan.bench, loan.path) != 1) state.SkipWithError("not saved");
}
BENCHMARK(SaveInPlace)->Unit(benchmark::kMillisecond);

// Each round reads the file from disk: a new modification time makes it a
// file the program has not read before.
void LoadFromDisk(benchmark::State& state) {
  Loan loan;
  SaveDataFile(loan.bench, loan.path);
  Loan reader;
  int64_t round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const timespec times[2] = {{0, UTIME_OMIT}, {1'000'000 + ++round, 0}};
    ::utimensat(AT_FDCWD, loan.path.c_str(), times, 0);
    state.ResumeTiming();
    if (LoadDataFile(reader.bench, loan.path) != 1 || !reader.Ready())
      state.SkipWithError("not loaded");
  }
}
BENCHMARK(LoadFromDisk)->Unit(benchmark::kMillisecond);

}  // namespace
