// How long saving and loading a loan with a long modified schedule take:
// 40 years of weekly payments, 2,080 rows; and reading many more saved rows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "answering_ui.h"
#include "bench_loan.h"
#include "data_file_load.h"
#include "data_file_rows.h"
#include "data_file_save.h"
#include "file_dialog_doubles.h"
#include "ids.h"
#include "ini_file.h"
#include "ini_snapshot.h"
#include "ini_values.h"
#include "locale_settings.h"
#include "memory_workbench.h"
#include "test_locales.h"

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

// Save of the loan opened from its own file: what the file holds is checked
// against what was read or last written before the loan goes over it.
void SaveOver(benchmark::State& state) {
  Loan loan;
  SaveDataFile(loan.bench, loan.path);
  loan.session.DataFileName = loan.path;
  for (auto _ : state)
    if (SaveOverDataFile(loan.bench) != SaveOverResult::Written) state.SkipWithError("not saved");
}
BENCHMARK(SaveOver)->Unit(benchmark::kMillisecond);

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

// The saved rows alone, as many as the argument says: the weekly loan's
// records over and over under rows 0 to N - 1, read from disk each round.
void LoadSavedRows(benchmark::State& state) {
  Loan loan;
  SaveDataFile(loan.bench, loan.path);
  const int64_t count = state.range(0);
  std::string text = "[grid]\r\ngsave=1\r\ntotp=" + std::to_string(count - 1) + "\r\n";
  const IniKeys saved = IniSnapshot(loan.path).Section("grid");
  std::vector<std::string> records;
  for (const auto& [name, value] : saved)
    if (name != "gsave" && name != "totp") records.push_back(value);
  for (int64_t row = 0; row < count; ++row)
    text += std::to_string(row) + "=" + records[row % records.size()] + "\r\n";
  const std::string path = loan.path + ".rows";
  std::ofstream(path, std::ios::binary) << text;
  int64_t round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const timespec times[2] = {{0, UTIME_OMIT}, {1'000'000 + ++round, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
    state.ResumeTiming();
    if (ReadSavedRows(IniSnapshot(path)).grid.RowCount() != count) state.SkipWithError("not read");
  }
  std::filesystem::remove(path);
}
BENCHMARK(LoadSavedRows)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
