// Free texts far longer than their lines, read back word by word: the loan's
// name, the lender's name in the footer, the header texts and the comments
// stay on the page and in their boxes, wrapped where their cell wraps and cut
// at its edge where it does not.
#include <algorithm>
#include <string>
#include <vector>

#include "date_text.h"
#include "locale_settings.h"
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

constexpr double kBodyLeft = 15.875 * kPointsPerMm, kBodyRight = (215.9 - 15.875) * kPointsPerMm;

// 219 characters of ordinary words.
constexpr const char* kLongName =
    "Refinancing of the harbour warehouse and the adjoining cold storage buildings on the north pier together "
    "with the loading cranes the rail siding and the office block for the regional fishing cooperative and its "
    "members.";

class LongTextsTest : public PdfTest {
 protected:
  void SetUp() override {
    PdfTest::SetUp();
    LocaleSetup(DotLocale());
    input.loan.name = kLongName;
    input.loan.amount = "1,000.00";
    input.loan.rate = "6.0000";
    input.loan.contractDate = DateToText(Day(2023, 12, 1), UserDateMask);
    input.loan.firstPaymentDate = DateToText(Day(2024, 1, 1), UserDateMask);
    input.loan.termYears = "25";
    input.loan.termMonths = "0";
    input.printedDate = "3/5/2010";
    input.rows = MonthlyRows(Day(2024, 1, 1), 12 * 25);
    input.prefs.lenderName = std::string(kLongName) + " " + kLongName;
    input.prefs.nameInFooter = true;
    input.options.headerFileRead = true;
    input.options.headerLines = {std::string("h1=") + kLongName + "~Arial~12~1~0~0~0",
                                 "h2=" + std::string(300, 'X') + "~Times New Roman~12~0~0~0~2"};
    input.options.commentsOnSchedule = input.options.commentsOnSummary = true;
    input.options.comments[0] = {kLongName, "1"};
    input.options.comments[1] = {std::string(400, 'W'), "0"};
  }

  // The words beside `mark` (on its page, overlapping its height) that stand left of it.
  static std::vector<PdfWord> LeftOf(const std::vector<PdfWord>& words, const PdfWord& mark) {
    std::vector<PdfWord> left;
    for (const PdfWord& w : words)
      if (w.page == mark.page && w.yMin < mark.yMax && w.yMax > mark.yMin && w.xMin < mark.xMin) left.push_back(w);
    return left;
  }

  ReportInput input;
};

TEST_F(LongTextsTest, EveryTextStaysOnThePageInItsBox) {
  REQUIRE_TOOL("pdftotext");
  for (const ReportStyle style : {ReportStyle::Columnar, ReportStyle::FancyGrid, ReportStyle::Summary}) {
    for (const double size : {8.0, 11.0, 14.0}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(style)) + " at " + std::to_string(size));
      input.options.style = style;
      input.prefs.reportSize = size;
      ASSERT_EQ(style == ReportStyle::Summary ? WritePdfSummary(input, Path("r.pdf")) : WritePdfSchedule(input, Path("r.pdf")),
                "");
      const std::vector<PdfWord> words = PdfWords(Path("r.pdf"));
      ASSERT_FALSE(words.empty());
      const int pages = words.back().page;
      ASSERT_GE(pages, 2);
      for (const PdfWord& w : words) {
        EXPECT_GE(w.xMin, kBodyLeft - 0.5) << "page " << w.page << ": " << w.text;
        EXPECT_LE(w.xMax, kBodyRight + 0.5) << "page " << w.page << ": " << w.text;
      }
      // The lender's name ends before the page number, the running header's
      // name before the printing date.
      int footers = 0, runningHeaders = 0;
      for (const PdfWord& mark : words) {
        if (mark.text != "Page" && mark.text != "(Printed") continue;
        (mark.text == "Page" ? footers : runningHeaders)++;
        const std::vector<PdfWord> left = LeftOf(words, mark);
        EXPECT_FALSE(left.empty()) << mark.text << " on page " << mark.page;
        for (const PdfWord& w : left) EXPECT_LT(w.xMax, mark.xMin) << w.text << " runs under " << mark.text;
      }
      EXPECT_EQ(footers, pages);
      EXPECT_EQ(runningHeaders, pages - 1);
      // Page one's title is one line, cut at the block's edge.
      const auto title = std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return w.text == "Refinancing"; });
      ASSERT_NE(title, words.end());
      EXPECT_EQ(title->page, 1);
      EXPECT_GT(LeftOf(words, PdfWord{1, kBodyRight, title->yMin, kBodyRight, title->yMax, ""}).size(), 10u);
    }
  }
}

}  // namespace
