// The comments box of the PDF schedule and summary where a page ends in it:
// closed on that page and opened again on the next in its own frame's line,
// clear of the heavier rules of the page's header and footer, which stood in
// for its edges; and never a page of the box without a comment on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "date_text.h"
#include "locale_settings.h"
#include "pdf.h"
#include "pdf_reports.h"
#include "pdf_test_support.h"
#include "report_input.h"
#include "report_rows.h"
#include "test_dates.h"
#include "test_locales.h"

using namespace pdftest;
using namespace reporttest;

namespace {

constexpr const char* kHeading = "*** ADDITIONAL INFORMATION ***";

// The horizontal lines across the whole body (from 45 to 567 points), pieces
// drawn one after another at one height and width taken together.
std::vector<Stroke> RulesAcross(const std::vector<Stroke>& strokes) {
  std::vector<Stroke> pieces;
  for (const Stroke& s : strokes)
    if (s.y1 == s.y2 && s.x1 != s.x2)
      pieces.push_back({std::min(s.x1, s.x2), s.y1, std::max(s.x1, s.x2), s.y2, s.width});
  std::sort(pieces.begin(), pieces.end(), [](const Stroke& a, const Stroke& b) {
    return a.y1 != b.y1 ? a.y1 < b.y1 : a.width != b.width ? a.width < b.width : a.x1 < b.x1;
  });
  std::vector<Stroke> joined;
  for (const Stroke& piece : pieces) {
    if (!joined.empty() && joined.back().y1 == piece.y1 && joined.back().width == piece.width &&
        piece.x1 <= joined.back().x2 + 1) {
      joined.back().x2 = std::max(joined.back().x2, piece.x2);
      continue;
    }
    joined.push_back(piece);
  }
  std::vector<Stroke> across;
  std::copy_if(joined.begin(), joined.end(), std::back_inserter(across),
               [](const Stroke& s) { return s.x1 <= 45 + 1 && s.x2 >= 567 - 1; });
  return across;
}

struct Case {
  bool summary;
  int size;
  bool longComment;  // one comment of three lines, which a page may end in
};

ReportInput CommentedLoan(const Case& c, int rows) {
  ReportInput input;
  input.loan.name = "Cottage loan";
  input.loan.amount = "1,000.00";
  input.loan.rate = "6.0000";
  input.loan.termYears = "1";
  input.loan.termMonths = "0";
  input.printedDate = "3/5/2010";
  input.prefs.reportSize = c.size;
  input.options.annualTotals = true;
  input.options.commentsOnSchedule = input.options.commentsOnSummary = true;
  input.rows = MonthlyRows(Day(2024, 11, 1), c.summary ? 12 * rows : rows);
  for (int i = 0; i < 5; ++i) input.options.comments[i] = {"Remark number " + std::to_string(i + 1), "0"};
  if (c.longComment)
    input.options.comments[1][0] =
        "Standing order from the account the borrower named at the closing; late fees are waived for the first "
        "two months of every year, and the lender sends a statement each January to the address on the loan";
  return input;
}

class PdfCommentsBoxTest : public PdfTest {};

TEST_F(PdfCommentsBoxTest, ABoxAPageEndsInIsClosedAndOpenedAgainInItsOwnLine) {
  LocaleSetup(DotLocale());
  const Case cases[] = {{false, 10, false}, {false, 24, false}, {false, 12, true}, {false, 24, true},
                        {true, 10, false},  {true, 24, false},  {true, 12, true},  {true, 24, true}};
  for (const Case& c : cases) {
    int splits = 0;
    for (int rows = 1; rows <= 90 && splits < 4; ++rows) {
      SCOPED_TRACE(std::string(c.summary ? "summary" : "schedule") + " at " + std::to_string(c.size) + " points" +
                   (c.longComment ? " with a long comment" : "") + ", " + std::to_string(rows) +
                   (c.summary ? " years" : " rows"));
      PdfInit();
      const ReportInput input = CommentedLoan(c, rows);
      const std::string message =
          c.summary ? WritePdfSummary(input, Path("r.pdf")) : WritePdfSchedule(input, Path("r.pdf"));
      ASSERT_EQ(message, "");
      const std::string file = ReadFile(Path("r.pdf"));
      const auto inBox = [&](const std::string& text) {
        if (text == kHeading || text.find("continued") != std::string::npos) return true;
        // A line of a comment: whole words of it, more than one ("for" is the
        // summary's too).
        if (text.find(' ') == std::string::npos) return false;
        return std::any_of(input.options.comments.begin(), input.options.comments.end(), [&](const auto& slot) {
          const std::string& comment = slot[0];
          const std::size_t at = comment.find(text), end = at + text.size();
          return at != std::string::npos && (at == 0 || comment[at - 1] == ' ') &&
                 (end == comment.size() || comment[end] == ' ');
        });
      };
      int boxPages = 0;
      for (int page = 1;; ++page) {
        const std::string content = PageContent(file, page);
        if (content.empty()) break;
        std::vector<ShownText> box;
        for (const ShownText& shown : ShownTexts(content))
          if (inBox(shown.text)) box.push_back(shown);
        if (box.empty()) continue;
        ++boxPages;
        SCOPED_TRACE("page " + std::to_string(page));
        EXPECT_TRUE(std::any_of(box.begin(), box.end(), [](const ShownText& t) {
          return t.text != kHeading && t.text.find("continued") == std::string::npos;
        })) << "a page of the box without a comment";
        const std::vector<Stroke> strokes = Strokes(content);
        // The box's sides: the vertical lines at its left edge.
        double side = 0;
        for (const Stroke& s : strokes)
          if (s.x1 == 45 && s.x2 == 45 && s.y1 != s.y2) side = s.width;
        ASSERT_GT(side, 0) << "no side";
        const auto [lowest, highest] =
            std::minmax_element(box.begin(), box.end(), [](const ShownText& a, const ShownText& b) { return a.y < b.y; });
        const double top = highest->y, bottom = lowest->y;
        const std::vector<Stroke> rules = RulesAcross(strokes);
        // The lines across the body nearest above its first text and below its last.
        const Stroke* above = nullptr;
        const Stroke* below = nullptr;
        for (const Stroke& rule : rules) {
          if (rule.y1 > top && (above == nullptr || rule.y1 < above->y1)) above = &rule;
          if (rule.y1 < bottom && (below == nullptr || rule.y1 > below->y1)) below = &rule;
        }
        for (const Stroke* edge : {above, below}) {
          ASSERT_NE(edge, nullptr) << "the box is open";
          EXPECT_EQ(edge->width, side) << (edge == above ? "top" : "bottom") << " edge at " << edge->y1
                                       << " drawn unlike the sides";
          // Any other line across stands a millimetre or more apart.
          for (const Stroke& rule : rules)
            if (&rule != edge) {
              EXPECT_GE(std::abs(rule.y1 - edge->y1), kPointsPerMm) << "at " << edge->y1;
            }
        }
      }
      if (boxPages > 1) ++splits;
    }
    EXPECT_GT(splits, 0) << "no box split across pages";
  }
}

}  // namespace
