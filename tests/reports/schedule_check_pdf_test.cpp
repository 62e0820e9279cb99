// Whole loans from data files through schedule-check into PDF reports: the
// schedule report prints every row exactly as the export writes it.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "pdf_test_support.h"
#include "test_prerequisites.h"

using namespace pdftest;

namespace {

std::string Fixture(const std::string& name) { return std::string(LOAN_FIXTURES) + "/" + name; }

// schedule-check on a loan fixture with `options`; without any, it prints the export.
CommandResult ScheduleCheck(const std::string& fixture, const std::string& options = "") {
  return RunCommand(std::string(SCHEDULE_CHECK) + " '" + Fixture(fixture) + "' " + options);
}

std::vector<std::string> Fields(const std::string& line, const std::regex& separator) {
  std::vector<std::string> fields;
  for (std::sregex_token_iterator it(line.begin(), line.end(), separator, -1), end; it != end; ++it)
    if (!it->str().empty()) fields.push_back(*it);
  return fields;
}

// The export's rows without the rate, which the PDF table does not print.
std::vector<std::vector<std::string>> ExportRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  const std::regex tab("\t|\r");
  for (const std::string& line : Lines(text)) {
    auto fields = Fields(line, tab);
    if (fields.size() != 8) continue;
    fields.erase(fields.begin() + 1);
    rows.push_back(fields);
  }
  return rows;
}

// Table lines of `pdftotext -layout`: a due date and six amounts.
std::vector<std::vector<std::string>> PdfRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  const std::regex blanks(" +");
  const std::regex date("\\d\\d/\\d\\d/\\d{4}");
  for (const std::string& line : Lines(text)) {
    const auto fields = Fields(line, blanks);
    if (fields.size() == 7 && std::regex_match(fields[0], date)) rows.push_back(fields);
  }
  return rows;
}

class ScheduleCheckPdfTest : public PdfTest {};

TEST_F(ScheduleCheckPdfTest, ThirtyYearLoanPrintsEveryRowAsTheExport) {
  REQUIRE_TOOL("pdftotext");
  REQUIRE_TOOL("qpdf");
  const CommandResult exported = ScheduleCheck("E1.vnx");
  ASSERT_EQ(exported.status, 0) << exported.output;
  const CommandResult written = ScheduleCheck("E1.vnx", "--pdf-schedule '" + Path("s.pdf") + "'");
  ASSERT_EQ(written.status, 0) << written.output;
  ExpectQpdfPasses("s.pdf");

  const auto expected = ExportRows(exported.output);
  ASSERT_EQ(expected.size(), 360u);
  const std::string text = PdfToText("s.pdf");
  const auto printed = PdfRows(text);
  ASSERT_EQ(printed.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(printed[i], expected[i]) << "row " << i + 1;

  // Letter pages, each with its footer and the column headings.
  EXPECT_NE(RunCommand("pdfinfo '" + Path("s.pdf") + "'").output.find("612 x 792"), std::string::npos);
  const std::vector<std::string> pages = [&] {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (auto at = text.find('\f'); at != std::string::npos; at = text.find('\f', from)) {
      out.push_back(text.substr(from, at - from));
      from = at + 1;
    }
    return out;
  }();
  ASSERT_GT(pages.size(), 5u);
  const std::string total = std::to_string(pages.size());
  for (std::size_t k = 0; k < pages.size(); ++k) {
    EXPECT_TRUE(std::regex_search(pages[k], std::regex("Page +" + std::to_string(k + 1) + " of " + total)))
        << "page " << k + 1;
    // Pages of the table carry the headings; one that holds only the closing
    // sections carries the running header alone.
    if (!PdfRows(pages[k]).empty()) {
      EXPECT_EQ(Count(pages[k], "Due Date"), 1) << "page " << k + 1;
    }
  }
}

// Payment rows of the HTML schedule: due date, payment, interest, principal,
// insurance/taxes, other and balance cells.
std::vector<std::vector<std::string>> HtmlRows(const std::string& html) {
  std::vector<std::vector<std::string>> rows;
  const std::regex row("<tr valign='top' align='right'  [^>]*>(?:<td width=6% align='center'>\\d+</td>)?((?:<td>[^<]*</td>){7})</tr>");
  const std::regex cell("<td>([^<]*)</td>");
  for (std::sregex_iterator it(html.begin(), html.end(), row), end; it != end; ++it) {
    const std::string cells = (*it)[1];
    std::vector<std::string> fields;
    for (std::sregex_iterator c(cells.begin(), cells.end(), cell); c != end; ++c) fields.push_back((*c)[1]);
    rows.push_back(fields);
  }
  return rows;
}

TEST_F(ScheduleCheckPdfTest, HtmlScheduleShowsTheFiguresOfThePdfAndTheExport) {
  REQUIRE_TOOL("pdftotext");
  const CommandResult exported = ScheduleCheck("E1.vnx");
  const CommandResult written =
      ScheduleCheck("E1.vnx", "--pdf-schedule '" + Path("s.pdf") + "' --html-schedule '" + Path("s.html") + "'");
  ASSERT_EQ(written.status, 0) << written.output;
  const auto expected = ExportRows(exported.output);
  const auto printed = PdfRows(PdfToText("s.pdf"));
  const auto shown = HtmlRows(ReadFile(Path("s.html")));
  ASSERT_EQ(expected.size(), 360u);
  ASSERT_EQ(printed.size(), expected.size());
  ASSERT_EQ(shown.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(shown[i], expected[i]) << "row " << i + 1;
    EXPECT_EQ(shown[i], printed[i]) << "row " << i + 1;
  }
  // The TOTALS row carries the PDF's figures.
  std::smatch pdfTotals, htmlTotals;
  const std::string text = PdfToText("s.pdf"), html = ReadFile(Path("s.html"));
  ASSERT_TRUE(std::regex_search(text, pdfTotals, std::regex("TOTALS +([\\d,.]+)\\* +([\\d,.]+)\\* +([\\d,.]+)\\*")));
  ASSERT_TRUE(std::regex_search(
      html, htmlTotals, std::regex("<b>TOTALS</b></td><td><b>([^<]+)</b></td><td><b>([^<]+)</b></td><td><b>([^<]+)<")));
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(htmlTotals[k], pdfTotals[k]);
}

long long Cents(std::string amount) {
  std::erase(amount, ',');
  std::erase(amount, '.');
  return std::stoll(amount);
}

// A loan with insurance/tax and "other" amounts in every payment and annual
// totals: each year's totals row prints the sums of its payments in all five
// amount columns, the year's "other" amounts included.
TEST_F(ScheduleCheckPdfTest, AnnualTotalsRowsAddUpEveryAmountColumnOfTheirYear) {
  REQUIRE_TOOL("pdftotext");
  const CommandResult exported = ScheduleCheck("E1_escrows.vnx");
  ASSERT_EQ(exported.status, 0) << exported.output;
  const CommandResult written = ScheduleCheck("E1_escrows.vnx", "--pdf-schedule '" + Path("s.pdf") + "'");
  ASSERT_EQ(written.status, 0) << written.output;

  // Payment, interest, principal, insurance/taxes and other, summed by the year of the due date.
  std::map<std::string, std::array<long long, 5>> sums;
  for (const auto& row : ExportRows(exported.output)) {
    auto& year = sums[row[0].substr(6)];
    for (std::size_t k = 0; k < 5; ++k) year[k] += Cents(row[k + 1]);
  }
  ASSERT_EQ(sums.size(), 31u);
  EXPECT_EQ(sums["2024"][4], 27500);

  std::map<std::string, std::array<long long, 5>> printed;
  const std::regex totals(" *(\\d{4}) totals: +([\\d,.]+) +([\\d,.]+) +([\\d,.]+) +([\\d,.]+) +([\\d,.]+) *");
  for (const std::string& line : Lines(PdfToText("s.pdf"))) {
    std::smatch m;
    if (!std::regex_match(line, m, totals)) continue;
    auto& year = printed[m[1]];
    for (std::size_t k = 0; k < 5; ++k) year[k] = Cents(m[k + 2]);
  }
  EXPECT_EQ(printed, sums);
}

TEST_F(ScheduleCheckPdfTest, SummaryOfTheSameLoanTotalsEveryYear) {
  REQUIRE_TOOL("pdftotext");
  const CommandResult written = ScheduleCheck("E1.vnx", "--pdf-summary '" + Path("y.pdf") + "'");
  ASSERT_EQ(written.status, 0) << written.output;
  ExpectQpdfPasses("y.pdf");
  const std::string text = PdfToText("y.pdf");
  // Payments from February 2024 to January 2054: 31 calendar years.
  EXPECT_EQ(Count(text, "Totals for"), 31);
  EXPECT_NE(text.find("2054:"), std::string::npos);
  EXPECT_NE(text.find("GRAND"), std::string::npos);
  EXPECT_TRUE(std::regex_search(text, std::regex("S +u +m +m +a +r +y")));
}

// The 30-year loan with fiscal-year totals: every report names the year-end
// by its month and day, and the summaries label each period with the year it
// starts in.
TEST_F(ScheduleCheckPdfTest, FiscalYearLoanNamesItsYearEndInEveryReport) {
  REQUIRE_TOOL("pdftotext");
  struct YearEnd {
    const char *month, *day, *title;
    const char *firstLabel, *lastLabel;
  } yearEnds[] = {
      // Payments from February 2024 to January 2054.
      {"12", "31", "(Annual totals based on a Fiscal Year-end [FYE] of December 31)", "FYE 2024:", "FYE 2054:"},
      {"6", "30", "(Annual totals based on a Fiscal Year-end [FYE] of June 30)", "FYE 2023:", "FYE 2053:"},
  };
  const std::string loan = ReadFile(Fixture("E1.vnx"));
  for (const YearEnd& end : yearEnds) {
    std::string fiscal = std::regex_replace(loan, std::regex("ytot0=0"), "ytot0=1");
    fiscal = std::regex_replace(fiscal, std::regex("ytot1=0"), std::string("ytot1=") + end.month);
    fiscal = std::regex_replace(fiscal, std::regex("ytot2=0"), std::string("ytot2=") + end.day);
    WriteFile(Path("fiscal.vnx"), fiscal);
    const CommandResult written = RunCommand(std::string(SCHEDULE_CHECK) + " '" + Path("fiscal.vnx") +
                                             "' --pdf-schedule '" + Path("s.pdf") + "' --pdf-summary '" +
                                             Path("y.pdf") + "' --html-schedule '" + Path("s.html") +
                                             "' --html-summary '" + Path("y.html") + "'");
    ASSERT_EQ(written.status, 0) << written.output;
    const std::string summaryText = PdfToText("y.pdf"), summaryHtml = ReadFile(Path("y.html"));
    for (const std::string& report : {PdfToText("s.pdf"), summaryText, ReadFile(Path("s.html")), summaryHtml})
      EXPECT_NE(report.find(end.title), std::string::npos) << end.title;
    for (const std::string& summary : {summaryText, summaryHtml}) {
      EXPECT_EQ(Count(summary, "FYE 20"), 31) << end.title;
      EXPECT_EQ(summary.find(end.firstLabel), summary.find("FYE 20")) << end.title;
      EXPECT_NE(summary.find(end.lastLabel), std::string::npos) << end.title;
    }
  }
}

// A report's text with its tags as blanks and its non-breaking spaces as blanks.
std::string Untagged(const std::string& html) {
  std::string text = std::regex_replace(html, std::regex("<[^>]*>"), " ");
  return std::regex_replace(text, std::regex("&nbsp;|\u00A0"), " ");
}

// Every totals row of a report, a year's ("2024:" in a summary, "2024 totals:"
// in a schedule) and the grand one ("TOTALS"): its label and five sums in
// cents, payment, interest paid, principal, insurance/taxes and other.
std::vector<std::pair<std::string, std::array<long long, 5>>> TotalsRows(const std::string& text) {
  std::vector<std::pair<std::string, std::array<long long, 5>>> rows;
  const std::string amount = "\\s+(-?[\\d,]+\\.\\d\\d)\\*?";
  const std::regex totals("(\\d{4}:|\\d{4} totals:|TOTALS)" + amount + amount + amount + amount + amount);
  for (std::sregex_iterator it(text.begin(), text.end(), totals), end; it != end; ++it) {
    std::array<long long, 5> sums{};
    for (std::size_t k = 0; k < 5; ++k) sums[k] = Cents((*it)[k + 2]);
    rows.emplace_back((*it)[1], sums);
  }
  return rows;
}

// The interest column of each year's payments, as the export prints it.
std::map<std::string, long long> InterestByYear(const std::string& exported) {
  std::map<std::string, long long> years;
  for (const auto& row : ExportRows(exported)) years[row[0].substr(6, 4)] += Cents(row[2]);
  return years;
}

// Interest carried from one payment to the next counts once in the totals,
// where it is paid: in every report each year's payments and the grand total
// are the interest paid, the principal and the escrows. A shortage of 500.00
// left unpaid on the first of three interest-only payments is paid with the
// second; an overage of 6.25 paid with the first is deducted from the
// second's interest (the 1,100.00 received for the second still repays
// principal). The schedules mark the row that carries either, its interest
// being the interest paid as on every other row, so that each year's
// interest column adds up to its total; the legend explains the mark and
// says so.
TEST_F(ScheduleCheckPdfTest, CarriedInterestCountsOnceInEveryTotal) {
  REQUIRE_TOOL("pdftotext");
  WriteFile(Path("shortage.vnx"), std::regex_replace(ReadFile(Fixture("E1.vnx")), std::regex("intonly=0"), "intonly=3"));
  const struct {
    std::string loan, options;
    const char* firstYear;  // the first year's interest paid
    std::string mark;  // the first row's interest as the schedules show it
    std::string legend;
  } cases[] = {
      {Path("shortage.vnx"), "--edit 1:3=0.00~", "5,485.92", "[+]  0.00",
       "Legend:  [+] = Unpaid accrued interest due has been carried forward to the next payment"},
      {Fixture("S1_interest_only_saved.vnx"), "--edit 1:3=50~", "414.76", "[-]  50.00",
       "Legend:  [-] = Interest paid beyond the accrued interest due has been deducted from the next payment"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    const CommandResult written = RunCommand(
        std::string(SCHEDULE_CHECK) + " '" + c.loan + "' " + c.options + " --pdf-schedule '" + Path("s.pdf") +
        "' --pdf-summary '" + Path("y.pdf") + "' --html-schedule '" + Path("s.html") + "' --html-summary '" +
        Path("y.html") + "'");
    ASSERT_EQ(written.status, 0) << written.output;
    const CommandResult exported = RunCommand(std::string(SCHEDULE_CHECK) + " '" + c.loan + "' " + c.options);
    ASSERT_EQ(exported.status, 0) << exported.output;
    const std::map<std::string, long long> columns = InterestByYear(exported.output);
    const std::string schedules[] = {PdfToText("s.pdf"), Untagged(ReadFile(Path("s.html")))};
    const std::string summaries[] = {PdfToText("y.pdf"), Untagged(ReadFile(Path("y.html")))};
    for (const std::string& report : {schedules[0], schedules[1], summaries[0], summaries[1]}) {
      const auto rows = TotalsRows(report);
      ASSERT_GE(rows.size(), 3u);
      EXPECT_EQ(rows.back().first, "TOTALS");
      EXPECT_EQ(rows.front().second[1], Cents(c.firstYear));
      std::array<long long, 5> years{};
      for (const auto& [label, sums] : rows) {
        EXPECT_EQ(sums[0], sums[1] + sums[2] + sums[3] + sums[4]) << label;
        if (label == "TOTALS") continue;
        EXPECT_EQ(sums[1], columns.at(label.substr(0, 4))) << label;
        for (std::size_t k = 0; k < 5; ++k) years[k] += sums[k];
      }
      EXPECT_EQ(years, rows.back().second);
    }
    // Blanks as one: pdftotext sets the two after a mark as one.
    const std::regex blanks(" +");
    for (const std::string& schedule : schedules) {
      const std::string text = std::regex_replace(schedule, blanks, " ");
      EXPECT_NE(text.find(std::regex_replace(c.mark, blanks, " ")), std::string::npos);
      EXPECT_NE(text.find(std::regex_replace(c.legend, blanks, " ")), std::string::npos);
      EXPECT_NE(text.find("Legend: Interest and its totals = the interest paid with each payment"), std::string::npos);
    }
  }
}

TEST_F(ScheduleCheckPdfTest, UsageNamesTheReportOptions) {
  const CommandResult usage = RunCommand(std::string(SCHEDULE_CHECK));
  EXPECT_NE(usage.output.find("--pdf-schedule OUT.pdf"), std::string::npos);
  EXPECT_NE(usage.output.find("--pdf-summary OUT.pdf"), std::string::npos);
  EXPECT_NE(usage.output.find("--html-schedule OUT.html"), std::string::npos);
  EXPECT_NE(usage.output.find("--html-summary OUT.html"), std::string::npos);
}

}  // namespace
