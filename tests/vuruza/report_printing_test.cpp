// Printing a report document to a PDF file through the preview's print path:
// the page set-up's header and footer with their codes, repeated column
// headings, row shading.
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include "date_text.h"
#include "html_report.h"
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
  if (!HaveTool("pdftotext")) GTEST_SKIP() << "poppler-utils missing";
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

}  // namespace
