// The figures of the HTML reports stand plainly in their cells at the report
// size, those of the largest loans included, as the rows' labels do.
#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "currency64.h"
#include "date64.h"
#include "date_text.h"
#include "html_look.h"
#include "html_report.h"
#include "locale_settings.h"
#include "number_text.h"
#include "report_input.h"
#include "report_rows.h"
#include "schedule_grid.h"
#include "test_dates.h"
#include "test_locales.h"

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

// The largest loan's figures too stand plainly in their cells at every size a
// report is printed in, 8 to 24 points: no figure is set apart in a size of
// its own, so that a row's figures print in the size of its labels; the
// printed copy alone sets a row smaller, labels and figures alike, where that
// keeps the table on the page.
TEST(HtmlFigureSizes, TheLargestFiguresStandPlainlyAtEverySize) {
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
  const std::regex plain("<td[^>]*>(<b>)?(<i>)?[$]?[0-9,.]*999,999[0-9,.*]*(</i>)?(</b>)?</td>");
  const std::regex apart("<span[^>]*>[^<]*999,999");
  for (int size = 8; size <= 24; ++size) {
    for (const HtmlReportKind kind : {HtmlReportKind::Schedule, HtmlReportKind::Summary}) {
      SCOPED_TRACE(std::to_string(size) + (kind == HtmlReportKind::Summary ? "pt summary" : "pt schedule"));
      HtmlLook look;
      look.fontSize = size;
      const std::string report = ComposeReportHtml(kind, "Report", look, input, {}).html;
      const std::size_t table = report.find("<THEAD>");
      ASSERT_NE(table, std::string::npos);
      const std::string html = report.substr(table, report.find("</table>", table) - table);
      EXPECT_EQ(html.find("white-space"), std::string::npos);
      EXPECT_FALSE(std::regex_search(html, apart));
      // Schedule: 13 payments of 6 figures, the starting balance, two years of
      // 5 totals and the 5 TOTALS; summary: two years of 6 and the 5 GRAND TOTALS.
      const auto cells = std::distance(std::sregex_iterator(html.begin(), html.end(), plain), {});
      EXPECT_EQ(cells, kind == HtmlReportKind::Summary ? 17 : 13 * 6 + 1 + 2 * 5 + 5);
    }
  }
}

}  // namespace
