// The buttons under the schedule list: Insert Payment, Delete Payment, Print
// Schedule, Export Grid... and Reset (the toolbar's twins click them).
#include <QApplication>
#include <QPalette>
#include <QWidget>

#include "apply_grid_cell_edit.h"
#include "colours.h"
#include "command_states.h"
#include "engine_state.h"
#include "event_binding.h"
#include "event_codes.h"
#include "export_grid.h"
#include "form.h"
#include "gadget_colours.h"
#include "gadget_registry.h"
#include "ids.h"
#include "ins_pymt_window.h"
#include "main_shell.h"
#include "menu_commands.h"
#include "program_modes.h"
#include "program_state.h"
#include "schedule_edit.h"
#include "schedule_editing.h"
#include "schedule_grid.h"
#include "schedule_handlers.h"
#include "schedule_rows.h"
#include "ui.h"
#include "window_helpers.h"

namespace {

constexpr GadgetId kButtons[] = {GadgetInsertButton, GadgetDeleteButton, GadgetPrintButton, GadgetExportButton,
                                 GadgetResetButton};

const char* Hint(int button) {
  switch (button) {
    case GadgetInsertButton: return "Click to insert a NEW payment before the currently selected payment";
    case GadgetDeleteButton: return "Delete the currently selected payment";
    case GadgetPrintButton: return "Click to print the schedule as shown above";
    case GadgetExportButton: return "Click to export the grid's values to an ASCII text file";
    default: return "Click to discard all changes and restore the original schedule";
  }
}

void FocusList() { Shell()->form.SetFocus(GadgetScheduleGrid); }

// Leaving the buttons for anything but another of them or "Clear Values"
// switches the row commands off; the list switches them on again.
void ButtonLostFocus() {
  const int going = GadgetIdOf(QApplication::focusWidget());
  if (going == GadgetClearButton || (going >= GadgetInsertButton && going <= GadgetResetButton)) return;
  MainShell& shell = *Shell();
  const bool rows = shell.form.ListRowCount(GadgetScheduleGrid) > 0;
  for (GadgetId button : kButtons)
    shell.form.SetEnabled(button, rows && (button == GadgetPrintButton || button == GadgetExportButton));
  shell.extras.SetToolbarButtonEnabled(MenuToolInsertPayment, false);
  shell.extras.SetToolbarButtonEnabled(MenuToolDeletePayment, false);
}

void EnableAfterInsert(bool inserted) {
  Form& form = Shell()->form;
  for (GadgetId button : kButtons)
    if (inserted || button != GadgetExportButton) form.SetEnabled(button, true);
  form.SetEnabled(GadgetResetButton, Program.GridModified);
}

void InsertPayment() {
  MainShell& shell = *Shell();
  // The new payment goes before the selected one: with none there is nowhere to put it.
  if (shell.form.SelectedListRow(GadgetScheduleGrid) < 0) return;
  Session.SelectedRow = shell.form.SelectedListRow(GadgetScheduleGrid);
  ScheduleEdit& edit = CurrentScheduleEdit();
  // A cancelled dialog leaves the loan's terms as they were before it opened.
  const EngineState engineBefore = shell.engine.state;
  const ScheduleEdit editBefore = edit;
  Session.FormParam = FormParamValue::ModeActive;
  shell.ui.SetCursorShape(CursorShape::Wait);
  InsPymtWindow();
  const bool accepted = Session.FormParam == FormParamValue::ModeAccept;
  if (accepted) {
    InsertAcceptedPayment(shell.bench, edit);
  } else {
    shell.engine.state = engineBefore;
    edit = editBefore;
    ResetInsertChoices(shell.form, edit);
    Session.FormParam.clear();
  }
  EnableAfterInsert(accepted);
  if (QWidget* window = WindowWidget(WindowInsertPayment)) window->close();
  shell.ui.ActivateMainWindow();
  shell.ui.SetCursorShape(CursorShape::Normal);
  FocusList();
}

void DeletePayment() {
  MainShell& shell = *Shell();
  if (shell.form.SelectedListRow(GadgetScheduleGrid) < 0) return;
  Session.SelectedRow = shell.form.SelectedListRow(GadgetScheduleGrid);
  DeleteSelectedPayment(shell.bench, CurrentScheduleEdit());
  // Closing the question does not hand the activation back on every platform.
  shell.ui.ActivateMainWindow();
  shell.form.SetEnabled(GadgetScheduleGrid, true);
  FocusList();
}

void PrintSchedule(EventRecord& event) {
  EventRecord command = event;
  command.Window = &Shell()->window;
  command.EventCode = EventCommand;
  command.Data1 = 0;
  command.Data2 = MenuPrintSchedule;
  OnMenuCommand(command);
}

// Throws the manual changes away: the schedule is calculated again from the form.
void ResetSchedule() {
  MainShell& shell = *Shell();
  Form& form = shell.form;
  // A first-payment edit marks in blue whichever of the two fields it changed;
  // the date may change while the odd days stay as they were.
  const auto marked = [](GadgetId field) {
    QWidget* shown = GadgetWidget(field);
    return shown && shown->palette().color(QPalette::Text) == ToQColor(ColourEdited);
  };
  if (Program.GridModified && (marked(GadgetOddDays) || marked(GadgetFirstPaymentDate))) {
    Program.SuppressEvents = true;
    form.SetText(GadgetOddDays, shell.engine.state.CalcOddDaysText);
    form.SetText(GadgetFirstPaymentDate, shell.engine.state.CalcFirstPaymentText);
    for (GadgetId field : {GadgetOddDays, GadgetFirstPaymentDate})
      form.SetColours(field, ColorDefault, ColorKeep);
    Program.SuppressEvents = false;
  }
  Program.GridModified = false;
  Program.SaveModifiedSchedule = false;
  Program.IgnoreLostFocus = false;
  ClickButton(GadgetWidget(GadgetCalcButton));
  Session.DataModified = true;
  UpdateCommandStates(shell.bench);
}

}  // namespace

int OnGridButton(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  const int button = GadgetIdOf(event.Window);
  switch (event.EventCode) {
    case EventFocus:
      Program.LastFocusGadget = button;
      Shell()->window.SetStatusText(Hint(button));
      break;
    case EventChar:
      if (event.WParam != 13) break;
      ClickButton(event.Window);
      return 0;
    case EventLostFocus: ButtonLostFocus(); break;
    case EventClick:
      if (event.Data1 != 0) return 0;
      switch (button) {
        case GadgetInsertButton: InsertPayment(); break;
        case GadgetDeleteButton: DeletePayment(); break;
        case GadgetPrintButton: PrintSchedule(event); break;
        case GadgetExportButton:
          ExportGrid(Shell()->bench);
          FocusList();
          break;
        case GadgetResetButton: ResetSchedule(); break;
      }
      break;
  }
  return EventPassThrough;
}
