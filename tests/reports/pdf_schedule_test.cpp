// The schedule report from a plain input: what the table, the totals rows and
// the closing sections print, read back with pdftotext.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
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

class PdfScheduleTest : public PdfTest {
 protected:
  void SetUp() override {
    PdfTest::SetUp();
    LocaleSetup(DotLocale());
    input.loan.name = "Cottage loan";
    input.loan.amount = "1,000.00";
    input.loan.rate = "6.0000";
    input.loan.contractDate = DateToText(Day(2023, 12, 1), UserDateMask);
    input.loan.firstPaymentDate = DateToText(Day(2024, 11, 1), UserDateMask);
    input.loan.termYears = "1";
    input.loan.termMonths = "0";
    input.printedDate = "3/5/2010";
    input.rows = MonthlyRows(Day(2024, 11, 1), 4);
  }
  std::string Text() {
    const std::string message = WritePdfSchedule(input, Path("s.pdf"));
    EXPECT_EQ(message, "");
    if (!HaveTool("pdftotext")) return {};
    return PdfToText("s.pdf");
  }
  ReportInput input;
};

TEST_F(PdfScheduleTest, CalendarTotalsCloseEachYearAndTotalsAreExact) {
  REQUIRE_TOOL("pdftotext");
  input.options.annualTotals = true;
  input.rows[1][ColPayment] = "100.01";
  const std::string text = Text();
  ExpectQpdfPasses("s.pdf");
  EXPECT_TRUE(std::regex_search(text, std::regex("2024 totals: +200.01 +20.02 +179.98")));
  EXPECT_TRUE(std::regex_search(text, std::regex("2025 totals: +200.00 +20.02 +179.98")));
  EXPECT_TRUE(std::regex_search(text, std::regex("TOTALS +400.01\\* +40.04\\* +359.96\\* +0.00\\* +0.00\\*")));
  EXPECT_LT(text.find("2024 totals:"), text.find(input.rows[2][ColDate]));
  EXPECT_NE(text.find("Amortization of a $1,000.00 Loan at 6.0000% with 12 Monthly Payments"),
            std::string::npos);
}

TEST_F(PdfScheduleTest, FiscalTotalsReadFye) {
  REQUIRE_TOOL("pdftotext");
  input.options.annualTotals = input.options.fiscalYear = true;
  input.options.fiscalMonth = 12;
  input.options.fiscalDay = 1;
  const std::string text = Text();
  EXPECT_EQ(Count(text, "FYE totals:"), 2);
}

TEST_F(PdfScheduleTest, RateChangeRowAndCarriedInterest) {
  REQUIRE_TOOL("pdftotext");
  for (std::size_t i = 2; i < input.rows.size(); ++i) input.rows[i][ColRate] = "7.250";
  input.rows[1][ColNoIntPaid] = "3.5";
  input.options.paymentNumbers = true;
  const std::string text = Text();
  const std::string change = "** Rate changed to 7.250% for " + input.rows[2][ColDate] + " payment period **";
  EXPECT_EQ(Count(text, change), 1);
  EXPECT_EQ(Count(text, "Rate changed"), 1);
  EXPECT_TRUE(std::regex_search(text, std::regex("2\\. +" + input.rows[1][ColDate] + " +100.00 +\\[\\+\\] +10.01")));
  EXPECT_TRUE(std::regex_search(text, std::regex("Legend: +\\[\\+\\] = Unpaid accrued interest")));
}

TEST_F(PdfScheduleTest, EscrowColumnsHideOnlyWhenAllAreZero) {
  REQUIRE_TOOL("pdftotext");
  input.prefs.hideEscrow = true;
  EXPECT_EQ(Count(Text(), "Insur/Taxes"), 0);
  // Amounts read on the locale's decimal comma: "0,50" is no zero.
  LocaleSetup(CommaLocale());
  input.rows = MonthlyRows(Day(2024, 11, 1), 4);
  for (auto& row : input.rows) row[ColPayment] = "100,00";
  input.rows[3][ColOther] = "0,50";
  const std::string text = Text();
  EXPECT_EQ(Count(text, "Insur/Taxes"), 1);
  EXPECT_TRUE(std::regex_search(text, std::regex("TOTALS +400,00\\*")));
}

TEST_F(PdfScheduleTest, EveryCommentPrintsAlsoAfterAnEmptySlot) {
  REQUIRE_TOOL("pdftotext");
  input.options.commentsOnSchedule = true;
  input.options.comments[0] = {"First remark", "1"};
  input.options.comments[2] = {"Third remark", "0"};
  const std::string text = Text();
  EXPECT_NE(text.find("*** ADDITIONAL INFORMATION ***"), std::string::npos);
  EXPECT_NE(text.find("First remark"), std::string::npos);
  EXPECT_NE(text.find("Third remark"), std::string::npos);
}

TEST_F(PdfScheduleTest, ClosingNotes) {
  REQUIRE_TOOL("pdftotext");
  input.rows.back()[ColBalance] = "1,250.40";
  input.rows.back()[ColNoIntPaid] = "12.5";
  std::string text = Text();
  EXPECT_NE(text.find("Note: Principal balance remaining at end of term = $1,250.40"), std::string::npos);
  EXPECT_NE(text.find("Note: Accrued Interest due but still unpaid = $12.50"), std::string::npos);
  EXPECT_EQ(text.find("liquidated"), std::string::npos);
  // Paid off after 4 of 24 payments.
  input.loan.termYears = "2";
  input.rows.back()[ColBalance] = "0.00";
  input.rows.back()[ColNoIntPaid] = "0";
  text = Text();
  EXPECT_NE(text.find("Note: Payment schedule liquidated loan prior to specified term!"), std::string::npos);
  EXPECT_EQ(text.find("Note: Principal"), std::string::npos);
}

TEST_F(PdfScheduleTest, FailedSaveReportsAndLeavesNoFile) {
  const std::string path = Path("missing/s.pdf");
  const std::string message = WritePdfSchedule(input, path);
  EXPECT_EQ(message, "Unable to write the file named " + path + " (" + std::strerror(ENOENT) +
                         ")\r\n\r\nPlease investigate and try again.");
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(PdfScheduleTest, EmptyScheduleStillPrintsItsFrame) {
  REQUIRE_TOOL("pdftotext");
  input.rows.clear();
  input.options.annualTotals = true;
  const std::string text = Text();
  EXPECT_TRUE(std::regex_search(text, std::regex("2024 totals: +0.00")));
  EXPECT_TRUE(std::regex_search(text, std::regex("TOTALS +0.00\\*")));
}

// The largest font size any text of a saved report is set in.
double LargestFontSize(const std::string& file) {
  double largest = 0;
  static const std::regex size("([0-9.]+) Tf");
  for (auto it = std::sregex_iterator(file.begin(), file.end(), size); it != std::sregex_iterator(); ++it)
    largest = std::max(largest, std::stod((*it)[1].str()));
  return largest;
}

// A report font or a header size from a hand-edited file far beyond any page:
// both reports are written, in sizes that fit a page, on pages that end.
TEST_F(PdfScheduleTest, HugeFontsAreHeldToWhatFitsAPage) {
  input.rows = MonthlyRows(Day(2024, 11, 1), 30);
  input.options.headerFileRead = true;
  input.options.comments[0] = {"A comment", "1"};
  input.options.commentsOnSchedule = input.options.commentsOnSummary = true;
  const struct {
    double reportSize;
    const char* headerSize;
    double largest;  // points: the title line is one point above the report font
  } cases[] = {{600, "12", 430}, {450, "450", 430}, {429.9, "11", 430},
               {11, "9999", 12}, {11, "40", 12},   {1e300, "12", 430}};
  for (const auto& c : cases) {
    for (const ReportStyle style : {ReportStyle::Columnar, ReportStyle::FancyGrid, ReportStyle::Summary}) {
      SCOPED_TRACE(std::to_string(c.reportSize) + " / " + c.headerSize + " / " +
                   std::to_string(static_cast<int>(style)));
      input.prefs.reportSize = c.reportSize;
      input.options.style = style;
      input.options.headerLines = {std::string("h1=Lender line~Arial~") + c.headerSize + "~1~0~0~1",
                                   "h2=Second line~Times New Roman~12~0~0~0~1"};
      const std::string path = Path("huge.pdf");
      const std::string message = style == ReportStyle::Summary ? WritePdfSummary(input, path)
                                                                : WritePdfSchedule(input, path);
      ASSERT_EQ(message, "");
      EXPECT_EQ(LargestFontSize(ReadFile(path)), c.largest);
    }
  }
}

}  // namespace
