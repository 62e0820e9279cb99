// Printing a report document to a PDF file through the preview's print path:
// the page set-up's header and footer with their codes, repeated column
// headings, row shading.
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <set>

#include "date_text.h"
#include "decimal_text.h"
#include "html_report.h"
#include "page_setup.h"
#include "pdf_test_support.h"
#include "report_printing.h"
#include "shell_test_env.h"
#include "test_locales.h"

using namespace pdftest;

namespace {

TEST(PageCodesTest, CodesExpandAndTheSeparatorSplitsTheLine) {
  struct Case {
    const char* text;
    const char* left;
    const char* right;
  } cases[] = {
      {"Loan : Amortization Schedule&bPrinted &d", "Loan : Amortization Schedule", "Printed 3/5/2010"},
      {"Lender&bPage &p of &P", "Lender", "Page 2 of 7"},
      {"&w &bPage &p of &P", "Vantorel : Report ", "Page 2 of 7"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const PageLine line = ExpandPageCodes(c.text, "Vantorel : Report", 2, 7, "3/5/2010");
    EXPECT_EQ(line.left, c.left) << c.text;
    EXPECT_EQ(line.right, c.right) << c.text;
  }
}

TEST(ReportPrintingTest, LongScheduleHasHeaderFooterAndHeadingsOnEveryPage) {
  REQUIRE_TOOL("pdftotext");
  ShellTestApp();
  LocaleSetup(DotLocale());
  ReportInput input;
  input.loan.name = "Thirty years";
  input.loan.amount = "100,000.00";
  input.loan.rate = "6.0000";
  input.loan.termYears = "30";
  Date64 due = Date64Make(2024, 1, 1, 0, 0, 0);
  for (int i = 0; i < 360; ++i, due = AddToDate(due, DateUnitMonths, 1))
    input.rows.push_back({DateToText(due, UserDateMask), "6.0000", "599.55", "500.00", "99.55", "0.00", "0.00",
                          "99,900.45", "0"});
  HtmlLook look;
  look.shading = true;
  look.rowBg = "bgcolor='#D6DFF7'";
  const std::string html = ComposeReportHtml(HtmlReportKind::Schedule, "Amortization Schedule", look, input, {}).html;
  QTextDocument document;
  LoadReportHtml(document, html);
  QTemporaryDir dir;
  const std::string pdf = dir.filePath("printed.pdf").toStdString();
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf));
  printer.setPageSize(QPageSize(QPageSize::Letter));
  const PageSetupValues setup{"Thirty years : Amortization Schedule&bPrinted &d", "Lender&bPage &p of &P", "0.625",
                              "0.625", "1.0", "0.75", "yes"};
  PrintReportDocument(document, printer, setup, "Vantorel : Amortization Schedule");
  const CommandResult text = RunCommand("pdftotext -layout '" + pdf + "' -");
  ASSERT_EQ(text.status, 0) << text.output;
  const int pages = Count(text.output, "\f");
  ASSERT_GT(pages, 2);
  EXPECT_NE(text.output.find("Page 1 of " + std::to_string(pages)), std::string::npos);
  EXPECT_NE(text.output.find("Page " + std::to_string(pages) + " of " + std::to_string(pages)), std::string::npos);
  // Every page carries the header line and the column headings.
  EXPECT_EQ(Count(text.output, "Thirty years : Amortization Schedule"), pages);
  EXPECT_EQ(Count(text.output, "Prin. Balance"), pages);
}

// The annual totals rows are bold italic in the document; the view keeps both
// although the cells' own rule asks for the normal weight.
TEST(ReportPrintingTest, AnnualTotalsRowsShowBoldAndItalic) {
  ShellTestApp();
  LocaleSetup(DotLocale());
  ReportInput input;
  input.loan.name = "Two years";
  input.options.annualTotals = true;
  Date64 due = Date64Make(2024, 1, 1, 0, 0, 0);
  for (int i = 0; i < 24; ++i, due = AddToDate(due, DateUnitMonths, 1))
    input.rows.push_back({DateToText(due, UserDateMask), "6.0000", "599.55", "500.00", "99.55", "0.00", "0.00",
                          "99,900.45", "0"});
  HtmlLook look;
  ASSERT_EQ(look.fontWeight, "normal");
  QTextDocument document;
  LoadReportHtml(document, ComposeReportHtml(HtmlReportKind::Schedule, "Amortization Schedule", look, input, {}).html);
  int totals = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QString text = it.fragment().text();
      if (!text.endsWith("totals:") && text != "7,194.60") continue;
      ++totals;
      EXPECT_GE(it.fragment().charFormat().fontWeight(), QFont::Bold) << text.toStdString();
      EXPECT_TRUE(it.fragment().charFormat().fontItalic()) << text.toStdString();
    }
  EXPECT_EQ(totals, 4);
}

// Prints `html` as the preview does on `paper` with the report's own page
// set-up and returns the words of the printed file.
std::vector<PdfWord> PrintedWords(const std::string& html, QPageSize::PageSizeId paper, const PageSetupValues& setup,
                                  const QTemporaryDir& dir) {
  QTextDocument document;
  LoadReportHtml(document, html);
  const std::string pdf = dir.filePath("printed.pdf").toStdString();
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf));
  printer.setPageSize(QPageSize(paper));
  PrintReportDocument(document, printer, setup, "Vantorel : Report");
  return PdfWords(pdf);
}

// A loan of `count` monthly payments from 1/1/2024, each showing `row` with its
// date put in, reported with payment numbers and annual totals.
ReportInput LoanOfLikePayments(const char* name, const char* amount, int count, AmortizationGrid::Row row) {
  ReportInput input;
  input.loan.name = name;
  input.loan.amount = amount;
  input.options.annualTotals = true;
  input.options.paymentNumbers = true;
  Date64 due = Date64Make(2024, 1, 1, 0, 0, 0);
  for (int i = 0; i < count; ++i, due = AddToDate(due, DateUnitMonths, 1)) {
    row[ColDate] = DateToText(due, UserDateMask);
    input.rows.push_back(row);
  }
  return input;
}

// The largest amounts in every HTML report, printed on both papers a report
// may go to: every figure prints whole, on one line, inside the page's body.
TEST(ReportPrintingTest, LargestFiguresPrintWholeOnBothPapers) {
  REQUIRE_TOOL("pdftotext");
  ShellTestApp();
  LocaleSetup(DotLocale());
  ReportInput input = LoanOfLikePayments("Largest loan", "999,999,999.99", 13,
                                         {"", "6.0000", "999,999,999.99", "999,999,999.99", "999,999,999.99",
                                          "999,999,999.99", "999,999,999.99", "999,999,999.99", "0"});
  input.rows[2][ColNoIntPaid] = "12.00";
  BreakevenTexts breakeven;
  breakeven.values = {"999,999,999.99", "999,999,999.99", "999,999,999.99", "999,999,999.99",
                      "999,999,999.99", "1,000.01", "1,000.00"};
  breakeven.total = "4,999,999,999.95";
  breakeven.savings = "0.01";
  breakeven.months = "499999999995";
  // The third row carries 12.00 of its interest on: the interest paid is that much less.
  const std::set<std::string> figures = {"999,999,999.99",    "$999,999,999.99",    "11,999,999,999.88",
                                         "12,999,999,999.87", "12,999,999,999.87*", "11,999,999,987.88",
                                         "12,999,999,987.87", "12,999,999,987.87*", "4,999,999,999.95",
                                         "499999999995"};
  QTemporaryDir dir;
  for (const HtmlReportKind kind : {HtmlReportKind::Schedule, HtmlReportKind::Summary, HtmlReportKind::Breakeven}) {
    const PageSetupValues setup = ReportPageSetup(kind, input.loan.name, "", false);
    for (const auto paper : {QPageSize::A4, QPageSize::Letter}) {
      for (const double size : {10.0, 11.0, 12.0}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(kind)) + " / " + std::to_string(paper) + " / " +
                     std::to_string(size));
        HtmlLook look;
        look.fontSize = size;
        const std::string html = ComposeReportHtml(kind, "Report", look, input, breakeven).html;
        const double width = QPageSize(paper).size(QPageSize::Point).width();
        const double left = textkit::ParseDoublePrefix(setup[2]) * 72;
        const double right = width - textkit::ParseDoublePrefix(setup[3]) * 72;
        int seen = 0;
        for (const PdfWord& word : PrintedWords(html, paper, setup, dir)) {
          if (word.text.find("99") == std::string::npos) continue;
          ++seen;
          EXPECT_TRUE(figures.contains(word.text)) << "split: " << word.text;
          EXPECT_GE(word.xMin, left - 1) << word.text;
          EXPECT_LE(word.xMax, right + 1) << word.text;
        }
        EXPECT_GE(seen, kind == HtmlReportKind::Breakeven ? 7 : 15);
      }
    }
  }
}

// An ordinary loan's figures, written plainly at the report size, print whole
// on one line too, the bold totals of the summary's narrow columns included.
TEST(ReportPrintingTest, OrdinaryFiguresPrintWholeAtTheReportSize) {
  REQUIRE_TOOL("pdftotext");
  ShellTestApp();
  LocaleSetup(DotLocale());
  const ReportInput input =
      LoanOfLikePayments("Ordinary loan", "300,000.00", 12,
                         {"", "7.0100", "2,546.10", "1,752.50", "793.60", "150.00", "25.00", "299,206.40", "0"});
  const std::set<std::string> figures = {"2,546.10",  "1,752.50",   "793.60",     "150.00",    "25.00",
                                         "299,206.40", "$300,000.00", "30,553.20", "21,030.00", "9,523.20",
                                         "1,800.00",  "300.00",     "30,553.20*", "21,030.00*", "9,523.20*",
                                         "1,800.00*", "300.00*",   "$299,206.40"};
  QTemporaryDir dir;
  for (const HtmlReportKind kind : {HtmlReportKind::Schedule, HtmlReportKind::Summary}) {
    const PageSetupValues setup = ReportPageSetup(kind, input.loan.name, "", false);
    for (const double size : {10.0, 12.0}) {
      for (const char* weight : {"normal", "bold"}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(kind)) + " / " + std::to_string(size) + " / " + weight);
        HtmlLook look;
        look.fontSize = size;
        look.fontWeight = weight;
        const std::string html = ComposeReportHtml(kind, "Report", look, input, {}).html;
        EXPECT_EQ(html.find("white-space"), std::string::npos);
        int seen = 0;
        for (const PdfWord& word : PrintedWords(html, QPageSize::A4, setup, dir)) {
          if (word.text.find_first_of("0123456789") != 0 && word.text[0] != '$') continue;
          if (word.text.find('.') == std::string::npos || word.text.find('/') != std::string::npos) continue;
          ++seen;
          EXPECT_TRUE(figures.contains(word.text)) << "split: " << word.text;
        }
        EXPECT_GE(seen, kind == HtmlReportKind::Summary ? 11 : 60);
      }
    }
  }
}

// Long names in the printed page's header and footer lines end before the
// text on the right of the line.
TEST(ReportPrintingTest, LongNamesInThePageLinesEndBeforeTheirRightText) {
  REQUIRE_TOOL("pdftotext");
  ShellTestApp();
  LocaleSetup(DotLocale());
  const std::string name =
      "Refinancing of the harbour warehouse and the adjoining cold storage buildings on the north pier together "
      "with the loading cranes the rail siding and the office block for the regional fishing cooperative";
  const PageSetupValues setup = ReportPageSetup(HtmlReportKind::Schedule, name, name, true);
  QTemporaryDir dir;
  const std::vector<PdfWord> words =
      PrintedWords("<html><body>Body</body></html>", QPageSize::Letter, setup, dir);
  int marks = 0;
  for (const PdfWord& mark : words) {
    if (mark.text != "Printed" && mark.text != "Page") continue;
    ++marks;
    for (const PdfWord& w : words) {
      if (w.yMin < mark.yMax && w.yMax > mark.yMin && w.xMin < mark.xMin) {
        EXPECT_LT(w.xMax, mark.xMin) << w.text << " runs under " << mark.text;
      }
    }
  }
  EXPECT_EQ(marks, 2);
  for (const PdfWord& w : words) EXPECT_LE(w.xMax, 8.5 * 72 - 0.625 * 72 + 1) << w.text;
}

}  // namespace
