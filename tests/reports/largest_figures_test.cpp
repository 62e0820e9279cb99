// The largest amounts a schedule can hold, in every PDF report and layout:
// each figure prints whole, on one line, inside its own column, read back
// word by word with pdftotext.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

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

constexpr double kLeftMargin = 15.875;  // mm
constexpr const char* kLargest = "999,999,999.99";

// Thirteen monthly rows from January 2024 with the largest amount in every
// amount column (none in the escrow columns when `escrow` is false) and in
// the balance but the last; the third row carries interest. Twelve of them
// make 11,999,999,999.88 a year, and 11,999,999,987.88 of interest paid.
std::vector<Row> LargestRows(bool escrow) {
  std::vector<Row> rows = MonthlyRows(Day(2024, 1, 1), 13);
  for (Row& row : rows)
    for (const GridColumn c : {ColPayment, ColInterest, ColPrincipal, ColEscrow, ColOther, ColBalance})
      row[c] = escrow || (c != ColEscrow && c != ColOther) ? kLargest : "0.00";
  rows[2][ColNoIntPaid] = "12.00";
  rows.back()[ColBalance] = "0.00";
  return rows;
}

// Column edges in points from the columns' widths in millimetres.
std::vector<double> Edges(const std::vector<double>& widths) {
  std::vector<double> edges{kLeftMargin * kPointsPerMm};
  for (const double w : widths) edges.push_back(edges.back() + w * kPointsPerMm);
  return edges;
}

class LargestFiguresTest : public PdfTest {
 protected:
  void SetUp() override {
    PdfTest::SetUp();
    LocaleSetup(DotLocale());
    input.loan.name = "Largest loan";
    input.loan.amount = kLargest;
    input.loan.rate = "6.0000";
    input.loan.contractDate = DateToText(Day(2023, 12, 1), UserDateMask);
    input.loan.firstPaymentDate = DateToText(Day(2024, 1, 1), UserDateMask);
    input.loan.termYears = "1";
    input.loan.termMonths = "1";
    input.printedDate = "3/5/2010";
    input.options.annualTotals = true;
  }

  // Every word of the table with a figure of these amounts is one of
  // `figures` and lies inside the column under its middle; returns how many
  // there were. Page one's table starts at its column headings.
  int ExpectFiguresWholeInTheirColumns(const std::string& path, const std::set<std::string>& figures,
                                       const std::vector<double>& edges) {
    const std::vector<PdfWord> words = PdfWords(path);
    const auto heading = std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return w.text == "Principal"; });
    EXPECT_NE(heading, words.end());
    int seen = 0;
    for (const PdfWord& word : words) {
      if (word.text.find("999") == std::string::npos || (word.page == 1 && word.yMin < heading->yMin)) continue;
      ++seen;
      EXPECT_TRUE(figures.contains(word.text)) << "split or run together: " << word.text;
      const double middle = (word.xMin + word.xMax) / 2;
      const auto right = std::upper_bound(edges.begin(), edges.end(), middle);
      if (right == edges.begin() || right == edges.end()) {
        ADD_FAILURE() << word.text << " off the table at " << middle;
        continue;
      }
      EXPECT_GE(word.xMin, *(right - 1) - 0.01) << word.text;
      EXPECT_LE(word.xMax, *right + 0.01) << word.text;
    }
    return seen;
  }

  ReportInput input;
};

TEST_F(LargestFiguresTest, ScheduleFiguresStayWholeInTheirColumns) {
  REQUIRE_TOOL("pdftotext");
  struct Case {
    ReportStyle style;
    bool numbers, escrow, hideEscrow;
    std::vector<double> widths;  // mm, the printed columns from the left
  };
  const double a = 1.2414;
  const Case cases[] = {
      {ReportStyle::Columnar, true, true, false, {12.7, 25.4, 25.4, 25.4, 25.4, 22.225, 19.05, 28.575}},
      {ReportStyle::FancyGrid, false, true, false, {25.4, 28.575, 25.4, 28.575, 22.225, 22.225, 31.75}},
      {ReportStyle::PlainGrid, true, false, true, {12.7, 25.4 * a, 25.4 * a, 25.4 * a, 25.4 * a, 45.32376}},
  };
  const std::set<std::string> figures = {kLargest,           "$999,999,999.99",   "11,999,999,999.88",
                                         "12,999,999,999.87*", "999,999,999.99*",   "11,999,999,987.88",
                                         "12,999,999,987.87*"};
  for (const Case& c : cases) {
    for (const double size : {8.0, 11.0, 16.0}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(c.style)) + " at " + std::to_string(size));
      input.options.style = c.style;
      input.options.paymentNumbers = c.numbers;
      input.prefs.hideEscrow = c.hideEscrow;
      input.prefs.reportSize = size;
      input.rows = LargestRows(c.escrow);
      ASSERT_EQ(WritePdfSchedule(input, Path("s.pdf")), "");
      // 13 rows of 4 or 6 (the last without its balance), the opening
      // balance, two annual rows and the totals.
      const int amounts = c.escrow ? 6 : 4;
      EXPECT_EQ(ExpectFiguresWholeInTheirColumns(Path("s.pdf"), figures, Edges(c.widths)),
                13 * amounts - 1 + 1 + 2 * (amounts - 1) + (amounts - 1));
    }
  }
}

TEST_F(LargestFiguresTest, SummaryFiguresStayWholeInTheirColumns) {
  REQUIRE_TOOL("pdftotext");
  input.options.style = ReportStyle::Summary;
  input.rows = LargestRows(true);
  const std::set<std::string> figures = {kLargest, "11,999,999,999.88", "12,999,999,999.87*", "11,999,999,987.88",
                                         "12,999,999,987.87*"};
  for (const double size : {8.0, 10.0, 11.0, 16.0}) {
    SCOPED_TRACE(size);
    input.prefs.reportSize = size;
    ASSERT_EQ(WritePdfSummary(input, Path("y.pdf")), "");
    // Two years of five sums and a balance (the last one 0.00), and five grand totals.
    EXPECT_EQ(ExpectFiguresWholeInTheirColumns(Path("y.pdf"), figures,
                                               Edges({25.4, 28.575, 25.4, 28.575, 22.225, 22.225, 31.75})),
              2 * 6 - 1 + 5);
  }
}

}  // namespace
