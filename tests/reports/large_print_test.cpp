// The PDF reports in the largest sizes the font dialog offers, read back word
// by word: the labels of the totals rows, the notes under the schedule and
// their figures stay on the page and whole, no text runs over another, and no
// rule of the page runs through a text.
#include <algorithm>
#include <string>
#include <vector>

#include "date_text.h"
#include "locale_settings.h"
#include "number_text.h"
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

constexpr double kBodyLeft = 15.875 * kPointsPerMm, kBodyRight = (215.9 - 15.875) * kPointsPerMm;
constexpr double kPageHeight = 792;  // points

// Run with "." and with "," decimals.
class LargePrintTest : public PdfTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    PdfTest::SetUp();
    LocaleSetup(GetParam() ? DotLocale() : CommaLocale());
    input.loan.name = "Cottage loan";
    input.loan.amount = InLocale("100,000.00");
    input.loan.rate = InLocale("6.0000");
    input.loan.contractDate = DateToText(Day(2024, 10, 1), UserDateMask);
    input.loan.firstPaymentDate = DateToText(Day(2024, 11, 1), UserDateMask);
    input.loan.termYears = "3";
    input.loan.termMonths = "0";
    input.printedDate = "3/5/2010";
    input.rows = MonthlyRows(Day(2024, 11, 1), 36);
    for (Row& row : input.rows)
      for (const GridColumn c : {ColPayment, ColInterest, ColPrincipal, ColEscrow, ColOther, ColBalance})
        row[c] = InLocale(row[c]);
    input.rows.back()[ColNoIntPaid] = InLocale("12.34");
    input.options.annualTotals = true;
    input.options.commentsOnSchedule = input.options.commentsOnSummary = true;
    input.options.comments[0] = {"Remark number 1", "0"};
  }

  ReportInput input;
};

bool Overlap(const PdfWord& a, const PdfWord& b) {
  return a.page == b.page && std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin) > 0.5 &&
         std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin) > 0.5;
}

// The amount of a note as its first word shows it: "$1,000.00", "1.000,00".
std::string NotedAmount(const std::string& dotText) {
  const std::string text = FormatCurrencyLocale(InLocale(dotText));
  return text.substr(0, text.find(' '));
}

TEST_P(LargePrintTest, EveryLabelAndNoteStaysWholeOnThePageClearOfTheRest) {
  REQUIRE_TOOL("pdftotext");
  for (const ReportStyle style : {ReportStyle::Columnar, ReportStyle::FancyGrid, ReportStyle::Summary}) {
    const bool summary = style == ReportStyle::Summary;
    for (const double size : {16.0, 20.0, 24.0, 36.0, 48.0, 72.0}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(style)) + " at " + std::to_string(size));
      input.options.style = style;
      input.prefs.reportSize = size;
      const std::string path = Path("r.pdf");
      ASSERT_EQ(summary ? WritePdfSummary(input, path) : WritePdfSchedule(input, path), "");
      const std::vector<PdfWord> words = PdfWords(path);
      ASSERT_FALSE(words.empty());
      std::vector<std::string> texts;
      for (const PdfWord& w : words) {
        texts.push_back(w.text);
        EXPECT_GE(w.xMin, kBodyLeft - 0.5) << "page " << w.page << ": " << w.text;
        EXPECT_LE(w.xMax, kBodyRight + 0.5) << "page " << w.page << ": " << w.text;
      }
      const std::string grandTotal = InLocale("3,600.00") + "*";
      const std::vector<std::string> whole =
          summary ? std::vector<std::string>{"GRAND", "TOTALS", "Totals", "2024:", "2027:", grandTotal}
                  : std::vector<std::string>{"2024", "totals:", "TOTALS", grandTotal, NotedAmount("1000.00"),
                                             NotedAmount("12.34")};
      for (const std::string& text : whole)
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text << " is not printed whole";
      for (auto a = words.begin(); a != words.end(); ++a)
        for (auto b = a + 1; b != words.end(); ++b)
          EXPECT_FALSE(Overlap(*a, *b)) << a->text << " and " << b->text << " on page " << a->page;
      // No rule across a text between its top and its baseline, which lies
      // about a fifth of the text's box above the box's foot.
      const std::string file = ReadFile(path);
      for (int page = 1; page <= words.back().page; ++page) {
        for (const Stroke& rule : Strokes(PageContent(file, page))) {
          if (rule.y1 != rule.y2) continue;
          const double y = kPageHeight - rule.y1;
          for (const PdfWord& w : words) {
            if (w.page != page || std::max(rule.x1, rule.x2) <= w.xMin || std::min(rule.x1, rule.x2) >= w.xMax)
              continue;
            const double baseline = w.yMax - (w.yMax - w.yMin) * 0.19;
            EXPECT_FALSE(y > w.yMin + 1 && y < baseline) << "a rule runs through " << w.text << " on page " << page;
          }
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, LargePrintTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Dot" : "Comma"; });

}  // namespace
