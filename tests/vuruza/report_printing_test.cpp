// Printing a report document to a PDF file through the preview's print path:
// the page set-up's header and footer with their codes, repeated column
// headings, row shading.
#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontDialog>
#include <QIntValidator>
#include <QLineEdit>
#include <QListView>
#include <QPageSize>
#include <QPrinter>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "date64.h"
#include "date_text.h"
#include "decimal_text.h"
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

// The sizes the preview's font dialog offers, for the report font: those of its
// size list, each raised to the 8 points a report takes at least, and the
// largest its size box takes typed.
std::set<double> SizesTheFontDialogOffers(const QFontDialog& dialog) {
  std::set<double> sizes;
  for (const QListView* list : dialog.findChildren<QListView*>()) {
    std::set<double> listed;
    bool allNumbers = list->model()->rowCount() > 0;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
      bool number = false;
      listed.insert(std::max(8, list->model()->index(row, 0).data().toString().toInt(&number)));
      allNumbers = allNumbers && number;
    }
    if (allNumbers) sizes.insert(listed.begin(), listed.end());
  }
  for (const QLineEdit* line : dialog.findChildren<QLineEdit*>())
    if (const auto* whole = qobject_cast<const QIntValidator*>(line->validator())) sizes.insert(whole->top());
  return sizes;
}

// Every report printed on A4, the narrower paper, in the report font at every
// size the font dialog offers, in Arial and in the face the dialog opens at
// for it (another face where Arial is not installed, often a wider one), with
// the widest figures, long names, long header texts and comments: every word
// prints inside the page's body across and on the paper, each figure whole,
// and the labels and figures are all there. A cell too narrow for its text
// wraps it between words; a word or a figure wider than its room is set
// smaller.
TEST(ReportPrintingTest, EveryWordPrintsInsideThePageAtEverySizeTheFontDialogOffers) {
  REQUIRE_TOOL("pdftotext");
  ShellTestApp();
  LocaleSetup(DotLocale());
  const QFontDialog dialog(QFont("Arial", 10));
  const std::set<double> sizes = SizesTheFontDialogOffers(dialog);
  for (const double size : {8.0, 10.0, 12.0, 72.0}) ASSERT_TRUE(sizes.contains(size)) << size;
  const std::string opened = dialog.currentFont().family().toStdString();
  const std::string name =
      "Refinancing of the harbour warehouse and the adjoining cold storage buildings on the north pier for the "
      "regional fishing cooperative";
  ReportInput input = LoanOfLikePayments(name.c_str(), "999,999,999.99", 13,
                                         {"", "6.0000", "999,999,999.99", "999,999,999.99", "999,999,999.99",
                                          "999,999,999.99", "999,999,999.99", "999,999,999.99", "0"});
  input.options.headerFileRead = true;
  const std::string longWord(120, 'X');
  input.options.headerLines = {"h1=" + name + "~Arial~12~1~0~0~1", "h2=" + longWord + "~Arial~12~0~0~0~1"};
  input.options.commentsOnSchedule = input.options.commentsOnSummary = true;
  input.options.comments[0] = {name, "1"};
  BreakevenTexts breakeven;
  breakeven.name = name;
  breakeven.step1 = "STEP 1 - Enter your actual/estimated refinancing closing costs:";
  breakeven.step2 = "STEP 2 - Compute your monthly savings:";
  breakeven.labels = {"Loan fees and points:", "Credit reports:", "Title searches:", "Appraisal fees:", "Other:",
                      "Current monthly payment:", "Estimated monthly payment after refinancing:"};
  breakeven.values = {"999,999,999.99", "999,999,999.99", "999,999,999.99", "999,999,999.99",
                      "999,999,999.99", "999,999,999.99", "999,999,999.98"};
  breakeven.total = "4,999,999,999.95";
  breakeven.savings = "0.01";
  breakeven.months = "499999999995";
  const std::set<std::string> figures = {"999,999,999.99",    "$999,999,999.99",    "999,999,999.98",
                                         "11,999,999,999.88", "12,999,999,999.87", "12,999,999,999.87*",
                                         "4,999,999,999.95",  "499999999995"};
  // Labels and figures of each report that must all be printed.
  const std::map<HtmlReportKind, std::vector<std::string>> printed = {
      {HtmlReportKind::Schedule,
       {"Due", "Date", "Prin.", "Balance", "totals:", "TOTALS", "cooperative", longWord, "$999,999,999.99",
        "999,999,999.99", "12,999,999,999.87"}},
      {HtmlReportKind::Summary,
       {"Interest", "Balance", "GRAND", "TOTALS", "cooperative", longWord, "999,999,999.99", "12,999,999,999.87*"}},
      {HtmlReportKind::Breakeven,
       {"Breakeven", "Calculation", "Number", "months", "even", "costs:", "cooperative", "999,999,999.98",
        "4,999,999,999.95", "499999999995"}}};
  QTemporaryDir dir;
  for (const HtmlReportKind kind : {HtmlReportKind::Schedule, HtmlReportKind::Summary, HtmlReportKind::Breakeven}) {
    const PageSetupValues setup = ReportPageSetup(kind, name, name, true);
    const QSizeF page = QPageSize(QPageSize::A4).size(QPageSize::Point);
    const double left = textkit::ParseDoublePrefix(setup[2]) * 72;
    const double right = page.width() - textkit::ParseDoublePrefix(setup[3]) * 72;
    for (const std::string& face : std::set<std::string>{"Arial", opened}) {
      for (const double size : sizes) {
        SCOPED_TRACE(std::to_string(static_cast<int>(kind)) + " in " + face + " " + std::to_string(size) + "pt");
        HtmlLook look;
        look.fontName = face;
        look.fontSize = size;
        const std::string html = ComposeReportHtml(kind, "Report", look, input, breakeven).html;
        const std::vector<PdfWord> words = PrintedWords(html, QPageSize::A4, setup, dir);
        for (const PdfWord& word : words) {
          EXPECT_GE(word.xMin, left - 1) << word.text;
          EXPECT_LE(word.xMax, right + 1) << word.text;
          EXPECT_GE(word.yMin, 0) << word.text;
          EXPECT_LE(word.yMax, page.height()) << word.text;
          if (word.text.find("99") != std::string::npos) {
            EXPECT_TRUE(figures.contains(word.text)) << "split: " << word.text;
          }
        }
        for (const std::string& text : printed.at(kind))
          EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == text; }))
              << "missing: " << text;
      }
    }
  }
}

// A paragraph, and a cell, whose lines run on to the next page print each line
// once, inside the page: none is written again above the next page's top,
// where the clip hides it on paper but a reader's search finds it.
TEST(ReportPrintingTest, LinesRunningOnToTheNextPagePrintOnceInsideThePage) {
  REQUIRE_TOOL("pdftotext");
  ShellTestApp();
  std::string lines;
  for (int i = 0; i < 90; ++i) lines += "Line " + std::to_string(i) + "<br>";
  const PageSetupValues setup{"", "", "1", "1", "1", "1", "yes"};
  QTemporaryDir dir;
  for (const std::string& html :
       {"<html><body><p>" + lines + "</p></body></html>",
        "<html><body><table width='100%'><tr><td>" + lines + "</td><td>Beside</td></tr></table></body></html>"}) {
    const std::vector<PdfWord> words = PrintedWords(html, QPageSize::A4, setup, dir);
    ASSERT_FALSE(words.empty());
    EXPECT_GE(words.back().page, 2);
    std::set<std::string> numbers;
    for (const PdfWord& word : words) {
      EXPECT_GE(word.yMin, 72 - 1) << word.text;
      EXPECT_LE(word.yMax, 842 - 72 + 1) << word.text;
      if (word.text != "Line" && word.text != "Beside") {
        EXPECT_TRUE(numbers.insert(word.text).second) << "twice: " << word.text;
      }
    }
    EXPECT_EQ(numbers.size(), 90u);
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


// A loan's name of 221 characters and a lender's of over a hundred, with four
// long header texts beside them.
const std::string kLongLoanName =
    "Refinancing of the harbour warehouse and the adjoining cold storage buildings on the north pier together with "
    "the loading cranes the rail siding and the office block for the regional fishing cooperative number twenty";
const std::string kLongLender =
    "First Regional Savings and Loan Association of the Northern Coastal Counties Mortgage Department Branch Number "
    "Seven";

ReportInput WithLongTexts(ReportInput input) {
  input.options.headerFileRead = true;
  for (int i = 1; i <= 4; ++i)
    input.options.headerLines.push_back("h" + std::to_string(i) + "=" + kLongLoanName + "~Arial~12~" +
                                        (i % 2 ? "1" : "0") + "~0~0~1");
  return input;
}

// The words of a printed page line (the header's band above the body or the
// footer's below it) in their order, joined by blanks.
std::string LineOnPage(const std::vector<PdfWord>& words, int page, double fromY, double toY) {
  std::string line;
  for (const PdfWord& word : words)
    if (word.page == page && word.yMin >= fromY && word.yMax <= toY) line += (line.empty() ? "" : " ") + word.text;
  return line;
}

// `line` is `left` shortened at a word's end with an ellipsis, or `left`
// whole, then `right` whole.
void ExpectShortenedBetweenWords(const std::string& line, const std::string& left, const std::string& right) {
  ASSERT_TRUE(line.ends_with(" " + right)) << line;
  const std::string shown = line.substr(0, line.size() - right.size() - 1);
  if (shown == left) return;
  const std::string ellipsis = "\u2026";
  ASSERT_TRUE(shown.ends_with(ellipsis)) << line;
  const std::string start = shown.substr(0, shown.size() - ellipsis.size());
  EXPECT_GT(start.size(), 20u) << line;
  EXPECT_TRUE(left.starts_with(start) && left[start.size()] == ' ') << "cut inside a word: " << line;
}

// Every page of a schedule or summary of a long loan carries its header, the
// title shortened between words beside "Printed" and the date whole, and its
// footer, the lender shortened between words beside the page number whole;
// the breakeven report has the footer alone. At every report size, on both
// papers.
TEST(ReportPrintingTest, LongNamesAreShortenedBetweenWordsInThePageLinesOfEveryPage) {
  REQUIRE_TOOL("pdftotext");
  ShellTestApp();
  LocaleSetup(DotLocale());
  const ReportInput input = WithLongTexts(LoanOfLikePayments(
      kLongLoanName.c_str(), "999,999,999.99", 60,
      {"", "12.0000", "10,586,125.94", "9,999,999.99", "286,125.95", "99,999.99", "99,999.99", "999,713,874.04", "0"}));
  BreakevenTexts breakeven;
  breakeven.name = kLongLoanName;
  const std::string date = FormatDate64Locale(Date64Now());
  QTemporaryDir dir;
  for (const HtmlReportKind kind : {HtmlReportKind::Schedule, HtmlReportKind::Summary, HtmlReportKind::Breakeven}) {
    const PageSetupValues setup = ReportPageSetup(kind, input.loan.name, kLongLender, true);
    const std::string title = setup[0].substr(0, setup[0].find("&b"));
    for (const auto paper : {QPageSize::A4, QPageSize::Letter}) {
      const double height = QPageSize(paper).size(QPageSize::Point).height();
      for (const double size : {8.0, 16.0, 24.0}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(kind)) + " / " + std::to_string(paper) + " / " +
                     std::to_string(size));
        HtmlLook look;
        look.fontSize = size;
        const std::vector<PdfWord> words =
            PrintedWords(ComposeReportHtml(kind, "Report", look, input, breakeven).html, paper, setup, dir);
        ASSERT_FALSE(words.empty());
        const int pages = words.back().page;
        for (int page = 1; page <= pages; ++page) {
          SCOPED_TRACE("page " + std::to_string(page));
          const std::string header = LineOnPage(words, page, 0, 72);
          if (kind == HtmlReportKind::Breakeven)
            EXPECT_EQ(header, "");
          else
            ExpectShortenedBetweenWords(header, title, "Printed " + date);
          ExpectShortenedBetweenWords(LineOnPage(words, page, height - 54, height), kLongLender,
                                      kind == HtmlReportKind::Breakeven
                                          ? "Printed " + date
                                          : "Page " + std::to_string(page) + " of " + std::to_string(pages));
        }
      }
    }
  }
}


// A heading printed at the foot of a page, above the page's end, with what it
// heads below that end: the top margin is set so that the page ends between
// the heading and its first following line, and a little above and below.
// Each heading then prints on the page of what it heads.
TEST(ReportPrintingTest, AHeadingGoesToThePageOfWhatItHeads) {
  REQUIRE_TOOL("pdftotext");
  ShellTestApp();
  LocaleSetup(DotLocale());
  ReportInput input = LoanOfLikePayments(
      "Harbour", "100,000.00", 8,
      {"", "6.0000", "599.55", "500.00", "99.55", "0.00", "0.00", "99,900.45", "0"});
  input.options.commentsOnSchedule = input.options.commentsOnSummary = true;
  input.options.comments[0] = {"Balloon payment due after the twelfth payment", "0"};
  input.options.comments[1] = {"Rates reviewed yearly", "1"};
  BreakevenTexts breakeven;
  breakeven.name = "Harbour";
  breakeven.step1 = "STEP 1 - Enter your actual/estimated refinancing closing costs:";
  breakeven.step2 = "STEP 2 - Compute your monthly savings:";
  breakeven.labels = {"Loan fees and points:", "Credit reports:", "Title searches:", "Appraisal fees:", "Other:",
                      "Current monthly payment:", "Estimated monthly payment after refinancing:"};
  breakeven.values = {"1,000.00", "50.00", "200.00", "300.00", "0.00", "900.00", "800.00"};
  breakeven.total = "1,550.00";
  breakeven.savings = "100.00";
  breakeven.months = "15.50";
  struct Heading {
    HtmlReportKind kind;
    const char* word;      // a word of the heading,
    int occurrence;        // which one of the report's words of that text
    const char* follower;  // the first word of what it heads, found once in the report
  } headings[] = {{HtmlReportKind::Schedule, "ADDITIONAL", 0, "Balloon"},
                  {HtmlReportKind::Summary, "ADDITIONAL", 0, "Balloon"},
                  {HtmlReportKind::Breakeven, "STEP", 0, "Loan"},
                  {HtmlReportKind::Breakeven, "STEP", 1, "Current"}};
  QTemporaryDir dir;
  for (const Heading& h : headings) {
    for (const double size : {10.0, 16.0}) {
      SCOPED_TRACE(std::string(h.word) + " " + std::to_string(h.occurrence) + " in " +
                   std::to_string(static_cast<int>(h.kind)) + " at " + std::to_string(size));
      HtmlLook look;
      look.fontSize = size;
      const std::string html = ComposeReportHtml(h.kind, "Report", look, input, breakeven).html;
      PageSetupValues setup = ReportPageSetup(h.kind, input.loan.name, "", false);
      const auto printedAt = [&](double topMargin) {
        setup[4] = std::to_string(topMargin / 72);
        const std::vector<PdfWord> words = PrintedWords(html, QPageSize::A4, setup, dir);
        std::vector<PdfWord> found(2);
        int seen = 0;
        for (const PdfWord& word : words) {
          if (word.text == h.word && seen++ == h.occurrence) found[0] = word;
          if (word.text == h.follower && found[1].page == 0) found[1] = word;
        }
        return found;
      };
      // Where both stand, seen from the body's top, with the page's end far below.
      const std::vector<PdfWord> high = printedAt(36);
      ASSERT_EQ(high[0].page, 1);
      ASSERT_EQ(high[1].page, 1);
      const double height = QPageSize(QPageSize::A4).size(QPageSize::Point).height();
      const double between = (high[0].yMax + high[1].yMax) / 2 - 36;
      for (const double offset : {-4.0, 0.0, 4.0}) {
        const std::vector<PdfWord> placed = printedAt(height - 54 - between + offset);
        ASSERT_GT(placed[0].page, 0) << offset;
        EXPECT_EQ(placed[0].page, placed[1].page) << offset;
      }
    }
  }
}


// The size in points a word is printed in, from its height beside that of
// `reference`, printed in `referencePoints` of the same face.
double PointsOf(const PdfWord& word, const PdfWord& reference, double referencePoints) {
  return referencePoints * (word.yMax - word.yMin) / (reference.yMax - reference.yMin);
}

// The schedule and the summary of the largest loan the program takes, printed
// at every size from 8 to 24 points on both papers. A table too wide for the
// page is set at the largest whole size at which it fits: its headings and
// its widest figure print in whole points, inside the page, and never smaller
// than they print at a smaller size the user could choose.
TEST(ReportPrintingTest, TablesTooWideAreSetAtTheLargestWholeSizeThatFits) {
  REQUIRE_TOOL("pdftotext");
  ShellTestApp();
  LocaleSetup(DotLocale());
  const ReportInput input = LoanOfLikePayments(
      "Largest loan", "999,999,999.99", 14,
      {"", "12.0000", "10,586,125.94", "9,999,999.99", "286,125.95", "99,999.99", "99,999.99", "999,713,874.04", "0"});
  struct Case {
    HtmlReportKind kind;
    const char* heading;  // a word of the table's heading row
    const char* figure;   // its widest figure
  } cases[] = {{HtmlReportKind::Schedule, "Prin.", "10,586,125.94"},
               {HtmlReportKind::Summary, "Remaining", "127,033,511.28"}};
  QTemporaryDir dir;
  for (const Case& c : cases) {
    const PageSetupValues setup = ReportPageSetup(c.kind, input.loan.name, "", false);
    for (const auto paper : {QPageSize::A4, QPageSize::Letter}) {
      const double width = QPageSize(paper).size(QPageSize::Point).width();
      double heading = 0, figure = 0;  // as printed at the size before
      for (int size = 8; size <= 24; ++size) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " / " + std::to_string(paper) + " / " +
                     std::to_string(size));
        HtmlLook look;
        look.fontSize = size;
        const std::vector<PdfWord> words =
            PrintedWords(ComposeReportHtml(c.kind, "Report", look, input, {}).html, paper, setup, dir);
        const auto first = [&](const char* text) {
          return std::find_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == text; });
        };
        const auto printed = first("Printed"), head = first(c.heading), widest = first(c.figure);
        ASSERT_TRUE(printed != words.end() && head != words.end() && widest != words.end());
        for (const PdfWord& word : words) {
          EXPECT_GE(word.xMin, 0.625 * 72 - 1) << word.text;
          EXPECT_LE(word.xMax, width - 0.625 * 72 + 1) << word.text;
        }
        const double headingNow = PointsOf(*head, *printed, 8), figureNow = PointsOf(*widest, *printed, 8);
        EXPECT_NEAR(headingNow, std::round(headingNow), 0.15);
        EXPECT_NEAR(figureNow, std::round(figureNow), 0.15);
        EXPECT_LE(headingNow, size - 1 + 0.15);
        EXPECT_GE(headingNow, heading - 0.15) << "headings smaller than at " << size - 1 << " points";
        EXPECT_GE(figureNow, figure - 0.15) << "figures smaller than at " << size - 1 << " points";
        // Once the table is too wide for the page, it is set at one size,
        // whatever larger size the user chose.
        if (heading > 0 && heading < size - 2 - 0.5) {
          EXPECT_NEAR(headingNow, heading, 0.15) << "set otherwise than at " << size - 1 << " points";
          EXPECT_NEAR(figureNow, figure, 0.15) << "set otherwise than at " << size - 1 << " points";
        }
        heading = headingNow;
        figure = figureNow;
      }
    }
  }
}

// The words of page `page` by line, top to bottom, each line's left to right.
std::vector<std::vector<PdfWord>> LinesOfPage(const std::vector<PdfWord>& words, int page) {
  std::vector<PdfWord> on;
  std::copy_if(words.begin(), words.end(), std::back_inserter(on), [page](const PdfWord& w) { return w.page == page; });
  std::sort(on.begin(), on.end(), [](const PdfWord& a, const PdfWord& b) { return a.yMin < b.yMin; });
  std::vector<std::vector<PdfWord>> lines;
  for (const PdfWord& word : on) {
    if (lines.empty() || std::abs(word.yMin - lines.back().front().yMin) > 1) lines.emplace_back();
    lines.back().push_back(word);
  }
  for (auto& line : lines)
    std::sort(line.begin(), line.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
  return lines;
}

// The column labels of the schedule and the summary of a loan of many
// payments, printed on A4 at every size from 8 to 24 points: each label
// prints whole on its line of the heading ("Ins/Taxes", not "Ins/" over
// "Taxes"), with a gap to the next label of at least two blanks of its size,
// which are about half its height.
TEST(ReportPrintingTest, ColumnLabelsPrintWholeAndApartAtEverySize) {
  REQUIRE_TOOL("pdftotext");
  ShellTestApp();
  LocaleSetup(DotLocale());
  const ReportInput input = LoanOfLikePayments(
      "Weekly", "250,000.00", 60, {"", "6.5000", "336.87", "311.64", "25.23", "0.00", "0.00", "249,974.77", "0"});
  using Line = std::vector<std::string>;
  const struct {
    HtmlReportKind kind;
    std::vector<Line> heading;  // its lines, label by label
  } cases[] = {
      {HtmlReportKind::Schedule,
       {{"#", "Due Date", "Payment", "Interest", "Principal", "Ins/Taxes", "Other", "Prin. Balance"}}},
      {HtmlReportKind::Summary,
       {{"Payment", "Total", "Interest", "Principal", "Insur/", "Other", "Balance"},
        {"Year", "Payments", "Paid", "Paid", "Taxes Pd", "Paid", "Remaining"}}},
  };
  QTemporaryDir dir;
  for (const auto& c : cases) {
    const PageSetupValues setup = ReportPageSetup(c.kind, input.loan.name, "", false);
    for (int size = 8; size <= 24; ++size) {
      SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " at " + std::to_string(size) + " points");
      HtmlLook look;
      look.fontSize = size;
      const std::vector<std::vector<PdfWord>> lines =
          LinesOfPage(PrintedWords(ComposeReportHtml(c.kind, "Report", look, input, {}).html, QPageSize::A4, setup, dir), 1);
      for (const Line& labels : c.heading) {
        std::string expected;
        for (const std::string& label : labels) expected += (expected.empty() ? "" : " ") + label;
        const auto printed = std::find_if(lines.begin(), lines.end(), [&](const std::vector<PdfWord>& line) {
          std::string text;
          for (const PdfWord& word : line) text += (text.empty() ? "" : " ") + word.text;
          return text == expected;
        });
        if (printed == lines.end()) {
          ADD_FAILURE() << "no line reads \"" << expected << "\": a label is broken or missing";
          continue;
        }
        std::size_t at = 0;
        for (std::size_t k = 0; k + 1 < labels.size(); ++k) {
          at += static_cast<std::size_t>(std::count(labels[k].begin(), labels[k].end(), ' ')) + 1;
          const PdfWord& end = (*printed)[at - 1];
          const PdfWord& next = (*printed)[at];
          EXPECT_GE(next.xMin - end.xMax, (end.yMax - end.yMin) / 2) << labels[k] << " | " << labels[k + 1];
        }
      }
    }
  }
}

// The column labels as the preview's view shows them, at every size from 8
// to 24 points, in a view as wide as the preview's: a label stands at least
// half its height from the label beside it on its line. At 20 points the
// summary's "Principal Paid" and "Insur/ Taxes Pd" read as one run of words.
TEST(ReportViewTest, ColumnLabelsShowApartAtEverySize) {
  ShellTestApp();
  LocaleSetup(DotLocale());
  const ReportInput input = LoanOfLikePayments(
      "Weekly", "250,000.00", 60, {"", "6.5000", "336.87", "311.64", "25.23", "0.00", "0.00", "249,974.77", "0"});
  for (const HtmlReportKind kind : {HtmlReportKind::Schedule, HtmlReportKind::Summary}) {
    for (int size = 8; size <= 24; ++size) {
      SCOPED_TRACE(std::to_string(static_cast<int>(kind)) + " at " + std::to_string(size) + " points");
      HtmlLook look;
      look.fontSize = size;
      QTextDocument document;
      LoadReportHtml(document, ComposeReportHtml(kind, "Report", look, input, {}).html);
      document.setPageSize(QSizeF(770, -1));
      const QAbstractTextDocumentLayout& layout = *document.documentLayout();
      layout.documentSize();
      QTextTable* labels = nullptr;
      for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame); table && table->format().headerRowCount() > 0) labels = table;
      ASSERT_NE(labels, nullptr);
      // Each line of the label row: the text of each cell on it, left to right.
      std::map<int, std::vector<QRectF>> lines;
      for (int column = 0; column < labels->columns(); ++column) {
        const QTextBlock block = document.findBlock(labels->cellAt(0, column).firstPosition());
        const QRectF at = layout.blockBoundingRect(block);
        for (int line = 0; line < block.layout()->lineCount(); ++line)
          if (const QTextLine text = block.layout()->lineAt(line); text.textLength() > 0)
            lines[line].push_back(text.naturalTextRect().translated(at.topLeft()));
      }
      for (const auto& [line, texts] : lines)
        for (std::size_t k = 1; k < texts.size(); ++k)
          EXPECT_GE(texts[k].left() - texts[k - 1].right(), texts[k].height() / 2)
              << "line " << line << ", labels " << k - 1 << " and " << k;
    }
  }
}

}  // namespace
