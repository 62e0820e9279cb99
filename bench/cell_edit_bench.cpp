// A new rate on the first payment of a 2,080-row weekly schedule, carried to
// every later payment, as the cell editor's OK applies it: the schedule
// recalculated into the real schedule list of the main window, offscreen, and
// the list repainted. One frame is 16 ms. Steady figures take a few seconds:
// run it with --benchmark_min_time=2.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QWidget>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench_loan.h"
#include "apply_grid_cell_edit.h"
#include "engine_state.h"
#include "gadget_registry.h"
#include "ids.h"
#include "loan_terms.h"
#include "locale_settings.h"
#include "main_shell.h"
#include "message_box.h"
#include "program_state.h"
#include "schedule_edit.h"
#include "test_locales.h"
#include "window_bench_app.h"
#include "workbench.h"

namespace {

void EditRateForAllRows(benchmark::State& state) {
  WindowBenchApp();
  LocaleSetup(DotLocale());
  SetLayoutScale(790, 564);
  // Any message box would wait for a user: it ends the run instead.
  bool asked = false;
  ScriptedMessageBoxes noBoxes({}, [&asked](const AskedMessageBox&, const std::string&) { asked = true; });
  auto shell = std::make_unique<MainShell>();
  shell->window.show();
  Program.SuppressEvents = true;
  FillWeeklyFortyYearsTerms(shell->form);
  Program.SuppressEvents = false;
  if (shell->engine.AcceptLoanInput() != 1) {
    state.SkipWithError("the loan was not calculated");
    return;
  }
  auto* list = qobject_cast<QTableWidget*>(GadgetWidget(GadgetScheduleGrid));

  // The cell editor's field and box, over the first payment's rate.
  QWidget editor;
  auto* field = new QLineEdit(&editor);
  auto* box = new QCheckBox(&editor);
  RegisterGadget(GadgetCellEditValue, field);
  RegisterGadget(GadgetCellEditApplyAll, box);
  box->setChecked(true);
  ScheduleEdit edit;
  Session.SelectedRow = 0;

  // Two rates by turns, so that every OK is a real change of every row.
  const char* rates[] = {"6.6", "6.7"};
  int turn = 0;
  for (auto _ : state) {
    const char* rate = rates[turn++ % 2];
    field->setText(rate);
    if (ApplyGridCellEdit(shell->bench, edit, rate, 2, FirstPaymentDefaults) != 1 || asked) {
      state.SkipWithError("the edit was refused or asked a question");
      break;
    }
    list->viewport()->repaint();
  }
  state.counters["rows"] = list->rowCount();
  Program = ProgramState{};
  Session = SessionState{};
}

}  // namespace

BENCHMARK(EditRateForAllRows)->Unit(benchmark::kMillisecond);
