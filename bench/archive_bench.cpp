// How long a backup of 500 loan data files takes, side by side with the
// everyday archiver at its best compression (`zip -9 -q`) on the same files.
// Compare the two times: the backup should be no slower. Steady figures take
// a few seconds of each: run it with --benchmark_min_time=3.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "archive_ui.h"
#include "backup_run.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kDataFiles = 500;

class SilentUi : public ArchiveUi {
 public:
  int MessageBox(const std::string&, const std::string&, int) override { return 1; }
  std::string ChooseFolder(const std::string&, const std::string&) override { return ""; }
};

// A loan file's shape: its sections and a 30-year monthly schedule whose
// amounts differ from loan to loan, about 30 KB each.
std::string DataFileText(int loan) {
  std::string text = "; Vantorel loan data file\r\n; do not edit\r\n[version]\r\nver=10\r\n[input]\r\n";
  text += "name=Borrower " + std::to_string(loan) + "\r\namount=" + std::to_string(100000 + loan * 137) +
          ".00\r\nrate=6.5000\r\n[grid]\r\n";
  long long balance = (100000 + loan * 137) * 100LL;
  for (int row = 1; row <= 360; ++row) {
    const long long interest = balance * 65 / 12000;
    const long long principal = 63200 + loan * 3 - interest / 4;
    balance = balance > principal ? balance - principal : 0;
    text += "r" + std::to_string(row) + "=" + std::to_string(2024 + row / 12) + "-" + std::to_string(row % 12 + 1) +
            "-01~6.5000~" + std::to_string(interest + principal) + "~" + std::to_string(interest) + "~" +
            std::to_string(principal) + "~0~0~" + std::to_string(balance) + "~~\r\n";
  }
  return text;
}

struct DataFolder {
  std::string folder = (fs::temp_directory_path() / ("archive-bench-" + std::to_string(::getpid()))).string();
  std::vector<std::string> files;

  DataFolder() {
    fs::create_directories(folder + "/Data");
    for (int loan = 0; loan < kDataFiles; ++loan) {
      files.push_back(folder + "/Data/loan" + std::to_string(loan) + ".vnx");
      std::ofstream(files.back(), std::ios::binary) << DataFileText(loan);
    }
  }
  ~DataFolder() { fs::remove_all(folder); }
};

DataFolder& Files() {
  static DataFolder data;
  return data;
}

void BM_BackupFiles(benchmark::State& state) {
  DataFolder& data = Files();
  const std::string archive = data.folder + "/VNX10Bkup.zip";
  SilentUi ui;
  for (auto _ : state) {
    if (BackupFiles(archive, data.files, ui) != kDataFiles) state.SkipWithError("backup failed");
  }
  state.counters["archive_bytes"] = static_cast<double>(fs::file_size(archive));
}
BENCHMARK(BM_BackupFiles)->Unit(benchmark::kMillisecond);

void BM_ZipBest(benchmark::State& state) {
  DataFolder& data = Files();
  const std::string archive = data.folder + "/zip9.zip";
  std::vector<std::string> arguments = {"zip", "-9", "-q", archive};
  arguments.insert(arguments.end(), data.files.begin(), data.files.end());
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(archive);  // zip would update an existing archive
    state.ResumeTiming();
    pid_t child = 0;
    int status = 0;
    if (posix_spawnp(&child, "zip", nullptr, nullptr, argv.data(), environ) != 0 ||
        ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("zip could not be run (package zip)");
      break;
    }
  }
  if (fs::exists(archive)) state.counters["archive_bytes"] = static_cast<double>(fs::file_size(archive));
}
BENCHMARK(BM_ZipBest)->Unit(benchmark::kMillisecond);

}  // namespace
