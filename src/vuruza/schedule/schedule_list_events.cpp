// The schedule list: the status bar names the selected payment, and the buttons
// that act on a row are offered while the list has the focus and rows.
#include <QApplication>
#include <QString>

#include "event_binding.h"
#include "event_codes.h"
#include "form.h"
#include "gadget_registry.h"
#include "ids.h"
#include "main_shell.h"
#include "program_state.h"
#include "schedule_handlers.h"
#include "whole_number.h"

namespace {

constexpr GadgetId kRowButtons[] = {GadgetInsertButton, GadgetDeleteButton, GadgetPrintButton, GadgetExportButton,
                                    GadgetResetButton};
constexpr MenuId kRowToolButtons[] = {MenuToolInsertPayment, MenuToolDeletePayment, MenuToolExportGrid};

// Names the selected payment; with none selected (the list's selection taken
// away with Ctrl and a click) there is no payment to name, not a payment #0.
void ShowRowHint() {
  const std::string hint =
      "Use scrollbar, arrow keys, PageUp/PageDown or Home/End to navigate grid ... RIGHT-CLICK a value to edit its "
      "data";
  const std::string payment =
      Session.SelectedRow >= 0 ? "{Pymt #" + WholeNumberText(Session.SelectedRow + 1) + "}  " : std::string();
  Shell()->window.SetStatusText(QString::fromStdString(payment + hint));
}

void ListGotFocus() {
  MainShell& shell = *Shell();
  Form& form = shell.form;
  Program.LastFocusGadget = GadgetScheduleGrid;
  Session.CurrentTab = TabSchedule;
  const bool rows = form.ListRowCount(GadgetScheduleGrid) > 0;
  if (!rows) {
    Session.SelectedRow = 0;
    shell.window.SetStatusText("Complete your data input & click 'Calc' button to populate the grid");
  } else {
    Session.SelectedRow = form.SelectedListRow(GadgetScheduleGrid);
    ShowRowHint();
  }
  for (GadgetId button : kRowButtons)
    form.SetEnabled(button, rows && (button != GadgetResetButton || Program.GridModified));
  for (MenuId button : kRowToolButtons) shell.extras.SetToolbarButtonEnabled(button, rows);
}

void ListLostFocus() {
  if (QuitRequested || WindowWidget(WindowCellEdit)) return;
  const int going = GadgetIdOf(QApplication::focusWidget());
  if (going >= GadgetInsertButton && going <= GadgetResetButton) return;
  MainShell& shell = *Shell();
  Form& form = shell.form;
  const bool rows = form.ListRowCount(GadgetScheduleGrid) > 0;
  for (GadgetId button : kRowButtons)
    form.SetEnabled(button, rows && (button == GadgetPrintButton || button == GadgetExportButton));
  shell.extras.SetToolbarButtonEnabled(MenuToolInsertPayment, false);
  shell.extras.SetToolbarButtonEnabled(MenuToolDeletePayment, false);
}

}  // namespace

int OnScheduleGridEvent(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  switch (event.EventCode) {
    case EventFocus: ListGotFocus(); break;
    case EventSelectionChanged:
      if (event.Data3 != 1) break;
      Session.SelectedRow = Shell()->form.SelectedListRow(GadgetScheduleGrid);
      if (Session.SelectedRow >= 0) ShowRowHint();
      break;
    case EventLostFocus: ListLostFocus(); break;
  }
  return EventPassThrough;
}
