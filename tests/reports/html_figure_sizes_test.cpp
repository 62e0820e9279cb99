// The figures of the HTML reports stand plainly at the report size in the
// rows the report's layout was made for; only a row of the largest loans that
// cannot fit the printed table at that size is set smaller, every figure of it
// alike, at the largest size at which the row fits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "currency64.h"
#include "date64.h"
#include "date_text.h"
#include "html_figures.h"
#include "html_look.h"
#include "html_report.h"
#include "html_text.h"
#include "locale_settings.h"
#include "number_text.h"
#include "pdf.h"
#include "report_face.h"
#include "report_input.h"
#include "report_rows.h"
#include "schedule_grid.h"
#include "test_dates.h"
#include "test_locales.h"
#include "text_scan.h"

using namespace reporttest;

namespace {

// A year of an ordinary loan: twelve payments of 2,546.10 of which 1,752.50
// is interest, with 150.00 of insurance/taxes and 25.00 of other.
ReportInput OrdinaryYear() {
  ReportInput input;
  input.loan.name = "Ordinary loan";
  input.loan.amount = "300,000.00";
  input.loan.rate = "7.0100";
  input.loan.termYears = "30";
  input.loan.termMonths = "0";
  long long balance = 30000000;
  for (int i = 0; i < 12; ++i) {
    balance -= 79360;
    Row row = MakeRow(AddToDate(Day(2024, 1, 1), DateUnitMonths, i), "2,546.10", "1,752.50", "793.60",
                      FormatCurrencyAmount(balance * 100, 2, 0));
    row[ColEscrow] = "150.00";
    row[ColOther] = "25.00";
    input.rows.push_back(row);
  }
  input.options.annualTotals = true;
  return input;
}

// Every look an ordinary report is printed in: the report sizes the font
// choice offers around the default, normal and bold.
std::vector<HtmlLook> Looks() {
  std::vector<HtmlLook> looks;
  for (const double size : {8.0, 10.0, 11.0, 12.0})
    for (const char* weight : {"normal", "bold"})
      for (const bool hide : {false, true}) {
        HtmlLook look;
        look.fontSize = size;
        look.fontWeight = weight;
        look.hideEscrow = hide;
        looks.push_back(look);
      }
  return looks;
}

std::string LookName(const HtmlLook& look) {
  return std::to_string(static_cast<int>(look.fontSize)) + "pt " + look.fontWeight +
         (look.hideEscrow ? ", escrow hidden" : "");
}

TEST(HtmlFigureSizes, AnOrdinaryLoansFiguresStandPlainlyAsTheRowsAreWritten) {
  LocaleSetup(DotLocale());
  const ReportInput input = OrdinaryYear();
  for (const HtmlLook& look : Looks()) {
    SCOPED_TRACE(LookName(look));
    const std::string summary = ComposeReportHtml(HtmlReportKind::Summary, "Summary", look, input, {}).html;
    const std::string escrow = look.hideEscrow ? "" : "<td align='right'>1,800.00</td><td align='right'>300.00</td>";
    EXPECT_NE(summary.find("<tr valign='bottom' align='right' bgcolor='#FFFFFF'><td align='right'>Totals for 2024:"
                           "</td><td align='right'>30,553.20</td><td align='right'>21,030.00</td>"
                           "<td align='right'>9,523.20</td>" +
                           escrow + "<td align='right'>290,476.80</td></tr>"),
              std::string::npos);
    const std::string grandEscrow = look.hideEscrow ? "" : "<td><b>1,800.00*</b></td><td><b>300.00*</b></td>";
    EXPECT_NE(summary.find("<tr valign='center' align='right'  ><td align='center'><b>GRAND<br>TOTALS</b></td>"
                           "<td><b>30,553.20*</b></td><td><b>21,030.00*</b></td><td><b>9,523.20*</b></td>" +
                           grandEscrow + "<td><b>&nbsp;</b></td></tr>"),
              std::string::npos);
    EXPECT_EQ(summary.find("white-space"), std::string::npos);

    const std::string schedule = ComposeReportHtml(HtmlReportKind::Schedule, "Schedule", look, input, {}).html;
    const std::string rowEscrow = look.hideEscrow ? "" : "<td>150.00</td><td>25.00</td>";
    EXPECT_NE(schedule.find(">" + DateToText(Day(2024, 1, 1), UserDateMask) +
                            "</td><td>2,546.10</td><td>1,752.50</td><td>793.60</td>" + rowEscrow +
                            "<td>299,206.40</td></tr>"),
              std::string::npos);
    EXPECT_NE(schedule.find("<td align='right'><b><i>30,553.20</i></b></td><td align='right'><b><i>21,030.00"),
              std::string::npos);
    EXPECT_EQ(schedule.find("white-space"), std::string::npos);
  }
}

// A cell of a table row as it prints: its text as it is measured (lines apart
// at "<br>", an empty cell's blank dropped), its style, and the points of a
// figure set smaller (0 for a cell at the report size).
struct PrintedCell {
  std::string text;
  std::string style;
  int points = 0;
};

std::vector<PrintedCell> PrintedCells(const std::string& row) {
  std::vector<PrintedCell> cells;
  const std::regex cell("<td[^>]*>(.*?)</td>");
  const std::regex span("<span style='font-size: ([0-9]+)pt; white-space: nowrap;'>([^<]*)</span>");
  for (std::sregex_iterator it(row.begin(), row.end(), cell), end; it != end; ++it) {
    std::string content = (*it)[1];
    PrintedCell printed;
    printed.style = std::string(content.find("<b>") != std::string::npos ? "B" : "") +
                    (content.find("<i>") != std::string::npos ? "I" : "");
    if (std::smatch figure; std::regex_search(content, figure, span)) {
      printed.points = std::stoi(figure[1]);
      printed.text = figure[2];
    } else {
      for (const char* markup : {"<b>", "</b>", "<i>", "</i>", "&nbsp;", "\u00A0"})
        content = textkit::ReplaceAll(content, markup, "");
      printed.text = textkit::Trimmed(content);
    }
    cells.push_back(printed);
  }
  return cells;
}

// The width in points the row's cells take across the table, all of them set
// at `points`, as the printed copy sets a table too wide for the page.
double RowWidth(const std::vector<PrintedCell>& cells, const HtmlLook& look, int points) {
  const std::string face = PdfReportFace(look.fontName);
  double width = 0;
  for (const PrintedCell& cell : cells) {
    const bool bold = look.fontWeight == "bold" || cell.style.find('B') != std::string::npos;
    const std::string style = std::string(bold ? "B" : "") + (cell.style.find('I') != std::string::npos ? "I" : "");
    double widest = 0;
    for (const std::string_view line : textkit::SplitAt(cell.text, "<br>"))
      widest = std::max<double>(widest, PdfCoreTextWidth(face, style, static_cast<float>(points), line));
    width += widest + HtmlCellAllowance;
  }
  return width;
}

// A table row that holds figures of the largest loan: the sizes of those set
// smaller, how many stand plainly beside them, and all its cells.
struct LargestRow {
  std::set<int> smaller;
  int plain = 0;
  std::vector<PrintedCell> cells;
};

std::vector<LargestRow> LargestRows(const std::string& html) {
  std::vector<LargestRow> rows;
  const std::regex span("<span style='font-size: ([0-9]+)pt; white-space: nowrap;'>[^<]*999,999[^<]*</span>");
  const std::regex plain("<td[^>]*>(<b>)?(<i>)?[$]?[0-9,.]*999,999[0-9,.*]*(</i>)?(</b>)?</td>");
  for (size_t at = html.find("<tr"); at != std::string::npos;) {
    const size_t next = html.find("<tr", at + 3);
    const std::string text = html.substr(at, next == std::string::npos ? std::string::npos : next - at);
    LargestRow row;
    for (std::sregex_iterator it(text.begin(), text.end(), span), end; it != end; ++it)
      row.smaller.insert(std::stoi((*it)[1]));
    row.plain = static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), plain), {}));
    row.cells = PrintedCells(text);
    if (!row.smaller.empty() || row.plain > 0) rows.push_back(row);
    at = next;
  }
  return rows;
}

TEST(HtmlFigureSizes, ARowOfTheLargestFiguresIsSetSmallerAllAlike) {
  LocaleSetup(DotLocale());
  ReportInput input;
  input.loan.name = "Largest loan";
  input.loan.amount = "999,999,999.99";
  input.options.annualTotals = true;
  input.options.paymentNumbers = true;
  for (int i = 0; i < 13; ++i)
    input.rows.push_back({DateToText(AddToDate(Day(2024, 1, 1), DateUnitMonths, i), UserDateMask), "6.0000",
                          "999,999,999.99", "999,999,999.99", "999,999,999.99", "999,999,999.99",
                          "999,999,999.99", "999,999,999.99", "0"});
  for (const HtmlLook& look : Looks()) {
    for (const HtmlReportKind kind : {HtmlReportKind::Schedule, HtmlReportKind::Summary}) {
      SCOPED_TRACE(LookName(look) + (kind == HtmlReportKind::Summary ? ", summary" : ", schedule"));
      const std::string html = ComposeReportHtml(kind, "Report", look, input, {}).html;
      const std::vector<LargestRow> rows = LargestRows(html);
      // With its escrow columns shown, every row of payments and of totals is
      // wider than the table from 11 points on.
      const int smaller = static_cast<int>(std::count_if(rows.begin(), rows.end(),
                                                         [](const LargestRow& row) { return !row.smaller.empty(); }));
      if (look.fontSize >= 11 && !look.hideEscrow) {
        EXPECT_GE(smaller, kind == HtmlReportKind::Summary ? 3 : 13);
      }
      for (const LargestRow& row : rows) {
        if (row.smaller.empty()) continue;
        EXPECT_EQ(row.smaller.size(), 1u);
        const int points = *row.smaller.begin();
        EXPECT_LT(points, static_cast<int>(look.fontSize + 0.5));
        EXPECT_EQ(row.plain, 0);
        // The largest size at which the row's figures and other cells stand
        // side by side across the table.
        EXPECT_LE(RowWidth(row.cells, look, points), HtmlTableWidth(kind)) << points << "pt";
        EXPECT_GT(RowWidth(row.cells, look, points + 1), HtmlTableWidth(kind)) << points + 1 << "pt";
      }
    }
  }
}

}  // namespace
