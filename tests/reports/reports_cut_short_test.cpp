// A report cut short by a full disk says why, and the report of the same
// name already in place (one the user may have been told to open by hand)
// stays whole: the new one takes its place only once it is written whole. The
// disk is stood in for by a shell's `ulimit -f`, from one block of 1 KiB to a
// thousand, in a child process with the program's own handling of the limit's
// signal in force.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "coupon_input.h"
#include "coupon_run.h"
#include "coupon_test_support.h"
#include "file_size_signal.h"
#include "html_look.h"
#include "html_report.h"
#include "locale_settings.h"
#include "message_box_codes.h"
#include "pdf.h"
#include "pdf_reports.h"
#include "pdf_test_support.h"
#include "report_input.h"
#include "report_rows.h"
#include "save_report_html.h"
#include "scripted_ui.h"
#include "size_limited_run.h"
#include "test_dates.h"
#include "test_locales.h"

using namespace pdftest;
using namespace reporttest;

namespace {

namespace fs = std::filesystem;

// A weekly loan of 40 years.
constexpr int kRows = 2080;
constexpr const char* kOlder = "an older report, kept for the user";

const std::string kTooLarge = std::strerror(EFBIG);

class ReportsCutShortTest : public PdfTest {
 protected:
  void SetUp() override {
    PdfTest::SetUp();
    LocaleSetup(DotLocale());
    input.loan.name = "Weekly loan";
    input.loan.amount = "200,000.00";
    input.loan.rate = "6.0000";
    input.rows = MonthlyRows(Day(2024, 11, 1), kRows);
    // The coupon book's program folder.
    fs::create_directories(dir_ / "Data");
    fs::copy_file(std::string(TEST_DATA_DIR) + "/Vuruza.vnp", dir_ / "Vuruza.vnp");
  }
  ReportInput input;
};

// A limit of `blocks` KiB, as `ulimit -f` gives it, and what the user is
// told under it, the report's path in place of "@".
struct UnderTheLimit {
  rlim_t blocks;
  std::string told;
};

struct CutShortReport {
  const char* what;
  const char* name;
  // Writes the report to `path` and returns what the user was told last ("" for nothing).
  std::function<std::string(const ReportInput& input, const std::string& path)> write;
  std::vector<UnderTheLimit> limits;
};

std::string Placed(std::string text, const std::string& path) {
  const std::size_t at = text.find('@');
  return at == std::string::npos ? text : text.replace(at, 1, path);
}

std::string CouponBookRun(const ReportInput& input, const std::string& path) {
  CouponRunPaths paths = CouponPathsIn(fs::path(path).parent_path().string());
  paths.pdf = path;
  CouponBookInput book;
  book.rows = input.rows;
  const CouponRunResult result = RunCouponBook(book, {CouponOrderSequential, false}, paths);
  return result.messages.empty() ? "" : result.messages.back().text;
}

std::string HtmlSaveRun(const ReportInput& input, const std::string& path) {
  int style = 0;
  const HtmlLook look = OpeningLook(HtmlReportKind::Schedule, input, style);
  const std::string html = ComposeReportHtml(HtmlReportKind::Schedule, "Amortization Schedule", look, input, {}).html;
  ScriptedUi ui({mb::IdYes, mb::IdOk});  // the file is replaced; the failure is seen
  SaveReportAsHtml(ui, path, html);
  return ui.Asked().empty() ? "" : ui.Asked().back().text;
}

TEST_F(ReportsCutShortTest, EachReportSaysWhyAndTheOneInPlaceStaysWhole) {
  const std::string unwritten =
      "Unable to write the file named @ (" + kTooLarge + ")\r\n\r\nPlease investigate and try again.";
  // The coupons' background picture is written for the writer before the book.
  const std::string noPicture = "Unable to create a needed file for the Payment Coupons (" + kTooLarge +
                                ").\r\n\r\nPlease investigate and try again. (Is your Radiro10 '\\Data' folder "
                                "marked Read-Only?)";
  const std::string htmlUnwritten =
      "Unable to create the file @ (" + kTooLarge + ") ... please investigate and try again.";
  const CutShortReport cases[] = {
      {"PDF schedule", "~tmpSchd.pdf",
       [](const ReportInput& in, const std::string& path) { return WritePdfSchedule(in, path); },
       {{1, unwritten}, {10, unwritten}, {100, unwritten}, {500, unwritten}}},
      {"PDF summary", "~tmpSchd.pdf",
       [](const ReportInput& in, const std::string& path) { return WritePdfSummary(in, path); },
       {{1, unwritten}, {10, unwritten}}},
      {"coupon book", "~tmpCoupons.pdf", CouponBookRun,
       {{1, noPicture}, {100, noPicture}, {200, unwritten}, {1000, unwritten}}},
      {"HTML schedule saved", "loan.html", HtmlSaveRun,
       {{1, htmlUnwritten}, {10, htmlUnwritten}, {100, htmlUnwritten}}},
  };
  for (const CutShortReport& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = Path(c.name);
    WriteFile(path, kOlder);
    ExpectInAChildProcess([&] {
      IgnoreFileSizeSignal();
      std::string wrong;
      for (const UnderTheLimit& limit : c.limits) {
        const std::string at = "at " + std::to_string(limit.blocks) + " blocks: ";
        if (!LimitFileSizes(limit.blocks * 1024)) return std::string("no limit");
        const std::string told = c.write(input, path);
        if (told != Placed(limit.told, path)) wrong += at + "told: " + told + "\n";
        if (ReadFile(path) != kOlder) wrong += at + "the report in place changed\n";
        for (const auto& entry : fs::recursive_directory_iterator(dir_))
          if (entry.path().filename().string().starts_with('.')) wrong += at + "left behind: " + entry.path().string() + "\n";
      }
      // The child ends without the fixture's clean-up.
      fs::remove_all(dir_);
      return wrong;
    });
  }
}

}  // namespace
