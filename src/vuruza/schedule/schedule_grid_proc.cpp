#include "schedule_grid_proc.h"

#include <QModelIndex>
#include <QPoint>
#include <QTableWidget>

#include "cell_edit_access.h"
#include "change_scheduled_payment.h"
#include "chg_int_only_window.h"
#include "event_codes.h"
#include "gadget_registry.h"
#include "grid_cell_edit_box.h"
#include "ids.h"
#include "main_shell.h"
#include "program_state.h"
#include "schedule_editing.h"

int ScheduleGridWndProc(EventRecord& event) {
  auto* list = qobject_cast<QTableWidget*>(event.Window);
  if (event.EventCode != EventButtonDown || event.Data1 != 2 || !list || HandlerGuard() || !Shell())
    return EventPassThrough;
  MainShell& shell = *Shell();
  const QPoint at(event.MouseX, event.MouseY);
  const QModelIndex cell = list->indexAt(list->viewport()->mapFrom(list, at));
  const int row = cell.isValid() ? cell.row() : -1;
  const int column = cell.isValid() ? cell.column() : -1;
  const CellEditAccess access = CellEditAccessFor(shell.form, shell.engine.state.ScheduleGrid, row, column);
  if (access == CellEditAccess::Ignored) return EventPassThrough;

  if (shell.form.SelectedListRow(GadgetScheduleGrid) != row) shell.form.SelectListRow(GadgetScheduleGrid, row);
  Session.SelectedRow = row;
  switch (AskAboutCellEdit(shell.ui, access)) {
    case RightClickOutcome::OpenEditor:
      GridCellEditBox(row, column, list->mapToGlobal(at).y());
      CurrentScheduleEdit().EditValue = "0";
      break;
    case RightClickOutcome::ChangeInterestOnlyPayment:
      ChangeScheduledPayment(shell.bench, CurrentScheduleEdit(), ChgIntOnlyWindow);
      break;
    case RightClickOutcome::Nothing: break;
  }
  return 0;
}

void SubclassScheduleList() {
  auto* list = qobject_cast<QTableWidget*>(GadgetWidget(GadgetScheduleGrid));
  if (!list) return;
  SetEventHandler(list, EventButtonDown, ScheduleGridWndProc);
  for (int column = 1; column <= 8; ++column) SetGridColumnFormat(list, column, 1);
}

int SetGridColumnFormat(QTableWidget* list, int column, int format) {
  if (!list || column < 0 || column >= list->columnCount()) return 0;
  const Qt::Alignment align = (format == 1   ? Qt::AlignRight
                               : format == 2 ? Qt::AlignHCenter
                                             : Qt::AlignLeft) |
                              Qt::AlignVCenter;
  if (QTableWidgetItem* title = list->horizontalHeaderItem(column)) title->setTextAlignment(align);
  for (int row = 0; row < list->rowCount(); ++row)
    if (QTableWidgetItem* item = list->item(row, column)) item->setTextAlignment(align);
  return 0;
}
