// The 45-page schedule table written by our PDF writer and, for comparison,
// by libhpdf, both in this process.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "pdf.h"
#include "pdf_table.h"
#include "pdf_table_hpdf.h"
#include "pdf_table_ours.h"

namespace {

std::string TempFile(const char* name) {
  return (std::filesystem::temp_directory_path() / name).string();
}

void BM_Table_OurWriter(benchmark::State& state) {
  PdfInit();
  const std::string path = TempFile("pdf_bench_ours.pdf");
  Table();
  int pages = 0;
  for (auto _ : state) pages = WriteWithOurWriter(path);
  state.counters["pages"] = pages;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}

void BM_Table_Libhpdf(benchmark::State& state) {
  const std::string path = TempFile("pdf_bench_hpdf.pdf");
  Table();
  int pages = 0;
  for (auto _ : state) pages = WriteWithHpdf(path);
  state.counters["pages"] = pages;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}

BENCHMARK(BM_Table_OurWriter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Table_Libhpdf)->Unit(benchmark::kMillisecond);

}  // namespace
