// The report preview of a long weekly schedule on the real window, offscreen:
// its first drawing as the window opens, its redraw after each of its
// controls, and the printing of what it shows to a PDF file (the print and
// the print preview paginate so). Every figure includes laying the document
// out to its end and painting the view, so that no work is left for later.
// The argument is the loan's term in weeks: 2,080 is the longest schedule.
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QWidget>

#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "bench_loan.h"
#include "engine_state.h"
#include "gadget_registry.h"
#include "ids.h"
#include "locale_settings.h"
#include "main_shell.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "page_setup.h"
#include "preview_window.h"
#include "program_state.h"
#include "report_printing.h"
#include "test_locales.h"
#include "window_bench_app.h"
#include "workbench.h"

namespace {

// The main window with the weekly loan of `weeks` payments calculated, a
// program folder and a settings store of its own; no message box may ask.
class LongLoan {
 public:
  explicit LongLoan(benchmark::State& state)
      : noBoxes_({}, [this](const AskedMessageBox& box, const std::string&) { asked = box.text; }) {
    WindowBenchApp();
    LocaleSetup(DotLocale());
    setenv("XDG_CONFIG_HOME", settings_.path().toLocal8Bit().constData(), 1);
    Program = ProgramState{};
    Session = SessionState{};
    SetLayoutScale(790, 564);
    Program.ProgramFolder = folder_.path().toStdString();
    shell_ = std::make_unique<MainShell>();
    shell_->window.show();
    Program.SuppressEvents = true;
    FillWeeklyFortyYearsTerms(shell_->form);
    shell_->form.SetText(GadgetTermWeeks, std::to_string(state.range(0)));
    Program.SuppressEvents = false;
    calculated = shell_->engine.AcceptLoanInput() == 1;
    rows = shell_->form.ListRowCount(GadgetScheduleGrid);
  }
  void SetStyle(int style) {
    const GadgetId styles[] = {GadgetStyleColumnar, GadgetStylePlainGrid, GadgetStyleFancyGrid};
    for (int i = 0; i < 3; ++i) shell_->form.SetState(styles[i], i == style);
  }
  ~LongLoan() {
    shell_.reset();
    Program = ProgramState{};
    Session = SessionState{};
  }

  // Opens the schedule's preview; `inside` acts on the open window, which
  // then closes.
  void Preview(const std::function<void()>& inside) {
    Session.FormParam = "0~Amortization Schedule";
    QTimer::singleShot(0, [&] {
      inside();
      if (QWidget* window = WindowWidget(WindowReportPreview)) window->close();
    });
    PreviewWindow(shell_->bench);
  }

  bool calculated = false;
  int rows = 0;
  std::string asked;

 private:
  QTemporaryDir folder_, settings_;
  ScriptedMessageBoxes noBoxes_;
  std::unique_ptr<MainShell> shell_;
};

QTextBrowser* View() { return qobject_cast<QTextBrowser*>(GadgetWidget(GadgetPreviewBrowser)); }

// Lays the shown document out to its end and paints the view.
void Drawn() {
  QTextBrowser* view = View();
  benchmark::DoNotOptimize(view->document()->documentLayout()->documentSize());
  view->viewport()->repaint();
}

bool Usable(benchmark::State& state, const LongLoan& loan) {
  if (!loan.calculated) state.SkipWithError("the loan was not calculated");
  else if (!loan.asked.empty()) state.SkipWithError(("a message box asked: " + loan.asked).c_str());
  return loan.calculated && loan.asked.empty();
}

// Opened in the loan's style (range 1): 0 columnar, 1 plain grid, 2 fancy grid.
void FirstDrawing(benchmark::State& state) {
  LongLoan loan(state);
  if (!Usable(state, loan)) return;
  loan.SetStyle(static_cast<int>(state.range(1)));
  for (auto _ : state) loan.Preview(Drawn);
  state.counters["rows"] = loan.rows;
}

// The redraw after a change of one control, each change undone by the next.
enum Control { HideEscrow, Style, Shading, Font };

// The Font button: its notice answered, the dialog given the other of two
// sizes. The time the dialog is up is the user's: the clock stops for it.
void ChangeFont(benchmark::State& state) {
  ScriptedMessageBoxes notice({mb::IdOk}, [](const AskedMessageBox&, const std::string&) {});
  state.PauseTiming();
  QTimer::singleShot(0, [&state] {
    state.ResumeTiming();
    auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    QFont font = dialog->currentFont();
    font.setPointSize(font.pointSize() == 10 ? 11 : 10);
    dialog->setCurrentFont(font);
    dialog->accept();
  });
  QToolBar* toolbar = WindowWidget(WindowReportPreview)->findChild<QToolBar*>();
  for (QAction* action : toolbar->actions())
    if (action->text() == "Font") action->trigger();
}

void Redraw(benchmark::State& state) {
  LongLoan loan(state);
  if (!Usable(state, loan)) return;
  const auto control = static_cast<Control>(state.range(1));
  loan.Preview([&] {
    Drawn();
    auto* styles = qobject_cast<QComboBox*>(GadgetWidget(GadgetPreviewStyle));
    auto* box = qobject_cast<QCheckBox*>(GadgetWidget(control == HideEscrow ? GadgetPreviewHideEscrow
                                                                            : GadgetPreviewShading));
    if (!box->isEnabled()) return state.SkipWithError("the control is not enabled");
    for (auto _ : state) {
      if (control == Style) styles->setCurrentIndex(styles->currentIndex() == 2 ? 0 : 2);
      else if (control == Font) ChangeFont(state);
      else box->click();
      Drawn();
    }
  });
  state.SetLabel(std::array{"hide escrow", "style", "shading", "font"}[control]);
  state.counters["rows"] = loan.rows;
}

// The shown document printed to a PDF file with the report's page set-up,
// with its backgrounds (range 1 = 1) or without them.
void Print(benchmark::State& state) {
  LongLoan loan(state);
  if (!Usable(state, loan)) return;
  QTemporaryDir out;
  loan.Preview([&] {
    Drawn();
    PageSetupValues setup = ReadPageSetup();
    setup[6] = state.range(1) ? "yes" : "no";
    for (auto _ : state) {
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(out.filePath("printed.pdf"));
      PrintReportDocument(*View()->document(), printer, setup, "Vantorel : Amortization Schedule");
    }
  });
  state.SetLabel(state.range(1) ? "with backgrounds" : "without backgrounds");
  state.counters["rows"] = loan.rows;
}

}  // namespace

BENCHMARK(FirstDrawing)->ArgsProduct({{130, 260, 520, 2080}, {0, 1, 2}})->Unit(benchmark::kMillisecond);
BENCHMARK(Redraw)
    ->ArgsProduct({{130, 260, 520, 2080}, {HideEscrow, Style, Shading, Font}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Print)->ArgsProduct({{130, 260, 520, 2080}, {1, 0}})->Unit(benchmark::kMillisecond);
