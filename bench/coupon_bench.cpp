// The coupon book of a 600-payment loan, written whole: the picture taken from
// the shipped pack file, the pages composed in both orders with cut lines and
// late-fee terms, and the file saved.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "coupon_input.h"
#include "coupon_run.h"
#include "date64.h"
#include "date_text.h"
#include "locale_settings.h"
#include "pdf.h"
#include "schedule_grid.h"
#include "test_locales.h"

namespace {

CouponBookInput SixHundredPayments() {
  CouponBookInput input;
  Date64 due = Date64Make(2024, 2, 1, 0, 0, 0);
  for (int n = 0; n < 600; ++n) {
    AmortizationGrid::Row row{};
    row[ColDate] = DateToText(AddToDate(due, DateUnitMonths, n), UserDateMask);
    row[ColRate] = "6.000";
    row[ColPayment] = "1,199.10";
    row[ColInterest] = "1,000.00";
    row[ColPrincipal] = "199.10";
    row[ColEscrow] = "150.00";
    row[ColOther] = "0.00";
    row[ColBalance] = "199,800.90";
    input.rows.push_back(row);
  }
  input.loanAmount = "200,000.00";
  input.borrowerName = "Ann Lee";
  input.borrowerAddress1 = "1 Elm St";
  input.borrowerCity = "Springfield";
  input.accountNumber = "77-1";
  input.lateFee = {true, "10", "25.00", "5"};
  input.lenderName = "First Bank";
  input.lenderAddress = "9 Main St";
  input.design.nameOnStub = true;
  return input;
}

void WriteBook(benchmark::State& state, CouponOrder order) {
  LocaleSetup(DotLocale());
  PdfInit();
  std::string folder = (std::filesystem::temp_directory_path() / "coupon-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("no scratch folder");
    return;
  }
  std::filesystem::create_directory(folder + "/Data");
  CouponRunPaths paths = CouponPathsIn(folder);
  paths.pack = COUPON_PACK;
  const CouponBookInput input = SixHundredPayments();
  for (auto _ : state) {
    const CouponRunResult result = RunCouponBook(input, {order, true}, paths);
    if (!result.written || !result.messages.empty()) state.SkipWithError("the book was not written whole");
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(paths.pdf));
  std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK_CAPTURE(WriteBook, sequential, CouponOrderSequential)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteBook, ready_to_cut, CouponOrderReadyToCut)->Unit(benchmark::kMillisecond);
