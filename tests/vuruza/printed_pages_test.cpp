// Printed pages read back from the file as a renderer puts them on paper:
// every page holds text and none is a block of ink, the comments follow the
// grand totals, and a page's last table row ends under its text.
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QSizeF>
#include <QString>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <cstddef>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "date64.h"
#include "date_text.h"
#include "form.h"
#include "html_look.h"
#include "html_report.h"
#include "ids.h"
#include "locale_settings.h"
#include "menu_command_env.h"
#include "open_loan.h"
#include "page_setup.h"
#include "pdf_test_support.h"
#include "program_state.h"
#include "report_input.h"
#include "report_input_fill.h"
#include "report_printing.h"
#include "schedule_grid.h"
#include "shell_test_env.h"
#include "test_locales.h"
#include "test_prerequisites.h"

using pdftest::GreyPage;
using pdftest::PdfWord;

namespace {

// A print of a report: its size, paper and way up.
struct Sheet {
  int points;
  QPageSize::PageSizeId paper;
  QPageLayout::Orientation way;
};

std::string Named(const Sheet& sheet) {
  return std::to_string(sheet.points) + " points on " + QPageSize::name(sheet.paper).toStdString() +
         (sheet.way == QPageLayout::Portrait ? " upright" : " across");
}

// The page's height in points, the way up it is printed.
double PageHeight(const Sheet& sheet) {
  const QSizeF size = QPageSize(sheet.paper).size(QPageSize::Point);
  return sheet.way == QPageLayout::Portrait ? size.height() : size.width();
}

// Prints `document` to `pdf` as the preview prints it on `sheet`'s paper.
void PrintOn(const QTextDocument& document, const Sheet& sheet, const PageSetupValues& setup, const std::string& pdf) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf));
  printer.setPageSize(QPageSize(sheet.paper));
  printer.setPageOrientation(sheet.way);
  PrintReportDocument(document, printer, setup, "Vantorel : Report");
}

// The number of pages of a file the toolkit wrote: its page tree's count.
int PagesOf(const std::string& pdf) {
  const std::string bytes = pdftest::ReadFile(pdf);
  std::smatch count;
  return std::regex_search(bytes, count, std::regex(R"(/Count (\d+))")) ? std::stoi(count[1]) : 0;
}

// The body of a printed page lies between the inch of its header line and
// the three quarters of an inch of its footer's.
bool InBody(const PdfWord& word, double pageHeight) { return word.yMin > 72 && word.yMax < pageHeight - 54; }

class PrintedPagesTest : public MenuCommandTest {};

// The loan of a converted version-7 file (360 monthly payments, a header
// text, two comments, one bold), its summary and its schedule with their
// comments. At 20 points on A4 the summary's comments' box ran over the foot
// of the page after the grand totals; its heading went to the next page
// inside the box's one cell, and the box was laid out pages further on: two
// pages of solid ink, an empty frame, then the box alone. Every page must hold
// text in its body, none be more than a fifth ink (a page of figures is a few
// hundredths at this resolution), and the comments' heading print after the
// grand totals, on the page of the first comment.
//
// The summary, a few pages, prints at every size from 8 to 24 points on both
// papers both ways up. The schedule, some twenty pages a print, prints on
// each paper each way up at a size where its pages break each way the
// printing handles: a table whose first row would begin at a page's foot
// sent to the next page (16 points on A4 across, 21 on Letter upright, 10 on
// Letter across), lines running on to the next page split (14 on A4
// upright), blank rows at page tops left out and rows sent to the next page
// whole (all four). The prints of a report are joined into one file, read
// back by one run of each tool.
TEST_F(PrintedPagesTest, EveryPageHoldsTextAndNoneIsABlockOfInk) {
  REQUIRE_TOOL("pdftoppm");
  REQUIRE_TOOL("pdftotext");
  REQUIRE_TOOL("qpdf");
  // As the converter writes tests/convert/fixtures/v71_odd_days.vnx; its golden test holds the two alike.
  ASSERT_EQ(OpenAsTheOpenCommand(*bench, std::string(TEST_FIXTURES) + "/../../convert/fixtures/v71_odd_days.expected.vnx"),
            OpenedLoan::Ready);
  shell_->form.SetState(GadgetCommentsOnSchedule, 1);
  shell_->form.SetState(GadgetCommentsOnSummary, 1);
  struct Report {
    HtmlReportKind kind;
    const char* title;
    std::vector<Sheet> sheets;
  };
  Report summary{HtmlReportKind::Summary, "Amortization Summary Report", {}};
  for (int points = 8; points <= 24; ++points)
    for (const auto paper : {QPageSize::A4, QPageSize::Letter})
      for (const auto way : {QPageLayout::Portrait, QPageLayout::Landscape})
        summary.sheets.push_back({points, paper, way});
  const Report schedule{HtmlReportKind::Schedule,
                        "Amortization Schedule",
                        {{14, QPageSize::A4, QPageLayout::Portrait},
                         {16, QPageSize::A4, QPageLayout::Landscape},
                         {21, QPageSize::Letter, QPageLayout::Portrait},
                         {10, QPageSize::Letter, QPageLayout::Landscape}}};
  QTemporaryDir dir;
  for (const Report& report : {summary, schedule}) {
    const bool isSummary = report.kind == HtmlReportKind::Summary;
    shell_->form.SetState(GadgetStyleSummary, isSummary ? 1 : 0);
    // The schedule in the loan's own style, the fancy grid.
    shell_->form.SetState(GadgetStyleFancyGrid, isSummary ? 0 : 1);
    const ReportInput input = FillReportInput(bench->form, bench->engine.state, Session, Program.ProgramFolder);
    const PageSetupValues setup =
        ReportPageSetup(report.kind, input.loan.name, input.prefs.lenderName, input.prefs.nameInFooter);
    int style = 0;
    HtmlLook look = OpeningLook(report.kind, input, style);
    std::vector<int> firstPages;
    std::string files;
    int pages = 0;
    for (std::size_t i = 0; i < report.sheets.size(); ++i) {
      look.fontSize = report.sheets[i].points;
      QTextDocument document;
      LoadReportHtml(document, ComposeReportHtml(report.kind, report.title, look, input, {}).html);
      const std::string pdf = dir.filePath(QString("print-%1.pdf").arg(i)).toStdString();
      PrintOn(document, report.sheets[i], setup, pdf);
      firstPages.push_back(pages + 1);
      pages += PagesOf(pdf);
      files += " '" + pdf + "'";
    }
    firstPages.push_back(pages + 1);
    const std::string joined = dir.filePath("joined.pdf").toStdString();
    const pdftest::CommandResult join = pdftest::RunCommand("qpdf --empty --pages" + files + " -- '" + joined + "'");
    ASSERT_EQ(join.status, 0) << join.output;
    const std::vector<GreyPage> ink = pdftest::GreyPages(joined, 10, dir.filePath("pages").toStdString());
    const std::vector<PdfWord> words = pdftest::PdfWords(joined);
    ASSERT_EQ(static_cast<int>(ink.size()), pages);
    for (std::size_t i = 0; i < report.sheets.size(); ++i) {
      const Sheet& sheet = report.sheets[i];
      SCOPED_TRACE(std::string(report.title) + " at " + Named(sheet));
      const int first = firstPages[i], last = firstPages[i + 1] - 1;
      for (int page = first; page <= last; ++page) {
        const std::string& dots = ink[static_cast<std::size_t>(page - 1)].dots;
        const auto dark = std::count_if(dots.begin(), dots.end(), [](char dot) { return static_cast<unsigned char>(dot) < 128; });
        EXPECT_LT(static_cast<double>(dark), 0.2 * static_cast<double>(dots.size()))
            << "page " << page - first + 1 << " of " << last - first + 1 << " is a block of ink";
        EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const PdfWord& word) {
          return word.page == page && InBody(word, PageHeight(sheet));
        })) << "page " << page - first + 1 << " of " << last - first + 1 << " holds no text";
      }
      const auto find = [&](const char* text) {
        return std::find_if(words.begin(), words.end(), [&](const PdfWord& word) {
          return word.page >= first && word.page <= last && word.text == text;
        });
      };
      // The summary's "GRAND TOTALS", the schedule's "TOTALS"; the first comment's "due".
      const auto totals = find(isSummary ? "GRAND" : "TOTALS"), heading = find("ADDITIONAL"), comment = find("due");
      ASSERT_TRUE(totals != words.end() && heading != words.end() && comment != words.end());
      EXPECT_TRUE(totals->page < heading->page || (totals->page == heading->page && totals->yMax < heading->yMin));
      EXPECT_EQ(heading->page, comment->page) << "the heading stands alone at a page's foot";
    }
  }
}

// The grid's lines across a printed page: runs of dot rows in which most of
// the dots between the margins are dark, top to bottom, as their first and
// last dot row.
std::vector<std::pair<int, int>> GridLines(const GreyPage& page, int dpi) {
  const int left = static_cast<int>(0.625 * dpi) + 2, right = page.width - left;
  std::vector<std::pair<int, int>> lines;
  for (int y = 0; y < page.height; ++y) {
    int dark = 0;
    for (int x = left; x < right; ++x) dark += page.At(x, y) < 160;
    if (dark < 0.6 * (right - left)) continue;
    if (!lines.empty() && lines.back().second == y - 1)
      lines.back().second = y;
    else
      lines.emplace_back(y, y);
  }
  return lines;
}

// A row that would run over a page's end goes to the next page whole; the
// row before it, the last of its page, used to be printed down to the page's
// foot, shaded to twice its height and empty below its text, with a thick
// rule of the grid's black under it. A schedule in the fancy grid, shaded,
// printed as the issue saw it (24 points on Letter both ways up, 12 points on
// A4 and Letter): on every page but the last, the grid's line under the last
// row is about as thin as the others, and that row no taller than the tallest of
// the rows above it.
TEST(PrintedRowsTest, ThePagesLastRowEndsUnderItsText) {
  REQUIRE_TOOL("pdftoppm");
  ShellTestApp();
  LocaleSetup(DotLocale());
  ReportInput input;
  input.loan.name = "Fancy grid";
  input.loan.amount = "100,000.00";
  input.options.annualTotals = true;
  input.options.paymentNumbers = true;
  Date64 due = Date64Make(2024, 1, 1, 0, 0, 0);
  for (int i = 0; i < 72; ++i, due = AddToDate(due, DateUnitMonths, 1))
    input.rows.push_back({DateToText(due, UserDateMask), "6.0000", "599.55", "500.00", "99.55", "0.00", "0.00",
                          "99,900.45", "0"});
  HtmlLook look;
  look.shading = true;
  ApplyShadingRule(look, 2);
  const PageSetupValues setup = ReportPageSetup(HtmlReportKind::Schedule, input.loan.name, "", false);
  const Sheet sheets[] = {{24, QPageSize::Letter, QPageLayout::Portrait},
                          {24, QPageSize::Letter, QPageLayout::Landscape},
                          {12, QPageSize::A4, QPageLayout::Portrait},
                          {12, QPageSize::Letter, QPageLayout::Portrait}};
  constexpr int kDpi = 150;
  QTemporaryDir dir;
  const std::string pdf = dir.filePath("printed.pdf").toStdString();
  for (const Sheet& sheet : sheets) {
    SCOPED_TRACE(Named(sheet));
    look.fontSize = sheet.points;
    QTextDocument document;
    LoadReportHtml(document, ComposeReportHtml(HtmlReportKind::Schedule, "Report", look, input, {}).html);
    PrintOn(document, sheet, setup, pdf);
    const std::vector<GreyPage> pages = pdftest::GreyPages(pdf, kDpi, dir.filePath("pages").toStdString());
    ASSERT_GE(pages.size(), 2u);
    for (std::size_t page = 0; page + 1 < pages.size(); ++page) {
      SCOPED_TRACE("page " + std::to_string(page + 1));
      const std::vector<std::pair<int, int>> lines = GridLines(pages[page], kDpi);
      ASSERT_GE(lines.size(), 4u);
      int thinnest = pages[page].height, tallest = 0;
      for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
        thinnest = std::min(thinnest, lines[k].second - lines[k].first + 1);
        if (k > 0) tallest = std::max(tallest, lines[k].first - lines[k - 1].second);
      }
      const auto& under = lines.back();
      const auto& over = lines[lines.size() - 2];
      // A point more than the thinnest, for the dots a line may straddle.
      EXPECT_LE(under.second - under.first + 1, thinnest + kDpi / 72) << "a thick rule under the last row";
      EXPECT_LE(under.first - over.second, tallest + sheet.points * kDpi / 72 / 4) << "the last row stretched";
    }
  }
}

}  // namespace
