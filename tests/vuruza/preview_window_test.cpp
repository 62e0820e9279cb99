// The report preview on the real widgets offscreen: it opens with the report,
// recomposes on style, shading, escrow and font, keeps the loan and its report
// options as they are, deletes its temporary file, restores the user's page
// set-up and keeps its place when asked.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFont>
#include <QFontDialog>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QObject>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QScrollBar>
#include <QSize>
#include <QString>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>
#include <QToolBar>
#include <QWidget>

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "date64.h"
#include "event_deadline.h"
#include "file_dialog_wait.h"
#include "date_text.h"
#include "form.h"
#include "gadget_registry.h"
#include "header_text_file.h"
#include "ids.h"
#include "locale_settings.h"
#include "main_window.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "menu_command_env.h"
#include "page_setup.h"
#include "pdf_test_support.h"
#include "preferences.h"
#include "preview_pictures.h"
#include "preview_placement.h"
#include "preview_window.h"
#include "print_commands.h"
#include "program_state.h"
#include "qt_test_env.h"
#include "report_paper.h"
#include "scaled_run.h"
#include "open_loan.h"
#include "settings_keys.h"
#include "settings_store.h"
#include "shown_whole.h"
#include "test_locales.h"
#include "test_prerequisites.h"
#include "window_placement.h"

namespace {

// Where the report printer's choices have always been kept.
constexpr const char* kPageSetupKey = "Software\\Vantorel\\ReportBrowser\\PageSetup";
constexpr const char* kBrowserMainKey = "Software\\Vantorel\\ReportBrowser\\Main";

class PreviewWindowTest : public MenuCommandTest {
 protected:
  void SetUp() override {
    MenuCommandTest::SetUp();
    // The page set-up lives in the per-user settings store; other test programs
    // that open the preview run at the same time, so this one keeps its own.
    std::filesystem::create_directories(settings_);
    ::setenv("XDG_CONFIG_HOME", settings_.c_str(), 1);
    ForgetSavedPageSetup();
    PrefUseColor = 1;
    PrefRowColor = 0;
    PrefReportStyle = 0;
    shell_->form.SetText(GadgetLoanName, "Cottage & Co");
    shell_->form.SetText(GadgetFirstPaymentDate, "06/20/2013");
    for (const char* date : {"06/20/2013", "07/20/2013"})
      shell_->form.AppendListRow(GadgetScheduleGrid, {"", date, "7.2500", "923.57", "725.00", "73.57", "125.00",
                                                      "0.00", "119,926.43"});
  }
  void TearDown() override {
    std::filesystem::remove_all(settings_);
    MenuCommandTest::TearDown();
  }
  const std::string settings_ =
      (std::filesystem::temp_directory_path() / ("preview-settings-" + std::to_string(::getpid()))).string();
  std::string Report() const {
    std::ifstream in(File("~pprept.html"), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // Runs the preview of `param`; `inside` acts on the open window, then it closes.
  void Preview(const std::string& param, const std::function<void()>& inside) {
    bench->session.FormParam = param;
    QTimer::singleShot(0, [&] {
      inside();
      if (QWidget* window = WindowWidget(WindowReportPreview)) window->close();
    });
    PreviewWindow(*bench);
  }
  QComboBox* Styles() { return qobject_cast<QComboBox*>(GadgetWidget(GadgetPreviewStyle)); }
  QCheckBox* Box(int id) { return qobject_cast<QCheckBox*>(GadgetWidget(id)); }
  // Clicks the open preview's "Preview" button; `inside` acts on the print
  // preview page, which then closes.
  void OnPrintPreview(const std::function<void(QPrintPreviewDialog&)>& inside) {
    bool reached = false;
    QTimer::singleShot(0, [&] {
      auto* page = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
      if (!page) return;
      reached = true;
      inside(*page);
      page->reject();
    });
    QToolBar* toolbar = WindowWidget(WindowReportPreview)->findChild<QToolBar*>();
    for (QAction* action : toolbar->actions())
      if (action->text() == "Preview") QTest::mouseClick(toolbar->widgetForAction(action), Qt::LeftButton);
    EXPECT_TRUE(reached);
  }
  // Kept in the temporary folder, where a person can look at it after the run.
  static QString Shot(const char* name) { return QDir::temp().filePath(name); }
};

TEST_F(PreviewWindowTest, OpensWithTheReportAndRecomposesOnEachControl) {
  std::string first, plain, unshaded;
  bool escrowEnabled = true;
  Preview("0~Amortization Schedule", [&] {
    first = Report();
    escrowEnabled = Box(GadgetPreviewHideEscrow)->isEnabled();
    Styles()->setCurrentIndex(1);
    plain = Report();
    Styles()->setCurrentIndex(0);
    Box(GadgetPreviewShading)->click();
    unshaded = Report();
    QWidget* window = WindowWidget(WindowReportPreview);
    ASSERT_NE(window, nullptr);
    window->grab().save(QString::fromStdString(File("preview.png")));
  });
  EXPECT_NE(first.find("<b>Cottage &amp; Co</b>"), std::string::npos);
  EXPECT_NE(first.find("cellpadding='1' bgcolor='#FFFFFF'><THEAD>"), std::string::npos);
  EXPECT_NE(plain.find("cellpadding='1' bgcolor='#000000'><THEAD>"), std::string::npos);
  EXPECT_NE(first.find("bgcolor='#D6DFF7'"), std::string::npos);
  EXPECT_EQ(unshaded.find("bgcolor='#D6DFF7'"), std::string::npos);
  // Insurance amounts in the schedule: the escrow columns cannot be hidden.
  EXPECT_FALSE(escrowEnabled);
  EXPECT_FALSE(std::filesystem::exists(File("~pprept.html")));
  EXPECT_EQ(shell_->form.ListRowCount(GadgetScheduleGrid), 2);
  EXPECT_EQ(shell_->form.Text(GadgetLoanName), "Cottage & Co");
  EXPECT_FALSE(bench->session.DataModified);
}

// What the view shows of a schedule: its table of payments (the table of the
// most rows) with its headings, the last payment's row and the totals row,
// its backgrounds and the cells' font.
struct ShownSchedule {
  int rows = 0;
  std::string headings, lastPayment, totals;
  std::string tableBackground;
  std::set<std::string> rowBackgrounds;
  double cellPoints = 0;
  bool cellsWhole = true;
};

std::string CellText(const QTextTableCell& cell) {
  QTextCursor text = cell.firstCursorPosition();
  text.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  return text.selectedText().toStdString();
}

std::string RowText(const QTextTable& table, int row) {
  std::string text;
  for (int c = 0; c < table.columns(); ++c) text += CellText(table.cellAt(row, c)) + "|";
  return text;
}

void CollectTables(QTextFrame* frame, std::vector<QTextTable*>& tables) {
  for (QTextFrame* child : frame->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(child)) tables.push_back(table);
    CollectTables(child, tables);
  }
}

ShownSchedule ShownScheduleOf(const QTextDocument& document, const std::string& lastDue) {
  std::vector<QTextTable*> tables;
  CollectTables(document.rootFrame(), tables);
  ShownSchedule shown;
  if (tables.empty()) return shown;
  const QTextTable& table = **std::max_element(
      tables.begin(), tables.end(), [](QTextTable* a, QTextTable* b) { return a->rows() < b->rows(); });
  shown.rows = table.rows();
  shown.headings = RowText(table, 0);
  shown.totals = RowText(table, table.rows() - 1);
  shown.tableBackground = table.format().background().color().name().toStdString();
  for (int r = 1; r < table.rows(); ++r) {
    if (CellText(table.cellAt(r, 0)) == lastDue) shown.lastPayment = RowText(table, r);
    const QBrush ground = table.cellAt(r, 0).format().background();
    if (ground.style() != Qt::NoBrush) shown.rowBackgrounds.insert(ground.color().name().toStdString());
  }
  const QTextBlock figure = table.cellAt(2, table.columns() - 1).firstCursorPosition().block();
  if (figure.begin() != figure.end()) shown.cellPoints = figure.begin().fragment().charFormat().fontPointSize();
  for (QTextBlock block = table.firstCursorPosition().block();
       block.isValid() && block.position() <= table.lastPosition(); block = block.next())
    shown.cellsWhole = shown.cellsWhole && block.blockFormat().nonBreakableLines();
  return shown;
}

// A thirty-year mortgage: each of the preview's controls changed once redraws
// the whole schedule as the change asks, its cells still kept whole.
TEST_F(PreviewWindowTest, EachControlRedrawsALongScheduleAsItAsks) {
  shell_->form.ClearList(GadgetScheduleGrid);
  Date64 due = Date64Make(2013, 6, 20, 0, 0, 0);
  std::string lastDue;
  for (int i = 1; i <= 360; ++i, due = AddToDate(due, DateUnitMonths, 1)) {
    char balance[32];
    const int cents = (360 - i) * 33333;
    std::snprintf(balance, sizeof balance, "%d,%03d.%02d", cents / 100000, cents / 100 % 1000, cents % 100);
    lastDue = FormatDate64Locale(due);
    shell_->form.AppendListRow(GadgetScheduleGrid, {"", lastDue, "7.2500", "923.57", "725.00", "198.57", "0.00",
                                                    "0.00", cents < 100000 ? "0.00" : balance});
  }
  std::vector<std::pair<std::string, ShownSchedule>> steps;
  const auto shown = [&](const char* step) {
    auto* view = qobject_cast<QTextBrowser*>(GadgetWidget(GadgetPreviewBrowser));
    steps.emplace_back(step, ShownScheduleOf(*view->document(), lastDue));
  };
  Preview("0~Amortization Schedule", [&] {
    shown("opened");
    Box(GadgetPreviewHideEscrow)->click();
    shown("escrow hidden");
    Styles()->setCurrentIndex(2);
    shown("fancy grid");
    Box(GadgetPreviewShading)->click();
    shown("unshaded");
    QTimer::singleShot(0, [] {
      auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
      if (!dialog) return ADD_FAILURE() << "no font dialog";
      QFont font = dialog->currentFont();
      font.setPointSize(9);
      dialog->setCurrentFont(font);
      dialog->accept();
    });
    {
      ScriptedMessageBoxes notice({mb::IdOk}, FailOnUnexpectedBox());
      for (QAction* action : WindowWidget(WindowReportPreview)->findChild<QToolBar*>()->actions())
        if (action->text() == "Font") action->trigger();
    }
    shown("font of 9 points");
  });
  ASSERT_EQ(steps.size(), 5u);
  const std::string allHeadings = "Due Date|Payment|Interest|Principal|Ins/Taxes|Other|Prin. Balance|";
  const std::string fewerHeadings = "Due Date|Payment|Interest|Principal|Prin. Balance|";
  const std::string allLast = "5/20/2043|923.57|725.00|198.57|0.00|0.00|0.00|";
  const std::string fewerLast = "5/20/2043|923.57|725.00|198.57|0.00|";
  const std::string allTotals = "TOTALS|332,485.20|261,000.00|71,485.20|0.00|0.00||";
  const std::string fewerTotals = "TOTALS|332,485.20|261,000.00|71,485.20||";
  const struct {
    const std::string &headings, &lastPayment, &totals;
    const char* tableBackground;
    std::set<std::string> rowBackgrounds;
    double points;
  } expected[] = {
      {allHeadings, allLast, allTotals, "#ffffff", {"#ffffff", "#d6dff7"}, 11},
      {fewerHeadings, fewerLast, fewerTotals, "#ffffff", {"#ffffff", "#d6dff7"}, 11},
      {fewerHeadings, fewerLast, fewerTotals, "#000000", {"#ffffff", "#d6dff7"}, 11},
      {fewerHeadings, fewerLast, fewerTotals, "#000000", {"#ffffff", "#e0e0e0"}, 11},
      {fewerHeadings, fewerLast, fewerTotals, "#000000", {"#ffffff", "#e0e0e0"}, 9},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    const auto& [step, shown] = steps[i];
    SCOPED_TRACE(step);
    EXPECT_EQ(shown.rows, steps[0].second.rows);
    EXPECT_EQ(shown.headings, expected[i].headings);
    EXPECT_EQ(shown.lastPayment, expected[i].lastPayment);
    EXPECT_EQ(shown.totals, expected[i].totals);
    EXPECT_EQ(shown.tableBackground, expected[i].tableBackground);
    EXPECT_EQ(shown.rowBackgrounds, expected[i].rowBackgrounds);
    EXPECT_EQ(shown.cellPoints, expected[i].points);
    EXPECT_TRUE(shown.cellsWhole);
  }
}

TEST_F(PreviewWindowTest, PageSetupIsTheReportsWhileOpenAndTheUsersAfter) {
  const PageSetupValues user{"my header", "my footer", "0.5", "0.5", "0.4", "0.4", "no"};
  for (int i = 0; i < 7; ++i)
    RegWriteString(RegistryRoot::CurrentUser, i == 6 ? kBrowserMainKey : kPageSetupKey,
                   std::array{"header", "footer", "margin_left", "margin_right", "margin_top", "margin_bottom",
                              "Print_Background"}[i],
                   user[i]);
  PageSetupValues during;
  Preview("0~Amortization Schedule", [&] { during = ReadPageSetup(); });
  EXPECT_EQ(during[0], "Cottage & Co : Amortization Schedule&bPrinted &d");
  EXPECT_EQ(during[2], "0.625");
  EXPECT_EQ(ReadPageSetup(), user);
  // The second preview reads nothing: the values kept at the first come back.
  RegWriteString(RegistryRoot::CurrentUser, kPageSetupKey, "header", "changed meanwhile");
  Preview("99~Refinancing Breakeven Report~", [&] { during = ReadPageSetup(); });
  EXPECT_EQ(during[0], "");
  EXPECT_EQ(during[2], "1.25");
  EXPECT_EQ(ReadPageSetup(), user);
}

// The margins are stored with a point whatever the locale: in German every
// report kind prints its text, in print preview and on paper.
TEST_F(PreviewWindowTest, EveryReportPrintsItsTextInAGermanLocale) {
  REQUIRE_TOOL("pdftotext");
  LocaleSetup(CommaLocale());
  struct Case {
    const char* param;
    std::vector<std::string> texts;
    const char* shot;
  } cases[] = {
      {"0~Amortization Schedule", {"Cottage & Co : Amortization Schedule", "Prin. Balance", "07/20/2013"}, "print_schedule_de.png"},
      {"1~Amortization Summary Report", {"Cottage & Co : Amortization Summary Report", "Remaining"}, "print_summary_de.png"},
      {"99~Refinancing Breakeven Report~Ann", {"Refinancing Breakeven Calculation for Ann"}, "print_breakeven_de.png"},
  };
  for (const Case& c : cases) {
    const std::string pdf = File("printed.pdf");
    std::filesystem::remove(pdf);
    Preview(c.param, [&] {
      OnPrintPreview([&](QPrintPreviewDialog& page) {
        page.grab().save(Shot(c.shot));
        page.printer()->setOutputFormat(QPrinter::PdfFormat);
        page.printer()->setOutputFileName(QString::fromStdString(pdf));
        page.findChild<QPrintPreviewWidget*>()->print();
      });
    });
    const pdftest::CommandResult text = pdftest::RunCommand("pdftotext -layout '" + pdf + "' -");
    ASSERT_EQ(text.status, 0) << c.param << text.output;
    for (const std::string& expected : c.texts)
      EXPECT_NE(text.output.find(expected), std::string::npos) << c.param << ": " << expected << "\n" << text.output;
  }
}

// Words of `count` characters and more, the last one cut to make the length.
std::string LongText(const std::string& words, std::size_t count) {
  std::string text;
  while (text.size() < count) text += (text.empty() ? "" : " ") + words;
  text.resize(count);
  return text;
}

// A loan with a long name, long borrower lines, a four-line custom header and a
// long lender's name in the footer, printed as a user does: the print command
// in the HTML format, the preview's print preview, a PDF file, on both papers.
// The page set-up then holds a header and a footer longer than a stored text
// reads back, and each must still print in the margins of every page: its left
// part shortened, its right part whole.
TEST_F(PreviewWindowTest, ALongLoanNameKeepsTheHeaderAndFooterOfEveryPrintedPage) {
  REQUIRE_TOOL("pdftotext");
  const std::string name = LongText("Refinancing of the harbour warehouse on the north pier Number Twenty", 221);
  ASSERT_EQ(name.size(), 221u);
  shell_->form.SetText(GadgetLoanName, name);
  for (int id = GadgetBorrowerName; id <= GadgetAccountNumber; ++id)
    shell_->form.SetText(static_cast<GadgetId>(id), LongText("Borrower line of the cooperative", 120));
  {
    std::ofstream header(TempHeaderPath(Program.ProgramFolder), std::ios::binary);
    for (int line = 1; line <= 4; ++line)
      header << 'h' << line << '=' << LongText("Custom header line of the lender's own", 200) << "~Arial~12~1~0~0~1\r\n";
  }
  shell_->form.SetState(GadgetDefaultHeader, 0);
  shell_->form.SetState(GadgetCustomHeader, 1);
  ZideriInfo[0] = LongText("Harbour Savings and Loan Association of the Northern Coast", 240);
  PrefNameFooter = 1;
  shell_->form.SetState(GadgetUsePdf, 0);
  for (int month = 0; month < 96; ++month) {
    char date[32];  // room for any value of the two directives
    std::snprintf(date, sizeof date, "%02d/20/%04d", month % 12 + 1, 2014 + month / 12);
    shell_->form.AppendListRow(GadgetScheduleGrid,
                               {"", date, "7.2500", "923.57", "725.00", "73.57", "125.00", "0.00", "119,926.43"});
  }
  for (const int summary : {0, 1}) {
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
      SCOPED_TRACE((summary ? "summary on " : "schedule on ") + QPageSize::name(paper).toStdString());
      shell_->form.SetState(GadgetStyleColumnar, 1 - summary);
      shell_->form.SetState(GadgetStyleSummary, summary);
      const std::string pdf = File("printed.pdf");
      std::filesystem::remove(pdf);
      bool printed = false;
      QTimer user;
      QObject::connect(&user, &QTimer::timeout, [&] {
        QWidget* preview = WindowWidget(WindowReportPreview);
        if (printed || !preview || !preview->isVisible()) return;
        printed = true;
        OnPrintPreview([&](QPrintPreviewDialog& page) {
          page.printer()->setPageSize(QPageSize(paper));
          page.printer()->setOutputFormat(QPrinter::PdfFormat);
          page.printer()->setOutputFileName(QString::fromStdString(pdf));
          page.findChild<QPrintPreviewWidget*>()->print();
        });
        preview->close();
      });
      user.start(10);
      PrintScheduleCommand(*bench);
      user.stop();
      ASSERT_TRUE(printed);
      const std::vector<pdftest::PdfWord> words = pdftest::PdfWords(pdf);
      ASSERT_FALSE(words.empty());
      const int pages = words.back().page;
      if (!summary) {
        EXPECT_GT(pages, 1);
      }
      const double height = QPageSize(paper).size(QPageSize::Point).height();
      for (int page = 1; page <= pages; ++page) {
        // The margins: 1 inch at the top, 0.75 inch at the foot.
        std::vector<std::string> top, foot;
        for (const pdftest::PdfWord& word : words) {
          if (word.page != page) continue;
          if (word.yMax <= 72) top.push_back(word.text);
          if (word.yMin >= height - 54) foot.push_back(word.text);
        }
        const std::string date = FormatDate64Locale(Date64Now());
        const std::vector<std::string> header{"Refinancing", "of", "the", "harbour"};
        const std::vector<std::string> footer{"Harbour", "Savings"};
        const std::vector<std::string> pageOf{"Page", std::to_string(page), "of", std::to_string(pages)};
        ASSERT_GE(top.size(), 6u) << "page " << page;
        EXPECT_TRUE(std::equal(header.begin(), header.end(), top.begin())) << "page " << page;
        EXPECT_EQ(std::vector<std::string>(top.end() - 2, top.end()), (std::vector<std::string>{"Printed", date}))
            << "page " << page;
        ASSERT_GE(foot.size(), 6u) << "page " << page;
        EXPECT_TRUE(std::equal(footer.begin(), footer.end(), foot.begin())) << "page " << page;
        EXPECT_EQ(std::vector<std::string>(foot.end() - 4, foot.end()), pageOf) << "page " << page;
      }
    }
  }
}

// The keys go to the report when the window opens and whenever it is active
// again: Space then scrolls, it never unticks the shading box.
TEST_F(PreviewWindowTest, KeysGoToTheReportOnOpeningAndOnReturn) {
  Preview("0~Amortization Schedule", [&] {
    QWidget* window = WindowWidget(WindowReportPreview);
    QWidget* browser = GadgetWidget(GadgetPreviewBrowser);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(QApplication::focusWidget(), browser);
    const std::string before = Report();
    if (QWidget* focused = QApplication::focusWidget()) QTest::keyClick(focused, Qt::Key_Space);
    EXPECT_TRUE(Box(GadgetPreviewShading)->isChecked());
    EXPECT_EQ(Report(), before);
    // The shading box had the keys when another window took over.
    Box(GadgetPreviewShading)->setFocus();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    other.hide();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(QApplication::focusWidget(), browser);
  });
}

TEST_F(PreviewWindowTest, AltUOpensThePreviewPagesPageSetup) {
  bool opened = false;
  Preview("0~Amortization Schedule", [&] {
    OnPrintPreview([&](QPrintPreviewDialog& page) {
      ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
      // The page set-up runs its own loop; this closes it once it is up.
      QTimer watch;
      QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* setup = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget());
        if (!setup || !setup->isVisible()) return;
        opened = true;
        setup->grab().save(Shot("page_setup_alt_u.png"));
        setup->reject();
      });
      watch.start(20);
      QTest::keyClick(&page, Qt::Key_U, Qt::AltModifier);
      watch.stop();
    });
  });
  EXPECT_TRUE(opened);
}

// The paper and orientation a user sets on the print preview's page stand for
// every later print and preview while the program runs: after printing, a
// font change and the next preview, in the next preview window, and in the
// print dialog. Before any choice the reports start on the locale's paper.
TEST_F(PreviewWindowTest, ThePaperAndOrientationChosenStandWhileTheProgramRuns) {
  const QPageSize letter(QPageSize::Letter);
  const auto layoutOf = [](const QPrinter& printer) {
    const QPageLayout layout = printer.pageLayout();
    return std::pair{layout.pageSize().id(), layout.orientation()};
  };
  const auto chosen = std::pair{QPageSize::Letter, QPageLayout::Landscape};
  std::vector<std::pair<QPageSize::PageSizeId, QPageLayout::Orientation>> seen;
  const std::string pdf = File("printed.pdf");
  Preview("0~Amortization Schedule", [&] {
    OnPrintPreview([&](QPrintPreviewDialog& page) {
      seen.push_back(layoutOf(*page.printer()));
      page.printer()->setPageSize(letter);
      for (QAction* action : page.findChildren<QAction*>())
        if (action->text() == "Landscape") action->trigger();
      page.printer()->setOutputFormat(QPrinter::PdfFormat);
      page.printer()->setOutputFileName(QString::fromStdString(pdf));
      page.findChild<QPrintPreviewWidget*>()->print();
    });
    QTimer::singleShot(0, [] {
      auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
      if (!dialog) return ADD_FAILURE() << "no font dialog";
      QFont font = dialog->currentFont();
      font.setPointSize(14);
      dialog->setCurrentFont(font);
      dialog->accept();
    });
    {
      ScriptedMessageBoxes notice({mb::IdOk}, FailOnUnexpectedBox());
      for (QAction* action : WindowWidget(WindowReportPreview)->findChild<QToolBar*>()->actions())
        if (action->text() == "Font") action->trigger();
    }
    OnPrintPreview([&](QPrintPreviewDialog& page) { seen.push_back(layoutOf(*page.printer())); });
  });
  Preview("1~Amortization Summary Report", [&] {
    OnPrintPreview([&](QPrintPreviewDialog& page) { seen.push_back(layoutOf(*page.printer())); });
    bool asked = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      asked = true;
      seen.push_back(layoutOf(*dialog->printer()));
      dialog->reject();
    });
    QToolBar* toolbar = WindowWidget(WindowReportPreview)->findChild<QToolBar*>();
    for (QAction* action : toolbar->actions())
      if (action->text() == "Print") QTest::mouseClick(toolbar->widgetForAction(action), Qt::LeftButton);
    EXPECT_TRUE(asked);
  });
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0], std::pair(LocalePaper(QLocale::system()).id(), QPageLayout::Portrait));
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], chosen) << i;
  const pdftest::CommandResult info = pdftest::RunCommand("pdfinfo '" + pdf + "'");
  EXPECT_NE(info.output.find("792 x 612 pts (letter)"), std::string::npos) << info.output;
}

// The paper and the way up chosen in the print dialog (on its properties'
// page) and printed on stand for the next print: its preview starts on them.
TEST_F(PreviewWindowTest, ThePaperAndOrientationPrintedOnStandForTheNextPrint) {
  REQUIRE_TOOL("pdfinfo");
  const QPageSize::PageSizeId start = LocalePaper(QLocale::system()).id();
  const QPageSize::PageSizeId chosen = start == QPageSize::A4 ? QPageSize::Letter : QPageSize::A4;
  const std::string pdf = File("printed.pdf");
  std::pair<QPageSize::PageSizeId, QPageLayout::Orientation> next{start, QPageLayout::Portrait};
  bool printed = false;
  Preview("0~Amortization Schedule", [&] {
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (!dialog) return ADD_FAILURE() << "no print dialog";
      auto* printers = dialog->findChild<QComboBox*>("printers");
      auto* file = dialog->findChild<QLineEdit*>("filename");
      auto* properties = dialog->findChild<QPushButton*>("properties");
      if (!printers || !file || !properties) return ADD_FAILURE() << "the print dialog's controls are not there";
      printers->setCurrentIndex(printers->findText("Print to File (PDF)"));
      file->setText(QString::fromStdString(pdf));
      QTimer::singleShot(0, [&] {
        auto* page = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        auto* sizes = page ? page->findChild<QComboBox*>("pageSizeCombo") : nullptr;
        auto* across = page ? page->findChild<QRadioButton*>("landscape") : nullptr;
        if (!sizes || !across) return ADD_FAILURE() << "no page of properties";
        sizes->setCurrentIndex(sizes->findText(QPageSize::name(chosen)));
        across->click();
        page->accept();
      });
      properties->click();
      printed = true;
      dialog->accept();
    });
    QToolBar* toolbar = WindowWidget(WindowReportPreview)->findChild<QToolBar*>();
    for (QAction* action : toolbar->actions())
      if (action->text() == "Print") QTest::mouseClick(toolbar->widgetForAction(action), Qt::LeftButton);
    OnPrintPreview([&](QPrintPreviewDialog& page) {
      const QPageLayout layout = page.printer()->pageLayout();
      next = {layout.pageSize().id(), layout.orientation()};
    });
  });
  ASSERT_TRUE(printed);
  const pdftest::CommandResult info = pdftest::RunCommand("pdfinfo '" + pdf + "'");
  EXPECT_NE(info.output.find(chosen == QPageSize::A4 ? "842 x 595 pts (A4)" : "792 x 612 pts (letter)"),
            std::string::npos)
      << info.output;
  EXPECT_EQ(next, std::pair(chosen, QPageLayout::Landscape));
}

TEST(ReportPaperTest, StartsOnTheLocalesPaper) {
  const struct {
    const char* locale;
    QPageSize::PageSizeId paper;
  } cases[] = {{"en_US", QPageSize::Letter}, {"es_US", QPageSize::Letter}, {"de_DE", QPageSize::A4},
               {"en_GB", QPageSize::A4},     {"fr_FR", QPageSize::A4},     {"C", QPageSize::A4}};
  for (const auto& c : cases) EXPECT_EQ(LocalePaper(QLocale(c.locale)).id(), c.paper) << c.locale;
}

// With the plain grid preferred, the summary shows "Columnar" on its locked
// style list and composes so: no black table ground between the years.
TEST_F(PreviewWindowTest, SummaryComposesWithTheColumnarTableItShows) {
  PrefReportStyle = 1;
  std::string html;
  int shown = -1;
  Preview("1~Amortization Summary Report", [&] {
    html = Report();
    shown = Styles()->currentIndex();
    WindowWidget(WindowReportPreview)->grab().save(Shot("summary_plain_grid_pref.png"));
  });
  EXPECT_EQ(shown, 0);
  EXPECT_NE(html.find("cellpadding='1' bgcolor='#FFFFFF'><THEAD>"), std::string::npos);
  EXPECT_EQ(html.find("bgcolor='#000000'><THEAD>"), std::string::npos);
}

TEST_F(PreviewWindowTest, SummaryAndBreakevenLockTheirControls) {
  bool styleEnabled = true, shadingEnabled = true, shadingTicked = false, escrowEnabled = true;
  Preview("1~Amortization Summary Report", [&] {
    styleEnabled = Styles()->isEnabled();
    shadingEnabled = Box(GadgetPreviewShading)->isEnabled();
    EXPECT_NE(Report().find("S  u  m  m  a  r  y"), std::string::npos);
  });
  EXPECT_FALSE(styleEnabled);
  EXPECT_FALSE(shadingEnabled);
  int scrolled = -1, scrollRange = 0;
  Preview("99~Refinancing Breakeven Report~Ann", [&] {
    // Longer than the view, it opens at its top.
    auto* view = qobject_cast<QTextBrowser*>(GadgetWidget(GadgetPreviewBrowser));
    scrolled = view->verticalScrollBar()->value();
    scrollRange = view->verticalScrollBar()->maximum();
    shadingTicked = Box(GadgetPreviewShading)->isChecked();
    escrowEnabled = Box(GadgetPreviewHideEscrow)->isEnabled();
    EXPECT_NE(Report().find("Refinancing Breakeven Calculation for Ann"), std::string::npos);
  });
  EXPECT_TRUE(shadingTicked);
  EXPECT_FALSE(escrowEnabled);
  EXPECT_GT(scrollRange, 0);
  EXPECT_EQ(scrolled, 0);
}

// The summary heading rule takes the shading box as each composition finds it:
// as the preferences tick it when the window opens, as the user left it after.
TEST_F(PreviewWindowTest, HeadingRuleTakesTheBoxAsEachCompositionStarts) {
  const std::string shaded = "TD.sumryHdr {border-bottom : thin solid #D6DFF7;}";
  const std::string grey = "TD.sumryHdr {border-bottom : thin solid #E0E0E0;}";
  std::string summary;
  Preview("1~Amortization Summary Report", [&] { summary = Report(); });
  EXPECT_NE(summary.find(shaded), std::string::npos);
  shell_->form.SetState(GadgetStylePlainGrid, 1);
  std::string plain, columnar;
  bool ticked = true;
  Preview("0~Amortization Schedule", [&] {
    plain = Report();
    ticked = Box(GadgetPreviewShading)->isChecked();
    Styles()->setCurrentIndex(0);
    columnar = Report();
  });
  EXPECT_NE(plain.find(shaded), std::string::npos);
  EXPECT_FALSE(ticked) << "the plain grid unticks the box after the rule is written";
  EXPECT_NE(columnar.find(grey), std::string::npos);
}

TEST_F(PreviewWindowTest, ToolbarShowsItsPicturesCaptionsAndTips) {
  const QImage strip = PreviewButtonStrip();
  ASSERT_EQ(strip.size(), QSize(112, 16));
  // Places 1 and 2 are empty, 3 to 7 hold a picture on a transparent ground.
  for (int picture = 1; picture <= 7; ++picture) {
    int opaque = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) opaque += qAlpha(strip.pixel((picture - 1) * 16 + x, y)) > 0;
    EXPECT_EQ(opaque > 0, picture >= 3) << "picture " << picture;
    EXPECT_LT(opaque, 256) << "picture " << picture;
  }
  std::vector<std::array<std::string, 2>> shown;
  bool pictured = true;
  Preview("0~Amortization Schedule", [&] {
    QWidget* window = WindowWidget(WindowReportPreview);
    for (QAction* action : window->findChild<QToolBar*>()->actions()) {
      if (action->isSeparator()) shown.push_back({"|", ""});
      else if (!action->text().isEmpty()) {
        shown.push_back({action->text().toStdString(), action->toolTip().toStdString()});
        pictured = pictured && !action->icon().isNull();
      }
    }
    window->grab().save(QString::fromStdString(File("preview_toolbar.png")));
  });
  const std::vector<std::array<std::string, 2>> expected = {
      {"Save", "Save this document to a file"}, {"|", ""}, {"Print", "Print this document"},
      {"Preview", "Print-preview this document"}, {"|", ""}, {"Close", "Close this window (Esc)"}, {"|", ""},
      {"Font", "Choose a different font/font size for this report"}};
  EXPECT_EQ(shown, expected);
  EXPECT_TRUE(pictured);
}

// The preview's Save asks over the preview: its file dialog, and the message
// a name too long for the disk brings, belong to the preview window, never to
// the main window, which the window system raised over the report while they
// were up; and the main window stays disabled under it.
TEST_F(PreviewWindowTest, SaveAsksOverThePreview) {
  const QWidget* dialogOwner = nullptr;
  const QWidget* preview = nullptr;
  bool mainDisabled = false;
  ScriptedMessageBoxes notice({mb::IdOk}, FailOnUnexpectedBox());
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QDialog* dialog = ShownFileDialog();
    if (!dialog) return;
    poll.stop();
    dialogOwner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    TypeIntoFileDialog(*dialog, QString::fromStdString(File(std::string(252, 'r'))));
  });
  Session.FormParam = "0~Amortization Schedule";
  QTimer::singleShot(0, [&] {
    QWidget* window = WindowWidget(WindowReportPreview);
    ASSERT_NE(window, nullptr);
    preview = window;
    poll.start(20);
    for (QAction* action : window->findChild<QToolBar*>()->actions())
      if (action->text() == "Save") action->trigger();
    mainDisabled = !WindowWidget(WindowMain)->isEnabled();
    window->close();
  });
  PreviewWindow(shell_->bench);
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(dialogOwner, preview);
  ASSERT_EQ(notice.Asked().size(), 1u);
  EXPECT_EQ(notice.Asked()[0].title, "Illegal file name");
  EXPECT_EQ(notice.Asked()[0].owner, preview);
  EXPECT_TRUE(mainDisabled);
}

// E11's schedule, with its escrow columns, is a pixel wider than the view at
// the design's size: the preview opens that much wider, within the screen, and
// shows it without a horizontal scroll bar. On a screen too narrow for that
// it fills the screen's width.
TEST_F(PreviewWindowTest, OpensWideEnoughForTheReport) {
  ASSERT_EQ(OpenAsTheOpenCommand(*bench, std::string(TEST_FIXTURES) + "/../../engine/schedule_check/fixtures/E11.vnx"),
            OpenedLoan::Ready);
  int overflow = -1;
  QRect frame, screen;
  Preview("0~Amortization Schedule", [&] {
    QWidget* window = WindowWidget(WindowReportPreview);
    ASSERT_NE(window, nullptr);
    auto* browser = qobject_cast<QTextBrowser*>(GadgetWidget(GadgetPreviewBrowser));
    // The report is laid out with the events after the window shows.
    WaitUntil([browser] { return browser->verticalScrollBar()->maximum() > 0; });
    ASSERT_GT(browser->verticalScrollBar()->maximum(), 0);
    overflow = browser->horizontalScrollBar()->maximum();
    frame = window->frameGeometry();
    screen = window->screen()->availableGeometry();
    window->grab().save(Shot("preview_wide_enough.png"));
  });
  EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                      << frame.height() << " on " << screen.width() << "x" << screen.height();
  if (frame.width() < screen.width() - 8) {
    EXPECT_EQ(overflow, 0) << frame.width() << " of " << screen.width();
  }
}

// On a screen of room enough, at 1.0 and at 1.25, the report shows whole.
TEST_F(PreviewWindowTest, OpensWideEnoughForTheReportOnALargeScreen) {
  const std::string config = File("screen.json");
  std::ofstream(config) << R"({"screens": [{"name": "large", "x": 0, "y": 0, "width": 1600, "height": 1200,)"
                           R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
  const std::string platform = std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "";
  ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
  for (const char* scale : {"1", "1.25"})
    EXPECT_EQ(RunScaled(scale, "PreviewWindowTest.OpensWideEnoughForTheReport"), 0) << scale;
  ::setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
}

// Enter on the style list or a check box moves into the report; nothing opens,
// closes or recomposes.
TEST_F(PreviewWindowTest, EnterOnTheOptionsGoesIntoTheReport) {
  Preview("0~Amortization Schedule", [&] {
    QWidget* window = WindowWidget(WindowReportPreview);
    const std::string before = Report();
    for (QWidget* control : {GadgetWidget(GadgetPreviewStyle), GadgetWidget(GadgetPreviewShading)}) {
      control->setFocus();
      bench->program.LastFocusGadget = GadgetLoanName;
      QTest::keyClick(control, Qt::Key_Return);
      EXPECT_EQ(window->focusWidget(), GadgetWidget(GadgetPreviewBrowser));
      EXPECT_EQ(bench->program.LastFocusGadget, -1);
      EXPECT_TRUE(window->isVisible());
    }
    EXPECT_FALSE(Styles()->view()->isVisible());
    EXPECT_EQ(Styles()->currentIndex(), 0);
    EXPECT_TRUE(Box(GadgetPreviewShading)->isChecked());
    EXPECT_EQ(Report(), before);
  });
}

// The breakeven report uses no annual totals: its preview leaves incomplete
// fiscal-year choices on the form as they are.
TEST_F(PreviewWindowTest, BreakevenLeavesTheTotalsOptionsAsTheyWere) {
  Form& form = shell_->form;
  for (const auto& [month, day] : {std::pair{0, 0}, std::pair{6, 0}}) {
    form.SetState(GadgetAnnualTotals, 1);
    form.SetState(GadgetFiscalYear, 1);
    form.SetState(GadgetFiscalMonth, month);
    form.SetState(GadgetFiscalDay, day);
    ASSERT_EQ(form.State(GadgetCalendarYear), 0);
    Preview("99~Refinancing Breakeven Report~Ann", [] {});
    EXPECT_EQ(form.State(GadgetCalendarYear), 0) << month;
    EXPECT_EQ(form.State(GadgetFiscalYear), 1) << month;
    EXPECT_EQ(form.State(GadgetFiscalMonth), month);
    EXPECT_EQ(form.State(GadgetFiscalDay), day) << month;
  }
}

std::string StoredPlace(const std::string& value) {
  return RegReadString(RegistryRoot::CurrentUser, StoreKeyPath(StoreKey::Program, RegistryKeyName), value);
}
void StorePlace(const std::string& value, const std::string& text) {
  RegWriteString(RegistryRoot::CurrentUser, StoreKeyPath(StoreKey::Program, RegistryKeyName), value, text);
}

TEST_F(PreviewWindowTest, KeepsItsPlaceWhenTheMenuItemIsTicked) {
  Window().MenuItem(MenuRememberPreview)->setChecked(true);
  StorePlace("PrvuLeft", "6");
  StorePlace("PrvuTop", "-40");
  StorePlace("PrvuWidth", "500");
  StorePlace("PrvuHeight", "");
  QRect opened;
  Preview("0~Amortization Schedule", [&] {
    QWidget* window = WindowWidget(WindowReportPreview);
    opened = QRect(window->pos(), window->size());
    window->move(20, 30);
    window->resize(792, 570);
  });
  // Too narrow and above the screen: the least width and the top edge.
  EXPECT_EQ(opened, QRect(6, 0, 790, 564));
  EXPECT_EQ(StoredPlace("WinposPrvu"), "1");
  EXPECT_EQ(StoredPlace("PrvuMaximized"), "0");
  EXPECT_EQ(StoredPlace("PrvuLeft"), "20");
  EXPECT_EQ(StoredPlace("PrvuTop"), "30");
  EXPECT_EQ(StoredPlace("PrvuWidth"), "792");
  EXPECT_EQ(StoredPlace("PrvuHeight"), "570");

  // Maximized it stores the default size beside the flag.
  StorePlace("PrvuMaximized", "1");
  bool maximized = false;
  Preview("1~Amortization Summary Report", [&] { maximized = WindowWidget(WindowReportPreview)->isMaximized(); });
  EXPECT_TRUE(maximized);
  EXPECT_EQ(StoredPlace("PrvuMaximized"), "1");
  EXPECT_EQ(StoredPlace("PrvuLeft"), "0");
  EXPECT_EQ(StoredPlace("PrvuWidth"), "790");

  // Unticked, the window opens at its own size and the store is left alone.
  Window().MenuItem(MenuRememberPreview)->setChecked(false);
  StorePlace("PrvuMaximized", "0");
  Preview("0~Amortization Schedule", [&] { opened.setSize(WindowWidget(WindowReportPreview)->size()); });
  EXPECT_EQ(opened.size(), QSize(790, 564));
  EXPECT_EQ(StoredPlace("PrvuLeft"), "0");
}

TEST_F(PreviewWindowTest, IsNeverSmallerThanTheDesignsOuterSize) {
  QSize shrunk;
  Preview("0~Amortization Schedule", [&] {
    QWidget* window = WindowWidget(WindowReportPreview);
    window->resize(300, 200);
    shrunk = window->size();
  });
  EXPECT_EQ(shrunk, QSize(797 - 8, 596 - 34));
}

TEST_F(PreviewWindowTest, ShowsItsTextsWholeAtItsSmallestSize) {
  std::vector<std::string> cut;
  Preview("0~Amortization Schedule", [&] {
    QWidget* window = WindowWidget(WindowReportPreview);
    window->resize(300, 200);
    QApplication::processEvents();
    cut = shown_whole::CutTexts(*window);
    shown_whole::SavePicture(*window, "preview_window");
  });
  EXPECT_EQ(cut, std::vector<std::string>{});
}

TEST(PreviewOpening, MaximizesNearlyFullSizesAndMovesOnlyOntoAScreen) {
  const QSize desktop(1920, 1080);
  const std::vector<QRect> one{{0, 0, 1920, 1040}};
  const std::vector<QRect> two{{0, 0, 1920, 1040}, {1920, 0, 1280, 1024}};
  struct Case {
    PreviewPlacement stored;
    const std::vector<QRect>* areas;
    bool maximized, moved;
  } cases[] = {
      {{false, 100, 80, 800, 600}, &one, false, true},
      {{true, 0, 0, 790, 564}, &one, true, false},
      {{false, 0, 0, 1912, 600}, &one, true, false},   // width + 8 reaches the desktop
      {{false, 0, 0, 1911, 1045}, &one, false, true},  // both just short
      {{false, 0, 0, 800, 1046}, &one, true, false},   // height + 34 reaches it
      {{false, 2500, 100, 800, 600}, &one, false, false},  // on a screen no longer there
      {{false, 2500, 100, 800, 600}, &two, false, true},
      {{false, 100, 1035, 800, 600}, &one, false, false},  // title bar under the work area
      {{false, 1850, 100, 800, 600}, &one, false, false},  // 70 pixels of title bar on it
      {{false, 1800, 100, 800, 600}, &one, false, true},   // 120 pixels
  };
  for (const Case& c : cases) {
    const PreviewOpening opening = PreviewOpeningFor(c.stored, desktop, *c.areas);
    const QRect place(c.stored.left, c.stored.top, c.stored.width, c.stored.height);
    EXPECT_EQ(opening.maximized, c.maximized) << place.x() << "," << place.y() << " " << place.width();
    EXPECT_EQ(opening.moved, c.moved) << place.x() << "," << place.y() << " " << place.width();
    EXPECT_EQ(opening.place, place);
  }
}

}  // namespace
