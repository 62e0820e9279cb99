// The annual summary from a plain input, read back with pdftotext.
#include <cstddef>
#include <regex>
#include <string>

#include "date_text.h"
#include "locale_settings.h"
#include "pdf_reports.h"
#include "pdf_test_support.h"
#include "report_input.h"
#include "report_rows.h"
#include "schedule_grid.h"
#include "test_dates.h"
#include "test_locales.h"
#include "test_prerequisites.h"

using namespace pdftest;
using namespace reporttest;

namespace {

class PdfSummaryTest : public PdfTest {
 protected:
  void SetUp() override {
    PdfTest::SetUp();
    LocaleSetup(DotLocale());
    input.options.style = ReportStyle::Summary;
    input.loan.amount = "1,000.00";
    input.loan.rate = "6.0000";
    input.loan.contractDate = DateToText(Day(2024, 1, 1), UserDateMask);
    input.loan.termYears = "1";
    input.loan.termMonths = "0";
  }
  std::string Text() {
    EXPECT_EQ(WritePdfSummary(input, Path("y.pdf")), "");
    return PdfToText("y.pdf");
  }
  ReportInput input;
};

TEST_F(PdfSummaryTest, OneCalendarYearEqualsTheGrandTotals) {
  REQUIRE_TOOL("pdftotext");
  input.rows = MonthlyRows(Day(2024, 2, 1), 11);
  input.rows.back()[ColBalance] = "0.00";
  const std::string text = Text();
  ExpectQpdfPasses("y.pdf");
  EXPECT_EQ(Count(text, "Totals for"), 1);
  EXPECT_NE(text.find("2024:"), std::string::npos);
  EXPECT_TRUE(std::regex_search(text, std::regex("1,100.00 +110.11 +989.89 +0.00 +0.00 +0.00")));
  EXPECT_TRUE(std::regex_search(text, std::regex("1,100.00\\* +110.11\\* +989.89\\* +0.00\\* +0.00\\*")));
  EXPECT_TRUE(std::regex_search(text, std::regex("S +u +m +m +a +r +y")));
  EXPECT_NE(text.find("Note: Payment schedule liquidated loan prior to specified term!"), std::string::npos);
}

TEST_F(PdfSummaryTest, FiscalYearsAndRateChanges) {
  REQUIRE_TOOL("pdftotext");
  input.rows = MonthlyRows(Day(2024, 8, 1), 14);
  for (std::size_t i = 4; i < input.rows.size(); ++i) input.rows[i][ColRate] = i < 8 ? "6.500" : "7.000";
  input.options.annualTotals = input.options.fiscalYear = true;
  input.options.fiscalMonth = 6;
  input.options.fiscalDay = 30;
  const std::string text = Text();
  // The label wraps in its column: "Totals For" over "FYE 2024:".
  EXPECT_EQ(Count(text, "Totals For"), 2);
  EXPECT_TRUE(std::regex_search(text, std::regex("FYE 2024: +1,100.00 +110.11")));
  EXPECT_TRUE(std::regex_search(text, std::regex("FYE 2025: +300.00 +30.03")));
  EXPECT_NE(text.find("Rate Changes Included In This Amortization Schedule:"), std::string::npos);
  EXPECT_EQ(Count(text, "** Rate changed to "), 2);
}

TEST_F(PdfSummaryTest, LongScheduleRepeatsHeadingsOnEveryPage) {
  REQUIRE_TOOL("pdftotext");
  input.rows = MonthlyRows(Day(2024, 1, 1), 12 * 40);
  input.options.commentsOnSummary = true;
  input.options.comments[1] = {"Closing remark", "0"};
  const std::string text = Text();
  ExpectQpdfPasses("y.pdf");
  EXPECT_EQ(Count(text, "Totals for"), 40);
  const int pages = Count(text, "\f");
  ASSERT_GE(pages, 2);
  EXPECT_GE(Count(text, "Remaining"), pages - 1);
  EXPECT_NE(text.find("Closing remark"), std::string::npos);
}

}  // namespace
