// Fiscal years through all four reports, PDF and HTML schedule and summary:
// which payments each totals row gathers and the year that labels it.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>

#include "date_text.h"
#include "html_report.h"
#include "locale_settings.h"
#include "pdf_report_frame.h"
#include "pdf_reports.h"
#include "pdf_test_support.h"
#include "report_input.h"
#include "report_rows.h"
#include "test_dates.h"
#include "test_locales.h"
#include "test_prerequisites.h"

using namespace pdftest;
using namespace reporttest;

namespace {

class FiscalYearReportsTest : public PdfTest {
 protected:
  void SetUp() override {
    PdfTest::SetUp();
    LocaleSetup(DotLocale());
    input.loan.amount = "1,400.00";
    input.loan.rate = "6.0000";
    input.loan.contractDate = DateToText(Day(2024, 10, 1), UserDateMask);
    input.loan.firstPaymentDate = DateToText(Day(2024, 11, 1), UserDateMask);
    input.loan.termYears = "1";
    input.loan.termMonths = "2";
    input.options.annualTotals = input.options.fiscalYear = true;
  }
  std::string Pdf(std::string (*write)(const ReportInput&, const std::string&, const ReportProgress&)) {
    EXPECT_EQ(write(input, Path("r.pdf"), {}), "");
    return PdfToText("r.pdf");
  }
  std::string Html(HtmlReportKind kind) { return ComposeReportHtml(kind, "Report", HtmlLook{}, input, {}).html; }
  ReportInput input;
};

struct Report {
  const char* name;
  std::function<std::string()> text;
  // The first period's row, then the next one's; each holds the label and the
  // period's payment and interest sums.
  const char* firstRow;
  const char* secondRow;
};

// Monthly payments from November 2024 with a 31 December year-end: the first
// period holds November and December 2024, the next the payments of 2025.
TEST_F(FiscalYearReportsTest, DecemberYearEndsAreLabelledWithTheirOwnYear) {
  REQUIRE_TOOL("pdftotext");
  input.options.fiscalMonth = 12;
  input.options.fiscalDay = 31;
  input.rows = MonthlyRows(Day(2024, 11, 1), 14);
  const Report reports[] = {
      {"PDF summary", [&] { return Pdf(WritePdfSummary); }, "FYE 2024: +200.00 +20.02", "FYE 2025: +1,200.00 +120.12"},
      {"HTML summary", [&] { return Html(HtmlReportKind::Summary); },
       "Totals for<br>FYE 2024:</td><td align='right'>200.00</td><td align='right'>20.02</td>",
       "Totals for<br>FYE 2025:</td><td align='right'>1,200.00</td><td align='right'>120.12</td>"},
      // The schedules name no year in their rows; the periods still close
      // after December.
      {"PDF schedule", [&] { return Pdf(WritePdfSchedule); },
       "12/01/2024[^\\n]*\\n\\s*FYE totals: +200.00 +20.02",
       "12/01/2025[^\\n]*\\n\\s*FYE totals: +1,200.00 +120.12"},
      {"HTML schedule", [&] { return Html(HtmlReportKind::Schedule); },
       "<td>12/01/2024</td>.*?FYE totals:</i></b></td><td align='right'><b><i>200.00</i></b></td><td "
       "align='right'><b><i>20.02</i></b>",
       "<td>12/01/2025</td>.*?FYE totals:</i></b></td><td align='right'><b><i>1,200.00</i></b></td><td "
       "align='right'><b><i>120.12</i></b>"},
  };
  for (const Report& report : reports) {
    const std::string text = report.text();
    EXPECT_TRUE(std::regex_search(text, std::regex(report.firstRow))) << report.name << "\n" << text;
    EXPECT_TRUE(std::regex_search(text, std::regex(report.secondRow))) << report.name;
    EXPECT_EQ(text.find("FYE 2023"), std::string::npos) << report.name;
  }
}

}  // namespace
