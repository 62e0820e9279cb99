// The column labels and the figures of the HTML reports stand apart in a
// browser as they do on paper, in a table at its narrowest too, where a
// browser sets each column as narrow as its widest text: at 24 points the
// schedule's "Principal" and "Ins/Taxes" touched, and the summary's totals
// read as one run of digits. No browser is needed: the style sheet is read for
// the padding it gives a cell that follows another in its row, which is
// measured against blanks of the core face of the cell's font.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "html_look.h"
#include "html_report.h"
#include "locale_settings.h"
#include "pdf.h"
#include "report_face.h"
#include "report_input.h"
#include "report_rows.h"
#include "schedule_grid.h"
#include "test_dates.h"
#include "test_locales.h"

using namespace reporttest;

namespace {

struct CssRule {
  std::string selector;  // upper case, blanks between its parts single
  std::string body;
};

std::string Squeezed(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::vector<CssRule> StyleRules(const std::string& html) {
  const std::size_t open = html.find("<style"), close = html.find("</style>");
  EXPECT_NE(close, std::string::npos);
  const std::string sheet = html.substr(html.find('>', open) + 1, close - html.find('>', open) - 1);
  std::vector<CssRule> rules;
  static const std::regex kRule(R"(([^{}]+)\{([^}]*)\})");
  for (auto it = std::sregex_iterator(sheet.begin(), sheet.end(), kRule); it != std::sregex_iterator(); ++it)
    for (std::size_t from = 0; from <= (*it)[1].str().size();) {
      const std::string selectors = (*it)[1].str();
      const std::size_t comma = std::min(selectors.find(',', from), selectors.size());
      rules.push_back({Squeezed(selectors.substr(from, comma - from)), (*it)[2].str()});
      from = comma + 1;
    }
  return rules;
}

// A declaration's value, "" when the rule has none.
std::string Declared(const CssRule& rule, const std::string& property) {
  const std::regex declaration("(^|;)\\s*" + property + "\\s*:\\s*([^;]*)", std::regex::icase);
  std::smatch found;
  return std::regex_search(rule.body, found, declaration) ? found[2].str() : "";
}

// The size in points the sheet gives the text of `tag` ("TH", "TD").
double FontPoints(const std::vector<CssRule>& rules, const std::string& tag) {
  for (const CssRule& rule : rules)
    if (rule.selector == tag && !Declared(rule, "font-size").empty()) return std::stod(Declared(rule, "font-size"));
  ADD_FAILURE() << "no font size for " << tag;
  return 0;
}

// The padding the sheet gives a `tag` cell that follows another in its row on
// its left, in points. A rule on such cells that the test cannot read fails it.
double GapBefore(const std::vector<CssRule>& rules, const std::string& tag) {
  double gap = 0;
  for (const CssRule& rule : rules) {
    if (rule.selector.rfind(tag, 0) != 0) continue;
    const std::string padding = Declared(rule, "padding-left");
    if (padding.empty() && Declared(rule, "content").empty()) continue;
    // ":defined" holds for every element of a page.
    if ((rule.selector == tag + " + " + tag || rule.selector == tag + " + " + tag + ":DEFINED") && !padding.empty()) {
      EXPECT_TRUE(padding.ends_with("pt")) << padding;
      gap += std::stod(padding);
    } else {
      ADD_FAILURE() << "a rule the test does not read: " << rule.selector;
    }
  }
  return gap;
}

// The rows of the table with column labels: each row's cell tags, a row with
// a cell across several columns left out.
std::vector<std::vector<std::string>> RowsOfCells(const std::string& html) {
  const std::size_t start = html.find("<THEAD>");
  const std::string table = html.substr(start, html.find("</table>", start) - start);
  std::vector<std::vector<std::string>> rows;
  static const std::regex kRow(R"(<tr[^>]*>([\s\S]*?)</tr>)"), kCell(R"(<(t[hd])([ >]))");
  for (auto row = std::sregex_iterator(table.begin(), table.end(), kRow); row != std::sregex_iterator(); ++row) {
    const std::string cells = (*row)[1].str();
    if (cells.find("colspan") != std::string::npos) continue;
    rows.emplace_back();
    for (auto cell = std::sregex_iterator(cells.begin(), cells.end(), kCell); cell != std::sregex_iterator(); ++cell)
      rows.back().push_back(Squeezed((*cell)[1].str()));
  }
  return rows;
}

// A year and a month of payments of a large loan, with a rate change, in the
// schedule's every column.
ReportInput LargeLoan() {
  ReportInput input;
  input.loan.name = "Large loan";
  input.loan.amount = "300,000.00";
  input.loan.rate = "6.0000";
  input.loan.termYears = "1";
  input.loan.termMonths = "0";
  input.rows = MonthlyRows(Day(2024, 11, 1), 14);
  for (Row& row : input.rows) {
    row[ColPayment] = "12,546.10";
    row[ColEscrow] = "1,150.00";
    row[ColBalance] = "299,000.00";
  }
  input.rows.back()[ColRate] = "6.500";
  input.options.annualTotals = true;
  return input;
}

TEST(HtmlCellsApartTest, LabelsAndFiguresKeepTwoBlanksOfTheirFontBetweenThemAtEverySize) {
  LocaleSetup(DotLocale());
  ReportInput input = LargeLoan();
  for (const HtmlReportKind kind : {HtmlReportKind::Schedule, HtmlReportKind::Summary})
    for (const char* family : {"Arial", "Times New Roman", "Courier New"})
      for (const bool numbers : {false, true})
        for (const bool hide : {false, true})
          for (int size = 8; size <= 24; ++size) {
            SCOPED_TRACE(std::string(kind == HtmlReportKind::Schedule ? "schedule" : "summary") + ", " + family +
                         " at " + std::to_string(size) + (numbers ? ", numbered" : "") +
                         (hide ? ", escrow hidden" : ""));
            input.options.paymentNumbers = numbers;
            HtmlLook look;
            look.fontName = family;
            look.fontSize = size;
            look.hideEscrow = hide;
            const std::string html = ComposeReportHtml(kind, "Report", look, input, {}).html;
            const std::vector<CssRule> rules = StyleRules(html);
            const std::string face = PdfReportFace(family);
            const std::vector<std::vector<std::string>> rows = RowsOfCells(html);
            ASSERT_GE(rows.size(), 3u);
            for (const auto& row : rows) {
              ASSERT_GE(row.size(), 5u);
              // The gap goes before a cell that follows one of its own kind.
              EXPECT_TRUE(std::all_of(row.begin(), row.end(), [&](const std::string& tag) { return tag == row[0]; }));
            }
            for (const std::string tag : {"TH", "TD"}) {
              const double points = FontPoints(rules, tag);
              // Blanks of the face the cells are set in: the labels bold italic, the figures upright.
              const double two = PdfCoreTextWidth(face, tag == "TH" ? "BI" : "", static_cast<float>(points), "  ");
              const double gap = GapBefore(rules, tag);
              EXPECT_GE(gap, two - 1e-3) << tag;
              EXPECT_LE(gap, two + 0.1 + 1e-3) << tag << ": more than two blanks";
            }
          }
}

}  // namespace
