// The figures of the HTML schedule and summary on paper, at every report size
// from 8 to 24 points: each prints in the size of the labels of its row, with
// a gap to the next figure; a label of its row ("2024 totals:") keeps its line;
// and no page begins with an empty band under the repeated column headings.
#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "date64.h"
#include "date_text.h"
#include "html_report.h"
#include "locale_settings.h"
#include "page_setup.h"
#include "pdf_test_support.h"
#include "report_input.h"
#include "report_printing.h"
#include "schedule_grid.h"
#include "shell_test_env.h"
#include "test_locales.h"
#include "test_prerequisites.h"

using namespace pdftest;

namespace {

// `count` payments from 1/5/2024, a week or a month apart, each showing
// `row` with its date put in, reported with payment numbers and annual totals.
ReportInput Loan(int count, DateUnit step, AmortizationGrid::Row row) {
  ReportInput input;
  input.loan.name = "Harbour warehouse";
  input.loan.amount = "250,000.00";
  input.loan.rate = "6.5000";
  input.options.annualTotals = true;
  input.options.paymentNumbers = true;
  Date64 due = Date64Make(2024, 1, 5, 0, 0, 0);
  for (int i = 0; i < count; ++i, due = AddToDate(due, step, step == DateUnitDays ? 7 : 1)) {
    row[ColDate] = DateToText(due, UserDateMask);
    input.rows.push_back(row);
  }
  return input;
}

// A printed line of a table: the words at one height on one page, left to right.
using Line = std::vector<PdfWord>;

std::vector<Line> LinesOf(const std::vector<PdfWord>& words) {
  std::map<std::pair<int, long>, Line> lines;
  for (const PdfWord& word : words) lines[{word.page, std::lround(word.yMax * 4)}].push_back(word);
  std::vector<Line> sorted;
  for (auto& [at, line] : lines) {
    std::sort(line.begin(), line.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
    sorted.push_back(line);
  }
  return sorted;
}

bool Figure(const std::string& word) {
  return !word.empty() && word.find_first_not_of("0123456789,.*$/") == std::string::npos;
}

double Height(const PdfWord& word) { return word.yMax - word.yMin; }

// Prints `html` as the preview does, on A4 upright with the report's page set-up.
std::vector<PdfWord> Printed(const std::string& html, HtmlReportKind kind, const std::string& pdf) {
  QTextDocument document;
  LoadReportHtml(document, html);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf));
  printer.setPageSize(QPageSize(QPageSize::A4));
  PrintReportDocument(document, printer, ReportPageSetup(kind, "Harbour warehouse", "", false), "Report");
  return PdfWords(pdf);
}

void CheckPrinted(const std::vector<PdfWord>& words, const std::string& heading) {
  const std::vector<Line> lines = LinesOf(words);
  int totals = 0;
  for (const Line& line : lines) {
    for (std::size_t i = 1; i < line.size(); ++i) {
      const PdfWord &before = line[i - 1], &word = line[i];
      // Two figures of neighbouring cells stand a blank or more apart.
      if (Figure(before.text) && Figure(word.text)) {
        EXPECT_GE(word.xMin - before.xMax, 0.2 * Height(word))
            << "page " << word.page << ": " << before.text << " " << word.text;
      }
    }
    const auto label = std::find_if(line.begin(), line.end(), [](const PdfWord& word) {
      return word.text == "totals:" || word.text == "TOTALS" || word.text == "Totals";
    });
    if (label == line.end()) continue;
    ++totals;
    // The label stands whole on the line of its figures, in their size.
    if (label->text == "totals:") {
      ASSERT_NE(label, line.begin()) << "page " << label->page << ": the year stands on a line of its own";
      EXPECT_EQ((label - 1)->text.size(), 4u) << "page " << label->page;
    }
    if (label->text == "Totals") {
      ASSERT_GE(line.end() - label, 3) << "page " << label->page;
      EXPECT_EQ((label + 1)->text, "for");
    }
    for (const PdfWord& word : line)
      EXPECT_NEAR(Height(word), Height(*label), 0.5) << "page " << word.page << ": " << word.text;
  }
  EXPECT_GT(totals, 1);
  // Under the column headings repeated at a page's top the rows go on at once:
  // the first stands no further below the headings than a row below another.
  std::map<int, std::vector<double>> tops;
  for (const Line& line : lines) tops[line.front().page].push_back(line.front().yMin);
  for (const Line& line : lines) {
    if (line.front().page == 1) continue;
    if (std::none_of(line.begin(), line.end(), [&](const PdfWord& word) { return word.text == heading; })) continue;
    const std::vector<double>& page = tops[line.front().page];
    const auto at = std::find(page.begin(), page.end(), line.front().yMin);
    if (at == page.end() || at + 2 >= page.end()) continue;
    const double first = *(at + 1) - *at, next = *(at + 2) - *(at + 1);
    EXPECT_LE(first, next * 1.2 + 1) << "page " << line.front().page << ": an empty band under the headings";
  }
}

// Set SHOT_DIR to keep the printed files for a look.
std::string PdfPath(const QTemporaryDir& dir, const std::string& name) {
  if (const char* shots = std::getenv("SHOT_DIR")) return std::string(shots) + "/" + name;
  return dir.filePath(QString::fromStdString(name)).toStdString();
}

TEST(PrintedFiguresTest, EverySizeKeepsFiguresApartAndLabelsWhole) {
  REQUIRE_TOOL("pdftotext");
  ShellTestApp();
  LocaleSetup(DotLocale());
  QTemporaryDir dir;
  const ReportInput monthly = Loan(360, DateUnitMonths, {"", "6.5000", "1,580.17", "1,354.17", "226.00", "150.00",
                                                          "25.00", "249,774.00", "0"});
  for (int size = 8; size <= 24; ++size) {
    for (const HtmlReportKind kind : {HtmlReportKind::Schedule, HtmlReportKind::Summary}) {
      const bool summary = kind == HtmlReportKind::Summary;
      SCOPED_TRACE(std::to_string(size) + (summary ? "pt summary" : "pt schedule"));
      HtmlLook look;
      look.fontSize = size;
      look.shading = !summary;
      look.rowBg = "bgcolor='#D6DFF7'";
      const std::string html = ComposeReportHtml(kind, "Report", look, monthly, {}).html;
      const std::string name = std::string(summary ? "summary_" : "schedule_") + std::to_string(size) + ".pdf";
      CheckPrinted(Printed(html, kind, PdfPath(dir, name)), summary ? "Remaining" : "Balance");
    }
  }
}

// The longest schedule, forty years of weekly payments, at the largest size:
// its bold TOTALS and the year totals keep their gaps, and where a page breaks
// before a year's totals no empty shaded row opens the next page.
TEST(PrintedFiguresTest, FortyYearsOfWeeklyPaymentsAtTheLargestSize) {
  REQUIRE_TOOL("pdftotext");
  ShellTestApp();
  LocaleSetup(DotLocale());
  QTemporaryDir dir;
  const ReportInput weekly =
      Loan(2080, DateUnitDays, {"", "6.5000", "336.94", "216.75", "120.19", "0.00", "0.00", "249,879.81", "0"});
  for (const bool shading : {true, false}) {
    SCOPED_TRACE(shading ? "shaded" : "plain");
    HtmlLook look;
    look.fontSize = 24;
    look.shading = shading;
    look.rowBg = "bgcolor='#D6DFF7'";
    const std::string html = ComposeReportHtml(HtmlReportKind::Schedule, "Report", look, weekly, {}).html;
    CheckPrinted(Printed(html, HtmlReportKind::Schedule, PdfPath(dir, shading ? "weekly_24.pdf" : "weekly_24_plain.pdf")),
                 "Balance");
  }
}

}  // namespace
